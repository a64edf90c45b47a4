// probeBox3D: is a spatial position inside an open axis-aligned box.
#pragma once

#include "host_api.h"

#pragma pack(push, 2)
struct t_probeBox3D {
    t_object header;
    float Xmin;
    float Xmax;
    float Ymin;
    float Ymax;
    float Zmin;
    float Zmax;
    void* flag_outlet;
};
#pragma pack(pop)
