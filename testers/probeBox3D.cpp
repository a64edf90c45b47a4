/*
 * Tests a spatial position against a pair of bounds on each axis and sends one flag, 1 or 0. The
 * bounds come from the creation arguments and can be replaced singly by the setters, which send
 * nothing themselves in this class's own code path until the next position3D asks. No earlier
 * position influences an answer.
 */
#include "testers/probeBox3D.h"

#include "common/creation_argument.h"
#include "common/set_field.h"
#include "common/space_geometry.h"
#include "testers/tester.h"
#include "common/described.h"

using sprung::creation_argument;
using sprung::set_field;
using sprung::strictly_between;
using sprung::testers::send_flag;

static t_class* probeBox3D_class;

static void* probeBox3D_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_probeBox3D*>(newobject(probeBox3D_class));
    x->flag_outlet = outlet_new(x, nullptr);
    // The arguments go axis by axis, minimum before maximum: 0 2 0 4 0 6 spans the box from 0 0 0
    // to 2 4 6.
    x->Xmin = creation_argument(argc, argv, 1, -1);
    x->Xmax = creation_argument(argc, argv, 2, 1);
    x->Ymin = creation_argument(argc, argv, 3, -1);
    x->Ymax = creation_argument(argc, argv, 4, 1);
    x->Zmin = creation_argument(argc, argv, 5, -1);
    x->Zmax = creation_argument(argc, argv, 6, 1);
    return x;
}

// The faces lie outside.
static void probeBox3D_position3D(t_probeBox3D* x, double px, double py, double pz) {
    // With the default bounds 0 0 0 gives 1, while 1 0 0 gives 0, since it lies on the face at
    // Xmax.
    send_flag(x->flag_outlet, strictly_between(x->Xmin, px, x->Xmax) &&
                                  strictly_between(x->Ymin, py, x->Ymax) &&
                                  strictly_between(x->Zmin, pz, x->Zmax));
}

HOST_EXPORT int main(void) {
    setup(&probeBox3D_class, (creator_fn)probeBox3D_new, nullptr, sizeof(t_probeBox3D), nullptr,
          A_GIMME, 0);
    // The cast to method hides the parameter types, so the number of A_DEFFLOAT entries must match
    // the handler's three doubles. A missing number arrives as 0.
    addmess((method)probeBox3D_position3D, "position3D", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBox3D, &t_probeBox3D::Xmin>, "setXmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBox3D, &t_probeBox3D::Ymin>, "setYmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBox3D, &t_probeBox3D::Zmin>, "setZmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBox3D, &t_probeBox3D::Xmax>, "setXmax", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBox3D, &t_probeBox3D::Ymax>, "setYmax", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBox3D, &t_probeBox3D::Zmax>, "setZmax", A_DEFFLOAT, 0);
    return 0;
}

// Not stepped: it answers the positions it gets. The view shows its region.
static void probeBox3D_region(const void* record, sprung_region* region) {
    const auto& r = *static_cast<const t_probeBox3D*>(record);
    *region = {SPRUNG_BOX, {r.Xmin, r.Ymin, r.Zmin, r.Xmax, r.Ymax, r.Zmax, 3}};
}

// The description is static, so the returned pointer stays valid after the call.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description =
        sprung::described(SPRUNG_NOT_STEPPED, SPRUNG_SHOWN_AS_PROBE, 0, nullptr, probeBox3D_region);
    return &description;
}
