// What the region testers' tests share: the sends of one position test and
// the check of a class's messages.
#pragma once

#include "harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sprung::testing {

inline Sent number(int outlet, double value) { return {outlet, "float", {value}}; }

inline Sent flag(bool inside) { return number(0, inside ? 1 : 0); }

// A tester with a distance sends the change (unrounded unless the tester
// rounds it), then the distance as a float, then the flag.
inline std::vector<Sent> measured(double change, float distance, bool inside, int change_outlet = 2,
                                  int distance_outlet = 1) {
    return {number(change_outlet, change), number(distance_outlet, distance), flag(inside)};
}

inline void expect_messages(Harness& h, const std::string& class_name,
                            const std::vector<std::string>& messages) {
    h.kernel().require_class(class_name);
    EXPECT_EQ(h.kernel().class_info(class_name).messages, messages) << class_name;
}

}  // namespace sprung::testing
