// pushRing3D: a ring-shaped pad that pushes the space masses along its
// normal, in a slab behind its plane and between two radii about its centre.
#include "interactors3D/oriented_shape.h"
#include "common/described.h"

// Atoms of "interactor_circle_3D" after the normal and the centre.
enum : int { Rmin = Z + 1, Rmax, FN, KN, D, Pmax, dN, dKN, atom_count };

using t_pushRing3D = sprung::t_interactor<atom_count>;

static constexpr auto sources =
    sprung::from_next_arguments<atom_count>({1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 10000, 0, 0});

static t_class* pushRing3D_class;
static t_symbol* circle_message;

static void* pushRing3D_new(t_symbol*, long argc, t_atom* argv) {
    return sprung::new_interactor<t_pushRing3D>(pushRing3D_class, argc, argv, sources);
}

static void pushRing3D_bang(t_pushRing3D* x) { sprung::send_atoms(x, circle_message); }

HOST_EXPORT int main(void) {
    using sprung::add_setter;
    circle_message = gensym("interactor_circle_3D");
    setup(&pushRing3D_class, (creator_fn)pushRing3D_new, nullptr, sizeof(t_pushRing3D), nullptr, A_GIMME, 0);
    addbang((method)pushRing3D_bang);
    add_orientation_setters<t_pushRing3D>();
    add_setter<t_pushRing3D, Rmin>("setRmin");
    add_setter<t_pushRing3D, Rmax>("setRmax");
    add_setter<t_pushRing3D, FN>("setFN");
    add_setter<t_pushRing3D, KN>("setKN");
    add_setter<t_pushRing3D, D>("setD");
    add_setter<t_pushRing3D, Pmax>("setPmax");
    add_setter<t_pushRing3D, dN>("setdN");
    add_setter<t_pushRing3D, dKN>("setdKN");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_PUSHERS, SPRUNG_SHOWN_AS_PUSHER);
    return &description;
}
