// Writes regular networks as patch files, for the examples and for
// benchmarks:
//   make_network string N      a string of N `mass` objects between two fixed
//                              ends, plucked at load time by a displacement
//   make_network cloth N M     a cloth of N x M body2D joined by spring2D,
//                              pinned at two corners, falling under a
//                              pushField2D onto a pushWall2D floor
//   make_network curtain N M   a cloth of N x M body2D hung by its two top
//                              corners, swaying under a pushField2D, struck
//                              by a pushRing2D that a thrown body2D carries
//   make_network grid N M      N x M body2D, a spring2D between each and its
//                              right and upper neighbour, no pushers
//   make_network lattice N M L N x M x L body3D, a spring3D between each and
//                              its neighbour along x, y and z, no pushers
// The patch goes to standard output; run it with `sprung run`.
#include "networks.h"

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

namespace {

bool read_count(const char* text, int& value) {
    std::string_view s(text);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() && value >= 2;
}

constexpr const char* usage_line =
    "usage: make_network string N | cloth N M | curtain N M | grid N M | lattice N M L   (counts of at least 2)\n"
    "Writes the network as a patch file to standard output; run it with sprung run.\n";

int usage() {
    std::cerr << usage_line;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace sprung::networks;
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << usage_line;
        return 0;
    }
    if (argc < 3) return usage();
    std::string_view kind = argv[1];
    int n = 0, m = 0, l = 0;
    std::string patch;
    if (kind == "string" && argc == 3 && read_count(argv[2], n)) {
        patch = string_network(n);
    } else if (kind == "cloth" && argc == 4 && read_count(argv[2], n) && read_count(argv[3], m)) {
        patch = cloth_network(n, m);
    } else if (kind == "curtain" && argc == 4 && read_count(argv[2], n) && read_count(argv[3], m)) {
        patch = curtain_network(n, m);
    } else if (kind == "grid" && argc == 4 && read_count(argv[2], n) && read_count(argv[3], m)) {
        patch = grid_network(n, m);
    } else if (kind == "lattice" && argc == 5 && read_count(argv[2], n) && read_count(argv[3], m) &&
               read_count(argv[4], l)) {
        patch = lattice_network(n, m, l);
    } else {
        return usage();
    }
    std::cout << patch;
    return std::cout.good() ? 0 : 1;
}
