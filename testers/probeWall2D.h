// probeWall2D and probeBar2D: is a planar position inside the strip of given
// depth on the right of the directed line (probeWall2D) or segment
// (probeBar2D) from P1 to P2, and how far from the line is it. Both share
// this record, its creator and its setters.
#pragma once

#include "host_api.h"

#include "common/creation_argument.h"
#include "common/plane_geometry.h"
#include "common/set_field.h"
#include "testers/tester.h"

#include <optional>

#pragma pack(push, 2)
struct t_probeWall2D {
    t_object header;
    float X1;
    float X2;
    float Y1;
    float Y2;
    float Pmax;
    float lastDistance;
    void* flag_outlet;
    void* distance_outlet;
    void* change_outlet;
};
#pragma pack(pop)

using t_probeBar2D = t_probeWall2D;

namespace sprung::testers {

// The creation arguments come as x1 y1 x2 y2 Pmax.
inline void* new_line_probe(t_class* cls, long argc, const t_atom* argv) {
    auto* x = static_cast<t_probeWall2D*>(newobject(cls));
    make_outlets(x);
    x->lastDistance = 0;
    x->X1 = creation_argument(argc, argv, 1, -1);
    x->Y1 = creation_argument(argc, argv, 2, 0);
    x->X2 = creation_argument(argc, argv, 3, 1);
    x->Y2 = creation_argument(argc, argv, 4, 0);
    x->Pmax = creation_argument(argc, argv, 5, 1);
    return x;
}

// The setters, registered after "position2D".
inline void add_line_probe_setters() {
    addmess((method)set_field<t_probeWall2D, &t_probeWall2D::X1>, "setX1", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeWall2D, &t_probeWall2D::Y1>, "setY1", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeWall2D, &t_probeWall2D::X2>, "setX2", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeWall2D, &t_probeWall2D::Y2>, "setY2", A_DEFFLOAT, 0);
    addmess((method)set_field<t_probeWall2D, &t_probeWall2D::Pmax>, "setPmax", A_DEFFLOAT, 0);
}

// What the wall and the bar measure of a position.
struct LineMeasure {
    DirectedLine line;
    double distance;  // signed, positive on the left of P1 to P2
};

// Whether the change of the distance is rounded to a float before it is sent.
enum class Change { unrounded, rounded };

// The steps the wall and the bar share: the line from P1 to P2, taken from
// its offsets rounded to floats, and the signed distance of the position,
// sent with its change. When the two points coincide there is no line: only
// the flag 0 is sent, and the last distance is kept.
inline std::optional<LineMeasure> measure_line(t_probeWall2D* x, double px, double py, Change change) {
    float a = static_cast<float>(static_cast<double>(x->X2) - x->X1);
    float b = static_cast<float>(static_cast<double>(x->Y1) - x->Y2);
    if (a == 0 && b == 0) {
        send_flag(x->flag_outlet, false);
        return std::nullopt;
    }
    DirectedLine line = directed_line(a, b);
    double d = signed_distance(line, px, py, x->X1, x->Y1);
    double delta = d - x->lastDistance;
    send_distance(x, change == Change::rounded ? static_cast<float>(delta) : delta, d);
    return LineMeasure{line, d};
}

}  // namespace sprung::testers
