// pushRing2D: a ring about a centre that pushes the planar masses inside
// it. It also sends the centre of its previous bang, so that a mass can damp
// the change of its distance to a moving ring.
#include "common/interactor.h"
#include "common/described.h"

// Atoms of "interactor_circle_2D", counted from 0.
enum : int {
    X, Y, Rmin, Rmax, FN, FT, KN, KT, RN, RT, DN, DT, dRN, dRT,
    Xprevious, Yprevious, D, G, dN, dT, atom_count
};

#pragma pack(push, 2)
struct t_pushRing2D {
    t_object header;
    t_atom atoms[atom_count];
    void* outlet;
    float Xprev;
    float Yprev;
    float Xnow;
    float Ynow;
};
#pragma pack(pop)

// The creation centre is also the first previous centre.
static constexpr std::array<sprung::AtomSource, atom_count> sources = {{
    {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0},
    {12, 0}, {13, 0}, {14, 0}, {15, 0}, {2, 0}, {3, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0},
}};

static t_class* pushRing2D_class;
static t_symbol* circle_message;

static void* pushRing2D_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = sprung::new_interactor<t_pushRing2D>(pushRing2D_class, argc, argv, sources);
    x->Xprev = x->Xnow = static_cast<float>(atom_getfloat(&x->atoms[X]));
    x->Yprev = x->Ynow = static_cast<float>(atom_getfloat(&x->atoms[Y]));
    return x;
}

static void pushRing2D_bang(t_pushRing2D* x) {
    atom_setfloat(&x->atoms[Xprevious], x->Xprev);
    atom_setfloat(&x->atoms[Yprevious], x->Yprev);
    x->Xprev = x->Xnow;
    x->Yprev = x->Ynow;
    sprung::send_atoms(x, circle_message);
}

// Moving the centre leaves the previous centre to the next bang.
static void pushRing2D_setX(t_pushRing2D* x, double value) { x->Xnow = sprung::store_float(x->atoms[X], value); }
static void pushRing2D_setY(t_pushRing2D* x, double value) { x->Ynow = sprung::store_float(x->atoms[Y], value); }

static void pushRing2D_setXY(t_pushRing2D* x, double x_value, double y_value) {
    pushRing2D_setX(x, x_value);
    pushRing2D_setY(x, y_value);
}

HOST_EXPORT int main(void) {
    using sprung::add_setter;
    circle_message = gensym("interactor_circle_2D");
    setup(&pushRing2D_class, (creator_fn)pushRing2D_new, nullptr, sizeof(t_pushRing2D), nullptr, A_GIMME, 0);
    addbang((method)pushRing2D_bang);
    add_setter<t_pushRing2D, FN>("setFN");
    add_setter<t_pushRing2D, FT>("setFT");
    add_setter<t_pushRing2D, KN>("setKN");
    add_setter<t_pushRing2D, KT>("setKT");
    add_setter<t_pushRing2D, DN>("setDN");
    add_setter<t_pushRing2D, DT>("setDT");
    add_setter<t_pushRing2D, D>("setD");
    addmess((method)pushRing2D_setX, "setX", A_DEFFLOAT, 0);
    addmess((method)pushRing2D_setY, "setY", A_DEFFLOAT, 0);
    addmess((method)pushRing2D_setXY, "setXY", A_DEFFLOAT, A_DEFFLOAT, 0);
    add_setter<t_pushRing2D, Rmin>("setRmin");
    add_setter<t_pushRing2D, Rmax>("setRmax");
    add_setter<t_pushRing2D, RN>("setRN");
    add_setter<t_pushRing2D, RT>("setRT");
    add_setter<t_pushRing2D, dN>("setdN");
    add_setter<t_pushRing2D, dT>("setdT");
    add_setter<t_pushRing2D, dRN>("setdRN");
    add_setter<t_pushRing2D, dRT>("setdRT");
    add_setter<t_pushRing2D, G>("setG");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_PUSHERS, SPRUNG_SHOWN_AS_PUSHER);
    return &description;
}
