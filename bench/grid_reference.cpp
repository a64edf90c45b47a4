/*
 * Builds a rectangular grid of masses joined by springs and steps it in plain arrays. A step first
 * runs the springs, which read their own copies of the end positions and add forces to the masses,
 * then the masses, which move, clear their forces and copy their new positions back to the
 * springs. A spring therefore sees the positions of the step before. Sums are rounded to float
 * term by term, so the order of the additions is part of the result.
 */
#include "grid_reference.h"

#include "networks.h"

#include <algorithm>
#include <cmath>

namespace sprung::bench {
namespace {

float rounded_length(double a, double b) { return static_cast<float>(std::sqrt(std::pow(a, 2) + std::pow(b, 2))); }

// The sum is formed in double and rounded to float at once, so merging two calls into one can
// change the last bits.
void add(float& field, double term) { field = static_cast<float>(field + term); }

// The lower bound wins when the bounds cross: with low 5, high 3 and candidate 4, the minimum 3 is
// not above 5, so 5 is returned. A NaN is replaced first, since it would fail both comparisons and
// come back unchanged.
double bounded(double candidate, double low, double high) {
    if (std::isnan(candidate)) candidate = high;
    if (std::min(candidate, high) <= low) return low;
    if (candidate >= high) return high;
    return candidate;
}

void set_vector_atoms(float* atoms, float a, float b) {
    atoms[0] = a;
    atoms[1] = b;
    atoms[2] = static_cast<float>(std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b));
}

// A spring whose length falls outside kLmin to kLmax gives no elastic or damping force along its
// axis; kBound limits both coordinates of a mass on either side of 0.
constexpr float kLmin = 0, kLmax = 10000, kBound = 100000;

}  // namespace

GridReference::GridReference(int columns, int rows) {
    const networks::GridParameters& p = networks::kGrid;
    // The cast comes before the multiplication, so the product is formed in size_t and not in int.
    const std::size_t masses = static_cast<std::size_t>(columns) * rows;
    Bodies& b = bodies_;
    for (auto* field : {&b.X, &b.Xold, &b.Y, &b.Yold, &b.Fx, &b.Fy, &b.Vx, &b.Vy, &b.M, &b.D}) field->assign(masses, 0);
    b.force_atoms.assign(3 * masses, 0);
    b.velocity_atoms.assign(3 * masses, 0);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            std::size_t i = static_cast<std::size_t>(row) * columns + column;
            // Masses stand one unit apart, and equal present and previous positions mean that they
            // start at rest.
            b.X[i] = b.Xold[i] = static_cast<float>(column);
            b.Y[i] = b.Yold[i] = static_cast<float>(row);
            b.M[i] = static_cast<float>(p.mass);
            b.D[i] = static_cast<float>(p.body_damping);
        }
    Springs& s = springs_;
    auto join = [&](std::uint32_t a, std::uint32_t c) {
        s.end1.push_back(a);
        s.end2.push_back(c);
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            auto here = static_cast<std::uint32_t>(row * columns + column);
            // The right neighbour comes before the upper one, which fixes the spring order. A 2 by
            // 2 grid gives the springs 0-1, 0-2, 1-3 and 2-3.
            if (column + 1 < columns) join(here, here + 1);
            if (row + 1 < rows) join(here, here + columns);
        }
    const std::size_t count = s.end1.size();
    s.K.assign(count, static_cast<float>(p.stiffness));
    s.D.assign(count, static_cast<float>(p.damping));
    s.D2.assign(count, static_cast<float>(p.end_damping));
    s.L.assign(count, static_cast<float>(p.rest_length));
    s.Lold = s.L;
    s.M.assign(count, 1);
    // A new spring's ends are at 0 until the masses first send.
    for (auto* field : {&s.X1, &s.X2, &s.Y1, &s.Y2, &s.X1old, &s.X2old, &s.Y1old, &s.Y2old}) field->assign(count, 0);
    // Each mass's springs, as its position outlet's cords reach them.
    std::vector<std::vector<std::uint32_t>> of_mass(masses);
    for (std::uint32_t k = 0; k < count; ++k) {
        // The low bit tells the end and the rest the spring: end 2 of spring 3 is stored as 7, and
        // step gets back 7 / 2 = 3 and 7 % 2 = 1.
        of_mass[s.end1[k]].push_back(2 * k);
        of_mass[s.end2[k]].push_back(2 * k + 1);
    }
    for (const auto& list : of_mass) {
        b.first_end.push_back(static_cast<std::uint32_t>(b.ends.size()));
        b.ends.insert(b.ends.end(), list.begin(), list.end());
    }
    // One closing offset, so that first_end[i + 1] also exists for the last mass. In the 2 by 2
    // grid the offsets are 0, 2, 4, 6, 8.
    b.first_end.push_back(static_cast<std::uint32_t>(b.ends.size()));
}

void GridReference::step() {
    Bodies& b = bodies_;
    Springs& s = springs_;
    for (std::size_t k = 0; k < s.end1.size(); ++k) {
        double dx = static_cast<double>(s.X2[k]) - s.X1[k];
        double dy = static_cast<double>(s.Y2[k]) - s.Y1[k];
        float d = rounded_length(dx, dy);
        // Positive when the spring is longer than its rest length. With K 2, M 1, L 1, D 0 and d
        // 1.5, F is 1, which pulls end 1 towards end 2 and end 2 back.
        float F = d > kLmax || d < kLmin ? 0
                                         : static_cast<float>(s.K[k] * (d - static_cast<double>(s.M[k]) * s.L[k]) +
                                                              s.D[k] * (static_cast<double>(d) - s.Lold[k]));
        // Two ends at the same point give no direction, and dividing by d would give NaN. This is
        // the case for the whole first step, when the end copies are still 0.
        double Fx = d != 0 ? F * dx / d : 0.0;
        double Fy = d != 0 ? F * dy / d : 0.0;
        // The force atoms are single precision, as the messages carry them.
        std::uint32_t two = s.end2[k], one = s.end1[k];
        add(b.Fx[two], static_cast<float>(-Fx + s.D2[k] * (static_cast<double>(s.X2old[k]) - s.X2[k])));
        add(b.Fy[two], static_cast<float>(-Fy + s.D2[k] * (static_cast<double>(s.Y2old[k]) - s.Y2[k])));
        add(b.Fx[one], static_cast<float>(Fx + s.D2[k] * (static_cast<double>(s.X1old[k]) - s.X1[k])));
        add(b.Fy[one], static_cast<float>(Fy + s.D2[k] * (static_cast<double>(s.Y1old[k]) - s.Y1[k])));
        // The old values are replaced only now, because the force and damping terms above still
        // need them.
        s.X1old[k] = s.X1[k];
        s.X2old[k] = s.X2[k];
        s.Y1old[k] = s.Y1[k];
        s.Y2old[k] = s.Y2[k];
        s.Lold[k] = d;
    }
    for (std::size_t i = 0; i < b.X.size(); ++i) {
        add(b.Fx[i], b.D[i] * (static_cast<double>(b.Xold[i]) - b.X[i]));
        add(b.Fy[i], b.D[i] * (static_cast<double>(b.Yold[i]) - b.Y[i]));
        double next_x = b.X[i], next_y = b.Y[i];
        // A mass of 0 keeps its place. Otherwise, with M 2, Fx 1, X 3 and Xold 2.5, the next
        // position is 0.5 + 6 - 2.5 = 4.
        if (b.M[i] != 0) {
            const double inverse_mass = 1.0 / b.M[i];
            next_x = inverse_mass * b.Fx[i] + 2.0 * b.X[i] - b.Xold[i];
            next_y = inverse_mass * b.Fy[i] + 2.0 * b.Y[i] - b.Yold[i];
        }
        next_x = bounded(next_x, -kBound, kBound);
        next_y = bounded(next_y, -kBound, kBound);
        b.Xold[i] = b.X[i];
        b.Yold[i] = b.Y[i];
        b.X[i] = static_cast<float>(next_x);
        b.Y[i] = static_cast<float>(next_y);
        // The force is recorded before the next line clears it for the coming step.
        set_vector_atoms(&b.force_atoms[3 * i], b.Fx[i], b.Fy[i]);
        b.Fx[i] = b.Fy[i] = 0;
        b.Vx[i] = static_cast<float>(static_cast<double>(b.X[i]) - b.Xold[i]);
        b.Vy[i] = static_cast<float>(static_cast<double>(b.Y[i]) - b.Yold[i]);
        set_vector_atoms(&b.velocity_atoms[3 * i], b.Vx[i], b.Vy[i]);
        // The springs have already run in this step, so they use these positions in the next one.
        for (std::uint32_t e = b.first_end[i]; e < b.first_end[i + 1]; ++e) {
            std::uint32_t k = b.ends[e] / 2;
            if (b.ends[e] % 2) {
                s.X2[k] = b.X[i];
                s.Y2[k] = b.Y[i];
            } else {
                s.X1[k] = b.X[i];
                s.Y1[k] = b.Y[i];
            }
        }
    }
}

}  // namespace sprung::bench
