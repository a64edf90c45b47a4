// probeBox3D, probeBall3D, probeWall3D, probeRing3D and probeTube3D: what
// each sends for a position, in which order and with which rounding; the
// unit direction written back; creation arguments, setters and messages; a
// tube and a gauge fed by a moving mass.
#include "body3D/body3D.h"
#include "tester_checks.h"
#include "testers/oriented_probe.h"
#include "testers/probeBall3D.h"
#include "testers/probeBox3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sprung::testing;

namespace {

// A position sent to a tester and everything it answers, in order.
struct Step {
    float x, y, z;
    std::vector<Sent> answer;
};

// Steps are sent in order to one object that remembers its last distance, so an expected change
// depends on the step before it. For a fresh ball, distances 0, 0.5, 1 and 0.25 give changes 0,
// 0.5, 0.5 and -0.75; reordering the steps changes the expectations.
void expect_answers(Box& tester, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        tester.send("position3D", {step.x, step.y, step.z});
        EXPECT_EQ(tester.take(), step.answer) << "at " << step.x << " " << step.y << " " << step.z;
    }
}

// probeRing3D sends the change on outlet 2 and the distance on outlet 3.
std::vector<Sent> ring_measured(double change, float distance, bool inside) {
    // The last two arguments count outlets from 0, so 1 and 2 are the second and third outlets
    // named above.
    return measured(change, distance, inside, 1, 2);
}

// The flag alone of what a position makes a tester send.
bool flag_for(Box& tester, float x, float y, float z) {
    tester.send("position3D", {x, y, z});
    // The flag is the last message of an answer, so back() finds it both for the box, which sends
    // nothing else, and for the testers that send a change and a distance first.
    std::vector<Sent> sent = tester.take();
    EXPECT_FALSE(sent.empty());
    EXPECT_TRUE(sent.back() == flag(true) || sent.back() == flag(false));
    return !sent.empty() && sent.back() == flag(true);
}

struct FlagCase {
    float x, y, z;
    bool inside;
};

// Checks the flag only and discards the other messages. The positions still move the tester's last
// distance, which matters if exact changes are expected from the same object afterwards.
void expect_flags(Box& tester, const std::vector<FlagCase>& cases) {
    for (const FlagCase& c : cases)
        EXPECT_EQ(flag_for(tester, c.x, c.y, c.z), c.inside) << "at " << c.x << " " << c.y << " " << c.z;
}

// These names drive the shared tests. A name added here also needs a branch in
// expect_direction_of, which checks nothing for a name it does not know.
constexpr const char* kOrientedTesters[] = {"probeWall3D", "probeRing3D", "probeTube3D"};

// The record types are matched by field name alone, hence the template. The comparison is exact,
// so an expected value must be rounded to float the way the tester rounds it.
template <class Probe>
void expect_direction(const Probe& x, float VX, float VY, float VZ) {
    EXPECT_EQ(x.VX, VX);
    EXPECT_EQ(x.VY, VY);
    EXPECT_EQ(x.VZ, VZ);
}

// Direction and anchor, which the three oriented testers read alike.
template <class Probe>
void expect_placement(const Probe& x, float VX, float VY, float VZ, float X, float Y, float Z) {
    expect_direction(x, VX, VY, VZ);
    EXPECT_EQ(x.X, X);
    EXPECT_EQ(x.Y, Y);
    EXPECT_EQ(x.Z, Z);
}

// The direction of the object made by `name`, whichever record it has.
void expect_direction_of(Box& tester, const std::string& name, float VX, float VY, float VZ) {
    // The record type is a template argument while the name is known only at run time, so each
    // name is paired here with the type that its object really has.
    if (name == "probeWall3D") expect_direction(tester.record<t_probeWall3D>(), VX, VY, VZ);
    if (name == "probeRing3D") expect_direction(tester.record<t_probeRing3D>(), VX, VY, VZ);
    if (name == "probeTube3D") expect_direction(tester.record<t_probeTube3D>(), VX, VY, VZ);
}

TEST(Testers3D, MessagesInRegistrationOrder) {
    Harness h;
    expect_messages(h, "probeBox3D",
                    {"position3D", "setXmin", "setYmin", "setZmin", "setXmax", "setYmax", "setZmax"});
    expect_messages(h, "probeBall3D",
                    {"position3D", "setX", "setY", "setZ", "setXYZ", "setRmax", "setRmin"});
    expect_messages(h, "probeWall3D",
                    {"position3D", "setVX", "setVY", "setVZ", "setX", "setY", "setZ", "setXYZ",
                     "setVXYZ", "setPmax"});
    // The ring has setPmax but no setPmin, because its slab begins at the plane through its
    // centre; the tube below takes both ends.
    expect_messages(h, "probeRing3D",
                    {"position3D", "setVX", "setVY", "setVZ", "setX", "setY", "setZ", "setRmin",
                     "setRmax", "setXYZ", "setVXYZ", "setPmax"});
    expect_messages(h, "probeTube3D",
                    {"position3D", "setVX", "setVY", "setVZ", "setX", "setY", "setZ", "setRmin",
                     "setRmax", "setXYZ", "setVXYZ", "setPmin", "setPmax"});
}

TEST(ProbeBox3D, OpenBox) {
    Harness h;
    Box box = h.make("probeBox3D");
    // The default box runs from -1 to 1 on each axis with both limits excluded: 0.999 is inside,
    // while a single coordinate equal to 1 or -1 puts the point outside.
    expect_flags(box, {
        {0, 0, 0, true},    {0.999f, -0.999f, 0.999f, true},
        {0, 0, 1, false},   {-1, 0, 0, false}, {0, 1, 0, false}, {0, 0, -1, false},
        {1, 1, 1, false},   {0, 0, 2, false},
    });
    // Only the lower z limit moves. Then 0 is below it, 0.5 lies on it and is outside, and 0.75
    // falls between 0.5 and the untouched upper limit of 1.
    box.send("setZmin", {0.5f});
    expect_flags(box, {{0, 0, 0, false}, {0, 0, 0.5f, false}, {0, 0, 0.75f, true}});
    EXPECT_TRUE(box.take().empty());
}

TEST(ProbeBox3D, CreationArgumentsAndSetters) {
    Harness h;
    Box box = h.make("probeBox3D 1 2 3 4 5 6");
    const auto& x = box.record<t_probeBox3D>();
    float expected[] = {1, 2, 3, 4, 5, 6};
    // Creation arguments come as a minimum and maximum pair per axis, unlike the registered
    // setters, which list the three minima before the three maxima.
    float stored[] = {x.Xmin, x.Xmax, x.Ymin, x.Ymax, x.Zmin, x.Zmax};
    EXPECT_EQ(std::vector<float>(stored, stored + 6), std::vector<float>(expected, expected + 6));
    box.send("setXmin", {-0.1});
    box.send("setYmin", {-2});
    box.send("setZmin", {-3});
    box.send("setXmax", {0.1});
    box.send("setYmax", {2});
    // A setter sent without a value stores 0, so the z range becomes -3 to 0. That is why z = -1
    // is inside below and z = 0, now the upper limit, is outside.
    box.send("setZmax");
    float set[] = {x.Xmin, x.Xmax, x.Ymin, x.Ymax, x.Zmin, x.Zmax};
    float values[] = {-0.1f, 0.1f, -2, 2, -3, 0};
    EXPECT_EQ(std::vector<float>(set, set + 6), std::vector<float>(values, values + 6));
    EXPECT_TRUE(box.take().empty());
    expect_flags(box, {{0, 0, -1, true}, {0, 0, 0, false}});
}

TEST(ProbeBall3D, BothRadiiAreOutside) {
    Harness h;
    Box ball = h.make("probeBall3D");
    // Inside means Rmin < r < Rmax, here 0 < r < 1, so the centre itself is outside. The last step
    // goes from distance 1 to 0.25, which gives the change -0.75.
    expect_answers(ball, {
        {0, 0, 0, measured(0, 0, false)},
        {0.5f, 0, 0, measured(0.5, 0.5f, true)},
        {1, 0, 0, measured(0.5, 1, false)},
        {0, 0, -0.25f, measured(-0.75, 0.25f, true)},
    });
    // The arguments are the centre, then Rmin and Rmax. The point (0, 3, 4) lies at distance 5,
    // inside the radius of 10.
    Box big = h.make("probeBall3D 0 0 0 0 10");
    expect_answers(big, {{0, 3, 4, measured(5, 5, true)}});
}

TEST(ProbeBall3D, ChangeIsFromTheUnroundedDistance) {
    Harness h;
    Box ball = h.make("probeBall3D 0 0 0 0 2");
    const double d = std::sqrt(3.0);
    const float stored = static_cast<float>(d);
    // The test can tell the two roundings apart only if the square root of 3 is not exactly a
    // float; this stops it if that ever fails.
    ASSERT_NE(d - stored, 0.0);
    // The distance is kept as a float, but the change subtracts that float from the new double.
    // Sending the same position twice therefore gives the small remainder d - stored and not 0.
    expect_answers(ball, {
        {1, 1, 1, measured(d, stored, true)},
        {1, 1, 1, measured(d - stored, stored, true)},
    });
}

TEST(ProbeBall3D, EmptyWhenRminIsNotBelowRmax) {
    for (const char* text : {"probeBall3D 0 0 0 1 1", "probeBall3D 0 0 0 2 1"}) {
        Harness h;
        Box ball = h.make(text);
        // The distances lie below, on, between and above the radii. With radii 2 and 1, the value
        // 1.5 would be inside if the tester swapped crossed bounds.
        for (float z : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f})
            EXPECT_FALSE(flag_for(ball, 0, 0, z)) << text << " at " << z;
    }
}

TEST(ProbeBall3D, CreationArgumentsAndSetters) {
    Harness h;
    const auto& defaults = h.make("probeBall3D").record<t_probeBall3D>();
    EXPECT_EQ(defaults.X, 0.0f);
    EXPECT_EQ(defaults.Rmin, 0.0f);
    EXPECT_EQ(defaults.Rmax, 1.0f);
    Box ball = h.make("probeBall3D 1 2 bar 0.5 9");
    const auto& x = ball.record<t_probeBall3D>();
    EXPECT_EQ(x.X, 1.0f);
    EXPECT_EQ(x.Y, 2.0f);
    EXPECT_EQ(x.Z, 0.0f);  // a symbol reads as 0
    EXPECT_EQ(x.Rmin, 0.5f);
    EXPECT_EQ(x.Rmax, 9.0f);
    EXPECT_EQ(x.lastDistance, 0.0f);
    // The symbol left the centre at (1, 2, 0), so this point is 3 away. The stored 3 is what the
    // later setters must leave alone.
    expect_answers(ball, {{1, 2, 3, measured(3, 3, true)}});
    ball.send("setXYZ", {0.1, 2});
    EXPECT_EQ(x.X, 0.1f);
    EXPECT_EQ(x.Y, 2.0f);
    EXPECT_EQ(x.Z, 0.0f);
    ball.send("setX", {1});
    ball.send("setY", {2});
    ball.send("setZ", {-1});
    ball.send("setRmax", {4});
    ball.send("setRmin");
    EXPECT_EQ(x.Z, -1.0f);
    EXPECT_EQ(x.Rmax, 4.0f);
    EXPECT_EQ(x.Rmin, 0.0f);
    EXPECT_TRUE(ball.take().empty());
    EXPECT_EQ(x.lastDistance, 3.0f);
    // The next change includes the jump the new centre causes; a missing
    // coordinate counts as 0.
    ball.send("position3D", {1, 2});
    // The centre is now (1, 2, -1) and the missing z reads as 0, so the distance is 1. Against the
    // remembered 3 the change is -2, and 1 lies between the new radii 0 and 4.
    EXPECT_EQ(ball.take(), measured(-2, 1, true));
}

TEST(ProbeWall3D, SlabBehindTheDefaultPlane) {
    Harness h;
    Box wall = h.make("probeWall3D");
    // The distance is signed and taken along the normal, so with the default normal it is x
    // itself, and y and z do not matter. Inside means -10000 < distance < 0.
    expect_answers(wall, {
        {-1, 5, 5, measured(-1, -1, true)},
        {0, 0, 0, measured(1, 0, false)},  // the plane itself is outside
        {1, 0, 0, measured(1, 1, false)},
        {-10000, 0, 0, measured(-10001, -10000, false)},  // so is the far face
        {-9999, 3, 0, measured(1, -9999, true)},
    });
}

TEST(ProbeWall3D, NormalIsMadeUnitAndKept) {
    Harness h;
    Box wall = h.make("probeWall3D 0 0 2");
    const auto& x = wall.record<t_probeWall3D>();
    expect_direction(x, 0, 0, 2);  // the creator stores it as given
    // The distance is -0.5 only if the normal is made unit before use; with (0, 0, 2) as stored it
    // would be -1.
    expect_answers(wall, {{3, 4, -0.5f, measured(-0.5, -0.5f, true)}});
    expect_direction(x, 0, 0, 1);
}

TEST(OrientedTesters, TheUnitDirectionIsWrittenBack) {
    // Follows the tester's arithmetic step by step: multiply by the inverse length in double, then
    // round to float. Dividing by the length instead might differ in the last bit and break the
    // exact comparison.
    const float u = static_cast<float>(1 * (1 / std::sqrt(2.0)));
    for (const char* name : kOrientedTesters) {
        SCOPED_TRACE(name);
        Harness h;
        Box tester = h.make(name);
        tester.send("setVXYZ", {0, 0, 2});
        expect_direction_of(tester, name, 0, 0, 2);  // setters never normalise
        tester.send("position3D", {0, 0, 0});
        expect_direction_of(tester, name, 0, 0, 1);
        tester.send("setVX", {1});
        tester.send("position3D", {0, 0, 0});
        expect_direction_of(tester, name, u, 0, u);  // (1, 0, 1) made unit, not (1, 0, 2)
        tester.take();
    }
    Harness h;
    Box wall = h.make("probeWall3D");
    wall.send("setVXYZ", {0, 0, 2});
    // A position without coordinates counts as the origin. It makes the direction unit and leaves
    // the last distance at 0, so the next change equals the whole distance.
    wall.send("position3D");
    wall.send("setVX", {1});
    wall.take();
    // The direction is rounded to float before the distance is taken, so the expected value is
    // twice the float u, not the square root of 2 in double.
    const double d = static_cast<double>(u) * 1 + static_cast<double>(u) * 1;
    expect_answers(wall, {{1, 0, 1, measured(d, static_cast<float>(d), false)}});
}

TEST(OrientedTesters, AZeroDirectionBecomesX) {
    for (const char* name : kOrientedTesters) {
        SCOPED_TRACE(name);
        Harness h;
        Box tester = h.make(std::string(name) + " 0 0 0");
        expect_direction_of(tester, name, 0, 0, 0);
        // The replacement happens when a position arrives, not at creation. Scaling a zero vector
        // by its inverse length would otherwise give components that are not numbers.
        tester.send("position3D", {-0.5f, 0, 0});
        expect_direction_of(tester, name, 1, 0, 0);
        // Without values this stores (0, 0, 0) again, so the replacement is also checked on an
        // object that already had a unit direction.
        tester.send("setVXYZ");
        tester.send("position3D", {-0.5f, 0, 0});
        expect_direction_of(tester, name, 1, 0, 0);
    }
    Harness h;
    Box wall = h.make("probeWall3D 0 0 0");
    expect_answers(wall, {{-0.5f, 3, 0, measured(-0.5, -0.5f, true)}});
}

// The float fields of each record, in record order.
std::vector<float> fields(const t_probeWall3D& x) {
    return {x.X, x.Y, x.Z, x.VX, x.VY, x.VZ, x.Pmax, x.lastDistance};
}
// Record order differs from argument order: Pmax stands before the radii here, while the creation
// arguments give Rmin and Rmax first. Arguments 7 8 9 thus appear as 9, 7, 8.
std::vector<float> fields(const t_probeRing3D& x) {
    return {x.X, x.Y, x.Z, x.VX, x.VY, x.VZ, x.Pmax, x.Rmin, x.Rmax, x.lastDistance};
}
std::vector<float> fields(const t_probeTube3D& x) {
    return {x.X, x.Y, x.Z, x.VX, x.VY, x.VZ, x.Pmin, x.Pmax, x.Rmin, x.Rmax, x.lastDistance};
}

// Probe cannot be deduced from the arguments, so the caller names it; it selects both the record
// type and the matching fields overload.
template <class Probe>
void expect_fields(const char* text, const std::vector<float>& expected) {
    Harness h;
    EXPECT_EQ(fields(h.make(text).record<Probe>()), expected) << text;
}

// Direction first, then the point, then the bounds; V is stored as given.
TEST(OrientedTesters, CreationArguments) {
    expect_fields<t_probeWall3D>("probeWall3D", {0, 0, 0, 1, 0, 0, 10000, 0});
    // The direction 1 2 3 lands after the point 4 5 6, and 7 is Pmax. The eighth argument has no
    // field to go to, and the last distance stays 0.
    expect_fields<t_probeWall3D>("probeWall3D 1 2 3 4 5 6 7 8", {4, 5, 6, 1, 2, 3, 7, 0});
    expect_fields<t_probeWall3D>("probeWall3D foo 0.5", {0, 0, 0, 0, 0.5f, 0, 10000, 0});  // a symbol reads as 0
    expect_fields<t_probeRing3D>("probeRing3D", {0, 0, 0, 1, 0, 0, 10000, 0, 1, 0});
    expect_fields<t_probeRing3D>("probeRing3D 1 2 3 4 5 6 7 8 9", {4, 5, 6, 1, 2, 3, 9, 7, 8, 0});
    expect_fields<t_probeTube3D>("probeTube3D", {0, 0, 0, 1, 0, 0, -1000, 1000, 0, 1, 0});
    expect_fields<t_probeTube3D>("probeTube3D 1 2 3 4 5 6 7 8 9 10", {4, 5, 6, 1, 2, 3, 9, 10, 7, 8, 0});
}

// Each setter of the three oriented testers stores its value as a float and
// sends nothing; none touches the last distance.
template <class Probe>
void check_oriented_setters(const char* name, const std::vector<std::pair<const char*, float Probe::*>>& extra) {
    SCOPED_TRACE(name);
    Harness h;
    Box tester = h.make(name);
    // This leaves a last distance of -2 in the wall and the ring, so a setter that reset it would
    // be noticed. The tube measures from the x axis and keeps 0 here.
    tester.send("position3D", {-2, 0, 0});
    tester.take();
    const Probe& x = tester.record<Probe>();
    const float last = x.lastDistance;
    tester.send("setXYZ", {0.1, 2, 3});
    tester.send("setVXYZ", {4, 5});
    // No position arrives between the setters and this check, so the direction is still (4, 5, 0)
    // as given and not made unit.
    expect_placement(x, 4, 5, 0, 0.1f, 2, 3);
    const std::pair<const char*, float Probe::*> single[] = {
        {"setVX", &Probe::VX}, {"setVY", &Probe::VY}, {"setVZ", &Probe::VZ},
        {"setX", &Probe::X},   {"setY", &Probe::Y},   {"setZ", &Probe::Z},
    };
    // The value grows by 1 with each message (0.3, 1.3, 2.3), so a field cannot pass by holding
    // what an earlier setter stored. It is never 0, which makes the following message without a
    // value a visible change.
    float value = 0.3f;
    auto check = [&](const char* message, float Probe::*field) {
        tester.send(message, {value});
        EXPECT_EQ(x.*field, value) << message;
        tester.send(message);
        EXPECT_EQ(x.*field, 0.0f) << message;
        value += 1;
    };
    for (const auto& [message, field] : single) check(message, field);
    for (const auto& [message, field] : extra) check(message, field);
    // Nothing has been taken since before the first setter, so a message sent by any of them would
    // still be waiting here.
    EXPECT_TRUE(tester.take().empty());
    EXPECT_EQ(x.lastDistance, last);
}

TEST(OrientedTesters, Setters) {
    check_oriented_setters<t_probeWall3D>("probeWall3D", {{"setPmax", &t_probeWall3D::Pmax}});
    check_oriented_setters<t_probeRing3D>("probeRing3D", {{"setRmin", &t_probeRing3D::Rmin},
                                                         {"setRmax", &t_probeRing3D::Rmax},
                                                         {"setPmax", &t_probeRing3D::Pmax}});
    check_oriented_setters<t_probeTube3D>("probeTube3D", {{"setRmin", &t_probeTube3D::Rmin},
                                                         {"setRmax", &t_probeTube3D::Rmax},
                                                         {"setPmin", &t_probeTube3D::Pmin},
                                                         {"setPmax", &t_probeTube3D::Pmax}});
}

TEST(OrientedTesters, ChangesIncludeTheJumpOfNewParameters) {
    Harness h;
    Box wall = h.make("probeWall3D");
    expect_answers(wall, {{-1, 0, 0, measured(-1, -1, true)}});
    wall.send("setX", {-3});
    // Moving the point to x = -3 turns the distance of the same position from -1 into -1 + 3 = 2.
    // The change is 2 - (-1) = 3, and a positive distance is in front of the plane.
    expect_answers(wall, {{-1, 0, 0, measured(3, 2, false)}});
}

TEST(ProbeRing3D, OutletsCarryFlagChangeDistance) {
    Harness h;
    Box ring = h.make("probeRing3D");
    expect_answers(ring, {
        {-1, 0, 0, ring_measured(-1, -1, true)},
        {-3, 0.5f, 0, ring_measured(-2, -3, true)},
        {1, 0, 0, ring_measured(4, 1, false)},
    });
}

// The flag also asks Rmin <= r < Rmax for the distance r from the axis
// through the centre along the normal.
TEST(ProbeRing3D, RadiiBoundTheSlab) {
    Harness h;
    Box ring = h.make("probeRing3D");
    // The ring includes Rmin, so a point on the axis counts, unlike in the ball and the tube. The
    // floats 0.6f and 0.8f are both slightly above their decimals, so their r is not below 1.
    expect_flags(ring, {
        {-1, 0, 0, true},  // on the axis: r = 0 = Rmin
        {-1, 0.5f, 0, true},
        {-1, 0, -0.999f, true},
        {-1, 1, 0, false},  // r = Rmax
        {-1, 0.6f, 0.8f, false},
        {-9999, 0.5f, 0, true},
        {-10000, 0, 0, false},  // the far face of the slab
        {0, 0.5f, 0, false},    // on the plane
        {1, 0.5f, 0, false},    // in front of it
    });
    // The normal points along -x, so positive x is behind the plane: x = 2.5 has distance -2.5.
    // The remaining numbers are Rmin 0.5, Rmax 2 and Pmax 3.
    Box band = h.make("probeRing3D -1 0 0 0 0 0 0.5 2 3");
    expect_flags(band, {
        {1, 0.25f, 0, false},
        {1, 0.5f, 0, true},  // r = Rmin
        {2.5f, 0, -1.5f, true},
        {1, 0, 2, false},     // r = Rmax
        {3, 1, 0, false},     // as deep as Pmax
        {-1, 1, 0, false},    // in front of the plane
    });
    for (const char* text : {"probeRing3D 1 0 0 0 0 0 1 1", "probeRing3D 1 0 0 0 0 0 2 1"}) {
        Box empty = h.make(text);
        // x = -1 keeps the points inside the slab, so only the radii can reject them. With both
        // radii 1, r = 1 meets Rmin but is not below Rmax.
        for (float y : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f})
            EXPECT_FALSE(flag_for(empty, -1, y, 0)) << text << " at " << y;
    }
}

TEST(ProbeRing3D, SlantedNormal) {
    Harness h;
    Box ring = h.make("probeRing3D 0 3 4 1 1 1 0 1");
    // The direction (0, 3, 4) has length 5 and becomes about (0, 0.6, 0.8). It is rounded to float
    // as the tester stores it, then widened again for the double arithmetic below.
    const double VY = static_cast<float>(3 * (1 / 5.0)), VZ = static_cast<float>(4 * (1 / 5.0));
    // The expected distance is the difference of two dot products. Subtracting the coordinates
    // first is equal on paper but may round differently, and the comparison is exact.
    auto distance = [&](float x, float y, float z) { return (0 * x + VY * y + VZ * z) - (0 * 1 + VY * 1 + VZ * 1); };
    // Half behind the centre, then half or one and a half across along x.
    const float y = 1 - 0.3f, z = 1 - 0.4f;
    double d1 = distance(1.5f, y, z), d2 = distance(2.5f, y, z);
    // The normal has no x part, so both points have a distance of about -0.5 and differ only in r,
    // 0.5 against 1.5. The second change is just the rounding left between the double and the
    // remembered float.
    expect_answers(ring, {
        {1.5f, y, z, ring_measured(d1, static_cast<float>(d1), true)},
        {2.5f, y, z, ring_measured(d2 - static_cast<float>(d1), static_cast<float>(d2), false)},
    });
    const auto& x = ring.record<t_probeRing3D>();
    expect_direction(x, 0, static_cast<float>(VY), static_cast<float>(VZ));
}

TEST(ProbeTube3D, DefaultTube) {
    Harness h;
    Box tube = h.make("probeTube3D");
    // The tube reports the distance r from its axis; the position along the axis affects only the
    // flag. Both radii and both axial bounds are excluded, so x = 1000 is outside and x = 999
    // inside.
    expect_answers(tube, {
        {5, 0.5f, 0, measured(0.5, 0.5f, true)},
        {5, 0, 0, measured(-0.5, 0, false)},  // r = Rmin
        {5, 1, 0, measured(1, 1, false)},     // r = Rmax
        {0, 0, 0.5f, measured(-0.5, 0.5f, true)},
        {1000, 0.5f, 0, measured(0, 0.5f, false)},  // axial bounds are outside
        {-1000, 0.5f, 0, measured(0, 0.5f, false)},
        {999, 0.5f, 0, measured(0, 0.5f, true)},
        {-999, 0, -0.75f, measured(0.25, 0.75f, true)},
    });
    Box wide = h.make("probeTube3D 1 0 0 0 0 0 0 10");
    expect_answers(wide, {{7, 3, 4, measured(5, 5, true)}});
}

TEST(ProbeTube3D, EmptyWhenBoundsCross) {
    for (const char* text : {"probeTube3D 1 0 0 0 0 0 1 1", "probeTube3D 1 0 0 0 0 0 2 1",
                             "probeTube3D 1 0 0 0 0 0 0 1 5 5", "probeTube3D 1 0 0 0 0 0 0 1 6 5"}) {
        Harness h;
        Box tube = h.make(text);
        // The first two tubes have crossed or equal radii and a wide axial range; the last two
        // have usable radii but axial bounds 5 5 and 6 5. Here x = 5.5 lies between 5 and 6, and y
        // = 0.5 between radii 0 and 1.
        for (float x : {-1.0f, 0.0f, 5.0f, 5.5f})
            for (float y : {0.0f, 0.5f, 1.0f, 1.5f})
                EXPECT_FALSE(flag_for(tube, x, y, 0)) << text << " at " << x << " " << y;
    }
}

// The coordinate along a slanted axis is rounded to a float before the
// distance from the axis is taken from it.
TEST(ProbeTube3D, CoordinateAlongTheAxisIsAFloat) {
    Harness h;
    Box tube = h.make("probeTube3D 1 1 0 0 0 0 0 1");
    const double u = static_cast<float>(1 * (1 / std::sqrt(2.0)));
    const float x = 0.3f, y = 0.1f, z = 0.2f;
    const double along = u * x + u * y + 0 * z;
    // Takes the axial coordinate as a parameter so that the same formula can be evaluated with the
    // rounded and the unrounded value.
    auto radius = [&](double p) {
        return std::sqrt((x - p * u) * (x - p * u) + (y - p * u) * (y - p * u) + (z - p * 0) * (z - p * 0));
    };
    const double r = radius(static_cast<float>(along));
    // Unless the two results differ, the exact comparison below would not show which coordinate
    // the tester used.
    ASSERT_NE(r, radius(along));
    expect_answers(tube, {{x, y, z, measured(r, static_cast<float>(r), true)}});
}

TEST(Testers3D, NotANumberIsOutside) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Harness h;
    for (const char* name : {"probeBall3D", "probeWall3D", "probeRing3D", "probeTube3D"}) {
        Box tester = h.make(name);
        // The wall and the ring have no y part in their default normal, yet 0 times a NaN is still
        // NaN, so it reaches the distance in each of these testers.
        tester.send("position3D", {-0.5f, nan, 0});
        std::vector<Sent> sent = tester.take();
        ASSERT_EQ(sent.size(), 3u) << name;
        // A NaN is not equal to itself, so the numbers are tested with isnan. Comparisons with a
        // NaN are false, which leaves the flag false.
        EXPECT_TRUE(std::isnan(sent[0].atoms[0].number)) << name;
        EXPECT_TRUE(std::isnan(sent[1].atoms[0].number)) << name;
        EXPECT_EQ(sent[2], flag(false)) << name;
    }
    Box box = h.make("probeBox3D");
    box.send("position3D", {0, 0, nan});
    EXPECT_EQ(box.take(), std::vector<Sent>{flag(false)});
}

// A mass thrown along a tube about the x axis and drifting away from it:
// the tube reports the distance from the axis of each position the mass
// sends, a gauge from the origin its distance from there.
TEST(Testers3D, TubeAndGaugeFollowAMovingMass) {
    Harness h;
    Box mass = h.make("body3D m 1 -2 0.5 0");
    // The axis is x through the origin, the radii are 0.25 and 1 and the axial bounds -1 and 1.
    // The in_tube condition in the loop repeats these numbers and must change with them.
    Box tube = h.make("probeTube3D 1 0 0 0 0 0 0.25 1 -1 1");
    Box gauge = h.make("gauge3D");
    h.connect(mass, 0, tube, 0);
    h.connect(mass, 0, gauge, 0);
    mass.send("force3D", {0.125f, 0, 0.0625f});
    const auto& body = mass.record<t_body3D>();
    // Mirrors the tube's own last distance: it starts at 0, is kept as a float and is updated only
    // after the expected change has been computed from it.
    float last = 0;
    int inside = 0;
    for (int step = 0; step < 40; ++step) {
        mass.bang();
        mass.take();
        const double x = body.X, y = body.Y, z = body.Z;
        const double r = std::sqrt(y * y + z * z);
        const bool in_tube = 0.25 < r && r < 1 && -1 < x && x < 1;
        inside += in_tube;
        EXPECT_EQ(tube.take(), measured(r - last, static_cast<float>(r), in_tube)) << "step " << step;
        last = static_cast<float>(r);
        gauge.bang();
        std::vector<Sent> sent = gauge.take();
        // The gauge was last emptied before the mass moved, so the four messages are all it sent
        // in this step, including anything sent when the position arrived. The distance comes
        // last, on outlet 0.
        ASSERT_EQ(sent.size(), 4u);
        EXPECT_EQ(sent.back(), number(0, static_cast<float>(std::sqrt(x * x + y * y + z * z)))) << "step " << step;
    }
    // These two checks keep the loop from passing on false flags alone: the mass must have been
    // inside at least once, and must end beyond the tube's far bound at x = 1.
    EXPECT_GT(inside, 0);
    EXPECT_GT(body.X, 1.0f);
}

}  // namespace
