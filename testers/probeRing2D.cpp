/*
 * Measures how far a planar position lies from a centre and whether that distance falls in a
 * half-open range. A position2D message sends the change of the distance, then the distance, then
 * the flag. The setters alter the centre and the radii for later positions but do not touch
 * lastDistance.
 */
#include "testers/probeRing2D.h"

#include "common/creation_argument.h"
#include "common/set_field.h"
#include "testers/tester.h"
#include "common/described.h"

#include <cmath>

using sprung::creation_argument;
using sprung::set_field;
using namespace sprung::testers;

static t_class* probeRing2D_class;

static void* probeRing2D_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_probeRing2D*>(newobject(probeRing2D_class));
    make_outlets(x);
    x->lastDistance = 0;
    x->X = creation_argument(argc, argv, 1, 0);
    x->Y = creation_argument(argc, argv, 2, 0);
    x->Rmin = creation_argument(argc, argv, 3, 0);
    x->Rmax = creation_argument(argc, argv, 4, 1);
    return x;
}

// The inner radius belongs to the ring, the outer one does not.
static void probeRing2D_position2D(t_probeRing2D* x, double px, double py) {
    double dx = px - x->X, dy = py - x->Y;
    double d = std::sqrt(dx * dx + dy * dy);
    send_distance(x, d - x->lastDistance, d);
    // With Rmin 1 and Rmax 2, a distance of 1 gives 1 and a distance of 2 gives 0. With Rmin 0 the
    // centre itself is inside, and with Rmin at or above Rmax nothing is. The unrounded d is
    // tested, not the float that was sent.
    send_flag(x->flag_outlet, x->Rmin <= d && d < x->Rmax);
}

HOST_EXPORT int main(void) {
    setup(&probeRing2D_class, (creator_fn)probeRing2D_new, nullptr, sizeof(t_probeRing2D), nullptr,
          A_GIMME, 0);
    addmess((method)probeRing2D_position2D, "position2D", A_DEFFLOAT, A_DEFFLOAT, 0);
    // The order of the member pointers is the order of the numbers in the message.
    addmess((method)set_fields<t_probeRing2D, &t_probeRing2D::X, &t_probeRing2D::Y>, "setXY",
            A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeRing2D, &t_probeRing2D::X>, "setX", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeRing2D, &t_probeRing2D::Y>, "setY", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeRing2D, &t_probeRing2D::Rmin>, "setRmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeRing2D, &t_probeRing2D::Rmax>, "setRmax", A_DEFFLOAT, 0);
    return 0;
}

// Not stepped: it answers the positions it gets. The view shows its region.
static void probeRing2D_region(const void* record, sprung_region* region) {
    const auto& r = *static_cast<const t_probeRing2D*>(record);
    *region = {SPRUNG_RING_2D, {r.X, r.Y, r.Rmin, r.Rmax}};
}

SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description =
        sprung::described(SPRUNG_NOT_STEPPED, SPRUNG_SHOWN_AS_PROBE, 0, nullptr, probeRing2D_region);
    return &description;
}
