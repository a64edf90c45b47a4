// pong's modes at their edges, and peak and trough in float mode.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

using namespace sprung;
using namespace sprung::testing;

namespace {

// Sends single numbers to pong, peak and trough and compares what their outlets send with exact
// lists. Registering the standard objects in the constructor has to come before a test makes a box
// by name. Sends gather in each box until take() empties it, and error lines gather in the harness
// until take_console() does.
class Ranges : public ::testing::Test {
protected:
    Ranges() { register_standard_objects(h.kernel()); }
    Harness h;
};

struct PongCase {
    const char* mode;
    double low, high, in, out;
};

TEST_F(Ranges, PongClipsWrapsAndFoldsExactly) {
    const PongCase cases[] = {
        {"none", 0, 10, -7.5, -7.5},
        {"clip", 10, 0, 12, 10},  // the limits in either order
        {"clip", 0, 10, 10, 10},
        {"wrap", 0, 10, 10, 0},
        {"wrap", 0, 10, -10, 0},
        {"wrap", -4, 4, 5, -3},
        {"wrap", 3, 3, 8, 3},  // a range of no width holds its one value
        {"fold", 0, 10, 10, 10},
        {"fold", 0, 10, 20, 0},
        {"fold", 0, 10, -2.5, 2.5},
        {"fold", 2, 2, -9, 2},
    };
    for (const PongCase& c : cases) {
        // A new pong for each case keeps one case's mode and limits out of the next.
        Box pong = h.make("pong", {c.low, c.high});
        pong.send("mode", {c.mode});
        pong.send_float(c.in);
        EXPECT_EQ(pong.take(), (Sends{float_out(0, c.out)})) << c.mode << " " << c.in;
        h.destroy(pong);
    }
    EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{});
}

TEST_F(Ranges, PongTakesItsModeAsANumberAndRefusesAnUnknownOne) {
    Box pong = h.make("pong 0 10");
    pong.send("mode", {3});
    pong.send_int(12);
    pong.send("mode", {"bounce"});
    pong.send_int(12);
    // Mode 3 is fold, so 12 turns back at 10 and gives 8. The second 8 shows that the refused word
    // left fold in place.
    EXPECT_EQ(pong.take(), (Sends{float_out(0, 8), float_out(0, 8)}));
    EXPECT_EQ(h.take_console(), (std::vector<ConsoleLine>{
                                    error_line("pong: a mode is none, clip, wrap or fold, not \"bounce\"")}));
}

TEST_F(Ranges, AFloatArgumentMakesPeakAndTroughKeepFloats) {
    Box peak = h.make("peak 0.");
    Box trough = h.make("trough 1.5");
    Box whole = h.make("trough");
    peak.send_float(0.25);
    trough.send_float(1.25);
    whole.send_float(127.9);
    EXPECT_EQ(peak.take(), (Sends{int_out(2, 0), int_out(1, 1), float_out(0, 0.25)}));
    EXPECT_EQ(trough.take(), (Sends{int_out(2, 0), int_out(1, 1), float_out(0, 1.25)}));
    EXPECT_EQ(whole.take(), (Sends{int_out(2, 0), int_out(1, 1), int_out(0, 127)}));
}

}  // namespace
