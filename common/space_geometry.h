// Spatial geometry shared by the space mass's interactions and the spatial
// testers: the slab behind a plane, the ring band around a normal, and the
// tube around an axis. Everything is in double; callers round where they
// store.
#pragma once

#include <cmath>

namespace sprung {

struct Vec3 {
    double x, y, z;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator/(Vec3 a, double s) { return {a.x / s, a.y / s, a.z / s}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline bool strictly_between(double low, double value, double high) {
    return low < value && value < high;
}

// How a direction is made unit: the interactions divide it by its length,
// the testers multiply it by the reciprocal; the two can differ in the last
// bit.
enum class Scaling { divide, by_reciprocal };

// A direction of any length made unit; the zero vector stands for +x.
inline Vec3 unit_direction(Vec3 a, Scaling scaling) {
    double norm = length(a);
    if (norm == 0) return {1, 0, 0};
    return scaling == Scaling::divide ? a / norm : a * (1 / norm);
}

// Signed distance of p from the plane through o with unit normal n, or the
// coordinate of p along the axis through o with unit direction n: negative
// on the side opposite to n.
inline double signed_distance(Vec3 p, Vec3 o, Vec3 n) { return dot(n, p) - dot(n, o); }

// The slab of the given depth behind a plane, both faces excluded.
inline bool in_slab(double distance, double depth) { return strictly_between(-depth, distance, 0); }

// Distance of p from the line through o along the plane's normal, given
// p's signed distance from that plane. Not a number when rounding makes the
// square negative, so every comparison with it fails.
inline double ring_radius(Vec3 p, Vec3 o, double distance) {
    Vec3 e = p - o;
    return std::sqrt(dot(e, e) - distance * distance);
}

// The vector from the axis through o with unit direction n to p, given p's
// coordinate along the axis.
inline Vec3 radial_offset(Vec3 p, Vec3 o, Vec3 n, double along) { return (p - o) - n * along; }

// The thick-walled tube: radius and coordinate along the axis strictly
// inside their bounds.
inline bool in_tube(double radius, double along, double rmin, double rmax, double pmin, double pmax) {
    return strictly_between(rmin, radius, rmax) && strictly_between(pmin, along, pmax);
}

}  // namespace sprung
