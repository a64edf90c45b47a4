// pushBall3D: a spherical shell between two radii about a centre that
// pushes the space masses inside it. It also sends the centre of its
// previous bang.
#include "common/interactor.h"
#include "common/described.h"

// Atoms of "interactor_sphere_3D", counted from 0.
enum : int {
    // Places here must match the entries of `sources`: Rmax is atom 4, so it takes the fifth
    // entry, {6, 1}, and with it creation argument 6. A new atom needs its source at the same
    // place.
    X, Y, Z, Rmin, Rmax, FN, KN, FRN, DN, dN, Xprevious, Yprevious, Zprevious,
    G, dKN, dRN, dGN, atom_count
};

#pragma pack(push, 2)
struct t_pushBall3D {
    t_object header;
    t_atom atoms[atom_count];
    void* outlet;
    // The centre as of the last bang, or the creation centre before the first. Xnow, Ynow and Znow
    // below repeat the first three atoms.
    float Xprev;
    float Yprev;
    float Zprev;
    float Xnow;
    float Ynow;
    float Znow;
};
#pragma pack(pop)

// The creation centre is also the first previous centre.
static constexpr std::array<sprung::AtomSource, atom_count> sources = {{
    {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 1}, {7, 0}, {8, 0}, {9, 0}, {10, 0},
    {11, 0}, {2, 0}, {3, 0}, {4, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0},
}};

static t_class* pushBall3D_class;
static t_symbol* sphere_message;

static void* pushBall3D_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = sprung::new_interactor<t_pushBall3D>(pushBall3D_class, argc, argv, sources);
    // Read back from the atoms, which new_interactor has filled by now, so a bang before any move
    // reports the same centre twice.
    x->Xprev = x->Xnow = static_cast<float>(atom_getfloat(&x->atoms[X]));
    x->Yprev = x->Ynow = static_cast<float>(atom_getfloat(&x->atoms[Y]));
    x->Zprev = x->Znow = static_cast<float>(atom_getfloat(&x->atoms[Z]));
    return x;
}

// Created at x = 0 and then sent setX 5, the first bang sends X 5 with Xprevious 0, and the second
// sends 5 for both. Of several moves between two bangs only the last one shows.
static void pushBall3D_bang(t_pushBall3D* x) {
    atom_setfloat(&x->atoms[Xprevious], x->Xprev);
    atom_setfloat(&x->atoms[Yprevious], x->Yprev);
    atom_setfloat(&x->atoms[Zprevious], x->Zprev);
    // Must follow the copies into the atoms; the other way round, the previous centre would equal
    // the current one.
    x->Xprev = x->Xnow;
    x->Yprev = x->Ynow;
    x->Zprev = x->Znow;
    sprung::send_atoms(x, sphere_message);
}

// Moving the centre leaves the previous centre to the next bang.
static void pushBall3D_setX(t_pushBall3D* x, double value) { x->Xnow = sprung::store_float(x->atoms[X], value); }
static void pushBall3D_setY(t_pushBall3D* x, double value) { x->Ynow = sprung::store_float(x->atoms[Y], value); }
static void pushBall3D_setZ(t_pushBall3D* x, double value) { x->Znow = sprung::store_float(x->atoms[Z], value); }

static void pushBall3D_setXYZ(t_pushBall3D* x, double x_value, double y_value, double z_value) {
    pushBall3D_setX(x, x_value);
    pushBall3D_setY(x, y_value);
    pushBall3D_setZ(x, z_value);
}

HOST_EXPORT int main(void) {
    using sprung::add_setter;
    sphere_message = gensym("interactor_sphere_3D");
    setup(&pushBall3D_class, (creator_fn)pushBall3D_new, nullptr, sizeof(t_pushBall3D), nullptr, A_GIMME, 0);
    addbang((method)pushBall3D_bang);
    // The centre has its own setters because one that writes only the atom would leave Xnow
    // behind, and a later bang would send a stale previous centre.
    addmess((method)pushBall3D_setX, "setX", A_DEFFLOAT, 0);
    addmess((method)pushBall3D_setY, "setY", A_DEFFLOAT, 0);
    addmess((method)pushBall3D_setZ, "setZ", A_DEFFLOAT, 0);
    // Xprevious, Yprevious and Zprevious get no setter, since each bang overwrites them.
    add_setter<t_pushBall3D, Rmin>("setRmin");
    add_setter<t_pushBall3D, Rmax>("setRmax");
    add_setter<t_pushBall3D, FN>("setFN");
    add_setter<t_pushBall3D, KN>("setKN");
    add_setter<t_pushBall3D, FRN>("setFRN");
    add_setter<t_pushBall3D, DN>("setDN");
    add_setter<t_pushBall3D, dN>("setdN");
    add_setter<t_pushBall3D, G>("setG");
    add_setter<t_pushBall3D, dKN>("setdKN");
    add_setter<t_pushBall3D, dRN>("setdRN");
    add_setter<t_pushBall3D, dGN>("setdGN");
    addmess((method)pushBall3D_setXYZ, "setXYZ", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_PUSHERS, SPRUNG_SHOWN_AS_PUSHER);
    return &description;
}
