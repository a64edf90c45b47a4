/*
 * Registers a subcommand whose arguments CLI11 leaves unread, and later hands those arguments to a
 * Python module by replacing the current process. The module is searched for relative to the
 * running executable, its folder goes first on PYTHONPATH, and an interpreter is then started
 * through execvp. Returning at all therefore means failure, with status 1 and a line on stderr.
 */
#include "sweep.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace sprung::command {

CLI::App* add_sweep_command(CLI::App& app) {
    CLI::App* sweep = app.add_subcommand(
        "sweep", "Run PATCH once per line of PARAMS.jsonl (box -> messages sent after loading), in processes on "
                 "every core, writing one sound or array per run and a summary into --out DIR; a stopped sweep "
                 "resumes where it left off (sprung sweep --help says more)");
    // Everything after it, --help included, is the module's to read.
    sweep->prefix_command();
    sweep->allow_extras();
    // Called without a name, this removes CLI11's own --help, so the word is left over like any
    // other argument.
    sweep->set_help_flag();
    return sweep;
}

int sweep(const std::vector<std::string>& arguments) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // An installed tree keeps the package under lib/python3/dist-packages,
    // a build tree under python/, each beside the command's folder.
    fs::path found;
    for (const char* place : {"../lib/python3/dist-packages", "../python"}) {
        // From /opt/x/bin/sprung the first place becomes /opt/x/lib/python3/dist-packages.
        fs::path folder = (self.parent_path() / place).lexically_normal();
        if (fs::is_regular_file(folder / "sprung" / "__init__.py", ec)) {
            found = folder;
            break;
        }
    }
    if (found.empty()) {
        std::cerr << "sprung: sweep runs on the Python module sprung, which is not beside this command (looked in "
                  << (self.parent_path() / "../lib/python3/dist-packages").lexically_normal().string() << ")\n";
        return 1;
    }
    std::string path = found.string();
    // An earlier PYTHONPATH stays, but behind our folder, so the module found here is imported
    // first.
    if (const char* before = std::getenv("PYTHONPATH"); before && *before) path += std::string(":") + before;
    setenv("PYTHONPATH", path.c_str(), 1);
    // Debian's Python, whose numpy the module uses, unless told otherwise.
    std::string python = std::getenv("SPRUNG_PYTHON") ? std::getenv("SPRUNG_PYTHON")
                         : fs::exists("/usr/bin/python3", ec) ? "/usr/bin/python3"
                                                               : "python3";
    std::vector<std::string> words = {python, "-m", "sprung", "sweep"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers refer into the strings of `words`, which must stay unchanged until execvp has
    // read them.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // A name without a slash, such as plain python3, is looked up on PATH.
    execvp(argv[0], argv.data());
    std::cerr << "sprung: cannot start " << python << " for the sweep: " << std::strerror(errno) << "\n";
    return 1;
}

}  // namespace sprung::command
