/*
 * Measures a recording and turns its regions into curves that can be drawn. scene_of finds the
 * bounds, centre and radius of the known mass positions, and outline uses that Scene to cut
 * unbounded regions to a finite size. A curve is a line through its points or a circle kept as
 * three points, which curve_points expands. view_radius builds on these, turning positions and
 * outlines by the default angles to measure how far they reach from the centre. The geometry is
 * worked out in double and narrowed to float when a point is stored.
 */
#include "scene.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <cmath>
#include <numbers>

namespace sprung::view {
namespace {

using Vec = std::array<double, 3>;

Vec vec(const Point& p) { return {p[0], p[1], p[2]}; }
Point point(const Vec& v) {
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}
Vec operator+(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec operator-(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec operator*(const Vec& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double length(const Vec& a) { return std::sqrt(dot(a, a)); }

// A zero direction counts as the x axis, as the shapes themselves take it.
Vec unit(const Point& direction) {
    const Vec v = vec(direction);
    const double n = length(v);
    // The result has length 1, which the projections below rely on. An infinite or NaN length
    // falls back to the x axis as well.
    return n == 0 || !std::isfinite(n) ? Vec{1, 0, 0} : v * (1 / n);
}

// Two unit vectors across `n`, so that a circle in the plane across n is
// centre + r (cos a · e1 + sin a · e2).
std::pair<Vec, Vec> across(const Vec& n) {
    // The helper must not be nearly parallel to n, or the cross product would shrink towards zero.
    // When n is mostly along x, the y axis takes over. For n = (0,0,1) this gives e1 = (0,1,0) and
    // e2 = (-1,0,0).
    const Vec helper = std::abs(n[0]) < 0.9 ? Vec{1, 0, 0} : Vec{0, 1, 0};
    const Vec e1 = cross(n, helper) * (1 / length(cross(n, helper)));
    return {e1, cross(n, e1)};
}

// Stored as the centre and the ends of two radii at right angles, from which curve_points rebuilds
// the ring.
Curve circle(const Vec& centre, const Vec& e1, const Vec& e2, double radius) {
    return {{point(centre), point(centre + e1 * radius), point(centre + e2 * radius)}, true};
}

Curve line(std::vector<Point> points) { return {std::move(points), false}; }

// How far drawings of unbounded regions reach from the scene centre.
double reach(const Scene& scene) { return 3 * scene.radius; }

double clamp_depth(double depth, const Scene& scene) { return std::min(depth, reach(scene)); }

Outline strip_outline(const Strip2D& strip, const Scene& scene) {
    // b is y1 - y2, hence the minus sign in `along`, which runs from P1 to P2 with `normal` to its
    // left. For P1 (0,0) and P2 (4,0), along is (1,0) and normal (0,1).
    const double a = strip.x2 - strip.x1, b = strip.y1 - strip.y2;
    const double l = std::sqrt(a * a + b * b);
    if (l == 0 || !std::isfinite(l)) return {};
    const Vec along{a / l, -b / l, 0}, normal{b / l, a / l, 0};
    Vec start{strip.x1, strip.y1, 0}, end{strip.x2, strip.y2, 0};
    if (!strip.bounded) {
        // Long enough to cross the whole view, whatever P1's distance to it.
        const double half = length(start - vec(scene.centre)) + reach(scene);
        // `end` comes first, because it needs the unmoved `start`.
        end = start + along * half;
        start = start - along * half;
    }
    Outline result;
    result.edges.push_back(line({point(start), point(end)}));
    if (strip.depth > 0) {
        // The depth goes against the normal: in the example above, depth 2 fills y from 0 down to
        // -2. An infinite depth is cut to the reach.
        const Vec back = normal * -clamp_depth(strip.depth, scene);
        result.areas.push_back(line({point(start), point(end), point(end + back), point(start + back)}));
    }
    return result;
}

Outline box_outline(const Box& box, const Scene& scene) {
    Vec low, high;
    for (int i = 0; i < 3; ++i) {
        low[i] = std::max<double>(box.min[i], scene.centre[i] - reach(scene));
        high[i] = std::min<double>(box.max[i], scene.centre[i] + reach(scene));
    }
    if (box.dimensions < 3) low[2] = high[2] = 0;
    Outline result;
    // After the cut, low is above high for a box that lies wholly beyond the reach, as for one
    // with crossed limits.
    if (low[0] > high[0] || low[1] > high[1] || low[2] > high[2]) return result;
    // Bits 0, 1 and 2 of i pick the high side on x, y and z, so corner(5) is high x, low y, high
    // z.
    auto corner = [&](int i) {
        return point({i & 1 ? high[0] : low[0], i & 2 ? high[1] : low[1], i & 4 ? high[2] : low[2]});
    };
    if (box.dimensions < 3) {
        // The order 0, 1, 3, 2 goes round the rectangle; 0, 1, 2, 3 would cross it.
        result.areas.push_back(line({corner(0), corner(1), corner(3), corner(2)}));
        return result;
    }
    // A face cut away by the reach is not the box's own: an edge is drawn
    // only where two faces of the box meet, so a field that fills the whole
    // scene draws nothing.
    auto real_face = [&](int axis, bool upper) {
        return upper ? high[axis] == double(box.max[axis]) : low[axis] == double(box.min[axis]);
    };
    for (int i = 0; i < 8; ++i)
        for (int along = 0; along < 3; ++along) {
            // Takes an edge from its low end only, so that the 24 pairs of corner and axis give
            // the 12 edges once each.
            if (i & (1 << along)) continue;
            const int a = (along + 1) % 3, b = (along + 2) % 3;
            if (real_face(a, i & (1 << a)) && real_face(b, i & (1 << b)))
                result.edges.push_back(line({corner(i), corner(i | (1 << along))}));
        }
    return result;
}

Outline shell_outline(const Shell3D& shell, const Scene&) {
    Outline result;
    const Vec centre = vec(shell.centre);
    const Vec axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Three circles per radius, in the yz, zx and xy planes. An inner radius of 0 adds none.
    for (double radius : {double(shell.rmax), double(shell.rmin)}) {
        if (radius <= 0) continue;
        for (int i = 0; i < 3; ++i) result.edges.push_back(circle(centre, axes[(i + 1) % 3], axes[(i + 2) % 3], radius));
    }
    return result;
}

// A patch of the plane through `point` across `normal`, centred where the
// scene centre falls on it, and an arrow along the normal.
Outline plane_outline(const Vec& normal, const Vec& on_plane, double depth, const Scene& scene) {
    const auto [e1, e2] = across(normal);
    const Vec centre = vec(scene.centre);
    // Projects the scene centre onto the plane, which needs a unit normal. With normal (0,0,1), a
    // plane at z = 1 and a centre at z = 5, the dot product is 4 and middle lies at z = 1.
    const Vec middle = centre - normal * dot(centre - on_plane, normal);
    const double half = 1.2 * scene.radius;
    Outline result;
    auto square = [&, e1 = e1, e2 = e2](const Vec& at) {  // copies: Clang 14 cannot capture a binding
        return line({point(at + e1 * half + e2 * half), point(at - e1 * half + e2 * half),
                     point(at - e1 * half - e2 * half), point(at + e1 * half - e2 * half),
                     point(at + e1 * half + e2 * half)});
    };
    result.edges.push_back(square(middle));
    // The second square marks the depth behind the plane; at or beyond the reach it is left out
    // instead of cut.
    if (depth > 0 && depth < reach(scene)) result.edges.push_back(square(middle - normal * depth));
    result.edges.push_back(line({point(middle), point(middle + normal * (0.3 * scene.radius))}));
    return result;
}

Outline pad_outline(const Pad3D& pad, const Scene& scene) {
    const Vec normal = unit(pad.normal), centre = vec(pad.centre);
    const auto [e1, e2] = across(normal);
    Outline result;
    for (double radius : {double(pad.rmax), double(pad.rmin)}) {
        if (radius > 0) result.edges.push_back(circle(centre, e1, e2, radius));
    }
    // With no positive outer radius the arrow takes its size from the scene and ends at 0.15 of
    // the scene radius.
    const double arrow = pad.rmax > 0 ? double(pad.rmax) : 0.3 * scene.radius;
    result.edges.push_back(line({point(centre), point(centre + normal * (0.5 * arrow))}));
    return result;
}

Outline tube_outline(const Tube3D& tube, const Scene& scene) {
    const Vec axis = unit(tube.axis), anchor = vec(tube.point);
    const auto [e1, e2] = across(axis);
    // Where the scene centre falls along the axis, measured from the tube's point as pmin and pmax
    // are. The ends are cut around it, so a tube with infinite ends keeps a finite stretch.
    const double middle = dot(vec(scene.centre) - anchor, axis);
    const double low = std::max<double>(tube.pmin, middle - reach(scene));
    const double high = std::min<double>(tube.pmax, middle + reach(scene));
    Outline result;
    if (low > high) return result;
    for (double radius : {double(tube.rmax), double(tube.rmin)}) {
        if (radius <= 0) continue;
        for (double at : {low, high}) result.edges.push_back(circle(anchor + axis * at, e1, e2, radius));
    }
    if (tube.rmax > 0)
        for (int i = 0; i < 4; ++i) {
            const double a = std::numbers::pi / 2 * i;
            const Vec side = (e1 * std::cos(a) + e2 * std::sin(a)) * double(tube.rmax);
            result.edges.push_back(line({point(anchor + axis * low + side), point(anchor + axis * high + side)}));
        }
    return result;
}

// One overload per region type for std::visit in outline; a type added to Region needs one here
// too.
struct Outliner {
    const Scene& scene;
    Outline operator()(const Ring2D& ring) const {
        Outline result;
        for (double radius : {double(ring.rmax), double(ring.rmin)})
            if (radius > 0) result.areas.push_back(circle({ring.x, ring.y, 0}, {1, 0, 0}, {0, 1, 0}, radius));
        return result;
    }
    Outline operator()(const Strip2D& strip) const { return strip_outline(strip, scene); }
    Outline operator()(const Box& box) const { return box_outline(box, scene); }
    Outline operator()(const Shell3D& shell) const { return shell_outline(shell, scene); }
    Outline operator()(const Slab3D& slab) const {
        return plane_outline(unit(slab.normal), vec(slab.point), slab.depth, scene);
    }
    Outline operator()(const Pad3D& pad) const { return pad_outline(pad, scene); }
    Outline operator()(const Tube3D& tube) const { return tube_outline(tube, scene); }
};

}  // namespace

std::vector<Point> curve_points(const Curve& curve, int count) {
    if (!curve.round) return curve.points;
    const Vec centre = vec(curve.points[0]);
    const Vec u = vec(curve.points[1]) - centre, v = vec(curve.points[2]) - centre;
    std::vector<Point> points;
    // Gives count + 1 points, the last back at the start to close the ring: count 4 gives 0, 90,
    // 180, 270 and 360 degrees. count must be above 0.
    for (int i = 0; i <= count; ++i) {
        const double a = 2 * std::numbers::pi * i / count;
        points.push_back(point(centre + u * std::cos(a) + v * std::sin(a)));
    }
    return points;
}

namespace {

// "#rrggbb" as its three channels.
std::array<int, 3> channels_of(const char* hex) {
    std::array<int, 3> out{};
    for (int i = 0; i < 3; ++i) out[i] = std::stoi(std::string(hex + 1 + 2 * i, 2), nullptr, 16);
    return out;
}

}  // namespace

std::string strain_colour(double length, float rest_length) {
    // The negated test also catches a NaN rest length.
    if (!(rest_length > 0) || !std::isfinite(length)) return colour::link;
    const double strain = (length - rest_length) / rest_length;
    // At rest length 2 and length 3 the strain is 0.5. The colour is mixed in proportion to
    // full_strain and stays at the end colour beyond it.
    const double weight = std::min(std::abs(strain) / full_strain, 1.0);
    const std::array<int, 3> from = channels_of(colour::link);
    const std::array<int, 3> to = channels_of(strain < 0 ? colour::compressed : colour::stretched);
    // Room for the #, six digits and the closing null. The weight stays between 0 and 1, so each
    // channel fits in two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(from[0] + (to[0] - from[0]) * weight)),
                  static_cast<int>(std::lround(from[1] + (to[1] - from[1]) * weight)),
                  static_cast<int>(std::lround(from[2] + (to[2] - from[2]) * weight)));
    return text;
}

bool is_known(const Point& point) {
    return std::isfinite(point[0]) && std::isfinite(point[1]) && std::isfinite(point[2]);
}

Scene scene_of(const Recording& recording) {
    Scene scene{recording.dimensions(), {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 1};
    bool any = false;
    for (const Frame& frame : recording.frames)
        for (const Point& p : frame.positions) {
            if (!is_known(p)) continue;
            for (int i = 0; i < 3; ++i) {
                // The first known point sets both bounds; otherwise the initial zeros would
                // stretch them to the origin.
                scene.min[i] = any ? std::min(scene.min[i], p[i]) : p[i];
                scene.max[i] = any ? std::max(scene.max[i], p[i]) : p[i];
            }
            any = true;
        }
    Vec diagonal{};
    for (int i = 0; i < 3; ++i) {
        scene.centre[i] = static_cast<float>((double(scene.min[i]) + scene.max[i]) / 2);
        diagonal[i] = double(scene.max[i]) - scene.min[i];
    }
    // Half the diagonal: bounds (0,0,0) and (6,8,0) give radius 5. A single mass at (50,0,0) has
    // no diagonal and gets a tenth of its distance from the origin, also 5.
    const double half = length(diagonal) / 2;
    // A network that does not move, or one mass alone, still gets a view of
    // a sensible size around it.
    scene.radius = half > 1e-6 ? half : std::max(1.0, length(vec(scene.centre)) * 0.1);
    return scene;
}

Outline outline(const Region& region, const Scene& scene) { return std::visit(Outliner{scene}, region); }

double view_radius(const Recording& recording, const Scene& scene) {
    double reach = 0;
    auto cover = [&](const Point& p) {
        const Point t = turn(p, scene, default_yaw, default_pitch);
        // Only the two screen coordinates count; the depth is left out.
        reach = std::max(reach, std::hypot(double(t[0]), double(t[1])));
    };
    for (const Frame& frame : recording.frames)
        for (const Point& p : frame.positions)
            if (is_known(p)) cover(p);
    // The zones as they last stood; a plane or a field that reaches far is
    // cut, so that the network stays large enough to see.
    if (!recording.frames.empty()) {
        const Frame& last = recording.frames.back();
        for (const auto* regions : {&last.shapes, &last.probes})
            for (const std::optional<Region>& region : *regions) {
                if (!region) continue;
                const Outline shape = outline(*region, scene);
                for (const auto* curves : {&shape.areas, &shape.edges})
                    for (const Curve& curve : *curves)
                        for (const Point& p : curve_points(curve)) cover(p);
            }
    }
    reach = std::min(reach, 3 * scene.radius);
    // With nothing covered, or everything at the centre, the reach would be zero, so the scene
    // radius is used.
    return reach > 1e-6 ? reach : scene.radius;
}

Point turn(const Point& p, const Scene& scene, double yaw, double pitch) {
    // The centre is taken off and not added back, so results are relative to it. Yaw turns about z
    // first, then pitch tips y and z.
    const Vec q = vec(p) - vec(scene.centre);
    const double x1 = q[0] * std::cos(yaw) - q[1] * std::sin(yaw);
    const double y1 = q[0] * std::sin(yaw) + q[1] * std::cos(yaw);
    const double z1 = q[2];
    // The first two coordinates lie on the screen and the third is depth. With yaw 0, a point 2
    // along y from the centre gives (0,0,-2) at pitch 0 and (0,2,0) at a quarter turn.
    return point({x1, y1 * std::sin(pitch) + z1 * std::cos(pitch), -y1 * std::cos(pitch) + z1 * std::sin(pitch)});
}

}  // namespace sprung::view
