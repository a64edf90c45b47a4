// The boxes and cords of a patch file as written, subpatchers included,
// before any object exists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <memory_resource>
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

// Where a box stands and what it is, kept while cords are joined.
struct FileBox {
    enum class Kind : std::uint8_t {
        object,      // newobj or one of the standard boxes
        subpatcher,  // `p NAME` with an embedded patcher
        inlet,       // a subpatcher's inlet box
        outlet,      // a subpatcher's outlet box
        ignored      // a comment, a display box, an empty object box
    };
    std::array<double, 4> rect{};
    std::string_view id;  // its own id in its patcher, "obj-2", held by PatchFile::id_texts; see box_path
    std::uint32_t patcher = 0;  // the patcher that holds the box
    std::uint32_t inner = 0;    // subpatcher: the embedded patcher
    Kind kind = Kind::ignored;
};

// What a box makes: needed once, when its object is made.
struct BoxContent {
    std::string maxclass;
    std::string text;
    std::vector<SavedSetting> settings;  // object boxes only
};

// A cord as written: box indexes into PatchFile::boxes, numbers from 0 as
// the file has them (checked against the boxes when objects exist).
struct FileCord {
    std::uint64_t outlet;
    std::uint64_t inlet;
    // "order": the place the host gave the cord among those of its outlet.
    double order = 0;
    std::uint32_t from;
    std::uint32_t to;
    bool has_order = false;
    bool disabled = false;  // "disabled": 1
};

struct FilePatcher {
    std::ptrdiff_t parent_box = -1;  // the subpatcher box, -1 for the top
    std::vector<std::size_t> inlets;   // inlet boxes, left to right
    std::vector<std::size_t> outlets;  // outlet boxes, left to right
};

struct PatchFile {
    std::vector<FileBox> boxes;  // in creation order
    // By box, in the same order: a double-ended queue, so that the room of
    // each is given back as its object is made.
    std::deque<BoxContent> contents;
    std::vector<FilePatcher> patchers;  // [0] is the top patcher
    std::vector<FileCord> cords;  // in file order, patcher by patcher
    // The cords that leave box b are cords[leaving[i]] for i from
    // leaving_start[b] to leaving_start[b + 1], in file order.
    std::vector<std::uint32_t> leaving_start;
    std::vector<std::uint32_t> leaving;
    long instances = 1000;  // abstraction instances so far; the next is numbered one more
    // The texts of the boxes' ids, together in one block that goes with the
    // file, so that the ids are small and stay where they are.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> id_texts =
        std::make_unique<std::pmr::monotonic_buffer_resource>();
};

// The patch file of an abstraction named `name` (an object box's class),
// looked for from `folder` (that of the file being read); empty when the name
// is a class or no such file is found.
using AbstractionFinder = std::function<std::filesystem::path(std::string_view name, const std::filesystem::path& folder)>;

// Both throw PatchError with a line that starts with `source`; a text of
// more than `max_size` bytes is refused. Nothing else is kept of the text.
// A box whose class `finder` finds as an abstraction is read as a
// subpatcher holding that file, its `#1`...`#9` replaced by the box's
// arguments and `#0` by a number of the instance; a file that includes
// itself is refused.
PatchFile read_patch_text(std::string_view json, std::string_view source, std::size_t max_size,
                          const AbstractionFinder& finder = {});
PatchFile read_patch_file(const std::filesystem::path& file, std::size_t max_size,
                          const AbstractionFinder& finder = {});

// "text" in double quotes, for error lines.
inline std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The path of ids from the top patcher: "obj-7/obj-2".
std::string box_path(const PatchFile& file, std::size_t box);

// "obj-1:0 -> obj-2:1", for error lines.
std::string cord_text(const PatchFile& file, const FileCord& cord);

}  // namespace sprung::patch
