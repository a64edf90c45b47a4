/*
 * Moves a point along one axis by one step per bang. Forces and displacements add up in `F` and
 * `dX` between bangs; the bang turns them into a new position, sends velocity, force and position,
 * and clears both sums. Velocity is not stored for the integration but implied by X - Xold, so
 * code that moves the point has to set both.
 */
#include "mass/mass.h"

#include "common/set_field.h"
#include "common/described.h"

#include <cstddef>

using sprung::set_field;

static t_class* mass_class;

static void* mass_new(t_symbol* name, double M, double X) {
    auto* x = static_cast<t_mass*>(newobject(mass_class));
    x->name = name;
    // The newest mass takes the name over from an earlier holder.
    name->s_thing = &x->header;
    x->velocity_outlet = outlet_new(x, nullptr);
    x->force_outlet = outlet_new(x, nullptr);
    x->position_outlet = outlet_new(x, nullptr);
    x->X = x->Xold = x->X0 = static_cast<float>(X);
    x->F = 0;
    x->M = static_cast<float>(M);
    x->Xmin = -100000;
    x->Xmax = 100000;
    // Applies only at creation; a later setM may store 0 or less, and the bang then holds the
    // point where it is.
    if (x->M <= 0) x->M = 1;
    return x;
}

// Messages to the name must never reach a deleted mass; a later mass that
// took the name over keeps it.
static void mass_free(t_mass* x) {
    if (x->name->s_thing == &x->header) x->name->s_thing = nullptr;
}

static void mass_bang(t_mass* x) {
    // One step lasts one time unit: X 1, Xold 0.5, F 1 and M 2 give 0.5 + 2 - 0.5 = 2.
    double next = x->M > 0 ? x->F / static_cast<double>(x->M) + 2.0 * x->X - x->Xold : x->X;
    // A NaN or an empty range also ends at Xmin.
    if (next <= x->Xmin || x->Xmax <= x->Xmin || next != next)
        next = x->Xmin;
    else if (next > x->Xmax)
        next = x->Xmax;
    // Added after the limits, so a displacement can carry the point past them until the next bang.
    float position = static_cast<float>(next + x->dX);
    // Shifting the present position too keeps dX out of later motion: with X 1, Xold 0.5, next 2
    // and dX 3, the velocity sent is 3.5, but 4 and 5 are stored, leaving a velocity of 1.
    double displaced = static_cast<double>(x->X) + x->dX;
    x->X = static_cast<float>(displaced);
    x->V = static_cast<float>(displaced - x->Xold);
    outlet_float(x->velocity_outlet, displaced - x->Xold);
    outlet_float(x->force_outlet, x->F);
    outlet_float(x->position_outlet, position);
    x->Xold = x->X;
    x->X = position;
    x->F = 0;
    x->dX = 0;
}

static void mass_float(t_mass* x, double f) { x->F = static_cast<float>(x->F + f); }

// Equal X and Xold leave the mass at rest.
static void mass_setX(t_mass* x, double position) {
    x->F = 0;
    x->X = x->Xold = static_cast<float>(position);
    outlet_float(x->position_outlet, position);
}

static void mass_dX(t_mass* x, double d) { x->dX = static_cast<float>(x->dX + d); }

static void mass_reset(t_mass* x) {
    x->X = x->Xold = x->X0;
    x->F = 0;
    outlet_float(x->position_outlet, x->X0);
}

static void mass_resetF(t_mass* x) { x->F = 0; }
static void mass_loadbang(t_mass* x) { outlet_float(x->position_outlet, x->X0); }

HOST_EXPORT int main(void) {
    setup(&mass_class, (creator_fn)mass_new, (method)mass_free, sizeof(t_mass), nullptr, A_DEFSYM,
          A_DEFFLOAT, A_DEFFLOAT, 0);
    addbang((method)mass_bang);
    addfloat((method)mass_float);
    addmess((method)set_field<t_mass, &t_mass::M>, "setM", A_DEFFLOAT, 0);
    addmess((method)mass_setX, "setX", A_DEFFLOAT, 0);
    addmess((method)mass_dX, "dX", A_DEFFLOAT, 0);
    addmess((method)mass_reset, "reset", 0);
    addmess((method)mass_resetF, "resetF", 0);
    addmess((method)set_field<t_mass, &t_mass::Xmin>, "setXmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_mass, &t_mass::Xmax>, "setXmax", A_DEFFLOAT, 0);
    addmess((method)mass_loadbang, "loadbang", 0);
    return 0;
}

// Where a run by steps bangs it, how the view shows it, and where it keeps
// its position (outlet 0) and velocity (outlet 2).
namespace {
// Indexed by outlet from the left, the reverse of the creation order in mass_new; the middle entry
// is the force outlet's, whose F is 0 again after a bang.
constexpr sprung::KeptField kept_fields[] = {{offsetof(t_mass, X), 0}, {0, 0}, {offsetof(t_mass, V), 0}};
}  // namespace

SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description =
        sprung::described(SPRUNG_STEP_MASSES, SPRUNG_SHOWN_AS_MASS, 1, nullptr, nullptr,
                          sprung::kept_output_of<kept_fields, 3>, 2);
    return &description;
}
