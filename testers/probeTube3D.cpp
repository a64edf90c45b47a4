/*
 * Splits a position, relative to an anchor and an axis, into a coordinate along the axis and a
 * distance from it. The distance is sent with its change, and both values decide the flag, which
 * goes out last. The direction is fetched anew for each position, so a new placement takes effect
 * at the next one.
 */
#include "testers/oriented_probe.h"
#include "common/described.h"

using namespace sprung;
using namespace sprung::testers;

static t_class* probeTube3D_class;

static void* probeTube3D_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_probeTube3D*>(newobject(probeTube3D_class));
    make_outlets(x);
    x->lastDistance = 0;
    fill_placement(x, argc, argv);
    // The numbering goes on from 7 because fill_placement handles the placement arguments before
    // these.
    x->Rmin = creation_argument(argc, argv, 7, 0);
    x->Rmax = creation_argument(argc, argv, 8, 1);
    x->Pmin = creation_argument(argc, argv, 9, -1000);
    x->Pmax = creation_argument(argc, argv, 10, 1000);
    return x;
}

// The coordinate along the axis is taken as a float; it bounds the tube but
// is not sent.
static void probeTube3D_position3D(t_probeTube3D* x, double px, double py, double pz) {
    Vec3 p{px, py, pz};
    Vec3 axis = store_unit_direction(x);
    float along = static_cast<float>(signed_distance(p, anchor(*x), axis));
    // The rounded coordinate serves both here and in the flag test. For an axis along z through
    // the origin, position 3 4 7 has 7 along the axis and r = 5.
    double r = length(radial_offset(p, anchor(*x), axis, along));
    // Sliding along the axis gives a change of about 0, even when it carries the position past an
    // end of the tube.
    send_distance(x, r - x->lastDistance, r);
    send_flag(x->flag_outlet, in_tube(r, along, x->Rmin, x->Rmax, x->Pmin, x->Pmax));
}

HOST_EXPORT int main(void) {
    setup(&probeTube3D_class, (creator_fn)probeTube3D_new, nullptr, sizeof(t_probeTube3D), nullptr,
          A_GIMME, 0);
    addmess((method)probeTube3D_position3D, "position3D", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    add_placement_setters<t_probeTube3D>();
    addmess((method)set_field<t_probeTube3D, &t_probeTube3D::Rmin>, "setRmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeTube3D, &t_probeTube3D::Rmax>, "setRmax", A_DEFFLOAT, 0);
    add_triple_setters<t_probeTube3D>();
    addmess((method)set_field<t_probeTube3D, &t_probeTube3D::Pmin>, "setPmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeTube3D, &t_probeTube3D::Pmax>, "setPmax", A_DEFFLOAT, 0);
    return 0;
}

// Not stepped: it answers the positions it gets. The view shows its region.
static void probeTube3D_region(const void* record, sprung_region* region) {
    const auto& r = *static_cast<const t_probeTube3D*>(record);
    *region = {SPRUNG_TUBE_3D, {r.VX, r.VY, r.VZ, r.X, r.Y, r.Z, r.Rmin, r.Rmax, r.Pmin, r.Pmax}};
}

SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description =
        sprung::described(SPRUNG_NOT_STEPPED, SPRUNG_SHOWN_AS_PROBE, 0, nullptr, probeTube3D_region);
    return &description;
}
