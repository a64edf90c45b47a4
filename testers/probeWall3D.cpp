/*
 * Measures a spatial position against an oriented plane and tells whether it lies in the slab
 * behind it. Each position sends the change of the distance, the distance and then the flag. The
 * placement and the depth can be changed between positions, while lastDistance stays as the last
 * position left it.
 */
#include "testers/oriented_probe.h"
#include "common/described.h"

using namespace sprung;
using namespace sprung::testers;

static t_class* probeWall3D_class;

static void* probeWall3D_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_probeWall3D*>(newobject(probeWall3D_class));
    make_outlets(x);
    x->lastDistance = 0;
    fill_placement(x, argc, argv);
    x->Pmax = creation_argument(argc, argv, 7, 10000);
    return x;
}

// Inside: behind the plane, against its normal, less deep than Pmax.
static void probeWall3D_position3D(t_probeWall3D* x, double px, double py, double pz) {
    double d = distance_from_plane(x, {px, py, pz});
    send_distance(x, d - x->lastDistance, d);
    // in_slab gets nothing but d and the depth, so the side of the plane has to come from d. The
    // flag goes last, when the distance it belongs to is already out.
    send_flag(x->flag_outlet, in_slab(d, x->Pmax));
}

HOST_EXPORT int main(void) {
    setup(&probeWall3D_class, (creator_fn)probeWall3D_new, nullptr, sizeof(t_probeWall3D), nullptr,
          A_GIMME, 0);
    addmess((method)probeWall3D_position3D, "position3D", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    add_placement_setters<t_probeWall3D>();
    add_triple_setters<t_probeWall3D>();
    addmess((method)set_field<t_probeWall3D, &t_probeWall3D::Pmax>, "setPmax", A_DEFFLOAT, 0);
    return 0;
}

// Not stepped: it answers the positions it gets. The view shows its region.
static void probeWall3D_region(const void* record, sprung_region* region) {
    const auto& r = *static_cast<const t_probeWall3D*>(record);
    *region = {SPRUNG_SLAB_3D, {r.VX, r.VY, r.VZ, r.X, r.Y, r.Z, r.Pmax}};
}

SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description =
        sprung::described(SPRUNG_NOT_STEPPED, SPRUNG_SHOWN_AS_PROBE, 0, nullptr, probeWall3D_region);
    return &description;
}
