// What a run looked like, frame by frame: the masses and their positions,
// the links between them, the shapes of the pushers and the regions of the
// probes with their flags. The page, picture and sound writers read this and
// nothing else, so they do not depend on how the frames were recorded.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sprung::view {

// A position with up to three coordinates; unused ones are 0. A coordinate
// that is not a number marks a position that is not known (a mass that has
// not sent one yet).
using Point = std::array<float, 3>;

// The regions, in the coordinates of the shapes and probes that have them.
// Each is the zone in which a pusher acts or a probe reports "inside".

// Between two radii around a centre, in the plane.
struct Ring2D {
    float x, y, rmin, rmax;
    bool operator==(const Ring2D&) const = default;
};

// The strip of `depth` on the right of the directed line from P1 to P2; a
// bounded strip stops at the perpendiculars through P1 and P2 (a bar).
struct Strip2D {
    float x1, y1, x2, y2, depth;
    bool bounded;
    bool operator==(const Strip2D&) const = default;
};

// An axis-aligned box; a planar one has `dimensions` 2 and its z bounds are
// ignored.
struct Box {
    Point min, max;
    int dimensions;
    bool operator==(const Box&) const = default;
};

// A spherical shell between two radii.
struct Shell3D {
    Point centre;
    float rmin, rmax;
    bool operator==(const Shell3D&) const = default;
};

// The slab of `depth` behind a plane through `point`, against `normal`.
struct Slab3D {
    Point normal, point;
    float depth;
    bool operator==(const Slab3D&) const = default;
};

// A ring in the plane through `centre` across `normal`, between two radii,
// acting on the slab of `depth` behind it.
struct Pad3D {
    Point normal, centre;
    float rmin, rmax, depth;
    bool operator==(const Pad3D&) const = default;
};

// A thick tube around the axis through `point` along `axis`, between two
// radii and between two positions along the axis (measured from `point`).
struct Tube3D {
    Point axis, point;
    float rmin, rmax, pmin, pmax;
    bool operator==(const Tube3D&) const = default;
};

using Region = std::variant<Ring2D, Strip2D, Box, Shell3D, Slab3D, Pad3D, Tube3D>;

struct Mass {
    std::string id;          // the box id in the patch
    std::string class_name;  // mass, body2D, body3D
    int dimensions;          // 1, 2 or 3
};

// A link or spring drawn between two masses (indices into `masses`), shaded
// by how far it is stretched or compressed against its rest length (not
// shaded when that is 0 or less).
struct Link {
    std::string id;
    std::string class_name;
    std::size_t first, second;
    float rest_length = 0;
};

// A pusher's shape or a probe's region, by the box that has it.
struct Zone {
    std::string id;
    std::string class_name;
};

struct Frame {
    long step;    // 0 for the state after loading, then 1, 2, ...
    double time;  // logical milliseconds
    std::vector<Point> positions;               // one per mass
    std::vector<std::optional<Region>> shapes;  // one per shape; none while unknown
    std::vector<std::optional<Region>> probes;  // one per probe
    std::vector<bool> lit;                      // one per probe: its flag is 1
};

struct Recording {
    std::vector<Mass> masses;
    std::vector<Link> links;
    std::vector<Zone> shapes;
    std::vector<Zone> probes;
    std::vector<Frame> frames;

    // The largest dimensionality of its masses: 1, 2 or 3 (1 without masses).
    int dimensions() const;
};

// How much a run is to do: steps, or logical milliseconds of a run by the
// patch's clocks.
struct RunPlan {
    double amount;
    bool in_steps;
};

// Keeps the live state of a run and takes a frame of it at the end of each
// step: as many frames as the budget allows, spread evenly over the planned
// run (by step, or by logical time), the state after loading first and the
// last step always kept.
class Recorder {
public:
    // `layout` names the masses, links, shapes and probes; its frames are
    // ignored. The budget must be at least 2.
    Recorder(Recording layout, std::size_t frame_budget, RunPlan plan);

    void set_position(std::size_t mass, const Point& position);
    void set_shape(std::size_t shape, const Region& region);
    void set_probe_region(std::size_t probe, const Region& region);
    void set_probe_flag(std::size_t probe, bool lit);

    // The state as it is now is the frame of this step.
    void end_step(long step, double time);

    // The recording, with the frame of the last step. A shape that is known
    // only from some frame on is shown with that region in earlier frames
    // too: a pusher makes its shape known when it first acts.
    Recording finish();

private:
    // Frame i of the budget belongs at i / (budget - 1) of the plan.
    double place_of(std::size_t frame) const;

    Recording recording_;
    std::size_t budget_;
    RunPlan plan_;
    Frame live_;
    std::size_t next_frame_ = 0;  // the budget's frame that the next taken step is
    bool steps_seen_ = false;
    bool last_taken_ = false;
};

}  // namespace sprung::view
