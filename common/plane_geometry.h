// A directed line through P1 and P2 in the plane, and the strip of given
// depth on its right that the line and segment interactions act in and the
// wall and bar testers test.
//
// Everything is double; a caller that works on single-precision values
// rounds them itself before passing them in (the offsets a and b, the
// direction, the projections of the ends).
#pragma once

#include <cmath>

namespace sprung {

// From the offsets a = x2 - x1 and b = y1 - y2, not both 0.
struct DirectedLine {
    double length;  // L = sqrt(a² + b²)
    double ux, uy;  // unit vector from P1 to P2: (a / L, -b / L)
    double nx, ny;  // unit normal on the left of P1 to P2: (b / L, a / L)
};

inline DirectedLine directed_line(double a, double b) {
    const double length = std::sqrt(a * a + b * b);
    return {length, a / length, -b / length, b / length, a / length};
}

inline double dot(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }

// Positive on the left of P1 to P2, negative on its right: N·(x, y) - N·(x1, y1).
inline double signed_distance(const DirectedLine& line, double x, double y, double x1, double y1) {
    return dot(line.nx, line.ny, x, y) - dot(line.nx, line.ny, x1, y1);
}

// Inside the strip of depth pmax on the right of the line, borders excluded.
inline bool in_strip(double distance, double pmax) { return distance < 0 && distance > -pmax; }

// A projection s on the direction lies strictly between those of the ends.
inline bool between_ends(double s, double s1, double s2) { return s1 < s && s < s2; }

}  // namespace sprung
