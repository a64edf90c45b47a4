// The boxes and cords of a patch file as written, subpatchers included,
// before any object exists.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sprung::patch {

// A setting the file saved with a box ("minimum": 0, "items": ["a", ",", "b"]),
// read as the message `NAME VALUE...` that sets it.
struct SavedSetting {
    using Value = std::variant<long long, double, std::string>;
    std::string name;
    std::vector<Value> values;
};

struct FileBox {
    enum class Kind {
        object,      // newobj or one of the standard boxes
        subpatcher,  // `p NAME` with an embedded patcher
        inlet,       // a subpatcher's inlet box
        outlet,      // a subpatcher's outlet box
        ignored      // comment
    };
    Kind kind;
    std::string id;  // path of ids from the top patcher: "obj-7/obj-2"
    std::string maxclass;
    std::string text;
    std::array<double, 4> rect{};
    std::size_t patcher;     // the patcher that holds the box
    std::size_t inner = 0;   // subpatcher: the embedded patcher
    std::vector<SavedSetting> settings;  // object boxes only
};

// A cord as written: box indexes into PatchFile::boxes, numbers from 0.
struct FileCord {
    std::size_t from;
    int outlet;
    std::size_t to;
    int inlet;
};

struct FilePatcher {
    std::ptrdiff_t parent_box = -1;  // the subpatcher box, -1 for the top
    std::vector<FileCord> cords;     // in file order
    std::vector<std::size_t> inlets;   // inlet boxes, left to right
    std::vector<std::size_t> outlets;  // outlet boxes, left to right
};

struct PatchFile {
    std::vector<FileBox> boxes;  // in creation order
    std::vector<FilePatcher> patchers;  // [0] is the top patcher
    // Indexes into the owning patcher's cords, per box, in file order.
    std::vector<std::vector<std::size_t>> cords_from;
};

// Throws PatchError with a line that starts with `source`.
PatchFile read_patch_file(std::string_view json, std::string_view source);

// "text" in double quotes, for error lines.
inline std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "obj-1:0 -> obj-2:1", for error lines.
std::string cord_text(const PatchFile& file, const FileCord& cord);

}  // namespace sprung::patch
