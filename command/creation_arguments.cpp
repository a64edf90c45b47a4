/*
 * Compares each object box's typed arguments with its class's reference page and collects a line
 * of text for each mismatch. The box's text is parsed into atoms, of which the first is the class
 * name; words are then checked by position, and the total against the page's count.
 */
#include "creation_arguments.h"

namespace sprung::command {
namespace {

bool is_filled_in_later(const t_atom& atom) {
    if (atom.a_type != A_SYM) return false;
    const char first = atom_getsym(&atom)->s_name[0];
    return first == '#' || first == '$';
}

bool is_attribute(const t_atom& atom) {
    return atom.a_type == A_SYM && atom_getsym(&atom)->s_name[0] == '@';
}

}  // namespace

std::vector<std::string> creation_argument_warnings(const Runner& runner, const reference::ReferenceShelf& shelf) {
    std::vector<std::string> warnings;
    for (const PatchBox& box : runner.boxes()) {
        if (box.maxclass() != "newobj") continue;
        const reference::ClassReference* page = shelf.find(std::string(box.class_name()));
        if (!page) continue;
        std::vector<t_atom> atoms = parse_atoms(box.text());
        // Counting starts past the class name and stops at the first @attribute, so "foo 1 2 @bar
        // 3" gives 3, that is, two arguments.
        std::size_t count = 1;
        while (count < atoms.size() && !is_attribute(atoms[count])) ++count;
        const std::string prefix = "box " + std::string(box.id()) + ": " + page->name + ": ";
        for (std::size_t i = 1; i < count && i <= page->arguments.size(); ++i) {
            const reference::Argument& argument = page->arguments[i - 1];
            if (argument.type != "float" || atoms[i].a_type != A_SYM || is_filled_in_later(atoms[i])) continue;
            warnings.push_back(prefix + "creation argument " + std::to_string(i) + " (" + argument.name +
                               ") is a number, not \"" + atom_text(atoms[i]) + "\": it counts as 0");
        }
        // With two arguments on the page and five typed, count is 6 and the last 3 are reported as
        // ignored.
        if (count - 1 > page->arguments.size())
            warnings.push_back(prefix + std::to_string(count - 1) + " creation arguments, but it takes at most " +
                               std::to_string(page->arguments.size()) + ": the last " +
                               std::to_string(count - 1 - page->arguments.size()) + " are ignored");
    }
    return warnings;
}

}  // namespace sprung::command
