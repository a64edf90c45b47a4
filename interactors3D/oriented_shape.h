// What pushWall3D, pushRing3D and pushTube3D share: their messages start
// with a direction (the plane's normal or the tube's axis, any length) and a
// point, and atom k comes from creation argument k + 1.
#pragma once

#include "common/interactor.h"

// The leading atoms, counted from 0; each shape numbers its own from `Z` + 1.
enum OrientationAtom : int { VX, VY, VZ, X, Y, Z };

template <class Record>
void add_orientation_setters() {
    using sprung::add_setter;
    add_setter<Record, VX>("setVX");
    add_setter<Record, VY>("setVY");
    add_setter<Record, VZ>("setVZ");
    add_setter<Record, X>("setX");
    add_setter<Record, Y>("setY");
    add_setter<Record, Z>("setZ");
    sprung::add_triple_setter<Record, VX>("setVXYZ");
    sprung::add_triple_setter<Record, X>("setXYZ");
}
