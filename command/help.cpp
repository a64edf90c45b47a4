/*
 * Turns class reference pages into wrapped terminal text or one linked HTML document, and runs the
 * help subcommand that prints them. help takes the --html branch first; otherwise it checks the
 * class name, looks for a page beside the user's plug-ins and then in the reference folder, and
 * falls back to the class listing when there is none. The renderers build a whole string, most of
 * it through helpers that append to a caller's buffer, and leave the output to their callers.
 */
#include "help.h"

#include "sprung/runner.h"
#include "sprung/view.h"

#include <iostream>
#include <map>

namespace sprung::command {
namespace {

using reference::Argument;
using reference::ClassReference;
using reference::Method;
using reference::Port;

// Exit statuses: 1 when pages cannot be read or written out, 2 when the command line names nothing
// usable.
constexpr int unreadable_page = 1;
constexpr int usage_error = 2;
constexpr std::size_t text_width = 79;

// `text` broken into lines of at most text_width columns (a longer word
// stands alone), each starting with `indent` spaces.
void append_wrapped(std::string& out, std::string_view text, std::size_t indent) {
    // The column reached on the current line; 0 means that the line has not been started and still
    // needs its indent.
    std::size_t column = 0;
    while (!text.empty()) {
        std::size_t end = text.find(' ');
        std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The 1 is the joining space. At column 75 a word of three letters ends exactly at 79 and
        // stays, while one of four would reach 80 and moves down. A fresh line never breaks again,
        // so an overlong word causes no blank line and no endless loop.
        if (column > 0 && column + 1 + word.size() > text_width) {
            out += '\n';
            column = 0;
        }
        if (column == 0) {
            out.append(indent, ' ');
            column = indent;
        } else {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
    }
    // Empty text adds nothing at all, not even a blank line.
    if (column > 0) out += '\n';
}

// The digest and the description as one paragraph: "Digest. Description."
std::string digest_and_description(const std::string& digest, const std::string& description) {
    // With one part missing the sum is just the other, without a stray full stop; it also makes
    // the back() below valid, which needs a digest that is not empty.
    if (digest.empty() || description.empty()) return digest + description;
    // "Sets the mass" and "In grams." become "Sets the mass. In grams.", while a digest that
    // already ends in a full stop, question mark or colon gets only the space.
    const bool ends_sentence = digest.back() == '.' || digest.back() == '?' || digest.back() == ':';
    return digest + (ends_sentence ? " " : ". ") + description;
}

void append_paragraphs(std::string& out, const std::string& digest, const std::string& description,
                       std::size_t indent) {
    append_wrapped(out, digest_and_description(digest, description), indent);
}

// "NAME:TYPE", in brackets when it may be left out.
std::string argument_form(const Argument& argument) {
    std::string form = argument.name + ":" + argument.type;
    return argument.optional ? "[" + form + "]" : form;
}

// Gives plain text for both outputs; the HTML side escapes the finished string, so escaping here
// would do it twice.
std::string message_form(const Method& method) {
    std::string form = method.name;
    for (const Argument& argument : method.arguments) form += " " + argument_form(argument);
    return form;
}

void append_ports(std::string& out, const char* title, const std::vector<Port>& ports) {
    out += std::string(title) + " (numbered from 0, leftmost first, as patch cords count them):\n";
    if (ports.empty()) out += "  none\n";
    for (const Port& port : ports) {
        out += "  " + std::to_string(port.id) + " (" + port.type + ")\n";
        append_paragraphs(out, port.digest, port.description, 6);
    }
}

// Text taken from a page goes through here before it joins the markup, so that a < or & in a
// description cannot break the tables.
std::string html_text(std::string_view text) { return view::escape_markup(text); }

void append_html_ports(std::string& out, const char* title, const std::vector<Port>& ports) {
    out += "<h3>" + std::string(title) + "</h3>\n";
    if (ports.empty()) {
        out += "<p>None.</p>\n";
        return;
    }
    out += "<table><tr><th>#</th><th>type</th><th>what</th></tr>\n";
    for (const Port& port : ports)
        out += "<tr><td>" + std::to_string(port.id) + "</td><td>" + html_text(port.type) + "</td><td><b>" +
               html_text(port.digest) + "</b> " + html_text(port.description) + "</td></tr>\n";
    out += "</table>\n";
}

// The section's id is the escaped class name, the same string that the index in reference_html and
// the "See also" links put after their #. Change one and the links stop working.
void append_html_class(std::string& out, const ClassReference& page, const reference::ReferenceShelf& shelf) {
    const std::string name = html_text(page.name);
    out += "<section id=\"" + name + "\">\n<h2>" + name + "</h2>\n<p class=\"digest\">" + html_text(page.digest) +
           "</p>\n<p>" + html_text(page.description) + "</p>\n";
    out += "<h3>Arguments</h3>\n";
    if (page.arguments.empty()) {
        out += "<p>None.</p>\n";
    } else {
        std::string form = name;
        for (const Argument& argument : page.arguments) form += " " + html_text(argument_form(argument));
        out += "<p><code>" + form + "</code></p>\n<table><tr><th>#</th><th>name</th><th>type</th><th>what</th></tr>\n";
        for (std::size_t i = 0; i < page.arguments.size(); ++i) {
            const Argument& argument = page.arguments[i];
            // Arguments carry no number of their own and are counted from 1 by position, whereas
            // ports show the id from their page.
            out += "<tr><td>" + std::to_string(i + 1) + "</td><td>" + html_text(argument.name) + "</td><td>" +
                   html_text(argument.type) + (argument.optional ? ", optional" : "") + "</td><td><b>" +
                   html_text(argument.digest) + "</b> " + html_text(argument.description) + "</td></tr>\n";
        }
        out += "</table>\n";
    }
    append_html_ports(out, "Inlets", page.inlets);
    append_html_ports(out, "Outlets", page.outlets);
    out += "<h3>Messages</h3>\n<table><tr><th>message</th><th>what</th></tr>\n";
    for (const Method& method : page.methods)
        out += "<tr><td><code>" + html_text(message_form(method)) + "</code></td><td><b>" + html_text(method.digest) +
               "</b> " + html_text(method.description) + "</td></tr>\n";
    out += "</table>\n";
    if (!page.see_also.empty()) {
        out += "<p>See also:";
        for (const std::string& other : page.see_also) {
            const std::string text = html_text(other);
            // Only a class with a page on this shelf has a section to jump to; others are named
            // without a link.
            out += shelf.find(other) ? " <a href=\"#" + text + "\">" + text + "</a>" : " " + text;
        }
        out += "</p>\n";
    }
    out += "</section>\n";
}

// The class's listing for a class that has no page.
int no_page(const std::string& name, const std::vector<std::filesystem::path>& plugin_dirs) {
    // A class that exists but has no page is still answered, by its listing line and status 0.
    // Only a name that no listed class bears is a usage error.
    for (const ClassSummary& summary : list_classes(default_plugin_dirs(plugin_dirs))) {
        if (summary.name != name) continue;
        std::cout << class_line(summary, nullptr) << '\n'
                  << name << " has no reference page here.\n";
        return 0;
    }
    std::cerr << "sprung: help: there is no class " << name << " (sprung classes lists them)\n";
    return usage_error;
}

int write_html(const std::string& file) {
    const reference::ReferenceShelf shelf = read_shelf();
    // One unreadable page is enough to write nothing; read_shelf has already printed why.
    if (!shelf.problems.empty()) return unreadable_page;
    if (shelf.pages.empty()) {
        std::cerr << "sprung: help --html: no reference pages in " << reference::reference_folder().string() << '\n';
        return unreadable_page;
    }
    try {
        OutputFile output(file);
        output.stream() << reference_html(shelf);
        // Reached only when the whole document was built and written without an exception; a
        // failure on the way goes to the catch and leaves the output uncommitted.
        output.commit();
    } catch (const std::exception& e) {
        std::cerr << "sprung: help --html: " << e.what() << '\n';
        return unreadable_page;
    }
    return 0;
}

}  // namespace

// A class with one inlet, two outlets and two messages reads "foo (1 inlet, 2 outlets): bang
// float", with " - digest" after the name when a page is passed. The page may be null.
std::string class_line(const ClassSummary& summary, const reference::ClassReference* page) {
    std::string line = summary.name;
    if (page && !page->digest.empty()) line += " - " + page->digest;
    // A class that cannot be loaded ends its line with the reason, before any counts or messages.
    if (!summary.problem.empty()) return line + ": cannot be loaded: " + summary.problem;
    // A negative inlet count stands for unknown, and the bracket is then left out.
    if (summary.inlets >= 0)
        line += " (" + std::to_string(summary.inlets) + (summary.inlets == 1 ? " inlet, " : " inlets, ") +
                std::to_string(summary.outlets) + (summary.outlets == 1 ? " outlet)" : " outlets)");
    line += ':';
    for (const std::string& message : summary.messages) line += ' ' + message;
    return line;
}

// Problems are printed here but also stay in the result, so a caller can go on with the pages that
// were read or give up, as write_html does.
reference::ReferenceShelf read_shelf() {
    reference::ReferenceShelf shelf = reference::read_reference_folder(reference::reference_folder());
    for (const std::string& problem : shelf.problems) std::cerr << "sprung: " << problem << '\n';
    return shelf;
}

std::string reference_text(const ClassReference& page) {
    std::string out = page.name;
    if (!page.digest.empty()) out += " - " + page.digest;
    out += '\n';
    if (!page.category.empty()) out += "category: " + page.category + '\n';
    if (!page.description.empty()) {
        out += '\n';
        append_wrapped(out, page.description, 0);
    }
    // The usage line is the class name followed by each argument's form, with optional ones in
    // brackets, and is wrapped as one paragraph before the arguments are explained one by one.
    std::string form = page.name;
    for (const Argument& argument : page.arguments) form += " " + argument_form(argument);
    out += "\nArguments, in the order they follow the class name in an object box:\n";
    append_wrapped(out, form, 2);
    for (const Argument& argument : page.arguments) {
        out += "  " + argument.name + '\n';
        append_paragraphs(out, argument.digest, argument.description, 6);
    }
    out += '\n';
    append_ports(out, "Inlets", page.inlets);
    out += '\n';
    append_ports(out, "Outlets", page.outlets);
    out += "\nMessages:\n";
    for (const Method& method : page.methods) {
        out += "  " + message_form(method) + '\n';
        append_paragraphs(out, method.digest, method.description, 6);
    }
    if (!page.see_also.empty()) {
        out += "\nSee also:";
        for (const std::string& other : page.see_also) out += " " + other;
        out += '\n';
    }
    return out;
}

std::string reference_html(const reference::ReferenceShelf& shelf) {
    // The map sorts the index by category, and the empty one, shown as "Other", sorts first. It
    // holds pointers into shelf.pages, which stay valid because the shelf is const and outlives
    // this call. Within a category the shelf's order is kept.
    std::map<std::string, std::vector<const ClassReference*>> by_category;
    for (const ClassReference& page : shelf.pages) by_category[page.category].push_back(&page);
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>sprung: the object classes</title>\n"
        "<style>\nbody{font-family:sans-serif;max-width:60em;margin:auto;padding:1em;line-height:1.4}\n"
        "table{border-collapse:collapse;margin-bottom:1em}td,th{border:1px solid #ccc;padding:.2em .5em;"
        "text-align:left;vertical-align:top}\nsection{border-top:2px solid #888;margin-top:2em}"
        ".digest{font-size:1.1em;font-style:italic}\n</style>\n</head>\n<body>\n"
        "<h1>sprung: the object classes</h1>\n<nav>\n";
    for (const auto& [category, pages] : by_category) {
        out += "<h3>" + html_text(category.empty() ? "Other" : category) + "</h3>\n<ul>\n";
        for (const ClassReference* page : pages) {
            const std::string name = html_text(page->name);
            out += "<li><a href=\"#" + name + "\">" + name + "</a> " + html_text(page->digest) + "</li>\n";
        }
        out += "</ul>\n";
    }
    out += "</nav>\n";
    // The sections follow the shelf's order, not the index's categories.
    for (const ClassReference& page : shelf.pages) append_html_class(out, page, shelf);
    out += "</body>\n</html>\n";
    return out;
}

// The options are bound to args by reference, so it must outlive the parsing of the command line.
CLI::App* add_help_command(CLI::App& app, HelpArguments& args) {
    CLI::App* command = app.add_subcommand(
        "help", "Print a class's reference page: what it is, its arguments, inlets, outlets and messages");
    CLI::Option* name = command->add_option("CLASS", args.class_name, "The class, such as body2D");
    command->add_option("--html", args.html, "Instead, write one HTML page of every class to FILE")
        ->type_name("FILE")
        ->excludes(name);
    // One DIR for each --plugins: in "--plugins DIR body2D" the last word is thus left to be the
    // CLASS.
    command->add_option("--plugins", args.plugin_dirs,
                        "Look for plug-ins, and their pages (CLASS.maxref.xml beside them), in DIR first (repeatable)")
        ->type_name("DIR")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    return command;
}

int help(const HelpArguments& args) {
    if (!args.html.empty()) return write_html(args.html);
    if (args.class_name.empty()) {
        std::cerr << "sprung: help: name a class (sprung classes lists them), or give --html FILE\n";
        return usage_error;
    }
    // Checked before the name is joined into file paths below.
    if (!is_valid_class_name(args.class_name)) {
        std::cerr << "sprung: help: \"" << args.class_name << "\" is not a class name\n";
        return usage_error;
    }
    // A user's plug-in may have its page and help patch beside it.
    const std::vector<std::filesystem::path> plugin_dirs(args.plugin_dirs.begin(), args.plugin_dirs.end());
    std::filesystem::path file;
    // The default, replaced below when a plug-in folder supplies the page, so that page and help
    // patch come from the same place.
    std::filesystem::path patch = reference::help_patch(args.class_name);
    // Folders are tried in the order given and the first with a page wins, even over a page of the
    // same name in the reference folder.
    for (const std::filesystem::path& dir : plugin_dirs) {
        const std::filesystem::path beside = dir / (args.class_name + std::string(reference::page_suffix));
        if (!std::filesystem::exists(beside)) continue;
        file = beside;
        patch = dir / (args.class_name + ".maxhelp");
        break;
    }
    if (file.empty()) file = reference::reference_folder() / (args.class_name + std::string(reference::page_suffix));
    // Neither place has a page, but the class itself may still exist, which no_page finds out.
    if (!std::filesystem::exists(file)) return no_page(args.class_name, plugin_dirs);
    try {
        std::cout << reference_text(reference::read_reference(file));
    } catch (const reference::ReferenceError& e) {
        std::cerr << "sprung: " << e.what() << '\n';
        return unreadable_page;
    }
    // The patch is optional: without the file the hint is left out and the status is still 0.
    if (std::filesystem::exists(patch))
        std::cout << "\nThe help patch shows it at work:\n  sprung run " << patch.string() << '\n';
    return 0;
}

}  // namespace sprung::command
