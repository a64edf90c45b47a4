// The list objects where a patch cannot show it well: every zl mode, the
// limit on a message's length, refused formats, shared storage as objects
// come and go, and what each inlet does.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace sprung;
using namespace sprung::testing;

namespace {

using Lines = std::vector<ConsoleLine>;

// A symbol message with one atom, which differs from a message whose selector is that word: {0,
// "hi", {}} is the second kind.
Sent symbol_out(int outlet, std::string symbol) { return {outlet, "symbol", {std::move(symbol)}}; }

// One object, messages in order, everything it sends, and no console line.
struct Case {
    // The text the box is made from.
    std::string object;
    // Each input is a message name, its atoms and an inlet, which is the left one when left out.
    std::vector<Input> in;
    Sends expected;
};

// Most tests hand run a table of cases; the rest use h directly because they need several boxes,
// logical time, files or error lines. run accepts no console output at all, so a case that should
// complain belongs in its own test.
class StandardLists : public ::testing::Test {
protected:
    StandardLists() { register_standard_objects(h.kernel()); }

    void run(const std::vector<Case>& cases) {
        // Each case gets a new box, so what one stores cannot help the next, although all share
        // one kernel.
        for (const Case& c : cases) {
            // Names the box text in a failure; the line number alone would point at this loop for
            // each case.
            SCOPED_TRACE(c.object);
            Box b = h.make(c.object);
            for (const Input& in : c.in) send_input(b, in);
            EXPECT_EQ(b.take(), c.expected);
            EXPECT_EQ(h.take_console(), Lines{});
            // Ends the box before the next case, so names and storage it holds are not met again.
            h.destroy(b);
        }
    }

    // The creation is refused with this error.
    void expect_refused(std::string_view text, const std::string& line) {
        SCOPED_TRACE(std::string(text));
        EXPECT_THROW(h.kernel().create(text), KernelError);
        // Compares the whole console, so a second line or other wording fails as well.
        EXPECT_EQ(h.take_console(), Lines{error_line(line)});
    }

    Harness h;
};

TEST_F(StandardLists, ZlModes) {
    // nth counts from 1 and mth from 0, so "mth 1" gives "b"; a position that names no item sends
    // the whole list from the right outlet. group holds what does not fill a group until a bang,
    // here the 3. compare lists the positions that differ, counting a longer end: 1 5 3 4 against
    // 1 2 3 gives 2 and 4, and equal lists give 0. len counts the leading word, so "foo 1" is 2.
    run({
        {"zl group 2", {{"list", {1, 2, 3}}, {"bang"}}, {list_out(0, {1, 2}), int_out(0, 3)}},
        {"zl iter 2", {{"list", {1, "a", 3}}}, {list_out(0, {1, "a"}), int_out(0, 3)}},
        {"zl join 9", {{"list", {1, 2}}}, {list_out(0, {1, 2, 9})}},
        {"zl len", {{"bang"}, {"foo", {1}}}, {int_out(0, 0), int_out(0, 2)}},
        {"zl nth -1", {{"list", {1, 2, 3}}}, {int_out(0, 3)}},
        {"zl nth 0", {{"list", {1, 2}}}, {list_out(1, {1, 2})}},
        {"zl mth 1", {{"list", {"a", "b"}}}, {symbol_out(0, "b")}},
        {"zl ecils 5", {{"list", {1, 2}}}, {list_out(1, {1, 2})}},
        {"zl slice 0", {{"list", {1, 2}}}, {list_out(1, {1, 2})}},
        {"zl rot -1", {{"list", {1, 2, 3}}}, {list_out(0, {2, 3, 1})}},
        {"zl sum", {{"list", {1, "x", 2}}}, {float_out(0, 3.0)}},
        {"zl median", {{"list", {5, 1, 3}}, {"list", {4, 1, 2, 3}}}, {int_out(0, 3), float_out(0, 2.5)}},
        {"zl sub 9", {{"list", {1, 2}}}, {int_out(0, 0)}},
        {"zl compare 1 2 3", {{"list", {1, 5, 3, 4}}, {"list", {1, 2, 3}}}, {list_out(0, {2, 4}), int_out(0, 0)}},
        {"zl indexmap 2 0", {{"list", {"a", "b", "c"}}}, {{0, "c", {"a"}}}},
        {"zl lookup a b", {{"int", {5}}, {"int", {1}}}, {symbol_out(0, "b")}},
        {"zl unique 2", {{"list", {1, 2, 3}}}, {list_out(0, {1, 3})}},
        {"zl swap 0 2", {{"list", {1, 2, 3}}}, {list_out(0, {3, 2, 1})}},
        {"zl delace", {{"int", {7}}}, {int_out(0, 7)}},
        {"zl change", {{"bang"}, {"int", {1}}, {"bang"}}, {int_out(1, 1), int_out(0, 1), int_out(0, 1)}},
        {"zl stream -2", {{"list", {1, 2, 3}}}, {int_out(1, 1), list_out(0, {3, 2})}},
        {"zl reg", {{"list", {1, 2}, 1}, {"zlclear"}, {"bang"}}, {}},
        {"zl queue", {{"bang"}}, {}},
        {"zl rev", {{"bang"}, {"list", {1, 2}}, {"bang"}}, {list_out(0, {2, 1}), list_out(0, {2, 1})}},
        {"zl sort", {{"int", {-1}, 1}, {"list", {"b", 2, "a"}}},
         {list_out(1, {0, 2, 1}), {0, "b", {"a", 2}}}},
        {"zl 3 group", {{"list", {1, 2, 3}}}, {list_out(0, {1, 2, 3})}},
        {"zl rev", {{"mode", {"len"}}, {"list", {4, 5}}}, {int_out(0, 2)}},
        {"zl.nth 2", {{"mode", {"slice", 1}}, {"list", {4, 5}}}, {int_out(1, 5), int_out(0, 4)}},
    });
}

// Sizes past what a list holds, and the 32-bit ends whose negation is not an
// int, are held to the list's maximum size (a window never grows past it).
TEST_F(StandardLists, ZlSizesAreHeldToTheMaximumSize) {
    // For each item stream first sends a flag from the right outlet: 0 while the window fills,
    // then 1 just before the window itself. Three items fill a window of 3, so only the third
    // brings it out.
    Sends full_window = {int_out(1, 0), int_out(1, 0), int_out(1, 1), list_out(0, {1, 2, 3})};
    // A negative size gives the same window newest first.
    Sends reversed_window = {int_out(1, 0), int_out(1, 0), int_out(1, 1), list_out(0, {3, 2, 1})};
    std::vector<Input> one_by_one = {{"int", {1}}, {"int", {2}}, {"int", {3}}};
    // Puts the messages that set up the box before the items. The first list is taken by value, so
    // the caller's own stays as it was.
    auto then = [](std::vector<Input> first, const std::vector<Input>& rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };
    // A size is cut when it is set and does not grow back: -5 under a maximum of 2 becomes -2 and
    // stays so after the maximum returns to 3, hence 3 2. group and iter take a size far below
    // zero as 1. rot works on the length of the list: 2147483648 leaves 2 when divided by 3, so 1
    // 2 3 turns left twice into 3 1 2.
    run({
        {"zl 3 stream -2147483648", one_by_one, reversed_window},
        {"zl 3 stream 2147483648", one_by_one, full_window},
        {"zl 3 stream 2147483647", one_by_one, full_window},
        {"zl 3 stream -9223372036854775808", one_by_one, reversed_window},
        {"zl 3 stream", then({{"float", {-2147483648.0}, 1}}, one_by_one), reversed_window},
        {"zl 3 stream", then({{"float", {1e300}, 1}}, one_by_one), full_window},
        {"zl 3 stream 1", then({{"zlmaxsize", {2}}, {"int", {-5}, 1}, {"zlmaxsize", {3}}}, {{"list", {1, 2, 3}}}),
         {int_out(1, 1), list_out(0, {3, 2})}},
        {"zl 3 group 2147483648", {{"list", {1, 2}}, {"list", {3, 4}}}, {list_out(0, {1, 2, 3})}},
        {"zl 3 group", {{"float", {-2147483648.0}, 1}, {"list", {1, 2}}}, {int_out(0, 1), int_out(0, 2)}},
        {"zl 3 iter -2147483648", {{"list", {1, 2}}}, {int_out(0, 1), int_out(0, 2)}},
        {"zl nth -2147483648", {{"list", {1, 2}}}, {list_out(1, {1, 2})}},
        {"zl mth 2147483648", {{"list", {1, 2}}}, {list_out(1, {1, 2})}},
        {"zl rot -2147483648", {{"list", {1, 2, 3}}}, {list_out(0, {3, 1, 2})}},
        {"zl slice -2147483648", {{"list", {1, 2}}}, {list_out(1, {1, 2})}},
        {"zl ecils -2147483648", {{"list", {1, 2}}}, {list_out(0, {1, 2})}},
    });
}

TEST_F(StandardLists, ZlScrambleKeepsEveryItem) {
    Box zl = h.make("zl scramble");
    zl.send("list", {1, 2, 3, 4, 5, 6, 7, 8});
    Sends sent = zl.take();
    ASSERT_EQ(sent.size(), 1u);
    std::vector<double> items;
    for (const Value& v : sent[0].atoms) items.push_back(v.number);
    // The order is random, so the items are sorted first; a lost or doubled item would still show.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(StandardLists, ZlRefusesListsLongerThanItsSize) {
    Box zl = h.make("zl 2 rev");
    // The list is refused whole, not cut to 2 items, and once the size is 3 the same list passes.
    zl.send("list", {1, 2, 3});
    EXPECT_EQ(zl.take(), Sends{});
    EXPECT_EQ(h.take_console(),
              (Lines{error_line("zl rev: a list of 3 items is longer than its maximum size 2; give a larger size (up to "
                                "32767) as zl's first argument or with zlmaxsize")}));
    zl.send("zlmaxsize", {3});
    zl.send("list", {1, 2, 3});
    EXPECT_EQ(zl.take(), (Sends{list_out(0, {3, 2, 1})}));

    // The limit holds for the result too: two items come in and two are stored, which makes 4
    // against a maximum of 3.
    Box join = h.make("zl 3 join 1 2");
    join.send("list", {3, 4});
    EXPECT_EQ(join.take(), Sends{});
    EXPECT_EQ(h.take_console().size(), 1u);
}

TEST_F(StandardLists, ZlRefusedCreations) {
    expect_refused("zl", "zl: needs a mode after its size, such as group, iter, join, len, nth or slice");
    expect_refused("zl 10 frobnicate", "zl: needs a mode after its size, such as group, iter, join, len, nth or slice");
    expect_refused("zl 40000 len", "zl: the maximum size must be 1 to 32767, not 40000");
    // A list written in the box text is measured when the box is made, so this one never exists.
    expect_refused("zl 2 join 1 2 3", "zl join: a list of 3 items is longer than its maximum size 2; give a larger "
                                      "size (up to 32767) as zl's first argument or with zlmaxsize");
}

TEST_F(StandardLists, NoMessageLongerThanTheHostCounts) {
    Box append = h.make("prepend x");
    // The word put in front counts as an item: 32767 values and "x" make 32768, one too many. With
    // one value fewer the message is exactly at the limit.
    std::vector<Value> many(32767, Value(1));
    append.send("list", many);
    EXPECT_EQ(append.take(), Sends{});
    EXPECT_EQ(h.take_console(),
              (Lines{error_line("prepend: a message holds 32767 items at the most, not 32768; the message is dropped")}));
    many.pop_back();
    append.send("list", many);
    Sends sent = append.take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].atoms.size(), 32766u);
}

TEST_F(StandardLists, PackAndUnpackSlots) {
    // A slot keeps the type it was made with: an int into the symbol slot leaves it empty, and 2.9
    // into the int slot becomes 2. pack sends for its left inlet only, while pak sends for both,
    // so its two inputs give two lists.
    run({
        {"pack s 0", {{"int", {3}}, {"symbol", {"a"}}, {"float", {2.9}, 1}, {"bang"}},
         {list_out(0, {"", 0}), list_out(0, {"a", 0}), list_out(0, {"a", 2})}},
        {"pak 0. s", {{"float", {0.5}}, {"int", {1}, 1}}, {list_out(0, {0.5f, ""}), list_out(0, {0.5f, ""})}},
        // A symbol into a number slot is 0.
        {"pack 5 s", {{"list", {"a", "b"}}}, {list_out(0, {0, "b"})}},
        // set stores from the inlet it reaches without sending; nth sends one
        // slot (from 1); none of them is data.
        {"pack 0 0 0", {{"set", {1, 2}}, {"set", {9}, 2}, {"bang"}, {"nth", {2}}, {"nth", {3}}},
         {list_out(0, {1, 2, 9}), int_out(0, 2), int_out(0, 9)}},
        {"pak 0 s", {{"set", {4, "x"}}, {"set", {"y"}, 1}, {"nth", {2}}, {"int", {5}}},
         {symbol_out(0, "y"), list_out(0, {5, "y"})}},
        {"join 2", {{"set", {"a", "b"}, 1}, {"set", {7}}, {"bang", {}, 1}}, {list_out(0, {7, "a", "b"})}},
        {"unpack s 0", {{"int", {4}}, {"bang"}}, {symbol_out(0, ""), symbol_out(0, "")}},
        {"unpack 0 0", {{"bang"}, {"list", {1, 2, 3}}, {"bang"}},
         {int_out(1, 2), int_out(0, 1), int_out(1, 2), int_out(0, 1)}},
    });
    Box receiver = h.make("receive packed");
    Box pack = h.make("pack 1 f");
    // The contents go to the named receiver and not out of the outlet, so pack.take() stays empty.
    pack.send("send", {"packed"});
    pack.send("nth", {0});
    EXPECT_EQ(receiver.take(), (Sends{list_out(0, {1, 0.0f})}));
    EXPECT_EQ(pack.take(), Sends{});
    EXPECT_EQ(h.take_console(), (Lines{error_line("pack: nth 0: it has slots 1 to 2")}));
    Box unpack = h.make("unpack 0 0");
    // Items are judged one by one from the right: the 1 has already gone out when the word meets a
    // number slot, which is reported as item 1.
    unpack.send("list", {"a", 1});
    EXPECT_EQ(unpack.take(), (Sends{int_out(1, 1)}));
    EXPECT_EQ(h.take_console(), (Lines{error_line("unpack: item 1 must be a number")}));
}

TEST_F(StandardLists, JoinUnjoinIterSwapBucketBag) {
    // triggers -1 makes each inlet of join send, so the list at inlet 2 goes out at once, with 0
    // for the inlets still unset. unjoin sends what is left over from its last outlet first. swap
    // cuts 2.5 to an int, while fswap turns both numbers into floats. In bag a second number of 0
    // takes the first out again: the 3 is gone, so send 3 gives nothing, and after clear the bang
    // is silent too.
    run({
        {"join 3", {{"triggers", {-1}}, {"list", {"a", "b"}, 2}, {"bang"}},
         {list_out(0, {0, 0, "a", "b"}), list_out(0, {0, 0, "a", "b"})}},
        {"unjoin 2", {{"outsize", {2}}, {"list", {1, 2, 3}}}, {int_out(1, 3), list_out(0, {1, 2})}},
        {"iter", {{"float", {1.5}}, {"bang"}}, {float_out(0, 1.5), float_out(0, 1.5f)}},
        {"swap", {{"float", {2.5}, 1}, {"bang"}}, {int_out(1, 0), int_out(0, 2)}},
        {"fswap 3", {{"int", {1}}}, {float_out(1, 1.0), float_out(0, 3.0)}},
        // What it holds goes out before it shifts; in echo mode the new number
        // goes out of the left outlet in place of what that held.
        {"bucket 3", {{"int", {1}}, {"int", {2}}, {"float", {3.5}}},
         {int_out(2, 0), int_out(1, 0), int_out(0, 0), int_out(2, 0), int_out(1, 0), int_out(0, 1), int_out(2, 0),
          int_out(1, 1), int_out(0, 2)}},
        {"bucket 2 1", {{"int", {5}}, {"int", {6}}, {"int", {7}}},
         {int_out(1, 0), int_out(0, 5), int_out(1, 0), int_out(0, 6), int_out(1, 5), int_out(0, 7)}},
        // set sends out every outlet; frozen it still shifts; roll feeds the last
        // outlet's value back in.
        {"bucket 2", {{"set", {7}}, {"freeze"}, {"int", {1}}, {"thaw"}, {"roll"}, {"bang"}},
         {int_out(1, 7), int_out(0, 7), int_out(1, 7), int_out(0, 1), int_out(1, 1), int_out(0, 7)}},
        // R2L: the new number goes in at the right; clear holds 0s quietly.
        {"bucket 3", {{"R2L"}, {"int", {1}}, {"int", {2}}, {"bang"}, {"clear"}, {"l2r"}, {"bang"}},
         {int_out(2, 0), int_out(1, 0), int_out(0, 0), int_out(2, 1), int_out(1, 0), int_out(0, 0), int_out(2, 2),
          int_out(1, 1), int_out(0, 0), int_out(2, 0), int_out(1, 0), int_out(0, 0)}},
        {"bag", {{"list", {3, 1}}, {"list", {4, 1}}, {"list", {3, 0}}, {"send", {4}}, {"send", {3}}, {"clear"}, {"bang"}},
         {int_out(0, 4)}},
    });
}

TEST_F(StandardLists, UnjoinRefusesAPartSizeBeyondAMessage) {
    // A size past 32 bits once wrapped to a negative part and sent from
    // before the list.
    Box b = h.make("unjoin 2");
    // The sizes are 2 to the power 32, one above the limit and one below it. None may replace the
    // part size the box already has.
    for (double size : {4294967296.0, 32768.0, 0.0}) b.send("outsize", {size});
    EXPECT_EQ(h.take_console(), (Lines{error_line("unjoin: outsize must be 1 to 32767, not 4294967296"),
                                       error_line("unjoin: outsize must be 1 to 32767, not 32768"),
                                       error_line("unjoin: outsize must be 1 to 32767, not 0")}));
    // The part size is still 1, so the three items use up the two parts and the outlet for the
    // rest, sent right to left.
    b.send("list", {1, 2, 3});
    EXPECT_EQ(b.take(), (Sends{int_out(2, 3), int_out(1, 2), int_out(0, 1)})) << "parts of one item, as made";
}

TEST_F(StandardLists, ThreshSendsWhenTheGapPasses) {
    Box thresh = h.make("thresh 20");
    thresh.send_int(1);
    h.kernel().advance_to(15);
    // Each input starts the 20 ms anew: the list at 15 ms moves the end from 20 to 35 ms, so
    // nothing has come at 34 ms and all three items come as one list at 35 ms.
    thresh.send("list", {2, 3});
    h.kernel().advance_to(34);
    EXPECT_EQ(thresh.take(), Sends{});
    h.kernel().advance_to(35);
    EXPECT_EQ(thresh.take(), (Sends{list_out(0, {1, 2, 3})}));
    // This gap starts at 35 ms and ends at 55 ms, within the advance to 60. The earlier items are
    // gone, so the 9 goes out alone.
    thresh.send_int(9);
    h.kernel().advance_to(60);
    EXPECT_EQ(thresh.take(), (Sends{int_out(0, 9)}));
}

TEST_F(StandardLists, ValueOutlivesTheObjectThatListened) {
    Box first = h.make("v shared 1");
    Box second = h.make("v shared");
    Box other = h.make("pv shared");
    // Two boxes share the name, and ending the one that was made first must neither drop the value
    // nor cut the name off from messages.
    h.destroy(first);
    h.send_to_name("shared", "list", {5, 6});
    second.bang();
    other.bang();
    EXPECT_EQ(second.take(), (Sends{list_out(0, {5, 6})}));
    // pv does not share with v even under the same name, so its bang finds nothing to send.
    EXPECT_EQ(other.take(), Sends{});
    expect_refused("value", "value: needs a name as its first argument");
}

TEST_F(StandardLists, CollMessages) {
    // insert and delete renumber: inserting at 1 moves entries 1 and 2 to 2 and 3, and deleting 2
    // brings 3 down to 2. remove takes the entry out and moves nothing, so looking up 1.7, cut to
    // 1, finds nothing. next and prev go round the ends, and an entry with a word as its address
    // shows 0 at the right outlet when stepped to. dump sends each address before its data and
    // ends with a bang from the last outlet.
    run({
        {"coll", {{"list", {1, "a"}}, {"list", {2, "b"}}, {"insert", {1, "z"}}, {"dump"}},
         {int_out(1, 1), symbol_out(0, "z"), int_out(1, 2), symbol_out(0, "a"), int_out(1, 3), symbol_out(0, "b"),
          bang_out(3)}},
        {"coll", {{"list", {1, "a"}}, {"list", {2, "b"}}, {"list", {3, "c"}}, {"delete", {2}}, {"length"}, {"int", {2}}},
         {int_out(0, 2), symbol_out(0, "c")}},
        {"coll", {{"list", {1, "a"}}, {"store", {"k", 4, 5}}, {"next"}, {"next"}, {"next"}, {"prev"}},
         {int_out(1, 1), symbol_out(0, "a"), int_out(1, 0), list_out(0, {4, 5}), int_out(1, 1),
          symbol_out(0, "a"), int_out(1, 0), list_out(0, {4, 5})}},
        {"coll", {{"list", {1, "a", "b"}}, {"nth", {1, 2}}, {"remove", {1}}, {"float", {1.7}}}, {symbol_out(0, "b")}},
        {"coll", {{"list", {1, "a"}}, {"list", {2, "b"}}, {"goto", {2}}, {"bang"}}, {int_out(1, 2), symbol_out(0, "b")}},
        // A word it has no message for looks up that address; it stores nothing.
        {"coll", {{"list", {1, "a"}}, {"zz", {"k", 4}}, {"store", {"zz", 9}}, {"zz", {"ignored"}}, {"length"}},
         {int_out(0, 9), int_out(0, 2)}},
        // append goes one past the highest int address; merge adds to an entry.
        {"coll", {{"append", {"first"}}, {"list", {5, "a"}}, {"store", {"k", 1}}, {"append", {"b", 2}}, {"merge", {5, 7}},
                  {"merge", {9, "new"}}, {"dump"}},
         {int_out(1, 0), symbol_out(0, "first"), int_out(1, 5), {0, "a", {7}}, int_out(1, 6), {0, "b", {2}},
          int_out(1, 9), symbol_out(0, "new"), symbol_out(1, "k"), int_out(0, 1), bang_out(3)}},
        // sort: by the first item, an item counted from 0, or the address.
        {"coll", {{"list", {1, 3, "c"}}, {"list", {2, 1, "z"}}, {"list", {3, 2, "a"}}, {"sort", {-1}}, {"dump"},
                  {"sort", {1, 1}}, {"dump"}, {"sort", {1, -1}}, {"renumber", {10}}, {"dump"}},
         {int_out(1, 2), list_out(0, {1, "z"}), int_out(1, 3), list_out(0, {2, "a"}), int_out(1, 1), list_out(0, {3, "c"}),
          bang_out(3), int_out(1, 2), list_out(0, {1, "z"}), int_out(1, 1), list_out(0, {3, "c"}), int_out(1, 3),
          list_out(0, {2, "a"}), bang_out(3), int_out(1, 10), list_out(0, {2, "a"}), int_out(1, 11), list_out(0, {1, "z"}),
          int_out(1, 12), list_out(0, {3, "c"}), bang_out(3)}},
        // start and end place the pointer; swap exchanges addresses; sub replaces
        // an item and sends the entry, nsub quietly; min and max look at item I.
        {"coll", {{"list", {1, 5, "a"}}, {"list", {2, -3, "b"}}, {"list", {3, 9, "c"}}, {"end"}, {"next"}, {"start"},
                  {"next"}, {"swap", {1, 3}}, {"int", {1}}, {"sub", {2, 2, "z"}}, {"nsub", {2, 1, 4}}, {"int", {2}},
                  {"min"}, {"max"}, {"max", {2}}},
         {int_out(1, 3), list_out(0, {9, "c"}), int_out(1, 1), list_out(0, {5, "a"}), list_out(0, {9, "c"}),
          int_out(1, 2), list_out(0, {-3, "z"}), list_out(0, {4, "z"}), int_out(0, 4), int_out(0, 9)}},
        // Deleting the top address moves nothing above it (and overflows nothing).
        {"coll", {{"list", {2147483647, "top"}}, {"list", {5, "x"}}, {"delete", {2147483647}}, {"length"}, {"int", {5}}},
         {int_out(0, 1), symbol_out(0, "x")}},
    });
}

TEST_F(StandardLists, CollReadsAFileOrChangesNothing) {
    std::filesystem::path good = std::filesystem::path(::testing::TempDir()) / "coll_good.txt";
    std::filesystem::path bad = std::filesystem::path(::testing::TempDir()) / "coll_bad.txt";
    std::ofstream(good) << "3, c;\n  1, a b;\n";
    // The first entry is good and the second has no data, so a reader that stored entries as it
    // went would leave "a" behind.
    std::ofstream(bad) << "1, a;\n2;\n";
    // Lets the box read from this folder, so the errors below come from the files themselves and
    // not from where they lie.
    h.kernel().set_file_folders({good.parent_path()});
    Box coll = h.make("coll");
    coll.send("list", {7, "kept"});
    coll.send("read", {bad.string()});
    coll.send("read", {(good.parent_path() / "missing.txt").string()});
    // A length of 1 shows that the entry at 7 survived both failed reads.
    coll.send("length");
    EXPECT_EQ(coll.take(), (Sends{int_out(0, 1)}));
    EXPECT_EQ(h.take_console(),
              (Lines{error_line("coll: the file \"" + bad.string() +
                                "\" is not a coll file: entry 2 is not \"ADDRESS, DATA...;\" with an int or a word as its address"),
                     error_line("coll: cannot read the file \"" + (good.parent_path() / "missing.txt").string() +
                                "\": there is no such file")}));
    // A good file replaces the contents: the entry at 7 is gone. A bang from the third outlet
    // reports the read, and the dump gives address 1 before 3 although the file has them the other
    // way round.
    coll.send("read", {good.string()});
    coll.send("dump");
    EXPECT_EQ(coll.take(), (Sends{bang_out(2), int_out(1, 1), {0, "a", {"b"}}, int_out(1, 3), symbol_out(0, "c"),
                                  bang_out(3)}));
}

TEST_F(StandardLists, CollWritesItsEntriesAsACollFile) {
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "coll_write";
    std::filesystem::create_directories(folder);
    // The working folder belongs to the whole process, so it is remembered here and put back
    // before the first check.
    std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Box coll = h.make("coll");
    coll.send("list", {2, 1.0, "b"});
    // "7" is a symbol here, not a number, so the file has to keep that difference.
    coll.send("list", {1, "a", "two words", "7"});
    coll.send("store", {"k", 2.5});
    coll.send("write", {"saved.txt"});
    coll.send("write", {"../outside.txt"});
    coll.send("write", {(folder / "absolute.txt").string()});
    coll.send("write");
    // Opened by a relative name, so it must be read before the working folder is changed back.
    // Binary mode keeps the line ends as written.
    std::ifstream saved("saved.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // These look on the disk, since an error line alone would not show that nothing was written.
    bool outside = std::filesystem::exists(folder.parent_path() / "outside.txt");
    bool absolute = std::filesystem::exists(folder / "absolute.txt");
    std::filesystem::current_path(was);
    // Whole floats keep their point; words that would read back otherwise are
    // quoted.
    EXPECT_EQ(text, "1, a \"two words\" \"7\";\n2, 1. b;\nk, 2.5;\n");
    EXPECT_FALSE(outside);
    EXPECT_FALSE(absolute);
    const std::string where = "give a file name in the patch's folder or below it";
    EXPECT_EQ(h.take_console(), (Lines{error_line("coll: cannot write the file \"../outside.txt\": " + where),
                                      error_line("coll: cannot write the file \"" + (folder / "absolute.txt").string() +
                                                 "\": " + where),
                                      error_line("coll: write needs a file name")}));
    // Writing answers through the file and the console, never through an outlet.
    EXPECT_EQ(coll.take(), Sends{});
}

TEST_F(StandardLists, SprintfFormats) {
    // The right inlet is filled first because the left one sends: 105 is "i" and 104 is "h".
    // Without symout the text is read again as a message, so "  2.0" becomes the float 2 and an
    // empty %s leaves no item behind "0%". %x cuts 255.9 to 255, which is ff.
    run({
        {"sprintf %c%c", {{"int", {105}, 1}, {"int", {104}}}, {{0, "hi", {}}}},
        {"sprintf symout %s-%d", {{"list", {2.5, 7}}}, {symbol_out(0, "2.5-7")}},
        {"sprintf %d%% %s", {{"bang"}}, {{0, "0%", {}}}},
        {"sprintf %5.1f", {{"int", {2}}}, {float_out(0, 2.0f)}},
        {"sprintf %x", {{"float", {255.9}}}, {{0, "ff", {}}}},
    });
    // A * would take its width from an argument and 1$ would pick one by number; neither matches
    // one inlet for each conversion.
    expect_refused("sprintf %*d", "sprintf: \"%*\" is not a conversion it fills (use %s, %d, %ld, %i, %c, %f, %e, "
                                  "%g, %x, %o or %u, with a width and precision written as numbers)");
    expect_refused("sprintf %1$s", "sprintf: \"%1$\" is not a conversion it fills (use %s, %d, %ld, %i, %c, %f, %e, "
                                   "%g, %x, %o or %u, with a width and precision written as numbers)");
    // A large width or precision would make a very long text out of one short number, so it is
    // refused when the box is made.
    expect_refused("sprintf %.99999999999f", "sprintf: the width and precision in \"%.99999999999f\" must be at most 2048");
    // In C, %n writes to memory instead of printing a value, so it must never reach a formatting
    // call.
    expect_refused("sprintf %n", "sprintf: \"%n\" is not a conversion it fills (use %s, %d, %ld, %i, %c, %f, %e, "
                                 "%g, %x, %o or %u, with a width and precision written as numbers)");
}

// Symbols are kept for the whole run: text made from data is held to the
// 2048 characters of a symbol, whatever object makes it.
TEST_F(StandardLists, SymbolsBuiltFromDataAreHeldToTheLengthOfASymbol) {
    // Two fields of 2048 make 4096 characters for one symbol, so the text is dropped whole, not
    // shortened.
    Box padded = h.make("sprintf symout %2048d%2048d");
    padded.send_int(1);
    // 2047 and the "x" make exactly 2048, the longest that passes: 2046 spaces, the digit 1 and
    // the "x".
    Box fits = h.make("sprintf symout %2047dx");
    fits.send_int(1);
    std::string text(2046, ' ');
    EXPECT_EQ(padded.take(), Sends{});
    EXPECT_EQ(fits.take(), Sends{symbol_out(0, text + "1x")});
    Box joined = h.make("sprintf %s%s");
    joined.send("symbol", {std::string(1500, 'b')}, 1);
    joined.send("symbol", {std::string(1500, 'a')});
    // The limit is for each word. With the space the text splits into two symbols of 1500 and
    // passes, while the box above makes one of 3000.
    Box words = h.make("sprintf %s %s");
    words.send("symbol", {std::string(1500, 'b')}, 1);
    words.send("symbol", {std::string(1500, 'a')});
    EXPECT_EQ(joined.take(), Sends{});
    EXPECT_EQ(words.take(), (Sends{{0, std::string(1500, 'a'), {std::string(1500, 'b')}}}));
    Box tosymbol = h.make("tosymbol");
    // The separator counts as well: 1500 + 1 + 1500 is 3001.
    tosymbol.send("list", {std::string(1500, 'a'), std::string(1500, 'b')});
    EXPECT_EQ(tosymbol.take(), Sends{});
    // Only the replaced text is too long, "x" and twice 1500 making 3001. The match and the group
    // have left by their own outlets and are kept.
    Box regexp = h.make("regexp (a+) %1%1");
    regexp.send("symbol", {"x" + std::string(1500, 'a')});
    EXPECT_EQ(regexp.take(), (Sends{{2, std::string(1500, 'a'), {}}, {1, std::string(1500, 'a'), {}}}));
    EXPECT_EQ(h.take_console(),
              (Lines{error_line("sprintf: the text is 4096 characters long, more than the 2048 a symbol holds; it is dropped"),
                     error_line("sprintf: a word of the text is 3000 characters long, more than the 2048 a symbol holds; "
                                "it is dropped"),
                     error_line("tosymbol: the text is 3001 characters long, more than the 2048 a symbol holds; it is "
                                "dropped"),
                     error_line("regexp: a word of the text is 3001 characters long, more than the 2048 a symbol holds; "
                                "it is dropped")}));
}

// Each conversion is an inlet; past what one message holds the format is
// refused, before any inlet is made.
TEST_F(StandardLists, SprintfConversionsAreAtMostTheItemsOfAMessage) {
    // 32768 is the first count refused; 600000 would be costly if inlets were made before the
    // check.
    for (int count : {32768, 600000}) {
        std::string format;
        for (int i = 0; i < count; ++i) format += "%d";
        EXPECT_THROW(h.kernel().create("sprintf " + format), KernelError);
        EXPECT_EQ(h.take_console(), Lines{error_line("sprintf: the format has " + std::to_string(count) +
                                                     " conversions, more than the 32767 values one message holds")});
    }
}

TEST_F(StandardLists, SymbolsAndText) {
    // separator without an argument joins with nothing between, so 1 2 3 becomes "123". fromsymbol
    // reads its text as a message, so the symbol "bang" comes out as a bang. For regexp the match
    // goes out first, then the groups, then the replaced text; an expression without groups sends
    // nothing from the second outlet.
    run({
        {"tosymbol", {{"separator"}, {"list", {1, 2, 3}}}, {symbol_out(0, "123")}},
        {"tosymbol", {{"bang"}, {"float", {0.5}}}, {symbol_out(0, "bang"), symbol_out(0, "0.5")}},
        {"fromsymbol", {{"symbol", {"bang"}}, {"int", {3}}, {"symbol", {"foo 1"}}},
         {bang_out(0), int_out(0, 3), {0, "foo", {1}}}},
        {"fromsymbol", {{"separator", {","}}, {"symbol", {"1,2"}}}, {list_out(0, {1, 2})}},
        {"regexp b+", {{"substitute", {"X"}}, {"symbol", {"abbc"}}}, {{2, "bb", {}}, {0, "aXc", {}}}},
        {"regexp (a)(b)? %2%1", {{"symbol", {"ab"}}}, {{2, "ab", {}}, {1, "a", {"b"}}, {0, "ba", {}}}},
    });
    expect_refused("regexp (", "regexp: \"(\" is not a regular expression: missing closing parenthesis (at character 1)");
}

// Perl-compatible: every match, the groups of each, inline options, and
// substitutions with groups and percent signs.
TEST_F(StandardLists, RegexpFindsEveryMatch) {
    // Four backslashes in this source are two in the box text, which the box reads as one. All
    // matches of a text go out as one message, and a group that took no part adds no item: in
    // "a1b2x" the first match has no x, so the groups are 1, 2 and x. %%1 is a plain "%1".
    // substitute without arguments turns replacing off, and a text with no match leaves whole by
    // the last outlet.
    run({
        {"regexp (?i:ab)", {{"symbol", {"xABy"}}}, {{2, "AB", {}}}},
        {"regexp .+\\\\.(?i:aiff?|wave?)$", {{"symbol", {"kick.WAV"}}, {"symbol", {"kick.mp3"}}},
         {{2, "kick.WAV", {}}, {3, "kick.mp3", {}}}},
        {"regexp (\\\\d)(x)?", {{"symbol", {"a1b2x"}}}, {list_out(2, {1, "2x"}), list_out(1, {1, 2, "x"})}},
        // An empty match right after a match counts, as in Perl.
        {"regexp a* -", {{"symbol", {"baac"}}}, {{2, "aa", {}}, {0, "-b--c-", {}}}},
        {"regexp é .", {{"symbol", {"café"}}}, {{2, "é", {}}, {0, "caf.", {}}}},
        {"regexp (\\\\d+) %%1=%1", {{"symbol", {"v7"}}}, {int_out(2, 7), int_out(1, 7), {0, "v%1=7", {}}}},
        {"regexp x", {{"substitute"}, {"symbol", {"axb"}}}, {{2, "x", {}}}},
        // A group the expression lacks is empty.
        {"regexp (a) %9-%1", {{"symbol", {"a"}}}, {{2, "a", {}}, {1, "a", {}}, {0, "-a", {}}}},
        {"regexp", {{"symbol", {"any"}}}, {{3, "any", {}}}},
        // tosymbol: 0 atoms (`01` reads as 1), 1 the left outlet one symbol,
        // 2 every outlet symbols.
        {"regexp (\\\\d+) x", {{"symbol", {"a01 b"}}}, {int_out(2, 1), int_out(1, 1), {0, "ax", {"b"}}}},
        {"regexp (\\\\d+) x", {{"tosymbol", {1}}, {"symbol", {"a01 b"}}}, {int_out(2, 1), int_out(1, 1), symbol_out(0, "ax b")}},
        {"regexp (\\\\d+) x", {{"tosymbol", {2}}, {"symbol", {"a01 b"}}, {"symbol", {"c"}}},
         {symbol_out(2, "01"), symbol_out(1, "01"), symbol_out(0, "ax b"), symbol_out(3, "c")}},
        {"regexp b", {{"legacyoutputorder", {1}}, {"symbol", {"b"}}}, {{2, "b", {}}}},
    });
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A long text, deep nesting and an expression that backtracks without end
// are matched in bounded work or refused with one line, never a crash or a
// hang.
TEST_F(StandardLists, RegexpWorkIsBounded) {
    // The match is the whole text: longer than a symbol made from data may be.
    Box alternatives = h.make("regexp (a|b)*");
    alternatives.send("symbol", {repeated("ab", 10000)});
    // The 20000 characters of the match are dropped with a line, but group 1 holds only its last
    // round, "b", and still goes out.
    EXPECT_EQ(alternatives.take(), (Sends{{1, "b", {}}}));
    EXPECT_EQ(h.take_console(), (Lines{error_line("regexp: a word of the text is 20000 characters long, more than the "
                                                  "2048 a symbol holds; it is dropped")}));

    // Without a "b" in the text the engine need not try.
    Box required = h.make("regexp (a*)*b");
    required.send("symbol", {repeated("a", 20)});
    EXPECT_EQ(required.take(), (Sends{{3, repeated("a", 20), {}}}));

    // With two possible last letters no single one is required. The engine has to try the ways to
    // split the run of a's between the two stars, and they double with each letter, so 20
    // characters already reach the limit.
    Box backtracking = h.make("regexp (a*)*(b|c)");
    backtracking.send("symbol", {repeated("a", 20)});
    backtracking.send("symbol", {repeated("a", 2000)});
    // Reaching the limit is not a miss: the text does not come out of the outlet for texts that do
    // not match, and an error line is left instead.
    EXPECT_EQ(backtracking.take(), Sends{});
    EXPECT_EQ(h.take_console(),
              (Lines{error_line("regexp: matching a text of 20 characters went past the limit of its work (match limit "
                                "exceeded); the message is dropped"),
                     error_line("regexp: matching a text of 2000 characters went past the limit of its work (match "
                                "limit exceeded); the message is dropped")}));
    // The same box still matches after two refusals, so hitting the limit leaves nothing behind in
    // it.
    backtracking.send("symbol", {"aab"});
    // The last round of (a*)* matched nothing: group 1 is empty.
    EXPECT_EQ(backtracking.take(), (Sends{{2, "aab", {}}, {1, "b", {}}}));

    // Refused while the expression is compiled, at character 251, long before the end of the 20000
    // levels. The line quotes the first 80 characters only.
    std::string nested = repeated("(", 20000) + "a" + repeated(")", 20000);
    expect_refused("regexp " + nested, "regexp: \"" + repeated("(", 80) +
                                           "...\" is not a regular expression: parentheses are too deeply nested (at "
                                           "character 251)");
}

}  // namespace
