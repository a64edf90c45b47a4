// Warnings for creation arguments that a class's reference page says it
// does not take: a word where it reads a number, or more arguments than it
// has. The object is made all the same; these are most often typing slips.
#pragma once

#include "sprung/reference.h"
#include "sprung/runner.h"

#include <string>
#include <vector>

namespace sprung::command {

// One line for each box whose arguments do not fit its class's page,
// naming the box, the class and the argument. Boxes of classes without a
// page, and arguments that an abstraction fills in (#1, $1), are not judged.
std::vector<std::string> creation_argument_warnings(const Runner& runner, const reference::ReferenceShelf& shelf);

}  // namespace sprung::command
