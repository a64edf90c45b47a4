// mass: stepping, bounds, displacement, setters and the name binding.
#include "harness.h"
#include "mass/mass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sprung::testing;

namespace {

// One step's sends, right to left: velocity, force, position.
std::vector<Sent> step(double velocity, double force, double position) {
    // Compared whole and in order, so a match also proves that nothing else was sent since the
    // last take().
    return {{2, "float", {velocity}}, {1, "float", {force}}, {0, "float", {position}}};
}

TEST(Mass, CreationArguments) {
    struct Case {
        const char* text;
        float M, X;
    } cases[] = {
        {"mass a 0 5", 1, 5},      // M <= 0 becomes 1
        {"mass", 1, 0},            // every argument may be missing
        {"mass b -2 1.5", 1, 1.5f},
        {"mass c 2.5 -3", 2.5f, -3},
        {"mass d 3", 3, 0},
    };
    // X, Xold and X0 all start at the same value, so a new mass is at rest and a reset returns it
    // there.
    for (const Case& c : cases) {
        Harness h;
        Box m = h.make(c.text);
        const t_mass& r = m.record<t_mass>();
        EXPECT_EQ(r.M, c.M) << c.text;
        EXPECT_EQ(r.X, c.X) << c.text;
        EXPECT_EQ(r.Xold, c.X) << c.text;
        EXPECT_EQ(r.X0, c.X) << c.text;
        EXPECT_EQ(r.Xmin, -100000.0f);
        EXPECT_EQ(r.Xmax, 100000.0f);
        EXPECT_TRUE(m.take().empty()) << "a creator sends nothing";
    }
}

// A step moves to force / M + 2 * X - Xold, and the velocity sent is the one before that move. The
// first bang sends velocity 0 and goes to 2; the second has no force left, sends velocity 2 - 0
// and goes to 2 * 2 - 0 = 4.
TEST(Mass, ForceThenInertia) {
    Harness h;
    Box m = h.make("mass a 1 0");
    m.send_float(2);
    m.bang();
    EXPECT_EQ(m.take(), step(0, 2, 2));
    m.bang();
    EXPECT_EQ(m.take(), step(2, 0, 4));
}

// Floats and ints pile up until the bang: (1 + 0.5 + 1) / 4 = 0.625. The force outlet sends the
// sum, not the quotient.
TEST(Mass, ForcesAddUpAndAreDividedByTheMass) {
    Harness h;
    Box m = h.make("mass a 4 0");
    m.send_float(1);
    m.send_float(0.5);
    m.send_int(1);
    m.bang();
    EXPECT_EQ(m.take(), step(0, 2.5, 0.625));
}

TEST(Mass, CrossedBoundsGiveTheLowerBound) {
    Harness h;
    Box m = h.make("mass a 1 0");
    m.send("setXmin", {5.0f});
    m.send("setXmax", {3.0f});
    m.bang();
    EXPECT_EQ(m.take().back(), (Sent{0, "float", {5.0}}));
    // The mass is now at 5 with Xold 0, so inertia alone would reach 10; the bounds bring that
    // back to 5, and the displacement is added after them.
    m.send("dX", {1.0f});
    m.bang();
    EXPECT_EQ(m.take().back(), (Sent{0, "float", {6.0}}));  // the displacement is not clamped
}

// The displacement shifts both X and Xold, so the mass jumps by 1 but gains no lasting speed, and
// the second step stays at 1.
TEST(Mass, DisplacementShowsOnceInTheVelocity) {
    Harness h;
    Box m = h.make("mass a 1 0");
    m.send("dX", {1.0f});
    m.bang();
    EXPECT_EQ(m.take(), step(1, 0, 1));
    m.bang();
    EXPECT_EQ(m.take(), step(0, 0, 1));
}

TEST(Mass, VelocityIsSentFromTheUnroundedSum) {
    Harness h;
    Box m = h.make("mass a 1 0.1");
    m.send("dX", {0.2f});
    m.bang();
    std::vector<Sent> sent = m.take();
    // The 0.2f is widened to double, so this sum keeps digits that a float drops. The velocity is
    // taken from it, while the position sent and Xold are rounded to float.
    double displaced = static_cast<double>(0.1f) + 0.2f;
    EXPECT_EQ(sent[0], (Sent{2, "float", {displaced - 0.1f}}));
    EXPECT_EQ(sent[2], (Sent{0, "float", {static_cast<double>(static_cast<float>(static_cast<double>(0.1f) + 0.2f))}}));
    EXPECT_EQ(m.record<t_mass>().Xold, static_cast<float>(displaced));
}

TEST(Mass, SetXIsNotClampedUntilTheNextStep) {
    Harness h;
    Box m = h.make("mass a 1 0");
    m.send("setX", {200000.0f});
    EXPECT_EQ(m.take(), (std::vector<Sent>{{0, "float", {200000.0}}}));
    m.bang();
    EXPECT_EQ(m.take().back(), (Sent{0, "float", {100000.0}}));
}

// setX also brings Xold to the new position, so no speed is left: the step gives 2 + 1 = 3, with
// the force of 5 gone and the displacement kept. After reset, the start position 3 and the waiting
// 1 give 4.
TEST(Mass, SetXAndResetClearTheForceButNotTheDisplacement) {
    Harness h;
    Box m = h.make("mass a 1 3");
    m.send_float(5);
    m.send("dX", {1.0f});
    m.send("setX", {2.0f});
    m.bang();
    EXPECT_EQ(m.take().back(), (Sent{0, "float", {3.0}}));
    m.send_float(5);
    m.send("dX", {1.0f});
    m.send("reset");
    EXPECT_EQ(m.take(), (std::vector<Sent>{{0, "float", {3.0}}}));
    m.bang();
    EXPECT_EQ(m.take(), step(1, 0, 4));
}

TEST(Mass, ResetAfterMotion) {
    Harness h;
    Box m = h.make("mass a 1 2");
    m.send_float(3);
    m.bang();
    m.bang();
    m.take();
    // The mass was moving by 3 a step; a reset that left Xold behind would make the next step
    // leave 2 again.
    m.send("reset");
    EXPECT_EQ(m.take(), (std::vector<Sent>{{0, "float", {2.0}}}));
    m.bang();
    EXPECT_EQ(m.take(), step(0, 0, 2));
}

TEST(Mass, ResetFDropsThePendingForce) {
    Harness h;
    Box m = h.make("mass a 1 0");
    m.send_float(3);
    m.send("resetF");
    m.bang();
    EXPECT_EQ(m.take(), step(0, 0, 0));
}

// With X at 1 and Xold at 0, inertia would carry the mass to 2, so staying at 1 shows that both
// speed and force are dropped. NaN is tried because it fails every comparison: a check for M <= 0
// would let it through.
TEST(Mass, ANonPositiveMassHoldsThePosition) {
    for (float M : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Harness h;
        Box m = h.make("mass a 1 0");
        m.send_float(1);
        m.bang();  // moves to 1 with velocity 0
        m.send("setM", {M});
        m.send_float(10);
        m.bang();
        EXPECT_EQ(m.take().back(), (Sent{0, "float", {1.0}})) << M;
        m.bang();
        EXPECT_EQ(m.take(), step(0, 0, 1)) << M;
    }
}

TEST(Mass, APositionThatIsNotANumberBecomesTheLowerBound) {
    Harness h;
    Box m = h.make("mass a 1 0");
    // The two infinities add up to NaN, which the clamp must turn into a bound instead of passing
    // it on.
    m.send_float(std::numeric_limits<double>::infinity());
    m.send_float(-std::numeric_limits<double>::infinity());
    m.bang();
    EXPECT_EQ(m.take().back(), (Sent{0, "float", {-100000.0}}));
}

TEST(Mass, LoadbangSendsTheStartPosition) {
    Harness h;
    Box m = h.make("mass a 1 7");
    m.send_float(1);
    m.bang();
    m.take();
    m.send("loadbang");
    EXPECT_EQ(m.take(), (std::vector<Sent>{{0, "float", {7.0}}}));
    // Only the start position was sent; the mass itself stays where the step took it, at 7 + 1 =
    // 8.
    EXPECT_EQ(m.record<t_mass>().X, 8.0f);
}

}  // namespace
