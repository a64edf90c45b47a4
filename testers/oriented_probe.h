// probeWall3D, probeRing3D and probeTube3D: spatial testers placed by an
// anchor point A = (X, Y, Z) and a direction V = (VX, VY, VZ). Each position
// test first makes V unit and writes it back into the record as floats, so a
// later setter of one component combines with the unit components.
#pragma once

#include "host_api.h"

#include "common/creation_argument.h"
#include "common/set_field.h"
#include "common/space_geometry.h"
#include "testers/tester.h"

#pragma pack(push, 2)
struct t_probeWall3D {
    t_object header;
    float X;
    float Y;
    float Z;
    float VX;
    float VY;
    float VZ;
    float Pmax;
    float lastDistance;
    void* flag_outlet;
    void* distance_outlet;
    void* change_outlet;
};

// Its outlets carry, left to right, flag, change, distance.
struct t_probeRing3D {
    t_object header;
    float X;
    float Y;
    float Z;
    float VX;
    float VY;
    float VZ;
    float Pmax;
    float Rmin;
    float Rmax;
    float lastDistance;
    void* flag_outlet;
    void* distance_outlet;
    void* change_outlet;
};

struct t_probeTube3D {
    t_object header;
    float X;
    float Y;
    float Z;
    float VX;
    float VY;
    float VZ;
    float Pmin;
    float Pmax;
    float Rmin;
    float Rmax;
    float lastDistance;
    void* flag_outlet;
    void* distance_outlet;
    void* change_outlet;
};
#pragma pack(pop)

namespace sprung::testers {

// Creation arguments 1 to 6: VX VY VZ, then X Y Z; by default the x axis
// through the origin. V is stored as given.
template <class Probe>
void fill_placement(Probe* x, long argc, const t_atom* argv) {
    x->VX = creation_argument(argc, argv, 1, 1);
    x->VY = creation_argument(argc, argv, 2, 0);
    x->VZ = creation_argument(argc, argv, 3, 0);
    x->X = creation_argument(argc, argv, 4, 0);
    x->Y = creation_argument(argc, argv, 5, 0);
    x->Z = creation_argument(argc, argv, 6, 0);
}

template <class Probe>
Vec3 anchor(const Probe& x) {
    return {x.X, x.Y, x.Z};
}

// V made unit (a zero V becomes +x) and stored; the stored floats are what
// the test goes on with.
template <class Probe>
Vec3 store_unit_direction(Probe* x) {
    Vec3 unit = unit_direction({x->VX, x->VY, x->VZ}, Scaling::by_reciprocal);
    x->VX = static_cast<float>(unit.x);
    x->VY = static_cast<float>(unit.y);
    x->VZ = static_cast<float>(unit.z);
    return {x->VX, x->VY, x->VZ};
}

// Signed distance of p from the plane through A with normal V, positive on
// the side V points to.
template <class Probe>
double distance_from_plane(Probe* x, Vec3 p) {
    return signed_distance(p, anchor(*x), store_unit_direction(x));
}

// "setVX" to "setZ", registered after "position3D".
template <class Probe>
void add_placement_setters() {
    addmess((method)set_field<Probe, &Probe::VX>, "setVX", A_DEFFLOAT, 0);
    addmess((method)set_field<Probe, &Probe::VY>, "setVY", A_DEFFLOAT, 0);
    addmess((method)set_field<Probe, &Probe::VZ>, "setVZ", A_DEFFLOAT, 0);
    addmess((method)set_field<Probe, &Probe::X>, "setX", A_DEFFLOAT, 0);
    addmess((method)set_field<Probe, &Probe::Y>, "setY", A_DEFFLOAT, 0);
    addmess((method)set_field<Probe, &Probe::Z>, "setZ", A_DEFFLOAT, 0);
}

// "setXYZ" and "setVXYZ".
template <class Probe>
void add_triple_setters() {
    addmess((method)set_fields<Probe, &Probe::X, &Probe::Y, &Probe::Z>, "setXYZ", A_DEFFLOAT,
            A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)set_fields<Probe, &Probe::VX, &Probe::VY, &Probe::VZ>, "setVXYZ", A_DEFFLOAT,
            A_DEFFLOAT, A_DEFFLOAT, 0);
}

}  // namespace sprung::testers
