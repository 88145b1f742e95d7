// The named variables of the main module: their registration with the host, and their publication.
#pragma once

namespace corvane {

// Each does nothing when it has been done already.
void register_named_variables();
void unregister_named_variables();
// Zeroes the bus flags and lamps. Many are written only as they change, and the host keeps them from an earlier load.
void clear_indications();

// Writes the whole switch and mode state to the named variables, after that state was set from outside. It reads the
// state of every subsystem, so the frame defines it; the panel-state files call it too.
void PublishLvars();
// Takes the 3D cockpit's copies of the radio and TMS switches from their named variables.
void ReadCommOnoffVars();

}  // namespace corvane
