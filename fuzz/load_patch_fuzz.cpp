// Patch text, loaded and run for a little: any input is a patch error or a
// patch that runs within its bounds.
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sprung::fuzzing::hold_plugins();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<sprung::Runner> runner;
    // Half the inputs with stand-ins for the boxes refused by design.
    sprung::RunnerOptions options = sprung::fuzzing::quiet_options();
    options.stand_ins = size % 2 == 1;
    try {
        runner = sprung::Runner::from_text(text, "fuzz.maxpat", std::move(options));
    } catch (const sprung::PatchError&) {
        return 0;
    }
    runner->load();
    runner->step();
    runner->step();
    runner->run_for(50);
    return 0;
}
