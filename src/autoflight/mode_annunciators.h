// The classic series' flight-mode annunciators.
#pragma once

namespace corvane {

// Writes the annun_main_ variables from the mode state.
void publish_mode_annunciators();

}  // namespace corvane
