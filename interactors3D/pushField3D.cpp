// pushField3D: an ambient field filling an axis-aligned box of space, with
// a constant force, a random force, a damping and a displacement.
#include "common/interactor.h"
#include "common/described.h"

// Atoms of "interactor_ambient_3D", counted from 0; `reserved` stays 0.
enum : int {
    FX, FY, FZ, RndFX, RndFY, RndFZ, D, reserved, Xmin, Xmax, Ymin, Ymax, Zmin, Zmax,
    dX, dY, dZ, atom_count
};

using t_pushField3D = sprung::t_interactor<atom_count>;

// Arguments 9 to 16 fill the atoms of their own number; the z displacement
// has no creation argument.
static constexpr std::array<sprung::AtomSource, atom_count> sources = {{
    {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {0, 0},
    {9, -10000}, {10, 10000}, {11, -10000}, {12, 10000}, {13, -10000}, {14, 10000},
    {15, 0}, {16, 0}, {0, 0},
}};

static t_class* pushField3D_class;
static t_symbol* ambient_message;

static void* pushField3D_new(t_symbol*, long argc, t_atom* argv) {
    return sprung::new_interactor<t_pushField3D>(pushField3D_class, argc, argv, sources);
}

static void pushField3D_bang(t_pushField3D* x) { sprung::send_atoms(x, ambient_message); }

HOST_EXPORT int main(void) {
    using sprung::add_setter;
    using sprung::add_triple_setter;
    ambient_message = gensym("interactor_ambient_3D");
    setup(&pushField3D_class, (creator_fn)pushField3D_new, nullptr, sizeof(t_pushField3D), nullptr, A_GIMME, 0);
    addbang((method)pushField3D_bang);
    add_setter<t_pushField3D, FX>("setFX");
    add_setter<t_pushField3D, FY>("setFY");
    add_setter<t_pushField3D, FZ>("setFZ");
    add_triple_setter<t_pushField3D, FX>("setFXYZ");
    add_setter<t_pushField3D, RndFX>("setRndFX");
    add_setter<t_pushField3D, RndFY>("setRndFY");
    add_setter<t_pushField3D, RndFZ>("setRndFZ");
    add_setter<t_pushField3D, D>("setD");
    add_setter<t_pushField3D, Xmin>("setXmin");
    add_setter<t_pushField3D, Xmax>("setXmax");
    add_setter<t_pushField3D, Ymin>("setYmin");
    add_setter<t_pushField3D, Ymax>("setYmax");
    add_setter<t_pushField3D, Zmin>("setZmin");
    add_setter<t_pushField3D, Zmax>("setZmax");
    add_setter<t_pushField3D, dX>("setdX");
    add_setter<t_pushField3D, dY>("setdY");
    add_setter<t_pushField3D, dZ>("setdZ");
    add_triple_setter<t_pushField3D, dX>("dXYZ");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_PUSHERS, SPRUNG_SHOWN_AS_PUSHER);
    return &description;
}
