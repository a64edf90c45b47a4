// tempo, clocker, timepoint and seq in logical time, and translate's
// refusals.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace sprung;
using namespace sprung::testing;

namespace {

// Runs the boxes on a fresh kernel for each test. Time moves only through advance_by, so the
// messages a test collects with take depend on exact milliseconds.
class Beats : public ::testing::Test {
protected:
    Beats() { register_standard_objects(h.kernel()); }
    // set_transport takes no kernel, so its state outlives h; without this a running transport
    // would leak into the next test.
    ~Beats() override { set_transport({}); }

    // advance_to wants an absolute time, so the step is added to the present one. A step of 0 lets
    // work due right now run.
    void advance_by(double ms) { h.kernel().advance_to(h.kernel().logical_time() + ms); }

    Harness h;
};

TEST_F(Beats, TempoStepsAtItsTempoAndStopsOnZero) {
    Box tempo = h.make("tempo 60 1 4");  // a quarter note a second
    tempo.send_int(1);
    advance_by(2500);
    tempo.send_float(90, 1);  // takes effect from the next step
    // The step due at 3000 ms keeps its place and sends 3. At 90 the next would come 60000/90,
    // about 667 ms later, after the stop at 3500 ms.
    advance_by(1000);
    tempo.send_int(0);
    advance_by(5000);
    EXPECT_EQ(tempo.take(), (Sends{int_out(0, 0), int_out(0, 1), int_out(0, 2), int_out(0, 3)}));
    tempo.send("tempo", {1000});  // held at 300
    tempo.send_float(2, 2);       // twice as slow
    // The count starts again at 0. At 300 a beat is 200 ms, and the multiplier 2 makes it 400 ms,
    // so 399 ms shows one step and 400 ms two.
    tempo.bang();
    advance_by(399);
    EXPECT_EQ(tempo.take(), (Sends{int_out(0, 0)}));
    advance_by(1);
    EXPECT_EQ(tempo.take(), (Sends{int_out(0, 1)}));
    tempo.send("stop");
}

TEST_F(Beats, ClockerCountsFromItsStartOrItsLastReset) {
    Box clocker = h.make("clocker 100");
    clocker.bang();
    advance_by(250);
    // The reset at 250 ms moves the zero point but not the beat: the next tick still comes at 300
    // ms and reports 50.
    clocker.send("reset");
    advance_by(100);
    clocker.send("stop");
    advance_by(1000);
    EXPECT_EQ(clocker.take(), (Sends{float_out(0, 0), float_out(0, 100), float_out(0, 200), float_out(0, 50)}));
    // A tempo-relative interval waits for the transport.
    clocker.send("interval", {"4n"});
    // Elapsed time counts from here although nothing is sent while the transport stands still, so
    // the first tick reports 1000. At 120 a quarter note is 500 ms, hence 1500 next.
    clocker.send_int(1);
    advance_by(1000);
    EXPECT_EQ(clocker.take(), Sends{});
    set_transport({true, 120});
    advance_by(0);
    advance_by(500);
    EXPECT_EQ(clocker.take(), (Sends{float_out(0, 1000), float_out(0, 1500)}));
    clocker.send_int(0);
}

TEST_F(Beats, TimepointNeverFiresForAPositionPassed) {
    set_transport({true, 120});
    advance_by(1000);  // 960 ticks
    Box passed = h.make("timepoint 480");
    // A point equal to the present position still counts as ahead and fires once in the next
    // advance; 480 ticks lie at 500 ms, already behind.
    Box ahead = h.make("timepoint 1.3.0");  // 960 ticks: now
    advance_by(2000);
    EXPECT_EQ(passed.take(), Sends{});
    EXPECT_EQ(ahead.take(), (Sends{bang_out(0)}));
    // Logical time is now 3000 ms, so a point at 2 s is past and stays silent.
    passed.send("time", {"2.1.0"});  // 1920 ticks, at 2 s
    advance_by(0);
    EXPECT_EQ(passed.take(), Sends{});
    passed.send_int(3840);  // at 4 s
    advance_by(999);
    EXPECT_EQ(passed.take(), Sends{});
    advance_by(1);
    EXPECT_EQ(passed.take(), (Sends{bang_out(0)}));
}

TEST_F(Beats, TranslateRefusesWhatIsNoUnitOrNoTime) {
    Box translate = h.make("translate ms ticks");
    translate.send("out", {"furlongs"});
    // A word that is no message is read as a time, which gives the second error line.
    translate.send("hello");
    EXPECT_EQ(translate.take(), Sends{});
    EXPECT_EQ(h.take_console(),
              (std::vector<ConsoleLine>{
                  error_line("translate: a unit is ticks, ms, bbu, samples, hz, notevalues or hh:mm:ss, not \"furlongs\""),
                  error_line("translate: expected a time such as 480, 1.1.0, 4n, 500 ms or 00:00:01.000")}));
}

TEST_F(Beats, SeqRecordsPlaysByTicksAndLeavesOutRealTimeBytes) {
    Box seq = h.make("seq");
    seq.send("record");
    seq.send_int(144);
    seq.send_int(248);  // a clock byte
    advance_by(100);
    seq.send_int(60);
    // Goes on recording without erasing, so the next byte is stored at 150 ms.
    seq.send("append");
    advance_by(50);
    seq.send_int(100);
    seq.send("stop");
    // 48 ticks a second: the byte at 100 ms comes with the fifth tick.
    seq.send("start", {-1});
    // A tick is worth 1000/48, about 20.8 ms: four reach 83.3 ms and the fifth 104.2 ms.
    for (int i = 0; i < 4; ++i) seq.send("tick");
    EXPECT_EQ(seq.take(), (Sends{int_out(0, 144)}));
    seq.send("tick");
    EXPECT_EQ(seq.take(), (Sends{int_out(0, 60)}));
    // The eighth tick reaches 166.7 ms and passes the byte at 150 ms. The bang for the end leaves
    // the right outlet before that last byte.
    for (int i = 0; i < 3; ++i) seq.send("tick");
    EXPECT_EQ(seq.take(), (Sends{bang_out(1), int_out(0, 100)}));
}

// A file is looked for only inside the patch's folders, as coll looks.
TEST_F(Beats, SeqKeepsItsSequenceWhenAFileCannotBeRead) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "sprung_seq_test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bad.mid", std::ios::binary) << "MThd\0\0\0\6";
    // The first line is well formed, so a reader that stored lines as it went would already have
    // replaced the recording.
    std::ofstream(dir / "bad.txt") << "0 144 60 100;\nabc 1;\n";
    h.kernel().set_file_folders({dir});
    Box seq = h.make("seq");
    seq.send("record");
    seq.send_int(144);
    seq.send("stop");
    for (const char* file : {"none.mid", "bad.mid", "bad.txt", "../outside.mid"}) seq.send("read", {file});
    std::vector<ConsoleLine> lines = h.take_console();
    // Stops the test here if a line is missing, since the checks below index all four.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].text.find("none.mid"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[1].text.find("is no sequence"), std::string::npos) << lines[1].text;
    EXPECT_NE(lines[2].text.find("does not start with a time"), std::string::npos) << lines[2].text;
    EXPECT_NE(lines[3].text.find("../outside.mid"), std::string::npos) << lines[3].text;
    // The recorded 144 still plays, so none of the four failed reads touched the sequence.
    seq.bang();
    EXPECT_EQ(seq.take(), (Sends{bang_out(1), int_out(0, 144)}));
    std::filesystem::remove_all(dir);
}

}  // namespace
