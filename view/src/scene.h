// The geometry shared by the page and the picture: the extent of a run, the
// outlines of regions in world coordinates and the default projection.
#pragma once

#include "sprung/recording.h"

#include <vector>

namespace sprung::view {

// Where the masses went over the whole run.
struct Scene {
    int dimensions;  // of the recording
    Point min, max;  // bounds of every known position (a unit box around 0 if none)
    Point centre;
    double radius;   // half the diagonal of the bounds, at least a small positive size
};

Scene scene_of(const Recording& recording);

// A line through points, or a circle: then the points are its centre and
// the ends of two perpendicular radii, and the curve is
// centre + cos a (p1 - centre) + sin a (p2 - centre).
struct Curve {
    std::vector<Point> points;
    bool round = false;
    bool operator==(const Curve&) const = default;
};

// The points of a curve, a circle sampled at `count` points (closed).
std::vector<Point> curve_points(const Curve& curve, int count = 48);

// A region drawn as curves in world coordinates: areas are closed outlines
// filled together (even-odd, so a ring has a hole), edges are open lines.
// Unbounded or very large regions are cut to a few scene radii around the
// scene, so that the drawing stays near the network.
struct Outline {
    std::vector<Curve> areas;
    std::vector<Curve> edges;
    bool operator==(const Outline&) const = default;
};

Outline outline(const Region& region, const Scene& scene);

// How far from the scene's centre a spatial view must reach, seen as it
// opens, to hold every mass wherever it went and every shape and probe as it
// last stood (up to three scene radii).
double view_radius(const Recording& recording, const Scene& scene);

// The default turn of a spatial view, in radians: about the vertical z axis,
// then the tilt towards the viewer.
inline constexpr double default_yaw = -0.6;
inline constexpr double default_pitch = 0.35;

// A world point turned by the view: x to the right, y up the screen, z
// towards the viewer; relative to the scene centre.
Point turn(const Point& point, const Scene& scene, double yaw, double pitch);

bool is_known(const Point& point);

// A link's colour: the plain link colour at rest, turning to `compressed` or
// `stretched` as its length departs from the rest length, fully at a quarter
// of it. The page's player mixes the same way.
inline constexpr double full_strain = 0.25;
std::string strain_colour(double length, float rest_length);

// The colours of a drawing, the same on the page and in the picture.
namespace colour {
inline constexpr const char* background = "#fbfbf8";
inline constexpr const char* mass = "#1f4e9c";
inline constexpr const char* link = "#8a8a8a";
inline constexpr const char* compressed = "#2b6cd4";  // a link shorter than at rest
inline constexpr const char* stretched = "#d4402b";   // a link longer than at rest
inline constexpr const char* shape = "#d9822b";
inline constexpr const char* probe = "#2e8b57";
inline constexpr const char* axis = "#b0b0b0";
}  // namespace colour

}  // namespace sprung::view
