// A saved panel state, restored.
#include "files/files.h"
#include "fuzz/fuzz_host.h"

// Once the host is set up, the input becomes the file that LoadPanelState then opens by bare name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::fuzz::set_up();
    corvane::fuzz::write_file("Tessivar/PanelStates/KV317/FUZZ.pnl", corvane::fuzz::input(data, size));
    corvane::LoadPanelState("FUZZ.pnl");
    return 0;
}
