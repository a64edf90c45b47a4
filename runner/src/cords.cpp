#include "runner_impl.h"

#include <algorithm>
#include <array>
#include <set>

namespace sprung {
namespace {

int inlets_of(const PatchFile& file, const ObjectOf& object_of,
              const std::deque<PatchBox>& boxes, std::size_t index) {
    const FileBox& box = file.boxes[index];
    switch (box.kind) {
    case FileBox::Kind::object: return inlet_count(boxes[object_of[index]].object());
    case FileBox::Kind::subpatcher: return static_cast<int>(file.patchers[file.inner_of(index)].inlets.size());
    case FileBox::Kind::outlet: return 1;
    case FileBox::Kind::inlet:
    case FileBox::Kind::ignored: return 0;
    }
    return 0;
}

int outlets_of(const PatchFile& file, const ObjectOf& object_of,
               const std::deque<PatchBox>& boxes, std::size_t index) {
    const FileBox& box = file.boxes[index];
    switch (box.kind) {
    case FileBox::Kind::object: return outlet_count(boxes[object_of[index]].object());
    case FileBox::Kind::subpatcher: return static_cast<int>(file.patchers[file.inner_of(index)].outlets.size());
    case FileBox::Kind::inlet: return 1;
    case FileBox::Kind::outlet:
    case FileBox::Kind::ignored: return 0;
    }
    return 0;
}

std::string what_box(const PatchFile& file, const ObjectOf& object_of,
                     const std::deque<PatchBox>& boxes, std::size_t index) {
    const FileBox& box = file.boxes[index];
    // Inlet and outlet boxes are named by their maxclass.
    std::string_view kind = box.kind == FileBox::Kind::object       ? boxes[object_of[index]].class_name()
                       : box.kind == FileBox::Kind::subpatcher ? "subpatcher"
                       : box.kind == FileBox::Kind::inlet      ? "inlet"
                                                               : "outlet";
    return "box " + patch::box_path(file, index) + " (" + std::string(kind) + ")";
}

std::string count_text(int count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

void Runner::Impl::check_cords(const PatchFile& file, const ObjectOf& object_of) {
    for (std::size_t i = 0; i < file.cords.size(); ++i) {
        const FileCord& cord = file.cords[i];
        // A display box (comment, swatch, lcd, ...) carries nothing either way.
        if (file.boxes[cord.from].kind == FileBox::Kind::ignored || file.boxes[cord.to].kind == FileBox::Kind::ignored)
            continue;
        if (cord.disabled) {
            kernel.console(ConsoleLine::Kind::error, source + ": cord " + patch::cord_text(file, i) +
                                                         " is disabled in the file; it is not connected");
            continue;
        }
        // Where the host made more, the file is sound and the object here
        // lacks the port: the line says so.
        auto saved = [&](std::size_t box, bool outlet) {
            if (file.boxes[box].kind != FileBox::Kind::object) return std::string();
            auto more = more_ports_saved.find(object_of[box]);
            if (more == more_ports_saved.end()) return std::string();
            const int count = outlet ? more->second.second : more->second.first;
            return count > (outlet ? outlet_count : inlet_count)(boxes[object_of[box]].object())
                       ? ", where the host made " + std::to_string(count)
                       : std::string();
        };
        int outlets = outlets_of(file, object_of, boxes, cord.from);
        if (file.outlet_of(i) >= static_cast<std::uint64_t>(outlets))
            fail("cord " + patch::cord_text(file, i) + ": " + what_box(file, object_of, boxes, cord.from) +
                 " has no outlet " + std::to_string(file.outlet_of(i)) + "; it has " + count_text(outlets, "outlet") +
                 saved(cord.from, true));
        int inlets = inlets_of(file, object_of, boxes, cord.to);
        if (file.inlet_of(i) >= static_cast<std::uint64_t>(inlets))
            fail("cord " + patch::cord_text(file, i) + ": " + what_box(file, object_of, boxes, cord.to) +
                 " has no inlet " + std::to_string(file.inlet_of(i)) + "; it has " + count_text(inlets, "inlet") +
                 saved(cord.to, false));
    }
}

namespace {

// The drawn width of an inlet: inlets are spread along a box's top edge, the
// first flush left and the last flush right.
constexpr double kInletWidth = 7;

// The cords that leave `outlet` of file box `from`, in the order they fire.
// When every one carries the "order" the host saved, by that order (lowest
// first); otherwise right to left by the x of the destination inlet, bottom
// to top by the destination's y, then in file order. Disabled cords are not
// connected.
// A cord of a fan-out, with what it is ordered by.
struct Leaving {
    std::uint32_t cord;  // into PatchFile::cords
    double order, x, y;
};

std::vector<Leaving> fan_out(const PatchFile& file, const ObjectOf& object_of, const std::deque<PatchBox>& boxes,
                             std::size_t from, std::uint64_t outlet) {
    // A display box's place does not matter: no cord into one is connected.
    static constexpr std::array<double, 4> nowhere{};
    auto rect_of = [&](std::size_t box) -> const std::array<double, 4>& {
        switch (file.boxes[box].kind) {
        case FileBox::Kind::object: return boxes[object_of[box]].patching_rect();
        case FileBox::Kind::ignored: return nowhere;
        default: return file.ports.at(box).rect;
        }
    };
    std::vector<Leaving> leaving;
    for (std::size_t i = file.leaving_start[from]; i < file.leaving_start[from + 1]; ++i)
        if (!file.cords[file.leaving[i]].disabled && file.outlet_of(file.leaving[i]) == outlet)
            leaving.push_back({file.leaving[i], 0, 0, 0});
    if (leaving.size() < 2) return leaving;
    bool saved_order = true;
    for (Leaving& next : leaving) {
        const FileCord& cord = file.cords[next.cord];
        const auto& rect = rect_of(cord.to);
        const int inlets = inlets_of(file, object_of, boxes, cord.to);
        next.order = file.order_of(next.cord);
        next.x = inlets < 2 ? rect[0]
                            : rect[0] + static_cast<double>(file.inlet_of(next.cord)) * (rect[2] - kInletWidth) / (inlets - 1);
        next.y = rect[1];
        saved_order = saved_order && cord.has_order;
    }
    std::stable_sort(leaving.begin(), leaving.end(), [&](const Leaving& a, const Leaving& b) {
        if (saved_order && a.order != b.order) return a.order < b.order;
        if (a.x != b.x) return a.x > b.x;
        return a.y > b.y;
    });
    return leaving;
}

}  // namespace

// The objects that a send on `outlet` of file box `from` reaches, in the
// order they receive it: the cords of that outlet in fan-out order; a cord
// into a subpatcher or out of one continues with the cords beyond it, in
// their own order, before the next. Walked with a stack of its own, so that
// deep nesting needs no deep calls; a way back to an outlet already on the
// way is a loop without an object, refused.
void Runner::Impl::add_targets(const PatchFile& file, const ObjectOf& object_of,
                               std::size_t from, int outlet, std::vector<std::pair<std::size_t, int>>& targets) {
    struct Step {
        std::size_t box;
        std::uint64_t outlet;
        std::vector<Leaving> leaving;
        std::size_t next = 0;
    };
    std::vector<Leaving> first = fan_out(file, object_of, boxes, from, static_cast<std::uint64_t>(outlet));
    if (first.empty()) return;
    // The first box is an object's, which no way enters again: only the
    // inlet and subpatcher boxes passed through are watched for a loop.
    std::vector<Step> way;
    way.push_back({from, static_cast<std::uint64_t>(outlet), std::move(first)});
    std::set<std::pair<std::size_t, std::uint64_t>> on_way;
    auto enter = [&](std::size_t box, std::uint64_t box_outlet) {
        if (!on_way.emplace(box, box_outlet).second)
            fail("cords loop through subpatcher inlets and outlets without an object, at box " +
                 patch::box_path(file, box));
        way.push_back({box, box_outlet, fan_out(file, object_of, boxes, box, box_outlet)});
    };
    while (!way.empty()) {
        Step& step = way.back();
        if (step.next == step.leaving.size()) {
            on_way.erase({step.box, step.outlet});
            way.pop_back();
            continue;
        }
        const std::uint32_t index = step.leaving[step.next++].cord;
        const FileCord* cord = &file.cords[index];
        const std::uint64_t inlet = file.inlet_of(index);
        const FileBox& to = file.boxes[cord->to];
        switch (to.kind) {
        case FileBox::Kind::object:
            budget.spend_items(1, source);
            targets.emplace_back(object_of[cord->to], static_cast<int>(inlet));
            break;
        case FileBox::Kind::subpatcher: enter(file.patchers[file.inner_of(cord->to)].inlets[inlet], 0); break;
        case FileBox::Kind::outlet: {
            const auto& owner = file.patchers[to.patcher];
            if (owner.parent_box < 0) break;
            auto place = std::find(owner.outlets.begin(), owner.outlets.end(), cord->to);
            enter(static_cast<std::size_t>(owner.parent_box), static_cast<std::uint64_t>(place - owner.outlets.begin()));
            break;
        }
        case FileBox::Kind::inlet:
        case FileBox::Kind::ignored:
            break;
        }
    }
}

void Runner::Impl::build(PatchFile file) {
    messages_of = decltype(messages_of)();
    for (std::string& warning : file.warnings) kernel.console(ConsoleLine::Kind::error, std::move(warning));
    check_cords(file, object_of);
    // Each given back as soon as it is connected, as the kernel's take room.
    std::deque<PatchCord> joining;
    std::vector<std::pair<std::size_t, int>> targets;
    for (std::size_t i = 0; i < file.boxes.size(); ++i) {
        if (object_of[i] == kNoObject) continue;
        std::size_t from = object_of[i];
        for (int outlet = 0; outlet < outlet_count(boxes[from].object()); ++outlet) {
            targets.clear();
            add_targets(file, object_of, i, outlet, targets);
            for (auto [to, inlet] : targets)
                joining.push_back({static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to), outlet, inlet});
        }
    }
    // The file is not needed again: its room is given back before the
    // kernel's cords take theirs.
    file = PatchFile();
    object_of = ObjectOf();
    more_ports_saved = {};
    for (; !joining.empty(); joining.pop_front()) {
        const PatchCord& cord = joining.front();
        kernel.connect(boxes[cord.from].object(), cord.outlet, boxes[cord.to].object(), cord.inlet);
    }
    make_step_order();
}

}  // namespace sprung
