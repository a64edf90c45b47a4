// Which boxes load how: the keys that only place a box, the order of its
// saved settings, the boxes refused by design.
#pragma once

#include "patch_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace sprung::patch {

// Box keys that place or describe the box rather than set its object.
bool is_layout_key(std::string_view key);

// By group, each group by name; `groups` holds each setting's group.
void sort_settings(BoxContent& box, const std::vector<int>& groups);

// Why a class that no plug-in provides has no place in a headless run, or ""
// when it might be a plug-in that is missing.
std::string why_not_run(std::string_view name);

}  // namespace sprung::patch
