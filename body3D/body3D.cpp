/*
 * Steps a point mass in space and answers the messages of spheres, planes, circles, cylinders and
 * ambient fields. The handlers only add to the force and displacement sums in the record; a bang
 * uses them up, moves the mass by Verlet integration one coordinate at a time, then sends
 * velocity, force and position. Speed is implied by the present and previous position, so the
 * setters write both. The class and symbols are made in main, which has to run before a mass is
 * created.
 */
#include "body3D/body3D.h"

#include "common/creation_argument.h"
#include "common/random_source.h"
#include "common/set_field.h"
#include "common/space_geometry.h"
#include "common/described.h"

#include <cmath>
#include <cstddef>

using sprung::creation_argument;
using sprung::set_field;
using sprung::Vec3;

// Set by main: body3D_new allocates from the class, and the sends pass the symbols as message
// names without looking them up again.
static t_class* body3D_class;
static t_symbol* position3D_symbol;
static t_symbol* velocity3D_symbol;
static t_symbol* force3D_symbol;

// Shared by every mass of this plug-in: hands each new mass its seed.
static uint32_t seed_generator = sprung::kSeedStart;

static Vec3 position_of(const t_body3D* x) { return {x->X, x->Y, x->Z}; }
static Vec3 previous_position_of(const t_body3D* x) { return {x->Xold, x->Yold, x->Zold}; }
static Vec3 velocity_of(const t_body3D* x) { return {x->Vx, x->Vy, x->Vz}; }

// Each component is rounded where it is stored, one term at a time.
static void add_force(t_body3D* x, Vec3 w) {
    x->Fx = static_cast<float>(x->Fx + w.x);
    x->Fy = static_cast<float>(x->Fy + w.y);
    x->Fz = static_cast<float>(x->Fz + w.z);
}

// Displacements wait here until advance applies them at the next bang; the position itself is not
// touched between steps.
static void add_displacement(t_body3D* x, Vec3 w) {
    x->dX = static_cast<float>(x->dX + w.x);
    x->dY = static_cast<float>(x->dY + w.y);
    x->dZ = static_cast<float>(x->dZ + w.z);
}

// Atom `number` (counted from 1) of a list, read as a float.
static double atom_at(const t_atom* argv, int number) {
    return static_cast<float>(atom_getfloat(&argv[number - 1]));
}

// Reads three atoms in a row, `first` counted from 1 as in atom_at: first 4 reads argv[3] to
// argv[5].
static Vec3 vector_at(const t_atom* argv, int first) {
    return {atom_at(argv, first), atom_at(argv, first + 1), atom_at(argv, first + 2)};
}

static double length_of(float a, float b, float c) { return sprung::length({a, b, c}); }

// Writes the first three atoms only. The velocity and force arrays have a fourth for the length,
// which the caller sets.
static void set_vector_atoms(t_atom* atoms, float a, float b, float c) {
    atom_setfloat(&atoms[0], a);
    atom_setfloat(&atoms[1], b);
    atom_setfloat(&atoms[2], c);
}

// Refreshes the atoms from the coordinates before sending, so the setters need not do it.
static void send_position(t_body3D* x) {
    set_vector_atoms(x->position, x->X, x->Y, x->Z);
    outlet_anything(x->position_outlet, position3D_symbol, 3, x->position);
}

// Unlike send_position, this sends the atoms as they were last filled, so body3D_bang and
// body3D_reset fill all three arrays first.
static void send_state(t_body3D* x) {
    outlet_anything(x->velocity_outlet, velocity3D_symbol, 4, x->velocity);
    outlet_anything(x->force_outlet, force3D_symbol, 4, x->force);
    outlet_anything(x->position_outlet, position3D_symbol, 3, x->position);
}

// Present and previous position start equal, so the mass starts at rest, and X0, Y0 and Z0 keep
// the place that reset returns to. The outlets are created in the order in which send_state uses
// them.
static void* body3D_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_body3D*>(newobject(body3D_class));
    x->seed = sprung::next_seed(seed_generator);
    x->velocity_outlet = outlet_new(x, nullptr);
    x->force_outlet = outlet_new(x, nullptr);
    x->position_outlet = outlet_new(x, nullptr);
    x->M = creation_argument(argc, argv, 2, 1);
    x->X = x->Xold = x->X0 = creation_argument(argc, argv, 3, 0);
    x->Y = x->Yold = x->Y0 = creation_argument(argc, argv, 4, 0);
    x->Z = x->Zold = x->Z0 = creation_argument(argc, argv, 5, 0);
    x->Xmin = creation_argument(argc, argv, 6, -100000);
    x->Xmax = creation_argument(argc, argv, 7, 100000);
    x->Ymin = creation_argument(argc, argv, 8, -100000);
    x->Ymax = creation_argument(argc, argv, 9, 100000);
    x->Zmin = creation_argument(argc, argv, 10, -100000);
    x->Zmax = creation_argument(argc, argv, 11, 100000);
    x->T = creation_argument(argc, argv, 12, 0);
    x->D = creation_argument(argc, argv, 13, 0);
    x->on = 1;
    set_vector_atoms(x->position, x->X, x->Y, x->Z);
    return x;
}

// The lower bound wins when the bounds cross; a candidate that is not a
// number takes the lower bound too, so the mass stays a number.
static double clamped(double candidate, float low, float high) {
    if (std::isnan(candidate)) return low;
    double limited = high < candidate ? high : candidate;
    // Testing the limited value lets the lower bound win: with low 5, high 1 and candidate 7,
    // limited is 1 and the result is 5, where testing the candidate alone would give 1.
    if (limited <= low) return low;
    if (high < candidate) return high;
    return candidate;
}

// Ends the step of one coordinate: clamps the candidate, applies and clears
// the displacement, which moves the previous position alike.
static void advance(float& now, float& before, float& displacement, float& velocity, double candidate,
                    float low, float high) {
    // Kept aside because the next line overwrites it and it becomes the previous position. From
    // now 1, candidate 1.2 and displacement 0.5, the new position is 1.7, the previous one 1.5 and
    // the velocity 0.2. The displacement follows the clamp, so it may carry the mass past a bound
    // until the next step.
    double current = now;
    now = static_cast<float>(clamped(candidate, low, high) + displacement);
    before = static_cast<float>(current + displacement);
    displacement = 0;
    velocity = static_cast<float>(static_cast<double>(now) - before);
}

// A mass resting on a bound sticks along it while T times the force pressing
// into the bound reaches the tangential force.
static bool sticks(float coordinate, float low, float high, double T, double into, double tangential) {
    // A force presses into the low bound when negative and into the high bound when positive,
    // hence the two signs. At the low bound with T 0.5 and a force of -10, a tangential force of
    // up to 5 is held; a force of +10 gives -5 and holds nothing.
    return (coordinate == low && -T * into >= tangential) || (coordinate == high && T * into >= tangential);
}

// One step; when the mass is off, nothing moves or is sent, and the sums keep growing until it is
// on again.
static void body3D_bang(t_body3D* x) {
    if (x->on == 0) return;
    bool hold_x = false, hold_y = false, hold_z = false;
    if (x->T > 0) {
        // The three pairs of faces are tested independently, and each holds the two coordinates
        // that run along it. A mass in an edge or corner can so be held in all three.
        if (sticks(x->Z, x->Zmin, x->Zmax, x->T, x->Fz, length_of(x->Fx, x->Fy, 0))) hold_x = hold_y = true;
        if (sticks(x->Y, x->Ymin, x->Ymax, x->T, x->Fy, length_of(x->Fx, 0, x->Fz))) hold_x = hold_z = true;
        if (sticks(x->X, x->Xmin, x->Xmax, x->T, x->Fx, length_of(0, x->Fy, x->Fz))) hold_y = hold_z = true;
    }
    // Damping joins the force after the friction test, which therefore weighs only what the
    // messages brought, but it is part of the force that is sent.
    x->Fx = static_cast<float>(x->Fx + x->D * (static_cast<double>(x->Xold) - x->X));
    x->Fy = static_cast<float>(x->Fy + x->D * (static_cast<double>(x->Yold) - x->Y));
    x->Fz = static_cast<float>(x->Fz + x->D * (static_cast<double>(x->Zold) - x->Z));
    Vec3 next = position_of(x);
    // With M at 0 the candidate remains the present position, which makes the mass a fixed point
    // for forces; bounds and displacements still apply in advance.
    if (x->M != 0) {
        double inverse = 1 / static_cast<double>(x->M);
        next = Vec3{x->Fx * inverse, x->Fy * inverse, x->Fz * inverse} + next * 2 - previous_position_of(x);
    }
    // A held coordinate has its present value as candidate, so advance gives it a velocity of
    // zero.
    if (hold_x) next.x = x->X;
    if (hold_y) next.y = x->Y;
    if (hold_z) next.z = x->Z;
    advance(x->X, x->Xold, x->dX, x->Vx, next.x, x->Xmin, x->Xmax);
    advance(x->Y, x->Yold, x->dY, x->Vy, next.y, x->Ymin, x->Ymax);
    advance(x->Z, x->Zold, x->dZ, x->Vz, next.z, x->Zmin, x->Zmax);
    set_vector_atoms(x->force, x->Fx, x->Fy, x->Fz);
    atom_setfloat(&x->force[3], length_of(x->Fx, x->Fy, x->Fz));
    set_vector_atoms(x->velocity, x->Vx, x->Vy, x->Vz);
    atom_setfloat(&x->velocity[3], length_of(x->Vx, x->Vy, x->Vz));
    set_vector_atoms(x->position, x->X, x->Y, x->Z);
    // Cleared after the force atoms were filled and before anything is sent, so that a force
    // arriving in answer to the sends counts in the next step instead of being wiped.
    x->Fx = x->Fy = x->Fz = 0;
    send_state(x);
}

static void body3D_force3D(t_body3D* x, double fx, double fy, double fz) { add_force(x, {fx, fy, fz}); }
static void body3D_dX(t_body3D* x, double d) { x->dX = static_cast<float>(x->dX + d); }
static void body3D_dY(t_body3D* x, double d) { x->dY = static_cast<float>(x->dY + d); }
static void body3D_dZ(t_body3D* x, double d) { x->dZ = static_cast<float>(x->dZ + d); }
static void body3D_dXYZ(t_body3D* x, double dx, double dy, double dz) { add_displacement(x, {dx, dy, dz}); }

// The set coordinate starts the next step at rest.
static void place(float& now, float& before, float& force, double value) {
    now = before = static_cast<float>(value);
    force = 0;
}

static void body3D_setX(t_body3D* x, double v) {
    place(x->X, x->Xold, x->Fx, v);
    send_position(x);
}

static void body3D_setY(t_body3D* x, double v) {
    place(x->Y, x->Yold, x->Fy, v);
    send_position(x);
}

static void body3D_setZ(t_body3D* x, double v) {
    place(x->Z, x->Zold, x->Fz, v);
    send_position(x);
}

// Places all three coordinates before the single send, so receivers never see a position that is
// only partly moved.
static void body3D_setXYZ(t_body3D* x, double vx, double vy, double vz) {
    place(x->X, x->Xold, x->Fx, vx);
    place(x->Y, x->Yold, x->Fy, vy);
    place(x->Z, x->Zold, x->Fz, vz);
    send_position(x);
}

static void body3D_on(t_body3D* x) { x->on = 1; }
static void body3D_off(t_body3D* x) { x->on = 0; }


// Drops what has gathered since the last bang, displacements as well as forces; position and
// velocity stay.
static void body3D_resetF(t_body3D* x) {
    x->Fx = x->Fy = x->Fz = 0;
    x->dX = x->dY = x->dZ = 0;
}

// Back to the creation position, at rest, on and without friction; M, D and the bounds stay as
// last set. The loops clear the length atom along with the components.
static void body3D_reset(t_body3D* x) {
    x->X = x->Xold = x->X0;
    x->Y = x->Yold = x->Y0;
    x->Z = x->Zold = x->Z0;
    x->Vx = x->Vy = x->Vz = 0;
    body3D_resetF(x);
    x->T = 0;
    x->on = 1;
    set_vector_atoms(x->position, x->X0, x->Y0, x->Z0);
    for (t_atom& atom : x->velocity) atom_setfloat(&atom, 0);
    for (t_atom& atom : x->force) atom_setfloat(&atom, 0);
    send_state(x);
}

// Pushes along the line from the centre to the mass, within the shell between Rmin and Rmax. Atoms
// 11 to 13 are not read.
static void body3D_sphere(t_body3D* x, t_symbol*, long argc, t_atom* argv) {
    if (argc != 17) {
        error("bad interact_3D_sphere message");
        return;
    }
    Vec3 centre = vector_at(argv, 1);
    double Rmin = atom_at(argv, 4), Rmax = atom_at(argv, 5);
    double FN = atom_at(argv, 6), KN = atom_at(argv, 7), FRN = atom_at(argv, 8), DN = atom_at(argv, 9);
    double dN = atom_at(argv, 10), G = atom_at(argv, 14), dKN = atom_at(argv, 15);
    double dRN = atom_at(argv, 16), dGN = atom_at(argv, 17);
    Vec3 e = position_of(x) - centre;
    double dist = sprung::length(e);
    // At the exact centre there is no direction to push along.
    if (!sprung::strictly_between(Rmin, dist, Rmax) || dist == 0) return;
    Vec3 n = e * (1 / dist);
    add_force(x, n * FN);
    // Grows from nothing at Rmax inward: KN 10 with Rmax 2 and distance 1.5 gives an outward force
    // of 5.
    add_force(x, n * KN * (Rmax - dist));
    if (FRN != 0) add_force(x, n * FRN / dist);
    // Only the part of the mass's own velocity along n is damped; motion around the sphere is left
    // alone, and the centre's movement is not considered.
    add_force(x, -(n * DN * sprung::dot(n, velocity_of(x))));
    add_displacement(x, n * dN);
    if (G != 0) add_force(x, n * G / (dist * dist));
    add_displacement(x, n * dKN * (Rmax - dist));
    if (dRN != 0) add_displacement(x, n * dRN / dist);
    if (dGN != 0) add_displacement(x, n * dGN / (dist * dist));
}

// The response of the plane, and of the circle inside its radius band: the
// atoms FN, KN, D, Pmax, dN, dKN from `first` on.
struct SlabResponse {
    double FN, KN, D, Pmax, dN, dKN;
};

// The values fill SlabResponse by position, so its fields must stay in the order of the atoms. The
// plane starts at atom 7 and the circle at atom 9.
static SlabResponse slab_response_at(const t_atom* argv, int first) {
    return {atom_at(argv, first),     atom_at(argv, first + 1), atom_at(argv, first + 2),
            atom_at(argv, first + 3), atom_at(argv, first + 4), atom_at(argv, first + 5)};
}

// Expects a unit normal n and, in dist, the present distance along it, with the range already
// tested by the caller. With KN 100 and dist -0.2 the spring term is 20 along n.
static void push_out_of_slab(t_body3D* x, const SlabResponse& s, Vec3 n, Vec3 o, double dist) {
    add_force(x, n * s.FN);
    add_force(x, -(n * s.KN * dist));
    // Both distances are taken from the plane of this message, so D damps the mass's last movement
    // along n and not a movement of the plane.
    double distOld = sprung::signed_distance(previous_position_of(x), o, n);
    add_force(x, -(n * s.D * (dist - distOld)));
    add_displacement(x, n * s.dN);
    add_displacement(x, -(n * s.dKN * dist));
}

// Atoms 1 to 3 give the normal, 4 to 6 a point of the plane and 7 to 12 the response.
static void body3D_plane(t_body3D* x, t_symbol*, long argc, t_atom* argv) {
    if (argc != 12) {
        error("bad plane interraction message");
        return;
    }
    Vec3 n = sprung::unit_direction(vector_at(argv, 1), sprung::Scaling::divide);
    Vec3 o = vector_at(argv, 4);
    SlabResponse response = slab_response_at(argv, 7);
    double dist = sprung::signed_distance(position_of(x), o, n);
    if (!sprung::in_slab(dist, response.Pmax)) return;
    push_out_of_slab(x, response, n, o, dist);
}

// A plane limited to a ring: the mass must lie in the slab and its distance from the axis through
// o must be strictly between Rmin and Rmax. The response is then that of the plane.
static void body3D_circle(t_body3D* x, t_symbol*, long argc, t_atom* argv) {
    if (argc != 14) {
        error("bad circle interraction message");
        return;
    }
    Vec3 n = sprung::unit_direction(vector_at(argv, 1), sprung::Scaling::divide);
    Vec3 o = vector_at(argv, 4);
    double Rmin = atom_at(argv, 7), Rmax = atom_at(argv, 8);
    SlabResponse response = slab_response_at(argv, 9);
    Vec3 p = position_of(x);
    double dist = sprung::signed_distance(p, o, n);
    double r = sprung::ring_radius(p, o, dist);
    if (!sprung::in_slab(dist, response.Pmax) || !sprung::strictly_between(Rmin, r, Rmax)) return;
    push_out_of_slab(x, response, n, o, dist);
}

// The axis runs through o along n. The position is split into the distance h along the axis and
// the offset e across it, and forces act along e and around the axis.
static void body3D_cylinder(t_body3D* x, t_symbol*, long argc, t_atom* argv) {
    if (argc != 21) {
        error("bad cylinder interraction message");
        return;
    }
    Vec3 n = sprung::unit_direction(vector_at(argv, 1), sprung::Scaling::divide);
    Vec3 o = vector_at(argv, 4);
    double Rmin = atom_at(argv, 7), Rmax = atom_at(argv, 8), FN = atom_at(argv, 9), KN = atom_at(argv, 10);
    double D = atom_at(argv, 11), RN = atom_at(argv, 12), G = atom_at(argv, 13);
    double Pmin = atom_at(argv, 14), Pmax = atom_at(argv, 15), FT = atom_at(argv, 16), KT = atom_at(argv, 17);
    double dN = atom_at(argv, 18), dT = atom_at(argv, 19), dKN = atom_at(argv, 20), dKT = atom_at(argv, 21);
    Vec3 p = position_of(x);
    double h = sprung::signed_distance(p, o, n);
    Vec3 e = sprung::radial_offset(p, o, n, h);
    double r = sprung::length(e);
    // On the axis itself there is no outward direction. A zero u makes t zero too, so the
    // remaining terms add nothing and no division by zero takes place.
    Vec3 u = r != 0 ? e / r : Vec3{0, 0, 0};
    // The direction around the axis: with n (0, 0, 1) and u (1, 0, 0), t is (0, 1, 0).
    Vec3 t = sprung::cross(n, u);
    if (!sprung::in_tube(r, h, Rmin, Rmax, Pmin, Pmax)) return;
    add_force(x, u * FN);
    add_force(x, u * KN * (Rmax - r));
    // The previous position is measured against the axis of this message.
    Vec3 q = previous_position_of(x);
    double rOld = sprung::length(sprung::radial_offset(q, o, n, sprung::signed_distance(q, o, n)));
    add_force(x, -(u * D * (r - rOld)));
    // These two terms divide by r, so they need their own guard; u being zero would not help, as
    // zero divided by zero is not a number.
    if (r != 0) {
        add_force(x, u * RN / r);
        add_force(x, u * G / (r * r));
    }
    add_force(x, -(t * FT));
    add_force(x, t * KT * (Rmax - r));
    add_displacement(x, u * dN);
    add_displacement(x, u * dKN * (Rmax - r));
    add_displacement(x, t * dT);
    add_displacement(x, t * dKT * (Rmax - r));
}

// Atoms 1 to 3 are a constant force, 4 to 6 random amplitudes, 7 the damping, 9 to 14 the box and
// 15 to 17 a displacement. Atom 8 is not read.
static void body3D_ambient(t_body3D* x, t_symbol*, long argc, t_atom* argv) {
    if (argc != 17) {
        error("bad ambient interraction message");
        return;
    }
    bool inside = sprung::strictly_between(atom_at(argv, 9), x->X, atom_at(argv, 10)) &&
                  sprung::strictly_between(atom_at(argv, 11), x->Y, atom_at(argv, 12)) &&
                  sprung::strictly_between(atom_at(argv, 13), x->Z, atom_at(argv, 14));
    // Leaving before the draws means that a message which misses the mass does not advance its
    // random sequence.
    if (!inside) return;
    add_force(x, vector_at(argv, 1));
    // Three draws whatever the amplitudes, in the order x, y, z, so that the
    // sequence of the random source depends only on the messages received.
    // The seed lies off 4-byte alignment in the packed record: draw from a copy.
    Vec3 amplitude = vector_at(argv, 4);
    uint32_t seed = x->seed;
    x->Fx = static_cast<float>(x->Fx + amplitude.x * sprung::draw_uniform(seed));
    x->Fy = static_cast<float>(x->Fy + amplitude.y * sprung::draw_uniform(seed));
    x->Fz = static_cast<float>(x->Fz + amplitude.z * sprung::draw_uniform(seed));
    // Without this write back, the next message would draw the same three numbers again.
    x->seed = seed;
    double D = atom_at(argv, 7);
    if (D != 0) add_force(x, (previous_position_of(x) - position_of(x)) * D);
    add_displacement(x, vector_at(argv, 15));
}

// Handlers registered with A_GIMME receive the list unchecked, which is why they compare argc
// before reading atoms. For the others, A_DEFFLOAT puts 0 in place of a missing argument.
HOST_EXPORT int main(void) {
    setup(&body3D_class, (creator_fn)body3D_new, nullptr, sizeof(t_body3D), nullptr, A_GIMME, 0);
    addbang((method)body3D_bang);
    addmess((method)body3D_force3D, "force3D", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)body3D_dX, "dX", A_DEFFLOAT, 0);
    addmess((method)body3D_dY, "dY", A_DEFFLOAT, 0);
    addmess((method)body3D_dZ, "dZ", A_DEFFLOAT, 0);
    addmess((method)body3D_dXYZ, "dXYZ", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)body3D_setX, "setX", A_DEFFLOAT, 0);
    addmess((method)body3D_setY, "setY", A_DEFFLOAT, 0);
    addmess((method)body3D_setZ, "setZ", A_DEFFLOAT, 0);
    addmess((method)body3D_setXYZ, "setXYZ", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)set_field<t_body3D, &t_body3D::Xmin>, "setXmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body3D, &t_body3D::Xmax>, "setXmax", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body3D, &t_body3D::Ymin>, "setYmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body3D, &t_body3D::Ymax>, "setYmax", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body3D, &t_body3D::Zmin>, "setZmin", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body3D, &t_body3D::Zmax>, "setZmax", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body3D, &t_body3D::M>, "setM", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body3D, &t_body3D::T>, "setT", A_DEFFLOAT, 0);
    addmess((method)set_field<t_body3D, &t_body3D::D>, "setD", A_DEFFLOAT, 0);
    addmess((method)body3D_on, "on", 0);
    addmess((method)body3D_off, "off", 0);
    addmess((method)body3D_resetF, "resetF", 0);
    addmess((method)body3D_reset, "reset", 0);
    // Loading runs the full reset, so the starting state goes out on all three outlets, where
    // body2D sends its position alone.
    addmess((method)body3D_reset, "loadbang", 0);
    addmess((method)body3D_sphere, "interactor_sphere_3D", A_GIMME, 0);
    addmess((method)body3D_plane, "interactor_plane_3D", A_GIMME, 0);
    addmess((method)body3D_circle, "interactor_circle_3D", A_GIMME, 0);
    addmess((method)body3D_cylinder, "interactor_cylinder_3D", A_GIMME, 0);
    addmess((method)body3D_ambient, "interactor_ambient_3D", A_GIMME, 0);
    position3D_symbol = gensym("position3D");
    velocity3D_symbol = gensym("velocity3D");
    force3D_symbol = gensym("force3D");
    return 0;
}

// Where a run by steps bangs it and how the view shows it.
namespace {
// What it last sent on each outlet, kept in the atoms it sent it from.
constexpr sprung::KeptField kept_fields[] = {
    {offsetof(t_body3D, position), 3}, {offsetof(t_body3D, force), 4}, {offsetof(t_body3D, velocity), 4}};
}  // namespace

// kept_fields names the outlets in the reverse of the order in which body3D_new creates them, with
// the atom counts that send_state uses: 3 for position, 4 for force and velocity with their
// lengths. The description is static, so the returned pointer stays valid.
SPRUNG_DESCRIBE_CLASS {
    static constexpr sprung_class_description description =
        sprung::described(SPRUNG_STEP_MASSES, SPRUNG_SHOWN_AS_MASS, 3, nullptr, nullptr,
                          sprung::kept_output_of<kept_fields, 3>, 2);
    return &description;
}
