// `sprung sweep`: many runs of one patch, one per line of parameters. The
// Python module runs them (in processes on every core); this command finds
// the module beside itself and hands it the arguments.
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace sprung::command {

// Adds the sweep command; what follows it is left for the module.
CLI::App* add_sweep_command(CLI::App& app);

// Replaces this process by the module's sweep with `arguments`; returns
// only when that cannot start, having said why.
int sweep(const std::vector<std::string>& arguments);

}  // namespace sprung::command
