// Entry points of the module frame.
#pragma once

namespace corvane {

// What module init and deinit do in both series. Module init then sets the series and starts the crash reporter.
void start_module();
void module_deinit();

// Takes the process's current directory, unless base_folder is set already.
void fill_base_folder();

// Reads view, pause and slew from the host. Once a frame.
int UpdateViewState();

// Each does nothing when it has been done already.
void register_named_variables();
void unregister_named_variables();
// Zeroes the bus flags and lamps. Many are written only as they change, and the host keeps them from an earlier load.
void clear_indications();
// Writes the whole switch and mode state to the named variables, after that state was set from outside.
void PublishLvars();
void ReadCommOnoffVars();

}  // namespace corvane
