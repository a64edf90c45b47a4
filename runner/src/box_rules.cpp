#include "box_rules.h"

#include "patch_reader.h"
#include "standard_objects/standard_objects.h"
#include "sprung/kernel.h"

#include <algorithm>
#include <unordered_set>

namespace sprung::patch {

// Box keys that place or describe the box rather than set its object.
bool is_layout_key(std::string_view key) {
    static const std::unordered_set<std::string_view> layout = {
        "id",      "maxclass", "numinlets", "numoutlets", "outlettype", "patching_rect",
        "presentation_rect", "patcher", "saved_object_attributes", "saved_attribute_attributes"};
    return layout.contains(key);
}

// By group, each group by name; `groups` holds each setting's group.
void sort_settings(BoxContent& box, const std::vector<int>& groups) {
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
    // Any other box type is judged when its object is made, so that a box in
    // an embedded patcher that does not run is never judged.
    return FileBox::Kind::object;
}

// Why a class that no plug-in provides has no place in a headless run, or ""
// when it might be a plug-in that is missing.
std::string why_not_run(std::string_view name) {
    static const std::unordered_set<std::string_view> scripts = {"js", "jsui", "mxj", "node.script", "v8", "v8ui",
                                                                 "v8.codebox", "codebox"};
    if (name.ends_with('~')) return std::string(name) + " is a sound object; sprung runs control patches";
    if (name.starts_with("jit.")) return std::string(name) + " is a video object; sprung runs control patches";
    if (scripts.contains(name)) return std::string(name) + " runs a script; sprung runs control patches";
    return {};
}

}  // namespace sprung::patch
