/*
 * Measures two points in space at each bang: sends their midpoint, the unit vector from end 1 to
 * end 2, the change in length and the length itself. The position handlers only store coordinates,
 * so nothing goes out until a bang reads them. `Lold` is the one value carried from bang to bang.
 * The springs' resets and setters are registered as no-ops, and main interns the two selectors
 * that the bang sends.
 */
#include "links/gauge3D.h"

#include "links/two_ends.h"
#include "common/described.h"

using namespace sprung::links;

static t_class* gauge3D_class;
static t_symbol* position3D_symbol;
static t_symbol* vector3D_symbol;

static void* gauge3D_new(t_symbol*) { return new_gauge<t_gauge3D>(gauge3D_class); }

static void gauge3D_bang(t_gauge3D* x) {
    double dx = static_cast<double>(x->X2) - x->X1;
    double dy = static_cast<double>(x->Y2) - x->Y1;
    double dz = static_cast<double>(x->Z2) - x->Z1;
    // The squares are added in the order x, z, y; floating-point sums depend on their order, so a
    // different one could change the last bit.
    float d = rounded_length(dx, dz, dy);
    t_atom atoms[3];
    atom_setfloat(&atoms[0], (static_cast<double>(x->X1) + x->X2) * 0.5);
    atom_setfloat(&atoms[1], (static_cast<double>(x->Y1) + x->Y2) * 0.5);
    atom_setfloat(&atoms[2], (static_cast<double>(x->Z1) + x->Z2) * 0.5);
    outlet_anything(x->middle_outlet, position3D_symbol, 3, atoms);
    // Coinciding ends have no direction: the unit vector is then 0 0 0.
    double r = d != 0 ? 1.0 / d : 0.0;
    // Ends at 0 0 0 and 3 4 0 give d = 5 and r = 0.2, so 0.6 0.8 0 goes out.
    atom_setfloat(&atoms[0], dx * r);
    atom_setfloat(&atoms[1], dy * r);
    atom_setfloat(&atoms[2], dz * r);
    outlet_anything(x->direction_outlet, vector3D_symbol, 3, atoms);
    // Comes last and renews `Lold` after using it: going from length 5 to 3 sends a change of 2,
    // then 3.
    send_length(x, d);
}

static void gauge3D_position3D(t_gauge3D* x, double px, double py, double pz) {
    x->X1 = static_cast<float>(px);
    x->Y1 = static_cast<float>(py);
    x->Z1 = static_cast<float>(pz);
}

static void gauge3D_position3D2(t_gauge3D* x, double px, double py, double pz) {
    x->X2 = static_cast<float>(px);
    x->Y2 = static_cast<float>(py);
    x->Z2 = static_cast<float>(pz);
}

HOST_EXPORT int main(void) {
    setup(&gauge3D_class, (creator_fn)gauge3D_new, nullptr, sizeof(t_gauge3D), nullptr, A_DEFSYM,
          0);
    addbang((method)gauge3D_bang);
    addmess((method)gauge3D_position3D, "position3D", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)gauge3D_position3D2, "position3D2", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    for (const char* name : kIgnoredResets) addmess((method)ignore_message, name, 0);
    for (const char* name : kIgnoredSetters) addmess((method)ignore_value, name, A_DEFFLOAT, 0);
    position3D_symbol = gensym("position3D");
    vector3D_symbol = gensym("vector3D");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_GAUGES, SPRUNG_NOT_SHOWN);
    return &description;
}
