// The planar grid of the generator (body2D and spring2D to right and upper
// neighbours) stepped in plain arrays: the same arithmetic as the objects'
// bangs, in the same order, with no messages. The yardstick of the kernel's
// cost per step.
#pragma once

#include <cstdint>
#include <vector>

namespace sprung::bench {

class GridReference {
public:
    GridReference(int columns, int rows);
    // Every spring, then every mass, in the patch's order.
    void step();
    float x(int mass) const { return bodies_.X[mass]; }
    float y(int mass) const { return bodies_.Y[mass]; }

private:
    struct Bodies {
        std::vector<float> X, Xold, Y, Yold, Fx, Fy, Vx, Vy, M, D;
        std::vector<float> force_atoms, velocity_atoms;  // three per mass, as the body keeps them
        // The springs each mass sends its position to, and which end it is.
        std::vector<std::uint32_t> first_end;
        std::vector<std::uint32_t> ends;  // spring * 2 + end
    } bodies_;
    struct Springs {
        std::vector<std::uint32_t> end1, end2;
        std::vector<float> K, D, D2, L, Lold, M;
        std::vector<float> X1, X2, Y1, Y2, X1old, X2old, Y1old, Y2old;
    } springs_;
};

}  // namespace sprung::bench
