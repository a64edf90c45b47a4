// Text helpers of the writers.
#pragma once

#include "sprung/view.h"

#include <string>
#include <string_view>

namespace sprung::view {

// The shortest decimal that reads back as the same float; "null" for a
// value that is not a finite number (for JSON).
void append_number(std::string& out, float value);

// A screen coordinate with one decimal, however large; 0 for a value that
// is not a finite number.
void append_coordinate(std::string& out, double value);

}  // namespace sprung::view
