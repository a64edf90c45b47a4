// link: a spring-damper between two points on one coordinate.
#pragma once

#include "host_api.h"

#pragma pack(push, 2)
struct t_link {
    t_object header;
    float K;
    float D;
    float D2;
    float L;
    float Lold;
    float position1;
    float position2;
    float position1old;
    float position2old;
    void* end1_outlet;
    void* end2_outlet;
    float Lmin;
    float Lmax;
};
#pragma pack(pop)
