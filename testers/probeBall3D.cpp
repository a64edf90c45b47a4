/*
 * Answers a position3D message with three numbers: the change of the distance from the centre, the
 * distance itself, and 1 or 0 for lying within the shell. The setters write the centre and the
 * radii into the record, and the next position is judged by them. A position leaves only
 * lastDistance behind for the one after it.
 */
#include "testers/probeBall3D.h"

#include "common/creation_argument.h"
#include "common/set_field.h"
#include "common/space_geometry.h"
#include "testers/tester.h"
#include "common/described.h"

using namespace sprung;
using namespace sprung::testers;

static t_class* probeBall3D_class;

static void* probeBall3D_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_probeBall3D*>(newobject(probeBall3D_class));
    make_outlets(x);
    // The first position is compared with 0, so its change equals its whole distance.
    x->lastDistance = 0;
    x->X = creation_argument(argc, argv, 1, 0);
    x->Y = creation_argument(argc, argv, 2, 0);
    x->Z = creation_argument(argc, argv, 3, 0);
    x->Rmin = creation_argument(argc, argv, 4, 0);
    x->Rmax = creation_argument(argc, argv, 5, 1);
    return x;
}

// Both radii lie outside the shell, so the centre itself is never inside.
static void probeBall3D_position3D(t_probeBall3D* x, double px, double py, double pz) {
    double d = length(Vec3{px, py, pz} - Vec3{x->X, x->Y, x->Z});
    // The difference is taken before send_distance overwrites lastDistance: distances 0.5 and then
    // 2 give changes 0.5 and 1.5.
    send_distance(x, d - x->lastDistance, d);
    send_flag(x->flag_outlet, strictly_between(x->Rmin, d, x->Rmax));
}

HOST_EXPORT int main(void) {
    setup(&probeBall3D_class, (creator_fn)probeBall3D_new, nullptr, sizeof(t_probeBall3D), nullptr,
          A_GIMME, 0);
    addmess((method)probeBall3D_position3D, "position3D", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBall3D, &t_probeBall3D::X>, "setX", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBall3D, &t_probeBall3D::Y>, "setY", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBall3D, &t_probeBall3D::Z>, "setZ", A_DEFFLOAT, 0);
    // Moving the centre leaves lastDistance alone, so the next change includes the shift: position
    // 1 0 0, repeated after the centre moves there from the origin, gives -1.
    addmess((method)set_fields<t_probeBall3D, &t_probeBall3D::X, &t_probeBall3D::Y, &t_probeBall3D::Z>,
            "setXYZ", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBall3D, &t_probeBall3D::Rmax>, "setRmax", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeBall3D, &t_probeBall3D::Rmin>, "setRmin", A_DEFFLOAT, 0);
    return 0;
}

// Not stepped: it answers the positions it gets. The view shows its region.
static void probeBall3D_region(const void* record, sprung_region* region) {
    const auto& r = *static_cast<const t_probeBall3D*>(record);
    *region = {SPRUNG_SHELL_3D, {r.X, r.Y, r.Z, r.Rmin, r.Rmax}};
}

SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description =
        sprung::described(SPRUNG_NOT_STEPPED, SPRUNG_SHOWN_AS_PROBE, 0, nullptr, probeBall3D_region);
    return &description;
}
