// Clocks in logical time: objects set them, Kernel::advance_to fires them in
// time order, ties in the order they were set.
#include "harness.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace sprung;
using namespace sprung::testing;

namespace {

// setup() takes its address in ticker_main and ticker_new builds each object from it, so the class
// has to be registered before the first ticker is made.
t_class* ticker_class;

#pragma pack(push, 2)
// The header has to stay the first member, because newobject returns one pointer that serves both
// as the object and as this record.
struct t_ticker {
    t_object header;
    t_clock* clock;
    double again;  // when > 0 a tick sets the clock again this far ahead
    long id;
    bool forever;  // a tick sets the clock again with no delay
};
#pragma pack(pop)

// Each tick: the ticker's id and the logical time it fired at.
std::vector<std::pair<long, double>>* ticks;

// The clock has already gone off when this runs, so setting it here queues a new firing. With
// again at 4 and a first tick at 0, the next ticks come at 4 and 8.
void ticker_tick(t_ticker* x) {
    double now;
    clock_getftime(&now);
    ticks->emplace_back(x->id, now);
    if (x->again > 0) clock_fdelay(x->clock, x->again);
    // A zero delay is due at the present instant, so logical time cannot move on while this
    // repeats. If again is set too, this later call replaces its delay.
    if (x->forever) clock_fdelay(x->clock, 0);
}

void* ticker_new(long id) {
    auto* x = static_cast<t_ticker*>(newobject(ticker_class));
    x->id = id;
    // The clock carries x as its argument, which is how ticker_tick finds the ticker it belongs
    // to.
    x->clock = clock_new(x, (method)ticker_tick);
    return x;
}

void ticker_at(t_ticker* x, double ms) { clock_fdelay(x->clock, ms); }
void ticker_at_whole(t_ticker* x, long ms) { clock_delay(x->clock, ms); }
void ticker_again(t_ticker* x, double ms) { x->again = ms; }
void ticker_unset(t_ticker* x) { clock_unset(x->clock); }
void ticker_forever(t_ticker* x) { x->forever = true; }

// Frees only the clock; the ticker lives on. It is a message handler, since setup gets null in
// place of a free function, so deleting a ticker leaves its clock for the kernel to drop.
void ticker_free(t_ticker* x) {
    freeobject(x->clock);
    x->clock = nullptr;
}

int ticker_main() {
    setup(&ticker_class, (creator_fn)ticker_new, nullptr, sizeof(t_ticker), nullptr, A_DEFLONG, 0);
    addmess((method)ticker_at, "at", A_DEFFLOAT, 0);
    addmess((method)ticker_at_whole, "atwhole", A_DEFLONG, 0);
    addmess((method)ticker_again, "again", A_DEFFLOAT, 0);
    addmess((method)ticker_unset, "unset", 0);
    addmess((method)ticker_forever, "forever", 0);
    addmess((method)ticker_free, "free", 0);
    return 0;
}

class ClockTest : public ::testing::Test {
protected:
    ClockTest() {
        // The clock callback receives nothing but the ticker, so its results reach the running
        // test through this file-wide pointer.
        ticks = &fired;
        h.kernel().add_builtin_class("ticker", ticker_main);
    }
    // The body runs before the members are destroyed, so the pointer is cleared while the vector
    // still exists.
    ~ClockTest() override { ticks = nullptr; }

    Box ticker(long id) { return h.make("ticker", {id}); }

    Harness h;
    std::vector<std::pair<long, double>> fired;
};

TEST_F(ClockTest, FiresInTimeOrderAndTiesInTheOrderSet) {
    Box a = ticker(1), b = ticker(2), c = ticker(3), d = ticker(4);
    // The clock set first is due last, and a and d share time 10 with a set earlier, hence the
    // order 2, 1, 4, 3.
    c.send("at", {30.0});
    a.send("at", {10.0});
    d.send("at", {10.0});
    b.send("atwhole", {5});
    EXPECT_EQ(h.kernel().next_clock_time(), 5.0);
    h.kernel().advance_to(100);
    EXPECT_EQ(fired, (std::vector<std::pair<long, double>>{{2, 5}, {1, 10}, {4, 10}, {3, 30}}));
    // Time goes on to the 100 asked for and does not stop at the last firing, 30.
    EXPECT_EQ(h.kernel().logical_time(), 100);
    EXPECT_FALSE(h.kernel().next_clock_time().has_value());
}

TEST_F(ClockTest, AdvancesOnlyAsFarAsAsked) {
    Box a = ticker(1);
    a.send("at", {10.0});
    h.kernel().advance_to(9.5);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(h.kernel().logical_time(), 9.5);
    // The limit is inclusive: a clock due at exactly 10 fires.
    h.kernel().advance_to(10);
    EXPECT_EQ(fired, (std::vector<std::pair<long, double>>{{1, 10}}));
}

TEST_F(ClockTest, DelaysCountFromTheLogicalTimeTheyAreSetAt) {
    Box a = ticker(1);
    h.kernel().advance_to(2.5);
    // gettime gives whole milliseconds, 2 here, yet the delay below counts from the exact 2.5 and
    // ends at 3.5.
    EXPECT_EQ(gettime(), 2);
    a.send("at", {1.0});
    EXPECT_EQ(h.kernel().next_clock_time(), 3.5);
}

TEST_F(ClockTest, SettingAgainMovesTheClock) {
    Box a = ticker(1);
    a.send("at", {10.0});
    a.send("at", {20.0});
    // 50 lies beyond both settings, so a firing left over from the first one, at 10, would show
    // up.
    h.kernel().advance_to(50);
    EXPECT_EQ(fired, (std::vector<std::pair<long, double>>{{1, 20}}));
}

TEST_F(ClockTest, NegativeDelayMeansNow) {
    Box a = ticker(1);
    h.kernel().advance_to(7);
    a.send("at", {-3.0});
    // Advancing to the time already reached still fires what is due now; the tick is stamped 7,
    // not 4.
    h.kernel().advance_to(7);
    EXPECT_EQ(fired, (std::vector<std::pair<long, double>>{{1, 7}}));
}

TEST_F(ClockTest, TimeNeverGoesBack) {
    h.kernel().advance_to(40);
    h.kernel().advance_to(10);
    EXPECT_EQ(h.kernel().logical_time(), 40);
}

TEST_F(ClockTest, ClockSetWhileFiringFiresWhenDueWithinTheSameAdvance) {
    Box a = ticker(1);
    a.send("again", {4.0});
    a.send("at", {0.0});
    h.kernel().advance_to(10);
    EXPECT_EQ(fired, (std::vector<std::pair<long, double>>{{1, 0}, {1, 4}, {1, 8}}));
    EXPECT_EQ(h.kernel().next_clock_time(), 12.0);
}

TEST_F(ClockTest, UnsetAndFreedClocksDoNotFire) {
    Box a = ticker(1), b = ticker(2);
    a.send("at", {5.0});
    b.send("at", {5.0});
    a.send("unset");
    b.send("free");
    h.kernel().advance_to(10);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(h.kernel().has_clocks());  // a's clock is still there, unset
}

TEST_F(ClockTest, DeletingTheOwnerDropsItsClocks) {
    EXPECT_FALSE(h.kernel().has_clocks());
    Box a = ticker(1);
    a.send("at", {5.0});
    EXPECT_TRUE(h.kernel().has_clocks());
    h.destroy(a);
    EXPECT_FALSE(h.kernel().has_clocks());
    EXPECT_FALSE(h.kernel().next_clock_time().has_value());
    h.kernel().advance_to(10);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ClockTest, AClockThatHoldsTimeStillIsStoppedOnce) {
    Box a = ticker(1);
    a.send("forever");
    a.send("at", {2.0});
    h.kernel().advance_to(10);
    EXPECT_TRUE(h.kernel().aborted());
    // The tick that goes over the limit of 1000000 is recorded before the clock is stopped, hence
    // one more.
    EXPECT_EQ(fired.size(), 1000001u);
    EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{error_line(
                                    "ticker: clocks fired more than 1000000 times at one instant; stopped")});
    // Stopping the clock stuck at 2 does not hold up the rest of the advance.
    EXPECT_EQ(h.kernel().logical_time(), 10.0);
}

}  // namespace
