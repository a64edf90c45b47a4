// mass: a point mass on one coordinate, stepped by position Verlet.
#pragma once

#include "host_api.h"

#pragma pack(push, 2)
struct t_mass {
    t_object header;
    float X;
    float Xold;
    float X0;
    float F;
    float M;
    float dX;
    float Xmin;
    float Xmax;
    void* position_outlet;
    void* velocity_outlet;
    void* force_outlet;
    t_symbol* name;
    float V;  // the velocity last sent, for programs that read the record
};
#pragma pack(pop)
