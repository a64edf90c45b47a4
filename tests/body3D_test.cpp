// body3D: creation, stepping, friction at the bounds, clamping, setters,
// reset and the seed generator.
#include "body3D/body3D.h"
#include "harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace sprung::testing;

namespace {

// The seed lies off 4-byte alignment in the packed record: read it by value.
uint32_t seed_of(const t_body3D& r) { return r.seed; }

// Bundles a coordinate triple, used for positions, forces, velocities and shifts alike, so that
// one step's expected values can be written as three brace lists.
struct V3 {
    float x, y, z;
};

// The squares are summed in double and narrowed once at the end. The result goes into an exact
// comparison, so summing in float could differ in the last bit: (3, 4, 4) gives the square root of
// 41, which has to round just once.
float length(V3 v) {
    return static_cast<float>(std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y +
                                        static_cast<double>(v.z) * v.z));
}

// The position list carries three atoms and no length, unlike the velocity and force lists built
// in step().
Sent position_sent(V3 p) { return {0, "position3D", {p.x, p.y, p.z}}; }

// One step's sends, right to left: velocity, force, position.
std::vector<Sent> step(V3 v, V3 f, V3 p) {
    // The fourth atom of the velocity and force lists is the vector's length, derived here so that
    // a case states just the components. The position comes last, which is why tests interested in
    // the position alone look at take().back().
    return {{2, "velocity3D", {v.x, v.y, v.z, length(v)}},
            {1, "force3D", {f.x, f.y, f.z, length(f)}},
            position_sent(p)};
}

// Compares the stored coordinates exactly, without a tolerance. It reads the record rather than
// the sends, so it also works while the object is switched off and sends nothing. The label
// identifies the failing table row.
void expect_position(const t_body3D& r, V3 p, const std::string& what) {
    EXPECT_EQ(r.X, p.x) << what;
    EXPECT_EQ(r.Y, p.y) << what;
    EXPECT_EQ(r.Z, p.z) << what;
}

// The bound an axis gets when the creation arguments leave it out: -kFar below and kFar above.
constexpr float kFar = 100000;
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// The rows fix the argument order: a first argument whose value has no effect here, then M, the
// three coordinates, the three pairs of bounds, T and D, thirteen in all. Arguments left out fall
// back to mass 1, position 0, bounds of plus or minus kFar, and 0 for T and D.
TEST(Body3D, CreationArguments) {
    struct Case {
        const char* text;
        float M, X, Y, Z, Xmin, Xmax, Ymin, Ymax, Zmin, Zmax, T, D;
    } cases[] = {
        {"body3D", 1, 0, 0, 0, -kFar, kFar, -kFar, kFar, -kFar, kFar, 0, 0},
        {"body3D m 2 1 2 3", 2, 1, 2, 3, -kFar, kFar, -kFar, kFar, -kFar, kFar, 0, 0},
        {"body3D m 0.5 1 2 3 -1 1 -2 2 -3 3 0.25 0.75", 0.5f, 1, 2, 3, -1, 1, -2, 2, -3, 3, 0.25f, 0.75f},
        // Taken as they come: no mass check, crossed bounds, position outside the box.
        {"body3D m -2 50 0 0 5 1", -2, 50, 0, 0, 5, 1, -kFar, kFar, -kFar, kFar, 0, 0},
        // Arguments beyond 13 are ignored; argument 1 may be a number.
        {"body3D 7 3 0 0 0 -1 1 -1 1 -1 1 0 0 99 99", 3, 0, 0, 0, -1, 1, -1, 1, -1, 1, 0, 0},
        // A symbol reads as 0, an int by its value.
        {"body3D m x 4 y", 0, 4, 0, 0, -kFar, kFar, -kFar, kFar, -kFar, kFar, 0, 0},
    };
    for (const Case& c : cases) {
        Harness h;
        Box b = h.make(c.text);
        const auto& r = b.record<t_body3D>();
        EXPECT_EQ(r.M, c.M) << c.text;
        // The current, previous and initial coordinates must all start equal. A difference between
        // current and previous would count as motion in the first step, and the initial one is
        // what a reset goes back to.
        EXPECT_EQ((std::vector<float>{r.X, r.Xold, r.X0, r.Y, r.Yold, r.Y0, r.Z, r.Zold, r.Z0}),
                  (std::vector<float>{c.X, c.X, c.X, c.Y, c.Y, c.Y, c.Z, c.Z, c.Z}))
            << c.text;
        EXPECT_EQ((std::vector<float>{r.Xmin, r.Xmax, r.Ymin, r.Ymax, r.Zmin, r.Zmax}),
                  (std::vector<float>{c.Xmin, c.Xmax, c.Ymin, c.Ymax, c.Zmin, c.Zmax}))
            << c.text;
        EXPECT_EQ(r.T, c.T) << c.text;
        EXPECT_EQ(r.D, c.D) << c.text;
        EXPECT_EQ(r.on, 1.0f) << c.text;
        EXPECT_EQ((std::vector<float>{r.Fx, r.Fy, r.Fz, r.Vx, r.Vy, r.Vz, r.dX, r.dY, r.dZ}),
                  std::vector<float>(9, 0.0f))
            << c.text;
        // The outgoing position atoms are already filled at creation, although nothing has been
        // sent yet.
        const float position[] = {c.X, c.Y, c.Z};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(r.position[i].a_type, A_FLOAT);
            // The braces copy the field into a temporary, so EXPECT_EQ binds its reference to that
            // copy and not to the field inside the record.
            EXPECT_EQ(float{r.position[i].a_w.w_float}, position[i]) << c.text;
        }
        EXPECT_TRUE(b.take().empty()) << "a creator sends nothing";
    }
}

TEST(Body3D, RegistersItsMessagesInOrder) {
    Harness h;
    h.make("body3D");
    std::vector<std::string> expected = {
        "force3D", "dX",      "dY",      "dZ",      "dXYZ",    "setX",   "setY",
        "setZ",    "setXYZ",  "setXmin", "setXmax", "setYmin", "setYmax", "setZmin",
        "setZmax", "setM",    "setT",    "setD",    "on",      "off",     "resetF",
        "reset",   "loadbang", "interactor_sphere_3D", "interactor_plane_3D",
        "interactor_circle_3D", "interactor_cylinder_3D", "interactor_ambient_3D"};
    std::vector<std::string> messages = h.kernel().class_info("body3D").messages;
    // Taking "bang" out leaves its place in the list open, while the other names must match in
    // exact order.
    std::erase(messages, "bang");
    EXPECT_EQ(messages, expected);
}

TEST(Body3D, AtRestStaysPut) {
    Harness h;
    Box b = h.make("body3D m 1 1 2 3");
    b.bang();
    EXPECT_EQ(b.take(), step({0, 0, 0}, {0, 0, 0}, {1, 2, 3}));
    // A second step shows that the first left no residue in the stored previous position that
    // would start a drift.
    b.bang();
    EXPECT_EQ(b.take(), step({0, 0, 0}, {0, 0, 0}, {1, 2, 3}));
}

// Each step adds the last displacement and force over mass to the position. With mass 1 the push
// gives x = 0 + 0 + 1 = 1; the force is then cleared, and the kept displacement of 1 gives 2 and
// 3.
TEST(Body3D, ForceActsOnceThenInertiaCarriesOn) {
    Harness h;
    Box b = h.make("body3D");
    b.send("force3D", {1.0f, 0.0f, 0.0f});
    b.bang();
    EXPECT_EQ(b.take(), step({1, 0, 0}, {1, 0, 0}, {1, 0, 0}));
    b.bang();
    EXPECT_EQ(b.take(), step({1, 0, 0}, {0, 0, 0}, {2, 0, 0}));
    b.bang();
    EXPECT_EQ(b.take(), step({1, 0, 0}, {0, 0, 0}, {3, 0, 0}));
}

TEST(Body3D, ForcesAddUpAndAreDividedByTheMass) {
    Harness h;
    Box b = h.make("body3D m 4");
    b.send("force3D", {1.0f, 2.0f, 3.0f});
    b.send("force3D", {1, 2});  // ints by value, a missing z as 0
    b.send("force3D", {1.0f, 0.0f, 1.0f});
    // The sums are x = 1 + 1 + 1 = 3, y = 2 + 2 + 0 = 4 and z = 3 + 0 + 1 = 4. Divided by mass 4
    // they move the body by (0.75, 1, 1), while the force list carries the undivided sum.
    b.bang();
    EXPECT_EQ(b.take(), step({0.75f, 1, 1}, {3, 4, 4}, {0.75f, 1, 1}));
}

TEST(Body3D, ForcesRoundAsTheyAccumulate) {
    Harness h;
    Box b = h.make("body3D");
    b.send("force3D", {1.0f, 0.0f, 0.0f});
    b.send("force3D", {1e-8f, 0.0f, 0.0f});  // lost in the single-precision field
    EXPECT_EQ(b.record<t_body3D>().Fx, 1.0f);
}

TEST(Body3D, NegativeMassEntersTheFormula) {
    Harness h;
    Box b = h.make("body3D m -2");
    b.send("force3D", {1.0f, 0.0f, 0.0f});
    b.bang();
    EXPECT_EQ(b.take(), step({-0.5f, 0, 0}, {1, 0, 0}, {-0.5f, 0, 0}));
}

// The damping force is -D times the last displacement. The first step has none to damp. In the
// second, D = 0.5 turns (1, 0, -2) into the force (-0.5, 0, 1), so the displacement shrinks to
// (0.5, 0, -1) and x goes from 1 to 1.5, z from -2 to -3.
TEST(Body3D, DampingActsAgainstTheLastStep) {
    Harness h;
    Box b = h.make("body3D m 1 0 0 0 -100000 100000 -100000 100000 -100000 100000 0 0.5");
    b.send("force3D", {1.0f, 0.0f, -2.0f});
    b.bang();
    EXPECT_EQ(b.take(), step({1, 0, -2}, {1, 0, -2}, {1, 0, -2}));
    // The damped force is what the step uses and sends.
    b.bang();
    EXPECT_EQ(b.take(), step({0.5f, 0, -1}, {-0.5f, 0, 1}, {1.5f, 0, -3}));
}

TEST(Body3D, OffFreezesAndKeepsAccumulating) {
    Harness h;
    Box b = h.make("body3D");
    b.send("off");
    b.send("force3D", {1.0f, 0.0f, 0.0f});
    b.send("force3D", {0.0f, 2.0f, 0.0f});
    b.send("dZ", {3.0f});
    b.bang();
    EXPECT_TRUE(b.take().empty());
    const auto& r = b.record<t_body3D>();
    EXPECT_EQ(r.on, 0.0f);
    expect_position(r, {0, 0, 0}, "frozen");
    EXPECT_EQ((std::vector<float>{r.Fx, r.Fy, r.Fz, r.dZ}), (std::vector<float>{1, 2, 0, 3}));
    // Switching back on loses nothing: the next step applies both stored forces and the stored
    // displacement together. Z reaches 3 through the displacement, so its velocity is still sent
    // as 0.
    b.send("on");
    b.bang();
    EXPECT_EQ(b.take(), step({1, 2, 0}, {1, 2, 0}, {1, 2, 3}));
}

TEST(Body3D, ZeroMassHoldsThePositionButDisplacesAndSends) {
    Harness h;
    Box b = h.make("body3D m 1 1 2 3");
    b.send("setM");  // no argument: M = 0
    EXPECT_EQ(b.record<t_body3D>().M, 0.0f);
    b.send("force3D", {5.0f, 5.0f, 5.0f});
    // With M = 0 the division is left out and the velocity is sent as 0, yet the force is still
    // reported and then cleared, as the zero force in the next step shows.
    b.bang();
    EXPECT_EQ(b.take(), step({0, 0, 0}, {5, 5, 5}, {1, 2, 3}));
    b.send("dY", {2.0f});
    b.bang();
    EXPECT_EQ(b.take(), step({0, 0, 0}, {0, 0, 0}, {1, 4, 3}));
    // The earlier shift of 2 in y must not come back as inertia, so the position stays at 4.
    b.bang();
    EXPECT_EQ(b.take(), step({0, 0, 0}, {0, 0, 0}, {1, 4, 3}));
}

TEST(Body3D, DisplacementsMoveWithoutVelocity) {
    struct Case {
        const char* message;
        std::vector<Value> atoms;
        V3 shift;
    } cases[] = {
        {"dX", {2.0f}, {2, 0, 0}},
        {"dY", {-1.5f}, {0, -1.5f, 0}},
        {"dZ", {4}, {0, 0, 4}},
        {"dXYZ", {1.0f, 2.0f, 3.0f}, {1, 2, 3}},
        {"dXYZ", {1.0f}, {1, 0, 0}},
        {"dX", {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Harness h;
        Box b = h.make("body3D");
        b.send("force3D", {1.0f, 1.0f, 1.0f});
        b.bang();
        b.take();
        b.send(c.message, c.atoms);
        b.send(c.message, c.atoms);  // displacements add up
        b.bang();
        // The body is at 1 on each axis and moving by 1, so inertia brings it to 2, and the
        // message sent twice adds twice the shift. For dY with -1.5 that makes y = 2 - 3 = -1.
        V3 p{2 + 2 * c.shift.x, 2 + 2 * c.shift.y, 2 + 2 * c.shift.z};
        EXPECT_EQ(b.take(), step({1, 1, 1}, {0, 0, 0}, p)) << c.message;
        const auto& r = b.record<t_body3D>();
        EXPECT_EQ((std::vector<float>{r.dX, r.dY, r.dZ}), std::vector<float>(3, 0.0f)) << "cleared";
        // One more step exposes a shift that leaked into the velocity. The previous position has
        // to be displaced along with the current one; otherwise the body would jump by the shift
        // again instead of moving by 1.
        b.bang();
        EXPECT_EQ(b.take(), step({1, 1, 1}, {0, 0, 0}, {p.x + 1, p.y + 1, p.z + 1})) << c.message;
    }
}

// The displacement is added after clamping, so a body at the bound 1 can be pushed out to 2. The
// next step clamps before sending and brings it back to 1.
TEST(Body3D, DisplacementIsNotClamped) {
    Harness h;
    Box b = h.make("body3D m 1 1 0 0 -1 1");
    b.send("dX", {1.0f});
    b.bang();
    EXPECT_EQ(b.take().back(), position_sent({2, 0, 0}));
    b.bang();
    EXPECT_EQ(b.take().back(), position_sent({1, 0, 0}));
}

// The upper bound is applied first and the lower one last, which decides the crossed case: with
// low 5 and high 1, a value of 10 is cut to 1 and then raised to 5. The order of comparison
// matters for NaN too: std::fmin followed by std::fmax would yield the upper bound 5 instead of
// the expected -5.
TEST(Body3D, Clamping) {
    struct Case {
        const char* label;
        V3 force;
        float low, high;
        V3 expected;
    } cases[] = {
        {"inside", {3, -3, 0.5f}, -5, 5, {3, -3, 0.5f}},
        {"beyond both", {7, -7, 0}, -5, 5, {5, -5, 0}},
        {"exactly on the bounds", {5, -5, 0}, -5, 5, {5, -5, 0}},
        {"crossed bounds give the lower one", {0, 10, -10}, 5, 1, {5, 5, 5}},
        {"not a number gives the lower bound", {kNaN, kNaN, kNaN}, -5, 5, {-5, -5, -5}},
        {"infinities", {kInf, -kInf, 0}, -5, 5, {5, -5, 0}},
    };
    for (const Case& c : cases) {
        Harness h;
        Box b = h.make("body3D");
        for (const char* bound : {"setXmin", "setYmin", "setZmin"}) b.send(bound, {c.low});
        for (const char* bound : {"setXmax", "setYmax", "setZmax"}) b.send(bound, {c.high});
        b.send("force3D", {c.force.x, c.force.y, c.force.z});
        b.bang();
        const auto& r = b.record<t_body3D>();
        expect_position(r, c.expected, c.label);
        EXPECT_EQ(b.take().back(), position_sent(c.expected)) << c.label;
    }
}

TEST(Body3D, BoundSettersOnlyStore) {
    Harness h;
    Box b = h.make("body3D");
    b.send("setXmax", {10.0f});
    b.send("setYmin", {-1.0f});
    b.send("setZmin", {2});
    EXPECT_TRUE(b.take().empty());
    // Setting a coordinate does not clamp either: 50 is stored and sent although Xmax is 10. The
    // bounds take effect at the next bang, which pulls x down to 10 and lifts z from 0 to Zmin =
    // 2.
    b.send("setX", {50.0f});
    EXPECT_EQ(b.take(), (std::vector<Sent>{position_sent({50, 0, 0})}));
    const auto& r = b.record<t_body3D>();
    EXPECT_EQ((std::vector<float>{r.Xmin, r.Xmax, r.Ymin, r.Ymax, r.Zmin, r.Zmax}),
              (std::vector<float>{-kFar, 10, -1, kFar, 2, kFar}));
    b.bang();
    EXPECT_EQ(b.take().back(), position_sent({10, 0, 2}));
}

TEST(Body3D, CoefficientSetters) {
    struct Case {
        const char* message;
        std::vector<Value> atoms;
        // A pointer to member lets one loop check a different field in each row.
        float t_body3D::*field;
        float expected;
    } cases[] = {
        {"setM", {2.5f}, &t_body3D::M, 2.5f},
        {"setM", {}, &t_body3D::M, 0},
        {"setT", {0.5f}, &t_body3D::T, 0.5f},
        {"setD", {-1}, &t_body3D::D, -1},
        {"setD", {"word"}, &t_body3D::D, 0},
    };
    for (const Case& c : cases) {
        Harness h;
        // M, T and D start at 3, 0.25 and 0.75, values that no row expects, so a setter that did
        // nothing would fail its row.
        Box b = h.make("body3D m 3 0 0 0 -1 1 -1 1 -1 1 0.25 0.75");
        b.send(c.message, c.atoms);
        EXPECT_EQ(b.record<t_body3D>().*c.field, c.expected) << c.message;
        EXPECT_TRUE(b.take().empty());
    }
}

TEST(Body3D, PositionSettersStartTheCoordinateAtRest) {
    struct Case {
        const char* message;
        std::vector<Value> atoms;
        V3 position;
        V3 after_step;  // the coordinates not set keep moving by 1
    } cases[] = {
        {"setX", {5.0f}, {5, 1, 1}, {5, 2, 2}},
        {"setY", {-2.0f}, {1, -2, 1}, {2, -2, 2}},
        {"setZ", {}, {1, 1, 0}, {2, 2, 0}},
        {"setXYZ", {7.0f, 8.0f, 9.0f}, {7, 8, 9}, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        Harness h;
        Box b = h.make("body3D m 1 0 0 0 -100 100 -100 100 -100 100");
        b.send("force3D", {1.0f, 1.0f, 1.0f});
        b.bang();
        b.take();
        // This leaves a force and a displacement pending, to show which of them a position setter
        // clears.
        b.send("force3D", {0.5f, 0.5f, 0.5f});
        b.send("dX", {0.25f});
        b.send(c.message, c.atoms);
        EXPECT_EQ(b.take(), (std::vector<Sent>{position_sent(c.position)})) << c.message;
        const auto& r = b.record<t_body3D>();
        expect_position(r, c.position, c.message);
        // Setting the position leaves the initial coordinate alone, so a later reset still returns
        // to the creation position.
        EXPECT_EQ(r.X0, 0.0f);
        // Only the force of the set coordinates is cleared; the velocity
        // and the pending displacement stay.
        EXPECT_EQ(r.Fx, c.position.x == 1 ? 0.5f : 0.0f) << c.message;
        EXPECT_EQ(r.Vx, 1.0f);
        EXPECT_EQ(r.dX, 0.25f);
        // Dropping the pending force and displacement lets the next step show inertia alone.
        // Otherwise the setX row would end at x = 5.25 and y = 2.5 instead of 5 and 2.
        b.send("resetF");
        b.bang();
        EXPECT_EQ(b.take().back(), position_sent(c.after_step)) << c.message;
    }
}

TEST(Body3D, ResetFClearsForceAndDisplacement) {
    Harness h;
    Box b = h.make("body3D");
    b.send("force3D", {1.0f, 2.0f, 3.0f});
    b.send("dXYZ", {1.0f, 2.0f, 3.0f});
    b.send("resetF");
    EXPECT_TRUE(b.take().empty());
    const auto& r = b.record<t_body3D>();
    EXPECT_EQ((std::vector<float>{r.Fx, r.Fy, r.Fz, r.dX, r.dY, r.dZ}), std::vector<float>(6, 0.0f));
    b.bang();
    EXPECT_EQ(b.take(), step({0, 0, 0}, {0, 0, 0}, {0, 0, 0}));
}

// A reset puts position, motion, forces and the on switch back and sends one full step's lists by
// itself, without a bang. Mass, damping, bounds and seed are left as they are, including an Xmax
// changed since creation. T becomes 0 even though it was created as 0.5.
TEST(Body3D, ResetAndLoadbangReturnToTheCreationState) {
    for (const char* message : {"reset", "loadbang"}) {
        Harness h;
        Box b = h.make("body3D m 2 1 2 3 -10 10 -10 10 -10 10 0.5 0.25");
        const uint32_t seed = b.record<t_body3D>().seed;
        b.send("force3D", {4.0f, 4.0f, 4.0f});
        b.bang();
        b.send("setX", {7.0f});
        b.send("setT", {0.75f});
        b.send("setXmax", {8.0f});
        b.send("force3D", {1.0f, 1.0f, 1.0f});
        b.send("dXYZ", {1.0f, 1.0f, 1.0f});
        b.send("off");
        // Discards the lists sent by the bang and by setX, so that what follows compares just the
        // output of the reset.
        b.take();
        b.send(message);
        EXPECT_EQ(b.take(), step({0, 0, 0}, {0, 0, 0}, {1, 2, 3})) << message;
        const auto& r = b.record<t_body3D>();
        EXPECT_EQ((std::vector<float>{r.X, r.Xold, r.Y, r.Yold, r.Z, r.Zold}),
                  (std::vector<float>{1, 1, 2, 2, 3, 3}));
        EXPECT_EQ((std::vector<float>{r.Fx, r.Fy, r.Fz, r.Vx, r.Vy, r.Vz, r.dX, r.dY, r.dZ}),
                  std::vector<float>(9, 0.0f));
        EXPECT_EQ(r.T, 0.0f) << "friction is off after every reset";
        EXPECT_EQ(r.on, 1.0f);
        EXPECT_EQ(r.M, 2.0f);
        EXPECT_EQ(r.D, 0.25f);
        EXPECT_EQ(float{r.Xmax}, 8.0f);
        EXPECT_EQ(seed_of(r), seed);
        // Another step must not move the body, which shows that no old velocity or displacement
        // survived.
        b.bang();
        EXPECT_EQ(b.take(), step({0, 0, 0}, {0, 0, 0}, {1, 2, 3})) << message;
    }
}

// Friction at the bounds: a box of [-5, 5] on every axis, T = 0.5 unless
// the case says otherwise; the mass starts at rest at the given position.
TEST(Body3D, FrictionAtTheBounds) {
    // The nearest float above -5. Contact is an exact equality with the bound, so even this
    // smallest gap counts as not touching.
    const float above_floor = std::nextafter(-5.0f, 0.0f);
    struct Case {
        const char* label;
        float T;
        // A body on a wall sticks when T is positive and the tangential force is at most T times
        // the force pressing into that wall. In the first row the limit is 0.5 * 2 = 1 and the
        // tangent is 1, so x is held; a tangent of 2 slides. Pulling away makes the limit
        // negative. With T = -1 and z force 2 the product is +2, above the tangent of 1, so the
        // sign of T has to be tested separately.
        V3 position, force, expected;
    } cases[] = {
        {"on Zmin, equality sticks", 0.5f, {0, 0, -5}, {1, 0, -2}, {0, 0, -5}},
        {"on Zmin, y tangent sticks", 0.5f, {0, 0, -5}, {0, -1, -2}, {0, 0, -5}},
        {"on Zmin, too much tangent slides", 0.5f, {0, 0, -5}, {2, 0, -2}, {2, 0, -5}},
        {"on Zmin, pulled away slides", 0.5f, {0, 0, -5}, {1, 0, 2}, {1, 0, -3}},
        {"on Zmax", 0.5f, {0, 0, 5}, {0, 1, 2}, {0, 0, 5}},
        {"on Ymin holds x and z", 0.5f, {0, -5, 0}, {1, -2, 0}, {0, -5, 0}},
        {"on Ymax holds x and z", 0.5f, {0, 5, 0}, {0, 2, -1}, {0, 5, 0}},
        {"on Xmin holds y and z", 0.5f, {-5, 0, 0}, {-2, 1, 0}, {-5, 0, 0}},
        {"on Xmax holds y and z", 0.5f, {5, 0, 0}, {2, 0, 1}, {5, 0, 0}},
        {"a tiny distance above Zmin slides", 0.5f, {0, 0, above_floor}, {1, 0, -2}, {1, 0, -5}},
        {"T = 0 never sticks", 0, {0, 0, -5}, {1, 0, -200}, {1, 0, -5}},
        {"negative T never sticks", -1, {0, 0, -5}, {1, 0, 2}, {1, 0, -3}},
        {"in a corner both walls hold", 2, {-5, 0, -5}, {-2, 1, -2}, {-5, 0, -5}},
    };
    for (const Case& c : cases) {
        Harness h;
        // The arguments go in as values, not text, so the float next to -5 arrives without a
        // decimal conversion that could round it onto the bound. D is left out and stays 0.
        Box b = h.make("body3D", {"m", 1, c.position.x, c.position.y, c.position.z, -5, 5, -5, 5, -5, 5, c.T});
        b.send("force3D", {c.force.x, c.force.y, c.force.z});
        b.bang();
        expect_position(b.record<t_body3D>(), c.expected, c.label);
    }
}

TEST(Body3D, FrictionTestsTheForceBeforeDamping) {
    // Moving along the floor: the damping force (-1, 0, 0) would make the
    // tangential force short enough to stick, but the test uses (1.5, 0, -2).
    Harness h;
    Box b = h.make("body3D m 1 0 0 -5 -5 5 -5 5 -5 5 0 1");
    b.send("force3D", {1.0f, 0.0f, 0.0f});
    b.bang();
    b.send("setT", {0.5f});
    b.send("force3D", {1.5f, 0.0f, -2.0f});
    // The limit is 0.5 * 2 = 1. The undamped tangent 1.5 exceeds it, so the body slides to x = 1 +
    // 1 + (1.5 - 1) = 2.5. Testing after damping would compare 0.5 with 1 and hold x at 1.
    b.bang();
    expect_position(b.record<t_body3D>(), {2.5f, 0, -5}, "slides");
}

// Contact is judged from the position before the step. At z = -4 the body is still free, so x
// moves by 1 while z is clamped from -6 to -5.
TEST(Body3D, AMassThatLandsSticksFromTheNextStep) {
    Harness h;
    Box b = h.make("body3D m 1 0 0 -4 -5 5 -5 5 -5 5 0.5");
    // Falls 2 in the first step and lands on the floor, moving along x.
    b.send("force3D", {1.0f, 0.0f, -2.0f});
    b.bang();
    expect_position(b.record<t_body3D>(), {1, 0, -5}, "landed");
    // Now resting on the floor, pressed down, the small push sticks.
    b.send("force3D", {0.5f, 0.0f, -2.0f});
    // The tangent 0.5 is within the limit 0.5 * 2 = 1. Holding also cancels the inertia along x,
    // which would otherwise carry the body to 1 + 1 + 0.5 = 2.5.
    b.bang();
    expect_position(b.record<t_body3D>(), {1, 0, -5}, "stuck");
}

TEST(Body3D, TheCoordinateAcrossABoundIsNeverHeld) {
    Harness h;
    Box b = h.make("body3D m 1 0 0 -6 -5 5 -5 5 -10 5");
    b.send("force3D", {0.0f, 0.0f, 1.0f});
    b.bang();  // at z = -5, still rising by 1 a step
    b.send("setZmin", {-5.0f});
    b.send("setT", {0.5f});
    // The tangent 0.25 equals the limit 0.5 * 0.5, so x is held. Across the wall inertia still
    // counts: z = -5 + 1 - 0.5 = -4.5, although the force itself presses down.
    b.send("force3D", {0.25f, 0.0f, -0.5f});
    b.bang();
    expect_position(b.record<t_body3D>(), {0, 0, -4.5f}, "x held, z rises");
}

// The expected seeds come from repeating the generator here. Unsigned 32-bit arithmetic wraps on
// overflow, which the sequence relies on, and each seed is the low 31 bits of the state.
TEST(Body3D, SeedsFollowTheGeneratorInCreationOrder) {
    uint32_t state = 1489853723u;
    uint32_t seeds[3];
    for (uint32_t& seed : seeds) {
        state = state * 435898247u + 938284287u;
        seed = state & 0x7FFFFFFFu;
    }
    // A literal value pins the first seed, so a mistake made both here and in the object would
    // still show.
    EXPECT_EQ(seeds[0], 1837411132u);
    for (int load = 0; load < 2; ++load) {  // each load of the plug-in starts anew
        Harness h;
        // The three objects draw from one shared state, so the order of these calls decides which
        // seed each gets. The different creation arguments of the second have no influence on it.
        Box first = h.make("body3D");
        Box second = h.make("body3D m 2 1 1 1");
        Box third = h.make("body3D");
        EXPECT_EQ(seed_of(first.record<t_body3D>()), seeds[0]);
        EXPECT_EQ(seed_of(second.record<t_body3D>()), seeds[1]);
        EXPECT_EQ(seed_of(third.record<t_body3D>()), seeds[2]);
    }
}

}  // namespace
