// Entry points of the module frame.
#pragma once

namespace corvane {

// What module init and deinit do in both series. Module init then sets the series and starts the crash reporter.
void start_module();
void module_deinit();

}  // namespace corvane
