// probeBox2D: is a planar position inside an open axis-aligned rectangle.
#pragma once

#include "host_api.h"

#pragma pack(push, 2)
struct t_probeBox2D {
    t_object header;
    float Xmin;
    float Xmax;
    float Ymin;
    float Ymax;
    void* flag_outlet;
};
#pragma pack(pop)
