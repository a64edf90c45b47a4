// Regular networks as patch files (the host's JSON format), for the examples
// and for benchmarks.
#pragma once

#include <string>

namespace sprung::networks {

// The parameters of every mass and spring of a grid or lattice, so that a
// reference computation can do the same arithmetic.
struct GridParameters {
    double mass;
    double body_damping;  // a body's D
    double rest_length;   // a spring's L
    double stiffness;     // K
    double damping;       // D
    double end_damping;   // D2
};
inline constexpr GridParameters kGrid{1, 0.01, 0.95, 0.1, 0.05, 0};

std::string string_network(int masses);
// The same string with each mass's position sent on to a sound object
// (`sig~`) too, as a patch that also sounds would: it loads only with
// stand-ins for those boxes.
std::string sounding_string_network(int masses);
std::string cloth_network(int columns, int rows);
std::string curtain_network(int columns, int rows);
std::string grid_network(int columns, int rows);
std::string lattice_network(int nx, int ny, int nz);

}  // namespace sprung::networks
