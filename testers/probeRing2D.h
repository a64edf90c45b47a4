// probeRing2D: is a planar position inside a ring about a centre, and how
// far from the centre is it.
#pragma once

#include "host_api.h"

#pragma pack(push, 2)
struct t_probeRing2D {
    t_object header;
    float X;
    float Y;
    float Rmin;
    float Rmax;
    float lastDistance;
    void* flag_outlet;
    void* distance_outlet;
    void* change_outlet;
};
#pragma pack(pop)
