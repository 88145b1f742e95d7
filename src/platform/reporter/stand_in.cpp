// Stands in for a crash reporter: it holds the settings that one would be given, and sends nothing.
#include "platform/system.h"

namespace corvane {

struct CrashReporter {
    const char* database;
    const char* application;
    const char* version;
    uint32_t flags;
    const char* default_user_name;
    const char* default_description;
};

CrashReporter crash_reporter;  // not local to this file, so that it is there to be found in a dump

void start_crash_reporter() {
    crash_reporter = {"KV317", "kv317", "1.1.3", 8208, "KV317", "This is the default user crash description."};
}

}  // namespace corvane
