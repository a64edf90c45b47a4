// probeRing2D, probeBox2D, probeWall2D and probeBar2D: what each sends for a
// position, in which order and with which rounding; their creation
// arguments, setters and messages.
#include "tester_checks.h"
#include "testers/probeBox2D.h"
#include "testers/probeRing2D.h"
#include "testers/probeWall2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sprung::testing;

namespace {

// A position sent to a tester and everything it answers, in order.
struct Step {
    float x, y;
    std::vector<Sent> answer;
};

// The tester keeps its last distance between steps, so their order matters: each expected change
// is relative to the step before. Taking the answer each time keeps one step's sends out of the
// next.
void expect_answers(Box& tester, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        tester.send("position2D", {step.x, step.y});
        EXPECT_EQ(tester.take(), step.answer) << "at " << step.x << " " << step.y;
    }
}

// Both take the same arguments and setters, and the tests below read either record as
// `t_probeWall2D`, so the fields they use must sit at the same offsets in both.
constexpr const char* kLineTesters[] = {"probeWall2D", "probeBar2D"};

// The lists are compared whole, so an extra, missing or reordered message fails.
TEST(Testers2D, MessagesInRegistrationOrder) {
    Harness h;
    expect_messages(h, "probeRing2D", {"position2D", "setXY", "setX", "setY", "setRmin", "setRmax"});
    expect_messages(h, "probeBox2D", {"position2D", "setXmin", "setYmin", "setXmax", "setYmax"});
    for (const char* name : kLineTesters)
        expect_messages(h, name, {"position2D", "setX1", "setY1", "setX2", "setY2", "setPmax"});
}

// The default ring has centre 0 0 and radii 0 and 1. Distance 0 equals Rmin and is inside,
// distance 1 equals Rmax and is outside. The changes follow from the distances 0, 1, 0.5, 0.75: 0,
// 1, -0.5, 0.25.
TEST(ProbeRing2D, InnerRadiusInsideOuterRadiusOutside) {
    Harness h;
    Box ring = h.make("probeRing2D");
    expect_answers(ring, {
        {0, 0, measured(0, 0, true)},
        {1, 0, measured(1, 1, false)},
        {0.5f, 0, measured(-0.5, 0.5f, true)},
        {0, -0.75f, measured(0.25, 0.75f, true)},
    });
}

// The root of 2 has no exact float, so sending the same point twice shows the rounding. The second
// change is the double distance minus the stored float, about 2.4e-8, where a rounded distance
// would give 0.
TEST(ProbeRing2D, ChangeIsFromTheUnroundedDistance) {
    Harness h;
    Box ring = h.make("probeRing2D 0 0 0 2");
    const double d = std::sqrt(2.0);
    const float stored = static_cast<float>(d);
    expect_answers(ring, {
        {1, 1, measured(d, stored, true)},
        {1, 1, measured(d - stored, stored, true)},
    });
    // Guards the test itself: if the two were equal, the steps above could not tell rounded from
    // unrounded.
    EXPECT_NE(d - stored, 0.0);
    EXPECT_EQ(ring.record<t_probeRing2D>().lastDistance, stored);
}

// With radii 2 and 1, the point at 1.5 would be inside if the bounds were put in order, so it
// shows that they are not. Only the flag is compared here, and the size check makes `back()`
// valid.
TEST(ProbeRing2D, EmptyWhenRminIsNotBelowRmax) {
    for (const char* text : {"probeRing2D 0 0 1 1", "probeRing2D 0 0 2 1"}) {
        Harness h;
        Box ring = h.make(text);
        for (float x : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f}) {
            ring.send("position2D", {x, 0.0f});
            std::vector<Sent> sent = ring.take();
            ASSERT_EQ(sent.size(), 3u);
            EXPECT_EQ(sent.back(), flag(false)) << text << " at " << x;
        }
    }
}

// Omitted arguments take their defaults, and a fifth one, the 9, is ignored. A symbol still fills
// its place: after foo, 2.5 goes to Y.
TEST(ProbeRing2D, CreationArguments) {
    struct Case {
        const char* text;
        float X, Y, Rmin, Rmax;
    } cases[] = {
        {"probeRing2D", 0, 0, 0, 1},
        {"probeRing2D 1 2 0.5 3 9", 1, 2, 0.5f, 3},
        {"probeRing2D foo 2.5", 0, 2.5f, 0, 1},  // a symbol reads as 0
    };
    for (const Case& c : cases) {
        Harness h;
        // The Box is a temporary, but the record belongs to the object, which stays in the kernel
        // of `h`, so the reference remains usable.
        const auto& x = h.make(c.text).record<t_probeRing2D>();
        EXPECT_EQ(x.X, c.X) << c.text;
        EXPECT_EQ(x.Y, c.Y) << c.text;
        EXPECT_EQ(x.Rmin, c.Rmin) << c.text;
        EXPECT_EQ(x.Rmax, c.Rmax) << c.text;
        EXPECT_EQ(x.lastDistance, 0.0f) << c.text;
    }
}

TEST(ProbeRing2D, SettersStoreSilentlyAndKeepTheLastDistance) {
    Harness h;
    Box ring = h.make("probeRing2D 0 0 0 10");
    // The point 3 4 is 5 from the centre, which becomes the last distance that the setters must
    // leave alone.
    ring.send("position2D", {3.0f, 4.0f});
    ring.take();
    const auto& x = ring.record<t_probeRing2D>();
    // 0.1 goes in as a double and must come out as the float 0.1f.
    ring.send("setXY", {0.1, 6});
    EXPECT_EQ(x.X, 0.1f);
    EXPECT_EQ(x.Y, 6.0f);
    ring.send("setX", {3});
    ring.send("setRmin", {2});
    ring.send("setRmax", {7.5f});
    EXPECT_EQ(x.X, 3.0f);
    EXPECT_EQ(x.Rmin, 2.0f);
    EXPECT_EQ(x.Rmax, 7.5f);
    ring.send("setY");  // a missing value counts as 0
    EXPECT_EQ(x.Y, 0.0f);
    EXPECT_TRUE(ring.take().empty());
    EXPECT_EQ(x.lastDistance, 5.0f);
    // The next change includes the jump the new centre causes.
    expect_answers(ring, {{3, 4, measured(-1, 4, true)}});
}

// With the centre at 0 4, a lone 3 means the point 3 0 at distance 5. No coordinates mean 0 0 at
// distance 4, a change of -1.
TEST(ProbeRing2D, MissingCoordinatesCountAsZero) {
    Harness h;
    Box ring = h.make("probeRing2D 0 4 0 10");
    ring.send("position2D", {3});
    EXPECT_EQ(ring.take(), measured(5, 5, true));
    ring.send("position2D");
    EXPECT_EQ(ring.take(), measured(-1, 4, true));
}

// The default bounds are -1 and 1 on both axes, and a point on any edge or corner is outside. This
// tester sends the flag alone, so the cases don't depend on their order.
TEST(ProbeBox2D, OpenRectangle) {
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {
        {0, 0, true},     {0.999f, -0.999f, true}, {1, 0, false},   {-1, 0, false},
        {0, 1, false},    {0, -1, false},          {1, 1, false},   {-1, -1, false},
        {2, 0, false},    {0, -3, false},
    };
    Harness h;
    Box box = h.make("probeBox2D");
    for (const Case& c : cases) {
        box.send("position2D", {c.x, c.y});
        EXPECT_EQ(box.take(), std::vector<Sent>{flag(c.inside)}) << c.x << " " << c.y;
    }
}

TEST(ProbeBox2D, CreationArgumentsAndSetters) {
    Harness h;
    // The arguments come as xmin xmax ymin ymax, unlike the setters' registration order, which
    // takes both minima first.
    Box box = h.make("probeBox2D 0 2 0.5 3");
    const auto& x = box.record<t_probeBox2D>();
    EXPECT_EQ(x.Xmin, 0.0f);
    EXPECT_EQ(x.Xmax, 2.0f);
    EXPECT_EQ(x.Ymin, 0.5f);
    EXPECT_EQ(x.Ymax, 3.0f);
    box.send("setXmin", {-4});
    box.send("setYmin", {-5});
    box.send("setXmax", {6.5f});
    box.send("setYmax");
    EXPECT_EQ(x.Xmin, -4.0f);
    EXPECT_EQ(x.Ymin, -5.0f);
    EXPECT_EQ(x.Xmax, 6.5f);
    EXPECT_EQ(x.Ymax, 0.0f);
    EXPECT_TRUE(box.take().empty());
    box.send("position2D", {6, -0.5f});
    EXPECT_EQ(box.take(), std::vector<Sent>{flag(true)});
    // Ymin is now 1 and Ymax 0. The point's y of 0.5 lies between them, so it would count as
    // inside if the bounds were swapped back.
    box.send("setYmin", {1});  // crossed bounds: nothing is inside
    box.send("position2D", {6, 0.5f});
    EXPECT_EQ(box.take(), std::vector<Sent>{flag(false)});
}

// The default line runs from -1 0 to 1 0 with depth 1, so the signed distance equals y and the
// strip is -1 < y < 0. Each change is y minus the previous y, for example 0.5 - (-1) = 1.5 in the
// fourth step.
TEST(ProbeWall2D, StripBelowTheDefaultLine) {
    Harness h;
    Box wall = h.make("probeWall2D");
    expect_answers(wall, {
        {0, -0.5f, measured(-0.5, -0.5f, true)},
        {0, 0, measured(0.5, 0, false)},  // both faces are outside
        {0, -1, measured(-1, -1, false)},
        {0, 0.5f, measured(1.5, 0.5f, false)},
        {5, -0.5f, measured(-1, -0.5f, true)},  // the line is unbounded
        {-7, -0.25f, measured(0.25, -0.25f, true)},
    });
}

// The sign of the distance depends on the direction from the first point to the second. Reversed,
// y = 0.5 has distance -0.5 and is inside.
TEST(ProbeWall2D, ExchangedPointsMoveTheStripToTheOtherSide) {
    Harness h;
    Box wall = h.make("probeWall2D 1 0 -1 0");
    expect_answers(wall, {
        {0, 0.5f, measured(-0.5, -0.5f, true)},
        {0, -0.5f, measured(1, 0.5f, false)},
    });
}

// The ends affect the flag alone. At x = 5 the distance is still -0.5, measured to the unbounded
// line, and the change is 0 because y stayed the same.
TEST(ProbeBar2D, StripBoundedByTheEnds) {
    Harness h;
    Box bar = h.make("probeBar2D");
    expect_answers(bar, {
        {0, -0.5f, measured(-0.5, -0.5f, true)},
        {1, -0.5f, measured(0, -0.5f, false)},  // both ends are outside
        {-1, -0.5f, measured(0, -0.5f, false)},
        {5, -0.5f, measured(0, -0.5f, false)},
        {0.999f, -0.5f, measured(0, -0.5f, true)},
        {0, 0.5f, measured(1, 0.5f, false)},
        {0, -1, measured(-1.5, -1, false)},
    });
}

// Inside means -depth < distance < 0, which no distance meets for depth 0 or -1. The y of -1e-6
// probes just behind the line, where a strip of depth 0 would be most likely to let a point in.
TEST(LineTesters, NoDepthNoStrip) {
    for (const char* name : kLineTesters) {
        for (const char* depth : {"0", "-1"}) {
            Harness h;
            Box tester = h.make(std::string(name) + " -1 0 1 0 " + depth);
            for (float y : {-0.5f, -1e-6f, -2.0f, 0.5f}) {
                tester.send("position2D", {0.0f, y});
                std::vector<Sent> sent = tester.take();
                ASSERT_EQ(sent.size(), 3u);
                EXPECT_EQ(sent.back(), flag(false)) << name << " depth " << depth << " at " << y;
            }
        }
    }
}

// Moving X2 to -1 puts both points at -1 0, which leaves no direction to measure against. The
// tester then sends no change or distance and keeps its last distance of -0.5. Once the points
// differ again, the change is counted from that value: -0.25 - (-0.5) = 0.25.
TEST(LineTesters, CoincidingPointsSendOnlyTheFlag) {
    for (const char* name : kLineTesters) {
        SCOPED_TRACE(name);
        Harness h;
        Box tester = h.make(name);
        expect_answers(tester, {{0, -0.5f, measured(-0.5, -0.5f, true)}});
        tester.send("setX2", {-1});
        expect_answers(tester, {{0, -0.25f, {flag(false)}}, {-1, 0, {flag(false)}}});
        EXPECT_EQ(tester.record<t_probeWall2D>().lastDistance, -0.5f);
        tester.send("setX2", {1});
        expect_answers(tester, {{0, -0.25f, measured(0.25, -0.25f, true)}});
    }
}

TEST(LineTesters, TheBarRoundsTheChangeTheWallDoesNot) {
    // Floats near 0.1 are about 7.5e-9 apart, so 1e-10 vanishes when this difference is rounded to
    // float but survives as a double. The assertion below confirms that the two results differ.
    const double change = static_cast<double>(1e-10f) - static_cast<double>(0.1f);
    ASSERT_NE(static_cast<float>(change), change);
    struct Case {
        const char* name;
        double change;
    } cases[] = {{"probeWall2D", change}, {"probeBar2D", static_cast<float>(change)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        Box tester = h.make(c.name);
        expect_answers(tester, {
            {0, 0.1f, measured(0.1f, 0.1f, false)},
            {0, 1e-10f, measured(c.change, 1e-10f, false)},
        });
    }
}

// A slanted line from (0.1, 0.2) to (0.7, -0.3): the offsets and, for the
// bar, the direction and the projections of the ends are floats, and the
// distance is not rounded before the comparisons.
TEST(LineTesters, SlantedLine) {
    // Repeats the testers' arithmetic, including where it rounds to float, because the checks are
    // for exact equality. Leaving out a cast or adding one can change the last digits or, in the
    // closest cases, the flag.
    const float X1 = 0.1f, Y1 = 0.2f, X2 = 0.7f, Y2 = -0.3f;
    const double a = static_cast<float>(static_cast<double>(X2) - X1);
    const double b = static_cast<float>(static_cast<double>(Y1) - Y2);
    const double L = std::sqrt(a * a + b * b);
    // The normal is (b, a) / L, about (0.64, 0.77). For the default line a = 2 and b = 0, which
    // gives (0, 1), so the distance is y.
    const double nx = b / L, ny = a / L;
    const double tx = static_cast<float>(a / L), ty = static_cast<float>(-b / L);
    // Positions of the two ends along the line, about -0.051 and 0.730. The bar needs a point's
    // own position strictly between them; 0.75 -0.4 lies at about 0.832, past the second end.
    const double s1 = static_cast<float>(tx * X1 + ty * Y1), s2 = static_cast<float>(tx * X2 + ty * Y2);
    auto distance = [&](float x, float y) { return (nx * x + ny * y) - (nx * X1 + ny * Y1); };
    auto between_ends = [&](float x, float y) {
        double s = tx * x + ty * y;
        return s1 < s && s < s2;
    };
    struct Case {
        float x, y;
        bool in_wall, in_bar;
    } cases[] = {
        {0.33f, -0.13f, true, true},  // behind the middle of the segment
        {0.75f, -0.4f, true, false},  // behind the line, past P2
        {0.5f, 0.1f, false, false},   // in front of the line
        // Just behind P2, where only the float direction and ends decide.
        {0.699995041f, -0.300005913f, true, true},
        {0.699995041f, -0.300005943f, true, false},
    };
    for (const char* name : kLineTesters) {
        SCOPED_TRACE(name);
        const bool bar = std::string(name) == "probeBar2D";
        Harness h;
        // The values go in as atoms instead of text, so no number has to be printed and parsed
        // again.
        Box tester = h.make(name, {X1, Y1, X2, Y2, 1});
        double last = 0;
        for (const Case& c : cases) {
            double d = distance(c.x, c.y);
            // Holds the table against the formulas first, so a mistake in either shows up apart
            // from a fault in the tester. The last two cases differ by one float step in y, enough
            // to flip the bar's flag.
            EXPECT_EQ(d < 0 && -1 < d, c.in_wall);
            EXPECT_EQ(c.in_wall && between_ends(c.x, c.y), c.in_bar);
            double change = bar ? static_cast<float>(d - last) : d - last;
            expect_answers(tester, {{c.x, c.y, measured(change, static_cast<float>(d), bar ? c.in_bar : c.in_wall)}});
            // The next change is counted from the distance rounded to float, though the flag was
            // decided on the unrounded one.
            last = static_cast<float>(d);
        }
    }
}

TEST(LineTesters, CreationArgumentsAndSetters) {
    for (const char* name : kLineTesters) {
        SCOPED_TRACE(name);
        Harness h;
        const auto& defaults = h.make(name).record<t_probeWall2D>();
        EXPECT_EQ(defaults.X1, -1.0f);
        EXPECT_EQ(defaults.Y1, 0.0f);
        EXPECT_EQ(defaults.X2, 1.0f);
        EXPECT_EQ(defaults.Y2, 0.0f);
        EXPECT_EQ(defaults.Pmax, 1.0f);
        // The arguments come as x1 y1 x2 y2, the record holds X1 X2 Y1 Y2.
        Box tester = h.make(std::string(name) + " 1 2 3 4 5");
        const auto& x = tester.record<t_probeWall2D>();
        EXPECT_EQ(x.X1, 1.0f);
        EXPECT_EQ(x.Y1, 2.0f);
        EXPECT_EQ(x.X2, 3.0f);
        EXPECT_EQ(x.Y2, 4.0f);
        EXPECT_EQ(x.Pmax, 5.0f);
        EXPECT_EQ(x.lastDistance, 0.0f);
        // Gives a last distance other than 0, about -2.83, so that the later check would notice a
        // setter resetting it.
        tester.send("position2D", {3, 0});
        tester.take();
        const float last = x.lastDistance;
        tester.send("setX1", {0.1});
        tester.send("setY1", {-2});
        tester.send("setX2", {7});
        tester.send("setY2", {8.5f});
        // Without a value the setter writes 0, not the default depth of 1.
        tester.send("setPmax");
        EXPECT_EQ(x.X1, 0.1f);
        EXPECT_EQ(x.Y1, -2.0f);
        EXPECT_EQ(x.X2, 7.0f);
        EXPECT_EQ(x.Y2, 8.5f);
        EXPECT_EQ(x.Pmax, 0.0f);
        EXPECT_EQ(x.lastDistance, last);
        EXPECT_TRUE(tester.take().empty());
    }
}

// Comparisons with NaN are false, so the flag must be 0. The y of -0.5 would be inside the default
// wall and bar, which leaves the NaN as the reason for the answer.
TEST(Testers2D, NotANumberIsOutside) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Harness h;
    for (const char* name : {"probeRing2D", "probeWall2D", "probeBar2D"}) {
        Box tester = h.make(name);
        tester.send("position2D", {nan, -0.5f});
        std::vector<Sent> sent = tester.take();
        ASSERT_EQ(sent.size(), 3u) << name;
        // NaN is unequal to itself, so comparing with a `measured` list would fail even for the
        // right answer.
        EXPECT_TRUE(std::isnan(sent[0].atoms[0].number)) << name;
        EXPECT_TRUE(std::isnan(sent[1].atoms[0].number)) << name;
        EXPECT_EQ(sent[2], flag(false)) << name;
    }
    Box box = h.make("probeBox2D");
    box.send("position2D", {0.0f, nan});
    EXPECT_EQ(box.take(), std::vector<Sent>{flag(false)});
}

}  // namespace
