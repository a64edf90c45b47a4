// itoa, atoi and spell: code points or UTF-8 bytes, the limit of itoa's
// codes, and what each refuses.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

using namespace sprung;
using namespace sprung::testing;

namespace {

// Registers the standard objects with a fresh kernel, so the utf8 setting of one test's boxes
// cannot reach another test.
class Characters : public ::testing::Test {
protected:
    Characters() { register_standard_objects(h.kernel()); }

    // Fixed to outlet 0, the one outlet these boxes send symbols from here.
    static Sent symbol_out(const char* text) { return {0, "symbol", {text}}; }
    Harness h;
};

TEST_F(Characters, CodesAreCodePointsOrWithUtf8TheirBytes) {
    Box atoi = h.make("atoi");
    Box itoa = h.make("itoa");
    atoi.send("symbol", {"é€"});
    // 0x1F600 lies above 16 bits, so it shows that codes are not cut to that width.
    itoa.send("list", {233, 8364, 0x1F600});
    EXPECT_EQ(atoi.take(), (Sends{list_out(0, {233, 8364})}));
    EXPECT_EQ(itoa.take(), (Sends{symbol_out("é€😀")}));
    atoi.send("utf8", {1});
    itoa.send("utf8", {1});
    atoi.send("symbol", {"é"});
    // With utf8 on, the two numbers are the bytes of one character, not two characters.
    itoa.send("list", {0xC3, 0xA9});
    EXPECT_EQ(atoi.take(), (Sends{list_out(0, {0xC3, 0xA9})}));
    EXPECT_EQ(itoa.take(), (Sends{symbol_out("é")}));
    // A code that is no character becomes the replacement character.
    itoa.send("utf8", {0});
    // 0xD800 is a surrogate, which no character has as its code; U+FFFD comes out instead.
    itoa.send_int(0xD800);
    EXPECT_EQ(itoa.take(), (Sends{symbol_out("\xEF\xBF\xBD")}));
}

TEST_F(Characters, ItoaKeepsAtMost256Codes) {
    Box itoa = h.make("itoa");
    // 300 codes go in and the first 256 come out as one symbol.
    std::vector<Value> codes(300, Value(97));
    itoa.send("list", codes);
    std::vector<Sent> sent = itoa.take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].atoms.at(0).symbol, std::string(256, 'a'));
}

TEST_F(Characters, WhatEachTakesAndRefuses) {
    Box itoa = h.make("itoa");
    Box spell = h.make("spell 2 -1");
    itoa.send("hello");
    // The fraction is cut off, leaving "-4": two characters fill the width of 2, so no fill is
    // added. The 5 below needs one.
    spell.send_float(-4.7);
    spell.bang();
    EXPECT_EQ(itoa.take(), Sends{});
    // A negative fill fills with 0.
    EXPECT_EQ(spell.take(), (Sends{int_out(0, '-'), int_out(0, '4')}));
    spell.send_int(5);
    EXPECT_EQ(spell.take(), (Sends{int_out(0, '5'), int_out(0, 0)}));
    EXPECT_EQ(h.take_console(), (std::vector<ConsoleLine>{error_line("itoa: takes character codes, not \"hello\""),
                                                          error_line("spell: doesn't understand \"bang\"")}));
}

}  // namespace
