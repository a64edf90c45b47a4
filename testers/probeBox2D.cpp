/*
 * Tests a planar position against the four bounds in the record and sends 1 or 0 from a single
 * outlet. Setters replace one bound at a time. Nothing of a position is stored, so an answer
 * depends only on that position and the current bounds.
 */
#include "testers/probeBox2D.h"

#include "common/creation_argument.h"
#include "common/set_field.h"
#include "testers/tester.h"
#include "common/described.h"

using sprung::creation_argument;
using sprung::set_field;
using sprung::testers::send_flag;

static t_class* probeBox2D_class;

static void* probeBox2D_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_probeBox2D*>(newobject(probeBox2D_class));
    x->flag_outlet = outlet_new(x, nullptr);
    x->Xmin = creation_argument(argc, argv, 1, -1);
    x->Xmax = creation_argument(argc, argv, 2, 1);
    x->Ymin = creation_argument(argc, argv, 3, -1);
    x->Ymax = creation_argument(argc, argv, 4, 1);
    return x;
}

// The edges lie outside.
static void probeBox2D_position2D(t_probeBox2D* x, double px, double py) {
    // The float bounds are widened to double here: an Xmax of 0.1 is held as about 0.1000000015,
    // so a px of 0.1 in double still passes. With Xmin at or above Xmax no position does.
    send_flag(x->flag_outlet, x->Xmin < px && px < x->Xmax && x->Ymin < py && py < x->Ymax);
}

HOST_EXPORT int main(void) {
    setup(&probeBox2D_class, (creator_fn)probeBox2D_new, nullptr, sizeof(t_probeBox2D), nullptr,
          A_GIMME, 0);
    addmess((method)probeBox2D_position2D, "position2D", A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBox2D, &t_probeBox2D::Xmin>, "setXmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBox2D, &t_probeBox2D::Ymin>, "setYmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBox2D, &t_probeBox2D::Xmax>, "setXmax", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBox2D, &t_probeBox2D::Ymax>, "setYmax", A_DEFFLOAT, 0);
    return 0;
}

// Not stepped: it answers the positions it gets. The view shows its region.
static void probeBox2D_region(const void* record, sprung_region* region) {
    // The region takes the minimum corner first, then the maximum, unlike the creation arguments,
    // which pair the bounds by axis.
    const auto& r = *static_cast<const t_probeBox2D*>(record);
    *region = {SPRUNG_BOX, {r.Xmin, r.Ymin, 0, r.Xmax, r.Ymax, 0, 2}};
}

SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description =
        sprung::described(SPRUNG_NOT_STEPPED, SPRUNG_SHOWN_AS_PROBE, 0, nullptr, probeBox2D_region);
    return &description;
}
