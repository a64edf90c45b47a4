// gauge3D: measures the pair of spatial points a spring3D would join.
#pragma once

#include "host_api.h"

#pragma pack(push, 2)
struct t_gauge3D {
    t_object header;
    float Lold;
    float X1;
    float Y1;
    float Z1;
    float X2;
    float Y2;
    float Z2;
    void* length_outlet;
    void* change_outlet;
    void* direction_outlet;
    void* middle_outlet;
};
#pragma pack(pop)
