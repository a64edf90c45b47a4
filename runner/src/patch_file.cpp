/*
 * Turns the JSON text of a patch into flat tables of patchers, boxes and cords, in one pass.
 * Source feeds characters to the JSON library's parser, whose events drive Reader; Reader keeps
 * stacks of open containers, patchers and boxes and appends to one PatchFile. When a box closes,
 * its kind is settled, and an abstraction it names is read in place by a nested Reader that shares
 * the PatchFile. Boxes go to make_box only when no box is open, since until then an embedded
 * patcher may still be dropped. Cords are indexed by sender at the end.
 */
#include "patch_file.h"

#include "standard_objects/standard_objects.h"
#include "sprung/kernel.h"
#include "sprung/runner.h"

#include <nlohmann/json.hpp>
#include <tsl/robin_set.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <unordered_map>
#include <unordered_set>

namespace sprung::patch {
namespace {

using nlohmann::json;

// The newlines in `text`. Every chunk of a file is counted, so the count
// goes by blocks of a fixed size, a loop the compiler turns into vector
// instructions.
std::size_t count_newlines(std::string_view text) {
    // At most 64 newlines fit in a block, so the unsigned char counter cannot overflow; a block of
    // 256 could wrap it to 0. The second loop counts the up to 63 characters left over.
    constexpr std::size_t block = 64;
    std::size_t count = 0, at = 0;
    for (; at + block <= text.size(); at += block) {
        unsigned char in_block = 0;
        for (std::size_t i = 0; i < block; ++i) in_block += text[at + i] == '\n';
        count += in_block;
    }
    for (; at < text.size(); ++at) count += text[at] == '\n';
    return count;
}

// The text of a patch, whole or read from a file in chunks. It keeps only
// the current chunk, with enough counts of what went before to name the
// line and column of an error.
class Source {
public:
    // A text already in memory is one single chunk: in_ stays null, so next_chunk() ends the input
    // after it. The view is not copied, so the text must outlive the Source.
    Source(std::string_view text, std::size_t max_size) : chunk_(text), max_size_(max_size) {
        too_large_ = text.size() > max_size;
    }
    // The first chunk is read at once, so an Input made from this Source starts with characters to
    // hand out. The stream is only pointed to and must stay open while parsing.
    Source(std::istream& in, std::size_t max_size) : in_(&in), buffer_(1 << 16), max_size_(max_size) {
        next_chunk();
    }

    // The characters for the JSON parser, a chunk at a time: a pointer range
    // within a chunk, so that the parser's hot loop reads plain memory.
    class Input {
    public:
        using char_type = char;
        explicit Input(Source& source) : source_(&source) { take_chunk(); }
        std::char_traits<char>::int_type get_character() {
            if (at_ != end_) [[likely]]
                return std::char_traits<char>::to_int_type(*at_++);
            // A refused chunk looks like the end of the text to the parser, whether the text ended
            // or grew past the limit; callers tell the two apart with too_large().
            if (!source_->next_chunk()) return std::char_traits<char>::eof();
            take_chunk();
            return get_character();
        }

    private:
        void take_chunk() {
            // A text already over the limit is shown as empty, so that none of it is parsed.
            std::string_view chunk = source_->too_large_ ? std::string_view() : source_->chunk_;
            at_ = chunk.data();
            end_ = at_ + chunk.size();
        }
        Source* source_;
        const char* at_ = nullptr;
        const char* end_ = nullptr;
    };

    bool too_large() const { return too_large_; }
    std::size_t max_size() const { return max_size_; }

    // "LINE:COLUMN" of the character before `position` (a count of
    // characters read, as the parser reports it).
    std::string place(std::size_t position) const {
        // Example: in "{", newline, space, "x", the parser stops at position 4. The offset is 3,
        // the three characters before it hold one newline at index 1, so the line starts at 2 and
        // the result is 2:2.
        std::size_t offset = position > 0 ? position - 1 : 0;
        std::size_t lines = lines_before_, line_start = line_start_before_;
        // Text before the current chunk is gone, so a position there falls back on the counts kept
        // when the chunk was replaced.
        if (offset >= chunk_start_) {
            std::string_view seen = chunk_.substr(0, std::min(offset - chunk_start_, chunk_.size()));
            lines += count_newlines(seen);
            if (std::size_t newline = seen.rfind('\n'); newline != std::string_view::npos)
                line_start = chunk_start_ + newline + 1;
        }
        return std::to_string(lines + 1) + ":" + std::to_string(position - std::min(position, line_start));
    }

private:
    // Reads the next chunk into the room of the last; false at the end of
    // the text or past the most allowed.
    [[gnu::noinline]] bool next_chunk() {
        if (!in_ || too_large_) return false;
        // Counted before the chunk's room is read into again.
        std::size_t lines = count_newlines(chunk_);
        // Taken now because sgetn below overwrites the buffer that chunk_ views. The totals change
        // only after a read brings something, so at the end of the text place() can still search
        // the last chunk.
        std::size_t newline = chunk_.rfind('\n');
        std::size_t got = static_cast<std::size_t>(in_->rdbuf()->sgetn(buffer_.data(), buffer_.size()));
        if (got == 0) {  // the last chunk stays, for place()
            chunk_ = std::string_view(buffer_.data(), chunk_.size());
            return false;
        }
        lines_before_ += lines;
        // The line start must be worked out before chunk_start_ moves on, as newline is an index
        // in the old chunk. With chunk_start_ 65536 and the last newline at index 10, the next
        // line starts at 65547.
        if (newline != std::string_view::npos) line_start_before_ = chunk_start_ + newline + 1;
        chunk_start_ += chunk_.size();
        chunk_ = std::string_view(buffer_.data(), got);
        // chunk_start_ + got is the count of characters read so far; a text of exactly max_size_
        // still passes.
        too_large_ = chunk_start_ + got > max_size_;
        return !too_large_;
    }

    std::istream* in_ = nullptr;
    std::vector<char> buffer_;
    std::string_view chunk_;
    std::size_t chunk_start_ = 0;  // characters before the chunk
    std::size_t lines_before_ = 0;  // newlines before the chunk
    std::size_t line_start_before_ = 0;
    std::size_t max_size_;
    bool too_large_ = false;
};

// Parses the whole text, handing its events to `reader`; false when the
// text is not JSON. The library's own sax_parse takes only the inputs it
// knows; the parser it builds takes any input with get_character().
template <class Reader>
[[gnu::flatten]] bool parse(Source& text, Reader& reader) {
    // Reader's events return true or throw; the one false comes from parse_error() on an oversized
    // text, and it stops the parser.
    return nlohmann::detail::parser<json, Source::Input>(Source::Input(text)).sax_parse(&reader);
}

std::string too_large_text(std::string_view source, std::size_t max_size) {
    return std::string(source) + ": the patch file is larger than " + std::to_string(max_size) +
           " bytes, the most allowed (sprung run --max-patch-size raises it)";
}

// Box keys that place or describe the box rather than set its object.
bool is_layout_key(std::string_view key) {
    // The views point at string literals, which live as long as the program. Several of these keys
    // are taken by Reader::key() before it asks here; a box key neither taken there nor listed
    // becomes a setting of the object.
    static const std::unordered_set<std::string_view> layout = {
        "id",      "maxclass", "numinlets", "numoutlets", "outlettype", "patching_rect",
        "presentation_rect", "patcher", "saved_object_attributes", "saved_attribute_attributes"};
    return layout.contains(key);
}

// Builds a PatchFile from the parser's events as they come, without a
// document tree: each JSON container gets a frame that knows what its values
// are, and containers that matter to no box are skipped by depth. Boxes are
// appended as they open, a subpatcher's boxes right after its own, so that
// objects are made in the order the host makes them.
class Reader {
public:
    using string_t = json::string_t;

    // Where a file is read: its folder, the abstractions being read around
    // it, and, inside an abstraction, the instance's arguments and number.
    struct Context {
        std::filesystem::path folder;
        // Null when abstractions are not looked for; then a newobj box stays a plain object, and a
        // bpatcher that names a file is an error.
        const AbstractionFinder* finder = nullptr;
        // Canonical paths from the patch down to the file being read; read_abstraction() looks
        // here to stop a file from including itself.
        std::vector<std::filesystem::path> including;
        std::ptrdiff_t parent_box = -1;  // the abstraction's box
        std::vector<std::string> arguments;
        long instance = 0;  // 0: not inside an abstraction
    };

    // The source name and the text are kept as a view and a reference, so both must outlive the
    // Reader; so must file, which the nested Readers of abstractions append to as well.
    Reader(std::string_view source, const Source& text, PatchFile& file, Context context)
        : source_(source), text_(text), file_(file), context_(std::move(context)) {}

    // Called after the parse. Values that come without a "patcher" object are passed over in
    // silence, so a JSON text such as 5 or [] parses without complaint and is refused only here.
    void finish() const {
        if (!saw_patcher_) fail("not a patch: it has no \"patcher\" object");
    }

    // The parser's events.
    bool null() { return scalar(Scalar{}); }
    // true and false become 1 and 0, so a flag written either way reads alike, for instance
    // "disabled": true and "disabled": 1.
    bool boolean(bool value) { return scalar(Scalar{Scalar::Type::integer, value ? 1 : 0}); }
    bool number_integer(std::int64_t value) { return scalar(Scalar{Scalar::Type::integer, value}); }
    // The parser sends non-negative whole numbers here and negative ones to number_integer(), so
    // both types must be handled wherever a whole number is accepted.
    bool number_unsigned(std::uint64_t value) {
        Scalar number{Scalar::Type::unsigned_integer};
        number.whole = value;
        return scalar(number);
    }
    bool number_float(double value, const string_t&) {
        Scalar number{Scalar::Type::real};
        number.real = value;
        return scalar(number);
    }
    // The pointer leads into the parser's buffer and holds only during this event; whoever keeps
    // the text must copy it.
    bool string(string_t& value) {
        Scalar text{Scalar::Type::text};
        text.text = &value;
        return scalar(text);
    }
    // JSON text has no binary values; the parser's event interface asks for the method all the
    // same.
    bool binary(json::binary_t&) { return scalar(Scalar{}); }
    // Kept out of line, so that parse() takes in only the parser's own code.
    [[gnu::noinline]] bool key(string_t& name);
    [[gnu::noinline]] bool start_object(std::size_t);
    [[gnu::noinline]] bool end_object();
    [[gnu::noinline]] bool start_array(std::size_t);
    [[gnu::noinline]] bool end_array();
    [[gnu::noinline]] bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error);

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
        attribute_group, source, destination, order, disabled, coll_data, coll_entries, coll_key, coll_value
    };
    // type says which field holds the value: integer, whole for unsigned_integer, real or text.
    // With none, which stands for null, no field counts.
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
        // Boxes are hashed through the id text they have in file, so that text must not change
        // while the index is in the set, though its storage may move.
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
    // One per open patcher, innermost last. The id set goes when the patcher ends, so an id need
    // be unique only within its own patcher.
    struct PatcherState {
        std::size_t index;
        // Counted as entries open, so that an error can name an entry by its place, from 1.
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
    };
    struct BoxState {
        std::size_t index;
        std::size_t number;  // counted from 1 in its patcher
        // Sizes of the patcher and cord tables when the box opened; end_box() cuts back to them
        // when the box's embedded patcher turns out not to be run.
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
    // A cord's keys hold no nested patcher that is read, so one LineState, reset at each
    // "patchline", is enough for the whole Reader.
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
        // An alignment of 1 packs the texts without gaps. The view returned lasts as long as the
        // storage of id_texts.
        if (id.empty()) return {};
        auto* text = static_cast<char*>(file_.id_texts->allocate(id.size(), 1));
        std::memcpy(text, id.data(), id.size());
        return {text, id.size()};
    }
    [[noreturn]] void fail(const std::string& detail) const { throw PatchError(std::string(source_) + ": " + detail); }
    // Needs an open patcher. Gives "the patcher: " for the outermost one and, for a nested one,
    // the path of its box, such as "subpatcher obj-7/obj-2: ".
    std::string where() const {
        const PatcherState& patcher = patchers_.back();
        std::ptrdiff_t parent = file_.patchers[patcher.index].parent_box;
        return parent < 0 ? "the patcher: " : "subpatcher " + box_path(file_, static_cast<std::size_t>(parent)) + ": ";
    }
    std::string cord_where() const { return where() + "cord " + std::to_string(patchers_.back().line_count) + ": "; }

    // Clears the slot as it is read, so that a key's meaning applies to one value and cannot leak
    // to a later one.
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
    // Must run before the value's own frame is opened: a setting found directly in the box frame
    // is in group 0, one inside a settings object takes that object's group. settings and groups
    // grow together, since sort_settings() pairs them by index.
    void begin_setting() {
        setting_readable_ = true;
        file_.content(boxes_.back().index).settings.push_back({setting_name_, {}});
        boxes_.back().groups.push_back(frames_.back() == Frame::box ? 0 : settings_group_);
    }
    // Takes back what begin_setting() added, from both lists, so that they stay in step.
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
    std::optional<BpatcherFile> end_bpatcher(const BoxState& state) const;
    void read_abstraction(std::size_t box, std::string_view name, std::vector<std::string> arguments,
                          const std::filesystem::path& file);

    std::string_view source_;
    const Source& text_;
    PatchFile& file_;
    Context context_;
    std::vector<Frame> frames_;
    // A stack, because a box entry may hold a patcher with entries of its own.
    std::vector<bool> entry_filled_;  // per open box or line entry: its "box" or "patchline" came
    // Counts the containers open since skipping began, the first included. They get no frame, so
    // frames_ is still right when the count returns to 0.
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

bool Reader::key(string_t& text) {
    if (skip_depth_) return true;
    const std::string_view name = text;  // compared with literals of known length
    switch (frames_.back()) {
    case Frame::root: slot_ = name == "patcher" ? Slot::patcher : Slot::skip; break;
    case Frame::patcher:
        slot_ = name == "boxes" ? Slot::boxes : name == "lines" ? Slot::lines : Slot::skip;
        break;
    case Frame::box_entry: slot_ = name == "box" ? Slot::box : Slot::skip; break;
    case Frame::line_entry: slot_ = name == "patchline" ? Slot::line : Slot::skip; break;
    case Frame::box:
        // The order of tests matters: is_layout_key() also lists keys that have a slot of their
        // own, such as "id" and "patcher"; asked first, it would have them skipped.
        if (name == "id") slot_ = Slot::id;
        else if (name == "maxclass") slot_ = Slot::maxclass;
        else if (name == "text") slot_ = Slot::text;
        else if (name == "patching_rect") slot_ = Slot::rect;
        else if (name == "patcher") slot_ = Slot::inner;
        else if (name == "saved_object_attributes") slot_ = Slot::settings;
        else if (name == "saved_attribute_attributes") slot_ = Slot::attribute_group;
        else if (name == "coll_data") slot_ = Slot::coll_data;
        else if (is_layout_key(name)) slot_ = Slot::skip;
        else slot_ = Slot::setting;
        if (slot_ == Slot::setting || slot_ == Slot::settings || slot_ == Slot::attribute_group)
            setting_name_ = name;
        break;
    case Frame::settings: slot_ = Slot::setting, setting_name_ = name; break;
    case Frame::coll_data: slot_ = name == "data" ? Slot::coll_entries : Slot::skip; break;
    case Frame::coll_entry:
        slot_ = name == "key" ? Slot::coll_key : name == "value" ? Slot::coll_value : Slot::skip;
        break;
    case Frame::attribute_group: slot_ = name == "valueof" ? Slot::settings : Slot::skip; break;
    case Frame::line:
        slot_ = name == "source"        ? Slot::source
                : name == "destination" ? Slot::destination
                : name == "order"       ? Slot::order
                : name == "disabled"    ? Slot::disabled
                                        : Slot::skip;
        break;
    default: break;
    }
    return true;
}

// Takes the values that are not containers. Inside a list the frame alone says what a value is;
// elsewhere the slot set by the last key does.
bool Reader::scalar(const Scalar& value) {
    if (skip_depth_ || frames_.empty()) return true;
    switch (frames_.back()) {
    case Frame::rect: {
        BoxState& box = boxes_.back();
        // A fifth item, a text or a null spoils the rectangle, but reading goes on; the error is
        // raised in end_box(), where the box's id is known.
        if (box.rect_items < 4 && value.type != Scalar::Type::none && value.type != Scalar::Type::text) {
            double number = value.type == Scalar::Type::real               ? value.real
                            : value.type == Scalar::Type::unsigned_integer ? static_cast<double>(value.whole)
                                                                           : static_cast<double>(value.integer);
            file_.content(box.index).rect[box.rect_items] = number;
        } else {
            box.rect_ok = false;
        }
        ++box.rect_items;
        return true;
    }
    case Frame::setting_list: add_setting_value(value); return true;
    case Frame::coll_values:
        if (std::optional<SavedSetting::Value> item = value_of(value)) coll_values_.push_back(std::move(*item));
        return true;
    case Frame::cord_end: {
        LineState& line = line_;
        const char* name = line.end == 0 ? "source" : "destination";
        // Item 0 must be a text and item 1 a whole number not below 0, as in ["obj-3", 1]; a third
        // item fails. A 1.0 is a real and is refused.
        bool ok = line.items == 0 ? value.type == Scalar::Type::text
                  : line.items == 1
                      ? value.type == Scalar::Type::unsigned_integer ||
                            (value.type == Scalar::Type::integer && value.integer >= 0)
                      : false;
        if (!ok) fail(cord_where() + "\"" + name + "\" is not [ID, NUMBER]");
        if (line.items == 0) line.ends[line.end] = *value.text;
        else line.numbers[line.end] = value.type == Scalar::Type::integer ? static_cast<std::uint64_t>(value.integer)
                                                                          : value.whole;
        ++line.items;
        return true;
    }
    case Frame::boxes: fail(where() + "entry " + std::to_string(++patchers_.back().box_count) +
                            " of \"boxes\" is not {\"box\": {...}}");
    // The count goes up first because cord_where() reads it, so the message names this very entry.
    case Frame::lines: ++patchers_.back().line_count; fail(cord_where() + "not {\"patchline\": {...}}");
    default: break;
    }
    Slot slot = take_slot();
    switch (slot) {
    case Slot::patcher: return true;  // not an object: no patcher, said at the end
    case Slot::boxes: fail(where() + "\"boxes\" is not a list");
    case Slot::lines: fail(where() + "\"lines\" is not a list");
    case Slot::box:
        fail(where() + "entry " + std::to_string(patchers_.back().box_count) + " of \"boxes\" is not {\"box\": {...}}");
    case Slot::line: fail(cord_where() + "not {\"patchline\": {...}}");
    case Slot::id:
        // An id that is not a string leaves has_id false, which end_box() reports by the box's
        // number.
        if (value.type == Scalar::Type::text) {
            BoxContent& content = file_.content(boxes_.back().index);
            content.id = *value.text;
            // box_path() and the id set read the id from the box record, so it is set here as well
            // as in the content; make_boxes() replaces it before the content goes.
            file_.boxes[boxes_.back().index].id = content.id;
            boxes_.back().has_id = true;
        }
        return true;
    case Slot::maxclass:
    case Slot::text: {
        BoxState& box = boxes_.back();
        const char* name = slot == Slot::maxclass ? "maxclass" : "text";
        if (value.type != Scalar::Type::text) {
            // Only the first problem is kept, and it is raised in end_box(), as the id may come
            // later in the box.
            if (box.problem.empty()) box.problem = "\"" + std::string(name) + "\" is not a string";
            return true;
        }
        // Copied, so that the parser keeps the room of its buffer.
        (slot == Slot::maxclass ? file_.content(box.index).maxclass : file_.content(box.index).text) = *value.text;
        return true;
    }
    case Slot::rect: boxes_.back().rect_ok = false; return true;
    case Slot::setting:
        // A lone value is stored as a list of one. A null has no form as a setting, so the setting
        // just begun is taken back.
        begin_setting();
        add_setting_value(value);
        if (!setting_readable_) drop_setting();
        return true;
    case Slot::source:
    case Slot::destination: fail(cord_where() + "\"" + (slot == Slot::source ? "source" : "destination") +
                                 "\" is not [ID, NUMBER]");
    case Slot::order:
    case Slot::disabled: {
        std::optional<SavedSetting::Value> number = value_of(value);
        // A text or a null is passed over, and the cord keeps what it had.
        if (!number || std::holds_alternative<std::string>(*number)) return true;
        double amount = std::holds_alternative<double>(*number) ? std::get<double>(*number)
                                                                : static_cast<double>(std::get<long long>(*number));
        if (slot == Slot::order) line_.has_order = true, line_.order = amount;
        else line_.disabled = amount != 0;
        return true;
    }
    case Slot::coll_key: coll_key_ = value_of(value); return true;
    case Slot::coll_value:
        // Set even for null, so that a key whose value is null is stored with no values.
        coll_has_value_ = true;
        if (std::optional<SavedSetting::Value> item = value_of(value)) coll_values_.push_back(std::move(*item));
        return true;
    default: return true;
    }
}

std::optional<SavedSetting::Value> Reader::value_of(const Scalar& value) {
    switch (value.type) {
    case Scalar::Type::integer: return static_cast<long long>(value.integer);
    case Scalar::Type::unsigned_integer:
        // Whole numbers up to 9223372036854775807 fit long long; from 9223372036854775808 on a
        // double takes their place, which may round them.
        if (value.whole <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<long long>(value.whole);
        return static_cast<double>(value.whole);
    case Scalar::Type::real: return value.real;
    case Scalar::Type::text: return *value.text;
    case Scalar::Type::none: break;
    }
    return std::nullopt;
}

void Reader::add_setting_value(const Scalar& value) {
    // One null marks the whole setting unreadable: of [1, null, 3] nothing is kept once the list
    // ends, rather than a list with its values shifted.
    if (std::optional<SavedSetting::Value> item = value_of(value))
        file_.content(boxes_.back().index).settings.back().values.push_back(std::move(*item));
    else
        setting_readable_ = false;
}

// An object opens a frame when its values matter to a box or cord and is otherwise skipped with
// all it holds. Where a plain value or a list is needed it either raises an error at once or is
// noted as spoiling what is being read.
bool Reader::start_object(std::size_t) {
    if (skip_depth_) return ++skip_depth_, true;
    if (frames_.empty()) return open(Frame::root), true;
    switch (frames_.back()) {
    case Frame::boxes:
        ++patchers_.back().box_count;
        entry_filled_.push_back(false);
        return open(Frame::box_entry), true;
    case Frame::lines:
        ++patchers_.back().line_count;
        entry_filled_.push_back(false);
        return open(Frame::line_entry), true;
    case Frame::rect: boxes_.back().rect_ok = false, ++boxes_.back().rect_items; return ++skip_depth_, true;
    case Frame::setting_list: setting_readable_ = false; return ++skip_depth_, true;
    case Frame::cord_end: fail(cord_where() + "\"" + (line_.end == 0 ? "source" : "destination") +
                               "\" is not [ID, NUMBER]");
    case Frame::coll_entries:
        // The key and the value of an entry may come in either order, so both are collected from a
        // clean state and joined in end_object().
        coll_key_.reset();
        coll_values_.clear();
        coll_has_value_ = false;
        return open(Frame::coll_entry), true;
    default: break;
    }
    switch (Slot slot = take_slot()) {
    case Slot::coll_data: return open(Frame::coll_data), true;
    case Slot::patcher:
        // Only the first "patcher" of the file counts.
        if (saw_patcher_) return ++skip_depth_, true;
        saw_patcher_ = true;
        begin_patcher(context_.parent_box);
        return true;
    case Slot::boxes: fail(where() + "\"boxes\" is not a list");
    case Slot::lines: fail(where() + "\"lines\" is not a list");
    case Slot::box:
        // Noted for end_object(), which refuses an entry that closes without its "box".
        entry_filled_.back() = true;
        begin_box();
        return true;
    case Slot::line:
        entry_filled_.back() = true;
        line_ = LineState{};
        return open(Frame::line), true;
    case Slot::inner:
        // A repeated "patcher" is skipped, as the box has room for one inner patcher.
        if (boxes_.back().has_inner) return ++skip_depth_, true;
        boxes_.back().has_inner = true;
        // begin_patcher() below appends the patcher, so the table's present size is the index it
        // will get.
        file_.ports[boxes_.back().index].inner = static_cast<std::uint32_t>(file_.patchers.size());
        if (const BoxContent& box = file_.content(boxes_.back().index); box.maxclass == "bpatcher" && is_embedding(box)) {
            // The arguments are worked out while context_ is still the outer one, so a #1 among
            // them means the outer abstraction's argument. Each instance takes the next number,
            // which #0 in its texts becomes.
            Context inner{context_.folder, context_.finder, context_.including, context_.parent_box,
                          bpatcher_arguments(box), ++file_.instances};
            boxes_.back().outer_context = std::exchange(context_, std::move(inner));
            // end_bpatcher() uses this count to notice "args" that come after the patcher, too
            // late to be applied to its boxes.
            boxes_.back().settings_before_inner = box.settings.size();
        }
        begin_patcher(static_cast<std::ptrdiff_t>(boxes_.back().index));
        return true;
    case Slot::settings:
        // Directly in the box these are saved attributes, group 2; inside
        // "saved_attribute_attributes" they are "valueof", group 3.
        settings_group_ = frames_.back() == Frame::box ? 2 : 3;
        return open(Frame::settings), true;
    case Slot::attribute_group: return open(Frame::attribute_group), true;
    case Slot::rect: boxes_.back().rect_ok = false; return ++skip_depth_, true;
    case Slot::source:
    case Slot::destination:
        fail(cord_where() + "\"" + (slot == Slot::source ? "source" : "destination") + "\" is not [ID, NUMBER]");
    default: return ++skip_depth_, true;
    }
}

bool Reader::end_object() {
    if (skip_depth_) return --skip_depth_, true;
    Frame frame = frames_.back();
    frames_.pop_back();
    switch (frame) {
    case Frame::patcher: end_patcher(); break;
    case Frame::box: end_box(); break;
    case Frame::line: end_line(); break;
    case Frame::coll_entry:
        // Stored again as "store KEY VALUE..." after the box's own settings.
        if (coll_key_ && coll_has_value_) {
            SavedSetting store{"store", {std::move(*coll_key_)}};
            for (auto& value : coll_values_) store.values.push_back(std::move(value));
            file_.content(boxes_.back().index).settings.push_back(std::move(store));
            // Group 1 puts the entries after the box's own keys and before its saved attributes;
            // sharing one name and group, they keep the file's order in the stable sort.
            boxes_.back().groups.push_back(1);
        }
        break;
    case Frame::box_entry:
        if (!entry_filled_.back())
            fail(where() + "entry " + std::to_string(patchers_.back().box_count) + " of \"boxes\" is not {\"box\": {...}}");
        entry_filled_.pop_back();
        break;
    case Frame::line_entry:
        if (!entry_filled_.back()) fail(cord_where() + "not {\"patchline\": {...}}");
        entry_filled_.pop_back();
        break;
    default: break;
    }
    return true;
}

bool Reader::start_array(std::size_t) {
    if (skip_depth_) return ++skip_depth_, true;
    if (frames_.empty()) return ++skip_depth_, true;  // not a patch, said at the end
    switch (frames_.back()) {
    case Frame::boxes: fail(where() + "entry " + std::to_string(++patchers_.back().box_count) +
                            " of \"boxes\" is not {\"box\": {...}}");
    case Frame::lines: ++patchers_.back().line_count; fail(cord_where() + "not {\"patchline\": {...}}");
    case Frame::rect: boxes_.back().rect_ok = false, ++boxes_.back().rect_items; return ++skip_depth_, true;
    // A list within a setting has no flat form, so the whole setting is given up.
    case Frame::setting_list: setting_readable_ = false; return ++skip_depth_, true;
    case Frame::cord_end: fail(cord_where() + "\"" + (line_.end == 0 ? "source" : "destination") +
                               "\" is not [ID, NUMBER]");
    case Frame::coll_values: return ++skip_depth_, true;
    default: break;
    }
    switch (Slot slot = take_slot()) {
    case Slot::coll_entries: return open(Frame::coll_entries), true;
    case Slot::coll_value: coll_has_value_ = true; return open(Frame::coll_values), true;
    case Slot::boxes: return open(Frame::boxes), true;
    case Slot::lines: return open(Frame::lines), true;
    case Slot::box:
        fail(where() + "entry " + std::to_string(patchers_.back().box_count) + " of \"boxes\" is not {\"box\": {...}}");
    case Slot::line: fail(cord_where() + "not {\"patchline\": {...}}");
    case Slot::rect: boxes_.back().has_rect = true; return open(Frame::rect), true;
    case Slot::setting: begin_setting(); return open(Frame::setting_list), true;
    case Slot::source:
    case Slot::destination:
        line_.end = slot == Slot::source ? 0 : 1;
        // Counting starts over at each end, so a repeated "source" replaces the earlier one.
        line_.items = 0;
        return open(Frame::cord_end), true;
    case Slot::maxclass:
    case Slot::text:
        if (boxes_.back().problem.empty())
            boxes_.back().problem = std::string("\"") + (slot == Slot::maxclass ? "maxclass" : "text") + "\" is not a string";
        return ++skip_depth_, true;
    default: return ++skip_depth_, true;
    }
}

bool Reader::end_array() {
    if (skip_depth_) return --skip_depth_, true;
    Frame frame = frames_.back();
    frames_.pop_back();
    switch (frame) {
    case Frame::boxes: {
        PatcherState& patcher = patchers_.back();
        // From here on the ids of the patcher's boxes are known, so cords that stood before
        // "boxes" can be joined. Clearing the list afterwards keeps end_patcher() from adding them
        // twice.
        patcher.boxes_done = true;
        for (const auto& cord : patcher.pending) add_cord(patcher, cord.from_id, cord.outlet, cord.to_id, cord.inlet, cord.extras);
        patcher.pending.clear();
        break;
    }
    case Frame::setting_list:
        if (!setting_readable_) drop_setting();
        break;
    case Frame::cord_end:
        // scalar() has refused a third item already; this catches a list that is too short.
        if (line_.items != 2) fail(cord_where() + "\"" + (line_.end == 0 ? "source" : "destination") +
                                   "\" is not [ID, NUMBER]");
        line_.seen[line_.end] = true;
        break;
    default: break;
    }
    return true;
}

bool Reader::parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
    // A text cut off at the size limit also looks like malformed JSON; false hands the report to
    // the caller, which names the limit.
    if (text_.too_large()) return false;  // said by the caller
    std::string place = std::string(source_) + ":" + text_.place(position) + ": ";
    if (error.id == 406)  // a number beyond what a double holds
        throw PatchError(place + "number out of range: " + token + " is too large for a double");
    // "[json.exception.parse_error.101] parse error at line 3, column 4: what"
    std::string_view what = error.what();
    // Cuts everything up to the colon after the column, because the message already begins with
    // its own LINE:COLUMN. When the pattern is not found the library's text stays whole.
    if (std::size_t column = what.find(", column "); column != std::string_view::npos)
        if (std::size_t colon = what.find(": ", column); colon != std::string_view::npos)
            what.remove_prefix(colon + 2);
    throw PatchError(place + "malformed JSON: " + std::string(what));
}

void Reader::begin_patcher(std::ptrdiff_t parent_box) {
    file_.patchers.push_back({parent_box, {}, {}});
    // The id set hashes through file_, whose address must therefore stay the same for the whole
    // read.
    patchers_.push_back({file_.patchers.size() - 1, 0, 0, false, IdSet(0, IdHash{&file_}, IdEqual{&file_}), {}});
    patchers_.back().ids.max_load_factor(0.8f);
    open(Frame::patcher);
}

void Reader::end_patcher() {
    PatcherState& state = patchers_.back();
    // Cords still pending here belong to a patcher without "boxes"; its id set is empty, so
    // add_cord() raises an error that names the cord and the box.
    for (const auto& cord : state.pending) add_cord(state, cord.from_id, cord.outlet, cord.to_id, cord.inlet, cord.extras);
    // A subpatcher's inlets and outlets are numbered left to right.
    FilePatcher& patcher = file_.patchers[state.index];
    // Two inlets at x 200 and 50 become inlet 1 and inlet 0. The sort is stable, so equal x keeps
    // file order. at() relies on end_box() having stored the rectangle of each inlet and outlet in
    // ports.
    auto by_x = [this](std::size_t a, std::size_t b) { return file_.ports.at(a).rect[0] < file_.ports.at(b).rect[0]; };
    std::stable_sort(patcher.inlets.begin(), patcher.inlets.end(), by_x);
    std::stable_sort(patcher.outlets.begin(), patcher.outlets.end(), by_x);
    patchers_.pop_back();
}

void Reader::begin_box() {
    PatcherState& patcher = patchers_.back();
    std::size_t index = file_.boxes.size();
    // Cords and id sets hold box indexes as 32-bit numbers.
    if (index == UINT32_MAX) fail("the patch has more than " + std::to_string(UINT32_MAX) + " boxes, the most allowed");
    file_.boxes.emplace_back().patcher = static_cast<std::uint32_t>(patcher.index);
    // boxes and contents grow together, but contents holds just the boxes from contents_start on,
    // those not yet made.
    file_.contents.emplace_back();
    // The count lives in the PatchFile, so boxes open in the Reader around an abstraction count as
    // well.
    ++file_.open_boxes;
    BoxState& box = boxes_.emplace_back();
    box.index = index;
    box.number = patcher.box_count;
    box.patchers_before = file_.patchers.size();
    box.cords_before = file_.cords.size();
    open(Frame::box);
}

// By group, each group by name; `groups` holds each setting's group.
void sort_settings(BoxContent& box, const std::vector<int>& groups) {
    // Indexes are sorted first, because the groups must stay paired with their settings during the
    // comparison; the settings move only after that. Example: "size" in group 0, "store" in 1 and
    // "min" in 2 come out in that order, though by name "min" is first.
    std::vector<std::size_t> order(box.settings.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (groups[a] != groups[b]) return groups[a] < groups[b];
        return box.settings[a].name < box.settings[b].name;
    });
    std::vector<SavedSetting> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order) sorted.push_back(std::move(box.settings[i]));
    box.settings = std::move(sorted);
}

// Gives the kind as far as the box alone tells it. An abstraction is still an object here, and a
// bpatcher that loads a file is still ignored; read_abstraction() turns both into subpatchers.
FileBox::Kind Reader::kind_of(const BoxContent& box, bool has_inner) const {
    auto path = [&] { return box_path(file_, boxes_.back().index); };
    const std::string_view maxclass = box.maxclass;
    if (maxclass == "newobj") {
        std::string_view name = first_word(box.text);
        if (name.empty()) return FileBox::Kind::ignored;  // the host keeps it, doing nothing
        if (name != "p" && name != "patcher") return FileBox::Kind::object;
        if (!has_inner) fail("box " + path() + ": subpatcher " + in_quotes(box.text) + " has no embedded patcher");
        return FileBox::Kind::subpatcher;
    }
    if (is_standard_box(box.maxclass)) return FileBox::Kind::object;
    if (maxclass == "bpatcher") return has_inner ? FileBox::Kind::subpatcher : FileBox::Kind::ignored;
    if (maxclass == "inlet") return FileBox::Kind::inlet;
    if (maxclass == "outlet") return FileBox::Kind::outlet;
    if (is_display_box(box.maxclass)) return FileBox::Kind::ignored;
    if (box.maxclass.ends_with('~'))
        fail("box " + path() + ": " + box.maxclass + " is a sound object; sprung runs control patches");
    fail("box " + path() + ": unsupported box type " + in_quotes(box.maxclass));
}

void Reader::end_box() {
    // The stack entry itself stays until the end, since kind_of() still reads its index for error
    // paths.
    BoxState state = std::move(boxes_.back());
    // Back to the context around the box before anything is substituted or looked up, as the box's
    // own text and arguments belong there.
    if (state.outer_context) context_ = std::move(*state.outer_context);
    FileBox& box = file_.boxes[state.index];
    BoxContent& content = file_.content(state.index);
    PatcherState& patcher = patchers_.back();
    if (!state.has_id) fail(where() + "box " + std::to_string(state.number) + " has no \"id\" string");
    auto path = [&] { return box_path(file_, state.index); };
    if (!state.problem.empty()) fail("box " + path() + ": " + state.problem);
    if (content.maxclass.empty()) fail("box " + path() + ": no \"maxclass\"");
    // Substitution comes before kind_of() and the finder, so the name of a class or an abstraction
    // may itself hold a #1.
    if (context_.instance && (content.maxclass == "newobj" || content.maxclass == "message")) substitute_arguments(content.text);
    std::optional<BpatcherFile> bpatcher_file;
    if (content.maxclass == "bpatcher") bpatcher_file = end_bpatcher(state);
    // An embedded patcher counts only when no file takes its place.
    box.kind = kind_of(content, state.has_inner && !bpatcher_file);
    if (!state.rect_ok || (state.has_rect && state.rect_items != 4))
        fail("box " + path() + ": \"patching_rect\" is not a list of four numbers");
    // The set compares boxes by id text, so insert() refuses a second box of the same id in this
    // patcher.
    if (!patcher.ids.insert(static_cast<std::uint32_t>(state.index)).second) fail("box " + path() + " appears twice");
    if (box.kind != FileBox::Kind::subpatcher && state.has_inner) {
        // An embedded patcher of a box that does not run one is not read.
        file_.boxes.shrink_to(state.index + 1);
        // No box from index on has gone to make_box, because this box was open, so contents_start
        // is at most index. With index 5 and contents_start 3, three contents stay: boxes 3, 4 and
        // 5. The tables below are cut back to match, as their indexes would otherwise point at
        // dropped boxes and cords.
        file_.contents.resize(state.index + 1 - file_.contents_start);
        std::erase_if(file_.ports, [&](const auto& entry) { return entry.first > state.index; });
        file_.patchers.resize(state.patchers_before);
        file_.cords.shrink_to(state.cords_before);
        // orders is empty until a cord carries an order; once filled it must have one entry per
        // cord.
        if (!file_.orders.empty()) file_.orders.resize(state.cords_before);
        std::erase_if(file_.wide_ends, [&](const auto& entry) { return entry.first >= state.cords_before; });
    }
    if (box.kind == FileBox::Kind::object) {
        // A box such as "message" keeps its words in "text"; they join the settings as one more of
        // group 0.
        if (content.maxclass != "newobj" && !content.text.empty()) {
            content.settings.push_back({"text", {content.text}});
            state.groups.push_back(0);
        }
        // The box's own keys, then its saved attributes.
        if (content.settings.size() > 1) sort_settings(content, state.groups);
    } else {
        // Only boxes of kind object keep their settings; a bpatcher's arguments were copied out by
        // end_bpatcher() before this.
        content.settings.clear();
    }
    if (box.kind == FileBox::Kind::inlet) file_.patchers[patcher.index].inlets.push_back(state.index);
    if (box.kind == FileBox::Kind::outlet) file_.patchers[patcher.index].outlets.push_back(state.index);
    if (box.kind == FileBox::Kind::object && content.maxclass == "newobj" && context_.finder) {
        // An empty path from the finder leaves the box an object. Atom 0 is the abstraction's
        // name, so [voice 3 up] passes the arguments 3 and up.
        std::filesystem::path found = (*context_.finder)(first_word(content.text), context_.folder);
        if (!found.empty()) {
            std::vector<t_atom> atoms = parse_atoms(content.text);
            std::vector<std::string> arguments;
            for (std::size_t i = 1; i < atoms.size(); ++i) arguments.push_back(atom_text(atoms[i]));
            read_abstraction(state.index, first_word(content.text), std::move(arguments), found);
        }
    }
    if (bpatcher_file) {
        const std::string& name = bpatcher_file->name;
        std::filesystem::path found =
            context_.finder ? (*context_.finder)(name, context_.folder) : std::filesystem::path();
        if (found.empty())
            fail("box " + path() + ": bpatcher file " + in_quotes(name) +
                 " is not found beside the patch or in the abstraction folders (--path)");
        read_abstraction(state.index, name, std::move(bpatcher_file->arguments), found);
    }
    // The kind is read again because read_abstraction() may have changed it.
    if (FileBox::Kind kind = file_.boxes[state.index].kind;
        kind == FileBox::Kind::subpatcher || kind == FileBox::Kind::inlet || kind == FileBox::Kind::outlet)
        file_.ports[state.index].rect = content.rect;
    else if (state.has_inner)
        file_.ports.erase(state.index);  // its embedded patcher is not run
    boxes_.pop_back();
    // With the last open box closed, nothing read so far can be dropped any more. An abstraction's
    // boxes wait here for the outer box that names it, which has the lower index and so is made
    // before them.
    if (--file_.open_boxes == 0) make_boxes();
}

// The boxes read so far, once no box is open whose embedded patcher might
// not be run.
void Reader::make_boxes() {
    // Goes on from where the last call stopped, in index order, and lets go of each content once
    // its box is made.
    for (; file_.contents_start < file_.boxes.size(); ++file_.contents_start) {
        std::string_view id = (*file_.make_box)(file_, file_.contents_start, file_.contents.front());
        FileBox& box = file_.boxes[file_.contents_start];
        // The id so far came from the content, which the pop below destroys, so it is given a text
        // that lasts: the one make_box returns, else a copy in the file's id block. It must read
        // the same, as the id set still searches by it.
        box.id = id.empty() ? keep_id(box.id) : id;
        file_.contents.pop_front();
    }
}

bool Reader::is_embedding(const BoxContent& box) const {
    const SavedSetting* embed = setting(box, "embed");
    // Both 1 and 1.0 are accepted because a setting keeps the number's JSON type; true arrives as
    // 1.
    return embed && embed->values.size() == 1 &&
           (embed->values.front() == SavedSetting::Value(1LL) || embed->values.front() == SavedSetting::Value(1.0));
}

const SavedSetting* Reader::setting(const BoxContent& box, std::string_view name) const {
    // The first match in reading order, from whichever group; sorting comes later in end_box().
    auto found = std::find_if(box.settings.begin(), box.settings.end(),
                              [&](const SavedSetting& setting) { return setting.name == name; });
    return found == box.settings.end() ? nullptr : &*found;
}

// "args": numbers and symbols, each a `#N` of the instance; inside an
// abstraction they may name its own arguments.
std::vector<std::string> Reader::bpatcher_arguments(const BoxContent& box) const {
    std::vector<std::string> arguments;
    const SavedSetting* args = setting(box, "args");
    if (!args) return arguments;
    for (const SavedSetting::Value& value : args->values) {
        t_atom atom;
        // Numbers go through an atom so that they are spelled as atom_text() spells the arguments
        // of an abstraction box.
        if (const auto* whole = std::get_if<long long>(&value)) atom_setlong(&atom, static_cast<long>(*whole));
        if (const auto* real = std::get_if<double>(&value)) atom_setfloat(&atom, *real);
        std::string text = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : atom_text(atom);
        if (context_.instance) substitute_arguments(text);
        arguments.push_back(std::move(text));
    }
    return arguments;
}

// An embedded patcher is used when "embed" is 1 (none: the file is
// returned); otherwise the file "name" is, and an embedded patcher is
// dropped by end_box.
std::optional<Reader::BpatcherFile> Reader::end_bpatcher(const BoxState& state) const {
    const BoxContent& box = file_.content(state.index);
    auto path = [&] { return box_path(file_, state.index); };
    if (is_embedding(box) && state.has_inner) {
        // start_object() changes the context only if "maxclass" and "embed" were known when the
        // patcher opened. Without that change the inner boxes were read with the outer arguments,
        // so this order of keys is refused.
        if (!state.outer_context)
            fail("box " + path() + ": the bpatcher's \"embed\" and \"maxclass\" must come before its \"patcher\", "
                 "as the host writes them");
        // Settings from this index on were read after the patcher, whose texts had already been
        // substituted.
        for (std::size_t i = state.settings_before_inner; i < box.settings.size(); ++i)
            if (box.settings[i].name == "args")
                fail("box " + path() + ": the bpatcher's \"args\" come after its \"patcher\"; they must come first, "
                     "as the host writes them");
        return std::nullopt;
    }
    const SavedSetting* name = setting(box, "name");
    if (!name || name->values.size() != 1 || !std::holds_alternative<std::string>(name->values.front()) ||
        std::get<std::string>(name->values.front()).empty())
        fail("box " + path() + ": bpatcher has neither \"embed\": 1 with an embedded \"patcher\" nor a file \"name\"");
    return BpatcherFile{std::get<std::string>(name->values.front()), bpatcher_arguments(box)};
}

// `#1`...`#9` become the instance's arguments (0 when it has fewer), `#0`
// its number.
void Reader::substitute_arguments(std::string& text) const {
    // With arguments 3 and up and instance 2, "v#0 #1 #3" becomes "v2 3 0". A # at the very end
    // stays, and "#12" reads as #1 followed by 2.
    for (std::size_t at = text.find('#'); at != std::string::npos && at + 1 < text.size(); at = text.find('#', at)) {
        char digit = text[at + 1];
        if (digit < '0' || digit > '9') {
            ++at;
            continue;
        }
        std::size_t n = static_cast<std::size_t>(digit - '0');
        std::string value = n == 0                              ? std::to_string(context_.instance)
                            : n <= context_.arguments.size() ? context_.arguments[n - 1]
                                                              : "0";
        text.replace(at, 2, value);
        // Moves past the inserted value, so an argument that itself contains #1 is not substituted
        // again and the loop ends.
        at += value.size();
    }
}

// The abstraction's patch, read in place as the box's subpatcher.
void Reader::read_abstraction(std::size_t box, std::string_view name, std::vector<std::string> arguments,
                              const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
    // The chain is compared by canonical path, so links or ".." do not hide a cycle. A file that
    // includes itself through another one is caught too; without this the nesting would not end.
    if (std::find(context_.including.begin(), context_.including.end(), canonical) != context_.including.end())
        fail("box " + box_path(file_, box) + ": abstraction " + in_quotes(name) + " includes itself (" +
             file.filename().string() + ")");
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("box " + box_path(file_, box) + ": cannot read the abstraction " + file.string());
    // The size limit applies to each abstraction file by itself, not to their sum.
    Source text(in, text_.max_size());
    // The new patcher hangs on this box, so boxes inside get its path in messages. The chain of
    // files is copied, so that a sibling box may use the same abstraction.
    Context inner{file.parent_path(), context_.finder, context_.including, static_cast<std::ptrdiff_t>(box),
                  std::move(arguments), ++file_.instances};
    inner.including.push_back(canonical);
    // Errors inside name the patch, then the abstraction's file.
    std::string source = std::string(source_) + ": " + file.filename().string();
    // A fresh Reader has its own stacks, while the tables in file_ go on growing; this one is
    // paused in end_box() with its box still open.
    Reader reader(source, text, file_, std::move(inner));
    // The nested Reader's first patcher takes the next index; finish() below throws if none came.
    file_.ports[box].inner = static_cast<std::uint32_t>(file_.patchers.size());
    bool parsed = parse(text, reader);
    if (text.too_large()) throw PatchError(too_large_text(source, text_.max_size()));
    if (!parsed) throw PatchError(source + ": malformed JSON");
    reader.finish();
    file_.boxes[box].kind = FileBox::Kind::subpatcher;
}

void Reader::end_line() {
    if (!line_.seen[0]) fail(cord_where() + "\"source\" is not [ID, NUMBER]");
    if (!line_.seen[1]) fail(cord_where() + "\"destination\" is not [ID, NUMBER]");
    PatcherState& patcher = patchers_.back();
    CordExtras extras{line_.order, line_.has_order, line_.disabled};
    // A cord may stand before the boxes it joins; then its ends are kept as ids until end_array()
    // closes "boxes".
    if (patcher.boxes_done)
        add_cord(patcher, line_.ends[0], line_.numbers[0], line_.ends[1], line_.numbers[1], extras);
    else
        patcher.pending.push_back(
            {std::move(line_.ends[0]), line_.numbers[0], std::move(line_.ends[1]), line_.numbers[1], extras});
}

void Reader::add_cord(PatcherState& patcher, const std::string& from_id, std::uint64_t outlet,
                      const std::string& to_id, std::uint64_t inlet, const CordExtras& extras) {
    auto from = patcher.ids.find(std::string_view(from_id));
    auto to = patcher.ids.find(std::string_view(to_id));
    if (from == patcher.ids.end() || to == patcher.ids.end()) {
        std::string prefix;
        // In the subpatcher obj-7 the message reads "cord obj-7/obj-1:0 -> obj-7/obj-9:1: there is
        // no box obj-7/obj-9". When both ends are unknown the sending one is named.
        if (std::ptrdiff_t parent = file_.patchers[patcher.index].parent_box; parent >= 0)
            prefix = box_path(file_, static_cast<std::size_t>(parent)) + "/";
        std::string text = prefix + from_id + ":" + std::to_string(outlet) + " -> " + prefix + to_id + ":" +
                           std::to_string(inlet);
        fail("cord " + text + ": there is no box " + prefix + (from == patcher.ids.end() ? from_id : to_id));
    }
    if (file_.cords.size() == UINT32_MAX)
        fail("the patch has more than " + std::to_string(UINT32_MAX) + " cords, the most allowed");
    auto narrow = [](std::uint64_t number) {
        return static_cast<std::uint16_t>(std::min<std::uint64_t>(number, UINT16_MAX));
    };
    // A cord record has 16 bits for each number. 70000 is stored as 65535 and its exact value goes
    // here; 65535 itself is listed too, so a capped number can be told from the table. The key is
    // the index the cord gets below.
    if (outlet >= UINT16_MAX || inlet >= UINT16_MAX) file_.wide_ends[file_.cords.size()] = {outlet, inlet};
    // The first cord with an order fills in 0 for those before it; from then on each cord adds one
    // entry, so an index means the same cord in both tables. A patch without orders spends nothing
    // on this one.
    if (extras.has_order && file_.orders.empty()) file_.orders.resize(file_.cords.size());
    if (!file_.orders.empty()) file_.orders.push_back(extras.has_order ? extras.order : 0);
    file_.cords.push_back({*from, *to,
                           narrow(outlet), narrow(inlet), extras.has_order, extras.disabled});
}

void index_leaving_cords(PatchFile& file_) {
    file_.leaving_start.assign(file_.boxes.size() + 1, 0);
    // Counts go one place up, so that the running sum makes leaving_start[b] the first entry of
    // box b and leaving_start[b + 1] its end. With three boxes, cords from boxes 2, 0 and 2 give
    // the starts 0, 1, 1, 3 and leaving 1, 0, 2.
    for (std::size_t i = 0; i < file_.cords.size(); ++i) ++file_.leaving_start[file_.cords[i].from + 1];
    for (std::size_t i = 1; i < file_.leaving_start.size(); ++i) file_.leaving_start[i] += file_.leaving_start[i - 1];
    file_.leaving.resize(file_.cords.size());
    std::vector<std::uint32_t> next(file_.leaving_start.begin(), file_.leaving_start.end() - 1);
    // next holds the first free place of each box. Cords are visited in file order, so a box's
    // cords stay in that order.
    for (std::uint32_t i = 0; i < file_.cords.size(); ++i) file_.leaving[next[file_.cords[i].from]++] = i;
}

PatchFile read(Source& text, std::string_view source, std::size_t max_size, const std::filesystem::path& folder,
               const BoxMaker& make_box, const AbstractionFinder* finder, std::vector<std::filesystem::path> including) {
    // The first chunk or the text in memory may already be too large. The check after parsing
    // covers the chunks read since, and must come before the test of parsed, which is false then
    // too.
    if (text.too_large()) throw PatchError(too_large_text(source, max_size));
    PatchFile file;
    // Only the address is kept, so make_box must live until the read is over.
    file.make_box = &make_box;
    Reader reader(source, text, file, {folder, finder, std::move(including), -1, {}, 0});
    bool parsed = parse(text, reader);
    if (text.too_large()) throw PatchError(too_large_text(source, max_size));
    if (!parsed) throw PatchError(std::string(source) + ": malformed JSON");
    reader.finish();
    // Last, because end_box() may cut cords back while the patch is read.
    index_leaving_cords(file);
    return file;
}

}  // namespace

PatchFile read_patch_text(std::string_view json, std::string_view source, std::size_t max_size,
                          const BoxMaker& make_box, const AbstractionFinder& finder) {
    Source text(json, max_size);
    // A text has no folder of its own, so the current one is given to the finder. An empty finder
    // becomes null, which turns the search for abstractions off.
    return read(text, source, max_size, std::filesystem::current_path(), make_box, finder ? &finder : nullptr, {});
}

PatchFile read_patch_file(const std::filesystem::path& file, std::size_t max_size, const BoxMaker& make_box,
                          const AbstractionFinder& finder) {
    std::string source = file.string();
    std::error_code ec;
    // Opening a folder for reading can succeed, so it is refused here with a clear reason.
    if (std::filesystem::is_directory(file, ec))
        throw PatchError(source + ": cannot read the patch file: it is a folder");
    // Cleared so that a value left by an earlier call is not given as the reason.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw PatchError(source + ": cannot read the patch file" +
                         (errno ? std::string(": ") + std::strerror(errno) : std::string()));
    Source text(in, max_size);
    std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
    // The patch starts the chain of files, so an abstraction that includes the patch itself is
    // caught.
    return read(text, source, max_size, std::filesystem::absolute(file).parent_path(), make_box,
                finder ? &finder : nullptr, {canonical});
}

std::string box_path(const PatchFile& file, std::size_t box) {
    if (file.patchers[file.boxes[box].patcher].parent_box < 0) return std::string(file.boxes[box].id);
    // Collected from the box outwards and joined in reverse: obj-2 inside obj-7 gives obj-7/obj-2.
    std::vector<std::size_t> chain = {box};
    for (std::ptrdiff_t parent = file.patchers[file.boxes[box].patcher].parent_box; parent >= 0;
         parent = file.patchers[file.boxes[parent].patcher].parent_box)
        chain.push_back(static_cast<std::size_t>(parent));
    std::string path;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        if (!path.empty()) path += '/';
        path += file.boxes[*at].id;
    }
    return path;
}

std::string cord_text(const PatchFile& file, std::size_t cord) {
    // Both numbers come through outlet_of() and inlet_of() rather than from the cord record, whose
    // fields are capped at 65535.
    return box_path(file, file.cords[cord].from) + ":" + std::to_string(file.outlet_of(cord)) + " -> " +
           box_path(file, file.cords[cord].to) + ":" + std::to_string(file.inlet_of(cord));
}

}  // namespace sprung::patch
