// Reading a patch file's JSON events into a PatchFile: the reader's state,
// shared by the files that hold its parts (the events, the box rules, the
// abstractions and bpatchers).
#pragma once

#include "json_stream.h"
#include "patch_file.h"
#include "sprung/runner.h"

#include <tsl/robin_set.h>

#include <cstring>
#include <optional>

namespace sprung::patch {

std::string too_large_text(std::string_view source, std::size_t max_size);

// Builds a PatchFile from the parser's events as they come, without a
// document tree: each JSON container gets a frame that knows what its values
// are, and containers that matter to no box are skipped by depth. Boxes are
// appended as they open, a subpatcher's boxes right after its own, so that
// objects are made in the order the host makes them.
class Reader {
public:
    using string_t = std::string;

    // Where a file is read: its folder, the abstractions being read around
    // it, and, inside an abstraction, the instance's arguments and number.
    struct Context {
        std::filesystem::path folder;
        const AbstractionFinder* finder = nullptr;
        std::vector<FileIdentity> including;
        std::ptrdiff_t parent_box = -1;  // the abstraction's box
        std::vector<std::string> arguments;
        long instance = 0;  // 0: not inside an abstraction
    };

    Reader(std::string_view source, const Source& text, PatchFile& file, Context context)
        : source_(source), text_(text), file_(file), context_(std::move(context)) {}

    void finish() const {
        if (!saw_patcher_) fail("not a patch: it has no \"patcher\" object");
    }

    // The parser's events.
    bool null() { return scalar(Scalar{}); }
    bool boolean(bool value) { return scalar(Scalar{Scalar::Type::integer, value ? 1 : 0}); }
    bool number_integer(std::int64_t value) { return scalar(Scalar{Scalar::Type::integer, value}); }
    bool number_unsigned(std::uint64_t value) {
        Scalar number{Scalar::Type::unsigned_integer};
        number.whole = value;
        return scalar(number);
    }
    bool number_float(double value) {
        Scalar number{Scalar::Type::real};
        number.real = value;
        return scalar(number);
    }
    bool string(string_t& value) {
        Scalar text{Scalar::Type::text};
        text.text = &value;
        return scalar(text);
    }
    // Kept out of line, so that parse_json() takes in only the parser's own code.
    [[gnu::noinline]] bool key(string_t& name);
    [[gnu::noinline]] bool start_object();
    [[gnu::noinline]] bool end_object();
    [[gnu::noinline]] bool start_array();
    [[gnu::noinline]] bool end_array();
    [[gnu::noinline]] bool parse_error(const JsonError& error);

private:
    // What a container is, and so what its values are.
    enum class Frame {
        root,             // the file's object: "patcher"
        patcher,          // "boxes", "lines"
        boxes,            // [{"box": ...}, ...]
        box_entry,        // {"box": ...}
        box,              // a box's keys
        rect,             // "patching_rect"
        settings,         // "saved_object_attributes", "valueof": settings by key
        attribute_group,  // "saved_attribute_attributes": only "valueof" counts
        setting_list,     // the values of one setting
        coll_data,        // a coll's saved contents: "data"
        coll_entries,     // [{"key": K, "value": [...]}, ...]
        coll_entry,       // {"key": K, "value": [...]}
        coll_values,      // the values of an entry
        lines,            // [{"patchline": ...}, ...]
        line_entry,       // {"patchline": ...}
        line,             // a cord's keys
        cord_end,         // "source", "destination": [ID, NUMBER]
    };
    // What the value after a key is.
    enum class Slot {
        skip, patcher, boxes, lines, box, line, id, maxclass, text, rect, inner, setting, settings,
        attribute_group, source, destination, order, disabled, coll_data, coll_entries, coll_key, coll_value,
        numinlets, numoutlets, class_namespace
    };
    struct Scalar {
        enum class Type { none, integer, unsigned_integer, real, text } type = Type::none;
        std::int64_t integer = 0;
        std::uint64_t whole = 0;
        double real = 0;
        string_t* text = nullptr;
    };
    // What a cord carries beside its ends.
    struct CordExtras {
        double order = 0;
        bool has_order = false;
        bool disabled = false;
    };
    // A patcher's boxes, found by id: a set of box indexes, compared by the
    // ids those boxes have, so that an entry takes a few bytes.
    struct IdHash {
        using is_transparent = void;
        const PatchFile* file;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>()(id); }
        std::size_t operator()(std::uint32_t box) const { return (*this)(file->boxes[box].id); }
    };
    struct IdEqual {
        using is_transparent = void;
        const PatchFile* file;
        std::string_view id(std::string_view text) const { return text; }
        std::string_view id(std::uint32_t box) const { return file->boxes[box].id; }
        bool operator()(auto a, auto b) const { return id(a) == id(b); }
    };
    using IdSet = tsl::robin_set<std::uint32_t, IdHash, IdEqual, std::allocator<std::uint32_t>, true>;
    struct PatcherState {
        std::size_t index;
        std::size_t box_count = 0;
        std::size_t line_count = 0;
        bool boxes_done = false;
        IdSet ids;
        struct Pending {
            std::string from_id;
            std::uint64_t outlet;
            std::string to_id;
            std::uint64_t inlet;
            CordExtras extras;
        };
        std::vector<Pending> pending;  // cords read before the boxes
        // An embedded patcher of another kind than the host's boxes (a
        // gen~'s operators): its boxes and cords are not read.
        bool foreign = false;
    };
    struct BoxState {
        std::size_t index;
        std::size_t number;  // counted from 1 in its patcher
        std::size_t patchers_before, cords_before;
        bool has_id = false;
        bool has_inner = false;
        bool has_rect = false;
        bool rect_ok = true;
        std::size_t rect_items = 0;
        std::string problem;  // the first thing wrong, said once the id is known
        // Per setting: 0 the box's keys, 1 coll contents, 2 saved attributes, 3 "valueof".
        std::vector<int> groups;
        // A bpatcher's embedded patcher is read in the bpatcher's own
        // context; the reading context it replaced, and the settings read
        // before it.
        std::optional<Context> outer_context;
        std::size_t settings_before_inner = 0;
    };
    struct LineState {
        std::string ends[2];
        std::uint64_t numbers[2] = {0, 0};
        bool seen[2] = {false, false};
        bool has_order = false;
        double order = 0;
        bool disabled = false;
        int end = 0;  // the end being read
        std::size_t items = 0;
    };

    // A copy of `id` in the file's block of id texts.
    std::string_view keep_id(std::string_view id) {
        if (id.empty()) return {};
        auto* text = static_cast<char*>(file_.id_texts->allocate(id.size(), 1));
        std::memcpy(text, id.data(), id.size());
        return {text, id.size()};
    }
    [[noreturn]] void fail(const std::string& detail) const { throw PatchError(std::string(source_) + ": " + detail); }
    std::string where() const {
        const PatcherState& patcher = patchers_.back();
        std::ptrdiff_t parent = file_.patchers[patcher.index].parent_box;
        return parent < 0 ? "the patcher: " : "subpatcher " + box_path(file_, static_cast<std::size_t>(parent)) + ": ";
    }
    std::string cord_where() const { return where() + "cord " + std::to_string(patchers_.back().line_count) + ": "; }

    Slot take_slot() {
        Slot slot = slot_;
        slot_ = Slot::skip;
        return slot;
    }
    // The slot of the next value in the innermost container.
    Slot next_slot() {
        switch (frames_.back()) {
        case Frame::boxes: return Slot::box;
        case Frame::lines: return Slot::line;
        default: return take_slot();
        }
    }
    [[gnu::noinline]] bool scalar(const Scalar& value);
    void open(Frame frame) { frames_.push_back(frame); }
    void begin_patcher(std::ptrdiff_t parent_box);
    void end_patcher();
    void begin_box();
    void end_box();
    void make_boxes();
    void end_line();
    void add_cord(PatcherState& patcher, const std::string& from_id, std::uint64_t outlet, const std::string& to_id,
                  std::uint64_t inlet, const CordExtras& extras);
    void begin_setting() {
        setting_readable_ = true;
        file_.content(boxes_.back().index).settings.push_back({setting_name_, {}});
        boxes_.back().groups.push_back(frames_.back() == Frame::box ? 0 : settings_group_);
    }
    void drop_setting() {
        file_.content(boxes_.back().index).settings.pop_back();
        boxes_.back().groups.pop_back();
    }
    void add_setting_value(const Scalar& value);
    static std::optional<SavedSetting::Value> value_of(const Scalar& value);
    FileBox::Kind kind_of(const BoxContent& box, bool has_inner) const;
    void substitute_arguments(std::string& text) const;
    std::vector<std::string> bpatcher_arguments(const BoxContent& box) const;
    const SavedSetting* setting(const BoxContent& box, std::string_view name) const;
    bool is_embedding(const BoxContent& box) const;
    // The file a bpatcher loads, and its arguments.
    struct BpatcherFile {
        std::string name;
        std::vector<std::string> arguments;
    };
    std::optional<BpatcherFile> end_bpatcher(const BoxState& state);
    void read_abstraction(std::size_t box, std::string_view name, std::vector<std::string> arguments,
                          const std::filesystem::path& file);

    std::string_view source_;
    const Source& text_;
    PatchFile& file_;
    Context context_;
    std::vector<Frame> frames_;
    std::vector<bool> entry_filled_;  // per open box or line entry: its "box" or "patchline" came
    std::size_t skip_depth_ = 0;  // inside a container that is skipped
    Slot slot_ = Slot::skip;
    bool saw_patcher_ = false;
    std::vector<PatcherState> patchers_;
    std::vector<BoxState> boxes_;
    LineState line_;
    std::string setting_name_;
    int settings_group_ = 0;  // of the settings object being read
    bool setting_readable_ = true;
    std::optional<SavedSetting::Value> coll_key_;
    std::vector<SavedSetting::Value> coll_values_;
    bool coll_has_value_ = false;
};

// The cords that leave each box, indexed once the file is read.
void index_leaving_cords(PatchFile& file);

}  // namespace sprung::patch
