// pushField2D: a uniform medium filling an axis-aligned box of the plane,
// with a constant force, a random force, a drag and a displacement.
#include "common/interactor.h"
#include "common/described.h"

// Atoms of "interactor_ambient_2D", counted from 0; `reserved` stays 0.
enum : int { FX, FY, RndFX, RndFY, D, reserved, Xmin, Xmax, Ymin, Ymax, dX, dY, atom_count };

using t_pushField2D = sprung::t_interactor<atom_count>;

// Creation argument 7 fills atom 7 (Xmin): from there on the numbers agree.
static constexpr std::array<sprung::AtomSource, atom_count> sources = {{
    {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {0, 0},
    {7, -100000}, {8, 100000}, {9, -100000}, {10, 100000}, {11, 0}, {12, 0},
}};

static t_class* pushField2D_class;
static t_symbol* ambient_message;

static void* pushField2D_new(t_symbol*, long argc, t_atom* argv) {
    return sprung::new_interactor<t_pushField2D>(pushField2D_class, argc, argv, sources);
}

static void pushField2D_bang(t_pushField2D* x) { sprung::send_atoms(x, ambient_message); }

HOST_EXPORT int main(void) {
    using sprung::add_pair_setter;
    using sprung::add_setter;
    ambient_message = gensym("interactor_ambient_2D");
    setup(&pushField2D_class, (creator_fn)pushField2D_new, nullptr, sizeof(t_pushField2D), nullptr, A_GIMME, 0);
    addbang((method)pushField2D_bang);
    add_pair_setter<t_pushField2D, FX>("setFXY");
    add_setter<t_pushField2D, FX>("setFX");
    add_setter<t_pushField2D, FY>("setFY");
    add_setter<t_pushField2D, Xmin>("setXmin");
    add_setter<t_pushField2D, Ymin>("setYmin");
    add_setter<t_pushField2D, Xmax>("setXmax");
    add_setter<t_pushField2D, Ymax>("setYmax");
    add_setter<t_pushField2D, RndFY>("setRndFY");
    add_setter<t_pushField2D, RndFX>("setRndFX");
    add_setter<t_pushField2D, D>("setD");
    add_setter<t_pushField2D, dX>("setdX");
    add_setter<t_pushField2D, dY>("setdY");
    add_pair_setter<t_pushField2D, dX>("setdXY");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_PUSHERS, SPRUNG_SHOWN_AS_PUSHER);
    return &description;
}
