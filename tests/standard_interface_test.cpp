// The interface boxes as value holders, as the host's boxes take numbers,
// `set`, bang and their own messages with no mouse, and the routing boxes
// switch, gswitch and ggate.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sprung;
using namespace sprung::testing;

namespace {


// A box made as a patch makes it (maxclass, then its saved settings as
// messages), the messages it gets in order, and everything it sends.
struct Case {
    // Besides a plain class name this may be a whole box text with arguments, such as "switch 3";
    // run picks the way to make it.
    std::string maxclass;
    std::vector<Input> inputs;
    // Sends are compared in order as well as by value, so a row also fixes which outlet fires
    // first.
    Sends expected;
};

class InterfaceBoxes : public ::testing::Test {
protected:
    InterfaceBoxes() { register_standard_objects(h.kernel()); }

    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // A failure below would only show two lists of messages, so the trace adds the box it
            // belongs to.
            SCOPED_TRACE(c.maxclass);
            // Interface boxes are made by class with an empty text, since their settings come as
            // messages. Other names go through the kernel's ordinary creation, which reads the
            // arguments in the text.
            Box b(h, is_standard_box(c.maxclass) ? create_box_object(h.kernel(), c.maxclass, "")
                                                 : h.kernel().create(c.maxclass));
            for (const Input& in : c.inputs) send_input(b, in);
            EXPECT_EQ(b.take(), c.expected);
            EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{});
        }
    }

    Harness h;
};

TEST_F(InterfaceBoxes, SlidersKeepTheirRangeAndScaleWhatTheySend) {
    // Input is held to the range first and the minimum added after. With 10 to 20 the dial turns
    // 15 into 10 and sends 20, and turns 3 into 13. `set` stores without sending, so the 14 comes
    // from the bang. Ints are cut, 5.7 to 5, until floatoutput or float bounds make the output a
    // float: with -1.0 to 1.0, 0.5 goes out as -0.5.
    run({
        {"slider", {float_in(200), float_in(-3), float_in(5.7), bang_in()}, {int_out(0, 127), int_out(0, 0), int_out(0, 5),
                                                                     int_out(0, 5)}},
        // setminmax: the outputs span LO … HI.
        {"dial", {{"setminmax", {10, 20}}, float_in(15), float_in(3), {"set", {4}}, bang_in()},
         {int_out(0, 20), int_out(0, 13), int_out(0, 14)}},
        {"slider", {{"floatoutput", {1}}, {"size", {1.0}}, float_in(0.25), float_in(3)},
         {float_out(0, 0.25), float_out(0, 1)}},
        {"slider", {{"setminmax", {-1.0, 1.0}}, float_in(0.5)}, {float_out(0, -0.5)}},
    });
}

TEST_F(InterfaceBoxes, RsliderSendsItsHighEndThenItsLowEnd) {
    // The ends may arrive in either order; 90 and 10 are sorted before they go out. A single
    // number sets both ends, so 300 becomes 127 twice. In the second row a size of 10 allows 0 to
    // 9, so 20 is held to 9, and each end goes out as value * 2 + 1: 19 and 5.
    run({
        {"rslider", {{"list", {90, 10}}, {"set", {300}}, bang_in(), float_in(3.5)},
         {int_out(1, 90), int_out(0, 10), int_out(1, 127), int_out(0, 127), int_out(1, 3), int_out(0, 3)}},
        {"rslider", {{"size", {10.0}}, {"min", {1.0}}, {"mult", {2.0}}, {"list", {2, 20}}},
         {int_out(1, 19), int_out(0, 5)}},
    });
}

TEST_F(InterfaceBoxes, KeyboardsSendVelocityThenPitch) {
    // A key with no velocity given uses 64 until the right inlet stores another, which then stays
    // for later keys. `set` on the nslider changes the pitch to 50 and keeps the velocity of 90. A
    // chord is read as pairs of pitch and velocity, and flush sends velocity 0 for each held pitch
    // in the order they were played.
    run({
        {"kslider", {int_in(60), int_in(100, 1), int_in(62), bang_in()},
         {int_out(1, 64), int_out(0, 60), int_out(1, 100), int_out(0, 62), int_out(1, 100), int_out(0, 62)}},
        {"nslider", {{"list", {48, 90}}, {"set", {50}}, bang_in()},
         {int_out(1, 90), int_out(0, 48), int_out(1, 90), int_out(0, 50)}},
        // In poly mode flush ends every held note.
        {"kslider", {{"mode", {1}}, {"chord", {60, 80, 64, 80}}, {"flush"}},
         {int_out(1, 80), int_out(0, 60), int_out(1, 80), int_out(0, 64), int_out(1, 0), int_out(0, 60),
          int_out(1, 0), int_out(0, 64)}},
        {"kslider", {{"inputmode", {2}}, int_in(200)}, {int_out(1, 64), int_out(0, 83)}},
    });
}

TEST_F(InterfaceBoxes, MultisliderHoldsOneValueASlider) {
    // Without settings the range is -1 to 1, which is why 2.0 and -4.0 come out as 1 and -1. In
    // the second row settype 0 makes the values ints, and one number is given to all the sliders:
    // 9.8 makes 9 and 9. `set` is held to the range too, 200 to 127, but waits for the bang.
    run({
        {"multislider", {{"size", {3}}, {"list", {0.5, 2.0, -4.0}}, bang_in()},
         {list_out(0, {0.5f, 1.0f, -1.0f}), list_out(0, {0.5f, 1.0f, -1.0f})}},
        {"multislider",
         {{"size", {2}}, {"settype", {0}}, {"setminmax", {0, 127}}, float_in(9.8), {"set", {1, 200}}, bang_in()},
         {list_out(0, {9, 9}), list_out(0, {1, 127})}},
    });
}

TEST_F(InterfaceBoxes, UmenuChoosesAmongItsItems) {
    // Commas arrive as items of their own and part the entries, so the first message makes "a", "b
    // c" and "3". After `append` there are four, and 9 is held to the last, index 3. Deleting 0
    // and 1 and inserting "first" leaves three: first, 3, d. `setsymbol` only selects, so the text
    // and index come from the bang. An empty menu sends nothing for an int or a bang.
    run({
        {"umenu", {int_in(0)}, {}},
        {"umenu",
         {{"items", {"a", ",", "b", "c", ",", 3}},
          int_in(1),
          {"append", {"d"}},
          int_in(9),
          {"delete", {0, 1}},
          {"insert", {0, "first"}},
          {"count"},
          {"setsymbol", {"first"}},
          bang_in(),
          {"clear"},
          bang_in()},
         {{1, "b", {"c"}}, int_out(0, 1), {1, "d", {}}, int_out(0, 3), {2, "count", {3}}, {1, "first", {}},
          int_out(0, 0)}},
    });
}

TEST_F(InterfaceBoxes, TabChoosesAmongItsTabs) {
    // Unlike umenu's `setsymbol`, a symbol here chooses the tab and sends at once. The text leaves
    // the middle outlet before the index leaves the left.
    run({
        {"tab", {{"tabs", {"one", ",", "two"}}, int_in(1), {"symbol", {"one"}}},
         {{1, "two", {}}, int_out(0, 1), {1, "one", {}}, int_out(0, 0)}},
    });
}

TEST_F(InterfaceBoxes, RadiogroupSendsAnIndexOrItsChecks) {
    // As an index, 7 is held to the last item, 2, while -1 passes through unchanged. With flagmode
    // the number is a mask, so 4 is kept as it is and not held to index 3. The mask is cut to the
    // items there are: with four of them, 255 becomes 15.
    run({
        {"radiogroup", {{"size", {3}}, int_in(1), int_in(7), int_in(-1), {"set", {2}}, bang_in()},
         {int_out(0, 1), int_out(0, 2), int_out(0, -1), int_out(0, 2)}},
        {"radiogroup", {{"size", {4}}, {"flagmode", {1}}, int_in(4), bang_in()}, {int_out(0, 4), int_out(0, 4)}},
        {"radiogroup", {{"size", {3}}, {"itemtype", {1}}, {"list", {0, 1, 1}}}, {list_out(0, {0, 1, 1})}},
        // Check boxes 1 to 3 on make the mask 7.
        {"radiogroup", {{"size", {4}}, {"itemtype", {1}}, {"flagmode", {1}}, int_in(7), int_in(255)},
         {int_out(0, 7), int_out(0, 15)}},
    });
}

TEST_F(InterfaceBoxes, MatrixctrlSetsAndReportsCells) {
    // Cells are given as column, row, value. Column 9 lies outside the eight columns, so that list
    // changes and sends nothing. `set` stores silently, and the row and column queries answer at
    // the second outlet. Shrinking to two columns and one row keeps the 3 in cell 0 0 and drops
    // the cell at 2 1, so each dump sends just two cells.
    run({
        {"matrixctrl",
         {{"list", {2, 1, 1}}, {"set", {0, 0, 3}}, {"list", {9, 0, 1}}, {"getrow", {0}}, {"getcolumn", {2}},
          {"columns", {2}}, {"rows", {1}}, {"dump"}, {"clear"}, {"dump"}},
         {list_out(0, {2, 1, 1}), list_out(1, {3, 0, 0, 0, 0, 0, 0, 0}), list_out(1, {0, 1, 0, 0}),
          list_out(0, {0, 0, 3}), list_out(0, {1, 0, 0}), list_out(0, {0, 0, 0}), list_out(0, {1, 0, 0})}},
    });
}

TEST_F(InterfaceBoxes, FunctionReadsItsBreakpoints) {
    // Points may come in any order: 100 is added before 0, yet the dump runs from left to right.
    // Between points the value is read off the straight line, so 25 of the way from 0 to 100 gives
    // 0.25. With no points, before the first or after a clear, a number sends nothing.
    run({
        {"function", {float_in(5)}, {}},
        {"function",
         {{"list", {100, 1}}, {"list", {0, 0}}, float_in(25), float_in(100), {"dump"}, {"clear"}, float_in(25)},
         {float_out(0, 0.25), float_out(0, 1), list_out(2, {0.0f, 0.0f}), list_out(2, {100.0f, 1.0f})}},
    });
}

TEST_F(InterfaceBoxes, ButtonsAndLights) {
    // A bang makes the led send 1, not the 3 it held, and 0.5 is cut to 0. The textbutton sends
    // its state before its text. In mode 1 each bang flips the state and the text follows it; an
    // int sets the state, with 5 counting as on.
    run({
        {"led", {int_in(3), bang_in(), {"set", {0}}, float_in(0.5)}, {int_out(0, 3), int_out(0, 1), int_out(0, 0)}},
        {"ubutton", {bang_in(), int_in(1)}, {bang_out(0), bang_out(0)}},
        {"textbutton", {bang_in()}, {int_out(1, 1), {0, "Button", {}}}},
        {"textbutton", {{"mode", {1}}, {"texton", {"on"}}, bang_in(), bang_in(), int_in(5)},
         {int_out(1, 1), {0, "on", {}}, int_out(1, 0), {0, "Button", {}}, int_out(1, 1), {0, "on", {}}}},
    });
}

TEST_F(InterfaceBoxes, LiveBoxesKeepTheirParameterRange) {
    // Boxes with a range send the value's place in it, from 0 to 1, before the value itself: 63.5
    // of 127 is 0.5, and rawfloat goes the other way. The int slider rounds 0.6 to 1 where cutting
    // would give 0, and 1 in -2 to 2 is 3/4. live.toggle takes anything but 0 as on, even 0.2.
    // live.text flips by default, while in mode 0 one bang sends both 1 and 0. An unknown menu
    // symbol is ignored.
    run({
        {"live.dial", {float_in(200), float_in(63.5), {"rawfloat", {0.5}}},
         {float_out(1, 1), float_out(0, 127), float_out(1, 0.5), float_out(0, 63.5), float_out(1, 0.5),
          float_out(0, 63.5)}},
        {"live.slider",
         {{"parameter_type", {1}}, {"parameter_mmin", {-2.0}}, {"parameter_mmax", {2.0}}, float_in(0.6), {"init"}},
         {float_out(1, 0.75), int_out(0, 1), float_out(1, 0.5), int_out(0, 0)}},
        {"live.numbox",
         {{"parameter_initial", {5}}, {"parameter_initial_enable", {1}}, {"loadbang"}, {"set", {9}},
          {"outputvalue"}},
         {float_out(1, 5.0 / 127), float_out(0, 5), float_out(1, 9.0 / 127), float_out(0, 9)}},
        {"live.toggle", {bang_in(), float_in(0.2), int_in(0), {"assign", {3}}}, {int_out(0, 1), int_out(0, 1),
                                                                          int_out(0, 0), int_out(0, 1)}},
        {"live.button", {bang_in(), int_in(4), {"assign", {1}}}, {bang_out(0), bang_out(0), bang_out(0)}},
        {"live.text", {bang_in(), bang_in()}, {int_out(0, 1), int_out(0, 0)}},
        {"live.text", {{"mode", {0}}, bang_in()}, {int_out(0, 1), int_out(0, 0)}},
        {"live.menu",
         {{"parameter_enum", {"sine", "saw"}}, int_in(1), {"setsymbol", {"sine"}}, bang_in(), {"symbol", {"none"}}},
         {float_out(2, 1), {1, "saw", {}}, int_out(0, 1), float_out(2, 0), {1, "sine", {}}, int_out(0, 0)}},
    });
}

TEST_F(InterfaceBoxes, ParameterBoxesSendTheirInitialValueAtLoad) {
    // The settings must come before loadbang, which is when the value is sent. The last row below
    // leaves out the enable message and so sends nothing at load.
    const std::vector<Input> initial_three = {{"parameter_initial", {3}}, {"parameter_initial_enable", {1}},
                                           {"loadbang"}};
    // The initial value obeys the box's own limits, so 3 goes out as 2 under a maximum of 2. For
    // the umenu it is an index, and the chosen text goes out with it.
    run({
        {"toggle", initial_three, {int_out(0, 3)}},
        {"flonum", initial_three, {float_out(0, 3)}},
        {"slider", initial_three, {int_out(0, 3)}},
        {"number", {{"maximum", {2}}, {"parameter_initial", {3}}, {"parameter_initial_enable", {1}}, {"loadbang"}},
         {int_out(0, 2)}},
        {"umenu", {{"items", {"a", ",", "b"}}, {"parameter_initial", {1}}, {"parameter_initial_enable", {1}},
                   {"loadbang"}},
         {{1, "b", {}}, int_out(0, 1)}},
        {"number", {{"parameter_initial", {3}}, {"loadbang"}}, {}},
    });
}

TEST_F(InterfaceBoxes, PattrHoldsAValueAndRestoresTheSavedOneAtLoad) {
    // A pattr with no value yet answers neither bang nor loadbang. An int is passed on as it is
    // stored, `set` only stores, and a restored value waits for loadbang. autopattr and
    // pattrstorage take these messages without sending or complaining.
    run({
        {"pattr", {bang_in(), {"loadbang"}, int_in(4), {"set", {"a", "b"}}, bang_in()},
         {int_out(0, 4), {0, "a", {"b"}}}},
        {"pattr", {{"restore", {1, 2}}, {"loadbang"}}, {list_out(0, {1, 2})}},
        {"autopattr", {bang_in(), {"anything", {1}}}, {}},
        {"pattrstorage", {int_in(1), {"recall", {2}}}, {}},
    });
}

// Sizes out of bounds are brought back into them; missing arguments change
// nothing.
TEST_F(InterfaceBoxes, EdgesOfTheirSizesAndArguments) {
    // The smallest size is one: the matrixctrl ends with a single cell and the multislider with
    // one slider, so 0.7 is dropped and growing to three adds zeros. The largest radiogroup has 64
    // items, hence 63. An odd item at the end of a chord is left out, and a `min` that is not a
    // number sets no limit, so -3 gets through.
    run({
        {"umenu", {{"delete"}, {"insert", {-3, "a"}}, {"insert", {99, "b"}}, {"delete", {5, -1}}, int_in(-2), int_in(1)},
         {{1, "a", {}}, int_out(0, 0), {1, "b", {}}, int_out(0, 1)}},
        {"matrixctrl", {{"rows", {0}}, {"columns", {-5}}, {"list", {0, 0, 7}}, {"dump"}},
         {list_out(0, {0, 0, 7}), list_out(0, {0, 0, 7})}},
        {"multislider", {{"size", {0}}, {"list", {0.5, 0.7}}, {"size", {3}}, bang_in()},
         {float_out(0, 0.5), list_out(0, {0.5f, 0.0f, 0.0f})}},
        {"radiogroup", {{"size", {1000}}, int_in(70)}, {int_out(0, 63)}},
        {"live.menu", {{"parameter_enum"}, int_in(3), bang_in()}, {float_out(2, 0), int_out(0, 0), float_out(2, 0),
                                                              int_out(0, 0)}},
        {"function", {{"addpoints", {5, 1, 0, 7}}, float_in(9)}, {float_out(0, 1)}},
        {"kslider", {{"chord", {60, 80, 62}}}, {int_out(1, 80), int_out(0, 60)}},
        {"rslider", {{"set"}, bang_in()}, {int_out(1, 0), int_out(0, 0)}},
        {"pattr", {{"list", {}}, bang_in()}, {}},
        {"number", {{"min", {"foo"}}, float_in(-3)}, {int_out(0, -3)}},
    });
}

TEST_F(InterfaceBoxes, PresetSaysItCannotRecall) {
    Box preset(h, create_box_object(h.kernel(), "preset", ""));
    // Two messages are sent but only one console line is expected from them together.
    preset.send_int(1);
    preset.send("store", {2});
    EXPECT_EQ(preset.take(), Sends{});
    EXPECT_EQ(h.take_console(),
              std::vector<ConsoleLine>{
                  error_line("preset: recalling a preset is not supported here; the boxes keep their values")});
}

TEST_F(InterfaceBoxes, SwitchesPassTheChosenSide) {
    // The left inlet chooses and the others carry data. For the switch -3 opens input 3, 9 is held
    // to 3, 0 shuts all of them, and a bang reports the open one as a number. For gswitch and
    // gswitch2 a bang changes sides instead; 3 counts as the right side, and 0.5 is cut to 0, the
    // left. A second number in "switch 2 1", or the 1 in "ggate 1", sets the side open at the
    // start.
    run({
        {"switch 3",
         {int_in(2), int_in(1, 1), int_in(2, 2), int_in(-3), int_in(3, 3), int_in(9), {"foo", {}, 3}, bang_in(), int_in(0),
          int_in(5, 3)},
         {int_out(0, 2), int_out(0, 3), {0, "foo", {}}, int_out(0, 3)}},
        {"switch 2 1", {int_in(7, 1), int_in(8, 2)}, {int_out(0, 7)}},
        {"gswitch", {int_in(1, 1), int_in(2, 2), bang_in(), int_in(3, 1), int_in(4, 2), float_in(0.5), int_in(5, 2)},
         {int_out(0, 1), int_out(0, 4)}},
        {"gswitch", {{"int", {1}}, int_in(2, 2)}, {int_out(0, 2)}},
        {"gswitch2", {int_in(1, 1), int_in(3), int_in(2, 1), bang_in(), {"list", {1, 2}, 1}},
         {int_out(0, 1), int_out(1, 2), list_out(0, {1, 2})}},
        {"ggate 1", {int_in(4, 1)}, {int_out(1, 4)}},
    });
}

TEST_F(InterfaceBoxes, RouteRightInletReplacesTheFirstKey) {
    // Once "c" replaces "a", a message starting with "a" matches no key and leaves whole by the
    // last outlet. A match is sent without its key: "c 1" becomes 1, and a 0 with nothing after it
    // becomes a bang. That 0 is the key a route without arguments starts with.
    run({
        {"route a b", {{"symbol", {"c"}, 1}, {"c", {1}}, {"a", {2}}, {"b", {3}}},
         {int_out(0, 1), {2, "a", {2}}, int_out(1, 3)}},
        {"route", {int_in(0), int_in(5, 1), {"list", {5, 6}}}, {bang_out(0), int_out(0, 6)}},
    });
}

}  // namespace
