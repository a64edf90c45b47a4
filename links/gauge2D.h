// gauge2D: measures the pair of planar points a spring2D would join.
#pragma once

#include "host_api.h"

#pragma pack(push, 2)
struct t_gauge2D {
    t_object header;
    float Lold;
    float X1;
    float Y1;
    float X2;
    float Y2;
    void* length_outlet;
    void* change_outlet;
    void* direction_outlet;
    void* middle_outlet;
};
#pragma pack(pop)
