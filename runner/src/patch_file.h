// The boxes and cords of a patch file as written, subpatchers included,
// before any object exists.
#pragma once

#include "chunks.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace sprung {
class Kernel;
}

namespace sprung::patch {

// A setting the file saved with a box ("minimum": 0, "items": ["a", ",", "b"]),
// read as the message `NAME VALUE...` that sets it.
struct SavedSetting {
    using Value = std::variant<long long, double, std::string>;
    std::string name;
    std::vector<Value> values;
};

// What a box is, kept while cords are joined. Where it stands is kept with
// its object, or in PatchFile::ports.
struct FileBox {
    enum class Kind : std::uint8_t {
        object,      // newobj or one of the standard boxes
        subpatcher,  // `p NAME` with an embedded patcher
        inlet,       // a subpatcher's inlet box
        outlet,      // a subpatcher's outlet box
        ignored      // a comment, a display box, an empty object box
    };
    // Its own id in its patcher, "obj-2" (see box_path): held by its content
    // until the box is made, then where make_box says or in
    // PatchFile::id_texts.
    std::string_view id;
    std::uint32_t patcher = 0;  // the patcher that holds the box
    Kind kind = Kind::ignored;
};

// What a subpatcher, inlet or outlet box has besides.
struct PortBox {
    // Where the cords into it lead; a subpatcher's inlets and outlets are
    // numbered by their x.
    std::array<double, 4> rect{};
    std::uint32_t inner = 0;  // subpatcher: the embedded patcher
};

// What a box makes: needed once, when its object is made.
struct BoxContent {
    std::string id;
    std::string maxclass;
    std::string text;
    std::array<double, 4> rect{};  // "patching_rect": x, y, width, height
    std::vector<SavedSetting> settings;  // object boxes only
    // "numinlets", "numoutlets": what the host made when it saved; -1 when
    // the file does not say.
    int numinlets = -1;
    int numoutlets = -1;
};

// A cord as written: box indexes into PatchFile::boxes, numbers from 0 as
// the file has them (checked against the boxes when objects exist). A
// number from UINT16_MAX on stands as UINT16_MAX, and the file keeps it
// whole: read them with PatchFile::outlet_of and inlet_of.
struct FileCord {
    std::uint32_t from;
    std::uint32_t to;
    std::uint16_t outlet;
    std::uint16_t inlet;
    bool has_order = false;  // "order": see PatchFile::order_of
    bool disabled = false;   // "disabled": 1
};

struct FilePatcher {
    std::ptrdiff_t parent_box = -1;  // the subpatcher box, -1 for the top
    std::vector<std::size_t> inlets;   // inlet boxes, left to right
    std::vector<std::size_t> outlets;  // outlet boxes, left to right
};

// What loading a patch may make, so that a small file cannot take the
// machine's memory or time: boxes read and cords joined, counted together,
// and the bytes of text that loading makes (abstraction and bpatcher files
// read, arguments put in for #1...#9, the labels of boxes in subpatchers),
// at most kTextBytesPerObject for each object allowed. Spending past either
// throws PatchError with a line that starts with the source given.
class LoadBudget {
public:
    static constexpr std::uint64_t kTextBytesPerObject = 64;
    explicit LoadBudget(std::uint64_t max_objects)
        : max_objects_(max_objects), items_left_(max_objects), text_left_(text_allowed()) {}
    void spend_items(std::uint64_t count, std::string_view source) {
        if (count > items_left_) [[unlikely]]
            too_many(source);
        items_left_ -= count;
    }
    void spend_text(std::uint64_t bytes, std::string_view source) {
        if (bytes > text_left_) [[unlikely]]
            too_much_text(source);
        text_left_ -= bytes;
    }

private:
    std::uint64_t text_allowed() const {
        return max_objects_ > UINT64_MAX / kTextBytesPerObject ? UINT64_MAX : max_objects_ * kTextBytesPerObject;
    }
    [[noreturn]] void too_many(std::string_view source) const;
    [[noreturn]] void too_much_text(std::string_view source) const;

    std::uint64_t max_objects_;
    std::uint64_t items_left_;
    std::uint64_t text_left_;
};

struct PatchFile;
// Called with each box, in creation order, once its record is whole and it
// is sure to stay: when no box around it is still being read, whose
// embedded patcher might turn out not to run. The content goes once the
// call returns.
// It returns where the box's id is kept from then on, for as long as the
// file: an object's label ends with it; empty, the file keeps a copy.
using BoxMaker = std::function<std::string_view(const PatchFile& file, std::size_t box, BoxContent& content)>;

// The file's boxes and cords are held in chunks rather than one array, so
// that a large patch takes little more than its records, never twice them
// while an array grows.
struct PatchFile {
    Chunks<FileBox> boxes;  // in creation order
    // By box, the subpatcher, inlet and outlet boxes. An object box's rect
    // goes with its content.
    std::unordered_map<std::size_t, PortBox> ports;
    std::uint32_t inner_of(std::size_t subpatcher) const { return ports.at(subpatcher).inner; }
    // By box, from box `contents_start` on: those not yet given to
    // `make_box`.
    std::deque<BoxContent> contents;
    std::size_t contents_start = 0;
    BoxContent& content(std::size_t box) { return contents[box - contents_start]; }
    const BoxMaker* make_box = nullptr;
    std::uintptr_t stack_low = 0;  // the lowest address of the reading thread's stack; 0 when unknown
    LoadBudget* budget = nullptr;
    std::size_t open_boxes = 0;  // being read, abstractions' included
    std::vector<FilePatcher> patchers;  // [0] is the top patcher
    Chunks<FileCord> cords;  // in file order, patcher by patcher
    // Per cord, its "order": the place the host gave it among those of its
    // outlet; empty while no cord has one.
    std::vector<double> orders;
    // The outlet and inlet numbers of the cords that have one from
    // UINT16_MAX on.
    std::unordered_map<std::size_t, std::pair<std::uint64_t, std::uint64_t>> wide_ends;
    // The cords that leave box b are cords[leaving[i]] for i from
    // leaving_start[b] to leaving_start[b + 1], in file order.
    std::vector<std::uint32_t> leaving_start;
    std::vector<std::uint32_t> leaving;
    // Of cords[cord].
    std::uint64_t outlet_of(std::size_t cord) const {
        return cords[cord].outlet == UINT16_MAX ? wide_ends.at(cord).first : cords[cord].outlet;
    }
    std::uint64_t inlet_of(std::size_t cord) const {
        return cords[cord].inlet == UINT16_MAX ? wide_ends.at(cord).second : cords[cord].inlet;
    }
    double order_of(std::size_t cord) const { return orders.empty() ? 0 : orders[cord]; }
    long instances = 1000;  // abstraction instances so far; the next is numbered one more
    // What the runner says once the file is read, each an error line that
    // does not stop the load.
    std::vector<std::string> warnings;
    // The texts of the ids of the boxes that make no object, together in
    // one block that goes with the file, so that they stay where they are.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> id_texts =
        std::make_unique<std::pmr::monotonic_buffer_resource>();
};

// A file by its device and inode, so that one file reached by two names
// (hard links, links, spellings) is known as one.
struct FileIdentity {
    std::uint64_t device = 0, inode = 0;
    bool operator==(const FileIdentity&) const = default;
};
// Empty when the file cannot be looked at.
std::optional<FileIdentity> identity_of(const std::filesystem::path& file);

// Abstractions (and bpatcher files) nest at most this deep: each level is
// read while the one around it is, and takes some of the stack.
inline constexpr std::size_t kMostAbstractionDepth = 200;
// Nor deeper than leaves this much of the reading thread's stack, for a
// thread with a small one.
inline constexpr std::size_t kAbstractionStackReserve = std::size_t{256} << 10;

// The patch file of an abstraction named `name` (an object box's class),
// looked for from `folder` (that of the file being read); empty when the name
// is a class or no such file is found.
using AbstractionFinder = std::function<std::filesystem::path(std::string_view name, const std::filesystem::path& folder)>;

// The finder of a runner: a class name that no built-in or plug-in of
// `kernel` provides is an abstraction when NAME.maxpat lies in the folder of
// the file being read, or in one of `abstraction_dirs`. Both are kept by
// reference.
AbstractionFinder abstraction_finder(Kernel& kernel, const std::vector<std::filesystem::path>& abstraction_dirs);

// Both throw PatchError with a line that starts with `source`; a text of
// more than `max_size` bytes is refused. Nothing else is kept of the text.
// A box whose class `finder` finds as an abstraction is read as a
// subpatcher holding that file, its `#1`...`#9` replaced by the box's
// arguments and `#0` by a number of the instance; a file that includes
// itself is refused. Each box is given to `make_box` as it is read.
// What is made is spent from `budget`.
PatchFile read_patch_text(std::string_view json, std::string_view source, std::size_t max_size,
                          const BoxMaker& make_box, const AbstractionFinder& finder, LoadBudget& budget);
PatchFile read_patch_file(const std::filesystem::path& file, std::size_t max_size, const BoxMaker& make_box,
                          const AbstractionFinder& finder, LoadBudget& budget);

// "text" in double quotes, for error lines.
inline std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A box's id as a label holds it: '/' (which joins the ids of a path), '%'
// and control characters (newline, escape, ...) written %2F, %25, %0A, so
// that a label names one box and prints as one plain line; any other id is
// as the file has it.
std::string escaped_id(std::string_view id);
// The same into `out`, whose room is used again.
void assign_escaped_id(std::string& out, std::string_view id);

// The path of ids from the top patcher: "obj-7/obj-2".
std::string box_path(const PatchFile& file, std::size_t box);

// The size of box_path, found without making it.
std::size_t box_path_size(const PatchFile& file, std::size_t box);

// "obj-1:0 -> obj-2:1" for file.cords[cord], for error lines.
std::string cord_text(const PatchFile& file, std::size_t cord);

}  // namespace sprung::patch
