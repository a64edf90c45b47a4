// gauge2D and gauge3D: middle point, direction, shortening and length, in
// that send order; the inlets; the spring messages they ignore.
#include "harness.h"
#include "links/gauge2D.h"
#include "links/gauge3D.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sprung::testing;

namespace {

// Slightly more than 180/pi (57.29578). The expected angles must use this same factor, because
// they are compared with what the gauge sends.
constexpr double kDegrees = 57.295827908797776;

Sent number(int outlet, double value) { return {outlet, "float", {value}}; }

// What one bang sends, right to left.
std::vector<Sent> measured2D(float mx, float my, double angle, double change, float length) {
    // The float parameters are rounded to single precision on the way in, while angle and change
    // stay double, so a test can expect digits that a float would lose.
    return {{3, "position2D", {mx, my}}, number(2, angle), number(1, change), number(0, length)};
}

std::vector<Sent> measured3D(std::vector<Value> middle, std::vector<Value> direction,
                             double change, float length) {
    return {{3, "position3D", std::move(middle)},
            {2, "vector3D", std::move(direction)},
            number(1, change),
            number(0, length)};
}

TEST(Gauge2D, MeasuresThePair) {
    Harness h;
    Box gauge = h.make("gauge2D g");
    gauge.send("position2D", {0.0f, 0.0f});
    gauge.send("position2D2", {3.0f, 4.0f});
    gauge.bang();
    double angle = std::atan(4.0 / 3.0) * kDegrees;
    // The ends form a 3-4-5 triangle: the middle is (1.5, 2) and the length 5. The shortening is
    // the old length minus the new one, so the first bang gives 0 - 5 = -5.
    EXPECT_EQ(gauge.take(), measured2D(1.5f, 2, angle, -5, 5));
    gauge.bang();
    // The first bang stored 5 as the old length, so an unmoved pair now shortens by 0.
    EXPECT_EQ(gauge.take(), measured2D(1.5f, 2, angle, 0, 5));
    EXPECT_EQ(gauge.record<t_gauge2D>().Lold, 5.0f);
}

TEST(Gauge2D, DirectionInDegrees) {
    // atan(dy/dx) covers only -90 to 90 degrees, so the expected values add 180 where dx is
    // negative and 360 where dx is positive and dy negative. For (-1, 1) that is -45 + 180 = 135.
    struct Case {
        float dx, dy;
        double angle;
    } cases[] = {
        {1, 1, std::atan(1.0) * kDegrees},
        {-1, 1, std::atan(-1.0) * kDegrees + 180},
        {-1, -1, std::atan(1.0) * kDegrees + 180},
        {1, -1, std::atan(-1.0) * kDegrees + 360},
        {2, 0, 0},
        {-2, 0, 180},
        {0, 3, 90},
        {0, -3, 270},
        {0, 0, 90},         // coinciding ends count as pointing up
        {1, -1e-20f, 0},    // just below 360 would round up to it
    };
    for (const Case& c : cases) {
        Harness h;
        Box gauge = h.make("gauge2D");
        // End 1 is kept off the origin, so a direction taken from end 2 alone would give wrong
        // angles.
        gauge.send("position2D", {1.0f, 1.0f});
        gauge.send("position2D2", {1 + c.dx, 1 + c.dy});
        gauge.bang();
        std::vector<Sent> sent = gauge.take();
        ASSERT_EQ(sent.size(), 4u);
        EXPECT_EQ(sent[1], number(2, c.angle)) << c.dx << " " << c.dy;
        EXPECT_GE(sent[1].atoms[0].number, 0);
        // The range is half open: a full turn has to be sent as 0.
        EXPECT_LT(sent[1].atoms[0].number, 360);
    }
}

TEST(Gauge2D, LengthIsRoundedAndTheShorteningIsNot) {
    Harness h;
    Box gauge = h.make("gauge2D");
    gauge.send("position2D2", {1.0f, 1.0f});
    gauge.bang();
    float root2 = static_cast<float>(std::sqrt(2.0));
    // Index 3 is the length, since outlet 0 sends last.
    EXPECT_EQ(gauge.take()[3], number(0, root2));
    gauge.send("position2D2", {1e8f, 0.0f});
    gauge.bang();
    // Throws away what this bang sent, so that the indexes below refer to the next one.
    gauge.take();
    gauge.send("position2D2", {1.0f, 0.0f});
    gauge.bang();
    // The length falls from 1e8 to 1. The difference 99999999 has no exact float, which would turn
    // it into 1e8, so this shows that the shortening leaves as a double.
    EXPECT_EQ(gauge.take()[2], number(1, 99999999.0));
}

TEST(Gauge2D, EndOneThroughEitherInlet) {
    Harness h;
    Box gauge = h.make("gauge2D");
    const t_gauge2D& r = gauge.record<t_gauge2D>();
    // The message name picks the end, not the inlet: position2D on inlet 1 still writes end 1 and
    // leaves end 2 at 0.
    gauge.send("position2D", {1.0f, 2.0f}, 1);
    EXPECT_EQ(r.X1, 1.0f);
    EXPECT_EQ(r.Y1, 2.0f);
    EXPECT_EQ(r.X2, 0.0f);
    gauge.send("position2D2", {3.0f}, 1);  // a missing y counts as 0
    EXPECT_EQ(r.X2, 3.0f);
    EXPECT_EQ(r.Y2, 0.0f);
    gauge.send("position2D2", {5.0f, 6.0f}, 0);
    EXPECT_EQ(r.X2, 5.0f);
    EXPECT_EQ(r.Y2, 6.0f);
    gauge.bang(1);
    EXPECT_EQ(gauge.take().size(), 4u);
}

// Sends each message to both inlets, first those without an argument and then those with one. The
// callers check afterwards that nothing was sent or printed.
void send_spring_messages(Box& gauge) {
    for (int inlet : {0, 1}) {
        for (const char* message : {"reset", "resetL", "resetF"}) gauge.send(message, {}, inlet);
        for (const char* message : {"setD", "setD2", "setK", "setL", "setLmin", "setLmax"})
            gauge.send(message, {7.0f}, inlet);
    }
}

TEST(Gauge2D, SpringMessagesChangeNothing) {
    Harness h;
    Box gauge = h.make("gauge2D");
    gauge.send("position2D", {1.0f, 1.0f});
    gauge.send("position2D2", {4.0f, 5.0f});
    // Stores the length 5 as the old one, so a message that reset it would show as a shortening
    // other than 0 at the next bang.
    gauge.bang();
    gauge.take();
    send_spring_messages(gauge);
    EXPECT_TRUE(gauge.take().empty());
    EXPECT_TRUE(h.take_console().empty());
    gauge.bang();
    EXPECT_EQ(gauge.take(), measured2D(2.5f, 3, std::atan(4.0 / 3.0) * kDegrees, 0, 5));
    gauge.send("setM", {1.0f});
    // A message the gauge does not know leaves a line on the console, which gives the empty
    // console above its meaning: those messages are accepted and ignored.
    EXPECT_FALSE(h.take_console().empty()) << "setM is a spring's own";
}

TEST(Gauge3D, MeasuresThePair) {
    Harness h;
    Box gauge = h.make("gauge3D g");
    gauge.send("position3D2", {2.0f, 3.0f, 6.0f});
    gauge.bang();
    // End 1 is still at the origin, so the length is sqrt(4 + 9 + 36) = 7 and the direction is end
    // 2 divided by 7.
    EXPECT_EQ(gauge.take(),
              measured3D({1.0f, 1.5f, 3.0f}, {2.0f / 7, 3.0f / 7, 6.0f / 7}, -7, 7));
    gauge.bang();
    EXPECT_EQ(gauge.take(), measured3D({1.0f, 1.5f, 3.0f}, {2.0f / 7, 3.0f / 7, 6.0f / 7}, 0, 7));
}

TEST(Gauge3D, CoincidingEndsPointNowhere) {
    Harness h;
    Box gauge = h.make("gauge3D");
    gauge.send("position3D", {1.0f, 2.0f, 3.0f});
    gauge.send("position3D2", {1.0f, 2.0f, 5.0f});
    gauge.bang();
    gauge.take();
    gauge.send("position3D2", {1.0f, 2.0f, 3.0f});
    gauge.bang();
    // The length goes from 2 to 0, a shortening of 2. The direction is the zero vector, since
    // there is no length to divide by.
    EXPECT_EQ(gauge.take(), measured3D({1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 0.0f}, 2, 0));
}

TEST(Gauge3D, LengthIsRounded) {
    Harness h;
    Box gauge = h.make("gauge3D");
    gauge.send("position3D2", {1.0f, 1.0f, 1.0f});
    gauge.bang();
    float root3 = static_cast<float>(std::sqrt(3.0));
    // The expected direction and shortening both start from the length already rounded to a float,
    // not from the exact root.
    float unit = static_cast<float>(1.0 / root3);
    EXPECT_EQ(gauge.take(), measured3D({0.5f, 0.5f, 0.5f}, {unit, unit, unit}, -root3, root3));
}

TEST(Gauge3D, EndOneThroughEitherInlet) {
    Harness h;
    Box gauge = h.make("gauge3D");
    const t_gauge3D& r = gauge.record<t_gauge3D>();
    gauge.send("position3D", {1.0f, 2.0f, 3.0f}, 1);
    EXPECT_EQ(r.X1, 1.0f);
    EXPECT_EQ(r.Y1, 2.0f);
    EXPECT_EQ(r.Z1, 3.0f);
    EXPECT_EQ(r.X2, 0.0f);
    gauge.send("position3D2", {4.0f, 5.0f}, 1);  // a missing z counts as 0
    EXPECT_EQ(r.X2, 4.0f);
    EXPECT_EQ(r.Y2, 5.0f);
    EXPECT_EQ(r.Z2, 0.0f);
    // Filling in the missing z of end 2 must not touch the z of end 1.
    EXPECT_EQ(r.Z1, 3.0f);
    gauge.bang(1);
    EXPECT_EQ(gauge.take().size(), 4u);
}

TEST(Gauge3D, SpringMessagesChangeNothing) {
    Harness h;
    Box gauge = h.make("gauge3D");
    gauge.send("position3D2", {2.0f, 3.0f, 6.0f});
    gauge.bang();
    gauge.take();
    send_spring_messages(gauge);
    EXPECT_TRUE(gauge.take().empty());
    EXPECT_TRUE(h.take_console().empty());
    gauge.bang();
    EXPECT_EQ(gauge.take(), measured3D({1.0f, 1.5f, 3.0f}, {2.0f / 7, 3.0f / 7, 6.0f / 7}, 0, 7));
}

}  // namespace
