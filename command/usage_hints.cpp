/*
 * Turns the arguments of a command line into one line of advice, or an empty string. The first
 * word selects the subcommand, and the first long option that is close to one of its options,
 * without matching any exactly, is reported. Without a matching subcommand, only a patch-like file
 * name earns a hint.
 */
#include "usage_hints.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace sprung::command {
namespace {

// Farther than this, a suggestion is more likely wrong than helpful.
constexpr std::size_t max_suggestion_distance = 2;

bool looks_like_a_patch(std::string_view word) {
    for (std::string_view suffix : {".maxpat", ".maxhelp", ".json"})
        if (word.ends_with(suffix)) return true;
    return false;
}

// The long names of `command`'s options, as typed: "--steps".
std::vector<std::string> long_options(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::Option* option : command.get_options())
        for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    return names;
}

std::string closest_option(const CLI::App& command, std::string_view typed) {
    std::string best;
    // Starting one past the limit lets the strict comparison below enforce it; among equally close
    // names the first wins.
    std::size_t best_distance = max_suggestion_distance + 1;
    for (const std::string& name : long_options(command)) {
        // An option the command really has needs no suggestion, however close another name is.
        if (name == typed) return {};
        const std::size_t distance = edit_distance(typed, name);
        if (distance < best_distance) {
            best = name;
            best_distance = distance;
        }
    }
    return best;
}

}  // namespace

// Keeps a single row of the Levenshtein table: after pass i, row[j] is the distance from the first
// i characters of `a` to the first j of `b`. Swapped letters cost two edits, so "--stpes" is 2
// from "--steps".
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before being overwritten, as the next column needs it as its diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string usage_hint(const CLI::App& app, int argc, const char* const* argv) {
    if (argc < 2) return {};
    const std::string_view first = argv[1];
    const CLI::App* command = nullptr;
    // Passing a filter makes CLI11 list every subcommand, not just those already parsed.
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        if (sub->get_name() == first) command = sub;
    if (!command) {
        if (looks_like_a_patch(first)) return "to run a patch, add run: sprung run " + std::string(first);
        return {};
    }
    for (int i = 2; i < argc; ++i) {
        std::string_view word = argv[i];
        if (!word.starts_with("--")) continue;
        // Drops an attached value: "--stpes=5" is compared as "--stpes".
        word = word.substr(0, word.find('='));
        const std::string suggestion = closest_option(*command, word);
        if (!suggestion.empty()) return std::string(word) + ": did you mean " + suggestion + "?";
    }
    return {};
}

}  // namespace sprung::command
