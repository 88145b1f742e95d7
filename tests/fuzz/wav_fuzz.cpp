// A recording, loaded into a buffer of the size that its header asks for.
#include "fuzz/fuzz_host.h"
#include "sound/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvane;
    fuzz::set_up();
    static SoundDevice* device = create_sound_device(nullptr);
    fuzz::write_file("sound.wav", fuzz::input(data, size));
    LoadWav(device, fuzz::root() + "/sound.wav");
    return 0;
}
