// What the fuzz targets share: the plug-ins held loaded for the whole run,
// so that each input's kernel loads them cheaply, and a sink for console
// lines.
#pragma once

#include "sprung/runner.h"

#include <dlfcn.h>

#include <filesystem>

namespace sprung::fuzzing {

// Opens every plug-in once; the kernels' own opens and closes then only
// count references.
inline void hold_plugins() {
    for (const auto& dir : default_plugin_dirs()) {
        std::error_code ec;
        for (const auto& file : std::filesystem::directory_iterator(dir, ec))
            if (file.path().extension() == ".so") dlopen(file.path().c_str(), RTLD_NOW | RTLD_LOCAL);
    }
}

inline RunnerOptions quiet_options() {
    RunnerOptions options;
    options.plugin_dirs = default_plugin_dirs();
    options.console = [](const ConsoleLine&) {};
    options.max_messages = 20000;
    return options;
}

}  // namespace sprung::fuzzing
