// Planar objects working together through patch cords: masses on a spring,
// a mass falling onto a wall under a field, and a tester and a gauge fed by
// a moving mass.
#include "harness.h"
#include "body2D/body2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace sprung::testing;

namespace {

const double kRestLength = 10;
const double kStiffness = 0.01;

// Two masses of 1 on the x axis, 12 apart, joined by a spring of rest length
// 10; each tick bangs the spring, then the masses, as a patch does.
class SpringPair {
public:
    explicit SpringPair(double damping)
        : a_(h_.make("body2D a 1 0 0")),
          b_(h_.make("body2D b 1 12 0")),
          spring_(h_.make("spring2D", {"s", kRestLength, kStiffness, damping, 0.0})) {
        h_.connect(a_, 0, spring_, 0);
        h_.connect(b_, 0, spring_, 1);
        h_.connect(spring_, 0, a_, 0);
        h_.connect(spring_, 1, b_, 0);
        a_.send("loadbang");
        b_.send("loadbang");
    }

    void tick() {
        spring_.bang();
        a_.bang();
        b_.bang();
    }

    const t_body2D& a() const { return a_.record<t_body2D>(); }
    const t_body2D& b() const { return b_.record<t_body2D>(); }
    double length() const { return static_cast<double>(b().X) - a().X; }

private:
    Harness h_;
    Box a_, b_, spring_;
};

TEST(PlanarScenario, SpringWithoutDampingOscillatesWithItsPeriod) {
    SpringPair pair(0);
    std::vector<double> upward_crossings;  // steps at which the length passes L going up
    double previous = pair.length() - kRestLength;
    double lowest = previous, highest = previous, sum = 0;
    const int steps = 2000;
    for (int step = 1; step <= steps; ++step) {
        pair.tick();
        const double stretch = pair.length() - kRestLength;
        if (previous < 0 && stretch >= 0)
            upward_crossings.push_back(step - 1 + previous / (previous - stretch));
        lowest = std::min(lowest, stretch);
        highest = std::max(highest, stretch);
        sum += stretch;
        previous = stretch;
        EXPECT_EQ(pair.a().Y, 0.0f);
    }
    ASSERT_GE(upward_crossings.size(), 40u);
    const double period =
        (upward_crossings.back() - upward_crossings.front()) / (upward_crossings.size() - 1);
    // Reduced mass 1/2: the continuous period 2π·sqrt(1 / (2k)); the Verlet
    // step gives 2π / acos(1 - 2k·(1/2)), 0.1% shorter.
    const double verlet_period = 2 * std::numbers::pi / std::acos(1 - kStiffness);
    const double continuous_period = 2 * std::numbers::pi * std::sqrt(1 / (2 * kStiffness));
    EXPECT_NEAR(period, verlet_period, 0.001);
    EXPECT_NEAR(period, continuous_period, continuous_period * 0.002);
    // About the rest length, with the starting amplitude kept.
    EXPECT_NEAR(highest, 2, 0.01);
    EXPECT_NEAR(lowest, -2, 0.01);
    EXPECT_NEAR(sum / steps, 0, 0.05);
}

TEST(PlanarScenario, SpringWithDampingSettlesAtTheRestLength) {
    SpringPair pair(0.02);
    double first_swing = 0;
    for (int step = 1; step <= 1500; ++step) {
        pair.tick();
        if (step <= 50) first_swing = std::max(first_swing, std::fabs(pair.length() - kRestLength));
    }
    EXPECT_GT(first_swing, 1.0) << "it swings before it settles";
    EXPECT_NEAR(pair.length(), kRestLength, 1e-4);
    // Damping acts on the change of length: the masses end with one velocity.
    EXPECT_NEAR(static_cast<double>(pair.b().Vx) - pair.a().Vx, 0, 1e-5);
}

// A field pulls the mass down by 0.01 a step; the wall's strip is -2 < y < 0
// with stiffness 0.1 and normal damping 0.2, so the mass rests where
// 0.1 × depth = 0.01.
TEST(PlanarScenario, FallingMassComesToRestOnAWall) {
    Harness h;
    Box mass = h.make("body2D m 1 0 5");
    Box field = h.make("pushField2D f 0 -0.01");
    Box wall = h.make("pushWall2D w -1 0 1 0 2 0 0 0.1 0.2");
    h.connect(field, 0, mass, 0);
    h.connect(wall, 0, mass, 0);
    const t_body2D& r = mass.record<t_body2D>();
    float lowest = r.Y;
    int reached_the_line = 0;
    for (int step = 1; step <= 1000; ++step) {
        field.bang();
        wall.bang();
        mass.bang();
        lowest = std::min(lowest, r.Y);
        if (reached_the_line == 0 && r.Y < 0) reached_the_line = step;
        EXPECT_EQ(r.X, 0.0f);
    }
    // Free fall from 5 at 0.01 a step takes about sqrt(1000) steps.
    EXPECT_GE(reached_the_line, 31);
    EXPECT_LE(reached_the_line, 33);
    EXPECT_LT(lowest, -0.1f) << "it overshoots the rest depth";
    EXPECT_GT(lowest, -2.0f) << "it never leaves the strip below";
    EXPECT_NEAR(r.Y, -0.1, 1e-5);
    EXPECT_NEAR(r.Vy, 0, 1e-6);
}

// A mass moving at 1 a step along the x axis from x = -3 to 4 feeds a ring
// tester around the origin (radii 1 and 3) and end 1 of a gauge whose end 2
// is the origin.
TEST(PlanarScenario, RingTesterAndGaugeFollowAMovingMass) {
    Harness h;
    Box mass = h.make("body2D m 1 -4 0");
    Box ring = h.make("probeRing2D 0 0 1 3");
    Box gauge = h.make("gauge2D");
    h.connect(mass, 0, ring, 0);
    h.connect(mass, 0, gauge, 0);
    mass.send("force2D", {1.0f, 0.0f});
    struct Tick {
        float x;
        double flag;
        double angle;  // from the mass towards the origin
    } ticks[] = {
        {-3, 0, 0}, {-2, 1, 0}, {-1, 1, 0}, {0, 0, 90}, {1, 1, 180}, {2, 1, 180}, {3, 0, 180}, {4, 0, 180},
    };
    float last_distance = 0;
    for (const Tick& t : ticks) {
        mass.bang();
        gauge.bang();
        EXPECT_EQ(mass.take().back(), (Sent{0, "position2D", {t.x, 0.0f}}));
        const float d = std::fabs(t.x);
        const std::vector<Sent> tested = {
            {2, "float", {static_cast<double>(d - last_distance)}},
            {1, "float", {static_cast<double>(d)}},
            {0, "float", {t.flag}},
        };
        EXPECT_EQ(ring.take(), tested) << "x " << t.x;
        const std::vector<Sent> measured = {
            {3, "position2D", {t.x / 2, 0.0f}},
            {2, "float", {t.angle}},
            {1, "float", {static_cast<double>(last_distance - d)}},
            {0, "float", {static_cast<double>(d)}},
        };
        EXPECT_EQ(gauge.take(), measured) << "x " << t.x;
        last_distance = d;
    }
}

}  // namespace
