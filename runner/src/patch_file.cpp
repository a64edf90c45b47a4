#include "patch_file.h"

#include "standard_objects/standard_objects.h"
#include "sprung/runner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace sprung::patch {
namespace {

using nlohmann::json;

// The first word of an object box's text: its class name.
std::string_view first_word(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return {};
    std::size_t end = text.find_first_of(" \t\r\n", start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// "[json.exception.parse_error.101] parse error at line 3, column 4: what"
// becomes "SOURCE:3:4: malformed JSON: what".
std::string parse_error_text(std::string_view source, const json::parse_error& error) {
    std::string_view what = error.what();
    constexpr std::string_view at = "parse error at line ";
    std::size_t place = what.find(at);
    std::size_t comma = what.find(", column ", place);
    std::size_t colon = what.find(": ", comma);
    if (place == std::string_view::npos || comma == std::string_view::npos || colon == std::string_view::npos)
        return std::string(source) + ": malformed JSON: " + std::string(what);
    std::string_view line = what.substr(place + at.size(), comma - place - at.size());
    std::string_view column = what.substr(comma + 9, colon - comma - 9);
    return std::string(source) + ":" + std::string(line) + ":" + std::string(column) +
           ": malformed JSON: " + std::string(what.substr(colon + 2));
}

// The settings a box carries besides its layout: the keys at its top level,
// then those under "saved_object_attributes" and under
// "saved_attribute_attributes" → "valueof". A value is a number, a string
// or a list of them; other values (nested objects, lists of lists) are not
// settings a box object reads.
std::vector<SavedSetting> saved_settings(const json& box) {
    static const std::unordered_set<std::string_view> layout = {
        "id",      "maxclass", "numinlets", "numoutlets", "outlettype", "patching_rect",
        "presentation_rect", "patcher", "saved_object_attributes", "saved_attribute_attributes"};
    auto value_of = [](const json& item) -> std::optional<SavedSetting::Value> {
        if (item.is_number_integer() || item.is_boolean()) return item.get<long long>();
        if (item.is_number()) return item.get<double>();
        if (item.is_string()) return item.get<std::string>();
        return std::nullopt;
    };
    std::vector<SavedSetting> settings;
    auto add_all = [&](const json& object) {
        if (!object.is_object()) return;
        for (const auto& [name, saved] : object.items()) {
            if (layout.contains(name)) continue;
            SavedSetting setting{name, {}};
            bool readable = true;
            for (const json& item : saved.is_array() ? saved : json::array({saved})) {
                std::optional<SavedSetting::Value> value = value_of(item);
                readable = readable && value;
                if (value) setting.values.push_back(std::move(*value));
            }
            if (readable) settings.push_back(std::move(setting));
        }
    };
    add_all(box);
    // A coll that keeps its contents in the patch saves them as
    // "coll_data": {"data": [{"key": K, "value": [...]}, ...]}; each entry is
    // stored again as "store K VALUE...".
    if (auto data = box.find("coll_data"); data != box.end() && data->is_object())
        for (const json& entry : data->value("data", json::array())) {
            if (!entry.is_object() || !entry.contains("key") || !entry.contains("value")) continue;
            std::optional<SavedSetting::Value> key = value_of(entry["key"]);
            if (!key) continue;
            SavedSetting store{"store", {std::move(*key)}};
            const json& saved = entry["value"];
            for (const json& item : saved.is_array() ? saved : json::array({saved}))
                if (auto value = value_of(item)) store.values.push_back(std::move(*value));
            settings.push_back(std::move(store));
        }
    if (auto inner = box.find("saved_object_attributes"); inner != box.end()) add_all(*inner);
    if (auto inner = box.find("saved_attribute_attributes"); inner != box.end() && inner->is_object())
        if (auto valueof = inner->find("valueof"); valueof != inner->end()) add_all(*valueof);
    return settings;
}

class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    PatchFile read(std::string_view text) {
        json root;
        try {
            root = json::parse(text);
        } catch (const json::parse_error& error) {
            throw PatchError(parse_error_text(source_, error));
        }
        if (!root.is_object() || !root.contains("patcher") || !root["patcher"].is_object())
            fail("not a patch: it has no \"patcher\" object");
        read_patcher(root["patcher"], -1, "");
        return std::move(file_);
    }

private:
    [[noreturn]] void fail(const std::string& detail) const {
        throw PatchError(std::string(source_) + ": " + detail);
    }

    const json& array_member(const json& object, const char* key, const std::string& where) const {
        static const json empty = json::array();
        auto found = object.find(key);
        if (found == object.end()) return empty;
        if (!found->is_array()) fail(where + "\"" + key + "\" is not a list");
        return *found;
    }

    std::string string_member(const json& box, const char* key, const std::string& id) const {
        auto found = box.find(key);
        if (found == box.end()) return {};
        if (!found->is_string()) fail("box " + id + ": \"" + key + "\" is not a string");
        return found->get<std::string>();
    }

    std::array<double, 4> rect_member(const json& box, const std::string& id) const {
        std::array<double, 4> rect{};
        auto found = box.find("patching_rect");
        if (found == box.end()) return rect;
        if (!found->is_array() || found->size() != 4 ||
            !std::all_of(found->begin(), found->end(), [](const json& v) { return v.is_number(); }))
            fail("box " + id + ": \"patching_rect\" is not a list of four numbers");
        for (std::size_t i = 0; i < 4; ++i) rect[i] = (*found)[i].get<double>();
        return rect;
    }

    FileBox::Kind kind_of(const json& box, const std::string& maxclass, const std::string& text,
                          const std::string& id) const {
        if (maxclass == "newobj") {
            std::string_view name = first_word(text);
            if (name.empty()) fail("box " + id + ": empty object box");
            if (name != "p" && name != "patcher") return FileBox::Kind::object;
            auto inner = box.find("patcher");
            if (inner == box.end() || !inner->is_object())
                fail("box " + id + ": subpatcher " + in_quotes(text) + " has no embedded patcher");
            return FileBox::Kind::subpatcher;
        }
        if (is_standard_box(maxclass)) return FileBox::Kind::object;
        if (maxclass == "inlet") return FileBox::Kind::inlet;
        if (maxclass == "outlet") return FileBox::Kind::outlet;
        if (is_display_box(maxclass)) return FileBox::Kind::ignored;
        fail("box " + id + ": unsupported box type " + in_quotes(maxclass));
    }

    // Boxes are appended in file order, a subpatcher's right after its box,
    // so that objects are made in the order the host makes them.
    void read_patcher(const json& patcher, std::ptrdiff_t parent_box, const std::string& prefix) {
        std::size_t index = file_.patchers.size();
        file_.patchers.push_back({parent_box, {}, {}, {}});
        std::string where = prefix.empty() ? "the patcher: " : "subpatcher " + prefix.substr(0, prefix.size() - 1) + ": ";
        std::unordered_map<std::string, std::size_t> ids;
        std::size_t count = 0;
        for (const json& entry : array_member(patcher, "boxes", where)) {
            ++count;
            if (!entry.is_object() || !entry.contains("box") || !entry["box"].is_object())
                fail(where + "entry " + std::to_string(count) + " of \"boxes\" is not {\"box\": {...}}");
            const json& box = entry["box"];
            auto id_member = box.find("id");
            if (id_member == box.end() || !id_member->is_string())
                fail(where + "box " + std::to_string(count) + " has no \"id\" string");
            std::string id = prefix + id_member->get<std::string>();
            std::string maxclass = string_member(box, "maxclass", id);
            if (maxclass.empty()) fail("box " + id + ": no \"maxclass\"");
            std::string text = string_member(box, "text", id);
            FileBox::Kind kind = kind_of(box, maxclass, text, id);
            if (!ids.emplace(id_member->get<std::string>(), file_.boxes.size()).second)
                fail("box " + id + " appears twice");
            std::size_t box_index = file_.boxes.size();
            file_.boxes.push_back({kind, id, maxclass, text, rect_member(box, id), index, 0,
                                   kind == FileBox::Kind::object ? saved_settings(box) : std::vector<SavedSetting>{}});
            file_.cords_from.emplace_back();
            if (kind == FileBox::Kind::inlet) file_.patchers[index].inlets.push_back(box_index);
            if (kind == FileBox::Kind::outlet) file_.patchers[index].outlets.push_back(box_index);
            if (kind == FileBox::Kind::subpatcher) {
                file_.boxes[box_index].inner = file_.patchers.size();
                read_patcher(box["patcher"], static_cast<std::ptrdiff_t>(box_index), id + "/");
            }
        }
        // A subpatcher's inlets and outlets are numbered left to right.
        auto by_x = [this](std::size_t a, std::size_t b) { return file_.boxes[a].rect[0] < file_.boxes[b].rect[0]; };
        std::stable_sort(file_.patchers[index].inlets.begin(), file_.patchers[index].inlets.end(), by_x);
        std::stable_sort(file_.patchers[index].outlets.begin(), file_.patchers[index].outlets.end(), by_x);

        count = 0;
        for (const json& entry : array_member(patcher, "lines", where)) {
            ++count;
            std::string cord_where = where + "cord " + std::to_string(count) + ": ";
            if (!entry.is_object() || !entry.contains("patchline") || !entry["patchline"].is_object())
                fail(cord_where + "not {\"patchline\": {...}}");
            const json& line = entry["patchline"];
            auto end = [&](const char* key) {
                auto found = line.find(key);
                if (found == line.end() || !found->is_array() || found->size() != 2 ||
                    !(*found)[0].is_string() || !(*found)[1].is_number_integer() || (*found)[1].get<long>() < 0)
                    fail(cord_where + "\"" + key + "\" is not [ID, NUMBER]");
                return std::pair((*found)[0].get<std::string>(), (*found)[1].get<int>());
            };
            auto [from_id, outlet] = end("source");
            auto [to_id, inlet] = end("destination");
            std::string text = prefix + from_id + ":" + std::to_string(outlet) + " -> " + prefix + to_id + ":" +
                               std::to_string(inlet);
            auto from = ids.find(from_id);
            if (from == ids.end()) fail("cord " + text + ": there is no box " + prefix + from_id);
            auto to = ids.find(to_id);
            if (to == ids.end()) fail("cord " + text + ": there is no box " + prefix + to_id);
            auto& cords = file_.patchers[index].cords;
            file_.cords_from[from->second].push_back(cords.size());
            cords.push_back({from->second, outlet, to->second, inlet});
        }
    }

    std::string_view source_;
    PatchFile file_;
};

}  // namespace

PatchFile read_patch_file(std::string_view json, std::string_view source) { return Reader(source).read(json); }

std::string cord_text(const PatchFile& file, const FileCord& cord) {
    return file.boxes[cord.from].id + ":" + std::to_string(cord.outlet) + " -> " + file.boxes[cord.to].id + ":" +
           std::to_string(cord.inlet);
}

}  // namespace sprung::patch
