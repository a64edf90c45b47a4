// pushTube3D: a tube that pushes the space masses between two radii about
// its axis and two positions along it, radially and about the axis.
#include "interactors3D/oriented_shape.h"
#include "common/described.h"

// Atoms of "interactor_cylinder_3D" after the axis and its point.
enum : int { Rmin = Z + 1, Rmax, FN, KN, D, RN, G, Pmin, Pmax, FT, KT, dN, dT, dKN, dKT, atom_count };

using t_pushTube3D = sprung::t_interactor<atom_count>;

static constexpr auto sources = sprung::from_next_arguments<atom_count>(
    {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, -1000, 1000, 0, 0, 0, 0, 0, 0});

static t_class* pushTube3D_class;
static t_symbol* cylinder_message;

static void* pushTube3D_new(t_symbol*, long argc, t_atom* argv) {
    return sprung::new_interactor<t_pushTube3D>(pushTube3D_class, argc, argv, sources);
}

static void pushTube3D_bang(t_pushTube3D* x) { sprung::send_atoms(x, cylinder_message); }

HOST_EXPORT int main(void) {
    using sprung::add_setter;
    cylinder_message = gensym("interactor_cylinder_3D");
    setup(&pushTube3D_class, (creator_fn)pushTube3D_new, nullptr, sizeof(t_pushTube3D), nullptr, A_GIMME, 0);
    addbang((method)pushTube3D_bang);
    add_orientation_setters<t_pushTube3D>();
    add_setter<t_pushTube3D, Rmin>("setRmin");
    add_setter<t_pushTube3D, Rmax>("setRmax");
    add_setter<t_pushTube3D, FN>("setFN");
    add_setter<t_pushTube3D, KN>("setKN");
    add_setter<t_pushTube3D, D>("setD");
    add_setter<t_pushTube3D, RN>("setRN");
    add_setter<t_pushTube3D, G>("setG");
    add_setter<t_pushTube3D, Pmin>("setPmin");
    add_setter<t_pushTube3D, Pmax>("setPmax");
    add_setter<t_pushTube3D, FT>("setFT");
    add_setter<t_pushTube3D, KT>("setKT");
    add_setter<t_pushTube3D, dN>("setdN");
    add_setter<t_pushTube3D, dT>("setdT");
    add_setter<t_pushTube3D, dKN>("setdKN");
    add_setter<t_pushTube3D, dKT>("setdKT");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_PUSHERS, SPRUNG_SHOWN_AS_PUSHER);
    return &description;
}
