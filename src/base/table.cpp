// What an index outside a table does.
#include "base/table.h"

#include <cstdio>
#include <cstdlib>

namespace corvane {

void report_table_overrun(int index, int capacity) {
    if (!CORVANE_TABLE_CHECKS) return;
    std::fprintf(stderr, "Table overrun: index %d in a table of %d slots\n", index, capacity);
    std::abort();
}

}  // namespace corvane
