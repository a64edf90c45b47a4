// The standard objects as a patch uses them: trigger order, uzi counts, metro
// and delay in logical time, message boxes with $n, commas and sends to
// names, lists, counting, arithmetic, select and gate.
#include "harness.h"
#include "mass/mass.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace sprung;
using namespace sprung::testing;

namespace {

class StandardObjects : public ::testing::Test {
protected:
    StandardObjects() { register_standard_objects(h.kernel()); }

    // For objects made from a box class and its contents, such as message or toggle. Those named
    // by the first word of their text go through the harness's make instead.
    Box box(std::string_view maxclass, std::string_view text = "") {
        return Box(h, create_box_object(h.kernel(), maxclass, text));
    }
    Box message(std::string_view text) { return box("message", text); }
    void advance_to(double ms) { h.kernel().advance_to(ms); }

    Harness h;
};

// One object, one message in, what it sends.
struct Case {
    std::string object;
    Input in;
    Sends expected;
};

// Runs each case on an object of its own, so nothing stored by one case reaches the next. The
// console must stay empty too: a case with the right output and a complaint still fails.
void run_cases(StandardObjects& fixture, Harness& h, const std::vector<Case>& cases) {
    (void)fixture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object + " <- " + c.in.message);
        Box b = h.make(c.object);
        send_input(b, c.in);
        EXPECT_EQ(b.take(), c.expected);
        EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{});
        h.destroy(b);
    }
}

// Outlets fire from the right. A constant such as 5 or reset goes out whatever came in, and a word
// arriving at a number outlet gives 0. With s, the word that starts the message goes out and its
// arguments are dropped. Without arguments there are two int outlets, so 3.9 gives 3 twice.
TEST_F(StandardObjects, TriggerSendsRightToLeftConvertingEachOutlet) {
    run_cases(*this, h, {
        {"t b i f", {"float", {2.5}}, {float_out(2, 2.5), int_out(1, 2), bang_out(0)}},
        {"trigger b i f", {"int", {7}}, {float_out(2, 7.0), int_out(1, 7), bang_out(0)}},
        {"t l s a", {"foo", {1, 2}},
         {{2, "foo", {1, 2}}, {1, "symbol", {"foo"}}, list_out(0, {"foo", 1, 2})}},
        {"t l", {"list", {1, 2.5}}, {list_out(0, {1, 2.5f})}},
        {"t 5 1.5 reset", {"bang", {}}, {{2, "reset", {}}, float_out(1, 1.5f), int_out(0, 5)}},
        {"t", {"float", {3.9}}, {int_out(1, 3), int_out(0, 3)}},
        {"t f i", {"foo", {}}, {int_out(1, 0), float_out(0, 0.0)}},
    });
}

// The double 0.1 must come out unchanged. Passing through a 32-bit float on the way would alter
// its last digits and fail the comparison.
TEST_F(StandardObjects, TriggerPassesTheSendersDoubleOn) {
    Box t = h.make("t f a");
    t.send_float(0.1);
    EXPECT_EQ(t.take(), (Sends{float_out(1, 0.1), float_out(0, 0.1)}));
}

TEST_F(StandardObjects, UziSendsIndexThenBangEachRoundThenDone) {
    Box uzi = h.make("uzi 3");
    uzi.bang();
    EXPECT_EQ(uzi.take(), (Sends{int_out(2, 1), bang_out(0), int_out(2, 2), bang_out(0), int_out(2, 3),
                                 bang_out(0), bang_out(1)}));
    // The second argument is the first index, so a count of 2 from 0 sends 0 and 1.
    Box from_zero = h.make("uzi 2 0");
    from_zero.bang();
    EXPECT_EQ(from_zero.take(), (Sends{int_out(2, 0), bang_out(0), int_out(2, 1), bang_out(0), bang_out(1)}));
}

// The right inlet stores the count without starting, while the left one stores it and runs. A
// count of 0 or less makes no rounds but still sends the final bang.
TEST_F(StandardObjects, UziCountFromEitherInlet) {
    Box uzi = h.make("uzi 5");
    uzi.send_int(1, 1);
    EXPECT_EQ(uzi.take(), Sends{});
    uzi.bang();
    EXPECT_EQ(uzi.take(), (Sends{int_out(2, 1), bang_out(0), bang_out(1)}));
    uzi.send_int(0);
    EXPECT_EQ(uzi.take(), (Sends{bang_out(1)}));
    uzi.send_int(-4);
    EXPECT_EQ(uzi.take(), (Sends{bang_out(1)}));
}

// The index goes from uzi to select, whose match fires the message box, which sends the stop word
// back into uzi while it is still in round 2. The bang that ends the whole run must wait until the
// resumed rounds 3 to 5 are done.
TEST_F(StandardObjects, UziBreakAndPauseBothResume) {
    for (const char* stop_word : {"break", "pause"}) {
        SCOPED_TRACE(stop_word);
        Box uzi = h.make("uzi 5");
        Box at_two = h.make("sel 2");
        Box stop = message(stop_word);
        h.connect(uzi, 2, at_two, 0);
        h.connect(at_two, 0, stop, 0);
        h.connect(stop, 0, uzi, 0);
        // The round that asked for the stop ends with its bang.
        uzi.bang();
        EXPECT_EQ(uzi.take(), (Sends{int_out(2, 1), bang_out(0), int_out(2, 2), bang_out(0)}));
        uzi.send("resume");
        EXPECT_EQ(uzi.take(), (Sends{int_out(2, 3), bang_out(0), int_out(2, 4), bang_out(0), int_out(2, 5),
                                     bang_out(0), bang_out(1)}));
    }
}

// Started at 3, the metro ticks at 13, then at 23, 33 and 43, which are the three bangs counted
// after the advance to 43. The tick due at 53 keeps its time when the interval changes to 25, and
// the one after it falls at 78.
TEST_F(StandardObjects, MetroBangsAtOnceThenEveryIntervalOfLogicalTime) {
    Box metro = h.make("metro 10");
    advance_to(3);
    metro.bang();
    EXPECT_EQ(metro.take(), (Sends{bang_out(0)}));
    advance_to(12.9);
    EXPECT_EQ(metro.take(), Sends{});
    advance_to(13);
    EXPECT_EQ(metro.take(), (Sends{bang_out(0)}));
    advance_to(43);
    EXPECT_EQ(metro.take().size(), 3u);
    EXPECT_EQ(h.kernel().next_clock_time(), 53.0);

    metro.send_float(25, 1);  // the new interval counts from the next tick
    advance_to(53);
    EXPECT_EQ(metro.take().size(), 1u);
    EXPECT_EQ(h.kernel().next_clock_time(), 78.0);

    metro.send("stop");
    advance_to(500);
    EXPECT_EQ(metro.take(), Sends{});
    // Stopping must also take the clock out of the kernel, not just keep the bangs from going out.
    EXPECT_FALSE(h.kernel().next_clock_time().has_value());
}

TEST_F(StandardObjects, MetroStartsOnNonZeroAndStopsOnZero) {
    Box metro = h.make("metro");  // 5 ms by default
    metro.send_int(1);
    advance_to(20);
    // The bangs at 0, 5, 10, 15 and 20: the one at the start counts, and so does the one at the
    // very time advanced to.
    EXPECT_EQ(metro.take().size(), 5u);
    metro.send_float(0);
    advance_to(40);
    EXPECT_EQ(metro.take(), Sends{});
}

// At one millisecond, four milliseconds hold five bangs, at 0, 1, 2, 3 and 4. An interval of 0 or
// less taken as it is would never move time on, and a comparison with not-a-number is false, so
// that case needs catching too.
TEST_F(StandardObjects, MetroIntervalBelowOneMillisecondCountsAsOne) {
    for (double interval : {0.0, -5.0, 0.5, std::nan("")}) {
        SCOPED_TRACE(interval);
        Box metro = h.make("metro");
        metro.send_float(interval, 1);
        metro.bang();
        // The cases share one kernel whose time runs on, so the target is counted from the current
        // time.
        advance_to(h.kernel().logical_time() + 4);
        EXPECT_EQ(metro.take().size(), 5u);
        h.destroy(metro);
    }
}

// The stop comes back while the metro is still sending its first bang. A metro that set its next
// tick after sending, without looking at its state again, would undo the stop.
TEST_F(StandardObjects, MetroStoppedByItsOwnBangStaysStopped) {
    Box metro = h.make("metro 10");
    Box stop = message("stop");
    h.connect(metro, 0, stop, 0);
    h.connect(stop, 0, metro, 0);
    metro.bang();
    advance_to(100);
    EXPECT_EQ(metro.take(), (Sends{bang_out(0)}));
}

TEST_F(StandardObjects, DelayBangsOnceAfterItsTime) {
    Box delay = h.make("delay 100");
    delay.bang();
    advance_to(99.5);
    EXPECT_EQ(delay.take(), Sends{});
    advance_to(100);
    EXPECT_EQ(delay.take(), (Sends{bang_out(0)}));
    advance_to(1000);
    EXPECT_EQ(delay.take(), Sends{});
}

// The bang at 50 moves the end from 100 to 150, so nothing has come by 149, and the stop then
// cancels it.
TEST_F(StandardObjects, DelayRestartsStopsAndTakesNewTimes) {
    Box delay = h.make("delay 100");
    delay.bang();
    advance_to(50);
    delay.bang();  // starts again from now
    advance_to(149);
    EXPECT_EQ(delay.take(), Sends{});
    delay.send("stop");
    advance_to(400);
    EXPECT_EQ(delay.take(), Sends{});

    delay.send_float(20, 1);
    delay.bang();
    EXPECT_EQ(h.kernel().next_clock_time(), 420.0);
    // The pending bang at 420 is replaced, not joined: 400 plus 5 is the one time left, and a
    // single bang follows.
    delay.send_int(5);  // sets the time and starts
    EXPECT_EQ(h.kernel().next_clock_time(), 405.0);
    advance_to(500);
    EXPECT_EQ(delay.take(), (Sends{bang_out(0)}));
}

// A loadbang answers a bang and its own name alike, and a button turns whatever arrives into a
// bang.
TEST_F(StandardObjects, LoadbangButtonToggle) {
    Box loadbang = h.make("loadbang");
    loadbang.bang();
    loadbang.send("loadbang");
    EXPECT_EQ(loadbang.take(), (Sends{bang_out(0), bang_out(0)}));
    EXPECT_EQ(h.kernel().class_info("loadbang").messages, (std::vector<std::string>{"bang", "loadbang"}));

    Box button = box("button");
    button.send_float(3.5);
    button.send("foo", {1});
    EXPECT_EQ(button.take(), (Sends{bang_out(0), bang_out(0)}));

    Box toggle = box("toggle");
    toggle.bang();
    toggle.bang();
    toggle.send_int(5);
    toggle.send_float(0);
    // Set stores the state without sending. The toggle is therefore on when the last bang comes,
    // which turns it off and sends 0.
    toggle.send("set", {1});
    // A number goes through as it is: 5 turns it on and sends 5.
    EXPECT_EQ(toggle.take(), (Sends{int_out(0, 1), int_out(0, 0), int_out(0, 5), int_out(0, 0)}));
    toggle.bang();
    EXPECT_EQ(toggle.take(), (Sends{int_out(0, 0)}));
}

// The integer box cuts toward zero, so -2.7 gives -2, not -3. Its set is silent until the bang.
// The float box stores 32 bits, so 0.1 comes out as 0.1f and not as the double that was sent.
TEST_F(StandardObjects, NumberBoxesKeepTheirKind) {
    Box number = box("number");
    EXPECT_EQ(outlet_count(number.object()), 2);
    number.send_float(2.7);
    number.send_float(-2.7);
    number.send("set", {9});
    number.bang();
    EXPECT_EQ(number.take(), (Sends{int_out(0, 2), int_out(0, -2), int_out(0, 9)}));

    Box flonum = box("flonum");
    flonum.send_int(3);
    flonum.send_float(0.1);
    EXPECT_EQ(flonum.take(), (Sends{float_out(0, 3.0f), float_out(0, 0.1f)}));
}

// Asking is_standard_box first tells whether a class can be made this way. Creating one that
// cannot throws KernelError.
TEST_F(StandardObjects, OnlyBoxClassesAreMadeFromBoxes) {
    for (std::string_view maxclass : {"message", "button", "toggle", "number", "flonum"})
        EXPECT_TRUE(is_standard_box(maxclass)) << maxclass;
    EXPECT_FALSE(is_standard_box("newobj"));
    EXPECT_FALSE(is_standard_box("comment"));
    EXPECT_THROW(create_box_object(h.kernel(), "comment", "x"), KernelError);
}

// A message box's contents, one message in, what leaves its outlet.
struct MessageCase {
    std::string text;
    Input in;
    Sends expected;
};

// Each `$n` keeps the last item n that came, whatever message brought it.
TEST_F(StandardObjects, MessageBoxArgumentsKeepTheirLastValue) {
    // The int 7 replaces $1 and leaves $2 at 2. The bang changes neither. The word foo then
    // becomes $1, and standing first it is the message's name, with the old 2 as its argument.
    Box b = message("$1 $2");
    b.send("list", {1, 2});
    b.send_int(7);
    b.bang();
    b.send("foo", {});
    EXPECT_EQ(b.take(), (Sends{list_out(0, {1, 2}), list_out(0, {7, 2}), list_out(0, {7, 2}), {0, "foo", {2}}}));
}

TEST_F(StandardObjects, MessageBoxSubstitutesArgumentsAndSplitsAtCommas) {
    // An argument that has never come counts as 0, so "$3 $1" after the list 1 2 gives 0 1.
    // Placeholders have one digit, and $10 stays plain text. A backslash takes the meaning from $
    // and the comma, and quotes keep "a b" as one item. A leading int or float names the type, so
    // "int 2.7" sends 2.
    const std::vector<MessageCase> cases = {
        {"1 2 3", {"bang", {}}, {list_out(0, {1, 2, 3})}},
        {"bang", {"int", {4}}, {bang_out(0)}},
        {"2.5", {"bang", {}}, {float_out(0, 2.5)}},
        {"$1", {"int", {3}}, {int_out(0, 3)}},
        {"$1", {"float", {0.5}}, {float_out(0, 0.5)}},
        {"$2 $1", {"list", {1, 2}}, {list_out(0, {2, 1})}},
        {"setX $1", {"float", {2.5}}, {{0, "setX", {2.5f}}}},
        {"$1 $2", {"foo", {7}}, {{0, "foo", {7}}}},
        {"$1", {"symbol", {"bar"}}, {{0, "bar", {}}}},
        {"$3 $1", {"list", {1, 2}}, {list_out(0, {0, 1})}},
        {"$1", {"bang", {}}, {int_out(0, 0)}},
        {"1, 2, foo", {"bang", {}}, {int_out(0, 1), int_out(0, 2), {0, "foo", {}}}},
        {"a $1,b $1", {"int", {5}}, {{0, "a", {5}}, {0, "b", {5}}}},
        {"set $1 $2, bang", {"list", {3, 4}}, {{0, "set", {3, 4}}, bang_out(0)}},
        {"\\$1 \"a b\" \\,", {"bang", {}}, {{0, "$1", {"a b", ","}}}},
        {"float 0.5", {"bang", {}}, {float_out(0, 0.5)}},
        {"int 3", {"bang", {}}, {int_out(0, 3)}},
        {"int 2.7", {"bang", {}}, {int_out(0, 2)}},
        {"$10", {"int", {1}}, {{0, "$10", {}}}},
        {"", {"bang", {}}, {}},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE("[" + c.text + "] <- " + c.in.message);
        Box b = message(c.text);
        send_input(b, c.in);
        EXPECT_EQ(b.take(), c.expected);
        h.destroy(b);
    }
}

TEST_F(StandardObjects, MessageBoxSemicolonsSendToNames) {
    Box foo = h.make("r foo");
    Box bar = h.make("receive bar");
    // What stands before the first semicolon leaves by the outlet. After a semicolon the first
    // word names the receiver and holds across commas, so foo gets both 1.5 and 7. The line break
    // before the last foo is skipped, and a name with nothing after it sends a bang.
    Box m = message("out $1; foo $1, 7; bar baz $2;\rfoo");
    m.send("list", {1.5, 2});
    EXPECT_EQ(m.take(), (Sends{{0, "out", {1.5f}}}));
    EXPECT_EQ(foo.take(), (Sends{float_out(0, 1.5f), int_out(0, 7), bang_out(0)}));
    EXPECT_EQ(bar.take(), (Sends{{0, "baz", {2}}}));
}

// The box can be made, and the fault shows when it sends: it posts an error and nothing is thrown.
TEST_F(StandardObjects, MessageBoxSendAfterSemicolonNeedsAName) {
    Box m = message("; 5 foo");
    m.bang();
    EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{error_line("message: a send after ';' starts with a name, not 5")});
}

// A text of more items than one message carries makes no box, and says why.
TEST_F(StandardObjects, MessageBoxOfTooLongATextIsRefused) {
    std::string text;
    // The loop includes its upper limit and so writes 32768 items, one more than a 16-bit count
    // can hold.
    for (int i = 0; i <= INT16_MAX; ++i) text += "1 ";
    EXPECT_THROW(create_box_object(h.kernel(), "message", text), KernelError);
    EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{error_line(
                                    "message: 32768 items, more than the 32767 that one message carries")});
    // Dropping the last two characters removes one "1 " and leaves 32767 items, the largest text
    // that must still work.
    text.resize(text.size() - 2);
    Box m = message(text);
    m.bang();
    EXPECT_EQ(m.take().at(0).atoms.size(), 32767u);
}

// Set, append and prepend edit the contents without sending, and after them the box reads y x 1 2.
// The right inlet replaces the contents with whatever arrives, so 4.5 is overwritten before a bang
// can send it.
TEST_F(StandardObjects, MessageBoxSetAppendPrependAndRightInlet) {
    Box m = message("b");
    m.send("set", {"x", 1});
    EXPECT_EQ(m.take(), Sends{});
    m.send("append", {2});
    m.send("prepend", {"y"});
    m.bang();
    EXPECT_EQ(m.take(), (Sends{{0, "y", {"x", 1, 2}}}));
    m.send_float(4.5, 1);
    m.send("set", {"z"}, 1);  // at the right inlet "set" is contents too
    m.bang();
    m.send("foo", {1}, 1);
    m.bang();
    EXPECT_EQ(m.take(), (Sends{{0, "set", {"z"}}, {0, "foo", {1}}}));
}

// Sending 1 fires the setter, whose "set 9" comes back into the right inlet and replaces the
// contents before 2 has gone out. The run under way must go on with the old contents, and the next
// bang shows the new ones.
TEST_F(StandardObjects, MessageBoxChangedWhileSendingFinishesWhatItStarted) {
    Box m = message("1, 2");
    Box setter = message("set 9");
    h.connect(m, 0, setter, 0);
    h.connect(setter, 0, m, 1);
    m.bang();
    EXPECT_EQ(m.take(), (Sends{int_out(0, 1), int_out(0, 2)}));
    m.bang();
    EXPECT_EQ(m.take(), (Sends{{0, "set", {9}}}));
}

// The mass is bound to the same name as the two receivers, so one send reaches all three. The
// float changes the mass's F and gives no output, while setX makes the mass send its new position.
TEST_F(StandardObjects, SendReachesEveryReceiverAndTheBoundMass) {
    Box m = h.make("mass ball 1 0");
    Box first = h.make("r ball");
    Box second = h.make("r ball");
    Box s = h.make("s ball");
    s.send_float(3);
    EXPECT_EQ(first.take(), (Sends{float_out(0, 3.0f)}));
    EXPECT_EQ(second.take(), (Sends{float_out(0, 3.0f)}));
    EXPECT_EQ(m.record<t_mass>().F, 3.0f);

    s.send("setX", {2});
    EXPECT_EQ(first.take(), (Sends{{0, "setX", {2}}}));
    EXPECT_EQ(second.take(), (Sends{{0, "setX", {2}}}));
    EXPECT_EQ(m.take(), (Sends{float_out(0, 2.0)}));
    s.bang();
    EXPECT_EQ(second.take(), (Sends{bang_out(0)}));
}

// Set moves the receiver to another name, so it no longer hears the old one. The return value of
// send_to_name tells whether anything is bound to the name, and it is false again once the
// receiver is destroyed.
TEST_F(StandardObjects, ReceiversComeAndGo) {
    Box r = h.make("r here");
    Box s = h.make("send here");
    EXPECT_FALSE(h.send_to_name("elsewhere", "bang"));
    r.send("set", {"elsewhere"});
    s.bang();
    EXPECT_EQ(r.take(), Sends{});
    EXPECT_TRUE(h.send_to_name("elsewhere", "bang"));
    EXPECT_EQ(r.take(), (Sends{bang_out(0)}));
    h.destroy(r);
    EXPECT_FALSE(h.send_to_name("elsewhere", "bang"));
}

// Without an argument the prefix is the object's own name. The words list and symbol are left out
// of the line, while another message name such as position2D is printed before its arguments.
TEST_F(StandardObjects, PrintPostsNameAndItems) {
    Box plain = h.make("print");
    Box named = h.make("print out");
    plain.bang();
    named.send("list", {1, 2.5, "foo"});
    named.send_float(0.1);
    named.send("position2D", {1.5, -2});
    named.send("symbol", {"word"});
    EXPECT_EQ(h.take_console(), (std::vector<ConsoleLine>{post_line("print: bang"), post_line("out: 1 2.5 foo"),
                                                          post_line("out: 0.1"), post_line("out: position2D 1.5 -2"),
                                                          post_line("out: word")}));
}

// Only the left inlet sends, and values take the type of their slot, so 2.7 becomes 2. A list
// fills slots from the inlet it enters, so at the second inlet 5 and bar go to slots 1 and 2, and
// the 3 in slot 0 stays.
TEST_F(StandardObjects, PackHotLeftColdRight) {
    Box pack = h.make("pack 0 0. s");
    EXPECT_EQ(inlet_count(pack.object()), 3);
    pack.send_float(1.5, 1);
    pack.send("symbol", {"foo"}, 2);
    EXPECT_EQ(pack.take(), Sends{});
    pack.send_float(2.7);
    pack.send("list", {3, 4});
    pack.bang();
    EXPECT_EQ(pack.take(), (Sends{list_out(0, {2, 1.5f, "foo"}), list_out(0, {3, 4.0f, "foo"}),
                                  list_out(0, {3, 4.0f, "foo"})}));
    pack.send("list", {5, "bar"}, 1);  // from the inlet it comes in on
    EXPECT_EQ(pack.take(), Sends{});
    pack.bang();
    EXPECT_EQ(pack.take(), (Sends{list_out(0, {3, 5.0f, "bar"})}));
}

// Two int slots are the default. The symbol overwrites the stored 7 with 0 instead of being
// ignored, and this happens without a console message.
TEST_F(StandardObjects, PackStoresZeroForASymbolInANumberSlot) {
    Box pack = h.make("pack");
    pack.send_int(7, 1);
    pack.send("symbol", {"foo"}, 1);
    pack.send("list", {1, "bar"});
    EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{});
    EXPECT_EQ(pack.take(), (Sends{list_out(0, {1, 0})}));
}

// Surplus items are dropped, and outlets without an item stay silent: two items into three slots
// leave the third quiet. For a named message the name counts as the first item, so "foo 0.5" fills
// the symbol slot and the float slot.
TEST_F(StandardObjects, UnpackSendsRightToLeftInTheSlotsTypes) {
    run_cases(*this, h, {
        {"unpack 0 0. s", {"list", {1.9, 2, "foo"}},
         {{2, "symbol", {"foo"}}, float_out(1, 2.0), int_out(0, 1)}},
        {"unpack", {"list", {1, 2, 3}}, {int_out(1, 2), int_out(0, 1)}},
        {"unpack f f f", {"list", {1, 2}}, {float_out(1, 2.0), float_out(0, 1.0)}},
        {"unpack s f", {"foo", {0.5}}, {float_out(1, 0.5f), {0, "symbol", {"foo"}}}},
        {"unpack f", {"float", {0.1}}, {float_out(0, 0.1)}},
    });
}

TEST_F(StandardObjects, RouteByFirstItem) {
    Box route = h.make("route foo 3 bang");
    const std::vector<std::pair<Input, Sends>> cases = {
        {{"foo", {1, 2}}, {list_out(0, {1, 2})}},
        {{"foo", {"bar", 1}}, {{0, "bar", {1}}}},
        {{"foo", {2.5}}, {float_out(0, 2.5f)}},
        {{"foo", {}}, {bang_out(0)}},
        {{"int", {3}}, {bang_out(1)}},
        {{"float", {3.0}}, {bang_out(1)}},
        {{"list", {3, 9}}, {int_out(1, 9)}},
        {{"list", {3, "bar", 4}}, {{1, "bar", {4}}}},
        {{"symbol", {"foo"}}, {bang_out(0)}},
        {{"bang", {}}, {bang_out(2)}},
        {{"baz", {1}}, {{3, "baz", {1}}}},
        {{"float", {0.1}}, {float_out(3, 0.1)}},
        {{"list", {4, 5}}, {list_out(3, {4, 5})}},
    };
    for (const auto& [in, expected] : cases) {
        SCOPED_TRACE(in.message);
        send_input(route, in);
        EXPECT_EQ(route.take(), expected);
    }
}

// The name of a named message is kept as an item, as in "set foo 1", and so is the word bang, but
// the word list is dropped. The first added word becomes the new message name. Added before a
// list, a number leaves it a list.
TEST_F(StandardObjects, PrependAndAppend) {
    run_cases(*this, h, {
        {"prepend set", {"int", {5}}, {{0, "set", {5}}}},
        {"prepend set", {"foo", {1}}, {{0, "set", {"foo", 1}}}},
        {"prepend set", {"list", {1, 2}}, {{0, "set", {1, 2}}}},
        {"prepend 1", {"list", {2, 3}}, {list_out(0, {1, 2, 3})}},
        {"prepend a b", {"bang", {}}, {{0, "a", {"b", "bang"}}}},
        {"append a b", {"bang", {}}, {{0, "bang", {"a", "b"}}}},
        {"append 9", {"foo", {}}, {{0, "foo", {9}}}},
        {"append 9", {"int", {1}}, {list_out(0, {1, 9})}},
        {"append x y", {"list", {1, 2}}, {list_out(0, {1, 2, "x", "y"})}},
        {"append", {"float", {0.5}}, {float_out(0, 0.5)}},
    });
}

TEST_F(StandardObjects, CounterWrapsAndFlagsItsEnds) {
    // A lone argument is the maximum, counted up to from 0. On reaching 2 the outlets fire from
    // the right: how often the end was reached, then the flag 1, then the count. The next count
    // puts the flag back to 0 first.
    Box up = h.make("counter 2");
    for (int i = 0; i < 4; ++i) up.bang();
    EXPECT_EQ(up.take(), (Sends{int_out(0, 0), int_out(0, 1), int_out(3, 1), int_out(2, 1), int_out(0, 2),
                                int_out(2, 0), int_out(0, 0)}));

    // The arguments are direction, minimum and maximum. Counting down starts at the maximum, and
    // the flag for its end leaves by the second outlet instead of the third.
    Box down = h.make("counter 1 1 3");
    for (int i = 0; i < 4; ++i) down.bang();
    EXPECT_EQ(down.take(), (Sends{int_out(0, 3), int_out(0, 2), int_out(3, 1), int_out(1, 1), int_out(0, 1),
                                  int_out(1, 0), int_out(0, 3)}));

    // Direction 2 goes up and down in turn. It turns at the ends without repeating them, which
    // gives 0 1 2 1 0 1 2.
    Box both = h.make("counter 2 0 2");
    std::vector<long> counts;
    for (int i = 0; i < 7; ++i) {
        both.bang();
        for (const Sent& s : both.take())
            if (s.outlet == 0) counts.push_back(static_cast<long>(s.atoms[0].number));
    }
    EXPECT_EQ(counts, (std::vector<long>{0, 1, 2, 1, 0, 1, 2}));
}

TEST_F(StandardObjects, CounterHoldsAtTheEndsOfTheIntRange) {
    // Minimum and maximum are the same number, so each count reaches an end. The flags alternate
    // between the upper and the lower end and the count of ends goes 1, 2, 3, while the number
    // must not step below the range.
    Box both = h.make("counter 2 -2147483648 -2147483648");
    Box up = h.make("counter 0 2147483646 2147483647");
    for (int i = 0; i < 3; ++i) {
        both.bang();
        up.bang();
    }
    // Written as a subtraction because 2147483648 alone does not fit a 32-bit long, so the minus
    // sign would come too late.
    long lowest = -2147483647L - 1;
    EXPECT_EQ(both.take(), (Sends{int_out(3, 1), int_out(2, 1), int_out(0, lowest), int_out(3, 2), int_out(2, 0),
                                  int_out(1, 1), int_out(0, lowest), int_out(3, 3), int_out(2, 1), int_out(1, 0),
                                  int_out(0, lowest)}));
    std::vector<long> counts;
    for (const Sent& s : up.take())
        if (s.outlet == 0) counts.push_back(static_cast<long>(s.atoms[0].number));
    // After the largest int the counter wraps to its minimum. Working out the next value as one
    // more would overflow.
    EXPECT_EQ(counts, (std::vector<long>{2147483646, 2147483647, 2147483646}));
}

// Two arguments are the minimum and the maximum, so counting runs from 5 to 10 and upward. Set and
// the third inlet choose the next count without sending.
TEST_F(StandardObjects, CounterJumpsSetsAndResets) {
    Box counter = h.make("counter 5 10");
    counter.send_int(8);  // counted like a bang: the value does not matter
    counter.bang();
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 5), int_out(0, 6)}));
    counter.send("set", {6});
    counter.bang();
    counter.send("reset");
    counter.bang();
    counter.send_int(7, 2);  // the next count, from the third inlet
    counter.bang();
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 6), int_out(0, 5), int_out(0, 7)}));
    // The direction changes too late for the next count: after 7 the 8 is already lined up, so it
    // still goes out.
    counter.send_int(1, 1);  // now counting down
    counter.bang();
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 8)}));
    counter.send_int(6, 4);  // a new maximum, from the fifth inlet
    // Reset returns to the start that fits the direction. Counting down, that is the maximum, so
    // the 6 shows both the new maximum and the new direction.
    counter.send("reset");
    counter.bang();
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 6)}));
}

// The third to fifth inlets: a number or a bang there.
TEST_F(StandardObjects, CounterRightInletsJumpAndReset) {
    Box counter = h.make("counter 1 8");
    counter.send_int(5, 3);  // sent at once, no flags; counting goes on from it
    counter.bang();
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 5), int_out(0, 6)}));
    counter.bang(4);  // to the maximum, sent at once without the overflow flag
    counter.bang();
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 8), int_out(0, 1)}));
    counter.bang(3);  // to the minimum at once
    // After the 1 just sent, the next count would have been 2. The second 1 in the expectation
    // comes from this bang.
    counter.bang(2);  // the next count is the minimum
    counter.bang();
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 1), int_out(0, 1)}));
    // As 2 is already lined up it still goes out, and the downward step shows in the count after
    // it, 1, which is the minimum and brings the flags.
    counter.bang(1);  // turns the direction round
    counter.bang();
    counter.bang();
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 2), int_out(3, 1), int_out(1, 1), int_out(0, 1)}));
}

TEST_F(StandardObjects, CounterMessagesAndCarryBangs) {
    Box counter = h.make("counter 0 2");
    // From here on an end is marked by a bang, and the count that leaves the end sends no 0 for
    // the flag.
    counter.send("carrybang");
    for (int i = 0; i < 4; ++i) counter.send("next");
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 0), int_out(0, 1), int_out(3, 1), bang_out(2), int_out(0, 2),
                                     int_out(0, 0)}));
    // inc and dec step up and down from the count last sent, whatever the
    // direction, and counting goes on from there.
    counter.send("jam", {1});
    // From 1, dec gives 0 and then wraps to 2, and inc wraps back to 0. These steps send no flags
    // and are not counted as reaching an end: the next time counting arrives at 2, the fourth
    // outlet says 2.
    counter.send("dec");
    counter.send("dec");
    counter.send("inc");
    counter.bang();
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 1), int_out(0, 0), int_out(0, 2), int_out(0, 0), int_out(0, 1)}));
    // setmin only sets the minimum; min sets it, jumps to it and sends it.
    counter.send("setmin", {1});
    counter.bang();
    counter.bang();
    EXPECT_EQ(counter.take(), (Sends{int_out(3, 2), bang_out(2), int_out(0, 2), int_out(0, 1)}));
    counter.send("min", {0});
    counter.bang();
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 0), int_out(0, 1)}));
}

// The range is 2 to 5, so 9 and 1 are ignored without any output. Jamming 5 sends it without flags
// although it is the maximum, and counting goes on by wrapping to 2.
TEST_F(StandardObjects, CounterJamsOnlyWithinItsRangeAndTakesFlags) {
    Box counter = h.make("counter 2 5");
    counter.send("jam", {9});
    counter.send("jam", {1});
    counter.send("jam", {5});
    // These settings make the end at 5 a bang from the third outlet where the flag 1 would
    // otherwise go.
    counter.send("flags", {1, 0});
    for (int i = 0; i < 4; ++i) counter.bang();
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 5), int_out(0, 2), int_out(0, 3), int_out(0, 4), int_out(3, 1),
                                     bang_out(2), int_out(0, 5)}));
}

// Three bangs reach 2, two decs go back to 1 and 0, and the bang then counts up to 1 again, since
// dec leaves the direction as it was.
TEST_F(StandardObjects, CounterDecCountsDownWhileCountingUp) {
    Box counter = h.make("counter 5");
    counter.bang();
    counter.bang();
    counter.bang();
    counter.send("dec");
    counter.send("dec");
    counter.bang();
    counter.send("inc");
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 0), int_out(0, 1), int_out(0, 2), int_out(0, 1), int_out(0, 0),
                                     int_out(0, 1), int_out(0, 2)}));
    // Before any count, inc and dec send the start.
    Box fresh = h.make("counter 2 9");
    fresh.send("dec");
    EXPECT_EQ(fresh.take(), (Sends{int_out(0, 2)}));
}

// In this mode a number at the third inlet becomes the minimum. Otherwise it would just choose the
// next count, the minimum would stay 0, and the step down from 4 would give 3 and not 9.
TEST_F(StandardObjects, CounterAncientModeSetsTheMinimumFromTheMiddleInlets) {
    Box counter = h.make("counter 0 9");
    counter.send("compatmode", {1});
    counter.send_int(4, 2);
    counter.bang();
    counter.send("down");
    // Going up, the next count would be 5. Setting 4 puts the counter on its minimum, where the
    // flags for the lower end are sent.
    counter.send("set", {4});
    counter.bang();
    counter.bang();  // at the minimum 4 it wraps to the maximum
    EXPECT_EQ(counter.take(), (Sends{int_out(0, 4), int_out(3, 1), int_out(1, 1), int_out(0, 4), int_out(1, 0),
                                     int_out(0, 9)}));
}

// An int argument makes the result an int: 2.7 plus 1 is 3, and -7 / 2 is cut toward zero to -3.
// Doubling 2147483647 wraps to -2. Dividing an int by 0 leaves it unchanged, and the lowest int
// divided by -1, which overflows in C++, gives itself. A list's second item replaces the right
// operand, so "+ 1" with 2 5 gives 7. A sum of 1e20 becomes the lowest int.
TEST_F(StandardObjects, ArithmeticIsIntUnlessAnArgumentIsAFloat) {
    run_cases(*this, h, {
        {"+ 1", {"int", {2}}, {int_out(0, 3)}},
        {"+ 1", {"float", {2.7}}, {int_out(0, 3)}},
        {"+ 1.5", {"int", {2}}, {float_out(0, 3.5)}},
        {"+ 0.", {"float", {0.25}}, {float_out(0, 0.25)}},
        {"+", {"int", {2}}, {int_out(0, 2)}},
        {"- 10", {"int", {3}}, {int_out(0, -7)}},
        {"* 0.5", {"int", {3}}, {float_out(0, 1.5)}},
        {"* 2", {"int", {2147483647}}, {int_out(0, -2)}},
        {"/ 2", {"int", {7}}, {int_out(0, 3)}},
        {"/ 2", {"int", {-7}}, {int_out(0, -3)}},
        {"/ 2.", {"int", {7}}, {float_out(0, 3.5)}},
        {"/ 0", {"int", {7}}, {int_out(0, 7)}},
        {"/ 0.", {"float", {7.0}}, {float_out(0, -2147483648.0)}},
        {"/", {"int", {7}}, {int_out(0, 7)}},
        {"/ -1", {"int", {-2147483647 - 1}}, {int_out(0, -2147483647 - 1)}},
        {"+ 1", {"list", {2, 5}}, {int_out(0, 7)}},
        {"- 1.", {"list", {0.5}}, {float_out(0, -0.5)}},
        {"+ 1", {"float", {1e20}}, {int_out(0, -2147483647 - 1)}},
    });
}

// The right inlet stores 10.9 as 10 and sends nothing. The bang adds it to a left value of 0, set
// changes that to 4 without sending, and the next bang gives 14.
TEST_F(StandardObjects, ArithmeticRightInletIsCold) {
    Box plus = h.make("+ 1");
    plus.send_float(10.9, 1);
    EXPECT_EQ(plus.take(), Sends{});
    plus.bang();
    plus.send("set", {4});
    plus.bang();
    plus.send_int(1);
    EXPECT_EQ(plus.take(), (Sends{int_out(0, 10), int_out(0, 14), int_out(0, 11)}));

    Box times = h.make("* 1.5");
    times.send_float(0.1);
    // The left value is kept as a 32-bit float, but the product is worked out in double, so the
    // expectation has to widen 0.1f before it multiplies.
    EXPECT_EQ(times.take(), (Sends{float_out(0, static_cast<double>(0.1f) * 1.5)}));
}

// A list gives its first item, and the float object keeps 32 bits, so 0.1 comes back as 0.1f. Too
// large a float is held at the nearer end of the range, unlike in "+", where 1e20 gives the lowest
// int.
TEST_F(StandardObjects, IntAndFloatHoldANumber) {
    run_cases(*this, h, {
        {"i 3", {"bang", {}}, {int_out(0, 3)}},
        {"int 3.9", {"bang", {}}, {int_out(0, 3)}},
        {"i", {"float", {-4.9}}, {int_out(0, -4)}},
        {"f 2", {"bang", {}}, {float_out(0, 2.0)}},
        {"float", {"float", {0.1}}, {float_out(0, 0.1f)}},
        {"f", {"int", {7}}, {float_out(0, 7.0)}},
        {"i", {"list", {3.5, 4}}, {int_out(0, 3)}},
        // Truncated toward 0 up to the ends of the 32-bit range, held there
        // beyond them; not-a-number is 0.
        {"i", {"float", {2147483647.5}}, {int_out(0, 2147483647)}},
        {"i", {"float", {2147483648.0}}, {int_out(0, 2147483647)}},
        {"i", {"float", {-2147483648.5}}, {int_out(0, -2147483647 - 1)}},
        {"i", {"float", {-2147483649.0}}, {int_out(0, -2147483647 - 1)}},
        {"i", {"float", {-INFINITY}}, {int_out(0, -2147483647 - 1)}},
        {"i", {"float", {NAN}}, {int_out(0, 0)}},
    });
    Box number = box("number");
    number.send("list", {5, 6});
    EXPECT_EQ(number.take(), (Sends{int_out(0, 5)}));
    // Both set and the right inlet store without sending, so the two bangs are what show 2 and
    // then 7.
    Box i = h.make("i");
    i.send_float(7.5, 1);
    i.send("set", {2});
    i.bang();
    i.send_float(7.5, 1);
    i.bang();
    EXPECT_EQ(i.take(), (Sends{int_out(0, 2), int_out(0, 7)}));
}

// Int keys see a float cut to an int, so 1.5 meets the key 1, while 2.5 cuts to 2, which is no
// key, and goes on to match the float key. A word matches when it comes alone: "foo 1" passes
// through whole. A bang matches none of these keys and leaves by the last outlet.
TEST_F(StandardObjects, SelectBangsTheMatchAndPassesTheRest) {
    Box sel = h.make("sel 1 foo 2.5");
    const std::vector<std::pair<Input, Sends>> cases = {
        {{"int", {1}}, {bang_out(0)}},
        {{"float", {1.0}}, {bang_out(0)}},
        {{"foo", {}}, {bang_out(1)}},
        {{"symbol", {"foo"}}, {bang_out(1)}},
        {{"float", {2.5}}, {bang_out(2)}},
        {{"int", {2}}, {int_out(3, 2)}},
        {{"float", {1.5}}, {bang_out(0)}},  // truncated to meet the int key
        {{"float", {3.5}}, {float_out(3, 3.5)}},
        {{"bar", {}}, {{3, "bar", {}}}},
        {{"foo", {1}}, {{3, "foo", {1}}}},
        {{"bang", {}}, {bang_out(3)}},
    };
    for (const auto& [in, expected] : cases) {
        SCOPED_TRACE(in.message);
        send_input(sel, in);
        EXPECT_EQ(sel.take(), expected);
    }
    // One inlet per key besides the left one, as the host's saved boxes have.
    EXPECT_EQ(inlet_count(sel.object()), 4);
}

// The new key replaces the old one, so 5 now passes through and 6 bangs. Without an argument the
// key is 0.
TEST_F(StandardObjects, SelectWithOneKeyTakesANewKeyOnTheRight) {
    Box sel = h.make("select 5");
    EXPECT_EQ(inlet_count(sel.object()), 2);
    sel.send_int(6, 1);
    EXPECT_EQ(sel.take(), Sends{});
    sel.send_int(5);
    sel.send_int(6);
    EXPECT_EQ(sel.take(), (Sends{int_out(1, 5), bang_out(0)}));
    Box zero = h.make("sel");
    zero.send_int(0);
    EXPECT_EQ(zero.take(), (Sends{bang_out(0)}));
}

TEST_F(StandardObjects, RouteAndSelectHaveAnInletForEachKey) {
    // Inlet k replaces key k; the others stay.
    Box sel = h.make("select 1 2 3");
    EXPECT_EQ(inlet_count(sel.object()), 4);
    // The fourth inlet changes the third key from 3 to 9. So 3 leaves by the last outlet, 9 bangs
    // the third, and 2 still bangs the second.
    sel.send_int(9, 3);
    sel.send_int(3);
    sel.send_int(9);
    sel.send_int(2);
    EXPECT_EQ(sel.take(), (Sends{int_out(3, 3), bang_out(2), bang_out(1)}));
    Box route = h.make("route a b");
    EXPECT_EQ(inlet_count(route.object()), 3);
    // The key b becomes c. "c 1" now sends its 1 from the second outlet, and "b 1" goes out whole
    // at the end.
    route.send("symbol", {"c"}, 2);
    route.send("c", {1});
    route.send("b", {1});
    route.send("a", {1});
    EXPECT_EQ(route.take(), (Sends{int_out(1, 1), {2, "b", {1}}, int_out(0, 1)}));
    EXPECT_EQ(inlet_count(h.make("route").object()), 2);
}

// Without a second argument the gate starts closed and drops what comes in. Outlets are numbered
// from 1 at the left inlet, so 2 opens the one that the test harness counts as 1. The float 1.7 is
// cut to 1 and opens the first.
TEST_F(StandardObjects, GateOpensOneOutletOrNone) {
    Box gate = h.make("gate 2");
    EXPECT_EQ(outlet_count(gate.object()), 2);
    gate.send_float(0.1, 1);
    EXPECT_EQ(gate.take(), Sends{});
    gate.send_int(2);
    gate.send_float(0.1, 1);
    gate.send("foo", {1}, 1);
    gate.send_int(9);  // clipped to the last outlet
    gate.bang(1);
    gate.send_float(1.7);
    gate.send("list", {1, 2}, 1);
    gate.send_int(-1);  // the leftmost
    gate.bang(1);
    EXPECT_EQ(gate.take(),
              (Sends{float_out(1, 0.1), {1, "foo", {1}}, bang_out(1), list_out(0, {1, 2}), bang_out(0)}));
    gate.send("foo");
    EXPECT_EQ(h.take_console(), (std::vector<ConsoleLine>{error_line(
                                    "gate: the left inlet takes the number of the outlet to open, not \"foo\"")}));

    // The second argument opens outlet 2 from the start. From there next goes to 3 and round to 1,
    // and from the closed gate it opens the first outlet, as the last message shows.
    Box open = h.make("gate 3 2");
    open.send_int(4, 1);
    EXPECT_EQ(open.take(), (Sends{int_out(1, 4)}));
    // next opens the following outlet, round to the first; at the right
    // inlet it is data.
    open.send("next");
    open.send_int(5, 1);
    open.send("next");
    open.send_int(6, 1);
    open.send_int(0);
    open.send("next");
    open.send("next", {}, 1);
    EXPECT_EQ(open.take(), (Sends{int_out(2, 5), int_out(0, 6), {0, "next", {}}}));
    // The switch starts closed too. The first next opens input 1, the following two go to input 2
    // and back round to input 1, so both numbers sent there come through. Going round does not
    // stop at closed.
    Box through = h.make("switch 2");
    through.send("next");
    through.send_int(1, 1);
    through.send("next");
    through.send("next");
    through.send_int(2, 1);
    EXPECT_EQ(through.take(), (Sends{int_out(0, 1), int_out(0, 2)}));

    // Too many outlets is refused when the object is made, with an exception for the caller and a
    // line for the console.
    EXPECT_THROW(h.kernel().create("gate 101"), KernelError);
    EXPECT_EQ(h.take_console(), (std::vector<ConsoleLine>{error_line("gate: 100 outlets at the most, not 101")}));
}

// The box's output feeds its own inlet, so each bang would cause another without end. The kernel
// has to cut the chain, stay marked as aborted, and post a single error rather than one for each
// level it backs out of.
TEST_F(StandardObjects, MessageBoxBangingItselfIsStoppedByTheKernel) {
    Box m = message("bang");
    h.connect(m, 0, m, 0);
    m.bang();
    EXPECT_TRUE(h.kernel().aborted());
    std::vector<ConsoleLine> console = h.take_console();
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].kind, ConsoleLine::Kind::error);
}

}  // namespace
