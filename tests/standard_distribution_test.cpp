// The objects that spread messages by inlet or outlet (buddy, cycle,
// funnel, spray, forward), vexpr over lists, and the boxes that need what a
// headless run lacks and say so once.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

using namespace sprung;
using namespace sprung::testing;

namespace {

// Gives each test a kernel of its own, so names such as "target" and the once-a-run notices start
// afresh.
class Distribution : public ::testing::Test {
protected:
    Distribution() { register_standard_objects(h.kernel()); }
    Harness h;
};

TEST_F(Distribution, BuddySendsEveryInletsMessageAsItCameOnceAllHaveOne) {
    Box buddy = h.make("buddy 3");
    // The right inlets are filled first and nothing leaves until the float reaches the left one.
    // The round then goes out right to left, each message in its own form.
    buddy.send("list", {1, 2}, 2);
    buddy.send("foo", {3}, 1);
    buddy.send_float(0.5);
    buddy.send_int(7, 1);  // the next round
    EXPECT_EQ(buddy.take(), (Sends{list_out(2, {1, 2}), {1, "foo", {3}}, float_out(0, 0.5)}));
    buddy.send("clear");
    // clear also dropped the 7 waiting at the middle inlet; were it still held, these two bangs
    // would complete a round. A bang counts as the int 0.
    buddy.bang(0);
    buddy.bang(2);
    EXPECT_EQ(buddy.take(), Sends{});
    buddy.bang(1);
    EXPECT_EQ(buddy.take(), (Sends{int_out(2, 0), int_out(1, 0), int_out(0, 0)}));
}

TEST_F(Distribution, CycleInItsSecondModeStartsEachListAtTheFirstOutlet) {
    Box cycle = h.make("cycle 3 1");
    cycle.send_int(1);
    // The list starts again at outlet 0 although the int before it had moved on, and the symbol
    // after it carries on at outlet 2.
    cycle.send("list", {2, 3});
    cycle.send("symbol", {"x"});
    EXPECT_EQ(cycle.take(), (Sends{int_out(0, 1), int_out(0, 2), int_out(1, 3), {2, "symbol", {"x"}}}));
}

TEST_F(Distribution, SprayAndFunnelRefuseWhatNamesNoPort) {
    Box spray = h.make("spray 2");
    Box funnel = h.make("funnel");
    // A lone int names an outlet but no data, which gives the one error line. The outlet -1 is
    // passed over in silence.
    spray.send_int(3);
    spray.send("list", {-1, 4});
    funnel.bang();  // nothing came in yet
    EXPECT_EQ(spray.take(), Sends{});
    EXPECT_EQ(funnel.take(), Sends{});
    EXPECT_EQ(h.take_console(),
              (std::vector<ConsoleLine>{error_line("spray: takes a list of an outlet number and what to send there")}));
}

TEST_F(Distribution, ForwardWithoutANameSendsNothing) {
    Box forward = h.make("forward");
    Box receive = h.make("r target");
    // Dropped without a console line; the name set by the next message serves only what follows
    // it.
    forward.send_int(1);
    forward.send("send", {"target"});
    forward.send("list", {1, 2});
    EXPECT_EQ(receive.take(), (Sends{list_out(0, {1, 2})}));
}

TEST_F(Distribution, VexprGoesAsFarAsTheShortestListAndNoFurtherThanItsMaxsize) {
    Box vexpr = h.make("vexpr $f1 * $i2");
    vexpr.send("list", {2, 3, 4}, 1);
    // The products are 0.5*2, 1.5*3 and 2*4; the 9 has no partner and is left out. With maxsize 2
    // the bang repeats only the first two.
    vexpr.send("list", {0.5, 1.5, 2, 9});
    vexpr.send("maxsize", {2});
    vexpr.bang();
    vexpr.send_float(0.25);  // a single number against a list: a list of one
    EXPECT_EQ(vexpr.take(), (Sends{list_out(0, {1.0, 4.5, 8.0}), list_out(0, {1.0, 4.5}), list_out(0, {0.5})}));
    EXPECT_THROW(h.kernel().create("vexpr $i1 +"), KernelError);
    // The refused expression above leaves exactly one line.
    EXPECT_EQ(h.take_console().size(), 1u);
}

TEST_F(Distribution, ABoxThatNeedsADeviceSaysSoOnceARun) {
    Box first = h.make("serial a 9600");
    Box second = h.make("serial b");
    Box hi = h.make("hi");
    // Each kind of box reports once: the second serial stays quiet after the first, while hi still
    // gets its own line. Later messages add nothing.
    for (Box* box : {&first, &second, &hi}) box->send("loadbang");
    first.send("print");
    second.bang();
    hi.bang();
    EXPECT_EQ(first.take(), Sends{});
    EXPECT_EQ(second.take(), Sends{});
    EXPECT_EQ(h.take_console(),
              (std::vector<ConsoleLine>{
                  error_line("serial: needs a serial port, which a headless run does not have; the box does nothing"),
                  error_line("hi: needs a human-interface device, which a headless run does not have; the box does "
                             "nothing")}));
}

}  // namespace
