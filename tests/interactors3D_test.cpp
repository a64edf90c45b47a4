// pushBall3D, pushWall3D, pushRing3D, pushTube3D and pushField3D: defaults,
// creation arguments, setters, the previous centre of the ball, and what a
// bang does to a body3D that receives it.
#include "body3D/body3D.h"
#include "interactor_checks.h"

#include <gtest/gtest.h>

using namespace sprung::testing;

namespace {

// Atom 5, the outer radius, is 1 and the rest are 0. Atoms 11 to 13 are the previous centre and
// have no setter.
const InteractorClass ball{"pushBall3D", "interactor_sphere_3D",
                           {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
// Atoms 1 to 3 are the direction, by default along x, and 4 to 6 the point. Atom 10 is the depth
// limit that setPmax writes.
const InteractorClass plane{"pushWall3D", "interactor_plane_3D", {1, 0, 0, 0, 0, 0, 0, 0, 0, 10000, 0, 0}};
// Begins like the plane, then has two radii in atoms 7 and 8, which moves the depth limit to atom
// 12.
const InteractorClass circle{"pushRing3D", "interactor_circle_3D",
                             {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 10000, 0, 0}};
// Bounded on both sides along its axis: atoms 14 and 15 are the limits -1000 and 1000.
const InteractorClass tube{"pushTube3D", "interactor_cylinder_3D",
                           {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, -1000, 1000, 0, 0, 0, 0, 0, 0}};
// Atom 8 has neither a setter nor a creation argument; the bounds follow it in atoms 9 to 14, a
// minimum and a maximum for each axis.
const InteractorClass field{"pushField3D", "interactor_ambient_3D",
                            {0, 0, 0, 0, 0, 0, 0, 0, -10000, 10000, -10000, 10000, -10000, 10000, 0, 0, 0}};

// Setters in the order of registration.
const std::vector<SetterCase> ball_setters = {
    {"setX", {1}},    {"setY", {2}},   {"setZ", {3}},     {"setRmin", {4}},  {"setRmax", {5}},
    {"setFN", {6}},   {"setKN", {7}},  {"setFRN", {8}},   {"setDN", {9}},    {"setdN", {10}},
    {"setG", {14}},   {"setdKN", {15}}, {"setdRN", {16}}, {"setdGN", {17}},  {"setXYZ", {1, 2, 3}},
};

// The direction and the point come first in the plane, the circle and the tube.
std::vector<SetterCase> oriented_setters(std::vector<SetterCase> own) {
    // These eight are registered before a class's own setters, and the registration check depends
    // on that order.
    std::vector<SetterCase> setters = {
        {"setVX", {1}}, {"setVY", {2}}, {"setVZ", {3}}, {"setX", {4}},
        {"setY", {5}},  {"setZ", {6}},  {"setVXYZ", {1, 2, 3}}, {"setXYZ", {4, 5, 6}},
    };
    // The class's own setters go after the shared ones, with atom numbers that start at 7.
    setters.insert(setters.end(), own.begin(), own.end());
    return setters;
}

const std::vector<SetterCase> plane_setters = oriented_setters({
    {"setFN", {7}}, {"setKN", {8}}, {"setD", {9}}, {"setPmax", {10}}, {"setdN", {11}}, {"setdKN", {12}},
});
const std::vector<SetterCase> circle_setters = oriented_setters({
    {"setRmin", {7}}, {"setRmax", {8}}, {"setFN", {9}},   {"setKN", {10}},
    {"setD", {11}},   {"setPmax", {12}}, {"setdN", {13}}, {"setdKN", {14}},
});
const std::vector<SetterCase> tube_setters = oriented_setters({
    {"setRmin", {7}}, {"setRmax", {8}}, {"setFN", {9}},   {"setKN", {10}},  {"setD", {11}},
    {"setRN", {12}},  {"setG", {13}},   {"setPmin", {14}}, {"setPmax", {15}}, {"setFT", {16}},
    {"setKT", {17}},  {"setdN", {18}},  {"setdT", {19}},  {"setdKN", {20}}, {"setdKT", {21}},
});
// The displacement triple is called dXYZ, without the "set" of the other names, and is registered
// last.
const std::vector<SetterCase> field_setters = {
    {"setFX", {1}},     {"setFY", {2}},     {"setFZ", {3}},     {"setFXYZ", {1, 2, 3}}, {"setRndFX", {4}},
    {"setRndFY", {5}},  {"setRndFZ", {6}},  {"setD", {7}},      {"setXmin", {9}},       {"setXmax", {10}},
    {"setYmin", {11}},  {"setYmax", {12}},  {"setZmin", {13}},  {"setZmax", {14}},      {"setdX", {15}},
    {"setdY", {16}},    {"setdZ", {17}},    {"dXYZ", {15, 16, 17}},
};

TEST(Interactors3D, CreationWithoutArgumentsSendsTheDefaults) {
    for (const InteractorClass* cls : {&ball, &plane, &circle, &tube, &field}) {
        SCOPED_TRACE(cls->name);
        check_creation(*cls, {{"", cls->defaults}});
    }
}

TEST(PushBall3D, CreationArguments) {
    // Arguments 2 to 11 fill atoms 1 to 10. Atoms 11 to 13 repeat the centre, so the value 11
    // lands in atom 14. A symbol in the centre becomes 0 in both copies.
    check_creation(ball, {
        // The centre also starts as the previous centre, atoms 11 to 13.
        {"x 1 2 3", {1, 2, 3, 0, 1, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0, 0}},
        // Arguments 12 to 15 fill atoms 14 to 17; a 16th is ignored.
        {"0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 11, 12, 13, 14}},
        {"0 sym 0.5", {0, 0.5f, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0}},
    });
}

TEST(PushWall3D, CreationArguments) {
    // The first argument is skipped and the closing 13 is one too many. In the second row the
    // direction turns from x to z, because the given 0 replaces the default 1.
    check_creation(plane, {
        {"0 1 2 3 4 5 6 7 8 9 10 11 12 13", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"0 0 0 1", {0, 0, 1, 0, 0, 0, 0, 0, 0, 10000, 0, 0}},
    });
}

TEST(PushRing3D, CreationArguments) {
    // The symbol b counts as 0 and wipes out the default direction, so the vector (0, 0, 0) is
    // sent as it stands.
    check_creation(circle, {
        {"0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"a b", {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 10000, 0, 0}},
    });
}

TEST(PushTube3D, CreationArguments) {
    // The 21 values after the skipped first argument fill the 21 atoms one to one, and the 22 is
    // dropped.
    check_creation(tube, {
        {"x 0 0 1", {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, -1000, 1000, 0, 0, 0, 0, 0, 0}},
        {"x 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
    });
}

TEST(PushField3D, CreationArguments) {
    // The value 7 is argument 8 and fills atom 7, but the next value is argument 9 and fills atom
    // 9. So the -5 in the second row becomes the lower x bound.
    check_creation(field, {
        // Atom 8 has no argument; arguments 9 to 16 fill atoms of their own number,
        // and a 17th does not reach the z displacement.
        {"x 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
         {1, 2, 3, 4, 5, 6, 7, 0, 8, 9, 10, 11, 12, 13, 14, 15, 0}},
        {"x 1 2 3 4 5 6 7 -5", {1, 2, 3, 4, 5, 6, 7, 0, -5, 10000, -10000, 10000, -10000, 10000, 0, 0, 0}},
    });
}

TEST(PushBall3D, Setters) {
    check_setters(ball, ball_setters);
    check_registration(ball, ball_setters);
}

TEST(PushWall3D, Setters) {
    check_setters(plane, plane_setters);
    check_registration(plane, plane_setters);
}

TEST(PushRing3D, Setters) {
    check_setters(circle, circle_setters);
    check_registration(circle, circle_setters);
}

TEST(PushTube3D, Setters) {
    check_setters(tube, tube_setters);
    check_registration(tube, tube_setters);
}

TEST(PushField3D, Setters) {
    check_setters(field, field_setters);
    check_registration(field, field_setters);
}

TEST(PushField3D, DisplacementSetterReplacesWithMissingValuesZero) {
    Harness h;
    Box f = h.make("pushField3D");
    f.send("dXYZ", {2.0f, 3.0f, 4.0f});
    // The first message left 3 and 4 in atoms 16 and 17. The shorter one must put them back to 0,
    // so only atom 15, index 14, differs from the defaults.
    f.send("dXYZ", {1.0f});
    std::vector<float> atoms = field.defaults;
    atoms[14] = 1;
    EXPECT_EQ(bang_and_take(f), broadcast(field, atoms));
}

// Atoms 1 to 3 (centre) and 11 to 13 (previous centre) of one bang.
void expect_centres(Box& ball_box, std::vector<float> centre, std::vector<float> previous) {
    std::vector<Sent> sent = bang_and_take(ball_box);
    // A failed ASSERT leaves this helper only, before the indexing below can run past the end; the
    // calling test goes on.
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].atoms.size(), 17u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sent[0].atoms[i], Value(centre[i])) << "atom " << i + 1;
        EXPECT_EQ(sent[0].atoms[10 + i], Value(previous[i])) << "atom " << i + 11;
    }
}

TEST(PushBall3D, PreviousCentreFollowsOneBangBehind) {
    Harness h;
    Box b = h.make("pushBall3D 0 1 2 3");
    expect_centres(b, {1, 2, 3}, {1, 2, 3});
    b.send("setX", {5.0f});
    // The setter moves x alone, and the previous centre still holds what the last bang sent.
    expect_centres(b, {5, 2, 3}, {1, 2, 3});
    expect_centres(b, {5, 2, 3}, {5, 2, 3});
    b.send("setXYZ", {6.0f, 7.0f});
    // The missing third value counts as 0, so z drops from 3 to 0.
    expect_centres(b, {6, 7, 0}, {5, 2, 3});
    b.send("setY", {-1.0f});
    b.send("setZ", {-2.0f});
    // Two setters between bangs count as one move: the previous centre is (6, 7, 0), with no trace
    // of (6, -1, 0).
    expect_centres(b, {6, -1, -2}, {6, 7, 0});
    expect_centres(b, {6, -1, -2}, {6, -1, -2});
}

// Fx, Fy, Fz, dX, dY, dZ.
std::vector<float> gathered(const t_body3D& m) { return {m.Fx, m.Fy, m.Fz, m.dX, m.dY, m.dZ}; }

TEST(Interactors3D, BangReachesAMass) {
    // For the ball, KN gives 1 * (3 - 2) = 1 and G gives 4 / 2^2 = 1, together 2 away from the
    // centre. The wall pushes with 10 * 0.5 = 5 at depth 0.5, and the ring with 10 * 0.2 = 2 at
    // depth 0.2. The second ring row has the mass at 1.5 from the axis, beyond the outer radius 1,
    // so it gathers nothing.
    check_reaches_mass<t_body3D>({
        // KN 1 at depth 1 below Rmax, and G 4 at distance 2.
        {"pushBall3D b 0 0 0 0 3 0 1 0 0 0 4", "body3D m 1 2 0 0", {2, 0, 0, 0, 0, 0}},
        {"pushWall3D w 0 0 1 0 0 0 0 10 0 1", "body3D m 1 0 0 -0.5", {0, 0, 5, 0, 0, 0}},
        {"pushRing3D c 0 0 1 0 0 0 0 1 0 10 0 1", "body3D m 1 0.5 0 -0.2", {0, 0, 2, 0, 0, 0}},
        {"pushRing3D c 0 0 1 0 0 0 0 1 0 10 0 1", "body3D m 1 1.5 0 -0.2", {0, 0, 0, 0, 0, 0}},
        // FT turns against the tangent.
        {"pushTube3D t 0 0 1 0 0 0 0 3 0 0 0 0 0 -1 1 1", "body3D m 1 2 0 0", {0, -1, 0, 0, 0, 0}},
        {"pushField3D f 1 2 3 0 0 0 0 -1 1 -1 1 -1 1 0.5 0.25", "body3D m 1 0 0 0", {1, 2, 3, 0.5f, 0.25f, 0}},
    }, gathered);
}

}  // namespace
