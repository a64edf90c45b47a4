// body2D: creation, stepping, friction at the bounds, setters, resets, the
// seed generator and the random source.
#include "harness.h"
#include "body2D/body2D.h"
#include "common/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace sprung::testing;

namespace {

// The sum is worked out in double and rounded once to float, since the result stands as the
// expected third atom of a list. The cast on the first factor of each product is what makes it a
// double product; in float the squares would already round before they are added.
float norm(float a, float b) {
    return static_cast<float>(std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b));
}

Sent position(float x, float y) { return {0, "position2D", {x, y}}; }

// One step's sends, right to left: velocity, force, position.
std::vector<Sent> step(float vx, float vy, float fx, float fy, float x, float y) {
    // The order of the vector is part of the expectation: outlet 2 must send first and outlet 0
    // last. The velocity and force lists end with their magnitude, so a velocity of (3, 4) is
    // expected as 3, 4, 5, while the position has two atoms only.
    return {{2, "velocity2D", {vx, vy, norm(vx, vy)}},
            {1, "force2D", {fx, fy, norm(fx, fy)}},
            position(x, y)};
}

// One message to play to an object. The name "bang" is special to send_all, which then ignores the
// atoms.
struct Message {
    const char* name;
    std::vector<Value> atoms;
};

void send_all(Box& b, const std::vector<Message>& messages) {
    for (const Message& m : messages) {
        // The name is wrapped in a string because == on two char pointers would compare addresses
        // and not text. A bang goes through its own Box call instead of a named message.
        if (std::string(m.name) == "bang")
            b.bang();
        else
            b.send(m.name, m.atoms);
    }
}

// After the unread first argument the values are taken by position as M, X0, Y0, Xmin, Xmax, Ymin,
// Ymax, T, D, and missing ones keep the defaults of the first row. In "body2D 7 2 3" the 7 is
// skipped, so M is 2, X0 is 3 and Y0 stays 0.
TEST(Body2D, CreationArguments) {
    struct Case {
        const char* text;
        float M, X0, Y0, Xmin, Xmax, Ymin, Ymax, T, D;
    } cases[] = {
        {"body2D", 1, 0, 0, -100000, 100000, -100000, 100000, 0, 0},
        {"body2D m 2.5 3 4 -5 6 -7 8 0.5 0.25", 2.5f, 3, 4, -5, 6, -7, 8, 0.5f, 0.25f},
        {"body2D 7 2 3", 2, 3, 0, -100000, 100000, -100000, 100000, 0, 0},  // argument 1 never read
        {"body2D m 0 -1", 0, -1, 0, -100000, 100000, -100000, 100000, 0, 0},  // mass 0 kept
        {"body2D m -2 0 0 5 -5", -2, 0, 0, 5, -5, -100000, 100000, 0, 0},    // crossed bounds kept
        {"body2D m x 1", 0, 1, 0, -100000, 100000, -100000, 100000, 0, 0},   // a symbol reads as 0
        {"body2D m 0.1", 0.1f, 0, 0, -100000, 100000, -100000, 100000, 0, 0},
    };
    for (const Case& c : cases) {
        Harness h;
        Box b = h.make(c.text);
        const t_body2D& r = b.record<t_body2D>();
        EXPECT_EQ(r.M, c.M) << c.text;
        EXPECT_EQ(r.X0, c.X0) << c.text;
        // Current and previous position both start at X0, so the first step finds no motion left
        // to continue.
        EXPECT_EQ(r.X, c.X0) << c.text;
        EXPECT_EQ(r.Xold, c.X0) << c.text;
        EXPECT_EQ(r.Y0, c.Y0) << c.text;
        EXPECT_EQ(r.Y, c.Y0) << c.text;
        EXPECT_EQ(r.Yold, c.Y0) << c.text;
        EXPECT_EQ(r.Xmin, c.Xmin) << c.text;
        EXPECT_EQ(r.Xmax, c.Xmax) << c.text;
        EXPECT_EQ(r.Ymin, c.Ymin) << c.text;
        EXPECT_EQ(r.Ymax, c.Ymax) << c.text;
        EXPECT_EQ(r.T, c.T) << c.text;
        EXPECT_EQ(r.D, c.D) << c.text;
        EXPECT_EQ(r.on, 1.0f) << c.text;
        for (float field : {r.Fx, r.Fy, r.Vx, r.Vy, r.dX, r.dY}) EXPECT_EQ(field, 0.0f) << c.text;
        EXPECT_TRUE(b.take().empty()) << "a creator sends nothing";
        // The start position goes out on loadbang and not during creation. The empty take just
        // above ensures that the list read next comes from loadbang alone.
        b.send("loadbang");
        EXPECT_EQ(b.take(), std::vector<Sent>{position(c.X0, c.Y0)}) << c.text;
    }
}

TEST(Body2D, OutletsAndInlets) {
    Harness h;
    Box b = h.make("body2D");
    EXPECT_EQ(sprung::outlet_count(b.object()), 3);
    EXPECT_EQ(sprung::inlet_count(b.object()), 1);
}

TEST(Body2D, MessagesInRegistrationOrder) {
    Harness h;
    h.make("body2D");
    // The vectors are compared element by element, so adding, dropping or swapping a message fails
    // here until this list is changed in step with the class.
    const std::vector<std::string> expected = {
        "bang", "force2D", "dXY", "dX", "dY", "interactor_ambient_2D", "interactor_line_2D",
        "interactor_segment_2D", "interactor_circle_2D", "setT", "setM", "setX", "setY", "setXmin",
        "setYmin", "setXmax", "setYmax", "setXY", "setD", "on", "off", "reset", "resetF", "loadbang"};
    EXPECT_EQ(h.kernel().class_info("body2D").messages, expected);
}

TEST(Body2D, FreshObjectStepsAtRest) {
    Harness h;
    Box b = h.make("body2D");
    // A step sends its three lists even when nothing moves and all values are 0.
    b.bang();
    EXPECT_EQ(b.take(), step(0, 0, 0, 0, 0, 0));
}

TEST(Body2D, ForceThenInertia) {
    Harness h;
    Box b = h.make("body2D m 1 0 0");
    b.send("force2D", {1.0f, 0.0f});
    b.bang();
    EXPECT_EQ(b.take(), step(1, 0, 1, 0, 1, 0));
    // No force is sent before the second bang. The force list drops to 0 because the first step
    // used up the accumulated force, but the velocity of 1 carries the mass on from 1 to 2.
    b.bang();
    EXPECT_EQ(b.take(), step(1, 0, 0, 0, 2, 0));
    const t_body2D& r = b.record<t_body2D>();
    EXPECT_EQ(r.Vx, 1.0f);
    // The previous position is the one held before the latest step: 1, while the mass now stands
    // at 2.
    EXPECT_EQ(r.Xold, 1.0f);
}

// The sends of the last bang after the messages, from a mass made by `text`.
TEST(Body2D, StepCases) {
    const float big = 100000;
    // The rows pin down which rule wins when several apply. When the bounds are crossed the lower
    // one wins: with Xmin 2 and Xmax -2 a mass at 0 ends at 2. Friction weighs the force along the
    // touched edge against T times the force into it: with T 1 and force (0.5, -1) on the lower
    // edge, 0.5 does not exceed 1, so the mass holds; with 1.5 it slides.
    struct Case {
        const char* what;
        const char* text;
        std::vector<Message> before;
        // The velocity is the move made by the step after the bounds but before the pending
        // displacement. With Xmax 0.5, force 1 and dX 1, the velocity is 0.5 and the position 1.5,
        // so a displacement can carry the mass past a bound. A held mass still reports the
        // sideways force that friction cancelled.
        std::vector<Sent> expected;
    } cases[] = {
        {"upper bound", "body2D", {{"setXmax", {0.5f}}, {"force2D", {1.0f, 0.0f}}, {"bang", {}}},
         step(0.5f, 0, 1, 0, 0.5f, 0)},
        {"displacement alone", "body2D 1 1 0 0", {{"dX", {3.0f}}, {"bang", {}}}, step(0, 0, 0, 0, 3, 0)},
        {"displacement after the bounds", "body2D",
         {{"setXmax", {0.5f}}, {"force2D", {1.0f, 0.0f}}, {"dX", {1.0f}}, {"bang", {}}},
         step(0.5f, 0, 1, 0, 1.5f, 0)},
        {"lower bound", "body2D m 1 0 0 -1 1 -1 1", {{"force2D", {-3.0f, -3.0f}}, {"bang", {}}},
         step(-1, -1, -3, -3, -1, -1)},
        {"crossed bounds give the lower bound", "body2D m 1 0 0 2 -2 3 -3", {{"bang", {}}},
         step(2, 3, 0, 0, 2, 3)},
        {"crossed bounds, then the displacement", "body2D m 1 0 0 2 -2 3 -3",
         {{"dXY", {1.0f, -1.0f}}, {"bang", {}}}, step(2, 3, 0, 0, 3, 2)},
        {"mass 2", "body2D m 2", {{"force2D", {1.0f, 3.0f}}, {"bang", {}}}, step(0.5f, 1.5f, 1, 3, 0.5f, 1.5f)},
        {"negative mass", "body2D m -1", {{"force2D", {1.0f, 0.0f}}, {"bang", {}}}, step(-1, 0, 1, 0, -1, 0)},
        {"mass 0 moves only by displacement", "body2D m 0",
         {{"force2D", {5.0f, 5.0f}}, {"dY", {1.0f}}, {"bang", {}}}, step(0, 0, 5, 5, 0, 1)},
        {"forces and displacements add up", "body2D",
         {{"force2D", {1.0f, 2.0f}}, {"force2D", {0.5f, -1.0f}}, {"dX", {1.0f}}, {"dXY", {0.5f, 0.25f}},
          {"dY", {0.25f}}, {"bang", {}}},
         step(1.5f, 1, 1.5f, 1, 3, 1.5f)},
        {"missing arguments count as 0", "body2D",
         {{"force2D", {1.0f}}, {"dXY", {}}, {"dX", {}}, {"bang", {}}}, step(1, 0, 1, 0, 1, 0)},
        {"damping enters the force sent", "body2D m 1 0 0 -100000 100000 -100000 100000 0 0.5",
         {{"force2D", {2.0f, 0.0f}}, {"bang", {}}, {"bang", {}}}, step(1, 0, -1, 0, 3, 0)},
        {"friction holds on the lower edge", "body2D m 1 0 0 -100000 100000 0 100000 1",
         {{"force2D", {0.5f, -1.0f}}, {"bang", {}}}, step(0, 0, 0.5f, -1, 0, 0)},
        {"friction: equality holds", "body2D m 1 0 0 -100000 100000 0 100000 1",
         {{"force2D", {-1.0f, -1.0f}}, {"bang", {}}}, step(0, 0, -1, -1, 0, 0)},
        {"friction: a larger sideways force slides", "body2D m 1 0 0 -100000 100000 0 100000 1",
         {{"force2D", {1.5f, -1.0f}}, {"bang", {}}}, step(1.5f, 0, 1.5f, -1, 1.5f, 0)},
        {"friction on the upper edge", "body2D m 1 0 0 -100000 100000 -100000 0 1",
         {{"force2D", {0.5f, 1.0f}}, {"bang", {}}}, step(0, 0, 0.5f, 1, 0, 0)},
        {"no friction when pulled off the edge", "body2D m 1 0 0 -100000 100000 0 100000 1",
         {{"force2D", {0.5f, 1.0f}}, {"bang", {}}}, step(0.5f, 1, 0.5f, 1, 0.5f, 1)},
        {"friction on the left edge", "body2D m 1 0 0 0 100000 -100000 100000 1",
         {{"force2D", {-1.0f, 0.5f}}, {"bang", {}}}, step(0, 0, -1, 0.5f, 0, 0)},
        {"friction on the left edge slides", "body2D m 1 0 0 0 100000 -100000 100000 1",
         {{"force2D", {-1.0f, 1.5f}}, {"bang", {}}}, step(0, 1.5f, -1, 1.5f, 0, 1.5f)},
        {"friction on the right edge", "body2D m 1 0 0 -100000 0 -100000 100000 1",
         {{"force2D", {1.0f, -0.5f}}, {"bang", {}}}, step(0, 0, 1, -0.5f, 0, 0)},
        {"friction needs T above 0", "body2D m 1 0 0 -100000 100000 0 100000 0",
         {{"force2D", {0.5f, -1.0f}}, {"bang", {}}}, step(0.5f, 0, 0.5f, -1, 0.5f, 0)},
        {"negative T gives no friction", "body2D m 1 0 0 -100000 100000 0 100000 -1",
         {{"force2D", {0.5f, -1.0f}}, {"bang", {}}}, step(0.5f, 0, 0.5f, -1, 0.5f, 0)},
        {"friction needs exact contact", "body2D m 1 0 0.5 -100000 100000 0 100000 1",
         {{"force2D", {0.5f, -1.0f}}, {"bang", {}}}, step(0.5f, -0.5f, 0.5f, -1, 0.5f, 0)},
        {"friction does not stop a displacement", "body2D m 1 0 0 -100000 100000 0 100000 1",
         {{"force2D", {0.5f, -1.0f}}, {"dX", {1.0f}}, {"bang", {}}}, step(0, 0, 0.5f, -1, 1, 0)},
        // Sliding along the edge: 1.5 slides, the damped 0.5 would have held.
        {"friction is tested before damping", "body2D m 1 0 0 -100000 100000 0 100000 1 1",
         {{"force2D", {1.0f, 0.0f}}, {"bang", {}}, {"force2D", {1.5f, -1.0f}}, {"bang", {}}},
         step(1.5f, 0, 0.5f, -1, 2.5f, 0)},
        {"a position not a number goes to the upper bound", "body2D m 1 0 0 -1 1 -1 1",
         {{"setM", {std::numeric_limits<float>::quiet_NaN()}}, {"bang", {}}}, step(1, 1, 0, 0, 1, 1)},
        {"with crossed bounds to the lower bound", "body2D m 0 0 0 2 -2 -1 1",
         {{"setM", {std::numeric_limits<float>::quiet_NaN()}}, {"bang", {}}}, step(2, 1, 0, 0, 2, 1)},
        {"an infinite force stops at the bound", "body2D m 1 0 0 -1 1 -1 1",
         {{"force2D", {std::numeric_limits<float>::infinity(), 0.0f}}, {"bang", {}}},
         step(1, 0, std::numeric_limits<float>::infinity(), 0, 1, 0)},
        {"default bounds", "body2D", {{"force2D", {1e6f, -1e6f}}, {"bang", {}}},
         step(big, -big, 1e6f, -1e6f, big, -big)},
    };
    for (const Case& c : cases) {
        Harness h;
        Box b = h.make(c.text);
        send_all(b, c.before);
        std::vector<Sent> sent = b.take();
        // Only the last three sends are compared, as rows with two bangs also send the lists of
        // the first. The min keeps the start iterator inside the vector when fewer than three
        // sends came out, so such a row fails on the comparison and not on a bad iterator.
        std::vector<Sent> last(sent.end() - std::min<size_t>(sent.size(), 3), sent.end());
        EXPECT_EQ(last, c.expected) << c.what;
        const t_body2D& r = b.record<t_body2D>();
        // A step must leave the accumulators at 0 whatever path it took, including mass 0, held
        // friction and values that are not numbers; otherwise old input would act again on the
        // next bang.
        for (float field : {r.Fx, r.Fy, r.dX, r.dY}) EXPECT_EQ(field, 0.0f) << c.what;
    }
}

// A force that is not a number reaches the force sent, never the position.
TEST(Body2D, ForceNotANumberKeepsThePositionANumber) {
    Harness h;
    Box b = h.make("body2D m 1 0 0 -1 1 -1 1");
    b.send("force2D", {std::numeric_limits<float>::quiet_NaN(), 0.0f});
    b.bang();
    const t_body2D& r = b.record<t_body2D>();
    // The x position becomes not a number and is then caught by the upper bound, 1. The y axis has
    // a force of 0 and is not affected.
    EXPECT_EQ(r.X, 1.0f);
    EXPECT_EQ(r.Y, 0.0f);
    // Only the last send, the position, is compared. The force list holds a value that is not a
    // number, which is unequal even to itself, so comparing the whole step could not succeed.
    EXPECT_EQ(b.take().back(), position(1, 0));
}

// While off, a bang neither moves the mass nor sends or clears anything, yet incoming forces and
// displacements still add up. The two forces of 1 make 2, so the first bang after "on" gives
// velocity 2 and position (2, 1); the 1 on y comes from dY and does not show in the velocity.
TEST(Body2D, OffFreezesAndKeepsAccumulating) {
    Harness h;
    Box b = h.make("body2D");
    b.send("off");
    b.send("force2D", {1.0f, 0.0f});
    b.send("force2D", {1.0f, 0.0f});
    b.send("dY", {1.0f});
    b.bang();
    EXPECT_TRUE(b.take().empty());
    EXPECT_EQ(b.record<t_body2D>().on, 0.0f);
    EXPECT_EQ(b.record<t_body2D>().Fx, 2.0f);
    b.send("on");
    b.bang();
    EXPECT_EQ(b.take(), step(2, 0, 2, 0, 2, 1));
}

TEST(Body2D, FieldSetters) {
    struct Case {
        const char* message;
        // A pointer to member lets one loop check each setter against the field it should write.
        float t_body2D::*field;
    } cases[] = {
        {"setT", &t_body2D::T},       {"setM", &t_body2D::M},       {"setXmin", &t_body2D::Xmin},
        {"setYmin", &t_body2D::Ymin}, {"setXmax", &t_body2D::Xmax}, {"setYmax", &t_body2D::Ymax},
        {"setD", &t_body2D::D},
    };
    for (const Case& c : cases) {
        Harness h;
        // The start values differ from 0.1, -3 and 0, so each write in the loop shows up as a
        // change of the field.
        Box b = h.make("body2D m 2 1 1 -5 5 -5 5 1 1");
        t_body2D& r = b.record<t_body2D>();
        // The atom is given as a double and has to be stored rounded to single precision, hence
        // the comparison with 0.1f.
        b.send(c.message, {0.1});
        EXPECT_EQ(r.*c.field, 0.1f) << c.message;
        // An int atom is taken by value, and negative numbers are stored as they come, even for
        // the mass, friction and damping.
        b.send(c.message, {-3});
        EXPECT_EQ(r.*c.field, -3.0f) << c.message;
        b.send(c.message);
        EXPECT_EQ(r.*c.field, 0.0f) << c.message << " without argument";
        EXPECT_TRUE(b.take().empty()) << c.message;
        // Setting a bound does not move the mass: with Xmax at -3 the position 1 lies outside, but
        // it stays there because bounds are applied by a step.
        EXPECT_EQ(r.X, 1.0f) << c.message;
    }
}

TEST(Body2D, PositionSetters) {
    struct Case {
        Message message;
        // The expected state after the message. A setter clears the pending force of the axes it
        // sets and no others: after force (3, 4), setX leaves (0, 4), setY leaves (3, 0) and setXY
        // leaves (0, 0).
        float X, Y, Fx, Fy;
    } cases[] = {
        {{"setX", {5.0f}}, 5, 2, 0, 4},
        {{"setY", {-7.0f}}, 1, -7, 3, 0},
        {{"setXY", {5.0f, -7.0f}}, 5, -7, 0, 0},
        {{"setXY", {5.0f}}, 5, 0, 0, 0},
        {{"setX", {}}, 0, 2, 0, 4},
    };
    for (const Case& c : cases) {
        Harness h;
        Box b = h.make("body2D m 1 0 0 -1 1 -1 1");
        t_body2D& r = b.record<t_body2D>();
        b.send("force2D", {1.0f, 2.0f});
        b.bang();  // moves to (1, 1) at the bounds with velocity (1, 1)
        b.send("force2D", {3.0f, 4.0f});
        b.send("dXY", {0.5f, 0.25f});
        b.send("setXY", {1.0f, 2.0f});  // y beyond the bound: setters never clamp
        // The force is sent again because the setXY before it cleared both components; without
        // this the rows that expect 3 or 4 to survive would find 0.
        b.send("force2D", {3.0f, 4.0f});
        b.take();
        send_all(b, {c.message});
        EXPECT_EQ(b.take(), std::vector<Sent>{position(c.X, c.Y)}) << c.message.name;
        EXPECT_EQ(r.X, c.X) << c.message.name;
        // The previous position follows the new one, so the jump made by the setter is not
        // recorded as motion between the two, while the stored velocity checked below keeps its
        // old value.
        EXPECT_EQ(r.Xold, c.X) << c.message.name;
        EXPECT_EQ(r.Y, c.Y) << c.message.name;
        EXPECT_EQ(r.Yold, c.Y) << c.message.name;
        EXPECT_EQ(r.Fx, c.Fx) << c.message.name;
        EXPECT_EQ(r.Fy, c.Fy) << c.message.name;
        EXPECT_EQ(r.Vx, 1.0f) << "velocity kept";
        EXPECT_EQ(r.dX, 0.5f) << "displacement kept";
        EXPECT_EQ(r.dY, 0.25f) << "displacement kept";
    }
}

TEST(Body2D, StepPullsASetPositionBackInside) {
    Harness h;
    Box b = h.make("body2D m 1 0 3 -100000 1");
    b.send("setX", {5.0f});
    EXPECT_EQ(b.take(), std::vector<Sent>{position(5, 3)});
    // The step first meets the bound here: X goes from 5 to Xmax 1, and the velocity sent is that
    // move, 1 - 5 = -4. The setter itself had sent the unclamped 5.
    b.bang();
    EXPECT_EQ(b.take(), step(-4, 0, 0, 0, 1, 3));
}

TEST(Body2D, Reset) {
    Harness h;
    Box b = h.make("body2D m 2 3 4 -10 10 -10 10 0 0.5");
    b.send("force2D", {1.0f, 1.0f});
    b.bang();
    // Friction is switched on, input left pending and the object turned off, so that each thing
    // reset has to undo differs from its state after creation.
    b.send("setT", {1.0f});
    b.send("force2D", {1.0f, 1.0f});
    b.send("dXY", {1.0f, 1.0f});
    b.send("off");
    b.take();
    b.send("reset");
    // Reset sends the same three lists as a step, with velocity and force at 0 and the creation
    // position (3, 4).
    EXPECT_EQ(b.take(), step(0, 0, 0, 0, 3, 4));
    const t_body2D& r = b.record<t_body2D>();
    EXPECT_EQ(r.X, 3.0f);
    EXPECT_EQ(r.Xold, 3.0f);
    EXPECT_EQ(r.Y, 4.0f);
    EXPECT_EQ(r.Yold, 4.0f);
    // T is cleared along with the motion, whereas M, D and the bounds checked below are kept.
    for (float field : {r.Fx, r.Fy, r.Vx, r.Vy, r.dX, r.dY, r.T}) EXPECT_EQ(field, 0.0f);
    EXPECT_EQ(r.on, 1.0f);
    EXPECT_EQ(r.M, 2.0f);
    EXPECT_EQ(r.D, 0.5f);
    EXPECT_EQ(r.Xmin, -10.0f);
    EXPECT_EQ(r.Ymax, 10.0f);
}

TEST(Body2D, ResetSwitchesFrictionOff) {
    Harness h;
    Box b = h.make("body2D m 1 0 0 -100000 100000 0 100000");
    b.send("setT", {1.0f});
    // After reset the force (0.5, -1) slides the mass although T had been 1. The second half sets
    // T again and the same force holds it, which shows that the lost T made the difference.
    b.send("reset");
    b.take();
    b.send("force2D", {0.5f, -1.0f});
    b.bang();
    EXPECT_EQ(b.take(), step(0.5f, 0, 0.5f, -1, 0.5f, 0));
    // This must come before the force, since setXY clears pending forces. It takes X back from 0.5
    // to 0, the position expected at the end.
    b.send("setXY", {0.0f, 0.0f});
    b.send("setT", {1.0f});
    b.send("force2D", {0.5f, -1.0f});
    b.take();
    b.bang();
    EXPECT_EQ(b.take(), step(0, 0, 0.5f, -1, 0, 0));
}

TEST(Body2D, ResetFDiscardsPendingForcesAndDisplacements) {
    Harness h;
    Box b = h.make("body2D");
    b.send("force2D", {1.0f, 0.0f});
    b.bang();
    b.send("force2D", {5.0f, 5.0f});
    b.send("dXY", {5.0f, 5.0f});
    b.take();
    // resetF drops the pending input without sending anything, but leaves the motion alone: the
    // next step carries on with velocity 1 from 1 to 2 and reports a force of 0.
    b.send("resetF");
    EXPECT_TRUE(b.take().empty());
    b.bang();
    EXPECT_EQ(b.take(), step(1, 0, 0, 0, 2, 0));
}

TEST(Body2D, LoadbangSendsTheStoredPosition) {
    Harness h;
    Box b = h.make("body2D m 1 0.5 -2");
    b.send("loadbang");
    EXPECT_EQ(b.take(), std::vector<Sent>{position(0.5f, -2)});
    b.send("force2D", {1.0f, 0.0f});
    b.bang();
    b.take();
    // A later loadbang sends the current position, 1.5 after the step, and not the one given at
    // creation. It makes no step of its own, so the velocity stays 1.
    b.send("loadbang");
    EXPECT_EQ(b.take(), std::vector<Sent>{position(1.5f, -2)});
    EXPECT_EQ(b.record<t_body2D>().Fx, 0.0f);
    EXPECT_EQ(b.record<t_body2D>().Vx, 1.0f);
}

TEST(Body2D, SumsRoundAtEveryStore) {
    Harness h;
    Box b = h.make("body2D");
    // Single-precision numbers just above 1 lie 2^-23 apart, and this is 0.4 of that gap. Added
    // one at a time, each is rounded away; a wider running sum would reach 0.8 of the gap and
    // round up to the next number.
    const float tiny = std::ldexp(0.4f, -23);  // under half a step of 1 in single precision
    b.send("force2D", {1.0f, 0.0f});
    b.send("force2D", {tiny, 0.0f});
    b.send("force2D", {tiny, 0.0f});
    EXPECT_EQ(b.record<t_body2D>().Fx, 1.0f);
}

TEST(Body2D, SeedsFollowTheGeneratorFromItsStart) {
    for (int run = 0; run < 2; ++run) {
        // The harness is made anew in each run, and the seeds must repeat. They depend on the
        // order of creation within one harness, so an object added ahead of these would shift
        // them.
        Harness h;
        Box first = h.make("body2D");
        Box second = h.make("body2D");
        Box third = h.make("body2D");
        EXPECT_EQ(first.record<t_body2D>().seed, 1837411132u);
        EXPECT_EQ(second.record<t_body2D>().seed, 70583715u);
        EXPECT_EQ(third.record<t_body2D>().seed, 373572340u);
    }
}

TEST(RandomSource, Draws) {
    // k is the whole part of the new state × 1000000 / 2^31.
    struct Case {
        // The draw steps the state and maps it to (k - 1000000) / 1000000. State 0 becomes
        // 832416023, k is 387623 and the draw is -0.612377. Draws therefore run from -1 to
        // 0.999999, and 1 is not reached.
        uint32_t state, next_state;
        double k;
    } cases[] = {
        {0, 832416023u, 387623},
        {1079234681u, 0, 0},                  // the lowest draw
        {2042166632u, 0xFFFFFFFFu, 1999999},  // the highest draw
    };
    for (const Case& c : cases) {
        // The draw advances the state through a reference, so it works on a copy and the row keeps
        // its start value for the failure text.
        uint32_t state = c.state;
        EXPECT_EQ(sprung::draw_uniform(state), (c.k - 1000000) * 0.000001) << c.state;
        EXPECT_EQ(state, c.next_state) << c.state;
    }
    uint32_t lowest = 1079234681u;
    EXPECT_EQ(sprung::draw_uniform(lowest), -1.0);
}

TEST(RandomSource, SeedGenerator) {
    uint32_t state = sprung::kSeedStart;
    EXPECT_EQ(sprung::next_seed(state), 1837411132u);
    // The state is not the seed handed out: here it is the seed plus 2^31. The generator has to go
    // on from the full state to give the second seed below.
    EXPECT_EQ(state, 3984894780u);
    EXPECT_EQ(sprung::next_seed(state), 70583715u);
}

}  // namespace
