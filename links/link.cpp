/*
 * Turns the positions of two ends on one axis into a pair of spring and damper forces. The left
 * and right inlets only store positions; a bang computes the forces, sends one to each end and
 * keeps positions and length for the next bang. Damping therefore works on motion per bang, not
 * per unit of time. Setters write the fields that the next bang reads.
 */
#include "links/link.h"

#include "common/set_field.h"
#include "common/described.h"

#include <cmath>

using sprung::set_field;

static t_class* link_class;

// A missing argument gives 0; an int atom counts by its value.
static float float_argument(long argc, const t_atom* argv, int i) {
    return i < argc ? static_cast<float>(atom_getfloat(&argv[i])) : 0.0f;
}

static void* link_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_link*>(newobject(link_class));
    // Floats at this right inlet arrive as "ft1", so the 1 must match the one given to addftx in
    // main.
    floatin(x, 1);
    x->end2_outlet = outlet_new(x, nullptr);
    x->end1_outlet = outlet_new(x, nullptr);
    x->L = float_argument(argc, argv, 0);
    x->K = float_argument(argc, argv, 1);
    x->D = float_argument(argc, argv, 2);
    x->D2 = float_argument(argc, argv, 3);
    x->Lmin = 0;
    x->Lmax = 10000;
    return x;
}

static void link_bang(t_link* x) {
    float delta = static_cast<float>(static_cast<double>(x->position2) - x->position1);
    double length = std::fabs(delta);
    // Positive means pulling together: with L 1, K 2, D 0 and ends at 0 and 3, the force is 4, so
    // end 1 gets 4 and end 2 gets -4 before D2 damping.
    double force = x->K * (length - x->L) + x->D * (length - x->Lold);
    x->Lold = static_cast<float>(length);
    // Beyond the limits the elastic and D terms vanish, but the D2 terms below still go out. If
    // Lmin exceeds Lmax, no length passes.
    if (length > x->Lmax || length < x->Lmin) force = 0;
    // On one axis this only applies the sign of delta. Coinciding ends keep the unsigned value:
    // with L 1 and K 2, end 1 gets -2 and end 2 gets 2.
    if (length != 0) force = force * delta / length;
    outlet_float(x->end1_outlet, force + x->D2 * (static_cast<double>(x->position1old) - x->position1));
    outlet_float(x->end2_outlet,
                 static_cast<float>(-force + x->D2 * (static_cast<double>(x->position2old) - x->position2)));
    // Follows the sends because the D2 terms need the previous positions.
    x->position1old = x->position1;
    x->position2old = x->position2;
}

static void link_position1(t_link* x, double p) { x->position1 = static_cast<float>(p); }
static void link_position2(t_link* x, double p) { x->position2 = static_cast<float>(p); }

static void link_reset(t_link* x) {
    x->position1 = x->position2 = x->position1old = x->position2old = 0;
    x->Lold = x->L;
}

static void link_resetL(t_link* x) {
    x->L = static_cast<float>(std::fabs(static_cast<double>(x->position1) - x->position2));
}

// Cancels the remembered motion of the ends, but measures the next length change from L: ends 3
// apart with L 1 still give a D term of 2·D.
static void link_resetF(t_link* x) {
    x->position1old = x->position1;
    x->position2old = x->position2;
    x->Lold = x->L;
}


static void link_tellmeeverything(t_link* x) {
    post("position1: %f", x->position1);
    post("position2: %f", x->position2);
    post("longeur: %f", x->L);
    post("K: %f", x->K);
    post("D: %f", x->D);
    post("D2: %f", x->D2);
}

HOST_EXPORT int main(void) {
    setup(&link_class, (creator_fn)link_new, nullptr, sizeof(t_link), nullptr, A_DEFSYM,
          A_GIMME, 0);
    addbang((method)link_bang);
    addfloat((method)link_position1);
    addftx((method)link_position2, 1);
    addmess((method)link_reset, "reset", 0);
    addmess((method)link_resetL, "resetL", 0);
    addmess((method)link_resetF, "resetF", 0);
    addmess((method)set_field<t_link, &t_link::D>, "setD", A_DEFFLOAT, 0);
    addmess((method)set_field<t_link, &t_link::D2>, "setD2", A_DEFFLOAT, 0);
    addmess((method)set_field<t_link, &t_link::K>, "setK", A_DEFFLOAT, 0);
    addmess((method)set_field<t_link, &t_link::L>, "setL", A_DEFFLOAT, 0);
    addmess((method)set_field<t_link, &t_link::Lmin>, "setLmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_link, &t_link::Lmax>, "setLmax", A_DEFFLOAT, 0);
    addmess((method)link_tellmeeverything, "tellmeeverything", 0);
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_LINKS, SPRUNG_SHOWN_AS_LINK, 0, sprung::rest_length_of<t_link>);
    return &description;
}
