// body2D: a point mass in the plane, stepped by position Verlet, with the
// circle, line, segment and ambient interactions of the planar interactors.
#pragma once

#include "host_api.h"

#include <cstdint>

#pragma pack(push, 2)
struct t_body2D {
    t_object header;
    float X;
    float Xold;
    float Y;
    float Yold;
    float X0;
    float Y0;
    float Fx;
    float Fy;
    float Vx;
    float Vy;
    float dX;
    float dY;
    float on;
    float M;
    float T;
    float D;
    float Xmin;
    float Xmax;
    float Ymin;
    float Ymax;
    t_atom position_atoms[2];
    t_atom velocity_atoms[3];
    t_atom force_atoms[3];
    void* position_outlet;
    void* velocity_outlet;
    void* force_outlet;
    uint32_t seed;
};
#pragma pack(pop)
