/*
 * Computes the forces a damped spring puts on two points in space. Position messages are only
 * stored; a bang takes the distance, gets one central force from the shared helpers, splits it
 * over the three axes and sends a force message for each end. The old positions and `Lold` are the
 * memory behind the damping and are renewed once both forces are out. main interns the selector
 * that send_force uses.
 */
#include "links/spring3D.h"

#include "common/set_field.h"
#include "links/two_ends.h"
#include "common/described.h"

using sprung::set_field;
using namespace sprung::links;

static t_class* spring3D_class;
static t_symbol* force3D_symbol;

static void* spring3D_new(t_symbol*, double L, double K, double D, double D2) {
    return new_spring<t_spring3D>(spring3D_class, L, K, D, D2);
}

// Releases the proxy behind the right inlet, which new_spring created for this object.
static void spring3D_free(t_spring3D* x) { freeobject(x->right_inlet); }

// The current positions become those of the previous bang.
static void keep_positions(t_spring3D* x) {
    x->X1old = x->X1;
    x->X2old = x->X2;
    x->Y1old = x->Y1;
    x->Y2old = x->Y2;
    x->Z1old = x->Z1;
    x->Z2old = x->Z2;
}

static void send_force(void* outlet, double fx, double fy, double fz) {
    t_atom force[3];
    atom_setfloat(&force[0], fx);
    atom_setfloat(&force[1], fy);
    atom_setfloat(&force[2], fz);
    outlet_anything(outlet, force3D_symbol, 3, force);
}

// Unlike spring2D, end 1's force goes out first.
static void spring3D_bang(t_spring3D* x) {
    // Widening before the subtraction keeps digits that a float difference could round away when
    // the ends are close together but far from 0.
    double dx = static_cast<double>(x->X2) - x->X1;
    double dy = static_cast<double>(x->Y2) - x->Y1;
    double dz = static_cast<double>(x->Z2) - x->Z1;
    // The rounded d serves the limits, the elastic term, the split over the axes and the next
    // bang's `Lold`, so they agree on one length.
    float d = rounded_length(dx, dy, dz);
    float F = central_force(*x, d);
    // With ends at 0 0 0 and 1 2 2, L 1, K 3, D 0 and M 1, d is 3 and F is 6, which splits into 2
    // 4 4.
    double Fx = along(F, dx, d);
    double Fy = along(F, dy, d);
    double Fz = along(F, dz, d);
    // The D2 part opposes each end's own motion: an end that went from 0 to 1 along x with D2 0.1
    // has 0.1 taken off its x force.
    send_force(x->end1_outlet, end_force(Fx, x->D2, x->X1old, x->X1),
               end_force(Fy, x->D2, x->Y1old, x->Y1), end_force(Fz, x->D2, x->Z1old, x->Z1));
    send_force(x->end2_outlet, end_force(-Fx, x->D2, x->X2old, x->X2),
               end_force(-Fy, x->D2, x->Y2old, x->Y2), end_force(-Fz, x->D2, x->Z2old, x->Z2));
    keep_positions(x);
    x->Lold = d;
}

// `Lold` becomes L rather than 0, so ends placed at the rest length before the next bang give no D
// term.
static void spring3D_reset(t_spring3D* x) {
    x->X1 = x->X2 = x->X1old = x->X2old = 0;
    x->Y1 = x->Y2 = x->Y1old = x->Y2old = 0;
    x->Z1 = x->Z2 = x->Z1old = x->Z2old = 0;
    x->Lold = x->L;
}

// The squares are added z, y, x here but x, y, z in the bang. With three terms the order can
// affect the last bit, so L need not equal the bang's d exactly.
static void spring3D_resetL(t_spring3D* x) {
    x->L = rounded_length(static_cast<double>(x->Z2) - x->Z1, static_cast<double>(x->Y2) - x->Y1,
                          static_cast<double>(x->X2) - x->X1);
}

// Makes the ends count as unmoved, while the next D term is based on d - L.
static void spring3D_resetF(t_spring3D* x) {
    keep_positions(x);
    x->Lold = x->L;
}

// Through the right inlet the position is end 2's.
static void spring3D_position3D(t_spring3D* x, double px, double py, double pz) {
    // Inlet 1 is the proxy's number from new_spring; messages at the left inlet set end 1.
    if (proxy_getinlet(&x->header) == 1) {
        x->X2 = static_cast<float>(px);
        x->Y2 = static_cast<float>(py);
        x->Z2 = static_cast<float>(pz);
    } else {
        x->X1 = static_cast<float>(px);
        x->Y1 = static_cast<float>(py);
        x->Z1 = static_cast<float>(pz);
    }
}

static void spring3D_position3D2(t_spring3D* x, double px, double py, double pz) {
    x->X2 = static_cast<float>(px);
    x->Y2 = static_cast<float>(py);
    x->Z2 = static_cast<float>(pz);
}

HOST_EXPORT int main(void) {
    // The four floats are L, K, D and D2 in that order, matching the creator's parameters; an
    // omitted one is 0.
    setup(&spring3D_class, (creator_fn)spring3D_new, (method)spring3D_free, sizeof(t_spring3D),
          nullptr, A_DEFSYM, A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addbang((method)spring3D_bang);
    addmess((method)spring3D_reset, "reset", 0);
    addmess((method)spring3D_resetL, "resetL", 0);
    addmess((method)spring3D_resetF, "resetF", 0);
    addmess((method)set_field<t_spring3D, &t_spring3D::D>, "setD", A_DEFFLOAT, 0);
    addmess((method)set_field<t_spring3D, &t_spring3D::D2>, "setD2", A_DEFFLOAT, 0);
    addmess((method)set_field<t_spring3D, &t_spring3D::K>, "setK", A_DEFFLOAT, 0);
    addmess((method)set_field<t_spring3D, &t_spring3D::L>, "setL", A_DEFFLOAT, 0);
    addmess((method)set_field<t_spring3D, &t_spring3D::Lmin>, "setLmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_spring3D, &t_spring3D::Lmax>, "setLmax", A_DEFFLOAT, 0);
    addmess((method)set_field<t_spring3D, &t_spring3D::M>, "setM", A_DEFFLOAT, 0);
    addmess((method)spring3D_position3D, "position3D", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)spring3D_position3D2, "position3D2", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    force3D_symbol = gensym("force3D");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_LINKS, SPRUNG_SHOWN_AS_LINK, 0, sprung::rest_length_of<t_spring3D>);
    return &description;
}
