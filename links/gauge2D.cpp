#include "links/gauge2D.h"

#include "links/two_ends.h"
#include "common/described.h"

#include <cmath>

using namespace sprung::links;

static t_class* gauge2D_class;
static t_symbol* position2D_symbol;

static void* gauge2D_new(t_symbol*) { return new_gauge<t_gauge2D>(gauge2D_class); }

// Degrees from the positive x axis towards the positive y axis, from 0 up to
// but excluding 360. The factor is slightly more than 180/pi, so every angle
// comes out slightly large. Coinciding ends count as pointing up (90).
static double direction_degrees(double dx, double dy) {
    if (dx == 0) return dy >= 0 ? 90 : 270;
    double angle = std::atan(dy / dx) * 57.295827908797776;
    if (dx < 0) angle += 180;
    if (angle < 0) angle += 360;
    // A negative angle too small to tell from 0 next to 360 lands on 360.
    if (angle >= 360) angle = 0;
    return angle;
}

static void gauge2D_bang(t_gauge2D* x) {
    double dx = static_cast<double>(x->X2) - x->X1;
    double dy = static_cast<double>(x->Y2) - x->Y1;
    float d = rounded_length(dx, dy);
    t_atom middle[2];
    atom_setfloat(&middle[0], (static_cast<double>(x->X1) + x->X2) * 0.5);
    atom_setfloat(&middle[1], (static_cast<double>(x->Y1) + x->Y2) * 0.5);
    outlet_anything(x->middle_outlet, position2D_symbol, 2, middle);
    outlet_float(x->direction_outlet, direction_degrees(dx, dy));
    send_length(x, d);
}

static void gauge2D_position2D(t_gauge2D* x, double px, double py) {
    x->X1 = static_cast<float>(px);
    x->Y1 = static_cast<float>(py);
}

static void gauge2D_position2D2(t_gauge2D* x, double px, double py) {
    x->X2 = static_cast<float>(px);
    x->Y2 = static_cast<float>(py);
}

HOST_EXPORT int main(void) {
    setup(&gauge2D_class, (creator_fn)gauge2D_new, nullptr, sizeof(t_gauge2D), nullptr, A_DEFSYM,
          0);
    addbang((method)gauge2D_bang);
    addmess((method)gauge2D_position2D, "position2D", A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)gauge2D_position2D2, "position2D2", A_DEFFLOAT, A_DEFFLOAT, 0);
    for (const char* name : kIgnoredResets) addmess((method)ignore_message, name, 0);
    for (const char* name : kIgnoredSetters) addmess((method)ignore_value, name, A_DEFFLOAT, 0);
    position2D_symbol = gensym("position2D");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description = sprung::described(SPRUNG_STEP_GAUGES, SPRUNG_NOT_SHOWN);
    return &description;
}
