// pushWall2D and pushBar2D: one object that holds a directed line from
// (X1, Y1) to (X2, Y2) and the forces it exerts in a strip of depth Pmax on
// its right. The two classes differ only in the message they send: the
// line acts along its whole length, the segment between its end points.
// LINE_MESSAGE names the message of the class being built.
#include "common/interactor.h"
#include "common/described.h"

enum : int { X1, Y1, X2, Y2, Pmax, FN, FT, KN, DN, DT, dN, dT, atom_count };

using t_line_pusher = sprung::t_interactor<atom_count>;

static constexpr auto sources =
    sprung::from_next_arguments<atom_count>({-1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0});

static t_class* line_pusher_class;
static t_symbol* line_message;

static void* line_pusher_new(t_symbol*, long argc, t_atom* argv) {
    return sprung::new_interactor<t_line_pusher>(line_pusher_class, argc, argv, sources);
}

static void line_pusher_bang(t_line_pusher* x) { sprung::send_atoms(x, line_message); }

HOST_EXPORT int main(void) {
    using sprung::add_setter;
    line_message = gensym(LINE_MESSAGE);
    setup(&line_pusher_class, (creator_fn)line_pusher_new, nullptr, sizeof(t_line_pusher), nullptr, A_GIMME, 0);
    addbang((method)line_pusher_bang);
    add_setter<t_line_pusher, Pmax>("setPmax");
    add_setter<t_line_pusher, FN>("setFN");
    add_setter<t_line_pusher, FT>("setFT");
    add_setter<t_line_pusher, KN>("setKN");
    add_setter<t_line_pusher, DN>("setDN");
    add_setter<t_line_pusher, DT>("setDT");
    add_setter<t_line_pusher, dN>("setdN");
    add_setter<t_line_pusher, dT>("setdT");
    add_setter<t_line_pusher, X1>("setX1");
    add_setter<t_line_pusher, Y1>("setY1");
    add_setter<t_line_pusher, X2>("setX2");
    add_setter<t_line_pusher, Y2>("setY2");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_PUSHERS, SPRUNG_SHOWN_AS_PUSHER);
    return &description;
}
