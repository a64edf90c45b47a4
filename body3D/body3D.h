// body3D: a point mass in three coordinates, stepped by position Verlet,
// that evaluates spatial interactor shapes against its own position.
#pragma once

#include "host_api.h"

#include <cstdint>

#pragma pack(push, 2)
struct t_body3D {
    t_object header;
    float X;
    float Xold;
    float Y;
    float Yold;
    float Z;
    float Zold;
    float X0;
    float Y0;
    float Z0;
    float Fx;
    float Fy;
    float Fz;
    float Vx;
    float Vy;
    float Vz;
    float dX;
    float dY;
    float dZ;
    float M;
    float T;
    float on;
    float D;
    t_atom position[3];
    t_atom velocity[4];
    t_atom force[4];
    float Xmin;
    float Xmax;
    float Ymin;
    float Ymax;
    float Zmin;
    float Zmax;
    void* position_outlet;
    void* velocity_outlet;
    void* force_outlet;
    uint32_t seed;
};
#pragma pack(pop)
