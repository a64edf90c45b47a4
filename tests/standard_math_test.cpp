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

using Sends = std::vector<Sent>;

Sent bang_out(int outlet) { return {outlet, "bang", {}}; }
Sent int_out(int outlet, long value) { return {outlet, "int", {value}}; }
Sent float_out(int outlet, double value) { return {outlet, "float", {value}}; }
Sent list_out(int outlet, std::vector<Value> atoms) { return {outlet, "list", std::move(atoms)}; }

// A message into an inlet: "bang", "int", "float", "list" or a named one.
struct In {
    std::string message;
    std::vector<Value> atoms = {};
    int inlet = 0;
};

In number(double value, int inlet = 0) { return {"float", {value}, inlet}; }
In whole(long value, int inlet = 0) { return {"int", {value}, inlet}; }

// An object, the messages it gets in order, and everything it sends.
struct Case {
    std::string object;
    std::vector<In> inputs;
    Sends expected;
};

class NumberObjects : public ::testing::Test {
protected:
    NumberObjects() { register_standard_objects(h.kernel()); }

    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.object);
            Box b = h.make(c.object);
            for (const In& in : c.inputs) send(b, in);
            EXPECT_EQ(b.take(), c.expected);
            EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{});
            h.destroy(b);
        }
    }

    static void send(Box& b, const In& in) {
        if (in.message == "int")
            b.send_int(static_cast<long>(in.atoms[0].number), in.inlet);
        else if (in.message == "float")
            b.send_float(in.atoms[0].number, in.inlet);
        else
            b.send(in.message, in.atoms, in.inlet);
    }

    Harness h;
};

TEST_F(NumberObjects, DivisionByZeroAndTheDefaultDivisorAreTheHosts) {
    run({
        {"/", {whole(7)}, {int_out(0, 7)}},
        {"/ 0", {whole(7)}, {int_out(0, 7)}},
        {"/ 0.", {number(7.5)}, {float_out(0, -2147483648.0)}},
        {"/ 2", {whole(7), whole(0, 1), {"bang"}}, {int_out(0, 3), int_out(0, 7)}},
        {"!/", {whole(0)}, {int_out(0, 1)}},
        {"!/ 10", {whole(3), whole(0)}, {int_out(0, 3), int_out(0, 10)}},
        {"!/ 10.", {whole(4), number(0)}, {float_out(0, 2.5), float_out(0, -2147483648.0)}},
        {"!- 10", {whole(3), number(12.9)}, {int_out(0, 7), int_out(0, -2)}},
        {"!- 0.5", {number(2)}, {float_out(0, -1.5)}},
        {"!-", {{"list", {3, 5}}}, {int_out(0, 2)}},
    });
}

TEST_F(NumberObjects, ModuloFollowsCAndGivesZeroForZero) {
    run({
        {"%", {whole(7)}, {int_out(0, 0)}},
        {"% 3", {whole(7), whole(-7), number(7.9)}, {int_out(0, 1), int_out(0, -1), int_out(0, 1)}},
        {"% 0", {whole(7)}, {int_out(0, 0)}},
        {"% 2.5", {number(7)}, {float_out(0, 2.0)}},
        {"% 0.", {number(7)}, {float_out(0, 0.0)}},
        {"% -1", {whole(-2147483647 - 1)}, {int_out(0, 0)}},
        {"% 4", {{"set", {9}}, {"bang"}, {"list", {9, 5}}}, {int_out(0, 1), int_out(0, 4)}},
    });
}

TEST_F(NumberObjects, ComparisonsAndLogicSendOneOrZero) {
    run({
        {">", {whole(1), whole(0), whole(-1)}, {int_out(0, 1), int_out(0, 0), int_out(0, 0)}},
        {"> 2", {number(2.9)}, {int_out(0, 0)}},
        {"> 2.", {number(2.5)}, {int_out(0, 1)}},
        {"< 2", {whole(1), whole(2)}, {int_out(0, 1), int_out(0, 0)}},
        {">= 2", {whole(2), whole(1)}, {int_out(0, 1), int_out(0, 0)}},
        {"<= 2", {whole(2), whole(3)}, {int_out(0, 1), int_out(0, 0)}},
        {"== 3", {whole(3), number(3.5)}, {int_out(0, 1), int_out(0, 1)}},
        {"== 3.", {number(3.5)}, {int_out(0, 0)}},
        {"!= 3", {whole(3), whole(4)}, {int_out(0, 0), int_out(0, 1)}},
        {"&&", {whole(1), whole(1, 1), whole(5), whole(0)}, {int_out(0, 0), int_out(0, 1), int_out(0, 0)}},
        {"&& 1.", {number(0.5)}, {int_out(0, 1)}},
        {"||", {whole(0), whole(3), {"list", {0, 2}}}, {int_out(0, 0), int_out(0, 1), int_out(0, 1)}},
        {"> 5", {whole(9, 1), whole(7), whole(10)}, {int_out(0, 0), int_out(0, 1)}},
    });
}

TEST_F(NumberObjects, IntAndFloatSendToReceiversByName) {
    Box receive = h.make("receive there");
    Box i = h.make("i 3");
    Box f = h.make("f 2.5");
    i.send("send", {"there"});
    f.send("send", {"there"});
    f.send("send", {"nobody"});
    EXPECT_EQ(i.take(), Sends{});
    EXPECT_EQ(f.take(), Sends{});
    EXPECT_EQ(receive.take(), (Sends{int_out(0, 3), float_out(0, 2.5)}));
}

TEST_F(NumberObjects, ScaleMapsWithoutClipping) {
    run({
        {"scale", {whole(127), whole(254)}, {int_out(0, 1), int_out(0, 2)}},
        {"scale 0 127 0. 1.", {whole(127), whole(254)}, {float_out(0, 1.0), float_out(0, 2.0)}},
        {"scale 0 10 0 100", {number(2.5)}, {int_out(0, 25)}},
        {"scale 0 3 0 10", {whole(1)}, {int_out(0, 3)}},
        {"scale 0 10 100 0", {whole(3), whole(-5)}, {int_out(0, 70), int_out(0, 150)}},
        {"scale 0. 1. -1. 1.", {{"list", {0, 0.5, 1}}}, {list_out(0, {-1.0f, 0.0f, 1.0f})}},
        {"scale 5 5 2 9", {whole(5)}, {int_out(0, 2)}},
        {"scale 0 10 0 100", {whole(3), whole(20, 4), {"bang"}}, {int_out(0, 30), int_out(0, 6)}},
        {"scale 0 10 0 100", {whole(10, 1), whole(20, 2), whole(50, 3), whole(150, 4), whole(15)},
         {int_out(0, 100)}},
    });
}

TEST_F(NumberObjects, ScaleCurves) {
    // The modern curve: out_low + range · r^p, odd about r = 0.
    run({
        {"scale 0. 10. 0. 100. 2.", {{"classic", {0}}, number(5), number(-5)},
         {float_out(0, 25.0), float_out(0, -25.0)}},
    });
    // The old curve as the host gives it: range · (range · p^(x − (in_high − in_low))).
    Box classic = h.make("scale 0. 10. 0. 1. 2.");
    classic.send_float(10);
    classic.send_float(9);
    std::vector<Sent> sent = classic.take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_DOUBLE_EQ(sent[0].atoms[0].number, 1.0);
    EXPECT_DOUBLE_EQ(sent[1].atoms[0].number, 0.5);
}

TEST_F(NumberObjects, ChangeReportsChangesAndZeroCrossings) {
    run({
        {"change", {whole(0), whole(3), whole(3), whole(0), number(0.5)},
         {int_out(1, 1), int_out(0, 3), int_out(2, 1), int_out(0, 0)}},
        {"change 0.", {number(0.5), number(0.5), number(0.25)},
         {int_out(1, 1), float_out(0, 0.5), float_out(0, 0.25)}},
        {"change 5", {whole(5), {"set", {7}}, whole(7), {"bang"}}, {int_out(0, 7)}},
        {"change", {{"mode", {"+"}}, whole(3), whole(1), whole(2)}, {int_out(1, 1), int_out(0, 1), int_out(0, 1)}},
        {"change 4 -", {whole(3), whole(5)}, {int_out(0, -1)}},
        {"change", {{"mode", {"-"}}, {"mode"}, whole(2)}, {int_out(1, 1), int_out(0, 2)}},
    });
}

TEST_F(NumberObjects, AbsMtofFtomKeepOrSetTheKind) {
    run({
        {"abs", {whole(-3), number(-2.5), {"list", {-1, 2.5, -4}}},
         {int_out(0, 3), float_out(0, 2.5), list_out(0, {1, 2.5f, 4})}},
        {"mtof", {whole(69), whole(81), number(57)}, {float_out(0, 440.0), float_out(0, 880.0), float_out(0, 220.0)}},
        {"ftom", {number(440), whole(220), whole(0)}, {float_out(0, 69.0), float_out(0, 57.0), float_out(0, 0.0)}},
    });
}

TEST_F(NumberObjects, ClipAndSplit) {
    run({
        {"clip 0 10", {whole(-3), whole(12), number(2.5), {"list", {-1, 5, 11}}},
         {int_out(0, 0), int_out(0, 10), float_out(0, 2.5), list_out(0, {0, 5, 10})}},
        {"clip 3", {whole(5)}, {int_out(0, 3)}},
        {"clip", {number(0.5)}, {float_out(0, 0.0)}},
        {"clip 0 10", {whole(4, 1), whole(8, 2), whole(2), {"set", {-5, -1}}, whole(0)},
         {int_out(0, 4), int_out(0, -1)}},
        {"clip 0 10", {{"mode", {1}}, whole(11), whole(10)}, {int_out(0, 0), int_out(0, 10)}},
        {"split 0 10", {whole(0), whole(10), whole(11), number(10.5), number(-0.5)},
         {int_out(0, 0), int_out(0, 10), int_out(1, 11), int_out(0, 10), int_out(0, 0)}},
        {"split 0. 1.", {whole(1), number(0.5), number(1.5)},
         {float_out(0, 1.0), float_out(0, 0.5), float_out(1, 1.5)}},
        {"split", {whole(0), whole(1)}, {int_out(0, 0), int_out(1, 1)}},
        {"split 0 10", {whole(20, 2), whole(15)}, {int_out(0, 15)}},
    });
}

TEST_F(NumberObjects, AccumAddsAndMultipliesQuietly) {
    run({
        {"accum 2", {whole(3, 1), whole(3, 2), {"bang"}, whole(1), number(1.5, 2), {"bang"}},
         {int_out(0, 15), int_out(0, 1), int_out(0, 1)}},
        {"accum", {number(2.7, 1), number(1.5), {"bang"}}, {int_out(0, 1), int_out(0, 1)}},
        {"accum 0.", {number(2.5, 1), number(0.5, 2), {"bang"}, {"set", {4}}, {"bang"}},
         {float_out(0, 1.25), float_out(0, 4.0)}},
    });
}

TEST_F(NumberObjects, TogedgeBangsOnEachEdge) {
    run({
        {"togedge", {whole(0), whole(5), whole(3), whole(0), {"bang"}, {"bang"}, number(0.5)},
         {bang_out(0), bang_out(1), bang_out(0), bang_out(1)}},
    });
}

TEST_F(NumberObjects, MinimumAndMaximumSendTheWinnersIndexFirst) {
    run({
        {"minimum 5", {whole(3), whole(7)}, {int_out(1, 0), int_out(0, 3), int_out(1, 1), int_out(0, 5)}},
        {"maximum 5", {whole(7), number(2.5)}, {int_out(1, 0), int_out(0, 7), int_out(1, 1), float_out(0, 5.0)}},
        {"maximum", {{"list", {3, 9, 9, 1}}}, {int_out(1, 1), int_out(0, 9)}},
        {"minimum 0.", {{"list", {3, -2, 4}}}, {int_out(1, 1), float_out(0, -2.0)}},
        {"minimum 5", {whole(3), whole(1, 1), {"bang"}}, {int_out(1, 0), int_out(0, 3), int_out(1, 1), int_out(0, 1)}},
    });
}

TEST_F(NumberObjects, RoundToAMultiple) {
    run({
        {"round 3", {number(5.8), number(3.7), whole(-1), number(-2.7)},
         {int_out(0, 6), int_out(0, 3), int_out(0, 0), int_out(0, -3)}},
        {"round 3", {{"nearest", {0}}, number(5.8), number(3.7), whole(-1), number(-2.7)},
         {int_out(0, 3), int_out(0, 3), int_out(0, 0), int_out(0, 0)}},
        {"round 0.5", {number(1.3), {"list", {0.2, 0.8}}}, {float_out(0, 1.5), list_out(0, {0.0f, 1.0f})}},
        {"round", {number(2.25), whole(3)}, {float_out(0, 2.25), int_out(0, 3)}},
        {"round 2", {whole(3), whole(10, 1), whole(14)}, {int_out(0, 4), int_out(0, 10)}},
    });
}

}  // namespace
