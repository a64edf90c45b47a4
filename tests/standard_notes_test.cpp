// The note bookkeepers: poly's voices, flush's notes still on, sustain's
// held note-offs in its repeat modes.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

using namespace sprung;
using namespace sprung::testing;

namespace {

class Notes : public ::testing::Test {
protected:
    Notes() { register_standard_objects(h.kernel()); }

    // poly sends velocity, pitch and voice, right to left.
    static Sends voice_out(long voice, long pitch, long velocity) {
        return {int_out(2, velocity), int_out(1, pitch), int_out(0, voice)};
    }
    static Sends note_out(long pitch, long velocity) { return {int_out(1, velocity), int_out(0, pitch)}; }
    // Strings the expected parts together in the order given, so an expectation reads note by
    // note.
    static Sends joined(std::initializer_list<Sends> parts) {
        Sends all;
        for (const Sends& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    Harness h;
};

// The pitch 60.7 is cut to 60 and gets voice 2 beside the first 60. The note-off for 60 ends voice
// 1, the older of the two, and 62 then takes voice 1 again although voice 3 has never been used.
TEST_F(Notes, PolyGivesARepeatedPitchAVoiceOfItsOwnAndEndsTheOldestFirst) {
    Box poly = h.make("poly 3");
    poly.send("list", {60, 100});
    poly.send("list", {60.7, 90});
    poly.send("list", {64, 0});  // not held: nothing ends
    poly.send("list", {60, 0});
    poly.send("list", {62, 80});
    EXPECT_EQ(poly.take(), joined({voice_out(1, 60, 100), voice_out(2, 60, 90), voice_out(1, 60, 0),
                                   voice_out(1, 62, 80)}));
    EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{});
}

// Zero voices become one. With the second argument set, a note that finds no free voice takes one
// over: 60 is ended before 61 starts on voice 1.
TEST_F(Notes, PolyHoldsAtLeastOneVoice) {
    Box poly = h.make("poly 0 1");
    poly.send("list", {60, 100});
    poly.send("list", {61, 100});
    EXPECT_EQ(poly.take(), joined({voice_out(1, 60, 100), voice_out(1, 60, 0), voice_out(1, 61, 100)}));
}

// Two note-ons and one note-off leave one note to end. The first bang ends it and the second finds
// nothing left.
TEST_F(Notes, FlushEndsEachNoteStillOnOncePerNoteOn) {
    Box flush = h.make("flush");
    flush.send("list", {60, 100});
    flush.send("list", {60, 90});
    flush.send("list", {60, 0});
    flush.take();
    flush.bang();
    flush.bang();
    EXPECT_EQ(flush.take(), note_out(60, 0));
}

TEST_F(Notes, SustainInItsStopLastModeKeepsEveryNoteOffForTheRelease) {
    Box sustain = h.make("sustain");
    sustain.send("repeatmode", {2});
    sustain.send("sustain", {1});
    sustain.send("list", {60, 100});
    sustain.send("list", {60, 0});
    sustain.send("list", {60, 90});
    sustain.send("list", {60, 0});
    // Letting the pedal go, here through the third inlet, sends both held note-offs for 60, one
    // for each time the key came up.
    sustain.send_int(0, 2);
    EXPECT_EQ(sustain.take(), joined({note_out(60, 100), note_out(60, 90), note_out(60, 0), note_out(60, 0)}));
    // clear forgets held note-offs without sending them.
    sustain.send_int(1, 2);
    sustain.send("list", {62, 100});
    sustain.send("list", {62, 0});
    sustain.send("clear");
    sustain.send_int(0, 2);
    EXPECT_EQ(sustain.take(), note_out(62, 100));
}

}  // namespace
