// Two masses joined by a link, driven through the kernel: the smallest
// network there is. Prints the step and both positions.
#include "sprung/kernel.h"

#include <cstdio>
#include <vector>

// The kernel is made outside the try block, so a KernelError thrown by its constructor is not
// caught here; one from creating or connecting the boxes is reported on stderr and gives exit code
// 1.
int main() {
    sprung::Kernel kernel({SPRUNG_PLUGIN_DIR, SPRUNG_INSTALLED_PLUGIN_DIR});
    kernel.set_console_sink([](const sprung::ConsoleLine& line) {
        std::fprintf(line.kind == sprung::ConsoleLine::Kind::error ? stderr : stdout, "%s\n", line.text.c_str());
    });
    try {
        t_object_info* left = kernel.create("mass left 1 0");
        t_object_info* right = kernel.create("mass right 1 2");
        t_object_info* spring = kernel.create("link 1. 0.05 0.01");
        // The cords close a loop: each mass's left outlet feeds its own inlet of the link, and
        // each link outlet feeds back into that mass's only connected inlet.
        kernel.connect(left, 0, spring, 0);
        kernel.connect(right, 0, spring, 1);
        kernel.connect(spring, 0, left, 0);
        kernel.connect(spring, 1, right, 0);

        std::vector<double> positions(2);
        kernel.set_send_observer([&](const sprung::SendEvent& event) {
            if (event.outlet == 0 && event.kind == sprung::SendEvent::Kind::float_number)
                positions[event.sender == left ? 0 : 1] = event.number;
        });
        // The observer is already set here, so positions that the loadbangs send are recorded
        // before step 1.
        kernel.send(left, 0, gensym("loadbang"), {});
        kernel.send(right, 0, gensym("loadbang"), {});
        std::printf("step left right\n");
        for (int step = 1; step <= 100; ++step) {
            // Connected handlers run before a send returns, so the order of these three bangs is
            // the order of computation within a step: the link first, then both masses.
            kernel.send_bang(spring, 0);
            kernel.send_bang(left, 0);
            kernel.send_bang(right, 0);
            if (step % 5 == 0) std::printf("%d %g %g\n", step, positions[0], positions[1]);
        }
    } catch (const sprung::KernelError& e) {
        std::fprintf(stderr, "two_masses: %s\n", e.what());
        return 1;
    }
    return 0;
}
