// Loads a patch that uses the plug-in `double` and prints what it sends.
#include "sprung/runner.h"

#include <iostream>

// Builds a four-box patch from text in memory, loads it with the plug-in folder given on the
// command line, and prints each console line. A wrong argument count returns 2, an exception while
// building or loading returns 1.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: embed PLUGIN_DIR\n";
        return 2;
    }
    // Loading sets off the whole chain: loadbang bangs the message box, which sends 1.25, the
    // plug-in doubles it to 2.5, and print writes that to the console.
    const char* patch = R"({"patcher": {"boxes": [
        {"box": {"id": "obj-1", "maxclass": "newobj", "text": "loadbang", "patching_rect": [0, 0, 60, 22]}},
        {"box": {"id": "obj-2", "maxclass": "message", "text": "1.25", "patching_rect": [0, 40, 40, 22]}},
        {"box": {"id": "obj-3", "maxclass": "newobj", "text": "double", "patching_rect": [0, 80, 50, 22]}},
        {"box": {"id": "obj-4", "maxclass": "newobj", "text": "print doubled", "patching_rect": [0, 120, 80, 22]}}],
      "lines": [
        {"patchline": {"source": ["obj-1", 0], "destination": ["obj-2", 0]}},
        {"patchline": {"source": ["obj-2", 0], "destination": ["obj-3", 0]}},
        {"patchline": {"source": ["obj-3", 0], "destination": ["obj-4", 0]}}]}})";
    try {
        sprung::RunnerOptions options;
        options.plugin_dirs = sprung::default_plugin_dirs({argv[1]});
        options.console = [](const sprung::ConsoleLine& line) { std::cout << line.text << "\n"; };
        auto runner = sprung::Runner::from_text(patch, "embedded.maxpat", options);
        runner->load();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
