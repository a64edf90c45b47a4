// pushWall3D: a plane that pushes the space masses in a slab of thickness
// Pmax behind it, along its normal.
#include "interactors3D/oriented_shape.h"
#include "common/described.h"

// Atoms of "interactor_plane_3D" after the normal and the point.
enum : int { FN = Z + 1, KN, D, Pmax, dN, dKN, atom_count };

using t_pushWall3D = sprung::t_interactor<atom_count>;

static constexpr auto sources =
    sprung::from_next_arguments<atom_count>({1, 0, 0, 0, 0, 0, 0, 0, 0, 10000, 0, 0});

static t_class* pushWall3D_class;
static t_symbol* plane_message;

static void* pushWall3D_new(t_symbol*, long argc, t_atom* argv) {
    return sprung::new_interactor<t_pushWall3D>(pushWall3D_class, argc, argv, sources);
}

static void pushWall3D_bang(t_pushWall3D* x) { sprung::send_atoms(x, plane_message); }

HOST_EXPORT int main(void) {
    using sprung::add_setter;
    plane_message = gensym("interactor_plane_3D");
    setup(&pushWall3D_class, (creator_fn)pushWall3D_new, nullptr, sizeof(t_pushWall3D), nullptr, A_GIMME, 0);
    addbang((method)pushWall3D_bang);
    add_orientation_setters<t_pushWall3D>();
    add_setter<t_pushWall3D, FN>("setFN");
    add_setter<t_pushWall3D, KN>("setKN");
    add_setter<t_pushWall3D, D>("setD");
    add_setter<t_pushWall3D, Pmax>("setPmax");
    add_setter<t_pushWall3D, dN>("setdN");
    add_setter<t_pushWall3D, dKN>("setdKN");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_PUSHERS, SPRUNG_SHOWN_AS_PUSHER);
    return &description;
}
