// pushRing2D, pushWall2D, pushBar2D and pushField2D: defaults, creation
// arguments, setters, the previous centre of the ring, and what a bang does
// to a body2D that receives it.
#include "body2D/body2D.h"
#include "interactor_checks.h"

#include <gtest/gtest.h>

using namespace sprung::testing;

namespace {

// An entry holds the object's name, the message its bang sends, and the atoms sent when no
// arguments are given. The ring sends 20 atoms; 15 and 16 have no setter because they are the
// previous centre.
const InteractorClass ring{"pushRing2D", "interactor_circle_2D",
                           {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
// The first four atoms are the two points, (-1, 0) and (1, 0), and atom 5 is the limit that
// setPmax writes.
const InteractorClass wall{"pushWall2D", "interactor_line_2D", {-1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}};
// Same layout and defaults as the wall, so both share one setter table and one set of creation
// cases; only the names differ.
const InteractorClass bar{"pushBar2D", "interactor_segment_2D", {-1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}};
// Atoms 7 to 10 are the bounds in the order Xmin, Xmax, Ymin, Ymax. Atom 6 has neither a setter
// nor a creation argument and stays 0.
const InteractorClass field{"pushField2D", "interactor_ambient_2D",
                            {0, 0, 0, 0, 0, 0, -100000, 100000, -100000, 100000, 0, 0}};

// In the order of registration.
const std::vector<SetterCase> ring_setters = {
    {"setFN", {5}},   {"setFT", {6}},     {"setKN", {7}},     {"setKT", {8}},   {"setDN", {11}},
    {"setDT", {12}},  {"setD", {17}},     {"setX", {1}},      {"setY", {2}},    {"setXY", {1, 2}},
    {"setRmin", {3}}, {"setRmax", {4}},   {"setRN", {9}},     {"setRT", {10}},  {"setdN", {19}},
    {"setdT", {20}},  {"setdRN", {13}},   {"setdRT", {14}},   {"setG", {18}},
};
// The numbers are the atoms a setter writes, counted from 1. The rows follow the order of
// registration, not that of the atoms, so sorting them would upset check_registration.
const std::vector<SetterCase> line_setters = {
    {"setPmax", {5}}, {"setFN", {6}},  {"setFT", {7}},  {"setKN", {8}},  {"setDN", {9}},  {"setDT", {10}},
    {"setdN", {11}},  {"setdT", {12}}, {"setX1", {1}},  {"setY1", {2}},  {"setX2", {3}},  {"setY2", {4}},
};
// A pair setter names two atoms, one for each argument in turn: setdXY writes 11 and then 12.
const std::vector<SetterCase> field_setters = {
    {"setFXY", {1, 2}}, {"setFX", {1}},   {"setFY", {2}},    {"setXmin", {7}},   {"setYmin", {9}},
    {"setXmax", {8}},   {"setYmax", {10}}, {"setRndFY", {4}}, {"setRndFX", {3}}, {"setD", {5}},
    {"setdX", {11}},    {"setdY", {12}},  {"setdXY", {11, 12}},
};

TEST(Interactors2D, CreationWithoutArgumentsSendsTheDefaults) {
    for (const InteractorClass* cls : {&ring, &wall, &bar, &field}) {
        // Names the class in a failure message, which the loop would otherwise leave open.
        SCOPED_TRACE(cls->name);
        check_creation(*cls, {{"", cls->defaults}});
    }
}

TEST(PushRing2D, CreationArguments) {
    check_creation(ring, {
        // The centre also starts as the previous centre, atoms 15 and 16.
        {"0 2 3", {2, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 0, 0, 0}},
        // Argument 1 is never read; arguments 16 to 19 fill atoms 17 to 20; a 20th is ignored.
        {"x 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 2, 15, 16, 17, 18}},
        // A symbol reads as 0, not as the default.
        {"5 0.5 foo 0.25 bar", {0.5f, 0, 0.25f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0}},
    });
}

TEST(PushWall2DAndBar2D, CreationArguments) {
    for (const InteractorClass* cls : {&wall, &bar}) {
        SCOPED_TRACE(cls->name);
        // Argument 1 is skipped and the next twelve fill the atoms, so the final 13 is dropped. In
        // the last row the symbol b replaces the default -1 by 0, while atoms without an argument
        // keep their defaults.
        check_creation(*cls, {
            {"0 1 2 3 4 5 6 7 8 9 10 11 12 13", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
            {"a 3.5", {3.5f, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
            {"a b c", {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        });
    }
}

TEST(PushField2D, CreationArguments) {
    check_creation(field, {
        // Argument 1 is skipped and atom 6 is 0; from argument 7 on, the numbers agree.
        {"0 1 2 3 4 5 6 7 8 9 10 11", {1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10, 11}},
        {"0 1 2 3 4 5 6 7 8 9 10 11 12", {1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10, 11}},
        {"x 1 2 3 4 5 6", {1, 2, 3, 4, 5, 0, 6, 100000, -100000, 100000, 0, 0}},
        {"x 0.1", {0.1f, 0, 0, 0, 0, 0, -100000, 100000, -100000, 100000, 0, 0}},
    });
}

TEST(PushRing2D, Setters) {
    check_setters(ring, ring_setters);
    check_registration(ring, ring_setters);
}

TEST(PushWall2DAndBar2D, Setters) {
    for (const InteractorClass* cls : {&wall, &bar}) {
        SCOPED_TRACE(cls->name);
        check_setters(*cls, line_setters);
        check_registration(*cls, line_setters);
    }
}

TEST(PushField2D, Setters) {
    check_setters(field, field_setters);
    check_registration(field, field_setters);
}

TEST(PushField2D, PairSetterWithOneArgumentWritesZeroToTheSecond) {
    Harness h;
    // Starts with forces 5 and 6, so the 0 expected in atom 2 shows that the missing value
    // overwrites the 6 and does not leave it alone.
    Box f = h.make("pushField2D 0 5 6");
    f.send("setFXY", {1.0f});
    EXPECT_EQ(bang_and_take(f), broadcast(field, {1, 0, 0, 0, 0, 0, -100000, 100000, -100000, 100000, 0, 0}));
}

TEST(Interactors2D, SetterRoundsToSinglePrecision) {
    Harness h;
    Box w = h.make("pushWall2D");
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; it rounds to 16777216.
    w.send("setFN", {16777217});  // an int atom, passed on as a double
    EXPECT_EQ(bang_and_take(w), broadcast(wall, {-1, 0, 1, 0, 1, 16777216.0f, 0, 0, 0, 0, 0, 0}));
}

// Atoms 1, 2 (centre) and 15, 16 (previous centre) of one bang.
struct Centres {
    float x, y, previous_x, previous_y;
};

Centres centres_of_bang(Box& ring_box) {
    std::vector<Sent> sent = bang_and_take(ring_box);
    EXPECT_EQ(sent.size(), 1u);
    // The indexing below needs all 20 atoms, so a message of another shape yields zeros here and
    // is not read past its end.
    if (sent.size() != 1 || sent[0].atoms.size() != 20) return {};
    // Takes atom numbers counted from 1, as in the tables above.
    auto at = [&](int atom) { return static_cast<float>(sent[0].atoms[atom - 1].number); };
    return {at(1), at(2), at(15), at(16)};
}

// Every call bangs the ring once and so moves the previous centre on; adding, dropping or
// reordering calls changes what later ones must expect.
void expect_centres(Box& ring_box, Centres expected) {
    Centres got = centres_of_bang(ring_box);
    EXPECT_EQ(got.x, expected.x);
    EXPECT_EQ(got.y, expected.y);
    EXPECT_EQ(got.previous_x, expected.previous_x);
    EXPECT_EQ(got.previous_y, expected.previous_y);
}

TEST(PushRing2D, PreviousCentreFollowsOneBangBehind) {
    Harness h;
    Box r = h.make("pushRing2D 0 2 3");
    expect_centres(r, {2, 3, 2, 3});
    r.send("setXY", {4.0f, 5.0f});
    // The setter changes the centre only. The previous one is still (2, 3), the centre sent by the
    // last bang, and catches up one bang later.
    expect_centres(r, {4, 5, 2, 3});
    expect_centres(r, {4, 5, 4, 5});
}

TEST(PushRing2D, StillRingSendsTheSameCentreTwice) {
    Harness h;
    Box r = h.make("pushRing2D 0 2 3");
    expect_centres(r, {2, 3, 2, 3});
    expect_centres(r, {2, 3, 2, 3});
}

TEST(PushRing2D, CentreSettersWithoutArgumentMoveToZero) {
    Harness h;
    Box r = h.make("pushRing2D 0 2 3");
    r.send("setX");
    expect_centres(r, {0, 3, 2, 3});
    r.send("setY");
    // The bang before sent (0, 3), so that is the previous centre now, although y has just become
    // 0.
    expect_centres(r, {0, 0, 0, 3});
    expect_centres(r, {0, 0, 0, 0});
}

TEST(PushRing2D, MovesBetweenBangsShowOnlyTheLastCentre) {
    Harness h;
    Box r = h.make("pushRing2D 0 1 1");
    r.send("setX", {7.0f});
    r.send("setY", {8.0f});
    r.send("setX", {9.0f});
    // The 7 that x held for a while was not sent by a bang, so it appears nowhere; the previous
    // centre is the last one sent, (1, 1).
    expect_centres(r, {9, 8, 1, 1});
    expect_centres(r, {9, 8, 9, 8});
}

// Fx, Fy, dX, dY.
std::vector<float> gathered(const t_body2D& m) { return {m.Fx, m.Fy, m.dX, m.dY}; }

TEST(Interactors2D, BangReachesAMass) {
    // A row gives the interactor, the mass and what the mass gathers from one bang. The wall and
    // the first bar row put the mass at x = 5, past the end at x = 1, and only the wall pushes it;
    // at x = 0 the bar pushes too. The mass at y = -0.5 is within the limit of 1 below the line.
    check_reaches_mass<t_body2D>({
        {"pushRing2D r 0 0 0 3 1", "body2D m 1 2 0", {1, 0, 0, 0}},  // FN 1, away from the centre
        {"pushRing2D r 0 0 0 3 0 0 0 0 0 0 0 0 0 0 0 0 0 1", "body2D m 1 2 0", {0, 0, 0, 1}},  // dT 1
        {"pushWall2D w -1 0 1 0 1 1", "body2D m 1 5 -0.5", {0, 1, 0, 0}},  // the line has no ends
        {"pushBar2D b -1 0 1 0 1 1", "body2D m 1 5 -0.5", {0, 0, 0, 0}},   // beyond the segment's end
        {"pushBar2D b -1 0 1 0 1 1", "body2D m 1 0 -0.5", {0, 1, 0, 0}},
        {"pushField2D f 1 2 0 0 0 -1 1 -1 1 0.5 0.25", "body2D m 1 0 0", {1, 2, 0.5f, 0.25f}},
    }, gathered);
}

}  // namespace
