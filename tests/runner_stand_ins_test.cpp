// Boxes refused by design (sound, video, scripts, gen~) and the inert
// stand-ins that take their place when a run asks for them.
#include "runner_support.h"

using namespace sprung;
using namespace sprung::runner_testing;

namespace {

// A box as the host saves it: its type, text and port counts.
json saved_box(const std::string& id, const std::string& maxclass, const std::string& text, int inlets, int outlets,
               double x = 0) {
    json box = {{"id", id}, {"maxclass", maxclass}, {"numinlets", inlets}, {"numoutlets", outlets},
                {"patching_rect", {x, 0, 80, 22}}};
    if (!text.empty()) box["text"] = text;
    return {{"box", box}};
}

json saved_cord(const std::string& from, int outlet, const std::string& to, int inlet) {
    return {{"patchline", {{"source", {from, outlet}}, {"destination", {to, inlet}}}}};
}

std::string patch_of(const json& boxes, const json& lines = json::array()) {
    return json{{"patcher", {{"boxes", boxes}, {"lines", lines}}}}.dump();
}

RunnerOptions options(bool stand_ins) {
    RunnerOptions options{default_plugin_dirs(), {}, 1000};
    options.stand_ins = stand_ins;
    return options;
}

std::string load_error(const std::string& text, bool stand_ins) {
    try {
        Runner::from_text(text, "test.maxpat", options(stand_ins));
    } catch (const PatchError& e) {
        return e.what();
    }
    return {};
}

// A gen~ box and the patcher it holds: gen's operators and a codebox, none
// of which the host's patcher has. Saved with gen's class namespace, as the
// host saves it now, its patcher is not read at all, and so even a cord to a
// box that is not there goes unseen; an older file without one is read for
// its form, but none of its boxes is judged.
json gen_box(const std::string& id, bool with_namespace) {
    json inner = {{"boxes",
                   {saved_box("g1", "newobj", "in 1", 0, 1), saved_box("g2", "codebox", "", 1, 1),
                    saved_box("g3", "newobj", "nosuchoperator", 1, 1), saved_box("g4", "newobj", "out 1", 1, 0)}},
                  {"lines", {saved_cord("g1", 0, "g2", 0)}}};
    if (with_namespace) {
        inner["classnamespace"] = "dsp.gen";
        inner["lines"].push_back(saved_cord("g2", 0, "nowhere", 0));
    }
    json box = saved_box(id, "newobj", "gen~", 1, 1);
    box["box"]["patcher"] = inner;
    return box;
}

}  // namespace

// Every kind of box refused by design: its one line without the option
// names the option; with it, the box is a stand-in with the saved counts.
TEST(StandIns, EachBoxRefusedByDesignNamesTheOptionOrStandsIn) {
    struct Case {
        json box;
        std::string why;
    };
    const std::string sound = " is a sound object; sprung runs control patches";
    const std::string video = " is a video object; sprung runs control patches";
    const std::string script = " runs a script; sprung runs control patches";
    const std::vector<Case> cases = {
        {saved_box("a", "newobj", "cycle~ 440", 2, 1), "cycle~" + sound},
        {saved_box("a", "newobj", "mc.live.gain~", 1, 5), "mc.live.gain~" + sound},
        {saved_box("a", "live.gain~", "", 2, 5), "live.gain~" + sound},
        {saved_box("a", "ezdac~", "", 2, 0), "ezdac~" + sound},
        {gen_box("a", true), "gen~" + sound},
        {gen_box("a", false), "gen~" + sound},
        {saved_box("a", "newobj", "jit.matrix 4 char 320 240", 1, 2), "jit.matrix" + video},
        {saved_box("a", "jit.pwindow", "", 1, 2), "jit.pwindow" + video},
        {saved_box("a", "jit.fpsgui", "", 1, 2), "jit.fpsgui" + video},
        {saved_box("a", "newobj", "js counter.js", 1, 1), "js" + script},
        {saved_box("a", "newobj", "v8 counter.js", 1, 1), "v8" + script},
        {saved_box("a", "newobj", "node.script serve.js", 1, 2), "node.script" + script},
        {saved_box("a", "newobj", "mxj net.udp.send", 1, 1), "mxj" + script},
        {saved_box("a", "jsui", "", 1, 1), "jsui" + script},
        {saved_box("a", "v8ui", "", 1, 1), "v8ui" + script},
        {saved_box("a", "v8.codebox", "", 1, 1), "v8.codebox" + script},
    };
    for (const Case& c : cases) {
        const int inlets = c.box["box"]["numinlets"], outlets = c.box["box"]["numoutlets"];
        const json boxes = {c.box, saved_box("b", "newobj", "print out", 1, 0)};
        EXPECT_EQ(load_error(patch_of(boxes), false),
                  "test.maxpat: box a: " + c.why + " (--stand-ins loads it as an inert box)");
        auto runner = Runner::from_text(patch_of(boxes), "test.maxpat", options(true));
        ASSERT_EQ(runner->boxes().size(), 2u) << c.why;
        const PatchBox& box = runner->boxes()[0];
        EXPECT_EQ(box.class_name(), "stand-in") << c.why;
        EXPECT_EQ(box.text(), c.box["box"].value("text", "")) << c.why;
        EXPECT_EQ(inlet_count(box.object()), std::max(inlets, 1)) << c.why;
        EXPECT_EQ(outlet_count(box.object()), outlets) << c.why;
        EXPECT_EQ(runner->stand_ins().boxes, 1u) << c.why;
        EXPECT_FALSE(runner->has_stepped_objects()) << c.why;
    }
}

// Whatever comes in at any inlet is counted and nothing goes out, not even
// a line; a step costs the stand-ins nothing but the deliveries into them.
TEST(StandIns, TakeEveryMessageSilentlyAndSendNothing) {
    const json boxes = {saved_box("m", "newobj", "mass m 1 0", 1, 3), saved_box("osc", "newobj", "cycle~ 440", 2, 1, 100),
                        saved_box("win", "jit.pwindow", "", 1, 2, 200), saved_box("pr", "newobj", "print out", 1, 0, 300)};
    const json lines = {saved_cord("m", 0, "osc", 1), saved_cord("m", 0, "win", 0), saved_cord("osc", 0, "pr", 0),
                        saved_cord("win", 1, "pr", 0)};
    std::vector<std::string> console;
    RunnerOptions with = options(true);
    with.console = [&](const ConsoleLine& line) { console.push_back(line.text); };
    auto runner = Runner::from_text(patch_of(boxes, lines), "test.maxpat", std::move(with));
    std::vector<std::size_t> senders;
    runner->observe_sends([&](const BoxSend& send) { senders.push_back(send.box); });
    runner->load();
    for (int i = 0; i < 4; ++i) runner->step();
    t_atom atoms[2];
    atom_setlong(&atoms[0], 1);
    atom_setsym(&atoms[1], gensym("two"));
    for (int inlet : {0, 1}) {
        runner->send_bang(1, inlet);
        runner->send_int(1, 7, inlet);
        runner->send_float(1, 0.5, inlet);
        runner->send(1, "list", atoms, inlet);
        runner->send(1, "symbol", std::span(atoms + 1, 1), inlet);
        runner->send(1, "frequency", atoms, inlet);
    }
    runner->close();
    // The mass's position at load and after each of 4 steps, to both.
    EXPECT_EQ(runner->stand_ins().boxes, 2u);
    EXPECT_EQ(runner->stand_ins().messages, 5u * 2 + 12);
    EXPECT_EQ(std::count_if(senders.begin(), senders.end(), [](std::size_t box) { return box != 0; }), 0);
    EXPECT_TRUE(console.empty()) << console.front();
}

// Nothing inside a gen~ is read, so nothing there can refuse the patch:
// neither its own operators nor its codebox nor its cords.
TEST(StandIns, TheInsideOfAGenBoxIsNeverRead) {
    for (bool with_namespace : {true, false}) {
        const json boxes = {gen_box("gen", with_namespace), saved_box("pr", "newobj", "print out", 1, 0)};
        const json lines = {saved_cord("gen", 0, "pr", 0)};
        EXPECT_EQ(load_error(patch_of(boxes, lines), false),
                  "test.maxpat: box gen: gen~ is a sound object; sprung runs control patches (--stand-ins loads it "
                  "as an inert box)");
        auto runner = Runner::from_text(patch_of(boxes, lines), "test.maxpat", options(true));
        EXPECT_EQ(runner->boxes().size(), 2u);
        EXPECT_EQ(runner->cords().size(), 1u);
    }
}

TEST(StandIns, PortsTheFileDidNotSaveAreRefusedAsAnyMissingPort) {
    struct Case {
        json boxes;
        json lines;
        std::string error;
    };
    json unsaid = {{"box", {{"id", "a"}, {"maxclass", "newobj"}, {"text", "dac~"}}}};
    const std::vector<Case> cases = {
        {{saved_box("a", "newobj", "adc~", 1, 1), saved_box("b", "newobj", "print out", 1, 0)},
         {saved_cord("a", 1, "b", 0)},
         "test.maxpat: cord a:1 -> b:0: box a (stand-in) has no outlet 1; it has 1 outlet"},
        {{saved_box("b", "newobj", "t b b", 1, 2), saved_box("a", "newobj", "dac~", 2, 0)},
         {saved_cord("b", 0, "a", 2)},
         "test.maxpat: cord b:0 -> a:2: box a (stand-in) has no inlet 2; it has 2 inlets"},
        // A file that does not say gets one inlet and no outlet.
        {{saved_box("b", "newobj", "t b b", 1, 2), unsaid},
         {saved_cord("b", 0, "a", 0), saved_cord("b", 1, "a", 1)},
         "test.maxpat: cord b:1 -> a:1: box a (stand-in) has no inlet 1; it has 1 inlet"},
        {{saved_box("a", "newobj", "matrix~ 5000 1", 5000, 1)},
         json::array(),
         "test.maxpat: box a: it has 5000 inlets in the file, more than the 4096 a stand-in takes"},
        {{saved_box("a", "newobj", "mc.unpack~ 5000", 1, 5000)},
         json::array(),
         "test.maxpat: box a: it has 5000 outlets in the file, more than the 4096 a stand-in takes"},
        // The stand-ins' class is not for typing into a box.
        {{saved_box("a", "newobj", "stand-in 1 1", 1, 1)},
         json::array(),
         "test.maxpat: box a: unknown class \"stand-in\": the name is kept for the stand-ins of --stand-ins"},
    };
    for (const Case& c : cases) EXPECT_EQ(load_error(patch_of(c.boxes, c.lines), true), c.error);
}
