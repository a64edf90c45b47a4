// The recorder: frames thinned to a budget, evenly spread, first and last
// kept; shapes known only from their first broadcast on.
#include "sprung/recording.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sprung::view;

namespace {

// One mass, one shape and one probe, so the tests address each of them by index 0.
Recording one_mass() {
    Recording layout;
    layout.masses.push_back({"obj-1", "body2D", 2});
    layout.shapes.push_back({"obj-2", "pushRing2D"});
    layout.probes.push_back({"obj-3", "probeBox2D"});
    return layout;
}

std::vector<long> steps_of(const Recording& recording) {
    std::vector<long> steps;
    for (const Frame& frame : recording.frames) steps.push_back(frame.step);
    return steps;
}

// Steps 0 to `last` as planned, the mass at x = step.
Recording record_steps(long last, std::size_t budget) {
    // The plan holds the expected end and whether it counts steps (true) or time (false).
    Recorder recorder(one_mass(), budget, {double(last), true});
    for (long step = 0; step <= last; ++step) {
        // A float holds whole numbers of this size exactly, which lets the position be compared
        // with the step by equality.
        recorder.set_position(0, {float(step), 0, 0});
        recorder.end_step(step, 0);
    }
    return recorder.finish();
}

TEST(ViewRecorder, KeepsEveryFrameWithinTheBudget) {
    const Recording recording = record_steps(9, 10);
    EXPECT_EQ(steps_of(recording), (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (const Frame& frame : recording.frames) EXPECT_EQ(frame.positions[0][0], float(frame.step));
}

// The ideal places lie last / (budget - 1) apart and go to the nearest step. For 20 steps and 4
// frames the spacing is 6.67, so 6.67 becomes 7 and 13.33 becomes 13. For 10 steps and 10 frames
// it is 1.11, and 4.44 then 5.56 become 4 and 6, which leaves out step 5.
TEST(ViewRecorder, TakesAsManyFramesAsAskedEvenlySpreadWithTheEnds) {
    struct Case {
        long last;
        std::size_t budget;
        std::vector<long> steps;
    } cases[] = {
        {10, 10, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {11, 10, {0, 1, 2, 4, 5, 6, 7, 9, 10, 11}},
        {20, 4, {0, 7, 13, 20}},
        {1000, 2, {0, 1000}},
        {3, 10, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        const Recording recording = record_steps(c.last, c.budget);
        EXPECT_EQ(steps_of(recording), c.steps) << c.last << " steps, budget " << c.budget;
    }
}

TEST(ViewRecorder, LongRunsFillTheBudgetExactly) {
    // Steps 0 to 1000 are 1001 candidates, so a budget of 1000 must drop exactly one, while steps
    // 0 to 999 just fit.
    for (auto [last, budget] : {std::pair{1000L, 1000u}, {1000L, 500u}, {100000L, 7u}, {100000L, 1000u}, {999L, 1000u}}) {
        const Recording recording = record_steps(last, budget);
        EXPECT_EQ(recording.frames.size(), std::min<std::size_t>(budget, last + 1)) << last << " steps, budget " << budget;
        EXPECT_EQ(recording.frames.front().step, 0);
        EXPECT_EQ(recording.frames.back().step, last);
    }
}

TEST(ViewRecorder, ClockedRunsAreSpreadOverTheirTime) {
    // Instants every 10 ms over 1 s, four frames: at 0, 333.3, 666.7 and 1000 ms or just after.
    Recorder recorder(one_mass(), 4, {1000, false});
    // Unlike planned steps, which round to the nearest, a clocked frame is the first instant at or
    // after its due time: 333.3 gives 340, not 330.
    for (long step = 0; step <= 100; ++step) recorder.end_step(step, 10.0 * step);
    std::vector<double> times;
    for (const Frame& frame : recorder.finish().frames) times.push_back(frame.time);
    EXPECT_EQ(times, (std::vector<double>{0, 340, 670, 1000}));
}

// Ten frames over 1000 planned steps are due about 111 steps apart, so only step 0 is due when the
// run stops at 5. The recorder learns which step is the last only in finish(), which has to add
// it.
TEST(ViewRecorder, AShorterRunThanPlannedKeepsItsLastStep) {
    Recorder recorder(one_mass(), 10, {1000, true});
    for (long step = 0; step <= 5; ++step) recorder.end_step(step, 0);
    EXPECT_EQ(steps_of(recorder.finish()), (std::vector<long>{0, 5}));
}

// The first and the last frame are both kept, which takes a budget of at least two.
TEST(ViewRecorder, BudgetBelowTwoIsRefused) {
    EXPECT_THROW(Recorder(one_mass(), 1, {10, true}), std::invalid_argument);
}

// A position that is not yet known is stored as NaN and stays so. It is not filled in later from
// the first value sent, as a shape is. NaN differs from itself, hence the check with isnan.
TEST(ViewRecorder, PositionsUnknownUntilSent) {
    Recorder recorder(one_mass(), 10, {10, true});
    recorder.end_step(0, 0);
    recorder.set_position(0, {1, 2, 0});
    recorder.end_step(1, 0);
    const Recording recording = recorder.finish();
    EXPECT_TRUE(std::isnan(recording.frames[0].positions[0][0]));
    EXPECT_EQ(recording.frames[1].positions[0], (Point{1, 2, 0}));
}

// Frames 0 and 1 end before any shape is set, so their shape can only be filled in afterwards from
// the one set before frame 2. The probe's flag works differently: it starts as false and keeps its
// own value in each frame.
TEST(ViewRecorder, ShapeBeforeItsFirstBroadcastIsTheFirstOne) {
    Recorder recorder(one_mass(), 10, {10, true});
    recorder.set_probe_region(0, Box{{-1, -1, 0}, {1, 1, 0}, 2});
    recorder.end_step(0, 0);
    recorder.set_probe_flag(0, true);
    recorder.end_step(1, 0);
    recorder.set_shape(0, Ring2D{0, 0, 0, 1});
    recorder.end_step(2, 0);
    recorder.set_shape(0, Ring2D{1, 0, 0, 1});
    recorder.end_step(3, 0);
    const Recording recording = recorder.finish();
    // The checks below index the frames, so a wrong count must stop the test here.
    ASSERT_EQ(recording.frames.size(), 4u);
    const Region first = Ring2D{0, 0, 0, 1};
    for (int f = 0; f < 3; ++f) EXPECT_EQ(recording.frames[f].shapes[0], first) << f;
    EXPECT_EQ(recording.frames[3].shapes[0], Region(Ring2D{1, 0, 0, 1}));
    EXPECT_EQ(recording.frames[0].lit, std::vector<bool>{false});
    EXPECT_EQ(recording.frames[1].lit, std::vector<bool>{true});
}

// The result never falls below 1, even without masses. The 3D mass is added before the 2D one, so
// taking the dimension of the last mass would fail.
TEST(ViewRecorder, DimensionsAreTheLargestOfTheMasses) {
    Recording recording;
    EXPECT_EQ(recording.dimensions(), 1);
    recording.masses.push_back({"a", "mass", 1});
    EXPECT_EQ(recording.dimensions(), 1);
    recording.masses.push_back({"b", "body3D", 3});
    recording.masses.push_back({"c", "body2D", 2});
    EXPECT_EQ(recording.dimensions(), 3);
}

}  // namespace
