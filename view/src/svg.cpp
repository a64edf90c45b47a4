/*
 * Writes a recording as one SVG text: the last frame's regions, links and masses, with the paths
 * that led there. svg_still measures the scene, derives a Mapping from it and makes a Projection,
 * the function through which masses, links, paths and regions reach the screen. The helpers then
 * append their elements to one shared string, and since SVG paints in document order, the order of
 * the calls decides what lies on top. A run on one coordinate becomes a plot with axes, a planar
 * run gets rulers, and a spatial run gets a turned view with a small axis cross.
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

// In pixels. svg_still repeats 800 and 600 as literals in the svg and rect elements, so a new size
// must be entered there too.
constexpr double width = 800, height = 600, margin = 30;
constexpr double mass_radius = 4;
// A path is drawn from at most this many of the frames, in this many
// pieces that grow darker towards the end.
constexpr std::size_t path_points = 240;
constexpr std::size_t path_pieces = 6;

struct ScreenPoint {
    double x, y;
};

// Maps a mass's position in a frame to the picture.
using Projection = std::function<ScreenPoint(const Point&, long step)>;

// The fallback keeps later divisions by the extent away from zero, as when nothing moved along a
// coordinate.
double span(double low, double high, double fallback) {
    const double s = high - low;
    return s > 1e-9 ? s : fallback;
}

// How world coordinates map onto the picture: a planar or spatial run is
// drawn at `scale` pixels a unit around the scene's centre; a run on one
// coordinate is a plot of the position (from `base`, `range` high) over the
// steps from `first_step` to `last_step`.
struct Mapping {
    // The spatial case leaves cx and cy at 0, because turn() already subtracts the scene centre. A
    // plot does not use these three.
    double scale = 1, cx = 0, cy = 0;
    long first_step = 0, last_step = 1;
    double base = 0, range = 1;
};

// With the sizes above, 740 by 540 pixels.
constexpr double inner_w = width - 2 * margin, inner_h = height - 2 * margin;
// A plot leaves a column on its right for the legend of its lines.
constexpr double plot_legend_width = 100, plot_w = inner_w - plot_legend_width;

Mapping mapping_of(const Recording& recording, const Scene& scene) {
    Mapping m;
    if (scene.dimensions == 1) {
        m.first_step = recording.frames.empty() ? 0 : recording.frames.front().step;
        // At least one step after the first, so that a recording with a single frame does not
        // divide by zero in the projection; its points then land on the left edge.
        m.last_step = std::max(recording.frames.empty() ? 1 : recording.frames.back().step, m.first_step + 1);
        m.range = span(scene.min[0], scene.max[0], 2 * scene.radius);
        // When the position never changed, the base moves down by half the range, which puts the
        // flat line at mid-height: at position 3 with radius 0.5 the range is 1 and the base 2.5.
        m.base = scene.min[0] == scene.max[0] ? scene.min[0] - m.range / 2 : scene.min[0];
    } else if (scene.dimensions == 2) {
        const double sx = span(scene.min[0], scene.max[0], 2 * scene.radius);
        const double sy = span(scene.min[1], scene.max[1], 2 * scene.radius);
        // One scale for both directions keeps circles round, and the tighter direction decides it.
        // An extent of 10 by 5 gives min(740 / 10, 540 / 5) = 74 pixels a unit.
        m.scale = std::min(inner_w / sx, inner_h / sy);
        m.cx = scene.centre[0];
        m.cy = scene.centre[1];
    } else {
        // The view radius must fit between the centre and the nearer edges, less the margin: 270
        // pixels here, so a radius of 5 gives 54 pixels a unit.
        m.scale = (std::min(width, height) / 2 - margin) / view_radius(recording, scene);
    }
    return m;
}

// The lambdas capture by value, copying the mapping and, for the spatial view, the scene, so the
// result may outlive both arguments. Each subtracts its vertical term because y grows downwards in
// SVG.
Projection projection_of(const Scene& scene, const Mapping& m) {
    if (scene.dimensions == 1) {
        const double steps = double(m.last_step - m.first_step);
        return [=](const Point& p, long step) {
            // For steps 0 to 100, step 50 lands at 30 + 0.5 * 640 = 350. append_axes repeats this
            // formula for its ticks, so the two must change together.
            return ScreenPoint{margin + (step - m.first_step) / steps * plot_w,
                               height - margin - (p[0] - m.base) / m.range * inner_h};
        };
    }
    if (scene.dimensions == 2)
        return [=](const Point& p, long) {
            return ScreenPoint{width / 2 + (p[0] - m.cx) * m.scale, height / 2 - (p[1] - m.cy) * m.scale};
        };
    // A parallel projection: after the turn the depth t[2] is dropped, so distance from the viewer
    // does not change sizes.
    return [=](const Point& p, long) {
        const Point t = turn(p, scene, default_yaw, default_pitch);
        return ScreenPoint{width / 2 + t[0] * m.scale, height / 2 - t[1] * m.scale};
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

// Writes all curves into the data of a single path, each starting with its own M. The even-odd
// rule needs this: the inner circle of a ring cuts a hole only when it shares a path with the
// outer one.
void append_path_data(std::string& out, const std::vector<Curve>& curves, bool closed, const Projection& project) {
    for (const Curve& curve : curves) {
        const std::vector<Point> line = curve_points(curve);
        for (std::size_t i = 0; i < line.size(); ++i) {
            // An outline belongs to no frame, so the step is just 0; the planar and spatial
            // projections ignore it.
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

// The class and the colour go into the markup unescaped, so callers must pass plain words, as
// append_zones does with its constants.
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

// The last frame's shapes, probes and lit are indexed like the recording's own lists. An entry
// without a region in that frame is left out.
void append_zones(std::string& out, const Recording& recording, const Frame& last, const Scene& scene,
                  const Projection& project) {
    out += "<g class=\"shapes\">\n";
    // A field acts everywhere in its box, often around the whole scene: its
    // outline alone, so that it does not tint the picture.
    for (std::size_t i = 0; i < recording.shapes.size(); ++i)
        if (last.shapes[i])
            append_region(out, *last.shapes[i], scene, project, "shape", colour::shape,
                          recording.shapes[i].class_name.starts_with("pushField") ? 0.0 : 0.1);
    // The dashes are set on the group, so the outlines of all probes inherit them.
    out += "</g>\n<g class=\"probes\" stroke-dasharray=\"4 3\">\n";
    for (std::size_t i = 0; i < recording.probes.size(); ++i)
        if (last.probes[i])
            append_region(out, *last.probes[i], scene, project, last.lit[i] ? "probe lit" : "probe",
                          colour::probe, last.lit[i] ? 0.3 : 0.0);
    out += "</g>\n";
}

// The frames a path is drawn from: evenly spread, the last one included.
// A plot draws every frame, so that no cycle is lost between two points.
std::vector<std::size_t> path_frames(std::size_t frame_count, bool plot) {
    std::vector<std::size_t> picked;
    // Up to the limit, each frame is picked once. With 1000 frames, 240 are picked at i * 999 /
    // 239: 0, 4, 8 and so on up to 999. A count of 1 is handled apart because the divisor would be
    // 0, and with no frames the loop does not run.
    const std::size_t count = plot ? frame_count : std::min(frame_count, path_points);
    for (std::size_t i = 0; i < count; ++i)
        picked.push_back(count == 1 ? frame_count - 1 : i * (frame_count - 1) / (count - 1));
    return picked;
}

// Lines of a plot, told apart by colour; after the last the colours repeat.
constexpr const char* plot_colours[] = {"#1f4e9c", "#d4402b", "#2e8b57", "#d9822b", "#7b3fa0", "#2aa3b8",
                                        "#8c564b", "#c2378f", "#6b8e23", "#555555", "#b8860b", "#4169e1"};

// Used by both the lines and the legend, which keeps their colours matched. With twelve colours,
// mass 12 has the colour of mass 0 again.
const char* plot_colour(std::size_t mass) { return plot_colours[mass % std::size(plot_colours)]; }

// Behind each mass the way it came, fading into the past; on a plot, each
// mass's whole line in a colour of its own.
void append_paths(std::string& out, const Recording& recording, const Scene& scene, const Projection& project) {
    const bool plot = scene.dimensions == 1;
    const std::vector<std::size_t> picked = path_frames(recording.frames.size(), plot);
    out += "<g class=\"paths\" fill=\"none\" stroke=\"" + std::string(colour::mass) + "\" stroke-width=\"1.2\">\n";
    for (std::size_t mass = 0; mass < recording.masses.size(); ++mass) {
        std::vector<ScreenPoint> points;
        // Frames where the position is unknown are passed over, so the line runs straight from the
        // last known point to the next.
        for (std::size_t f : picked) {
            const Frame& frame = recording.frames[f];
            if (is_known(frame.positions[mass])) points.push_back(project(frame.positions[mass], frame.step));
        }
        // One point makes no line, and with none at all the unsigned size() - 1 below would wrap
        // around.
        if (points.size() < 2) continue;
        if (plot) {
            out += "<polyline stroke=\"" + std::string(plot_colour(mass)) + "\" points=\"";
            append_points(out, points);
            out += "\"/>\n";
            continue;
        }
        for (std::size_t piece = 0; piece < path_pieces; ++piece) {
            // The pieces divide the segments, not the points, and neighbours share an end point so
            // that no gap shows. 240 points have 239 segments: the first piece runs from point 0
            // to 39, the second from 39 to 79.
            const std::size_t begin = piece * (points.size() - 1) / path_pieces;
            const std::size_t end = (piece + 1) * (points.size() - 1) / path_pieces;
            // A path with fewer segments than pieces leaves some pieces empty. With 3 points only
            // the third and the sixth piece hold a segment.
            if (end <= begin) continue;
            out += "<polyline";
            // Rises from about 0.18 for the oldest piece to 0.6 for the newest; append_attribute
            // rounds these to one decimal.
            append_attribute(out, "stroke-opacity", 0.1 + 0.5 * double(piece + 1) / path_pieces);
            out += " points=\"";
            // The range constructor excludes its end, hence the + 1 to include the shared point.
            append_points(out, {points.begin() + long(begin), points.begin() + long(end) + 1});
            out += "\"/>\n";
        }
    }
    out += "</g>\n";
}

// Round values from `low` to `high`, about `count` of them, a step of 1, 2
// or 5 times a power of ten apart.
struct Ticks {
    double step;
    std::vector<double> values;
    int decimals;  // enough to write every value exactly
};

// Takes the rough distance between ticks and rounds it up to the next 1, 2, 5 or 10 times its
// power of ten. From 0 to 23 with a count of 8, rough is 2.875 and the power 1, so the step is 5
// and the values are 0, 5, 10, 15 and 20.
Ticks ticks_between(double low, double high, int count) {
    Ticks ticks{1, {}, 0};
    // Written as a negation so that NaN bounds end here too. The caller then gets a step of 1 and
    // no values.
    if (!(high > low) || !std::isfinite(high - low)) return ticks;
    const double rough = (high - low) / count;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (double factor : {1., 2., 5., 10.})
        if (factor * power >= rough) {
            ticks.step = factor * power;
            break;
        }
    // The small addition keeps a logarithm that falls just under a whole number from asking for
    // one decimal too many. A step of 0.2 has logarithm -0.7, floored to -1, so one decimal; a
    // step of 20 needs none.
    ticks.decimals = std::max(0, int(-std::floor(std::log10(ticks.step) + 1e-9)));
    // Starts at the first multiple of the step at or above low. The tolerance at the top keeps a
    // last tick that summed rounding errors push slightly past high, and values next to zero
    // become exactly 0, so that no label reads "-0".
    for (double v = std::ceil(low / ticks.step) * ticks.step; v <= high + ticks.step * 1e-9; v += ticks.step)
        ticks.values.push_back(std::abs(v) < ticks.step * 1e-9 ? 0 : v);
    return ticks;
}

std::string tick_text(double value, int decimals) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// The guides' lines and words, in the axis colour.
class Guides {
public:
    // Opens a group that the destructor closes, so whatever is appended while the object lives
    // falls inside it. The string must outlive the object, and a second Guides made meanwhile
    // would nest its group in this one.
    explicit Guides(std::string& out) : out_(out) {
        out_ += "<g class=\"guides\" stroke=\"" + std::string(colour::axis) + "\" fill=\"#555555\" "
                "font-family=\"sans-serif\" font-size=\"11\">\n";
    }
    ~Guides() { out_ += "</g>\n"; }
    void line(double x1, double y1, double x2, double y2, const char* stroke = colour::axis) {
        out_ += "<line class=\"guide\" stroke=\"" + std::string(stroke) + '"';
        append_attribute(out_, "x1", x1);
        append_attribute(out_, "y1", y1);
        append_attribute(out_, "x2", x2);
        append_attribute(out_, "y2", y2);
        out_ += "/>\n";
    }
    // The group sets a stroke, which the letters would inherit as an outline; stroke "none"
    // prevents that. The words are escaped here, so callers pass them raw.
    void text(double x, double y, const char* anchor, const std::string& words) {
        out_ += "<text stroke=\"none\" text-anchor=\"" + std::string(anchor) + '"';
        append_attribute(out_, "x", x);
        append_attribute(out_, "y", y);
        out_ += '>' + escape_markup(words) + "</text>\n";
    }
    // Lets the legend write its own marks inside the open group.
    std::string& out() { return out_; }

private:
    std::string& out_;
};

// Rulers along the bottom and the left edge, in the patch's units.
void append_rulers(std::string& out, const Mapping& m) {
    Guides g(out);
    const double bottom = height - margin / 2, left = margin / 2;
    g.line(margin, bottom, width - margin, bottom);
    g.line(left, margin, left, height - margin);
    // Undoes the planar projection to find the world x at both ends of the ruler. With a centre of
    // 0 and 74 pixels a unit that is -5 to 5, which gives ticks at -4, -2, 0, 2 and 4.
    const Ticks across = ticks_between(m.cx + (margin - width / 2) / m.scale, m.cx + (width / 2 - margin) / m.scale, 8);
    for (double x : across.values) {
        const double at = width / 2 + (x - m.cx) * m.scale;
        g.line(at, bottom - 4, at, bottom);
        g.text(at, bottom + 12, "middle", tick_text(x, across.decimals));
    }
    const Ticks up = ticks_between(m.cy - (height / 2 - margin) / m.scale, m.cy + (height / 2 - margin) / m.scale, 6);
    for (double y : up.values) {
        const double at = height / 2 - (y - m.cy) * m.scale;
        g.line(left, at, left + 4, at);
        g.text(left + 6, at + 4, "start", tick_text(y, up.decimals));
    }
}

// A bar of a round length, bottom right, with its length in the patch's units.
void append_scale_bar(std::string& out, double scale) {
    // Only the step is used. Rounding up makes the bar at least about 120 pixels long and at most
    // about 300: at 74 pixels a unit, 1.62 becomes 2 units, or 148 pixels.
    const Ticks bar = ticks_between(0, 120 / scale, 1);
    const double length = bar.step * scale, right = width - margin, y = height - margin - 8;
    Guides g(out);
    g.line(right - length, y, right, y, "#555555");
    g.line(right - length, y - 4, right - length, y + 4, "#555555");
    g.line(right, y - 4, right, y + 4, "#555555");
    const std::string units = tick_text(bar.step, bar.decimals);
    g.text(right - length / 2, y - 7, "middle", units + (units == "1" ? " unit" : " units"));
}

// The directions of x, y and z as the view turns them, bottom left.
void append_gizmo(std::string& out, const Scene& scene) {
    Guides g(out);
    const double ox = margin + 40, oy = height - margin - 40, reach = 32;
    // Subtracting the turned centre from each turned tip leaves the direction alone. An axis
    // pointing towards the viewer therefore looks short.
    const Point origin = turn(scene.centre, scene, default_yaw, default_pitch);
    const char* names[] = {"x", "y", "z"};
    for (int axis = 0; axis < 3; ++axis) {
        Point tip = scene.centre;
        tip[axis] += 1;
        const Point t = turn(tip, scene, default_yaw, default_pitch);
        const double dx = t[0] - origin[0], dy = t[1] - origin[1];
        const double x = ox + dx * reach, y = oy - dy * reach;
        g.line(ox, oy, x, y, "#555555");
        g.text(ox + dx * (reach + 9), oy - dy * (reach + 9) + 4, "middle", names[axis]);
    }
}

// What the marks are, top left: only the kinds the picture holds.
void append_legend(std::string& out, const Recording& recording, const Scene& scene) {
    Guides g(out);
    // The plot's lines end at x = 670, so its legend starts at 700, in the column kept free for
    // it.
    const double left = scene.dimensions == 1 ? width - plot_legend_width : margin;
    double y = margin;
    // Draws one row and moves y down for the next, so the order of the calls is the order of the
    // rows. The mark is called with its centre.
    auto entry = [&](const std::string& words, auto&& mark) {
        mark(left + 10, y);
        g.text(left + 24, y + 4, "start", words);
        y += 15;
    };
    auto swatch = [&](const char* stroke, bool dashed = false) {
        // The stroke and the dash flag are copied, since swatch has returned by the time entry
        // calls the mark; g is held by reference and lasts until append_legend ends.
        return [&g, stroke, dashed](double x, double at) {
            g.out() += "<line class=\"key\" stroke=\"" + std::string(stroke) + "\" stroke-width=\"2\"" +
                       (dashed ? " stroke-dasharray=\"4 3\"" : "");
            append_attribute(g.out(), "x1", x - 8);
            append_attribute(g.out(), "y1", at);
            append_attribute(g.out(), "x2", x + 8);
            append_attribute(g.out(), "y2", at);
            g.out() += "/>\n";
        };
    };
    if (scene.dimensions == 1) {
        for (std::size_t mass = 0; mass < recording.masses.size(); ++mass)
            entry(recording.masses[mass].id, swatch(plot_colour(mass)));
        return;
    }
    entry("mass, with its path", [&](double x, double at) {
        g.out() += "<circle class=\"key\" stroke=\"none\" fill=\"" + std::string(colour::mass) + '"';
        append_attribute(g.out(), "cx", x);
        append_attribute(g.out(), "cy", at);
        append_attribute(g.out(), "r", mass_radius);
        g.out() += "/>\n";
    });
    if (!recording.links.empty()) {
        entry("link at rest", swatch(colour::link));
        entry("stretched", swatch(colour::stretched));
        entry("compressed", swatch(colour::compressed));
    }
    if (!recording.shapes.empty()) entry("pusher's shape", swatch(colour::shape));
    if (!recording.probes.empty()) entry("probe's region (filled: inside)", swatch(colour::probe, true));
}

// The plot's axes: steps along the bottom, positions up the left, each with
// round ticks.
void append_axes(std::string& out, const Mapping& m) {
    Guides g(out);
    const double bottom = height - margin, right = margin + plot_w;
    g.line(margin, bottom, right, bottom);
    g.line(margin, margin, margin, bottom);
    const Ticks steps = ticks_between(double(m.first_step), double(m.last_step), 8);
    for (double step : steps.values) {
        const double at = margin + (step - m.first_step) / double(m.last_step - m.first_step) * plot_w;
        g.line(at, bottom, at, bottom + 4);
        g.text(at, bottom + 15, "middle", tick_text(step, 0));
    }
    g.text(right, bottom - 6, "end", "step");
    const Ticks up = ticks_between(m.base, m.base + m.range, 6);
    for (double value : up.values) {
        // The same height formula as in projection_of, so that a tick lines up with the points of
        // its value.
        const double at = bottom - (value - m.base) / m.range * inner_h;
        g.line(margin - 4, at, margin, at);
        g.text(margin - 6, at + 4, "end", tick_text(value, up.decimals));
    }
    g.text(margin + 6, margin - 8, "start", "position");
}

}  // namespace

std::string svg_still(const Recording& recording, std::string_view title) {
    const Scene scene = scene_of(recording);
    const Mapping mapping = mapping_of(recording, scene);
    const Projection project = projection_of(scene, mapping);
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"600\" viewBox=\"0 0 800 600\">\n";
    out += "<title>" + escape_markup(title) + "</title>\n";
    out += "<rect width=\"800\" height=\"600\" fill=\"" + std::string(colour::background) + "\"/>\n";
    // Without frames there is no last one to draw, so the picture stays an empty titled
    // background.
    if (recording.frames.empty()) return out + "</svg>\n";
    const Frame& last = recording.frames.back();
    if (scene.dimensions == 1) append_axes(out, mapping);
    if (scene.dimensions == 2) append_rulers(out, mapping);
    // Regions come first, then paths, links and masses, so that the masses stay visible on top.
    append_zones(out, recording, last, scene, project);
    append_paths(out, recording, scene, project);
    out += "<g class=\"links\" stroke-width=\"1.5\">\n";
    for (const Link& link : recording.links) {
        const Point& a = last.positions[link.first];
        const Point& b = last.positions[link.second];
        if (!is_known(a) || !is_known(b)) continue;
        const ScreenPoint sa = project(a, last.step), sb = project(b, last.step);
        // Measured in world coordinates, not on the screen, so that the turn of a spatial view
        // does not make a link look compressed.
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
    out += "</g>\n";
    // A plot has no common scale for its two directions, so it gets no bar.
    if (scene.dimensions > 1) append_scale_bar(out, mapping.scale);
    if (scene.dimensions == 3) append_gizmo(out, scene);
    append_legend(out, recording, scene);
    out += "</svg>\n";
    return out;
}

}  // namespace sprung::view
