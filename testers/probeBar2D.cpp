#include "testers/probeWall2D.h"
#include "common/described.h"

using namespace sprung;
using namespace sprung::testers;

static t_class* probeBar2D_class;

static void* probeBar2D_new(t_symbol*, long argc, t_atom* argv) {
    return new_line_probe(probeBar2D_class, argc, argv);
}

// The wall's strip cut off at both ends of the segment, the ends excluded;
// the direction and the projections of the ends are taken as floats.
static void probeBar2D_position2D(t_probeBar2D* x, double px, double py) {
    std::optional<LineMeasure> measure = measure_line(x, px, py, Change::rounded);
    if (!measure) return;
    float tx = static_cast<float>(measure->line.ux), ty = static_cast<float>(measure->line.uy);
    double s = dot(tx, ty, px, py);
    float s1 = static_cast<float>(dot(tx, ty, x->X1, x->Y1));
    float s2 = static_cast<float>(dot(tx, ty, x->X2, x->Y2));
    send_flag(x->flag_outlet, in_strip(measure->distance, x->Pmax) && between_ends(s, s1, s2));
}

HOST_EXPORT int main(void) {
    setup(&probeBar2D_class, (creator_fn)probeBar2D_new, nullptr, sizeof(t_probeBar2D), nullptr,
          A_GIMME, 0);
    addmess((method)probeBar2D_position2D, "position2D", A_DEFFLOAT, A_DEFFLOAT, 0);
    add_line_probe_setters();
    return 0;
}

// Not stepped: it answers the positions it gets. The view shows its region.
static void probeBar2D_region(const void* record, sprung_region* region) {
    const auto& r = *static_cast<const t_probeBar2D*>(record);
    *region = {SPRUNG_STRIP_2D, {r.X1, r.Y1, r.X2, r.Y2, r.Pmax, 1}};
}

SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description =
        sprung::described(SPRUNG_NOT_STEPPED, SPRUNG_SHOWN_AS_PROBE, 0, nullptr, probeBar2D_region);
    return &description;
}
