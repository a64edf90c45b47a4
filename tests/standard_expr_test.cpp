// expr and if: int and float arithmetic as the host keeps it apart,
// operators in C's precedence, the functions, inlets made by $i1 $f1 $s1,
// and expressions that cannot be read refused at creation.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sprung;
using namespace sprung::testing;

namespace {

// Offers two ways to test an expression: evaluate makes a box, feeds it and returns what it sent,
// and refusal returns the error line of a box that cannot be made. Tests about inlets, outlets or
// stored values make their own box with h.
class ExprObjects : public ::testing::Test {
protected:
    ExprObjects() { register_standard_objects(h.kernel()); }

    // What the object sends for a number at the left inlet (bang if none).
    Sends evaluate(const std::string& text, std::vector<Value> in = {}) {
        Box b = h.make(text);
        // The input chooses the message: none is a bang, several are a list spread over the inlets
        // from the left, and a single number keeps its type as float or int.
        if (in.empty())
            b.bang();
        else if (in.size() > 1)
            b.send("list", in);
        else if (in[0].type == Value::Type::float_number)
            b.send_float(in[0].number);
        else
            b.send_int(static_cast<long>(in[0].number));
        Sends sent = b.take();
        // Any error line fails the case, so a wrong result and a complaint are told apart.
        EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{}) << text;
        // Long tables of cases would otherwise pile up boxes in one kernel.
        h.destroy(b);
        return sent;
    }

    // The error line of a box that cannot be made.
    std::string refusal(const std::string& text) {
        EXPECT_THROW(h.kernel().create(text), KernelError) << text;
        std::vector<ConsoleLine> lines = h.take_console();
        // An empty string stands for a missing line, so the comparison fails instead of reading
        // past the vector.
        return lines.empty() ? "" : lines[0].text;
    }

    Harness h;
};

// One expression, its input and the single message it must send. Float and int outputs differ
// here, so the type of a result is checked along with its value.
struct Case {
    std::string text;
    std::vector<Value> in;
    Sent out;
};

TEST_F(ExprObjects, IntOperandsDoIntArithmeticAndAFloatMakesItFloat) {
    // Division cuts toward zero (-7/2 is -3) and by zero gives 0. Ints wrap to their low 32 bits:
    // 2 * 2147483647 is 4294967294, which reads as -2. The square of 2147483647 is 1 in those
    // bits, so its fifth power is 2147483647 again. The last case negates the lowest 64-bit
    // number, which has no positive counterpart, and must still give 0.
    std::vector<Case> cases = {
        {"expr $i1/2", {5}, int_out(0, 2)},
        {"expr $f1/2", {5}, float_out(0, 2.5)},
        {"expr $i1/2.", {5}, float_out(0, 2.5)},
        {"expr $i1", {2.7}, int_out(0, 2)},
        {"expr $f1", {2}, float_out(0, 2.0)},
        {"expr -7/2", {}, int_out(0, -3)},
        {"expr 7 % 3", {}, int_out(0, 1)},
        {"expr 7.5 % 2", {}, float_out(0, 1.5)},
        {"expr $i1/0", {5}, int_out(0, 0)},
        {"expr $f1/0", {5}, float_out(0, 0.0)},
        {"expr $i1%0", {5}, int_out(0, 0)},
        {"expr 1e3", {}, float_out(0, 1000.0)},
        {"expr $i1 - $i2", {10, 3}, int_out(0, 7)},
        {"expr $i1 * 2147483647", {2}, int_out(0, -2)},
        {"expr $i1 * $i1 * $i1 * $i1 * $i1", {2147483647}, int_out(0, 2147483647)},
        {"expr -(-9223372036854775807 - 1) + abs(-9223372036854775807 - 1)", {}, int_out(0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(evaluate(c.text, c.in), Sends{c.out}) << c.text;
}

TEST_F(ExprObjects, OperatorsBindAsInC) {
    // The mixed cases tell the levels apart: 5 & 3 | 8 is (5 & 3) | 8 = 9, 1 + 2 << 1 is 3 << 1 =
    // 6, and 0 || 0 == 1 compares first and gives 0. Comparisons send an int even between floats.
    std::vector<Case> cases = {
        {"expr 2 + 3 * 4", {}, int_out(0, 14)},
        {"expr (2 + 3) * 4", {}, int_out(0, 20)},
        {"expr 10 - 4 - 3", {}, int_out(0, 3)},
        {"expr 1 < 2 && 3 > 2", {}, int_out(0, 1)},
        {"expr 0 || 0 == 1", {}, int_out(0, 0)},
        {"expr 5 & 3 | 8", {}, int_out(0, 9)},
        {"expr 6 ^ 3", {}, int_out(0, 5)},
        {"expr 1 << 4 >> 2", {}, int_out(0, 4)},
        {"expr 1 + 2 << 1", {}, int_out(0, 6)},
        {"expr !0 + !5", {}, int_out(0, 1)},
        {"expr ~0", {}, int_out(0, -1)},
        {"expr -(2 - 5)", {}, int_out(0, 3)},
        {"expr 3 >= 3", {}, int_out(0, 1)},
        {"expr 2.5 <= 2", {}, int_out(0, 0)},
        {"expr 3 != 3.", {}, int_out(0, 0)},
        {"expr 1<2", {}, int_out(0, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(evaluate(c.text, c.in), Sends{c.out}) << c.text;
}

TEST_F(ExprObjects, Functions) {
    // Commas are escaped because a bare one would be a separator in box text. pow stays an int for
    // int arguments unless the exponent is negative, and abs keeps the type of its argument.
    // random leaves out its upper bound, so random(4, 5) can only be 4, and an empty range gives
    // its lower bound. The rounding case adds 3, -2 and 2.
    std::vector<Case> cases = {
        {"expr pow($f1\\, 2)", {3}, float_out(0, 9.0)},
        {"expr pow(2\\, 10)", {}, int_out(0, 1024)},
        {"expr pow(2\\, -1)", {}, float_out(0, 0.5)},
        {"expr min($i1\\, 4)", {9}, int_out(0, 4)},
        {"expr max(2.5\\, 1)", {}, float_out(0, 2.5)},
        {"expr int(3.7) + int(-3.7)", {}, int_out(0, 0)},
        {"expr float(3)", {}, float_out(0, 3.0)},
        {"expr sqrt(16)", {}, float_out(0, 4.0)},
        {"expr abs(-3)", {}, int_out(0, 3)},
        {"expr abs(-2.5)", {}, float_out(0, 2.5)},
        {"expr fmod(7\\, 2.5)", {}, float_out(0, 2.0)},
        {"expr atan2(0\\, 1) + ln(1) + log10(1) + exp(0)", {}, float_out(0, 1.0)},
        {"expr fact(5)", {}, float_out(0, 120.0)},
        {"expr round(2.5) + floor(-1.5) + ceil(1.2)", {}, float_out(0, 3.0)},
        {"expr random(4\\, 5)", {}, int_out(0, 4)},
        {"expr random(4\\, 4)", {}, int_out(0, 4)},
        {"expr sin(0) + cos(0) + tanh(0)", {}, float_out(0, 1.0)},
    };
    for (const Case& c : cases) EXPECT_EQ(evaluate(c.text, c.in), Sends{c.out}) << c.text;
}

TEST_F(ExprObjects, InletsAreMadeByTheHighestDollarAndOnlyTheLeftIsHot) {
    // The middle inlet exists although no $2 is written, because the highest number decides the
    // count.
    Box e = h.make("expr $i1 + $f3");
    EXPECT_EQ(inlet_count(e.object()), 3);
    EXPECT_EQ(outlet_count(e.object()), 1);
    e.send_float(0.5, 2);
    e.send_int(7, 1);
    EXPECT_EQ(e.take(), Sends{});
    // 1 + 0.5 gives 1.5, and the bang repeats it from the stored values. The list then fills the
    // three inlets from the left, and 2 + 1.5 gives 3.5.
    e.send_int(1);
    e.bang();
    e.send("list", {2, 0, 1.5});
    EXPECT_EQ(e.take(), (Sends{float_out(0, 1.5), float_out(0, 1.5), float_out(0, 3.5)}));
    e.send("foo");
    EXPECT_EQ(h.take_console(), (std::vector<ConsoleLine>{error_line("expr: doesn't understand \"foo\"")}));
}

TEST_F(ExprObjects, SemicolonsMakeAnOutletEachSentRightToLeft) {
    Box e = h.make("expr $i1 + 1; $i1 * 2.");
    EXPECT_EQ(outlet_count(e.object()), 2);
    // Both parts see the same 5. The right one contains a float and sends 10.0 first, then the
    // left one sends the int 6.
    e.send_int(5);
    EXPECT_EQ(e.take(), (Sends{float_out(1, 10.0), int_out(0, 6)}));
}

TEST_F(ExprObjects, ExpressionsThatCannotBeReadAreRefused) {
    EXPECT_EQ(refusal("expr"), "expr: give it an expression, such as expr $i1 + 1");
    // Apart from the bare "expr", each error ends with the text of the expression, so the box at
    // fault can be found from the console alone.
    EXPECT_EQ(refusal("expr $i1 +"), "expr: an operand is missing in \"$i1 +\"");
    EXPECT_EQ(refusal("expr (1 + 2"), "expr: a \")\" is missing in \"(1 + 2\"");
    EXPECT_EQ(refusal("expr foo(1)"), "expr: no function \"foo\" in \"foo(1)\"");
    EXPECT_EQ(refusal("expr pow(2)"), "expr: \"pow\" takes two arguments in \"pow(2)\"");
    EXPECT_EQ(refusal("expr $x1"), "expr: write an inlet as $i1 … $i9, $f1 … $f9 or $s1 … $s9 in \"$x1\"");
    EXPECT_EQ(refusal("expr size($s1)"), "expr: \"size\" works on a table, and sprung has no tables in \"size($s1)\"");
    // An inlet straight after an operand is refused, while a second plain number is not: "expr 1
    // 2" gives 3, as the plus sign test shows.
    EXPECT_EQ(refusal("expr 1 $i1"), "expr: unexpected \"$i1\" in \"1 $i1\"");
}

// The box reads `+0.75` as the number 0.75; after an operand it is a plus.
TEST_F(ExprObjects, APlusSignWrittenOnANumberIsAnOperator) {
    // The logarithm case has log10(440/440) = 0 on its left, so only the added 0.75 remains. After
    // an operator or at the start the plus is a plain sign, as in 2 * +3.
    std::vector<Case> cases = {
        {"expr 1 +0.75", {}, float_out(0, 1.75)},
        {"expr $f1 +0.75", {1.5}, float_out(0, 2.25)},
        {"expr $i1 +2", {3}, int_out(0, 5)},
        {"expr pow(2\\, 3) +1", {}, int_out(0, 9)},
        {"expr log10($f1/(440*(440/$f2)))/log10(2) +0.75", {440, 440}, float_out(0, 0.75)},
        {"expr +0.75", {}, float_out(0, 0.75)},
        {"expr 2 * +3", {}, int_out(0, 6)},
        {"expr 1 -0.75", {}, float_out(0, 0.25)},
        // Two numbers in a row read the same way: the box cannot tell them apart.
        {"expr 1 2", {}, int_out(0, 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(evaluate(c.text, c.in), Sends{c.out}) << c.text;
}

// Builds the long inputs below, where writing them out would hide the count that matters.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Deep text neither overflows the stack in the parser nor in the
// evaluation: nesting is bounded, long sums and runs of signs are not.
TEST_F(ExprObjects, DeepExpressionsAreBoundedOrEvaluatedWithoutRecursion) {
    // 256 levels are the last accepted depth; 257 below is the first refused.
    std::string deepest = repeated("(", 256) + "7" + repeated(")", 256);
    EXPECT_EQ(evaluate("expr " + deepest), Sends{int_out(0, 7)});
    // The error quotes the first 80 characters and then three dots, so 257 and 10000 levels give
    // the same text.
    std::string quoted = repeated("(", 80) + "...";
    std::string refused = "parentheses and calls nest more than 256 deep; write it flatter in \"" + quoted + "\"";
    EXPECT_EQ(refusal("expr " + repeated("(", 257) + "7" + repeated(")", 257)), "expr: " + refused);
    EXPECT_EQ(refusal("expr " + repeated("(", 10000) + "7" + repeated(")", 10000)), "expr: " + refused);
    // The condition of an if is held to the same depth as an expr.
    EXPECT_EQ(refusal("if " + repeated("(", 10000) + "1" + repeated(")", 10000) + " then bang"), "if: " + refused);
    // Calls count as levels too. Here "abs(" is four characters long, so 20 of them make up the 80
    // that are quoted.
    EXPECT_EQ(refusal("expr " + repeated("abs(", 10000) + "1" + repeated(")", 10000)),
              "expr: parentheses and calls nest more than 256 deep; write it flatter in \"" +
                  repeated("abs(", 20) + "...\"");

    // One and 49999 more ones give 50000; at one stack frame for each operator, sums this long
    // could exhaust the stack.
    EXPECT_EQ(evaluate("expr 1" + repeated("+1", 49999)), Sends{int_out(0, 50000)});
    EXPECT_EQ(evaluate("expr $i1" + repeated("*$i1", 49999), {1}), Sends{int_out(0, 1)});
    // An even number of minus signs cancels out and one more turns the sign, so a single lost or
    // doubled sign shows.
    EXPECT_EQ(evaluate("expr " + repeated("-", 40000) + "$i1", {3}), Sends{int_out(0, 3)});
    EXPECT_EQ(evaluate("expr " + repeated("-", 40001) + "$i1", {3}), Sends{int_out(0, -3)});
    EXPECT_EQ(evaluate("expr " + repeated("!", 40001) + "0"), Sends{int_out(0, 1)});
    // ~x is -x - 1, so each pair -~ adds 1, and 20000 pairs turn 5 into 20005.
    EXPECT_EQ(evaluate("expr " + repeated("-~", 20000) + "5"), Sends{int_out(0, 5 + 20000)});
    // The plus signs change nothing, and the 20001 minus signs leave one, hence -2.
    EXPECT_EQ(evaluate("expr " + repeated("+-", 20001) + "2."), Sends{float_out(0, -2.0)});

    // Repeats the long run of signs in an if condition; the even count leaves 2 == 2.
    Box test = h.make("if " + repeated("-", 40000) + "$i1 == 2 then yes");
    test.send_int(2);
    EXPECT_EQ(test.take(), (Sends{{0, "yes", {}}}));
}

// set stores without evaluating, from the inlet it comes to on.
TEST_F(ExprObjects, SetStoresWithoutOutput) {
    Box sum = h.make("expr $i1 + $i2 + $i3");
    sum.send("set", {1, 2});
    // Arriving at the third inlet, the single value fills $i3 and leaves $i1 and $i2 alone: 1 + 2
    // + 30 = 33.
    sum.send("set", {30}, 2);
    EXPECT_EQ(sum.take(), Sends{});
    sum.bang();
    EXPECT_EQ(sum.take(), Sends{int_out(0, 33)});

    Box test = h.make("if $i1 > 0 then $i2 else none");
    test.send("set", {1, 5});
    EXPECT_EQ(test.take(), Sends{});
    test.bang();
    // Only $i1 changes to 0, so the condition fails and the else word goes out; $i2 still holds 5.
    test.send("set", {0});
    test.bang();
    EXPECT_EQ(test.take(), (Sends{int_out(0, 5), {0, "none", {}}}));
    EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{});
}

// The host makes inlets up to the highest number written, also for a word
// that only starts with one (`$i3.`), which goes out as it is written.
TEST_F(ExprObjects, IfMakesInletsUpToTheHighestNumberWritten) {
    // The left inlet belongs to no variable but still triggers the box, here by a bang.
    Box gap = h.make("if $i2 then $f3 else 0");
    EXPECT_EQ(inlet_count(gap.object()), 3);
    gap.send_float(2.5, 2);
    gap.send_int(1, 1);
    gap.bang();
    EXPECT_EQ(gap.take(), Sends{float_out(0, 2.5)});

    Box word = h.make("if $i2 == 1. then $i3.");
    EXPECT_EQ(inlet_count(word.object()), 3);
    word.send_int(1, 1);
    // The 7 reaches an inlet that exists only for the count; "$i3." is a plain word, so the number
    // never appears in the output.
    word.send_int(7, 2);
    word.bang();
    EXPECT_EQ(word.take(), (Sends{{0, "$i3.", {}}}));
}

TEST_F(ExprObjects, IfSendsTheThenOrElseMessageWithInputsInPlace) {
    Box test = h.make("if $i1 > 2 then big $i1 $f2 else small");
    EXPECT_EQ(inlet_count(test.object()), 2);
    EXPECT_EQ(outlet_count(test.object()), 1);
    // The int stored at the second inlet goes out as 1.0, because $f2 asks for a float.
    test.send_int(1, 1);
    test.send_int(3);
    // $i1 cuts 1.9 to 1, which is not above 2, so the else message goes out.
    test.send_float(1.9);
    EXPECT_EQ(test.take(), (Sends{{0, "big", {3, 1.0f}}, {0, "small", {}}}));

    Box number = h.make("if $f1 then $f1");
    number.send_float(0.5);
    // Zero is false, and with no else part nothing is sent.
    number.send_float(0);
    EXPECT_EQ(number.take(), (Sends{float_out(0, 0.5)}));

    Box symbol = h.make("if $i1 == 1 then set $s2");
    symbol.send("symbol", {"hello"}, 1);
    symbol.send_int(1);
    EXPECT_EQ(symbol.take(), (Sends{{0, "set", {"hello"}}}));
}

TEST_F(ExprObjects, IfOut2AndSend) {
    // out2 in the message is what gives the box its second outlet; the else part still leaves by
    // the left one.
    Box routed = h.make("if $i1 then out2 $i1 else 0");
    EXPECT_EQ(outlet_count(routed.object()), 2);
    routed.send_int(4);
    routed.send_int(0);
    EXPECT_EQ(routed.take(), (Sends{int_out(1, 4), int_out(0, 0)}));

    Box receive = h.make("r somewhere");
    // With send the message goes to the named receiver and not to an outlet. The int 2 fails the
    // condition and, without an else, reaches nobody.
    Box sender = h.make("if $i1 < 0 then send somewhere negative $i1");
    sender.send_int(-2);
    sender.send_int(2);
    EXPECT_EQ(sender.take(), Sends{});
    EXPECT_EQ(receive.take(), (Sends{{0, "negative", {-2}}}));

    // A missing "then" is an error of form and shows a pattern to follow, while a broken condition
    // gives the same kind of error as expr.
    EXPECT_EQ(refusal("if $i1 > 0 bang"), "if: write a condition, then \"then\" and a message: if $i1 > 0 then bang");
    EXPECT_EQ(refusal("if $i1 > then bang"), "if: an operand is missing in \"$i1 >\"");
}

}  // namespace
