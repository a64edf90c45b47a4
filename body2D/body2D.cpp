/*
 * Steps a point mass in the plane and lets other objects act on it by messages. Between two bangs,
 * forces and displacements add up in the record; a bang turns them into a new position by Verlet
 * integration, holds it within the bounds, clears the sums and sends velocity, force and position
 * in that order. There is no separate velocity state: the motion lies in the difference between
 * the present and previous position, so code that moves the mass must decide what becomes of both.
 * main has to run first, since it makes the class and the symbols that the other functions use.
 */
#include "body2D/body2D.h"

#include "common/creation_argument.h"
#include "common/plane_geometry.h"
#include "common/random_source.h"
#include "common/set_field.h"
#include "common/described.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

using sprung::creation_argument;
using sprung::set_field;

static t_class* body2D_class;
static t_symbol* position2D_symbol;
static t_symbol* velocity2D_symbol;
static t_symbol* force2D_symbol;

// Handlers take fields by reference; in the packed record the floats come
// before the atom arrays and the seed after them, all on 4-byte boundaries.
static_assert(offsetof(t_body2D, Ymax) % alignof(float) == 0);
static_assert(offsetof(t_body2D, seed) % alignof(uint32_t) == 0);

// Shared by every body2D of the process, so that the n-th mass created after
// loading always gets the same seed.
static uint32_t seed_state = sprung::kSeedStart;

// Every atom is taken as a single-precision value: an int by its value, a
// symbol as 0.
static float atom_value(const t_atom* atom) { return static_cast<float>(atom_getfloat(atom)); }

// The sum is formed in double and rounded to float at once, so the number and order of calls shape
// the result. A field at 16777216 given 1 twice stays where it is, but given 2 once becomes
// 16777218. Merging two calls into one can therefore change a run.
static void add(float& field, double term) { field = static_cast<float>(field + term); }

// The atoms mirror X and Y and are read again by whoever asks for the last output, so they must be
// refreshed after the coordinates change and before send_position.
static void set_position_atoms(t_body2D* x) {
    atom_setfloat(&x->position_atoms[0], x->X);
    atom_setfloat(&x->position_atoms[1], x->Y);
}

// The third atom is the length of the vector, worked out in double: 3 and 4 give 5.
static void set_vector_atoms(t_atom* atoms, float a, float b) {
    atom_setfloat(&atoms[0], a);
    atom_setfloat(&atoms[1], b);
    atom_setfloat(&atoms[2], std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b));
}

static void send_position(t_body2D* x) {
    outlet_anything(x->position_outlet, position2D_symbol, 2, x->position_atoms);
}

// Sends the atoms as they stand; the caller has to fill them first. Position goes last, after
// velocity and force of the same step are out.
static void send_state(t_body2D* x) {
    outlet_anything(x->velocity_outlet, velocity2D_symbol, 3, x->velocity_atoms);
    outlet_anything(x->force_outlet, force2D_symbol, 3, x->force_atoms);
    send_position(x);
}

// The outlets are made in the order velocity, force, position, which kept_fields at the end of the
// file lists in reverse. X and Xold start equal, so the mass starts at rest, and X0 and Y0 keep
// the starting place for reset.
static void* body2D_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_body2D*>(newobject(body2D_class));
    x->seed = sprung::next_seed(seed_state);
    x->velocity_outlet = outlet_new(x, nullptr);
    x->force_outlet = outlet_new(x, nullptr);
    x->position_outlet = outlet_new(x, nullptr);
    x->Fx = x->Fy = 0;
    x->M = creation_argument(argc, argv, 2, 1);
    x->on = 1;
    x->Vx = x->Vy = x->dX = x->dY = 0;
    x->X0 = x->X = x->Xold = creation_argument(argc, argv, 3, 0);
    atom_setfloat(&x->position_atoms[0], x->X0);
    x->Y0 = x->Y = x->Yold = creation_argument(argc, argv, 4, 0);
    atom_setfloat(&x->position_atoms[1], x->Y0);
    x->Xmin = creation_argument(argc, argv, 5, -100000);
    x->Xmax = creation_argument(argc, argv, 6, 100000);
    x->Ymin = creation_argument(argc, argv, 7, -100000);
    x->Ymax = creation_argument(argc, argv, 8, 100000);
    x->T = creation_argument(argc, argv, 9, 0);
    x->D = creation_argument(argc, argv, 10, 0);
    return x;
}

// A candidate outside [low, high] goes to the nearer bound, and to the lower
// one when the bounds cross. One that is not a number counts as beyond the
// upper bound, so the mass never takes a position that is not a number.
static double bounded(double candidate, double low, double high) {
    if (std::isnan(candidate)) candidate = high;
    // The smaller of candidate and high is tested, not the candidate alone, to catch crossed
    // bounds. With low 5 and high 1, a candidate of 7 gives 1 <= 5 and so returns 5; testing 7
    // itself would fall through and return 1.
    if (std::min(candidate, high) <= low) return low;
    if (candidate >= high) return high;
    return candidate;
}

// One step. While the mass is off, the bang does nothing and sends nothing, but forces that arrive
// still add up and count in the first step after it is switched on.
static void body2D_bang(t_body2D* x) {
    if (x->on == 0) return;
    bool x_blocked = false;
    bool y_blocked = false;
    if (x->T > 0) {
        const double T = x->T;
        // Friction on the bounds: the mass is held along a bound while T times the force pressing
        // into it is at least the force along it. At Ymin with T 0.5 and Fy -4, an Fx of 1.5 is
        // held, as 1.5 <= 2. Exact equality works because bounded returns the bound itself for a
        // mass it stops.
        if (x->Y == x->Ymin && std::fabs(x->Fx) <= -T * x->Fy) x_blocked = true;
        if (x->Y == x->Ymax && std::fabs(x->Fx) <= T * x->Fy) x_blocked = true;
        if (x->X == x->Xmin && std::fabs(x->Fy) <= -T * x->Fx) y_blocked = true;
        if (x->X == x->Xmax && std::fabs(x->Fy) <= T * x->Fx) y_blocked = true;
    }
    // Damping against the last step's motion. It comes after the friction test, which thus sees
    // only the forces received by messages.
    add(x->Fx, x->D * (static_cast<double>(x->Xold) - x->X));
    add(x->Fy, x->D * (static_cast<double>(x->Yold) - x->Y));
    double next_x = x->X;
    double next_y = x->Y;
    // A mass of 0 marks a fixed point: forces do not move it, though bounds and displacements
    // still do. Otherwise, with X 1, Xold 0.9, Fx 0.2 and M 2, next_x is 0.1 + 2 - 0.9 = 1.2.
    if (x->M != 0) {
        const double inverse_mass = 1.0 / x->M;
        next_x = inverse_mass * x->Fx + 2.0 * x->X - x->Xold;
        next_y = inverse_mass * x->Fy + 2.0 * x->Y - x->Yold;
    }
    // Staying at the present coordinate also makes the new velocity along that axis zero, since X
    // becomes the next Xold.
    if (x_blocked) next_x = x->X;
    if (y_blocked) next_y = x->Y;
    next_x = bounded(next_x, x->Xmin, x->Xmax);
    next_y = bounded(next_y, x->Ymin, x->Ymax);
    // The displacement moves the previous position too, so it leaves the
    // velocity alone.
    x->Xold = static_cast<float>(static_cast<double>(x->X) + x->dX);
    x->Yold = static_cast<float>(static_cast<double>(x->Y) + x->dY);
    // The displacement is added after the bounds were applied, so it can carry the mass past a
    // bound until the next bang brings it back.
    x->X = static_cast<float>(next_x + x->dX);
    x->Y = static_cast<float>(next_y + x->dY);
    x->dX = x->dY = 0;
    set_vector_atoms(x->force_atoms, x->Fx, x->Fy);
    // The force atoms already hold the total, damping included. Clearing before send_state
    // matters: a force that comes back while the outlets send belongs to the next step and would
    // be lost if the sums were cleared afterwards.
    x->Fx = x->Fy = 0;
    x->Vx = static_cast<float>(static_cast<double>(x->X) - x->Xold);
    x->Vy = static_cast<float>(static_cast<double>(x->Y) - x->Yold);
    set_vector_atoms(x->velocity_atoms, x->Vx, x->Vy);
    set_position_atoms(x);
    send_state(x);
}

static void body2D_force2D(t_body2D* x, double fx, double fy) {
    add(x->Fx, fx);
    add(x->Fy, fy);
}

static void body2D_dXY(t_body2D* x, double dx, double dy) {
    add(x->dX, dx);
    add(x->dY, dy);
}

static void body2D_dX(t_body2D* x, double dx) { add(x->dX, dx); }
static void body2D_dY(t_body2D* x, double dy) { add(x->dY, dy); }

// A mass strictly inside the box gets a constant force, a random force, damping and a
// displacement. Both random draws are made even when their amplitudes are 0, so each accepted
// message moves the seed on by the same number of draws, x before y.
static void body2D_ambient(t_body2D* x, t_symbol*, long argc, t_atom* argv) {
    if (argc != 12) {
        error("bad ambient interraction message");
        return;
    }
    // Atom 6 is reserved and never read.
    const double FX = atom_value(&argv[0]), FY = atom_value(&argv[1]);
    const double RndFX = atom_value(&argv[2]), RndFY = atom_value(&argv[3]);
    const double D = atom_value(&argv[4]);
    const double Xmin = atom_value(&argv[6]), Xmax = atom_value(&argv[7]);
    const double Ymin = atom_value(&argv[8]), Ymax = atom_value(&argv[9]);
    const double dX = atom_value(&argv[10]), dY = atom_value(&argv[11]);
    // Written as a negated whole so that a bound or position that is not a number counts as
    // outside.
    if (!(Xmin < x->X && Xmax > x->X && Ymin < x->Y && Ymax > x->Y)) return;
    add(x->Fx, FX);
    add(x->Fy, FY);
    add(x->Fx, RndFX * sprung::draw_uniform(x->seed));
    add(x->Fy, RndFY * sprung::draw_uniform(x->seed));
    add(x->Fx, D * (static_cast<double>(x->Xold) - x->X));
    add(x->Fy, D * (static_cast<double>(x->Yold) - x->Y));
    add(x->dX, dX);
    add(x->dY, dY);
}

// The line handler, and the segment handler when `bounded_by_ends`.
static void interact_line(t_body2D* x, const t_atom* argv, bool bounded_by_ends) {
    const double X1 = atom_value(&argv[0]), Y1 = atom_value(&argv[1]);
    const double X2 = atom_value(&argv[2]), Y2 = atom_value(&argv[3]);
    const double Pmax = atom_value(&argv[4]);
    const double FN = atom_value(&argv[5]), FT = atom_value(&argv[6]);
    const double KN = atom_value(&argv[7]);
    const double DN = atom_value(&argv[8]), DT = atom_value(&argv[9]);
    const double dN = atom_value(&argv[10]), dT = atom_value(&argv[11]);
    const double a = X2 - X1;
    const double b = Y1 - Y2;
    // Two equal end points give no direction, hence no normal to act along.
    if (a == 0 && b == 0) return;
    const sprung::DirectedLine line = sprung::directed_line(a, b);
    const double dist = sprung::signed_distance(line, x->X, x->Y, X1, Y1);
    if (!sprung::in_strip(dist, Pmax)) return;
    if (bounded_by_ends) {
        // The mass and both ends are projected on the line's direction, and the mass has to lie
        // between the ends along it.
        const double s = sprung::dot(line.ux, line.uy, x->X, x->Y);
        const double s1 = sprung::dot(line.ux, line.uy, X1, Y1);
        const double s2 = sprung::dot(line.ux, line.uy, X2, Y2);
        if (!sprung::between_ends(s, s1, s2)) return;
    }
    const double Nx = line.nx, Ny = line.ny;
    add(x->Fx, FN * Nx);
    add(x->Fy, FN * Ny);
    add(x->Fx, -FT * Ny);
    add(x->Fy, FT * Nx);
    // The spring term works against the normal for a positive distance and along it for a negative
    // one: KN 50 at distance -0.1 gives 5 along the normal.
    add(x->Fx, -KN * dist * Nx);
    add(x->Fy, -KN * dist * Ny);
    const double vn = Nx * x->Vx + Ny * x->Vy;
    add(x->Fx, -DN * vn * Nx);
    add(x->Fy, -DN * vn * Ny);
    // This component is measured along (Ny, -Nx), and the two terms after it push the opposite
    // way, so DT slows sliding along the line.
    const double vt = Ny * x->Vx - Nx * x->Vy;
    add(x->Fx, -DT * vt * Ny);
    add(x->Fy, DT * vt * Nx);
    add(x->dX, dN * Nx);
    add(x->dY, dN * Ny);
    add(x->dX, -dT * Ny);
    add(x->dY, dT * Nx);
}

static void body2D_line(t_body2D* x, t_symbol*, long argc, t_atom* argv) {
    if (argc != 12) {
        error("bad interact_2D_line message");
        return;
    }
    interact_line(x, argv, false);
}

static void body2D_segment(t_body2D* x, t_symbol*, long argc, t_atom* argv) {
    if (argc != 12) {
        error("bad interact_2D_segment message");
        return;
    }
    interact_line(x, argv, true);
}

// The normal runs from the centre to the mass, so positive fN pushes outward; fT acts along (ny,
// -nx). The forces are gathered in double and rounded into Fx and Fy once at the end, unlike the
// term by term sums of interact_line.
static void body2D_circle(t_body2D* x, t_symbol*, long argc, t_atom* argv) {
    if (argc != 20) {
        error("bad interact_2D_circle message");
        return;
    }
    const double cx = atom_value(&argv[0]), cy = atom_value(&argv[1]);
    const double Rmin = atom_value(&argv[2]), Rmax = atom_value(&argv[3]);
    const double FN = atom_value(&argv[4]), FT = atom_value(&argv[5]);
    const double KN = atom_value(&argv[6]), KT = atom_value(&argv[7]);
    const double RN = atom_value(&argv[8]), RT = atom_value(&argv[9]);
    const double DN = atom_value(&argv[10]), DT = atom_value(&argv[11]);
    const double dRN = atom_value(&argv[12]), dRT = atom_value(&argv[13]);
    const double px = atom_value(&argv[14]), py = atom_value(&argv[15]);
    const double D = atom_value(&argv[16]), G = atom_value(&argv[17]);
    const double dN = atom_value(&argv[18]), dT = atom_value(&argv[19]);
    const double ex = x->X - cx;
    const double ey = x->Y - cy;
    const double d = std::sqrt(ex * ex + ey * ey);
    // With Rmin at 0 the strict comparison already leaves out the centre; the next test is for a
    // negative Rmin, and keeps the divisions by d from dividing by zero.
    if (!(Rmin < d && d < Rmax)) return;
    // At the centre itself there is no direction to act along.
    if (d == 0) return;
    const double nx = ex * (1 / d);
    const double ny = ey * (1 / d);
    // The spring term grows with depth inside the outer radius: KN 10, Rmax 2 and d 1.5 add 5.
    double fN = FN + KN * (Rmax - d);
    double fT = FT + KT * (Rmax - d);
    fN = fN + RN / d;
    fT = fT - RT / d;
    fN = fN - DN * (nx * x->Vx + ny * x->Vy);
    fT = fT - DT * (ny * x->Vx - nx * x->Vy);
    x->dX = static_cast<float>(x->dX + (dRN / d) * nx - (dRT / d) * ny);
    x->dY = static_cast<float>(x->dY + (dRN / d) * ny + (dRT / d) * nx);
    if (D != 0) {
        // px and py serve as the centre's earlier place: d - dp is the change of distance over the
        // step, so D damps motion relative to a moving circle.
        const double dp = std::sqrt((px - x->Xold) * (px - x->Xold) + (py - x->Yold) * (py - x->Yold));
        fN = fN - D * (d - dp);
    }
    fN = fN + G / (d * d);
    x->dX = static_cast<float>(x->dX + dN * nx - dT * ny);
    x->dY = static_cast<float>(x->dY + dN * ny + dT * nx);
    x->Fx = static_cast<float>(x->Fx + fN * nx + fT * ny);
    x->Fy = static_cast<float>(x->Fy + fN * ny - fT * nx);
}

// Setting Xold too removes the motion along x, which would otherwise read the jump as speed. A
// displacement still waiting in dX is kept for the next bang.
static void body2D_setX(t_body2D* x, double v) {
    x->X = x->Xold = static_cast<float>(v);
    x->Fx = 0;
    atom_setfloat(&x->position_atoms[0], v);
    send_position(x);
}

static void body2D_setY(t_body2D* x, double v) {
    x->Y = x->Yold = static_cast<float>(v);
    x->Fy = 0;
    atom_setfloat(&x->position_atoms[1], v);
    send_position(x);
}

static void body2D_setXY(t_body2D* x, double px, double py) {
    x->X = x->Xold = static_cast<float>(px);
    x->Y = x->Yold = static_cast<float>(py);
    x->Fx = x->Fy = 0;
    set_position_atoms(x);
    send_position(x);
}

static void body2D_on(t_body2D* x) { x->on = 1; }
static void body2D_off(t_body2D* x) { x->on = 0; }

// Returns to the creation position at rest, with friction off and the mass switched on. M, D and
// the bounds keep their present values.
static void body2D_reset(t_body2D* x) {
    x->X = x->Xold = x->X0;
    x->Y = x->Yold = x->Y0;
    x->Fx = x->Fy = x->Vx = x->Vy = x->dX = x->dY = 0;
    x->T = 0;
    x->on = 1;
    set_vector_atoms(x->velocity_atoms, 0, 0);
    set_vector_atoms(x->force_atoms, 0, 0);
    set_position_atoms(x);
    send_state(x);
}

static void body2D_resetF(t_body2D* x) { x->Fx = x->Fy = x->dX = x->dY = 0; }

// Gives the objects joined to the position outlet a starting position before the first bang.
static void body2D_loadbang(t_body2D* x) { send_position(x); }

// A_DEFFLOAT fills a missing argument with 0, so a bare setM fixes the mass in place. A_GIMME
// handlers get the raw list and check its length themselves before indexing it. New bounds act at
// the next bang, where positions are limited.
HOST_EXPORT int main(void) {
    setup(&body2D_class, (creator_fn)body2D_new, nullptr, sizeof(t_body2D), nullptr, A_GIMME, 0);
    addbang((method)body2D_bang);
    addmess((method)body2D_force2D, "force2D", A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)body2D_dXY, "dXY", A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)body2D_dX, "dX", A_DEFFLOAT, 0);
    addmess((method)body2D_dY, "dY", A_DEFFLOAT, 0);
    addmess((method)body2D_ambient, "interactor_ambient_2D", A_GIMME, 0);
    addmess((method)body2D_line, "interactor_line_2D", A_GIMME, 0);
    addmess((method)body2D_segment, "interactor_segment_2D", A_GIMME, 0);
    addmess((method)body2D_circle, "interactor_circle_2D", A_GIMME, 0);
    addmess((method)set_field<t_body2D, &t_body2D::T>, "setT", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body2D, &t_body2D::M>, "setM", A_DEFFLOAT, 0);
    addmess((method)body2D_setX, "setX", A_DEFFLOAT, 0);
    addmess((method)body2D_setY, "setY", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body2D, &t_body2D::Xmin>, "setXmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body2D, &t_body2D::Ymin>, "setYmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body2D, &t_body2D::Xmax>, "setXmax", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body2D, &t_body2D::Ymax>, "setYmax", A_DEFFLOAT, 0);
    addmess((method)body2D_setXY, "setXY", A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)set_field<t_body2D, &t_body2D::D>, "setD", A_DEFFLOAT, 0);
    addmess((method)body2D_on, "on", 0);
    addmess((method)body2D_off, "off", 0);
    addmess((method)body2D_reset, "reset", 0);
    addmess((method)body2D_resetF, "resetF", 0);
    addmess((method)body2D_loadbang, "loadbang", 0);
    position2D_symbol = gensym("position2D");
    velocity2D_symbol = gensym("velocity2D");
    force2D_symbol = gensym("force2D");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
namespace {
// What it last sent on each outlet, kept in the atoms it sent it from.
constexpr sprung::KeptField kept_fields[] = {
    {offsetof(t_body2D, position_atoms), 2}, {offsetof(t_body2D, force_atoms), 3}, {offsetof(t_body2D, velocity_atoms), 3}};
}  // namespace

// Entries of kept_fields pair an atom array with the number of atoms sent from it, and the 3 is
// the number of entries; both must follow any change to the outlets.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description =
        sprung::described(SPRUNG_STEP_MASSES, SPRUNG_SHOWN_AS_MASS, 2, nullptr, nullptr,
                          sprung::kept_output_of<kept_fields, 3>, 2);
    return &description;
}
