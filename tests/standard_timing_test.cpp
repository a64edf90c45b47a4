// The timing and control objects in logical time: time values and the
// transport, metro, delay, pipe, speedlim, line, timer, defer and deferlow,
// onebang, bangbang and patcherargs.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace sprung;
using namespace sprung::testing;

namespace {

// Runs the timing objects on the kernel's logical clock, which moves when a test advances it, so
// intervals are exact and no real time is waited for. A test sends messages, advances to a chosen
// moment and takes what the box has sent since the last take. Times are measured from now() or a
// saved start, because the clock runs on through a test.
class Timing : public ::testing::Test {
protected:
    Timing() { register_standard_objects(h.kernel()); }
    // The transport is set through a free function and not through the harness, so its state would
    // outlive the fixture. Without this reset a test that expects a stopped transport could find
    // the one left running before it.
    ~Timing() override { set_transport({}); }

    void advance_to(double ms) { h.kernel().advance_to(ms); }
    double now() { return h.kernel().logical_time(); }

    Harness h;
};

// When a delay made from `text` bangs after a bang at time 0, or -1 when it
// does not within 10 s.
double delay_time(Harness& h, const std::string& text) {
    // Steps from one pending clock to the next instead of advancing by a fixed amount, so the
    // result is the exact time of the clock that made the delay send. A clock at exactly 10000 ms
    // still counts. Having no clock left gives -1 as well.
    Box delay = h.make(text);
    double start = h.kernel().logical_time();
    delay.bang();
    while (auto next = h.kernel().next_clock_time()) {
        if (*next > start + 10000) break;
        h.kernel().advance_to(*next);
        if (!delay.take().empty()) return *next - start;
    }
    return -1;
}

TEST_F(Timing, TimeValuesWhileTheTransportRunsAt120) {
    set_transport({true, 120});
    // At 120 a quarter note lasts 500 ms and holds 480 ticks. So 8nd is 250 * 1.5 = 375, 4nt is
    // 500 * 2 / 3, and 1.1.0 is one bar of 2000 plus one beat of 500. The samples case counts on a
    // rate of 44100.
    const std::vector<std::pair<std::string, double>> cases = {
        {"delay 250", 250},
        {"delay", 5},
        {"delay 4n", 500},
        {"delay 8nd", 375},
        {"delay 4nt", 1000.0 / 3},
        {"delay 1n", 2000},
        {"delay 128n", 15.625},
        {"delay 2 hz", 500},
        {"delay 480 ticks", 500},
        {"delay 250 ms", 250},
        {"delay 44100 samples", 1000},
        {"delay 1.1.0", 2500},
        {"delay 1 1 0", 2500},
        {"delay 00:00:01.5", 1500},
        {"del 4n", 500},
    };
    for (const auto& [text, ms] : cases) {
        SCOPED_TRACE(text);
        EXPECT_DOUBLE_EQ(delay_time(h, text), ms);
    }
}

TEST_F(Timing, TempoRelativeTimesRunOnlyWithTheTransport) {
    // The transport is stopped here, so a delay in notes or ticks never bangs within the helper's
    // 10 s, while one in milliseconds does not depend on it.
    EXPECT_EQ(delay_time(h, "delay 4n"), -1);
    EXPECT_EQ(delay_time(h, "delay 480 ticks"), -1);
    EXPECT_EQ(delay_time(h, "delay 250"), 250);
    set_transport({true, 60});
    EXPECT_EQ(delay_time(h, "delay 4n"), 1000);
}

// A tempo so high that the ticks pass what a count holds reports the
// counts held at their end, not a conversion out of range.
// A tempo past the transport's range is held to it (a million quarter notes
// a minute: 8000 ticks a millisecond), so that counts stay within reach.
TEST_F(Timing, TransportTempoPastItsRangeIsHeldToIt) {
    set_transport({true, 1e300});
    double start = now();
    advance_to(start + 1000);
    Box transport = h.make("transport");
    transport.bang();
    Sends sent = transport.take();
    // The sends are indexed below, so a wrong count has to end the test here. Outlets send from
    // right to left: sent[0] comes from outlet 7 and sent[7] from outlet 0.
    ASSERT_EQ(sent.size(), 8u);
    // 8000 ticks a millisecond over 1000 ms make 8e6 ticks.
    EXPECT_EQ(sent[0], float_out(7, 8e6));
    EXPECT_EQ(sent[3], float_out(4, 1e6));
    // A bar is four quarters of 480 ticks, 1920 in all, and bars are counted from 1, hence the
    // added one.
    EXPECT_EQ(sent[7], int_out(0, 8e6 / 1920 + 1));
}

TEST_F(Timing, AWordThatIsNoTimeIsRefusedAndChangesNothing) {
    Box delay = h.make("delay 100");
    // Each word goes to the right inlet, where a valid one would become the new time. Every
    // refusal writes one console line, and the bang 100 ms later shows that the time was kept.
    for (const char* word : {"4x", "3n", "0n", "256n", "1.2", "fast"}) delay.send(word, {}, 1);
    EXPECT_EQ(h.take_console().size(), 6u);
    delay.bang();
    advance_to(now() + 100);
    EXPECT_EQ(delay.take(), (Sends{bang_out(0)}));
    EXPECT_EQ(delay_time(h, "delay soon"), 5);  // the default, after an error
    EXPECT_EQ(h.take_console(), (std::vector<ConsoleLine>{error_line("delay: expected a time such as 250, 250 ms, 4n, "
                                                                     "8nd, 480 ticks or 2 hz, not \"soon\"")}));
}

TEST_F(Timing, MetroIntervalAndActiveMessages) {
    set_transport({true, 120});
    for (const char* text : {"metro 100", "qmetro 100"}) {
        SCOPED_TRACE(text);
        Box metro = h.make(text);
        metro.send("interval", {"4n"});
        metro.send("active", {1});
        EXPECT_EQ(metro.take(), Sends{});  // it starts once this message is over
        // Advancing to the present moment runs what is already due without moving the clock, which
        // lets the first tick out.
        advance_to(now());
        EXPECT_EQ(metro.take(), (Sends{bang_out(0)}));
        advance_to(now() + 499);
        EXPECT_EQ(metro.take(), Sends{});
        advance_to(now() + 1);
        EXPECT_EQ(metro.take(), (Sends{bang_out(0)}));
        // This arrives at the moment of a tick, when the next one is already set 500 ms ahead.
        // Ticks therefore follow after 500 and 750 ms, two within the 750 advanced, and then one
        // every 250.
        metro.send("8n", {}, 1);  // a word at the right inlet is a time too
        advance_to(now() + 750);  // the new interval counts from the next tick
        EXPECT_EQ(metro.take().size(), 2u);
        advance_to(now() + 250);
        EXPECT_EQ(metro.take().size(), 1u);
        metro.send("active", {0});
        advance_to(now() + 1000);
        EXPECT_EQ(metro.take(), Sends{});
        metro.send("quantize", {"4n"});
        EXPECT_TRUE(h.take_console().empty());
    }
}

TEST_F(Timing, DelayTimeAttributeAndStop) {
    Box delay = h.make("delay");
    // 2 hz is a period of 500 ms, so the stop at 499 comes one millisecond before the bang would.
    delay.send("delaytime", {2, "hz"});
    delay.bang();
    advance_to(now() + 499);
    delay.send("stop");
    advance_to(now() + 1000);
    EXPECT_EQ(delay.take(), Sends{});
    delay.send_int(30);  // a number is the time and schedules
    advance_to(now() + 30);
    EXPECT_EQ(delay.take(), (Sends{bang_out(0)}));
}

TEST_F(Timing, PipeDelaysEachValueOnItsOwn) {
    Box pipe = h.make("pipe 100");
    double start = now();
    pipe.send_int(1);
    advance_to(start + 50);
    pipe.send_float(2.9);  // an int slot
    // The new delay does not move values already waiting. 1 stays due at 100 and 2 at 150, while
    // 3, sent at 50, is due at 60 and overtakes both.
    pipe.send_int(10, 1);  // the delay of later values
    pipe.send_int(3);
    advance_to(start + 60);
    EXPECT_EQ(pipe.take(), (Sends{int_out(0, 3)}));
    advance_to(start + 150);
    EXPECT_EQ(pipe.take(), (Sends{int_out(0, 1), int_out(0, 2)}));
}

TEST_F(Timing, PipeWithSlotsSendsRightToLeftAndFlushes) {
    // The last argument is the delay and those before it are the slots, here an int and a float.
    Box pipe = h.make("pipe 0 0. 100");
    pipe.send("list", {3, 2.5});
    // The right inlet stores 7 without scheduling anything. The bang then sends off the stored
    // pair 3 and 7, so two events are waiting when flush lets them out, oldest first.
    pipe.send_int(7, 1);
    pipe.bang();
    EXPECT_EQ(pipe.take(), Sends{});
    pipe.send("flush");
    EXPECT_EQ(pipe.take(), (Sends{float_out(1, 2.5), int_out(0, 3), float_out(1, 7.0), int_out(0, 3)}));
    pipe.bang();
    pipe.send("clear");
    // Going well past the delay of 100 shows that clear dropped the event rather than holding it
    // back.
    advance_to(now() + 200);
    EXPECT_EQ(pipe.take(), Sends{});
}

TEST_F(Timing, SpeedlimHoldsTheNewestUntilTheIntervalEnds) {
    Box speedlim = h.make("speedlim 100");
    double start = now();
    speedlim.send_int(1);
    advance_to(start + 10);
    // 2 and 3 both fall inside the interval opened at 0, so 3 replaces 2 and leaves at 100. That
    // send opens the next interval, which is why foo, sent at 150, waits until 200.
    speedlim.send_int(2);
    speedlim.send_int(3);
    EXPECT_EQ(speedlim.take(), (Sends{int_out(0, 1)}));
    advance_to(start + 100);
    EXPECT_EQ(speedlim.take(), (Sends{int_out(0, 3)}));
    advance_to(start + 150);
    speedlim.send("foo", {4});
    advance_to(start + 199);
    EXPECT_EQ(speedlim.take(), Sends{});
    advance_to(start + 200);
    EXPECT_EQ(speedlim.take(), (Sends{{0, "foo", {4}}}));
    advance_to(start + 350);
    // The interval opened at 200 ended at 300 with nothing held, so at 350 the bang passes at
    // once.
    speedlim.bang();
    EXPECT_EQ(speedlim.take(), (Sends{bang_out(0)}));
}

// What a line sends until its ramps are over.
Sends run_line(Harness& h, Box& line) {
    while (auto next = h.kernel().next_clock_time()) h.kernel().advance_to(*next);
    // The loop above ends when the kernel has no clock left, so an object that keeps rescheduling
    // itself, such as a running metro in the same harness, would keep it from returning.
    return line.take();
}

TEST_F(Timing, LineRampsAValueEveryGrainAndEndsOnTheTarget) {
    Box line = h.make("line");
    // The default grain is 20 ms, so values fall at 20, 40, 60, 80 and 90. The second is 10 * 40 /
    // 90 = 4.44, sent as 4 because this line gives ints. The last step is shorter and lands on the
    // target.
    line.send("list", {10, 90});
    EXPECT_EQ(run_line(h, line),
              (Sends{int_out(0, 2), int_out(0, 4), int_out(0, 6), int_out(0, 8), int_out(0, 10), bang_out(1)}));
    Box floats = h.make("line 0.");
    floats.send("list", {1, 50});
    EXPECT_EQ(run_line(h, floats), (Sends{float_out(0, 0.4), float_out(0, 0.8), float_out(0, 1.0), bang_out(1)}));
    Box small = h.make("line 0 10");  // a ramp of 1 or less gives floats
    small.send("list", {0.5, 20});
    EXPECT_EQ(run_line(h, small), (Sends{float_out(0, 0.25), float_out(0, 0.5), bang_out(1)}));
}

TEST_F(Timing, LineTimeFromTheMiddleInletIsUsedOnce) {
    Box line = h.make("line 0 50");
    // With a grain of 50, the time of 100 gives two steps, 2 and 4. The next value, 9, finds no
    // time left and is sent at once with its bang.
    line.send_int(100, 1);
    line.send_int(4);
    EXPECT_EQ(run_line(h, line), (Sends{int_out(0, 2), int_out(0, 4), bang_out(1)}));
    line.send_int(9);
    EXPECT_EQ(line.take(), (Sends{int_out(0, 9), bang_out(1)}));
    // Both ramps are shorter than the grain of 50, so each shows just its end value. The bang
    // comes once, after the last ramp.
    line.send("list", {0, 0, 3, 40, 1, 20});  // jump, then two ramps
    EXPECT_EQ(run_line(h, line), (Sends{int_out(0, 0), int_out(0, 3), int_out(0, 1), bang_out(1)}));
}

TEST_F(Timing, LineStopSetPauseResume) {
    Box line = h.make("line 0. 10");
    double start = now();
    line.send("list", {1, 40});
    advance_to(start + 10);
    // A quarter of the ramp is done at the pause. The 90 ms spent paused do not count, so 10 ms
    // after the resume the value is 0.5. The later stop drops the rest, without the target or the
    // end bang.
    line.send("pause");
    advance_to(start + 100);
    line.send("resume");
    advance_to(start + 110);
    EXPECT_EQ(line.take(), (Sends{float_out(0, 0.25), float_out(0, 0.5)}));
    line.send("stop");
    EXPECT_EQ(run_line(h, line), Sends{});
    // set sends nothing itself, and the ramp after it takes a single grain of 10, so the target is
    // the one value seen.
    line.send("set", {2.5});
    line.send("list", {3.5, 10});
    EXPECT_EQ(run_line(h, line), (Sends{float_out(0, 3.5), bang_out(1)}));
}

TEST_F(Timing, TimerSendsTheTimeSinceTheLeftInlet) {
    Box timer = h.make("timer");
    advance_to(now() + 10);
    timer.bang();
    advance_to(now() + 25);
    timer.bang(1);
    EXPECT_EQ(timer.take(), (Sends{float_out(1, 0.0), float_out(0, 25.0)}));
    set_transport({true, 120});
    // No time has passed since the last reading, so the 24 is the same 25 ms converted at the new
    // tempo: 25 * 480 / 500. With the transport stopped the tick outlet gave 0.
    timer.send_int(1, 1);
    EXPECT_EQ(timer.take(), (Sends{float_out(1, 24.0), float_out(0, 25.0)}));
}

TEST_F(Timing, DeferLowKeepsOrderDeferReversesIt) {
    // From the scheduler (a delay's bang through a trigger): deferlow keeps
    // the order, defer reverses it.
    for (const char* name : {"deferlow", "defer"}) {
        SCOPED_TRACE(name);
        Box delay = h.make("delay 5");
        // The trigger fires its right outlet first, so 1 reaches the box before 2. The delay is
        // there because a message sent straight from the test does not count as coming from the
        // scheduler.
        Box trigger = h.make("t 2 1");
        Box defer = h.make(name);
        h.connect(delay, 0, trigger, 0);
        h.connect(trigger, 0, defer, 0);
        h.connect(trigger, 1, defer, 0);
        delay.bang();
        advance_to(now() + 5);
        Sends in_order = {int_out(0, 1), int_out(0, 2)};
        Sends reversed = {int_out(0, 2), int_out(0, 1)};
        EXPECT_EQ(defer.take(), std::string(name) == "deferlow" ? in_order : reversed);
    }
}

TEST_F(Timing, DeferPassesAtOnceWhatDoesNotComeFromTheScheduler) {
    Box defer = h.make("defer");
    Box deferlow = h.make("deferlow");
    Box after = h.make("defer");
    h.connect(deferlow, 0, after, 0);
    defer.send_int(1);
    defer.send("foo", {2});
    EXPECT_EQ(defer.take(), (Sends{int_out(0, 1), {0, "foo", {2}}}));
    // What deferlow sends on comes from the low-priority queue, not the
    // scheduler: the order it keeps is not reversed.
    deferlow.send_int(3);
    deferlow.send_int(4);
    // Unlike defer, deferlow queues even a message that does not come from the scheduler, so
    // nothing arrives until the kernel is advanced.
    EXPECT_EQ(after.take(), Sends{});
    advance_to(now());
    EXPECT_EQ(after.take(), (Sends{int_out(0, 3), int_out(0, 4)}));
}

TEST_F(Timing, OnebangPassesOnceAfterEachRightMessage) {
    Box closed = h.make("onebang");
    closed.bang();
    // Any message at the right inlet opens the gate for one message. Once 3 has passed it is shut
    // again, and the next bang goes to the right outlet. stop shuts a gate opened but not yet
    // used.
    closed.send_int(5, 1);
    closed.send_int(3);
    closed.bang();
    closed.bang(1);
    closed.send("stop");
    closed.bang();
    EXPECT_EQ(closed.take(), (Sends{bang_out(1), bang_out(0), bang_out(1), bang_out(1)}));
    Box open = h.make("onebang 1");
    // The argument 1 starts the gate open, and even a list passes as a plain bang.
    open.send("list", {1, 2});
    EXPECT_EQ(open.take(), (Sends{bang_out(0)}));
}

TEST_F(Timing, BangbangBangsRightToLeft) {
    for (const char* text : {"bangbang 3", "b 3"}) {
        SCOPED_TRACE(text);
        Box bangs = h.make(text);
        bangs.send("foo", {1});
        EXPECT_EQ(bangs.take(), (Sends{bang_out(2), bang_out(1), bang_out(0)}));
    }
    // Without an argument there are two outlets.
    Box two = h.make("b");
    two.send_int(1);
    EXPECT_EQ(two.take(), (Sends{bang_out(1), bang_out(0)}));
}

TEST_F(Timing, PatcherargsOfAPatchAloneAreItsDefaults) {
    Box args = h.make("patcherargs 1 foo @size 3 4");
    // The attribute is held until the loadbang and then follows those written in the box. Plain
    // arguments leave first as one list, and done comes last.
    args.send("color", {"red"});  // an attribute as the loader hands it on
    args.send("loadbang");
    EXPECT_EQ(args.take(),
              (Sends{{0, "list", {1, "foo"}}, {1, "size", {3, 4}}, {1, "color", {"red"}}, {1, "done", {}}}));
    Box none = h.make("patcherargs");
    none.bang();
    // With no arguments the list is left out altogether rather than sent empty, and done still
    // follows.
    EXPECT_EQ(none.take(), (Sends{{1, "done", {}}}));
}

}  // namespace
