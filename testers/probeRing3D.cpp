#include "testers/oriented_probe.h"
#include "common/described.h"

using namespace sprung;
using namespace sprung::testers;

static t_class* probeRing3D_class;

// Outlets right to left: distance, change, flag.
static void* probeRing3D_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_probeRing3D*>(newobject(probeRing3D_class));
    x->distance_outlet = outlet_new(x, nullptr);
    x->change_outlet = outlet_new(x, nullptr);
    x->flag_outlet = outlet_new(x, nullptr);
    x->lastDistance = 0;
    fill_placement(x, argc, argv);
    x->Rmin = creation_argument(argc, argv, 7, 0);
    x->Rmax = creation_argument(argc, argv, 8, 1);
    x->Pmax = creation_argument(argc, argv, 9, 10000);
    return x;
}

// Inside: in the wall's slab behind the ring's plane, and at a distance r from
// the axis through the centre along the normal with Rmin <= r < Rmax, the
// inner radius included as for the planar ring.
static void probeRing3D_position3D(t_probeRing3D* x, double px, double py, double pz) {
    Vec3 p{px, py, pz};
    double d = distance_from_plane(x, p);
    send_distance(x, d - x->lastDistance, d);
    double r = ring_radius(p, anchor(*x), d);
    send_flag(x->flag_outlet, in_slab(d, x->Pmax) && x->Rmin <= r && r < x->Rmax);
}

HOST_EXPORT int main(void) {
    setup(&probeRing3D_class, (creator_fn)probeRing3D_new, nullptr, sizeof(t_probeRing3D), nullptr,
          A_GIMME, 0);
    addmess((method)probeRing3D_position3D, "position3D", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    add_placement_setters<t_probeRing3D>();
    addmess((method)set_field<t_probeRing3D, &t_probeRing3D::Rmin>, "setRmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeRing3D, &t_probeRing3D::Rmax>, "setRmax", A_DEFFLOAT, 0);
    add_triple_setters<t_probeRing3D>();
    addmess((method)set_field<t_probeRing3D, &t_probeRing3D::Pmax>, "setPmax", A_DEFFLOAT, 0);
    return 0;
}

// Not stepped: it answers the positions it gets. The view shows its region.
static void probeRing3D_region(const void* record, sprung_region* region) {
    const auto& r = *static_cast<const t_probeRing3D*>(record);
    *region = {SPRUNG_PAD_3D, {r.VX, r.VY, r.VZ, r.X, r.Y, r.Z, r.Rmin, r.Rmax, r.Pmax}};
}

SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description =
        sprung::described(SPRUNG_NOT_STEPPED, SPRUNG_SHOWN_AS_PROBE, 0, nullptr, probeRing3D_region);
    return &description;
}
