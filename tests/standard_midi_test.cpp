// MIDI as numbers: makenote, stripnote, midiparse and midiformat; and the
// device objects, which load with the host's inlets and outlets and never
// send.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sprung;
using namespace sprung::testing;

namespace {

// The transport is set by a free function, not through the harness's kernel, so what one test sets
// would reach the next. The destructor puts the default back even when a test has failed.
class Midi : public ::testing::Test {
protected:
    Midi() { register_standard_objects(h.kernel()); }
    ~Midi() override { set_transport({}); }

    // The kernel takes an absolute logical time. Adding to the current one lets a test state the
    // gaps between events.
    void advance_by(double ms) { h.kernel().advance_to(h.kernel().logical_time() + ms); }

    Harness h;
};

Sent pair_out(int outlet, long first, long second) { return list_out(outlet, {first, second}); }
Sent event_out(int outlet, std::vector<Value> bytes) { return {outlet, "midievent", std::move(bytes)}; }

// With a velocity of 100 and a duration of 250 ms, note 60 starts at 0 and ends at 250. Note 62
// starts at 100 and must end at 350. Had its third item, 50, been read as a duration, the note-off
// would already show at 150, where the second check looks.
TEST_F(Midi, MakenoteSendsTheNoteThenItsEnd) {
    Box makenote = h.make("makenote 100 250");
    makenote.send_int(60);
    EXPECT_EQ(makenote.take(), (Sends{int_out(1, 100), int_out(0, 60)}));
    advance_by(100);
    // A third item is a channel only for a makenote with a channel argument.
    makenote.send("list", {62, 90, 50});
    advance_by(50);
    EXPECT_EQ(makenote.take(), (Sends{int_out(1, 90), int_out(0, 62)}));
    advance_by(100);
    EXPECT_EQ(makenote.take(), (Sends{int_out(1, 0), int_out(0, 60)}));
    advance_by(100);
    EXPECT_EQ(makenote.take(), (Sends{int_out(1, 0), int_out(0, 62)}));
    makenote.send_int(0, 1);  // a velocity of 0 is already a note-off
    makenote.send_int(64);
    // 1000 ms is well past the duration of 250, so a second note-off for 64 would show up here.
    advance_by(1000);
    EXPECT_EQ(makenote.take(), (Sends{int_out(1, 0), int_out(0, 64)}));
}

// At 120 quarter notes a minute, 4n lasts 500 ms and 8n lasts 250 ms. Flush ends the held notes at
// once, in the order they started.
TEST_F(Midi, MakenoteFlushClearAndNoteValueDurations) {
    set_transport({true, 120});
    Box makenote = h.make("makenote 80 4n");
    makenote.send_int(60);
    makenote.send_int(61);
    makenote.send("flush");
    EXPECT_EQ(makenote.take(), (Sends{int_out(1, 80), int_out(0, 60), int_out(1, 80), int_out(0, 61), int_out(1, 0),
                                      int_out(0, 60), int_out(1, 0), int_out(0, 61)}));
    makenote.send("8n", {}, 2);
    makenote.send_int(62);
    advance_by(249);
    // The note-on for 62 is dropped unchecked, 249 ms into its 250. An end that came too early
    // would be dropped with it, and the check one millisecond later would then fail.
    makenote.take();
    advance_by(1);
    EXPECT_EQ(makenote.take(), (Sends{int_out(1, 0), int_out(0, 62)}));
    makenote.send_int(63);
    // Clear forgets the pending end instead of sending it, so after 1000 ms note 63 has a note-on
    // and no note-off.
    makenote.send("clear");
    advance_by(1000);
    EXPECT_EQ(makenote.take(), (Sends{int_out(1, 80), int_out(0, 63)}));
}

// Channel 3 comes from the argument, 7 from the fourth inlet, and 5 from the list, which overrides
// the 7. Note 60 still ends on channel 3, so a note keeps the channel it started with. Both ends
// fall due at 250 ms and go out in the order the notes started.
TEST_F(Midi, MakenoteWithAChannelHasAFourthInletAndAThirdOutlet) {
    Box makenote = h.make("makenote 100 250 3");
    EXPECT_EQ(inlet_count(makenote.object()), 4);
    EXPECT_EQ(outlet_count(makenote.object()), 3);
    makenote.send_int(60);
    makenote.send_int(7, 3);
    makenote.send("list", {62, 90, 5});
    advance_by(300);
    EXPECT_EQ(makenote.take(), (Sends{int_out(2, 3), int_out(1, 100), int_out(0, 60), int_out(2, 5), int_out(1, 90),
                                      int_out(0, 62), int_out(2, 3), int_out(1, 0), int_out(0, 60), int_out(2, 5),
                                      int_out(1, 0), int_out(0, 62)}));
    // A unit after the duration is no channel.
    Box in_ms = h.make("makenote 100 250 ms");
    EXPECT_EQ(inlet_count(in_ms.object()), 3);
    EXPECT_EQ(outlet_count(in_ms.object()), 2);
}

// A velocity of 0 swallows the pitch whether it comes in the same list or was stored earlier
// through the right inlet, as for 61. The float 62.5 goes out as 62.
TEST_F(Midi, StripnotePassesNoteOnsOnly) {
    Box stripnote = h.make("stripnote");
    stripnote.send("list", {60, 100});
    stripnote.send("list", {60, 0});
    stripnote.send_int(0, 1);
    stripnote.send_int(61);
    stripnote.send_int(90, 1);
    stripnote.send_float(62.5);
    EXPECT_EQ(stripnote.take(), (Sends{int_out(1, 100), int_out(0, 60), int_out(1, 90), int_out(0, 62)}));
}

// Bytes go in one at a time, and a message goes out when its last byte is in: first as a
// midievent, then its channel, then its data. The channel is the low half of the status byte plus
// one, so 0x85 gives 6 and 0xDF gives 16.
TEST_F(Midi, MidiparseSendsEachMessageAfterItsChannel) {
    struct Case {
        std::vector<long> bytes;
        Sends expected;
    };
    // The less plain cases: 61, 0 after a full note reuses the status 0x90; a note-off's release
    // velocity of 64 goes out as 0; 0xF8 in the middle of a control change is skipped without
    // breaking it; a pitch bend sends its second data byte alone; data with no status before it,
    // or after 0xF0, gives nothing.
    const std::vector<Case> cases = {
        {{0x90, 60, 100}, {event_out(7, {0x90, 60, 100}), int_out(6, 1), pair_out(0, 60, 100)}},
        {{0x90, 60, 100, 61, 0},
         {event_out(7, {0x90, 60, 100}), int_out(6, 1), pair_out(0, 60, 100), event_out(7, {0x90, 61, 0}), int_out(6, 1),
          pair_out(0, 61, 0)}},
        {{0x85, 60, 64}, {event_out(7, {0x85, 60, 64}), int_out(6, 6), pair_out(0, 60, 0)}},
        {{0xA1, 60, 33}, {event_out(7, {0xA1, 60, 33}), int_out(6, 2), pair_out(1, 33, 60)}},
        {{0xB3, 7, 0xF8, 127}, {event_out(7, {0xB3, 7, 127}), int_out(6, 4), pair_out(2, 127, 7)}},
        {{0xC0, 5}, {event_out(7, {0xC0, 5}), int_out(6, 1), int_out(3, 5)}},
        {{0xDF, 9}, {event_out(7, {0xDF, 9}), int_out(6, 16), int_out(4, 9)}},
        {{0xE0, 1, 64}, {event_out(7, {0xE0, 1, 64}), int_out(6, 1), int_out(5, 64)}},
        {{60, 100, 0xF0, 1, 2}, {}},
    };
    for (const Case& c : cases) {
        // A new object for each case, since a status byte remembered from one case would give
        // meaning to stray data bytes in the next.
        Box midiparse = h.make("midiparse");
        for (long byte : c.bytes) midiparse.send_int(byte);
        EXPECT_EQ(midiparse.take(), c.expected) << "first byte " << c.bytes.front();
    }
}

// The channel set through the seventh inlet stays for the messages after it: 3 turns program
// change into 0xC2, control change into 0xB2 and pitch bend into 0xE2, while the note before it
// went out on channel 1. The control list is value first, so 127, 7 becomes the bytes 7, 127.
TEST_F(Midi, MidiformatMakesTheBytes) {
    Box midiformat = h.make("midiformat");
    midiformat.send("list", {60, 100});
    midiformat.send_int(3, 6);
    midiformat.send_int(5, 3);
    midiformat.send("list", {127, 7}, 2);
    midiformat.send_int(64, 5);
    // Each message as a midievent on the right, then byte by byte.
    EXPECT_EQ(outlet_count(midiformat.object()), 2);
    EXPECT_EQ(midiformat.take(),
              (Sends{event_out(1, {0x90, 60, 100}), int_out(0, 0x90), int_out(0, 60), int_out(0, 100),
                     event_out(1, {0xC2, 5}), int_out(0, 0xC2), int_out(0, 5), event_out(1, {0xB2, 7, 127}),
                     int_out(0, 0xB2), int_out(0, 7), int_out(0, 127), event_out(1, {0xE2, 0, 64}), int_out(0, 0xE2),
                     int_out(0, 0), int_out(0, 64)}));
}

// A number argument to notein or ctlin fixes a value and takes away the outlet that would report
// it, so ctlin goes from three outlets to two to one. The letter in "notein a" takes none away,
// and ctlout keeps its three inlets whatever its argument.
TEST_F(Midi, DevicesHaveTheHostsInletsAndOutletsAndSendNothing) {
    struct Case {
        const char* text;
        int inlets;
        int outlets;
    };
    for (const Case& c : std::vector<Case>{{"notein", 1, 3},
                                           {"notein 1", 1, 2},
                                           {"notein a", 1, 3},
                                           {"ctlin", 1, 3},
                                           {"ctlin 7", 1, 2},
                                           {"ctlin 7 1", 1, 1},
                                           {"noteout", 3, 0},
                                           {"ctlout 7", 3, 0},
                                           {"bendin 2", 1, 1},
                                           {"midiin", 1, 1},
                                           {"midiout", 1, 0},
                                           {"key", 1, 4},
                                           {"mousestate", 1, 5}}) {
        SCOPED_TRACE(c.text);
        Box device = h.make(c.text);
        EXPECT_EQ(inlet_count(device.object()), c.inlets);
        EXPECT_EQ(outlet_count(device.object()), c.outlets);
        for (int inlet = 0; inlet < c.inlets; ++inlet) {
            // A number and a word go into each inlet, so that an object that sent or complained on
            // either would be caught by this check or by the console check at the end.
            device.send_int(60, inlet);
            device.send("poll", {}, inlet);
        }
        EXPECT_EQ(device.take(), Sends{});
    }
    EXPECT_TRUE(h.take_console().empty());
}

}  // namespace
