// probeBall3D: is a spatial position inside a spherical shell about a
// centre, and how far from the centre is it.
#pragma once

#include "host_api.h"

#pragma pack(push, 2)
struct t_probeBall3D {
    t_object header;
    float X;
    float Y;
    float Z;
    float Rmin;
    float Rmax;
    float lastDistance;
    void* flag_outlet;
    void* distance_outlet;
    void* change_outlet;
};
#pragma pack(pop)
