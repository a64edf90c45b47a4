// Regular networks as patch files, for the examples and for benchmarks.
#include "networks.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>
#include <vector>

namespace sprung::networks {
namespace {

using nlohmann::json;

// Builds the boxes and cords of one patcher, ids "obj-1", "obj-2", ...
class Patch {
public:
    std::string box(const std::string& maxclass, const std::string& text, double x, double y, int inlets,
                    int outlets) {
        std::string id = "obj-" + std::to_string(boxes_.size() + 1);
        json box = {{"id", id},
                    {"maxclass", maxclass},
                    {"numinlets", inlets},
                    {"numoutlets", outlets},
                    {"outlettype", json::array()},
                    {"patching_rect", {x, y, 30.0 + 7.0 * static_cast<double>(text.size()), 22.0}}};
        for (int i = 0; i < outlets; ++i) box["outlettype"].push_back("");
        if (!text.empty()) box["text"] = text;
        boxes_.push_back({{"box", box}});
        return id;
    }
    std::string object(const std::string& text, double x, double y, int inlets, int outlets) {
        return box("newobj", text, x, y, inlets, outlets);
    }
    void cord(const std::string& from, int outlet, const std::string& to, int inlet) {
        lines_.push_back({{"patchline", {{"source", {from, outlet}}, {"destination", {to, inlet}}}}});
    }
    // A spring or link between two masses: each mass's position to one end,
    // each end's force back to its mass.
    void join(const std::string& a, const std::string& b, const std::string& spring) {
        cord(a, 0, spring, 0);
        cord(b, 0, spring, 1);
        cord(spring, 0, a, 0);
        cord(spring, 1, b, 0);
    }
    json document() const {
        return {{"patcher",
                 {{"fileversion", 1}, {"rect", {40.0, 80.0, 1200.0, 800.0}}, {"boxes", boxes_}, {"lines", lines_}}}};
    }

private:
    json boxes_ = json::array();
    json lines_ = json::array();
};

std::string number(double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    std::string s(text, end);
    // A whole number keeps a decimal point, so that it reads as a float.
    if (s.find_first_of(".e") == std::string::npos) s += ".";
    return s;
}

// N masses carry the string's transverse displacement; N + 1 links join
// them to each other and to the fixed ends, whose positions stay 0. When the
// patch has loaded, a message box plucks the string a third along: it
// displaces every mass into a triangle, sending "dX" to each by its name.
json string_patch(int n) {
    Patch patch;
    const double stiffness = 0.3, damping = 0.05;
    std::string link_text = "link 0. " + number(stiffness) + " " + number(damping) + " 0.";
    std::vector<std::string> masses, links;
    for (int i = 0; i <= n; ++i) links.push_back(patch.object(link_text, 20 + 150.0 * i, 120, 2, 2));
    for (int i = 0; i < n; ++i)
        masses.push_back(patch.object("mass m" + std::to_string(i + 1) + " 1. 0.", 95 + 150.0 * i, 240, 1, 3));
    const int plucked = n / 3 + 1;
    std::string load = patch.object("loadbang", 20, 20, 1, 1);
    // A message carries at most 32767 items, four a mass: a long string is
    // plucked by several message boxes.
    constexpr int masses_per_pluck = 8000;
    for (int first = 1; first <= n; first += masses_per_pluck) {
        std::string shape;
        for (int i = first; i <= std::min(n, first + masses_per_pluck - 1); ++i) {
            double d = i <= plucked ? double(i) / plucked : double(n + 1 - i) / (n + 1 - plucked);
            shape += "; m" + std::to_string(i) + " dX " + number(d);
        }
        std::string pluck = patch.box("message", shape, 20 + 150.0 * (first / masses_per_pluck), 60, 2, 1);
        patch.cord(load, 0, pluck, 0);
    }
    for (int i = 0; i < n; ++i) {
        // Link i has mass i on its right end, link i + 1 on its left end.
        patch.cord(masses[i], 0, links[i], 1);
        patch.cord(masses[i], 0, links[i + 1], 0);
        patch.cord(links[i], 1, masses[i], 0);
        patch.cord(links[i + 1], 0, masses[i], 0);
    }
    return patch.document();
}

// N columns and M rows of body2D one unit apart, from (0, 2) up; the two
// corners of the left column cannot move (bounds shut on their start). Each
// mass is joined to its right, upper and both diagonal neighbours.
json cloth_patch(int columns, int rows) {
    Patch patch;
    const double bottom = 1, lean = 0.05;
    std::string field = patch.object("pushField2D gravity 0. -0.002", 20, 20, 1, 1);
    std::string floor = patch.object("pushWall2D floor -1000. 0. 1000. 0. 2. 0. 0. 0.2 0.1", 220, 20, 1, 1);
    std::vector<std::string> masses;
    auto at = [&](int column, int row) -> const std::string& { return masses[row * columns + column]; };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            double x = column + lean * row, y = bottom + row;
            bool pinned = row == 0 && (column == 0 || column == columns - 1);
            std::string text = "body2D p" + std::to_string(column) + "_" + std::to_string(row) + " 1. " + number(x) +
                               " " + number(y);
            text += pinned ? " " + number(x) + " " + number(x) + " " + number(y) + " " + number(y)
                           : " -100000. 100000. -100000. 100000.";
            text += " 0. 0.01";
            masses.push_back(patch.object(text, 40 + 260.0 * column, 100 + 160.0 * (rows - 1 - row), 1, 3));
            patch.cord(field, 0, masses.back(), 0);
            patch.cord(floor, 0, masses.back(), 0);
        }
    }
    const double stiffness = 0.1, shear = 0.002, damping = 0.05;
    auto spring = [&](const std::string& a, const std::string& b, double length, double k, double x, double y) {
        std::string id = patch.object("spring2D s " + number(length) + " " + number(k) + " " + number(damping) +
                                          " 0.",
                                      x, y, 2, 2);
        patch.join(a, b, id);
    };
    const double diagonal = 1.4142135623730951;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            double x = 40 + 260.0 * column, y = 100 + 160.0 * (rows - 1 - row);
            if (column + 1 < columns) spring(at(column, row), at(column + 1, row), 1, stiffness, x + 130, y + 40);
            if (row + 1 < rows) spring(at(column, row), at(column, row + 1), 1, stiffness, x, y - 80);
            if (column + 1 < columns && row + 1 < rows) {
                spring(at(column, row), at(column + 1, row + 1), diagonal, shear, x + 130, y - 60);
                spring(at(column + 1, row), at(column, row + 1), diagonal, shear, x + 130, y - 100);
            }
        }
    }
    return patch.document();
}

// N columns and M rows of body2D one unit apart, the top row at y = M, hung
// by its two top corners. A heavy body2D, kicked at load time by one
// "force2D", flies through the middle of it without damping; its position
// moves a pushRing2D (route position2D -> prepend setXY), whose ring pushes
// every mass of the curtain away from it.
json curtain_patch(int columns, int rows) {
    Patch patch;
    const double top = rows, radius = 1.;
    std::string field = patch.object("pushField2D gravity 0. -0.002", 20, 20, 1, 1);
    std::string load = patch.object("loadbang", 260, 20, 1, 1);
    std::string kick = patch.box("message", "force2D 0.05 0.", 260, 60, 2, 1);
    // The ball stops at its right bound, two units past the curtain.
    std::string ball = patch.object("body2D ball 1. -3. " + number(top / 2 + 0.5) + " -100000. " +
                                        number(columns + 1) + " -100000. 100000.",
                                    260, 100, 1, 3);
    std::string position = patch.object("route position2D", 260, 140, 2, 2);
    std::string move = patch.object("prepend setXY", 260, 180, 1, 1);
    std::string ring = patch.object("pushRing2D hammer -3. " + number(top / 2 + 0.5) + " 0. " + number(radius) +
                                        " 0.01 0. 0.2 0. 0. 0. 0.05",
                                    260, 220, 1, 1);
    patch.cord(load, 0, kick, 0);
    patch.cord(kick, 0, ball, 0);
    patch.cord(ball, 0, position, 0);
    patch.cord(position, 0, move, 0);
    patch.cord(move, 0, ring, 0);
    std::vector<std::string> masses;
    auto at = [&](int column, int row) -> const std::string& { return masses[row * columns + column]; };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            double x = column, y = top - row;
            bool pinned = row == 0 && (column == 0 || column == columns - 1);
            std::string text = "body2D c" + std::to_string(column) + "_" + std::to_string(row) + " 1. " +
                               number(x) + " " + number(y);
            if (pinned) text += " " + number(x) + " " + number(x) + " " + number(y) + " " + number(y);
            else text += " -100000. 100000. -100000. 100000.";
            text += " 0. 0.005";
            masses.push_back(patch.object(text, 460 + 260.0 * column, 100 + 160.0 * row, 1, 3));
            patch.cord(field, 0, masses.back(), 0);
            patch.cord(ring, 0, masses.back(), 0);
        }
    }
    const double stiffness = 0.2, shear = 0.05, damping = 0.05, diagonal = 1.4142135623730951;
    auto spring = [&](const std::string& a, const std::string& b, double length, double k, double x, double y) {
        std::string id = patch.object("spring2D s " + number(length) + " " + number(k) + " " + number(damping) +
                                          " 0.",
                                      x, y, 2, 2);
        patch.join(a, b, id);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            double x = 460 + 260.0 * column, y = 100 + 160.0 * row;
            if (column + 1 < columns) spring(at(column, row), at(column + 1, row), 1, stiffness, x + 130, y + 40);
            if (row + 1 < rows) spring(at(column, row), at(column, row + 1), 1, stiffness, x, y + 80);
            if (column + 1 < columns && row + 1 < rows) {
                spring(at(column, row), at(column + 1, row + 1), diagonal, shear, x + 130, y + 60);
                spring(at(column + 1, row), at(column, row + 1), diagonal, shear, x + 130, y + 100);
            }
        }
    }
    return patch.document();
}

// N columns and M rows of body2D one unit apart, each joined by a spring2D
// to its right and upper neighbour; no pushers. The springs are a little
// shorter at rest than the spacing, so the grid draws itself together.
json grid_patch(int columns, int rows) {
    Patch patch;
    std::vector<std::string> masses;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            masses.push_back(patch.object("body2D g" + std::to_string(column) + "_" + std::to_string(row) + " " +
                                              number(kGrid.mass) + " " + number(column) + " " + number(row) +
                                              " -100000. 100000. -100000. 100000. 0. " + number(kGrid.body_damping),
                                          40 + 260.0 * column, 100 + 160.0 * (rows - 1 - row), 1, 3));
    const std::string spring_text = "spring2D s " + number(kGrid.rest_length) + " " + number(kGrid.stiffness) + " " +
                                    number(kGrid.damping) + " " + number(kGrid.end_damping);
    auto spring = [&](int a, int b, double x, double y) {
        std::string id = patch.object(spring_text, x, y, 2, 2);
        patch.join(masses[a], masses[b], id);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            double x = 40 + 260.0 * column, y = 100 + 160.0 * (rows - 1 - row);
            int here = row * columns + column;
            if (column + 1 < columns) spring(here, here + 1, x + 130, y + 40);
            if (row + 1 < rows) spring(here, here + columns, x, y - 80);
        }
    }
    return patch.document();
}

// N x M x L body3D one unit apart, each joined by a spring3D to its
// neighbour along x, y and z; no pushers.
json lattice_patch(int nx, int ny, int nz) {
    Patch patch;
    std::vector<std::string> masses;
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x)
                masses.push_back(patch.object("body3D l" + std::to_string(x) + "_" + std::to_string(y) + "_" +
                                                  std::to_string(z) + " " + number(kGrid.mass) + " " + number(x) +
                                                  " " + number(y) + " " + number(z) +
                                                  " -100000. 100000. -100000. 100000. -100000. 100000. 0. " +
                                                  number(kGrid.body_damping),
                                              40 + 260.0 * (x + nx * z), 100 + 160.0 * y, 1, 3));
    const std::string spring_text = "spring3D s " + number(kGrid.rest_length) + " " + number(kGrid.stiffness) + " " +
                                    number(kGrid.damping) + " " + number(kGrid.end_damping);
    auto spring = [&](std::size_t a, std::size_t b) {
        std::string id = patch.object(spring_text, 0, 0, 2, 2);
        patch.join(masses[a], masses[b], id);
    };
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                std::size_t here = (static_cast<std::size_t>(z) * ny + y) * nx + x;
                if (x + 1 < nx) spring(here, here + 1);
                if (y + 1 < ny) spring(here, here + nx);
                if (z + 1 < nz) spring(here, here + static_cast<std::size_t>(nx) * ny);
            }
    return patch.document();
}

// Objects one key a line, tab-indented; lists of numbers or strings on one
// line, as the host writes its patch files.
void write(std::ostream& out, const json& value, int depth) {
    auto indent = [&](int level) { out << std::string(static_cast<std::size_t>(level), '\t'); };
    bool nested = value.is_object() ||
                  (value.is_array() && std::any_of(value.begin(), value.end(), [](const json& v) {
                       return v.is_structured();
                   }));
    if (!nested) {
        out << value.dump();
        return;
    }
    out << (value.is_object() ? "{" : "[") << '\n';
    bool first = true;
    for (const auto& [key, item] : value.items()) {
        if (!first) out << ",\n";
        first = false;
        indent(depth + 1);
        if (value.is_object()) out << json(key).dump() << " : ";
        write(out, item, depth + 1);
    }
    out << '\n';
    indent(depth);
    out << (value.is_object() ? "}" : "]");
}

std::string text_of(const json& patch) {
    std::ostringstream out;
    write(out, patch, 0);
    out << '\n';
    return out.str();
}

}  // namespace

std::string string_network(int masses) { return text_of(string_patch(masses)); }
std::string sounding_string_network(int masses) {
    json patch = string_patch(masses);
    json& boxes = patch["patcher"]["boxes"];
    json& lines = patch["patcher"]["lines"];
    for (std::size_t i = 0, count = boxes.size(); i < count; ++i) {
        const json& mass = boxes[i]["box"];
        if (!mass.value("text", "").starts_with("mass ")) continue;
        std::string id = mass["id"].get<std::string>() + "-sig";
        boxes.push_back({{"box",
                          {{"id", id},
                           {"maxclass", "newobj"},
                           {"numinlets", 1},
                           {"numoutlets", 1},
                           {"outlettype", {"signal"}},
                           {"patching_rect", {mass["patching_rect"][0], 300.0, 40.0, 22.0}},
                           {"text", "sig~"}}}});
        lines.push_back({{"patchline", {{"source", {mass["id"], 0}}, {"destination", {id, 0}}}}});
    }
    return text_of(patch);
}
std::string cloth_network(int columns, int rows) { return text_of(cloth_patch(columns, rows)); }
std::string curtain_network(int columns, int rows) { return text_of(curtain_patch(columns, rows)); }
std::string grid_network(int columns, int rows) { return text_of(grid_patch(columns, rows)); }
std::string lattice_network(int nx, int ny, int nz) { return text_of(lattice_patch(nx, ny, nz)); }

}  // namespace sprung::networks
