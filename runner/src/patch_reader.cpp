/*
 * Turns the JSON text of a patch into flat lists of patchers, boxes and cords in one pass, without
 * building a JSON tree. For each member the parser reports the key, then its value; a stack of
 * frames tells which part of the document is open, and the slot set by the last key tells what the
 * next value is for. Keys may come in any order, so most checks wait until a box or cord closes.
 * Boxes can nest through embedded patchers, and the final boxes are made only while none is open.
 * The cords are indexed by sending box last, once all are known.
 */
#include "patch_reader.h"

#include "box_rules.h"
#include "sprung/kernel.h"
#include "sprung/runner.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fstream>
#include <utility>

#include <pthread.h>

namespace sprung::patch {

std::string too_large_text(std::string_view source, std::size_t max_size) {
    return std::string(source) + ": the patch file is larger than " + std::to_string(max_size) +
           " bytes, the most allowed (sprung run --max-patch-size raises it)";
}

// Reads no value itself: it only leaves in slot_ what the value after this key means, judged by
// the innermost open frame. The same word can mean different things, so "text" is a slot in a box
// but a plain setting name under saved attributes. Keys inside a skipped value leave slot_ alone.
bool Reader::key(string_t& text) {
    if (skip_depth_) return true;
    const std::string_view name = text;  // compared with literals of known length
    switch (frames_.back()) {
    case Frame::root: slot_ = name == "patcher" ? Slot::patcher : Slot::skip; break;
    case Frame::patcher:
        // Once a patcher is marked foreign, the keys that follow in it are skipped whatever their
        // names.
        if (patchers_.back().foreign) slot_ = Slot::skip;
        else if (name == "boxes") slot_ = Slot::boxes;
        else if (name == "lines") slot_ = Slot::lines;
        else if (name == "classnamespace") slot_ = Slot::class_namespace;
        else slot_ = Slot::skip;
        break;
    case Frame::box_entry: slot_ = name == "box" ? Slot::box : Slot::skip; break;
    case Frame::line_entry: slot_ = name == "patchline" ? Slot::line : Slot::skip; break;
    // The known keys are tested first, then the layout keys; a key that is neither falls through
    // to Slot::setting and is kept under its own name. A new key with a meaning of its own must be
    // tested before that last branch, or it ends up among the settings of the box.
    case Frame::box:
        if (name == "id") slot_ = Slot::id;
        else if (name == "maxclass") slot_ = Slot::maxclass;
        else if (name == "text") slot_ = Slot::text;
        else if (name == "patching_rect") slot_ = Slot::rect;
        else if (name == "patcher") slot_ = Slot::inner;
        else if (name == "saved_object_attributes") slot_ = Slot::settings;
        else if (name == "saved_attribute_attributes") slot_ = Slot::attribute_group;
        else if (name == "coll_data") slot_ = Slot::coll_data;
        else if (name == "numinlets") slot_ = Slot::numinlets;
        else if (name == "numoutlets") slot_ = Slot::numoutlets;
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
    // Saved attributes lie one level deeper here: "saved_attribute_attributes" holds "valueof",
    // which holds the names and values. From "valueof" on they are read by the same settings frame
    // as "saved_object_attributes".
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

// The first switch handles list items, which have no key of their own; only then is the slot of
// the last key taken. Cases that end in fail have no break or return after it, so they rely on
// fail never returning.
bool Reader::scalar(const Scalar& value) {
    if (skip_depth_ || frames_.empty()) return true;
    switch (frames_.back()) {
    case Frame::rect: {
        BoxState& box = boxes_.back();
        // Only the first four numbers are stored, which keeps the write inside rect, but every
        // item is counted. A fifth number, a string or a null clears rect_ok; end_box reports it,
        // since the message names the box by its path and the id may not have been read yet.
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
        // An item without a usable value is left out and the rest of the list is kept, unlike in a
        // setting list, where one such item drops the whole setting.
        if (std::optional<SavedSetting::Value> item = value_of(value)) coll_values_.push_back(std::move(*item));
        return true;
    case Frame::cord_end: {
        LineState& line = line_;
        const char* name = line.end == 0 ? "source" : "destination";
        // Item 0 must be a string and item 1 a whole number of at least 0; a third item fails. So
        // ["a", 0] passes, while ["a", -1], ["a", 1.0] and ["a", 0, 0] are refused. The check
        // comes before the reads below, which rely on the type being right.
        bool ok = line.items == 0 ? value.type == Scalar::Type::text
                  : line.items == 1
                      ? value.type == Scalar::Type::unsigned_integer ||
                            (value.type == Scalar::Type::integer && value.integer >= 0)
                      : false;
        if (!ok) fail(cord_where() + "\"" + name + "\" is not [ID, NUMBER]");
        // Box ids go through the same escaping, so both sides of the lookup in add_cord agree: the
        // id "a/b" is "a%2Fb" in the box and in the cord.
        if (line.items == 0) assign_escaped_id(line.ends[line.end], *value.text);
        else line.numbers[line.end] = value.type == Scalar::Type::integer ? static_cast<std::uint64_t>(value.integer)
                                                                          : value.whole;
        ++line.items;
        return true;
    }
    // start_object does the counting for well-formed entries. This entry never gets there, so it
    // is counted here, and the number in the message starts from 1.
    case Frame::boxes: fail(where() + "entry " + std::to_string(++patchers_.back().box_count) +
                            " of \"boxes\" is not {\"box\": {...}}");
    case Frame::lines: ++patchers_.back().line_count; fail(cord_where() + "not {\"patchline\": {...}}");
    default: break;
    }
    // From here on the value belongs to a key of an object, not to a list.
    Slot slot = take_slot();
    switch (slot) {
    case Slot::patcher: return true;  // not an object: no patcher, said at the end
    case Slot::boxes: fail(where() + "\"boxes\" is not a list");
    case Slot::lines: fail(where() + "\"lines\" is not a list");
    case Slot::box:
        fail(where() + "entry " + std::to_string(patchers_.back().box_count) + " of \"boxes\" is not {\"box\": {...}}");
    case Slot::line: fail(cord_where() + "not {\"patchline\": {...}}");
    // An id that is not a string is passed over here; has_id then stays false and end_box fails
    // with the number of the box, as there is no id to name it by.
    case Slot::id:
        if (value.type == Scalar::Type::text) {
            BoxContent& content = file_.content(boxes_.back().index);
            assign_escaped_id(content.id, *value.text);
            file_.boxes[boxes_.back().index].id = content.id;
            boxes_.back().has_id = true;
        }
        return true;
    case Slot::maxclass:
    case Slot::text: {
        BoxState& box = boxes_.back();
        const char* name = slot == Slot::maxclass ? "maxclass" : "text";
        if (value.type != Scalar::Type::text) {
            // Only the first problem is kept. It is reported by end_box, when the id for the
            // message is known.
            if (box.problem.empty()) box.problem = "\"" + std::string(name) + "\" is not a string";
            return true;
        }
        // Copied, so that the parser keeps the room of its buffer.
        (slot == Slot::maxclass ? file_.content(box.index).maxclass : file_.content(box.index).text) = *value.text;
        return true;
    }
    case Slot::rect: boxes_.back().rect_ok = false; return true;
    case Slot::setting:
        // add_setting_value appends to the last setting, so begin_setting has to come first. If
        // the value turns out unreadable, the setting just begun is taken away again.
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
        // A string or a null leaves the cord as it was. For "disabled" each number other than 0
        // counts as true.
        if (!number || std::holds_alternative<std::string>(*number)) return true;
        double amount = std::holds_alternative<double>(*number) ? std::get<double>(*number)
                                                                : static_cast<double>(std::get<long long>(*number));
        if (slot == Slot::order) line_.has_order = true, line_.order = amount;
        else line_.disabled = amount != 0;
        return true;
    }
    case Slot::numinlets:
    case Slot::numoutlets: {
        int& count = slot == Slot::numinlets ? file_.content(boxes_.back().index).numinlets
                                             : file_.content(boxes_.back().index).numoutlets;
        // Large counts are cut to INT_MAX before the cast, so 3000000000 becomes 2147483647
        // instead of overflowing int. A negative number, a real or a string leaves the count
        // unchanged.
        if (value.type == Scalar::Type::integer && value.integer >= 0)
            count = static_cast<int>(std::min<std::int64_t>(value.integer, INT_MAX));
        else if (value.type == Scalar::Type::unsigned_integer)
            count = static_cast<int>(std::min<std::uint64_t>(value.whole, INT_MAX));
        return true;
    }
    case Slot::class_namespace:
        // The patcher in a gen~ box holds gen's operators, not the host's
        // objects: none of it is read.
        if (!boxes_.empty() && value.type == Scalar::Type::text && *value.text != "box") patchers_.back().foreign = true;
        return true;
    case Slot::coll_key: coll_key_ = value_of(value); return true;
    case Slot::coll_value:
        coll_has_value_ = true;
        if (std::optional<SavedSetting::Value> item = value_of(value)) coll_values_.push_back(std::move(*item));
        return true;
    default: return true;
    }
}

// Whole numbers become long long where they fit. An unsigned one above INT64_MAX becomes a double:
// 9223372036854775807 stays whole, 9223372036854775808 does not. An empty result means there was
// no value to keep, and each caller decides what that costs.
std::optional<SavedSetting::Value> Reader::value_of(const Scalar& value) {
    switch (value.type) {
    case Scalar::Type::integer: return static_cast<long long>(value.integer);
    case Scalar::Type::unsigned_integer:
        if (value.whole <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<long long>(value.whole);
        return static_cast<double>(value.whole);
    case Scalar::Type::real: return value.real;
    case Scalar::Type::text: return *value.text;
    case Scalar::Type::none: break;
    }
    return std::nullopt;
}

// A bad item only clears the flag here. The setting stays in place so that later items of the same
// list still have somewhere to go, and it is dropped once the list or the single value is done.
void Reader::add_setting_value(const Scalar& value) {
    if (std::optional<SavedSetting::Value> item = value_of(value))
        file_.content(boxes_.back().index).settings.back().values.push_back(std::move(*item));
    else
        setting_readable_ = false;
}

bool Reader::start_object() {
    // Inside an ignored value only the depth is counted, for objects and arrays alike, and frames_
    // is left alone. For an unread key holding {"a": [1]} the depth goes 1, 2, 1, 0, and reading
    // resumes at 0. Each start must therefore either open a frame or raise the depth, or the
    // matching end would close the wrong thing.
    if (skip_depth_) return ++skip_depth_, true;
    if (frames_.empty()) return open(Frame::root), true;
    switch (frames_.back()) {
    case Frame::boxes:
        ++patchers_.back().box_count;
        // Tells at the end of the entry whether its "box" key was met. It is a stack because a box
        // can embed a patcher whose own entries open before this one ends.
        entry_filled_.push_back(false);
        return open(Frame::box_entry), true;
    case Frame::lines:
        ++patchers_.back().line_count;
        entry_filled_.push_back(false);
        return open(Frame::line_entry), true;
    // An object in the list spoils the rectangle but still counts as an item, and its contents are
    // skipped.
    case Frame::rect: boxes_.back().rect_ok = false, ++boxes_.back().rect_items; return ++skip_depth_, true;
    case Frame::setting_list: setting_readable_ = false; return ++skip_depth_, true;
    case Frame::cord_end: fail(cord_where() + "\"" + (line_.end == 0 ? "source" : "destination") +
                               "\" is not [ID, NUMBER]");
    case Frame::coll_entries:
        // Cleared for each entry, so that one lacking a key or value does not take over those of
        // the entry before.
        coll_key_.reset();
        coll_values_.clear();
        coll_has_value_ = false;
        return open(Frame::coll_entry), true;
    default: break;
    }
    switch (Slot slot = take_slot()) {
    case Slot::coll_data: return open(Frame::coll_data), true;
    case Slot::patcher:
        // Of several "patcher" keys at the top level, the first is read and the others are
        // skipped.
        if (saw_patcher_) return ++skip_depth_, true;
        saw_patcher_ = true;
        // For the patch the user names, parent_box is -1, which marks a patcher that lies in no
        // box.
        begin_patcher(context_.parent_box);
        return true;
    case Slot::boxes: fail(where() + "\"boxes\" is not a list");
    case Slot::lines: fail(where() + "\"lines\" is not a list");
    case Slot::box:
        // Set as soon as the value proves to be an object; what is wrong inside the box is
        // reported by end_box.
        entry_filled_.back() = true;
        begin_box();
        return true;
    case Slot::line:
        entry_filled_.back() = true;
        line_ = LineState{};
        return open(Frame::line), true;
    case Slot::inner:
        // A box has at most one embedded patcher: a second "patcher" key is skipped.
        if (boxes_.back().has_inner) return ++skip_depth_, true;
        boxes_.back().has_inner = true;
        // begin_patcher appends the new patcher, so its index is the size of the list before that
        // call. Moving this line after the call would store an index one too high.
        file_.ports[boxes_.back().index].inner = static_cast<std::uint32_t>(file_.patchers.size());
        if (const BoxContent& box = file_.content(boxes_.back().index); box.maxclass == "bpatcher" && is_embedding(box)) {
            // Boxes inside the embedded patcher take their arguments from this bpatcher, not from
            // the surroundings, and get an instance number of their own. The outer context is
            // parked in the box state until end_box puts it back.
            Context inner{context_.folder, context_.finder, context_.including, context_.parent_box,
                          bpatcher_arguments(box), ++file_.instances};
            boxes_.back().outer_context = std::exchange(context_, std::move(inner));
            boxes_.back().settings_before_inner = box.settings.size();
        }
        begin_patcher(static_cast<std::ptrdiff_t>(boxes_.back().index));
        return true;
    case Slot::settings:
        // The enclosing frame tells the two sources of settings apart, because the new frame is
        // not open yet: 2 for attributes directly in the box, 3 for those under "valueof". Stored
        // coll entries get group 1 and the text of the box group 0, and end_box hands these
        // numbers to the sorting.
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

// Closing is where the parts are judged, since only now have all their keys been seen.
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
            // An entry with key 5 and value ["a", 2] becomes the setting "store" with the values
            // 5, "a", 2. With an empty list as value it is still stored, as 5 alone; without a key
            // or a value the entry is dropped. Each setting needs its number in groups, so the two
            // are pushed together.
            SavedSetting store{"store", {std::move(*coll_key_)}};
            for (auto& value : coll_values_) store.values.push_back(std::move(value));
            file_.content(boxes_.back().index).settings.push_back(std::move(store));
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

bool Reader::start_array() {
    if (skip_depth_) return ++skip_depth_, true;
    if (frames_.empty()) return ++skip_depth_, true;  // not a patch, said at the end
    switch (frames_.back()) {
    case Frame::boxes: fail(where() + "entry " + std::to_string(++patchers_.back().box_count) +
                            " of \"boxes\" is not {\"box\": {...}}");
    case Frame::lines: ++patchers_.back().line_count; fail(cord_where() + "not {\"patchline\": {...}}");
    case Frame::rect: boxes_.back().rect_ok = false, ++boxes_.back().rect_items; return ++skip_depth_, true;
    case Frame::setting_list: setting_readable_ = false; return ++skip_depth_, true;
    case Frame::cord_end: fail(cord_where() + "\"" + (line_.end == 0 ? "source" : "destination") +
                               "\" is not [ID, NUMBER]");
    // A list within the value list is skipped, while the items around it are kept.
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
    // has_rect separates a box with no rectangle, which is accepted, from one with an empty or
    // short list, which end_box refuses.
    case Slot::rect: boxes_.back().has_rect = true; return open(Frame::rect), true;
    case Slot::setting: begin_setting(); return open(Frame::setting_list), true;
    case Slot::source:
    case Slot::destination:
        // scalar uses these two to place the items. Starting again at 0 lets a repeated "source"
        // key replace the earlier one.
        line_.end = slot == Slot::source ? 0 : 1;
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
        // In JSON the cords may come before the boxes they join. Those read early wait in pending
        // and are looked up now, in the order they were read; cords that come later are added at
        // once. The list is emptied so that end_patcher does not add them again.
        patcher.boxes_done = true;
        for (const auto& cord : patcher.pending) add_cord(patcher, cord.from_id, cord.outlet, cord.to_id, cord.inlet, cord.extras);
        patcher.pending.clear();
        break;
    }
    case Frame::setting_list:
        if (!setting_readable_) drop_setting();
        break;
    case Frame::cord_end:
        // Catches lists that are too short, such as [] or ["a"]; a third item has already failed
        // when it arrived.
        if (line_.items != 2) fail(cord_where() + "\"" + (line_.end == 0 ? "source" : "destination") +
                                   "\" is not [ID, NUMBER]");
        line_.seen[line_.end] = true;
        break;
    default: break;
    }
    return true;
}

bool Reader::parse_error(const JsonError& error) {
    // Text cut off at the size limit also looks like broken JSON. Returning false instead of
    // throwing lets read report the size, which is the real cause.
    if (text_.too_large()) return false;  // said by the caller
    std::string place = std::string(source_) + ":" + text_.place(error.position) + ": ";
    if (error.id == 406)  // a number beyond what a double holds
        throw PatchError(place + "number out of range: " + error.token + " is too large for a double");
    throw PatchError(place + "malformed JSON: " + error.what);
}

// A patcher has a lasting record in file_ and a working state that lives until end_patcher. The
// state finds its record by index, so the record is added first.
void Reader::begin_patcher(std::ptrdiff_t parent_box) {
    file_.patchers.push_back({parent_box, {}, {}});
    // The set holds box numbers and reaches their ids through file_, which lets add_cord search it
    // with an id as text. An id must keep its text while its patcher is open, or the search would
    // miss it. Each patcher has its own set, so the same id may appear in two patchers.
    patchers_.push_back({file_.patchers.size() - 1, 0, 0, false, IdSet(0, IdHash{&file_}, IdEqual{&file_}), {}});
    patchers_.back().ids.max_load_factor(0.8f);
    open(Frame::patcher);
}

void Reader::end_patcher() {
    PatcherState& state = patchers_.back();
    // Cords are still waiting here if the patcher had no "boxes" list. With no box to join, the
    // first of them makes add_cord fail.
    for (const auto& cord : state.pending) add_cord(state, cord.from_id, cord.outlet, cord.to_id, cord.inlet, cord.extras);
    // A subpatcher's inlets and outlets are numbered left to right.
    FilePatcher& patcher = file_.patchers[state.index];
    // The positions come from ports, where end_box puts each inlet and outlet. With inlets at x
    // 200 and 50, the one at 50 becomes the first; with equal x the order of the file stands.
    auto by_x = [this](std::size_t a, std::size_t b) { return file_.ports.at(a).rect[0] < file_.ports.at(b).rect[0]; };
    std::stable_sort(patcher.inlets.begin(), patcher.inlets.end(), by_x);
    std::stable_sort(patcher.outlets.begin(), patcher.outlets.end(), by_x);
    patchers_.pop_back();
}

void Reader::begin_box() {
    PatcherState& patcher = patchers_.back();
    std::size_t index = file_.boxes.size();
    // Box indexes are kept in 32 bits, here and in the cords, so the list must stop before they
    // would wrap.
    if (index == UINT32_MAX) fail("the patch has more than " + std::to_string(UINT32_MAX) + " boxes, the most allowed");
    file_.budget->spend_items(1, source_);
    // boxes and contents grow together. contents lacks the boxes already made, so the content of
    // box i lies at i minus contents_start.
    file_.boxes.emplace_back().patcher = static_cast<std::uint32_t>(patcher.index);
    file_.contents.emplace_back();
    ++file_.open_boxes;
    BoxState& box = boxes_.emplace_back();
    box.index = index;
    box.number = patcher.box_count;
    // These sizes mark where anything embedded in this box begins, so that end_box can cut it off
    // again.
    box.patchers_before = file_.patchers.size();
    box.cords_before = file_.cords.size();
    open(Frame::box);
}

void Reader::end_box() {
    BoxState state = std::move(boxes_.back());
    // The box itself belongs to the outer patcher, so its context has to be back before the text
    // is filled in and files are looked up below.
    if (state.outer_context) context_ = std::move(*state.outer_context);
    FileBox& box = file_.boxes[state.index];
    BoxContent& content = file_.content(state.index);
    PatcherState& patcher = patchers_.back();
    // The missing id is checked first because the messages after it use the path, which is made of
    // ids. The path is built only when a message needs it.
    if (!state.has_id) fail(where() + "box " + std::to_string(state.number) + " has no \"id\" string");
    auto path = [&] { return box_path(file_, state.index); };
    if (!state.problem.empty()) fail("box " + path() + ": " + state.problem);
    if (content.maxclass.empty()) fail("box " + path() + ": no \"maxclass\"");
    // Done before the kind, class name and arguments are worked out, so all of these see the text
    // with its arguments filled in. Instance 0, the patch itself, has nothing to fill in.
    if (context_.instance && (content.maxclass == "newobj" || content.maxclass == "message")) substitute_arguments(content.text);
    std::optional<BpatcherFile> bpatcher_file;
    if (content.maxclass == "bpatcher") bpatcher_file = end_bpatcher(state);
    // A bpatcher that names a file is passed on as having no embedded patcher, even if the
    // document holds one: the file is read instead.
    box.kind = kind_of(content, state.has_inner && !bpatcher_file);
    if (!state.rect_ok || (state.has_rect && state.rect_items != 4))
        fail("box " + path() + ": \"patching_rect\" is not a list of four numbers");
    // Only now does the box become findable by cords. Insertion fails if this patcher already has
    // the id.
    if (!patcher.ids.insert(static_cast<std::uint32_t>(state.index)).second) fail("box " + path() + " appears twice");
    // Whatever was read since the box began lies behind it in the lists, so cutting them back
    // removes exactly the embedded patcher. If box 7 embeds boxes 8 to 12, boxes shrinks to 8
    // entries. This works because no box is made while one is open, so none of the removed ones
    // has been handed out.
    if (box.kind != FileBox::Kind::subpatcher && state.has_inner) {
        // An embedded patcher of a box that does not run one is not read.
        file_.boxes.shrink_to(state.index + 1);
        file_.contents.resize(state.index + 1 - file_.contents_start);
        std::erase_if(file_.ports, [&](const auto& entry) { return entry.first > state.index; });
        file_.patchers.resize(state.patchers_before);
        file_.cords.shrink_to(state.cords_before);
        if (!file_.orders.empty()) file_.orders.resize(state.cords_before);
        std::erase_if(file_.wide_ends, [&](const auto& entry) { return entry.first >= state.cords_before; });
    }
    if (box.kind == FileBox::Kind::object) {
        // For "newobj" the text is the class name and its arguments; for other objects it is a
        // value like the rest, so it is passed on as a setting called "text".
        if (content.maxclass != "newobj" && !content.text.empty()) {
            content.settings.push_back({"text", {content.text}});
            state.groups.push_back(0);
        }
        // The box's own keys, then its saved attributes.
        if (content.settings.size() > 1) sort_settings(content, state.groups);
    } else {
        content.settings.clear();
    }
    // Collected in the order of the file; end_patcher sorts them by position.
    if (box.kind == FileBox::Kind::inlet) file_.patchers[patcher.index].inlets.push_back(state.index);
    if (box.kind == FileBox::Kind::outlet) file_.patchers[patcher.index].outlets.push_back(state.index);
    if (box.kind == FileBox::Kind::object && content.maxclass == "newobj") {
        std::string_view name = first_word(content.text);
        // The cast matters where char is signed: the bytes of a letter such as é would be
        // negative, count as less than 0x20 and be refused.
        if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
            fail("box " + path() + ": class name " + in_quotes(escaped_id(name)) +
                 " holds a control character (NUL, newline, escape, ...); no class or file has one");
    }
    // A name the finder does not know is no error here: the box stays an ordinary object.
    if (box.kind == FileBox::Kind::object && content.maxclass == "newobj" && context_.finder) {
        std::filesystem::path found = (*context_.finder)(first_word(content.text), context_.folder);
        if (!found.empty()) {
            std::vector<t_atom> atoms = parse_atoms(content.text);
            std::vector<std::string> arguments;
            // Atom 0 is the name itself, so "voice 440 up" passes on two arguments.
            for (std::size_t i = 1; i < atoms.size(); ++i) arguments.push_back(atom_text(atoms[i]));
            read_abstraction(state.index, first_word(content.text), std::move(arguments), found);
        }
    }
    // Unlike an object name, a bpatcher file has to be found. Without a finder the path stays
    // empty and the box fails as well.
    if (bpatcher_file) {
        const std::string& name = bpatcher_file->name;
        std::filesystem::path found =
            context_.finder ? (*context_.finder)(name, context_.folder) : std::filesystem::path();
        if (found.empty())
            fail("box " + path() + ": bpatcher file " + in_quotes(name) +
                 " is not found beside the patch or in the abstraction folders (--path)");
        read_abstraction(state.index, name, std::move(bpatcher_file->arguments), found);
    }
    // The kind is looked up again by index, so it does not rest on a reference taken before
    // read_abstraction. The rectangle is copied because make_boxes drops the contents of a box,
    // often before end_patcher sorts by position.
    if (FileBox::Kind kind = file_.boxes[state.index].kind;
        kind == FileBox::Kind::subpatcher || kind == FileBox::Kind::inlet || kind == FileBox::Kind::outlet)
        file_.ports[state.index].rect = content.rect;
    else if (state.has_inner)
        file_.ports.erase(state.index);  // its embedded patcher is not run
    boxes_.pop_back();
    // With no box open, nothing read so far can be cut off again, so the finished boxes can be
    // made and their contents let go.
    if (--file_.open_boxes == 0) make_boxes();
}

// The boxes read so far, once no box is open whose embedded patcher might
// not be run.
void Reader::make_boxes() {
    // contents_start moves on with each pop, so the front of contents belongs to the box being
    // made.
    for (; file_.contents_start < file_.boxes.size(); ++file_.contents_start) {
        std::string_view id = (*file_.make_box)(file_, file_.contents_start, file_.contents.front());
        FileBox& box = file_.boxes[file_.contents_start];
        // The id was set from the contents, so it has to be settled before pop_front drops them:
        // either the maker supplies one, or keep_id keeps the present one.
        box.id = id.empty() ? keep_id(box.id) : id;
        file_.contents.pop_front();
    }
}

// Both ends must have been read as complete lists. A disabled cord is kept and only marked.
void Reader::end_line() {
    if (!line_.seen[0]) fail(cord_where() + "\"source\" is not [ID, NUMBER]");
    if (!line_.seen[1]) fail(cord_where() + "\"destination\" is not [ID, NUMBER]");
    PatcherState& patcher = patchers_.back();
    CordExtras extras{line_.order, line_.has_order, line_.disabled};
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
    // The message gives both ends with the path of the patcher, as in "sub/a:0 -> sub/b:1". If
    // both boxes are missing, it names the source.
    if (from == patcher.ids.end() || to == patcher.ids.end()) {
        std::string prefix;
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
    // A cord keeps its port numbers in 16 bits, and 65535 there means that the full pair is in
    // wide_ends. Outlet 70000 is stored as 65535 with the true number beside it; 65535 itself gets
    // an entry too, so the mark has one meaning. The key is the index the cord is about to get, so
    // this must come before push_back.
    if (outlet >= UINT16_MAX || inlet >= UINT16_MAX) file_.wide_ends[file_.cords.size()] = {outlet, inlet};
    if (extras.has_order && file_.orders.empty()) file_.orders.resize(file_.cords.size());
    if (!file_.orders.empty()) file_.orders.push_back(extras.has_order ? extras.order : 0);
    file_.cords.push_back({*from, *to,
                           narrow(outlet), narrow(inlet), extras.has_order, extras.disabled});
}

// Groups the cords by sending box with a counting sort: those of box b are
// leaving[leaving_start[b]] up to, not including, leaving[leaving_start[b + 1]]. With three boxes
// and cords from 0, 2, 0 the starts are 0, 2, 2, 3 and leaving is 0, 2, 1. Box 1 has an empty
// range, and the cords of one box keep their order.
void index_leaving_cords(PatchFile& file_) {
    file_.leaving_start.assign(file_.boxes.size() + 1, 0);
    for (std::size_t i = 0; i < file_.cords.size(); ++i) ++file_.leaving_start[file_.cords[i].from + 1];
    for (std::size_t i = 1; i < file_.leaving_start.size(); ++i) file_.leaving_start[i] += file_.leaving_start[i - 1];
    file_.leaving.resize(file_.cords.size());
    // A copy of the starts serves as write positions, so that leaving_start itself stays intact.
    std::vector<std::uint32_t> next(file_.leaving_start.begin(), file_.leaving_start.end() - 1);
    for (std::uint32_t i = 0; i < file_.cords.size(); ++i) file_.leaving[next[file_.cords[i].from]++] = i;
}

namespace {

// The lowest address of the calling thread's stack, or 0 if the system does not tell. The
// attributes are filled in by pthread_getattr_np and have to be destroyed on both outcomes of the
// second call.
std::uintptr_t stack_low() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    void* low = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &low, &size) == 0;
    pthread_attr_destroy(&attributes);
    return known ? reinterpret_cast<std::uintptr_t>(low) : 0;
}

PatchFile read(Source& text, std::string_view source, std::size_t max_size, const std::filesystem::path& folder,
               const BoxMaker& make_box, const AbstractionFinder* finder, std::vector<FileIdentity> including,
               LoadBudget& budget) {
    if (text.too_large()) throw PatchError(too_large_text(source, max_size));
    PatchFile file;
    // The file holds plain pointers to the maker and the budget; both belong to the caller and
    // must live as long as they are used through it.
    file.make_box = &make_box;
    file.budget = &budget;
    file.stack_low = stack_low();
    // The patch itself starts with no parent box, no arguments and instance 0.
    Reader reader(source, text, file, {folder, finder, std::move(including), -1, {}, 0});
    bool parsed = parse_json(text, reader);
    // Asked again because a stream can prove too large only while it is being read. It comes
    // before the test of parsed, so that a cut-off patch is not called malformed.
    if (text.too_large()) throw PatchError(too_large_text(source, max_size));
    if (!parsed) throw PatchError(std::string(source) + ": malformed JSON");
    reader.finish();
    index_leaving_cords(file);
    return file;
}

}  // namespace

PatchFile read_patch_text(std::string_view json, std::string_view source, std::size_t max_size,
                          const BoxMaker& make_box, const AbstractionFinder& finder, LoadBudget& budget) {
    Source text(json, max_size);
    // Text has no folder of its own, so files are looked up from the working directory. An empty
    // finder becomes a null pointer, which is what end_box tests.
    return read(text, source, max_size, std::filesystem::current_path(), make_box, finder ? &finder : nullptr, {},
                budget);
}

PatchFile read_patch_file(const std::filesystem::path& file, std::size_t max_size, const BoxMaker& make_box,
                          const AbstractionFinder& finder, LoadBudget& budget) {
    std::string source = file.string();
    std::error_code ec;
    // A folder is caught first, because on Linux opening one as a stream can succeed and fail only
    // at the first read. With ec a missing path does not throw here but goes on to the open below.
    if (std::filesystem::is_directory(file, ec))
        throw PatchError(source + ": cannot read the patch file: it is a folder");
    // A stream need not set errno when it fails to open. Clearing it first keeps an older error
    // out of the message, and the reason is added only if there is one.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw PatchError(source + ": cannot read the patch file" +
                         (errno ? std::string(": ") + std::strerror(errno) : std::string()));
    Source text(in, max_size);
    std::vector<FileIdentity> including;
    if (std::optional<FileIdentity> identity = identity_of(file)) including.push_back(*identity);
    // Made absolute first: the parent of a bare file name is empty, while that of the absolute
    // path is the folder to search.
    return read(text, source, max_size, std::filesystem::absolute(file).parent_path(), make_box,
                finder ? &finder : nullptr, std::move(including), budget);
}

void LoadBudget::too_many(std::string_view source) const {
    throw PatchError(std::string(source) + ": loading makes more than " + std::to_string(max_objects_) +
                     " objects and cords, the most allowed (sprung run --max-objects raises it)");
}

// The limit on text follows from the limit on objects, so the message names the one option that
// raises both.
void LoadBudget::too_much_text(std::string_view source) const {
    throw PatchError(std::string(source) + ": loading makes more than " + std::to_string(text_allowed()) +
                     " bytes of abstraction files, arguments and labels, the most allowed for " +
                     std::to_string(max_objects_) + " objects (sprung run --max-objects raises it)");
}

// Writes "/", "%", and control characters as % and two hex digits: "a/b%" becomes "a%2Fb%25". This
// leaves "/" free to separate ids in a path, and because "%" is escaped too, two different ids
// never come out the same. Bytes from 0x80 up pass unchanged, so UTF-8 stays readable. id must not
// point into out, which is cleared before id is read.
void assign_escaped_id(std::string& out, std::string_view id) {
    auto plain = [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte != 0x7f && c != '/' && c != '%';
    };
    if (std::all_of(id.begin(), id.end(), plain)) {
        out.assign(id);
        return;
    }
    static constexpr char digits[] = "0123456789ABCDEF";
    out.clear();
    for (char c : id) {
        if (plain(c)) {
            out += c;
            continue;
        }
        auto byte = static_cast<unsigned char>(c);
        out += {'%', digits[byte >> 4], digits[byte & 15]};
    }
}

std::string escaped_id(std::string_view id) {
    std::string escaped;
    assign_escaped_id(escaped, id);
    return escaped;
}

// Climbs from the box through the parent boxes, then joins the ids from the outside in, as in
// "sub/inner/osc". A box of the outermost patcher is just its id, and returns at once.
std::string box_path(const PatchFile& file, std::size_t box) {
    if (file.patchers[file.boxes[box].patcher].parent_box < 0) return std::string(file.boxes[box].id);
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

// Gives the length of box_path without building it, one "/" for each parent: "bc" in "a" is 2 + 1
// + 1 = 4. The two functions must change together.
std::size_t box_path_size(const PatchFile& file, std::size_t box) {
    std::size_t size = file.boxes[box].id.size();
    for (std::ptrdiff_t parent = file.patchers[file.boxes[box].patcher].parent_box; parent >= 0;
         parent = file.patchers[file.boxes[parent].patcher].parent_box)
        size += file.boxes[parent].id.size() + 1;
    return size;
}

// Asks outlet_of and inlet_of instead of reading the cord's 16-bit fields, which hold no more than
// 65535.
std::string cord_text(const PatchFile& file, std::size_t cord) {
    return box_path(file, file.cords[cord].from) + ":" + std::to_string(file.outlet_of(cord)) + " -> " +
           box_path(file, file.cords[cord].to) + ":" + std::to_string(file.inlet_of(cord));
}

}  // namespace sprung::patch
