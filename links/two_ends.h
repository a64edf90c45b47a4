// What the springs and gauges between two points share: lengths rounded to a
// float, the springs' forces, and the making of their inlets and outlets.
#pragma once

#include "host_api.h"

#include <cmath>

namespace sprung::links {

// The length of a vector: the squares of its components, summed in the
// order given, and the root rounded to a float.
inline float rounded_length(double a, double b) {
    return static_cast<float>(std::sqrt(std::pow(a, 2) + std::pow(b, 2)));
}

inline float rounded_length(double a, double b, double c) {
    return static_cast<float>(std::sqrt(std::pow(a, 2) + std::pow(b, 2) + std::pow(c, 2)));
}

// A new spring: the right inlet first, then the outlets right to left, then
// the fields. Positions start at 0 and the next bang sees a length change of
// d - L.
template <class Spring>
Spring* new_spring(t_class* cls, double L, double K, double D, double D2) {
    auto* x = static_cast<Spring*>(newobject(cls));
    x->right_inlet = proxy_new(x, 1, &x->inletnum);
    x->end2_outlet = outlet_new(x, nullptr);
    x->end1_outlet = outlet_new(x, nullptr);
    x->K = static_cast<float>(K);
    x->D = static_cast<float>(D);
    x->D2 = static_cast<float>(D2);
    x->L = x->Lold = static_cast<float>(L);
    x->Lmin = 0;
    x->Lmax = 10000;
    x->M = 1;
    return x;
}

// The force along a spring of length d, rounded to a float: elastic about
// the scaled rest length M·L plus the damping of the change since the
// previous bang. None outside [Lmin, Lmax]; a limit itself counts as inside.
template <class Spring>
float central_force(const Spring& spring, float d) {
    if (d > spring.Lmax || d < spring.Lmin) return 0;
    return static_cast<float>(spring.K * (d - static_cast<double>(spring.M) * spring.L) +
                              spring.D * (static_cast<double>(d) - spring.Lold));
}

// The part of a central force along one coordinate difference of a spring
// of length d; none when the ends coincide, since there is no direction.
inline double along(float force, double delta, float d) {
    return d != 0 ? force * delta / d : 0.0;
}

// One coordinate of the force on an end: its part of the central force plus
// the damping D2 of the end's own motion since the previous bang.
inline double end_force(double central, float D2, float old, float current) {
    return central + D2 * (static_cast<double>(old) - current);
}

// A new gauge: a right inlet that passes every message on as if to the left
// one, then the outlets right to left. `Lold` starts at 0.
template <class Gauge>
Gauge* new_gauge(t_class* cls) {
    auto* x = static_cast<Gauge*>(newobject(cls));
    inlet_new(x, nullptr);
    x->middle_outlet = outlet_new(x, nullptr);
    x->direction_outlet = outlet_new(x, nullptr);
    x->change_outlet = outlet_new(x, nullptr);
    x->length_outlet = outlet_new(x, nullptr);
    x->Lold = 0;
    return x;
}

// A gauge's last sends: the shortening since the previous bang, then the
// length d, which the next bang compares with.
template <class Gauge>
void send_length(Gauge* x, float d) {
    outlet_float(x->change_outlet, static_cast<double>(x->Lold) - d);
    outlet_float(x->length_outlet, d);
    x->Lold = d;
}

// The springs' resets and setters, which the gauges take and ignore.
constexpr const char* kIgnoredResets[] = {"reset", "resetL", "resetF"};
constexpr const char* kIgnoredSetters[] = {"setD", "setD2", "setK", "setL", "setLmin", "setLmax"};
inline void ignore_message(void*) {}
inline void ignore_value(void*, double) {}

}  // namespace sprung::links
