// spring2D and spring3D: central and end-damping forces, limits, send order,
// the two inlets, resets and setters.
#include "harness.h"
#include "links/spring2D.h"
#include "links/spring3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace sprung::testing;

namespace {

// Places the ends of the two spring objects, bangs them and compares the forces they send with
// values worked out by hand. The cases fix a central force along the line between the ends, K·(d -
// M·L) + D·(d - Lold), which is zero outside Lmin to Lmax, and on each end a force of -D2 times
// that end's own move. A bang also stores the length and the positions for the next one, so the
// order of placing, setting, resetting and banging decides each expected value. The force tables
// start every case from a new spring through first_bang; other tests keep one spring and follow
// its record across messages.
struct Vec2 {
    float x, y;
};
struct Vec3 {
    float x, y, z;
};

Sent force2D(int outlet, Vec2 f) { return {outlet, "force2D", {f.x, f.y}}; }
Sent force3D(int outlet, Vec3 f) { return {outlet, "force3D", {f.x, f.y, f.z}}; }

// Gives the opposite force for the other end. Negating a zero force yields -0.0, which compares
// equal to 0.0, so the cases without a force need no special treatment.
Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
Vec3 operator-(Vec3 v) { return {-v.x, -v.y, -v.z}; }

// Inlet 0 takes end 1 and inlet 1 takes end 2. Placing only stores positions; the forces leave at
// the next bang, so both ends can be set before the spring steps.
void place(Box& spring, Vec2 end1, Vec2 end2) {
    spring.send("position2D", {end1.x, end1.y}, 0);
    spring.send("position2D", {end2.x, end2.y}, 1);
}

void place(Box& spring, Vec3 end1, Vec3 end2) {
    spring.send("position3D", {end1.x, end1.y, end1.z}, 0);
    spring.send("position3D", {end2.x, end2.y, end2.z}, 1);
}

// spring2D: the force on end 2 leaves first, on the right outlet.
std::vector<Sent> forces(Vec2 end1, Vec2 end2) {
    // The arguments are in the order of the ends but the list is in the order of sending. Vectors
    // compare element by element, so a spring that sent its left outlet first would fail.
    return {force2D(1, end2), force2D(0, end1)};
}

// spring3D: the force on end 1 leaves first, on the left outlet.
std::vector<Sent> forces(Vec3 end1, Vec3 end2) {
    // The order here is the reverse of the 2D spring's, so the two overloads cannot share one
    // body.
    return {force3D(0, end1), force3D(1, end2)};
}

// One optional message to send before the first bang. A case that writes {} has a null message,
// and its spring keeps what its creation arguments gave it.
struct Setter {
    const char* message;
    float value;
};

// What a new spring sends at its first bang, after one setter and with its
// ends placed.
template <class Vec>
std::vector<Sent> first_bang(const char* text, Setter setter, Vec end1, Vec end2) {
    // A new harness for each case matters because a bang leaves state behind. A new spring has
    // Lold equal to L and its old ends at the origin, so an end placed at (3, 4) counts as having
    // moved by (3, 4).
    Harness h;
    Box spring = h.make(text);
    if (setter.message) spring.send(setter.message, {setter.value});
    place(spring, end1, end2);
    spring.bang();
    return spring.take();
}

// Most cases use ends 5 apart, in direction (0.6, 0.8). With L = 1 and K = 1 the stretch is 5 - 1
// = 4 and the force on end 1 is (2.4, 3.2), towards end 2. With M = 0.5 the stretch is 5 - 0.5 =
// 4.5, giving (2.7, 3.6).
TEST(Spring2D, CentralForceAndLimits) {
    const float d2 = static_cast<float>(std::sqrt(2.0));  // length of (1, 1), rounded
    // The rounding is repeated step by step, about 1.41421, then 0.41421, then 0.29289. Rounding
    // only the final result could differ in the last bit.
    const float stretch = static_cast<float>(d2 - 1.0);
    const float share = static_cast<float>(stretch * 1.0 / d2);
    struct Case {
        const char* text;
        Setter setter;
        Vec2 end1, end2;
        Vec2 force1;  // end 2 gets the opposite
    } cases[] = {
        {"spring2D s 1 1", {}, {0, 0}, {3, 4}, {2.4f, 3.2f}},
        {"spring2D s 1 1", {}, {3, 4}, {0, 0}, {-2.4f, -3.2f}},
        {"spring2D s 10 1", {}, {0, 0}, {3, 4}, {-3, -4}},           // compressed: pushed apart
        {"spring2D s 1 1", {"setM", 5}, {0, 0}, {3, 4}, {0, 0}},     // length is M·L
        {"spring2D s 1 1", {"setM", 0.5f}, {0, 0}, {3, 4}, {2.7f, 3.6f}},
        {"spring2D s 1 1", {"setLmax", 4}, {0, 0}, {3, 4}, {0, 0}},  // longer than Lmax
        {"spring2D s 1 1", {"setLmax", 5}, {0, 0}, {3, 4}, {2.4f, 3.2f}},  // a limit is inside
        {"spring2D s 1 1", {"setLmin", 5}, {0, 0}, {3, 4}, {2.4f, 3.2f}},
        {"spring2D s 1 1", {"setLmin", 5.5f}, {0, 0}, {3, 4}, {0, 0}},
        {"spring2D s 2 1", {}, {1, 1}, {1, 1}, {0, 0}},              // coinciding: no direction
        {"spring2D s 1 0 1", {}, {0, 0}, {3, 4}, {2.4f, 3.2f}},      // D sees d - L at first
        {"spring2D s 1 10", {}, {0, 0}, {3, 4}, {24, 32}},           // int atoms by their value
        {"spring2D s 1 1", {}, {0, 0}, {1, 1}, {share, share}},      // d and F rounded to floats
    };
    for (const Case& c : cases)
        EXPECT_EQ(first_bang(c.text, c.setter, c.end1, c.end2), forces(c.force1, -c.force1))
            << c.text << " " << (c.setter.message ? c.setter.message : "");
}

// The old ends are at the origin, so with D2 = 0.5 an end placed at (-2, 4) gets (1, -2). This
// force needs no direction between the ends and ignores the length limits: it remains when the
// ends coincide, and in the last case, where a length of 500 exceeds Lmax = 100 and the central
// force is off.
TEST(Spring2D, DampingOfEachEndsOwnMotion) {
    struct Case {
        const char* text;
        Setter setter;
        Vec2 end1, end2;
        Vec2 force1, force2;
    } cases[] = {
        {"spring2D s 0 0 0 0.5", {}, {1, 2}, {-2, 4}, {-0.5f, -1}, {1, -2}},
        {"spring2D s 3 1 0 0.5", {}, {1, 1}, {1, 1}, {-0.5f, -0.5f}, {-0.5f, -0.5f}},  // coinciding
        {"spring2D s 1 1 0 0.5", {"setLmax", 100}, {0, 0}, {300, 400}, {0, 0}, {-150, -200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(first_bang(c.text, c.setter, c.end1, c.end2), forces(c.force1, c.force2))
            << c.text;
}

TEST(Spring2D, HeldPositionsGiveNoDamping) {
    Harness h;
    Box spring = h.make("spring2D s 1 1 1 1");
    // One end has to name its type: {0, 0} and {3, 4} alone would fit both Vec2 and Vec3, and the
    // call to place would be ambiguous.
    place(spring, Vec2{0, 0}, {3, 4});
    spring.bang();
    // Drops the forces of the first bang, which include both dampings, so that the later take()
    // sees the second bang alone.
    spring.take();
    const t_spring2D& r = spring.record<t_spring2D>();
    EXPECT_EQ(r.Lold, 5.0f);
    EXPECT_EQ(r.X2old, 3.0f);
    EXPECT_EQ(r.Y2old, 4.0f);
    spring.bang();  // K·(5 - 1) only: the length and the ends did not move
    EXPECT_EQ(spring.take(), forces(Vec2{2.4f, 3.2f}, {-2.4f, -3.2f}));
}

TEST(Spring2D, PositionMessagesByInlet) {
    Harness h;
    Box spring = h.make("spring2D s");
    const t_spring2D& r = spring.record<t_spring2D>();
    spring.send("position2D", {1.0f, 2.0f}, 0);
    spring.send("position2D", {3.0f, 4.0f}, 1);
    EXPECT_EQ(r.X1, 1.0f);
    EXPECT_EQ(r.Y1, 2.0f);
    EXPECT_EQ(r.X2, 3.0f);
    EXPECT_EQ(r.Y2, 4.0f);
    // position2D goes to the end of the inlet it enters, while position2D2 sets end 2 through
    // either inlet. End 1 must therefore keep its values here, although the message comes in on
    // the left.
    spring.send("position2D2", {5.0f, 6.0f}, 0);
    EXPECT_EQ(r.X1, 1.0f);
    EXPECT_EQ(r.X2, 5.0f);
    EXPECT_EQ(r.Y2, 6.0f);
    spring.send("position2D2", {7.0f}, 1);  // a missing y counts as 0
    EXPECT_EQ(r.X2, 7.0f);
    EXPECT_EQ(r.Y2, 0.0f);
    EXPECT_EQ(r.X1, 1.0f);
    EXPECT_EQ(r.Y1, 2.0f);
    spring.bang(1);
    EXPECT_EQ(spring.take().size(), 2u) << "a bang at the right inlet steps the spring";
}

// Each setter stores its value, through either inlet; a missing value is 0.
template <class Spring>
void expect_setters(const char* text) {
    // The field is a pointer to member, so one table serves both record types as long as they use
    // the same field names.
    struct Case {
        const char* message;
        float Spring::*field;
    } cases[] = {
        {"setD", &Spring::D},       {"setD2", &Spring::D2},     {"setK", &Spring::K},
        {"setL", &Spring::L},       {"setLmin", &Spring::Lmin}, {"setLmax", &Spring::Lmax},
        {"setM", &Spring::M},
    };
    for (int inlet : {0, 1}) {
        for (const Case& c : cases) {
            Harness h;
            Box spring = h.make(text);
            // 0.1 differs from the creation arguments in use and from the defaults of Lmin, Lmax
            // and M, so finding it proves that this message wrote this field. It also makes the 0
            // expected next a real change.
            spring.send(c.message, {0.1f}, inlet);
            EXPECT_EQ(spring.record<Spring>().*c.field, 0.1f) << c.message << " at " << inlet;
            spring.send(c.message, {}, inlet);
            EXPECT_EQ(spring.record<Spring>().*c.field, 0.0f) << c.message << " at " << inlet;
        }
    }
}

TEST(Spring2D, SettersAtEitherInlet) { expect_setters<t_spring2D>("spring2D s 1 2 3 4"); }

TEST(Spring2D, CreationArguments) {
    Harness h;
    // The arguments come in the order L, K, D, D2. Lold starts at L, which is why D acts on d - L
    // at the first bang. The values are exact in binary, so they can be compared without a
    // tolerance.
    const t_spring2D& r = h.make("spring2D s 1.5 2 0.25 0.125").record<t_spring2D>();
    EXPECT_EQ(r.L, 1.5f);
    EXPECT_EQ(r.Lold, 1.5f);
    EXPECT_EQ(r.K, 2.0f);
    EXPECT_EQ(r.D, 0.25f);
    EXPECT_EQ(r.D2, 0.125f);
    EXPECT_EQ(r.Lmin, 0.0f);
    EXPECT_EQ(r.Lmax, 10000.0f);
    EXPECT_EQ(r.M, 1.0f);
    const t_spring2D& bare = h.make("spring2D").record<t_spring2D>();
    EXPECT_EQ(bare.L, 0.0f);
    EXPECT_EQ(bare.K, 0.0f);
    EXPECT_EQ(bare.Lmax, 10000.0f);
}

TEST(Spring2D, Resets) {
    Harness h;
    Box spring = h.make("spring2D s 1 1 0 0.5");
    const t_spring2D& r = spring.record<t_spring2D>();
    place(spring, Vec2{0, 0}, {3, 4});
    // Takes the present distance between the ends, 5, as the rest length; no bang is needed first.
    spring.send("resetL", {}, 1);
    EXPECT_EQ(r.L, 5.0f);
    spring.bang();  // no central force; only D2 on the moved ends
    // End 2 went from the origin to (3, 4), so D2 = 0.5 gives it (-1.5, -2). End 1 stayed at the
    // origin and gets nothing.
    EXPECT_EQ(spring.take(), forces(Vec2{0, 0}, {-1.5f, -2}));

    place(spring, Vec2{1, 1}, {4, 5});
    // Makes the present positions the old ones, so the move from the last bang's positions would
    // cause no damping at the next bang.
    spring.send("resetF");
    EXPECT_EQ(r.X1old, 1.0f);
    EXPECT_EQ(r.Y1old, 1.0f);
    EXPECT_EQ(r.X2old, 4.0f);
    EXPECT_EQ(r.Y2old, 5.0f);
    EXPECT_EQ(r.Lold, 5.0f);
    spring.send("setL", {2.0f});
    // Puts the ends and their old positions at the origin but keeps the parameters. Lold returns
    // to L, here 2, and not to the zero distance between the ends.
    spring.send("reset");
    for (float field : {r.X1, r.X2, r.X1old, r.X2old, r.Y1, r.Y2, r.Y1old, r.Y2old})
        EXPECT_EQ(field, 0.0f);
    EXPECT_EQ(r.Lold, 2.0f);
    EXPECT_EQ(r.L, 2.0f);
}

// The gauge's end 1 is at the origin and its end 2 at (6, 8), so the middle (3, 4) reaches the
// spring's right inlet through the cord. After the spring is destroyed, the gauge must still send
// its four messages with nothing at the end of that cord.
TEST(Spring2D, DestroyReleasesTheRightInlet) {
    Harness h;
    Box spring = h.make("spring2D s 1 1");
    Box gauge = h.make("gauge2D");
    h.connect(gauge, 3, spring, 1);  // the middle point as end 2
    gauge.send("position2D2", {6.0f, 8.0f});
    gauge.bang();
    EXPECT_EQ(spring.record<t_spring2D>().X2, 3.0f);
    EXPECT_EQ(sprung::inlet_count(spring.object()), 2);
    h.destroy(spring);
    gauge.take();
    gauge.bang();  // its cord went with the spring
    EXPECT_EQ(gauge.take().size(), 4u);
}

TEST(Spring3D, CentralForceAndLimits) {
    // The ends (0, 0, 0) and (1, 2, 2) are 3 apart. With L = 1 and K = 1 the force is 2 along
    // (1/3, 2/3, 2/3). L = 5 gives 3 - 5 = -2, the same force reversed.
    const Vec3 pull{2.0f / 3, 4.0f / 3, 4.0f / 3};
    struct Case {
        const char* text;
        Setter setter;
        Vec3 end1, end2;
        Vec3 force1;  // end 2 gets the opposite
    } cases[] = {
        {"spring3D s 1 1", {}, {0, 0, 0}, {1, 2, 2}, pull},
        {"spring3D s 1 1", {}, {1, 2, 2}, {0, 0, 0}, -pull},
        {"spring3D s 5 1", {}, {0, 0, 0}, {1, 2, 2}, -pull},  // compressed: pushed apart
        {"spring3D s 1 1", {"setM", 3}, {0, 0, 0}, {1, 2, 2}, {0, 0, 0}},
        {"spring3D s 1 1", {"setLmax", 2.5f}, {0, 0, 0}, {1, 2, 2}, {0, 0, 0}},
        {"spring3D s 1 1", {"setLmax", 3}, {0, 0, 0}, {1, 2, 2}, pull},
        {"spring3D s 1 1", {"setLmin", 3}, {0, 0, 0}, {1, 2, 2}, pull},
        {"spring3D s 1 1", {"setLmin", 3.5f}, {0, 0, 0}, {1, 2, 2}, {0, 0, 0}},
        {"spring3D s 2 1", {}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}},
        {"spring3D s 1 0 1", {}, {0, 0, 0}, {1, 2, 2}, pull},
    };
    for (const Case& c : cases)
        EXPECT_EQ(first_bang(c.text, c.setter, c.end1, c.end2), forces(c.force1, -c.force1))
            << c.text << " " << (c.setter.message ? c.setter.message : "");
}

TEST(Spring3D, DampingOfEachEndsOwnMotion) {
    Harness h;
    Box spring = h.make("spring3D s 2 1 0 0.5");
    place(spring, Vec3{1, 1, 1}, {1, 1, 1});  // coinciding: only D2 remains
    spring.bang();
    EXPECT_EQ(spring.take(), forces({-0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, -0.5f}));
    place(spring, Vec3{1, 2, 3}, {1, 1, 1});
    // Without this the central force would return, since the ends no longer coincide and K·(d - L)
    // would be about 0.236. With K at 0, only end 1's move of (0, 1, 2) counts, giving (0, -0.5,
    // -1).
    spring.send("setK", {0.0f});
    spring.bang();  // the length changed by 2.236...; D is 0
    EXPECT_EQ(spring.take(), forces({0, -0.5f, -1}, {0, 0, 0}));
    const t_spring3D& r = spring.record<t_spring3D>();
    EXPECT_EQ(r.Lold, static_cast<float>(std::sqrt(5.0)));
    EXPECT_EQ(r.Z1old, 3.0f);
}

TEST(Spring3D, PositionMessagesByInlet) {
    Harness h;
    Box spring = h.make("spring3D s");
    const t_spring3D& r = spring.record<t_spring3D>();
    spring.send("position3D", {1.0f, 2.0f, 3.0f}, 0);
    spring.send("position3D", {4.0f, 5.0f, 6.0f}, 1);
    const std::pair<float, float> ends[] = {{r.X1, 1}, {r.Y1, 2}, {r.Z1, 3},
                                            {r.X2, 4}, {r.Y2, 5}, {r.Z2, 6}};
    for (auto [field, value] : ends) EXPECT_EQ(field, value);
    // As in 2D, the message sets end 2 even through the left inlet. The missing z overwrites the 6
    // stored before instead of leaving it.
    spring.send("position3D2", {7.0f, 8.0f}, 0);  // a missing z counts as 0
    EXPECT_EQ(r.X2, 7.0f);
    EXPECT_EQ(r.Y2, 8.0f);
    EXPECT_EQ(r.Z2, 0.0f);
    EXPECT_EQ(r.X1, 1.0f);
    spring.send("position3D2", {9.0f, 9.0f, 9.0f}, 1);
    EXPECT_EQ(r.Z2, 9.0f);
    EXPECT_EQ(r.Z1, 3.0f);
    spring.bang(1);
    EXPECT_EQ(spring.take().size(), 2u);
}

TEST(Spring3D, SettersAtEitherInlet) { expect_setters<t_spring3D>("spring3D s 1 2 3 4"); }

TEST(Spring3D, Resets) {
    Harness h;
    Box spring = h.make("spring3D s 1 1 0 0.5");
    const t_spring3D& r = spring.record<t_spring3D>();
    EXPECT_EQ(r.Lold, 1.0f);
    EXPECT_EQ(r.Lmax, 10000.0f);
    EXPECT_EQ(r.M, 1.0f);
    place(spring, Vec3{0, 0, 0}, {2, 3, 6});
    spring.send("resetL");
    EXPECT_EQ(r.L, 7.0f);
    spring.bang();
    // The ends are 7 apart, which resetL made the rest length, so only D2 acts: -0.5 times (2, 3,
    // 6) on end 2.
    EXPECT_EQ(spring.take(), forces({0, 0, 0}, {-1, -1.5f, -3}));

    place(spring, Vec3{1, 1, 1}, {2, 2, 2});
    spring.send("resetF", {}, 1);
    // Lold is expected to be 7, the rest length and the length at the last bang, and not the
    // distance of about 1.732 between the ends just placed.
    const std::pair<float, float> olds[] = {{r.X1old, 1}, {r.Y1old, 1}, {r.Z1old, 1}, {r.X2old, 2},
                                            {r.Y2old, 2},  {r.Z2old, 2}, {r.Lold, 7}};
    for (auto [field, value] : olds) EXPECT_EQ(field, value);
    spring.send("setL", {2.0f});
    spring.send("reset");
    for (float field : {r.X1, r.X2, r.X1old, r.X2old, r.Y1, r.Y2, r.Y1old, r.Y2old, r.Z1, r.Z2,
                        r.Z1old, r.Z2old})
        EXPECT_EQ(field, 0.0f);
    EXPECT_EQ(r.Lold, 2.0f);
}

}  // namespace
