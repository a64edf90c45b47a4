// The reader of creation arguments: argument `number` (counted from 1) as a
// float, an int atom by its value and a symbol atom as 0, or `fallback` when
// the list is shorter.
#pragma once

#include "host_api.h"

namespace sprung {

inline float creation_argument(long argc, const t_atom* argv, int number, float fallback) {
    return number <= argc ? static_cast<float>(atom_getfloat(&argv[number - 1])) : fallback;
}

}  // namespace sprung
