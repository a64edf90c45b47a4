/*
 * Judges a planar position by its signed distance from the line through two points, using the
 * record, measurement and setters shared with probeBar2D. measure_line sends the change and the
 * distance, then the flag follows from here.
 */
#include "testers/probeWall2D.h"
#include "common/described.h"

using namespace sprung;
using namespace sprung::testers;

static t_class* probeWall2D_class;

static void* probeWall2D_new(t_symbol*, long argc, t_atom* argv) {
    return new_line_probe(probeWall2D_class, argc, argv);
}

// The line is unbounded: only the signed distance decides.
static void probeWall2D_position2D(t_probeWall2D* x, double px, double py) {
    // An empty result means the points coincide and measure_line has already sent the flag 0, so
    // sending here too would give two answers.
    if (std::optional<LineMeasure> measure = measure_line(x, px, py, Change::unrounded))
        send_flag(x->flag_outlet, in_strip(measure->distance, x->Pmax));
}

HOST_EXPORT int main(void) {
    setup(&probeWall2D_class, (creator_fn)probeWall2D_new, nullptr, sizeof(t_probeWall2D), nullptr,
          A_GIMME, 0);
    addmess((method)probeWall2D_position2D, "position2D", A_DEFFLOAT, A_DEFFLOAT, 0);
    add_line_probe_setters();
    return 0;
}

// Not stepped: it answers the positions it gets. The view shows its region.
static void probeWall2D_region(const void* record, sprung_region* region) {
    // The closing 0 goes with the unbounded line; probeBar2D passes 1 for its segment.
    const auto& r = *static_cast<const t_probeWall2D*>(record);
    *region = {SPRUNG_STRIP_2D, {r.X1, r.Y1, r.X2, r.Y2, r.Pmax, 0}};
}

SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description =
        sprung::described(SPRUNG_NOT_STEPPED, SPRUNG_SHOWN_AS_PROBE, 0, nullptr, probeWall2D_region);
    return &description;
}
