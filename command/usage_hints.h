// What a mistyped command line most likely meant, said after CLI11's own
// error line.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace sprung::command {

// "did you mean --steps?" for an option that is one or two letters off one
// of the command's own; "to run a patch, say: sprung run PATCH" for a patch
// given without `run`. Empty when nothing fits.
std::string usage_hint(const CLI::App& app, int argc, const char* const* argv);

// The edits (insertions, deletions, substitutions) that turn `a` into `b`.
std::size_t edit_distance(std::string_view a, std::string_view b);

}  // namespace sprung::command
