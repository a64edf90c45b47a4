// What the region testers share: their outlets, the sends of a distance and
// of the flag, and setters of several fields at once.
#pragma once

#include "host_api.h"

#include <type_traits>

namespace sprung::testers {

// The three outlets of a tester with a distance, made right to left.
template <class Tester>
void make_outlets(Tester* x) {
    x->change_outlet = outlet_new(x, nullptr);
    x->distance_outlet = outlet_new(x, nullptr);
    x->flag_outlet = outlet_new(x, nullptr);
}

// The change since the previous position first, then the distance rounded to
// a float, which the next position is compared with.
template <class Tester>
void send_distance(Tester* x, double change, double distance) {
    outlet_float(x->change_outlet, change);
    x->lastDistance = static_cast<float>(distance);
    outlet_float(x->distance_outlet, static_cast<float>(distance));
}

inline void send_flag(void* outlet, bool inside) { outlet_float(outlet, inside ? 1 : 0); }

// "setXY" x y and the like: each value, 0 when missing, rounded into its
// field. Register it with one A_DEFFLOAT a field.
template <class Record, float Record::*... fields>
void set_fields(Record* x, std::conditional_t<true, double, decltype(fields)>... values) {
    ((x->*fields = static_cast<float>(values)), ...);
}

}  // namespace sprung::testers
