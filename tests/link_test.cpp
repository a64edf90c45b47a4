// link: forces, limits, damping, resets and its console report.
#include "harness.h"
#include "links/link.h"

#include <gtest/gtest.h>

using namespace sprung::testing;

namespace {

// Drives a link object through a Harness and checks the forces it puts on its two ends. Positions
// go in as floats on inlets 0 and 1 and are only stored; a bang computes, and the local helper
// turns the two sends that follow into a Forces pair. Other checks read the t_link record in place
// or the console lines. The link remembers its last length and positions between bangs, so the
// order of sends within a test matters. The last test closes the loop with two masses.
struct Forces {
    double end1, end2;
};

// take() empties the record of sends, so each call sees just the two forces of its own bang.
Forces bang(Box& link) {
    link.bang();
    std::vector<Sent> sent = link.take();
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].outlet, 0) << "the left outlet sends first";
    EXPECT_EQ(sent[1].outlet, 1);
    return {sent[0].atoms[0].number, sent[1].atoms[0].number};
}

// Without damping, end 1 gets K * (length - L), with the sign turned when end 2 lies below end 1:
// ends 0 and 3 give 1 * (3 - 1) = 2, swapped they give -2. In the last row K gives 1 * (1 - 2) =
// -1 and D gives 0.5 * (1 - 0) = 0.5, together -0.5.
TEST(Link, ForcesOnBothEnds) {
    struct Case {
        const char* text;
        double p1, p2;
        const char* setter;
        float value;
        Forces expected;
    } cases[] = {
        {"link 1. 1.", 0, 3, nullptr, 0, {2, -2}},
        {"link 1. 1.", 3, 0, nullptr, 0, {-2, 2}},
        {"link 1. 1.", 0, 3, "setLmax", 2, {0, 0}},     // longer than Lmax
        {"link 1. 1.", 0, 3, "setLmin", 4, {0, 0}},     // shorter than Lmin
        {"link 1. 1.", 0, 3, "setLmax", 3, {2, -2}},    // a limit counts as inside
        {"link 1. 1.", 0, 0, nullptr, 0, {-1, 1}},      // coinciding ends: not turned
        {"link 1 10", 0, 3, nullptr, 0, {20, -20}},     // int atoms count by their value
        {"link 2. 1. 0.5", 1, 2, nullptr, 0, {-0.5, 0.5}},  // D sees the change from Lold = 0
    };
    for (const Case& c : cases) {
        // A new link for each row starts with Lold at 0, which the damped row counts on.
        Harness h;
        Box link = h.make(c.text);
        if (c.setter) link.send(c.setter, {c.value});
        link.send_float(c.p1, 0);
        link.send_float(c.p2, 1);
        Forces f = bang(link);
        EXPECT_EQ(f.end1, c.expected.end1) << c.text << " " << c.p1 << " " << c.p2;
        EXPECT_EQ(f.end2, c.expected.end2) << c.text << " " << c.p1 << " " << c.p2;
    }
}

TEST(Link, CreationArgumentsFillTheFields) {
    Harness h;
    Box link = h.make("link 1.5 2 0.25 0.125");
    const t_link& r = link.record<t_link>();
    EXPECT_EQ(r.L, 1.5f);
    EXPECT_EQ(r.K, 2.0f);
    EXPECT_EQ(r.D, 0.25f);
    EXPECT_EQ(r.D2, 0.125f);
    // Lold starts at 0 and not at L, so with D set the first bang takes the whole length as a
    // change.
    EXPECT_EQ(r.Lold, 0.0f);
    EXPECT_EQ(r.Lmin, 0.0f);
    EXPECT_EQ(r.Lmax, 10000.0f);
    Box bare = h.make("link x");
    EXPECT_EQ(bare.record<t_link>().L, 0.0f);
}

TEST(Link, DampingTermsResistMotionSinceTheLastBang) {
    Harness h;
    Box link = h.make("link 0. 0. 0. 1.");
    link.send_float(1, 0);
    link.send_float(3, 1);
    EXPECT_EQ(bang(link).end1, -1);  // D2 acts even with K = 0
    Forces still = bang(link);       // no new positions: damping is 0
    EXPECT_EQ(still.end1, 0);
    EXPECT_EQ(still.end2, 0);
    link.send("setD", {2.0f});
    link.send_float(4, 1);
    Forces moved = bang(link);       // length 3 after 2: D pulls the ends together
    EXPECT_EQ(moved.end1, 2);
    // D gives -2 * (3 - 2) = -2, and D2 gives -1 against this end's move from 3 to 4. End 1 did
    // not move, so it feels D alone.
    EXPECT_EQ(moved.end2, -2 - 1);
}

TEST(Link, OnlyTheRightOutletIsRounded) {
    Harness h;
    Box link = h.make("link 0. 0.1 0. 0.");
    link.send_float(0, 0);
    link.send_float(3, 1);
    Forces f = bang(link);
    double force = static_cast<double>(0.1f) * 3.0;
    EXPECT_EQ(f.end1, force);
    EXPECT_EQ(f.end2, static_cast<double>(static_cast<float>(-force)));
    // Guards the test itself: if the force fitted a float exactly, a rounded outlet could not be
    // told from an unrounded one.
    EXPECT_NE(f.end1, static_cast<double>(static_cast<float>(force)));
}

TEST(Link, Resets) {
    Harness h;
    Box link = h.make("link 1. 1. 1.");
    link.send_float(5, 0);
    link.send_float(2, 1);
    // The rest length becomes the distance without its sign, so 5 and 2 give 3 just as 2 and 5 do
    // below.
    link.send("resetL");
    EXPECT_EQ(link.record<t_link>().L, 3.0f);
    link.send_float(2, 0);
    link.send_float(5, 1);
    link.send("resetL");
    EXPECT_EQ(link.record<t_link>().L, 3.0f);
    // No bang has run yet, so Lold is still 0; without this, D would add 1 * (3 - 0) = 3 to a
    // spring force of 0.
    link.send("resetF");  // Lold = L, previous positions = current
    Forces f = bang(link);
    EXPECT_EQ(f.end1, 0);
    EXPECT_EQ(f.end2, 0);
    link.send("reset");
    const t_link& r = link.record<t_link>();
    EXPECT_EQ(r.position1, 0.0f);
    EXPECT_EQ(r.position2, 0.0f);
    EXPECT_EQ(r.position1old, 0.0f);
    EXPECT_EQ(r.position2old, 0.0f);
    EXPECT_EQ(r.Lold, 3.0f);
}

TEST(Link, TellMeEverything) {
    Harness h;
    Box link = h.make("link 1.5 2. 0.25 0.125");
    link.send_float(-1, 0);
    link.send_float(2.5, 1);
    link.send("setLmax", {7.0f});
    link.send("tellmeeverything");
    // The third line gives the rest length L, 1.5, not the distance of 3.5 between the ends. Lmax
    // has no line, though it was just set.
    EXPECT_EQ(h.take_console(),
              (std::vector<sprung::ConsoleLine>{post_line("position1: -1.000000"), post_line("position2: 2.500000"),
                                                post_line("longeur: 1.500000"), post_line("K: 2.000000"),
                                                post_line("D: 0.250000"), post_line("D2: 0.125000")}));
    EXPECT_TRUE(link.take().empty());
}

TEST(Link, TwoMassesOscillateAndSettle) {
    Harness h;
    Box left = h.make("mass a 1 0");
    Box right = h.make("mass b 1 2");
    Box link = h.make("link 1. 0.1 0.05");
    h.connect(left, 0, link, 0);
    h.connect(right, 0, link, 1);
    h.connect(link, 0, left, 0);
    h.connect(link, 1, right, 0);
    // Makes the masses send their start positions, 0 and 2, along the cords; otherwise the first
    // bang would find both ends at 0.
    left.send("loadbang");
    right.send("loadbang");
    double shortest = 2, longest = 0, length = 0;
    for (int i = 0; i < 2000; ++i) {
        // The link goes first so that both masses step with forces from the same pair of
        // positions. In the first round the force is 0.1 * (2 - 1) + 0.05 * (2 - 0) = 0.2, so the
        // length falls from 2 to about 1.6.
        link.bang();
        left.bang();
        right.bang();
        const t_link& r = link.record<t_link>();
        length = r.position2 - r.position1;
        if (i < 100) shortest = std::min(shortest, length), longest = std::max(longest, length);
    }
    EXPECT_LT(shortest, 0.9);  // overshoots the rest length, so it oscillates
    EXPECT_NEAR(length, 1.0, 1e-4);  // and damping settles it there
}

}  // namespace
