// `sprung help`: a class's reference page as text, or every page as one
// HTML page.
#pragma once

#include "sprung/reference.h"
#include "sprung/runner.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace sprung::command {

struct HelpArguments {
    std::string class_name;
    std::string html;  // the file of the page of all classes
    std::vector<std::string> plugin_dirs;
};

CLI::App* add_help_command(CLI::App& app, HelpArguments& args);
int help(const HelpArguments& args);

// A class's line in `sprung classes`: its name, its page's digest, its inlets
// and outlets and its messages.
std::string class_line(const ClassSummary& summary, const reference::ClassReference* page);
// The pages where the program finds them; a page that cannot be read is
// reported on standard error and left out.
reference::ReferenceShelf read_shelf();

// The page as text for a terminal: digest, description, arguments, inlets,
// outlets, messages.
std::string reference_text(const reference::ClassReference& page);
// One self-contained HTML page of every class on the shelf.
std::string reference_html(const reference::ReferenceShelf& shelf);

}  // namespace sprung::command
