// spring3D: a spring-damper between two spatial masses.
#pragma once

#include "host_api.h"

#include <cstdint>

#pragma pack(push, 2)
struct t_spring3D {
    t_object header;
    float K;
    float D;
    float D2;
    float L;
    // Length at the previous bang, or L after creation, reset or resetF.
    float Lold;
    float X1;
    float X2;
    float X1old;
    float X2old;
    float Y1;
    float Y2;
    float Y1old;
    float Y2old;
    float Z1;
    float Z2;
    float Z1old;
    float Z2old;
    float Lmin;
    float Lmax;
    float M;
    void* end1_outlet;
    void* end2_outlet;
    void* right_inlet;
    // Its address goes to proxy_new; spring3D_position3D asks proxy_getinlet for the inlet
    // instead.
    int32_t inletnum;
};
#pragma pack(pop)
