// make-full-root FOLDER: writes a simulator root with full navigation tables, for scenarios to fly in.
#include <cstdio>

#include "navdb/full_navdata.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make-full-root FOLDER\n", stderr);
        return 2;
    }
    corvane::full_navdata::write_root(argv[1]);
}
