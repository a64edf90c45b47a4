/*
 * Computes the forces a damped spring puts on two points of a plane. Position messages are only
 * stored; a bang takes the distance, gets one central force from the shared helpers, splits it
 * along x and y and sends a force message for each end. The old positions and `Lold` feed the
 * damping and are renewed after the sends, so damping follows the motion between bangs. The resets
 * and setters change state without sending anything.
 */
#include "links/spring2D.h"

#include "common/set_field.h"
#include "links/two_ends.h"
#include "common/described.h"

using sprung::set_field;
using namespace sprung::links;

static t_class* spring2D_class;
static t_symbol* force2D_symbol;

static void* spring2D_new(t_symbol*, double L, double K, double D, double D2) {
    return new_spring<t_spring2D>(spring2D_class, L, K, D, D2);
}

// The proxy made by new_spring belongs to this object and has to be released with it.
static void spring2D_free(t_spring2D* x) { freeobject(x->right_inlet); }

// The current positions become those of the previous bang.
static void keep_positions(t_spring2D* x) {
    x->X1old = x->X1;
    x->X2old = x->X2;
    x->Y1old = x->Y1;
    x->Y2old = x->Y2;
}

static void send_force(void* outlet, double fx, double fy) {
    t_atom force[2];
    atom_setfloat(&force[0], fx);
    atom_setfloat(&force[1], fy);
    outlet_anything(outlet, force2D_symbol, 2, force);
}

static void spring2D_bang(t_spring2D* x) {
    double dx = static_cast<double>(x->X2) - x->X1;
    double dy = static_cast<double>(x->Y2) - x->Y1;
    float d = rounded_length(dx, dy);
    float F = central_force(*x, d);
    // With ends at 0 0 and 3 4, L 4, K 2, D 0 and M 1, d is 5 and F is 2, giving Fx 1.2 and Fy
    // 1.6. End 1 gets these and end 2 their opposites, each plus its D2 damping.
    double Fx = along(F, dx, d);
    double Fy = along(F, dy, d);
    send_force(x->end2_outlet, end_force(-Fx, x->D2, x->X2old, x->X2),
               end_force(-Fy, x->D2, x->Y2old, x->Y2));
    send_force(x->end1_outlet, end_force(Fx, x->D2, x->X1old, x->X1),
               end_force(Fy, x->D2, x->Y1old, x->Y1));
    // Has to wait until both sends are done, since end_force reads the old positions for each end.
    keep_positions(x);
    x->Lold = d;
}

static void spring2D_reset(t_spring2D* x) {
    x->X1 = x->X2 = x->X1old = x->X2old = 0;
    x->Y1 = x->Y2 = x->Y1old = x->Y2old = 0;
    x->Lold = x->L;
}

// Takes the present distance as rest length. If the ends stay put and M is 1, the next elastic
// term is 0.
static void spring2D_resetL(t_spring2D* x) {
    x->L = rounded_length(static_cast<double>(x->Y2) - x->Y1, static_cast<double>(x->X2) - x->X1);
}

// Clears the D2 damping of motion so far. The D term then starts from L, not from the present
// distance.
static void spring2D_resetF(t_spring2D* x) {
    keep_positions(x);
    x->Lold = x->L;
}

// Through the right inlet the position is end 2's.
static void spring2D_position2D(t_spring2D* x, double px, double py) {
    // The 1 is the inlet number given to proxy_new; the left inlet takes the other branch.
    if (proxy_getinlet(&x->header) == 1) {
        x->X2 = static_cast<float>(px);
        x->Y2 = static_cast<float>(py);
    } else {
        x->X1 = static_cast<float>(px);
        x->Y1 = static_cast<float>(py);
    }
}

// Sets end 2 whichever inlet the message comes through.
static void spring2D_position2D2(t_spring2D* x, double px, double py) {
    x->X2 = static_cast<float>(px);
    x->Y2 = static_cast<float>(py);
}

HOST_EXPORT int main(void) {
    setup(&spring2D_class, (creator_fn)spring2D_new, (method)spring2D_free, sizeof(t_spring2D),
          nullptr, A_DEFSYM, A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addbang((method)spring2D_bang);
    addmess((method)spring2D_reset, "reset", 0);
    addmess((method)spring2D_resetL, "resetL", 0);
    addmess((method)spring2D_resetF, "resetF", 0);
    addmess((method)set_field<t_spring2D, &t_spring2D::D>, "setD", A_DEFFLOAT, 0);
    addmess((method)set_field<t_spring2D, &t_spring2D::D2>, "setD2", A_DEFFLOAT, 0);
    addmess((method)set_field<t_spring2D, &t_spring2D::K>, "setK", A_DEFFLOAT, 0);
    addmess((method)set_field<t_spring2D, &t_spring2D::L>, "setL", A_DEFFLOAT, 0);
    addmess((method)set_field<t_spring2D, &t_spring2D::Lmin>, "setLmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_spring2D, &t_spring2D::Lmax>, "setLmax", A_DEFFLOAT, 0);
    // M scales the rest length in central_force: L 4 with M 0.5 makes the spring settle about
    // length 2.
    addmess((method)set_field<t_spring2D, &t_spring2D::M>, "setM", A_DEFFLOAT, 0);
    addmess((method)spring2D_position2D, "position2D", A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)spring2D_position2D2, "position2D2", A_DEFFLOAT, A_DEFFLOAT, 0);
    force2D_symbol = gensym("force2D");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_LINKS, SPRUNG_SHOWN_AS_LINK, 0, sprung::rest_length_of<t_spring2D>);
    return &description;
}
