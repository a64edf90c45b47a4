// The transport object and the tempo-relative metros and delays that follow
// it: they wait while it is stopped, resume where they were when it starts,
// and stretch with its tempo.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

using namespace sprung;
using namespace sprung::testing;

namespace {

// Checks how the transport steers metros and delays given in note values, and what it reports
// about its own position. Box types must be registered before a box can be made from them, so this
// helper registers them and hands the harness back, which lets the fixture make its transport box
// while its members are still being set up. The tests then move logical time to absolute
// milliseconds from 0 and compare what the boxes have sent by then.
Harness& registered(Harness& h) {
    register_standard_objects(h.kernel());
    return h;
}

class TransportObject : public ::testing::Test {
protected:
    TransportObject() : transport(registered(h).make("transport")) {}
    // The transport state is set by a free function and would outlive the harness, so it goes back
    // to its default for the next test.
    ~TransportObject() override { set_transport({}); }

    void advance_to(double ms) { h.kernel().advance_to(ms); }

    // Must stay declared before transport, which is made from it.
    Harness h;
    Box transport;
};

// What a bang reports, right to left: ticks, state, time signature, tempo,
// resolution, units, beats, bars.
Sends report(double ticks, long state, double tempo, long units, long beats, long bars) {
    return {float_out(7, ticks), int_out(6, state), list_out(5, {4, 4}), float_out(4, tempo),
            int_out(3, 480),     int_out(2, units), int_out(1, beats),   int_out(0, bars)};
}

TEST_F(TransportObject, AWaitingNoteValueMetroTicksWhenTheTransportStartsAndFreezesWhenItStops) {
    Box metro = h.make("metro 4n");
    metro.send_int(1);
    advance_to(1000);
    EXPECT_EQ(metro.take(), Sends{});
    transport.send_int(1);
    // Advances to the same instant: the waiting metro ticks as soon as the transport starts, not
    // an interval later.
    advance_to(1000);
    EXPECT_EQ(metro.take(), (Sends{bang_out(0)}));
    advance_to(1500);
    EXPECT_EQ(metro.take(), (Sends{bang_out(0)}));
    // The last tick was at 1500, so the stop comes 200 ms into an interval of 500.
    advance_to(1700);
    transport.send("stop");
    advance_to(5000);
    EXPECT_EQ(metro.take(), Sends{});
    transport.send("start");
    advance_to(5299);
    EXPECT_EQ(metro.take(), Sends{});  // 300 ms of the interval were left
    advance_to(5300);
    EXPECT_EQ(metro.take(), (Sends{bang_out(0)}));
    metro.send_int(0);
    advance_to(8000);
    EXPECT_EQ(metro.take(), Sends{});
}

TEST_F(TransportObject, ADelayWaitsForTheTransportAndStretchesWithTheTempo) {
    Box delay = h.make("delay 4n");
    delay.bang();
    advance_to(2000);
    // The bang given before the start is kept: the delay begins to count when the transport starts
    // at 2000.
    EXPECT_EQ(delay.take(), Sends{});
    transport.send_int(1);
    advance_to(2250);
    transport.send("tempo", {60});  // half of the quarter note is left: 500 ms at 60
    advance_to(2749);
    EXPECT_EQ(delay.take(), Sends{});
    advance_to(2750);
    EXPECT_EQ(delay.take(), (Sends{bang_out(0)}));
    advance_to(5000);
    EXPECT_EQ(delay.take(), Sends{});  // it fired once
}

TEST_F(TransportObject, MillisecondTimesIgnoreTheTransport) {
    Box metro = h.make("metro 250");
    metro.bang();
    transport.send_int(1);
    transport.send_int(0);
    advance_to(1000);
    // Ticks at 0, 250, 500, 750 and 1000: the first comes at once, and starting and stopping the
    // transport changes nothing.
    EXPECT_EQ(metro.take().size(), 5u);
}

TEST_F(TransportObject, BangReportsThePositionSinceTheStartInBarsBeatsAndUnits) {
    transport.bang();
    EXPECT_EQ(transport.take(), report(0, 0, 120, 0, 1, 1));
    transport.send("tempo", {90.5});
    transport.send("tempo", {120});
    transport.send_int(1);
    // 2160 ticks are 4 beats of 480, a whole bar, and 240 units more: bar 2, beat 1, units 240.
    advance_to(2250);  // 2160 ticks at 120
    transport.bang();
    EXPECT_EQ(transport.take(), report(2160, 1, 120, 240, 1, 2));
    transport.send_float(0);
    // Neither a new tempo nor the time that passes moves the position of a stopped transport.
    transport.send("tempo", {60});
    advance_to(9000);
    transport.bang();
    EXPECT_EQ(transport.take(), report(2160, 0, 60, 240, 1, 2));
}

TEST_F(TransportObject, TheRightInletMovesThePositionAndAMetroWaitingOnItFollows) {
    EXPECT_EQ(inlet_count(transport.object()), 2);
    EXPECT_EQ(outlet_count(transport.object()), 9);
    transport.send_int(2400, 1);  // one bar and one beat
    transport.bang();
    EXPECT_EQ(transport.take(), report(2400, 0, 120, 0, 2, 2));
    // A delay due at a position already passed fires at once.
    Box later = h.make("delay 4n");
    later.bang();
    transport.send_int(1);
    transport.send_int(0, 1);
    advance_to(100);
    EXPECT_EQ(later.take(), Sends{});
    transport.send_int(4000, 1);
    advance_to(101);
    EXPECT_EQ(later.take(), (Sends{bang_out(0)}));
}

TEST_F(TransportObject, BadSettingsAreRefusedAndChangeNothing) {
    transport.send("tempo", {0});
    transport.send("tempo", {-10});
    transport.send("tempo", {1e15});
    transport.send("timesig", {3, 4});
    transport.send("timesig", {4, 4});
    transport.send("locate");
    EXPECT_EQ(h.take_console(),
              (std::vector<ConsoleLine>{
                  error_line("transport: a tempo is a number of quarter notes a minute from 0.001 to 1e+06, not 0"),
                  error_line("transport: a tempo is a number of quarter notes a minute from 0.001 to 1e+06, not -10"),
                  error_line("transport: a tempo is a number of quarter notes a minute from 0.001 to 1e+06, not 1e+15"),
                  error_line("transport: only the time signature 4 4 is kept"),
                  error_line("transport: doesn't understand \"locate\"")}));
    transport.bang();
    EXPECT_EQ(transport.take(), report(0, 0, 120, 0, 1, 1));
}

// However fast the tempo, a tempo-relative metro ticks at most once a
// millisecond of logical time, as a millisecond one does; a tempo from the
// command line past the range is held to it.
TEST_F(TransportObject, AFastTempoKeepsTheMetrosMillisecondFloor) {
    Box metro = h.make("metro 4n");
    transport.send("tempo", {1e6});
    transport.send_int(1);
    metro.send_int(1);
    advance_to(9.5);
    EXPECT_EQ(metro.take(), Sends(10, bang_out(0)));

    set_transport({true, 1e15});
    transport.bang();
    Sends reported = transport.take();
    ASSERT_EQ(reported.size(), 8u);
    EXPECT_EQ(reported[3], float_out(4, 1e6));
    Box again = h.make("metro 16n");
    again.send_int(1);
    advance_to(19);
    EXPECT_EQ(again.take(), Sends(10, bang_out(0)));
}

}  // namespace
