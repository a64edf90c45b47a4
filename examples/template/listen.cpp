// Runs the plucked string for a second, plucks it again halfway, and writes
// what its fifth mass does as a sound.
#include "sprung/runner.h"
#include "sprung/view.h"

#include <iostream>

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: listen string.maxpat");
    sprung::Runner run(argv[1], {sprung::default_plugin_dirs()});  // a PatchError says what to fix
    run.on_console([](const sprung::ConsoleLine& line) { std::cout << line.text << "\n"; });
    run.load();
    const sprung::LatestOutput& fifth = run.latest_output(run.find_box("obj-18"));  // watched from now on
    std::vector<float> sound;
    for (int step = 1; step <= 44100; ++step) {
        if (step == 22050) run.send_to("m4", "dX 0.5");  // the mass named m4
        run.step();
        sound.push_back(static_cast<float>(fifth.value()));
    }
    sprung::MassStates masses = run.masses();  // read from the masses themselves
    std::cout << masses.positions1.size() << " masses, the first at " << masses.positions1[0] << "\n";
    sprung::view::write_wav("string.wav", 44100, {sound});
    return 0;
} catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
}
