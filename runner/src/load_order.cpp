#include "runner_impl.h"

#include <numeric>

namespace sprung {
namespace {

// The order of a step, as each class declares its phase (links, then
// pushers, then masses, then gauges): an object's group, from 0, or
// kStepGroups for one that is not stepped.
constexpr std::size_t kStepGroups = SPRUNG_STEP_GAUGES;
std::size_t step_group(const t_object_info* object) {
    const sprung_class_description* description = class_description(object);
    if (!description || description->step_phase == SPRUNG_NOT_STEPPED) return kStepGroups;
    return static_cast<std::size_t>(description->step_phase - SPRUNG_STEP_LINKS);
}

}  // namespace

void Runner::Impl::make_step_order() {
    // Counted by group first, so that the order is made in place at its size;
    // group `groups` holds the boxes that are not stepped, counted last and
    // left out.
    const std::size_t groups = kStepGroups;
    std::vector<std::uint8_t> group_of(boxes.size());
    std::vector<std::size_t> group_start(groups + 1, 0);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::size_t group = step_group(boxes[i].object());
        group_of[i] = static_cast<std::uint8_t>(group);
        ++group_start[group];
    }
    std::exclusive_scan(group_start.begin(), group_start.end(), group_start.begin(), std::size_t{0});
    step_order.resize(group_start[groups]);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (group_of[i] < groups) step_order[group_start[group_of[i]]++] = boxes[i].object();
}

std::vector<std::uint32_t> inner_patchers_first(const std::deque<PatchBox>& boxes) {
    auto patcher_of = [](std::string_view id) {
        std::size_t slash = id.rfind('/');
        return slash == std::string_view::npos ? std::string_view() : id.substr(0, slash);
    };
    auto inside = [](std::string_view patcher, std::string_view outer) {
        return outer.empty() || (patcher.size() > outer.size() && patcher.starts_with(outer) &&
                                 patcher[outer.size()] == '/');
    };
    // The boxes of the open patchers, outermost first; an inner patcher's
    // boxes lie above those of the patchers around it, and leave for
    // `order` when it closes.
    std::vector<std::uint32_t> order, waiting;
    order.reserve(boxes.size());
    waiting.reserve(boxes.size());
    struct Open {
        std::string_view patcher;
        std::size_t first;  // in `waiting`
    };
    std::vector<Open> open(1, {std::string_view(), 0});
    auto close_innermost = [&] {
        order.insert(order.end(), waiting.begin() + static_cast<std::ptrdiff_t>(open.back().first), waiting.end());
        waiting.resize(open.back().first);
        open.pop_back();
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        std::string_view patcher = patcher_of(boxes[i].id());
        while (open.back().patcher != patcher && !inside(patcher, open.back().patcher)) close_innermost();
        if (open.back().patcher != patcher) open.push_back({patcher, waiting.size()});
        waiting.push_back(static_cast<std::uint32_t>(i));
    }
    while (!open.empty()) close_innermost();
    return order;
}

}  // namespace sprung
