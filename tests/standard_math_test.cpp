// The number objects as the host defines them: arithmetic and its reversed,
// modulo, comparison and logic forms, and the objects that map or test
// numbers (scale, change, clip, split, accum, round, ...).
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace sprung;
using namespace sprung::testing;

namespace {


// An object, the messages it gets in order, and everything it sends.
struct Case {
    // The box text, which also labels a failure through SCOPED_TRACE.
    std::string object;
    // int_in and float_in take the value first and the inlet second, the left one by default. A
    // braced entry is a message with its atoms.
    std::vector<Input> inputs;
    // Outlet first, then value. All inputs of a case feed this one sequence, so an input that must
    // stay silent is tested by having no entry here.
    Sends expected;
};

// GoogleTest builds a new fixture for each TEST_F, so no box or console line carries over from one
// test to another.
class NumberObjects : public ::testing::Test {
protected:
    // h is declared last in the class but is still constructed before this body runs, so the
    // kernel exists when the objects are registered.
    NumberObjects() { register_standard_objects(h.kernel()); }

    // Each case gets a fresh box, so stored operands and modes never reach the next case, even
    // when the box text is the same.
    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.object);
            Box b = h.make(c.object);
            for (const Input& in : c.inputs) send_input(b, in);
            // The output is collected once, after the last input, so the order across inputs and
            // outlets is compared too. EXPECT rather than ASSERT lets the box still be destroyed
            // after a mismatch.
            EXPECT_EQ(b.take(), c.expected);
            // A case must leave the console empty, so a message that is meant to be refused needs
            // a test of its own outside run.
            EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{});
            h.destroy(b);
        }
    }

    Harness h;
};

// An int divisor of 0 acts as 1, so 7 stays 7 and "!/ 10" turns 0 into 10. A float zero gives
// -2147483648.0 instead. The "!" forms swap the operands: 12.9 into "!- 10" is cut to 12 and gives
// 10 - 12 = -2, and the list 3 5 gives 5 - 3 = 2.
TEST_F(NumberObjects, DivisionByZeroAndTheDefaultDivisorAreTheHosts) {
    run({
        {"/", {int_in(7)}, {int_out(0, 7)}},
        {"/ 0", {int_in(7)}, {int_out(0, 7)}},
        {"/ 0.", {float_in(7.5)}, {float_out(0, -2147483648.0)}},
        {"/ 2", {int_in(7), int_in(0, 1), {"bang"}}, {int_out(0, 3), int_out(0, 7)}},
        {"!/", {int_in(0)}, {int_out(0, 1)}},
        {"!/ 10", {int_in(3), int_in(0)}, {int_out(0, 3), int_out(0, 10)}},
        {"!/ 10.", {int_in(4), float_in(0)}, {float_out(0, 2.5), float_out(0, -2147483648.0)}},
        {"!- 10", {int_in(3), float_in(12.9)}, {int_out(0, 7), int_out(0, -2)}},
        {"!- 0.5", {float_in(2)}, {float_out(0, -1.5)}},
        {"!-", {{"list", {3, 5}}}, {int_out(0, 2)}},
    });
}

// The result takes the sign of the left operand, so -7 % 3 is -1. The lowest int with -1 needs its
// own handling, because the quotient does not fit an int and the plain C++ expression is
// undefined. It is written as a subtraction since 2147483648 is itself too large for an int
// literal. "set" stores 9 silently, and the bang then gives 9 % 4 = 1.
TEST_F(NumberObjects, ModuloFollowsCAndGivesZeroForZero) {
    run({
        {"%", {int_in(7)}, {int_out(0, 0)}},
        {"% 3", {int_in(7), int_in(-7), float_in(7.9)}, {int_out(0, 1), int_out(0, -1), int_out(0, 1)}},
        {"% 0", {int_in(7)}, {int_out(0, 0)}},
        // Ints only: a float argument is truncated too.
        {"% 2.5", {float_in(7.9), float_in(3.9, 1), {"bang"}}, {int_out(0, 1), int_out(0, 1)}},
        {"% 0.", {float_in(7)}, {int_out(0, 0)}},
        {"% -1", {int_in(-2147483647 - 1)}, {int_out(0, 0)}},
        {"% 4", {{"set", {9}}, {"bang"}, {"list", {9, 5}}}, {int_out(0, 1), int_out(0, 4)}},
    });
}

// The argument's kind decides how the input is compared. With "> 2" an input of 2.9 is cut to 2
// and fails, while "> 2." sees 2.5 and passes; likewise 3.5 equals 3 but not 3. with a point. "&&
// 1." keeps 0.5 as a float, so it counts as true. A number in the right inlet is stored without
// output.
TEST_F(NumberObjects, ComparisonsAndLogicSendOneOrZero) {
    run({
        {">", {int_in(1), int_in(0), int_in(-1)}, {int_out(0, 1), int_out(0, 0), int_out(0, 0)}},
        {"> 2", {float_in(2.9)}, {int_out(0, 0)}},
        {"> 2.", {float_in(2.5)}, {int_out(0, 1)}},
        {"< 2", {int_in(1), int_in(2)}, {int_out(0, 1), int_out(0, 0)}},
        {">= 2", {int_in(2), int_in(1)}, {int_out(0, 1), int_out(0, 0)}},
        {"<= 2", {int_in(2), int_in(3)}, {int_out(0, 1), int_out(0, 0)}},
        {"== 3", {int_in(3), float_in(3.5)}, {int_out(0, 1), int_out(0, 1)}},
        {"== 3.", {float_in(3.5)}, {int_out(0, 0)}},
        {"!= 3", {int_in(3), int_in(4)}, {int_out(0, 0), int_out(0, 1)}},
        {"&&", {int_in(1), int_in(1, 1), int_in(5), int_in(0)}, {int_out(0, 0), int_out(0, 1), int_out(0, 0)}},
        {"&& 1.", {float_in(0.5)}, {int_out(0, 1)}},
        {"||", {int_in(0), int_in(3), {"list", {0, 2}}}, {int_out(0, 0), int_out(0, 1), int_out(0, 1)}},
        {"> 5", {int_in(9, 1), int_in(7), int_in(10)}, {int_out(0, 0), int_out(0, 1)}},
    });
}

// Two senders and a receiver are needed at once, which run cannot express with its single box per
// case.
TEST_F(NumberObjects, IntAndFloatSendToReceiversByName) {
    Box receive = h.make("receive there");
    Box i = h.make("i 3");
    Box f = h.make("f 2.5");
    i.send("send", {"there"});
    f.send("send", {"there"});
    // A name that no receive box has must add nothing to the results below.
    f.send("send", {"nobody"});
    // "send" bypasses the object's own outlet, so both senders stay silent.
    EXPECT_EQ(i.take(), Sends{});
    EXPECT_EQ(f.take(), Sends{});
    // The receiver passes on each value in its own kind and in the order the messages were sent.
    EXPECT_EQ(receive.take(), (Sends{int_out(0, 3), float_out(0, 2.5)}));
}

// The result is out_low + out_range * (x - in_low) / in_range, cut to an int when ints go out: 1
// in 0..3 onto 0..10 gives 3. Inputs outside the range extrapolate, so -5 on 0..10 to 100..0 gives
// 150. An input range of zero width gives out_low. Inlets 1 to 4 replace the four bounds silently:
// with 10, 20, 50 and 150, the input 15 gives 50 + 100 * 0.5 = 100.
TEST_F(NumberObjects, ScaleMapsWithoutClipping) {
    run({
        // Ints go out only with exactly four int arguments.
        {"scale", {int_in(127), int_in(254)}, {float_out(0, 1.0), float_out(0, 2.0)}},
        {"scale 0 127 0. 1.", {int_in(127), int_in(254)}, {float_out(0, 1.0), float_out(0, 2.0)}},
        // An int input range makes a float input an int first.
        {"scale 0 10 0 100", {float_in(2.5), float_in(-2.5)}, {int_out(0, 20), int_out(0, -20)}},
        {"scale 0. 10. 0 100", {float_in(2.5)}, {float_out(0, 25.0)}},
        {"scale 0 10. 0 100", {float_in(2.5)}, {float_out(0, 25.0)}},
        {"scale 0 10 0. 100.", {float_in(2.5), {"list", {2.5, 7.9}}}, {float_out(0, 20.0), list_out(0, {20.0f, 70.0f})}},
        {"scale 0 10 0 100 1", {int_in(3)}, {float_out(0, 30.0)}},
        {"scale 0 3 0 10", {int_in(1)}, {int_out(0, 3)}},
        {"scale 0 10 100 0", {int_in(3), int_in(-5)}, {int_out(0, 70), int_out(0, 150)}},
        {"scale 0. 1. -1. 1.", {{"list", {0, 0.5, 1}}}, {list_out(0, {-1.0f, 0.0f, 1.0f})}},
        {"scale 5 5 2 9", {int_in(5)}, {int_out(0, 2)}},
        {"scale 0 10 0 100", {int_in(3), int_in(20, 4), {"bang"}}, {int_out(0, 30), int_out(0, 6)}},
        {"scale 0 10 0 100", {int_in(10, 1), int_in(20, 2), int_in(50, 3), int_in(150, 4), int_in(15)},
         {int_out(0, 100)}},
    });
}

// With "classic 0", 5 of 10 gives r = 0.5 and 100 * 0.5^2 = 25. The sign is applied after the
// power, so -5 gives -25 although the exponent is even.
TEST_F(NumberObjects, ScaleCurves) {
    // The modern curve: out_low + range · r^p, odd about r = 0.
    run({
        {"scale 0. 10. 0. 100. 2.", {{"classic", {0}}, float_in(5), float_in(-5)},
         {float_out(0, 25.0), float_out(0, -25.0)}},
    });
    // The old curve as the host gives it: range · (range · p^(x − (in_high − in_low))).
    Box classic = h.make("scale 0. 10. 0. 1. 2.");
    // The top of the input range makes the exponent 0, so the result is 1 * (1 * 2^0) = 1. One
    // step lower it is 2^-1 = 0.5.
    classic.send_float(10);
    classic.send_float(9);
    std::vector<Sent> sent = classic.take();
    // ASSERT ends the test here if the count is wrong, since the lines below index both elements.
    ASSERT_EQ(sent.size(), 2u);
    // The curve comes from a power function, so the comparison allows a few units of rounding in
    // the last place.
    EXPECT_DOUBLE_EQ(sent[0].atoms[0].number, 1.0);
    EXPECT_DOUBLE_EQ(sent[1].atoms[0].number, 0.5);
}

// The stored value starts at 0, so a first 0 is silent. Leaving zero sends 1 from outlet 1 and
// reaching it sends 1 from outlet 2, each before the value itself. In mode "+" the comparison is
// with the previous input, not the last one reported: after 3 and 1, the 2 counts as a rise.
// "mode" without an argument returns to plain reporting.
TEST_F(NumberObjects, ChangeReportsChangesAndZeroCrossings) {
    run({
        {"change", {int_in(0), int_in(3), int_in(3), int_in(0), float_in(0.5)},
         {int_out(1, 1), int_out(0, 3), int_out(2, 1), int_out(0, 0)}},
        {"change 0.", {float_in(0.5), float_in(0.5), float_in(0.25)},
         {int_out(1, 1), float_out(0, 0.5), float_out(0, 0.25)}},
        {"change 5", {int_in(5), {"set", {7}}, int_in(7), {"bang"}}, {int_out(0, 7)}},
        {"change", {{"mode", {"+"}}, int_in(3), int_in(1), int_in(2)}, {int_out(1, 1), int_out(0, 1), int_out(0, 1)}},
        {"change 4 -", {int_in(3), int_in(5)}, {int_out(0, -1)}},
        {"change", {{"mode", {"-"}}, {"mode"}, int_in(2)}, {int_out(1, 1), int_out(0, 2)}},
    });
}

// Twelve notes double the frequency, so 81 gives 440 * 2 = 880, and with base 400 the frequency
// 800 is 69 + 12 = 81. ftom needs a separate result for 0, whose logarithm is not finite.
TEST_F(NumberObjects, AbsMtofFtomKeepOrSetTheKind) {
    run({
        // An int unless the argument is a float, which only sets the kind.
        {"abs", {int_in(-3), float_in(-2.5), {"list", {-1, 2.5, -4}}},
         {int_out(0, 3), int_out(0, 2), list_out(0, {1, 2, 4})}},
        {"abs 0.", {int_in(-3), float_in(-2.5), {"list", {-1, 2.5}}},
         {float_out(0, 3.0), float_out(0, 2.5), list_out(0, {1.0f, 2.5f})}},
        {"abs 7", {float_in(-7.9)}, {int_out(0, 7)}},
        {"mtof", {int_in(69), int_in(81), float_in(57)}, {float_out(0, 440.0), float_out(0, 880.0), float_out(0, 220.0)}},
        {"ftom", {float_in(440), int_in(220), int_in(0)}, {float_out(0, 69.0), float_out(0, 57.0), float_out(0, 0.0)}},
        // base: the frequency of note 69.
        {"mtof", {{"base", {432}}, int_in(69), int_in(57)}, {float_out(0, 432.0), float_out(0, 216.0)}},
        {"ftom", {{"base", {400}}, float_in(800)}, {float_out(0, 81.0)}},
    });
}

// The refusal posts an error line, which run would count as a failure. The refused message must
// leave the earlier base of 440 in place.
TEST_F(NumberObjects, MtofRefusesABaseOfZeroOrBelow) {
    Box mtof = h.make("mtof");
    mtof.send("base", {0});
    mtof.send_int(69);
    EXPECT_EQ(mtof.take(), (Sends{float_out(0, 440.0)}));
    EXPECT_EQ(h.take_console(), (std::vector<ConsoleLine>{error_line("mtof: base is a frequency above 0, not 0")}));
}

// clip keeps the kind of its input, so 2.5 stays a float between int bounds. Mode 1 wraps instead:
// 11 becomes 0 while 10, the bound itself, stays. split includes both bounds and converts before
// it tests, so 10.5 becomes 10 and leaves by outlet 0.
TEST_F(NumberObjects, ClipAndSplit) {
    run({
        {"clip 0 10", {int_in(-3), int_in(12), float_in(2.5), {"list", {-1, 5, 11}}},
         {int_out(0, 0), int_out(0, 10), float_out(0, 2.5), list_out(0, {0, 5, 10})}},
        {"clip 3", {int_in(5)}, {int_out(0, 3)}},
        {"clip", {float_in(0.5)}, {float_out(0, 0.0)}},
        {"clip 0 10", {int_in(4, 1), int_in(8, 2), int_in(2), {"set", {-5, -1}}, int_in(0)},
         {int_out(0, 4), int_out(0, -1)}},
        {"clip 0 10", {{"mode", {1}}, int_in(11), int_in(10)}, {int_out(0, 0), int_out(0, 10)}},
        // The first argument's kind is both outlets' kind.
        {"split 0 10", {int_in(0), int_in(10), int_in(11), float_in(10.5), float_in(-0.5), float_in(12.5)},
         {int_out(0, 0), int_out(0, 10), int_out(1, 11), int_out(0, 10), int_out(0, 0), int_out(1, 12)}},
        {"split 0. 1.", {int_in(1), float_in(0.5), float_in(1.5), int_in(3)},
         {float_out(0, 1.0), float_out(0, 0.5), float_out(1, 1.5), float_out(1, 3.0)}},
        {"split", {int_in(0), int_in(1)}, {int_out(0, 0), int_out(1, 1)}},
        {"split 0 10", {int_in(20, 2), int_in(15)}, {int_out(0, 15)}},
    });
}

// Inlet 1 adds and inlet 2 multiplies, both without output: (2 + 3) * 3 = 15 appears only at the
// bang. The left inlet replaces the total and sends it.
TEST_F(NumberObjects, AccumAddsAndMultipliesQuietly) {
    run({
        {"accum 2", {int_in(3, 1), int_in(3, 2), {"bang"}, int_in(1), float_in(1.5, 2), {"bang"}},
         {int_out(0, 15), int_out(0, 1), int_out(0, 1)}},
        {"accum", {float_in(2.7, 1), float_in(1.5), {"bang"}}, {int_out(0, 1), int_out(0, 1)}},
        {"accum 0.", {float_in(2.5, 1), float_in(0.5, 2), {"bang"}, {"set", {4}}, {"bang"}},
         {float_out(0, 1.25), float_out(0, 4.0)}},
    });
}

// The state starts at zero, and only a change between zero and nonzero sends: outlet 0 for leaving
// zero, outlet 1 for returning. A bang flips the state. The last 0.5 is cut to 0 and so is no
// edge.
TEST_F(NumberObjects, TogedgeBangsOnEachEdge) {
    run({
        {"togedge", {int_in(0), int_in(5), int_in(3), int_in(0), {"bang"}, {"bang"}, float_in(0.5)},
         {bang_out(0), bang_out(1), bang_out(0), bang_out(1)}},
    });
}

// Index 0 means the left input won, 1 the stored operand. Ints are cut before comparing and a tie
// goes to the left: 2.9 against a stored 2.5 is 2 against 2, so the index is 0. In a list the
// first of equal winners gives the index. After 3 9 9 1 the second 9 is stored, so it beats the 8
// that follows.
TEST_F(NumberObjects, MinimumAndMaximumSendTheWinnersIndexFirst) {
    run({
        {"minimum 5", {int_in(3), int_in(7)}, {int_out(1, 0), int_out(0, 3), int_out(1, 1), int_out(0, 5)}},
        // Only a float argument makes floats; an int one truncates them.
        {"maximum 5", {int_in(7), float_in(2.5), float_in(6.9)},
         {int_out(1, 0), int_out(0, 7), int_out(1, 1), int_out(0, 5), int_out(1, 0), int_out(0, 6)}},
        {"maximum 5.", {int_in(7), float_in(6.5)}, {int_out(1, 0), float_out(0, 7.0), int_out(1, 0), float_out(0, 6.5)}},
        {"minimum", {float_in(-1.5), float_in(2.5, 1), float_in(2.9)},
         {int_out(1, 0), int_out(0, -1), int_out(1, 0), int_out(0, 2)}},
        // A list: its winner, and its runner-up becomes the stored operand.
        {"maximum", {{"list", {3, 9, 9, 1}}, int_in(8)}, {int_out(1, 1), int_out(0, 9), int_out(1, 1), int_out(0, 9)}},
        {"minimum 0.", {{"list", {3, -2, 4}}, float_in(3.5)},
         {int_out(1, 1), float_out(0, -2.0), int_out(1, 1), float_out(0, 3.0)}},
        // Bang repeats the last output, whatever arrived on the right since.
        {"minimum 5", {int_in(3), int_in(1, 1), {"bang"}}, {int_out(1, 0), int_out(0, 3), int_out(1, 0), int_out(0, 3)}},
    });
}

// 5.8 / 3 is about 1.93, which rounds to 2 and gives 6. With "nearest 0" the quotient is cut
// toward zero, so 5.8 gives 3 and -2.7 gives 0, not -3. Without a multiple, values pass unchanged
// in their own kind.
TEST_F(NumberObjects, RoundToAMultiple) {
    run({
        {"round 3", {float_in(5.8), float_in(3.7), int_in(-1), float_in(-2.7)},
         {int_out(0, 6), int_out(0, 3), int_out(0, 0), int_out(0, -3)}},
        {"round 3", {{"nearest", {0}}, float_in(5.8), float_in(3.7), int_in(-1), float_in(-2.7)},
         {int_out(0, 3), int_out(0, 3), int_out(0, 0), int_out(0, 0)}},
        {"round 0.5", {float_in(1.3), {"list", {0.2, 0.8}}}, {float_out(0, 1.5), list_out(0, {0.0f, 1.0f})}},
        {"round", {float_in(2.25), int_in(3)}, {float_out(0, 2.25), int_out(0, 3)}},
        {"round 2", {int_in(3), int_in(10, 1), int_in(14)}, {int_out(0, 4), int_out(0, 10)}},
    });
}

}  // namespace
