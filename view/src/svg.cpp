/*
 * Builds the still picture of a run as one SVG string. The bounds of the run fix a projection from
 * world points to the picture, and the zones, paths, links and masses go through that same
 * projection, so they line up. The append functions add to one growing string, and their order is
 * the painting order: axes in one dimension, then zones, paths, links and masses, with later
 * elements covering earlier ones. Zones, links and masses show the last frame, while the paths use
 * positions from the whole run.
 */
#include "scene.h"
#include "sprung/view.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace sprung::view {
namespace {

// The same sizes also stand as plain numbers in the SVG header, the background and the axes (770
// is 800 - 30, 570 is 600 - 30), so change them together.
constexpr double width = 800, height = 600, margin = 30;
constexpr double mass_radius = 4;
// A path is drawn from at most this many of the frames, in this many
// pieces that grow darker towards the end.
constexpr std::size_t path_points = 240;
constexpr std::size_t path_pieces = 6;

// A place in the picture, where y grows downwards. World y grows upwards, so the projections
// subtract it.
struct ScreenPoint {
    double x, y;
};

// Maps a mass's position in a frame to the picture.
using Projection = std::function<ScreenPoint(const Point&, long step)>;

// The extent of one axis, used as a divisor. A zero or tiny extent gives the fallback instead:
// span(2, 2, 1) is 1.
double span(double low, double high, double fallback) {
    const double s = high - low;
    return s > 1e-9 ? s : fallback;
}

// Chooses the projection by dimension: position against step in one, a plain map in two, the
// default turned view in three. The returned functions capture by value, so they don't depend on
// the arguments staying alive.
Projection projection_of(const Recording& recording, const Scene& scene) {
    const double inner_w = width - 2 * margin, inner_h = height - 2 * margin;
    if (scene.dimensions == 1) {
        const long first = recording.frames.empty() ? 0 : recording.frames.front().step;
        const long last = recording.frames.empty() ? 1 : recording.frames.back().step;
        // At least 1, so that a single frame doesn't divide by zero. For a run from step 100 to
        // 300, step 150 lands at x = 30 + 50 / 200 * 740 = 215.
        const double steps = std::max<long>(last - first, 1);
        const double low = scene.min[0], range = span(scene.min[0], scene.max[0], 2 * scene.radius);
        // If the position never changes, the base drops by half the range to put the line at
        // mid-height. With all positions at 2 and a radius of 0.5, the range is 1, the base 1.5
        // and y = 570 - 0.5 * 540 = 300.
        const double base = scene.min[0] == scene.max[0] ? low - range / 2 : low;
        return [=](const Point& p, long step) {
            return ScreenPoint{margin + (step - first) / steps * inner_w,
                               height - margin - (p[0] - base) / range * inner_h};
        };
    }
    if (scene.dimensions == 2) {
        const double sx = span(scene.min[0], scene.max[0], 2 * scene.radius);
        const double sy = span(scene.min[1], scene.max[1], 2 * scene.radius);
        // One scale for both axes keeps circles round, and the smaller one makes both extents fit:
        // a 10 by 10 scene gets min(74, 54) = 54 pixels per unit.
        const double scale = std::min(inner_w / sx, inner_h / sy);
        const double cx = scene.centre[0], cy = scene.centre[1];
        return [=](const Point& p, long) {
            return ScreenPoint{width / 2 + (p[0] - cx) * scale, height / 2 - (p[1] - cy) * scale};
        };
    }
    // The radius is half the diagonal of the bounds, so whatever the turn, a point within them
    // stays at most 300 - 30 = 270 pixels from the middle.
    const double scale = (std::min(width, height) / 2 - margin) / scene.radius;
    return [=](const Point& p, long) {
        const Point t = turn(p, scene, default_yaw, default_pitch);
        return ScreenPoint{width / 2 + t[0] * scale, height / 2 - t[1] * scale};
    };
}

// ` name="value"`, the value with one decimal.
void append_attribute(std::string& out, const char* name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    append_coordinate(out, value);
    out += '"';
}

void append_points(std::string& out, const std::vector<ScreenPoint>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i) out += ' ';
        append_coordinate(out, points[i].x);
        out += ',';
        append_coordinate(out, points[i].y);
    }
}

// Every curve starts its own subpath with M inside the same path data. This lets the even-odd rule
// of the caller see all outlines together and leave holes open.
void append_path_data(std::string& out, const std::vector<Curve>& curves, bool closed, const Projection& project) {
    for (const Curve& curve : curves) {
        const std::vector<Point> line = curve_points(curve);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const ScreenPoint s = project(line[i], 0);
            out += i ? " L" : "M";
            append_coordinate(out, s.x);
            out += ' ';
            append_coordinate(out, s.y);
        }
        if (closed) out += " Z";
        out += ' ';
    }
}

// Writes up to two path elements, one for filled areas and one for open edges, and nothing for an
// empty outline. The class and colour go in unescaped, so they must already be valid attribute
// text.
void append_region(std::string& out, const Region& region, const Scene& scene, const Projection& project,
                   const std::string& css_class, const char* colour, double fill_opacity) {
    const Outline shape = outline(region, scene);
    if (!shape.areas.empty()) {
        out += "<path class=\"" + css_class + "\" fill=\"" + colour + '"';
        append_attribute(out, "fill-opacity", fill_opacity);
        out += " fill-rule=\"evenodd\" stroke=\"" + std::string(colour) + "\" d=\"";
        append_path_data(out, shape.areas, true, project);
        out += "\"/>\n";
    }
    if (!shape.edges.empty()) {
        out += "<path class=\"" + css_class + "\" fill=\"none\" stroke=\"" + std::string(colour) +
               "\" stroke-width=\"1.5\" d=\"";
        append_path_data(out, shape.edges, false, project);
        out += "\"/>\n";
    }
}

// The shapes, probes and lit flags of the frame are indexed like the recording's lists and must be
// as long. An entry that is unset in the last frame is skipped. A lit probe is filled at 0.3, an
// unlit one shows only its outline.
void append_zones(std::string& out, const Recording& recording, const Frame& last, const Scene& scene,
                  const Projection& project) {
    out += "<g class=\"shapes\">\n";
    for (std::size_t i = 0; i < recording.shapes.size(); ++i)
        if (last.shapes[i]) append_region(out, *last.shapes[i], scene, project, "shape", colour::shape, 0.1);
    out += "</g>\n<g class=\"probes\" stroke-dasharray=\"4 3\">\n";
    for (std::size_t i = 0; i < recording.probes.size(); ++i)
        if (last.probes[i])
            append_region(out, *last.probes[i], scene, project, last.lit[i] ? "probe lit" : "probe",
                          colour::probe, last.lit[i] ? 0.3 : 0.0);
    out += "</g>\n";
}

// The frames a path is drawn from: evenly spread, the last one included.
std::vector<std::size_t> path_frames(std::size_t frame_count) {
    std::vector<std::size_t> picked;
    const std::size_t count = std::min(frame_count, path_points);
    // Up to 240 frames, each is picked. With 1000, index 1 gives 999 / 239 = 4 and index 239 gives
    // 999, the last frame. A count of 1 is handled apart because count - 1 would divide by zero.
    for (std::size_t i = 0; i < count; ++i)
        picked.push_back(count == 1 ? frame_count - 1 : i * (frame_count - 1) / (count - 1));
    return picked;
}

void append_paths(std::string& out, const Recording& recording, const Projection& project) {
    const std::vector<std::size_t> picked = path_frames(recording.frames.size());
    out += "<g class=\"paths\" fill=\"none\" stroke=\"" + std::string(colour::mass) + "\" stroke-width=\"1.2\">\n";
    for (std::size_t mass = 0; mass < recording.masses.size(); ++mass) {
        std::vector<ScreenPoint> points;
        for (std::size_t f : picked) {
            const Frame& frame = recording.frames[f];
            if (is_known(frame.positions[mass])) points.push_back(project(frame.positions[mass], frame.step));
        }
        // A line needs two points, and with none the unsigned size() - 1 below would wrap around.
        if (points.size() < 2) continue;
        for (std::size_t piece = 0; piece < path_pieces; ++piece) {
            // Neighbouring pieces share their boundary point, so the path has no gaps: 240 points
            // give 0 to 39, then 39 to 79. With two points the first five pieces are empty and
            // only the last, darkest one is drawn.
            const std::size_t begin = piece * (points.size() - 1) / path_pieces;
            const std::size_t end = (piece + 1) * (points.size() - 1) / path_pieces;
            if (end <= begin) continue;
            out += "<polyline";
            append_attribute(out, "stroke-opacity", 0.1 + 0.5 * double(piece + 1) / path_pieces);
            out += " points=\"";
            append_points(out, {points.begin() + long(begin), points.begin() + long(end) + 1});
            out += "\"/>\n";
        }
    }
    out += "</g>\n";
}

// Needs at least one frame, for the step labels.
void append_axes(std::string& out, const Recording& recording, const Scene& scene) {
    const std::string colour = colour::axis;
    out += "<g class=\"axes\" stroke=\"" + colour + "\" fill=\"" + colour +
           "\" font-family=\"sans-serif\" font-size=\"11\">\n";
    out += "<line x1=\"30\" y1=\"570\" x2=\"770\" y2=\"570\"/><line x1=\"30\" y1=\"30\" x2=\"30\" y2=\"570\"/>\n";
    auto label = [&](double x, double y, const char* anchor, const std::string& text) {
        // Turns off the stroke inherited from the group, which would thicken the letters.
        out += "<text stroke=\"none\" text-anchor=\"" + std::string(anchor) + '"';
        append_attribute(out, "x", x);
        append_attribute(out, "y", y);
        out += '>' + escape_markup(text) + "</text>\n";
    };
    auto number = [](float v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.4g", v);
        return std::string(buffer);
    };
    label(30, 585, "start", "step " + std::to_string(recording.frames.front().step));
    label(770, 585, "end", "step " + std::to_string(recording.frames.back().step));
    label(34, 42, "start", number(scene.max[0]));
    label(34, 566, "start", number(scene.min[0]));
    out += "</g>\n";
}

}  // namespace

std::string svg_still(const Recording& recording, std::string_view title) {
    const Scene scene = scene_of(recording);
    const Projection project = projection_of(recording, scene);
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"600\" viewBox=\"0 0 800 600\">\n";
    out += "<title>" + escape_markup(title) + "</title>\n";
    out += "<rect width=\"800\" height=\"600\" fill=\"" + std::string(colour::background) + "\"/>\n";
    // Must come before back() and the axes, which need a frame. An empty recording gives just the
    // title and background.
    if (recording.frames.empty()) return out + "</svg>\n";
    const Frame& last = recording.frames.back();
    if (scene.dimensions == 1) append_axes(out, recording, scene);
    append_zones(out, recording, last, scene, project);
    append_paths(out, recording, project);
    out += "<g class=\"links\" stroke-width=\"1.5\">\n";
    for (const Link& link : recording.links) {
        const Point& a = last.positions[link.first];
        const Point& b = last.positions[link.second];
        // A coordinate that isn't finite would be written as 0 and drag the line to the picture's
        // edge.
        if (!is_known(a) || !is_known(b)) continue;
        const ScreenPoint sa = project(a, last.step), sb = project(b, last.step);
        // Measured in world units, not on screen, so the projection doesn't affect the colour. At
        // rest length 2, a length of 2.5 is fully stretched.
        const double length = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
        out += "<line stroke=\"" + strain_colour(length, link.rest_length) + '"';
        append_attribute(out, "x1", sa.x);
        append_attribute(out, "y1", sa.y);
        append_attribute(out, "x2", sb.x);
        append_attribute(out, "y2", sb.y);
        out += "/>\n";
    }
    out += "</g>\n<g class=\"masses\" fill=\"" + std::string(colour::mass) + "\">\n";
    for (std::size_t mass = 0; mass < recording.masses.size(); ++mass) {
        const Point& p = last.positions[mass];
        if (!is_known(p)) continue;
        const ScreenPoint s = project(p, last.step);
        out += "<circle class=\"mass\" data-id=\"" + escape_markup(recording.masses[mass].id) + '"';
        append_attribute(out, "cx", s.x);
        append_attribute(out, "cy", s.y);
        append_attribute(out, "r", mass_radius);
        out += "/>\n";
    }
    out += "</g>\n</svg>\n";
    return out;
}

}  // namespace sprung::view
