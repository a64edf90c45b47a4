// The reference pages of the object classes (CLASS.maxref.xml, the host's
// reference format) read into a small model, and where the pages are found.
// `sprung help`, `sprung classes` and the generated page of all classes read
// them through this header.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sprung::reference {

// A page that cannot be read. The text is one line that names the file (and
// the line, for malformed XML) and what to fix.
class ReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A creation argument or a message's argument.
struct Argument {
    std::string name;
    std::string type;  // "float", "symbol", "anything", ...
    bool optional = false;
    std::string digest;  // empty for a message's argument
    std::string description;
};

// An inlet or outlet; `id` counts from 0, leftmost first, as patch cords do.
struct Port {
    int id = 0;
    std::string type;
    std::string digest;
    std::string description;
};

struct Method {
    std::string name;
    std::vector<Argument> arguments;
    std::string digest;
    std::string description;
};

// One page. Texts have their runs of white space made single spaces; the
// text of markup inside them (<m>, <o>, <i>, ...) is kept, the markup dropped.
struct ClassReference {
    std::string name;
    std::string module;
    std::string category;
    std::string digest;
    std::string description;
    std::vector<Argument> arguments;  // in order
    std::vector<Port> inlets;
    std::vector<Port> outlets;
    std::vector<Method> methods;
    std::vector<std::string> see_also;
};

// Throws ReferenceError with a line that starts with `source`.
ClassReference parse_reference(std::string_view xml, std::string_view source);
// Reads FILE; the class it documents must be the one its name says
// (body2D.maxref.xml documents body2D).
ClassReference read_reference(const std::filesystem::path& file);

// The pages of one folder.
struct ReferenceShelf {
    std::vector<ClassReference> pages;  // by class name
    std::vector<std::string> problems;  // one line per page that cannot be read

    const ClassReference* find(std::string_view class_name) const;
};

inline constexpr std::string_view page_suffix = ".maxref.xml";

// Every CLASS.maxref.xml of `folder`; a folder that does not exist holds none.
ReferenceShelf read_reference_folder(const std::filesystem::path& folder);

// The folder of the reference pages: share/sprung/reference beside the
// program's bin folder, where they are installed. The build tree lays them
// out the same way (build/share/sprung/reference beside build/command).
std::filesystem::path reference_folder();
// The class's help patch, installed beside the reference pages:
// share/sprung/help/CLASS.maxhelp.
std::filesystem::path help_patch(std::string_view class_name);

}  // namespace sprung::reference
