// A step of a network allocates nothing: every operator new while a network
// steps is counted.
// The replacements below pair malloc with free; GCC takes an inlined
// new-expression and its free for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "harness.h"
#include "networks.h"
#include "sprung/live.h"
#include "sprung/runner.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <new>
#include <string>
#include <tuple>
#include <vector>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using sprung::testing::Box;
using sprung::testing::Harness;

// A string of masses and links with every pusher acting on every mass, and
// every tester and gauge fed by the first mass, in one dimensionality.
struct Network {
    const char* name;
    const char* mass;  // creation text before the position
    const char* position_suffix;
    const char* link;
    std::vector<const char*> pushers, watchers;
};

class Allocation : public ::testing::TestWithParam<Network> {};

TEST_P(Allocation, AStepAllocatesNothing) {
    const Network& n = GetParam();
    Harness h;
    h.kernel().set_send_observer(nullptr);  // the harness's recorder allocates; a run has none
    std::vector<Box> masses, links, pushers, watchers;
    for (int i = 0; i < 10; ++i)
        masses.push_back(h.make(std::string(n.mass) + std::to_string(i) + " 1 " + std::to_string(i) + n.position_suffix));
    for (int i = 0; i + 1 < 10; ++i) {
        links.push_back(h.make(n.link));
        h.connect(masses[i], 0, links.back(), 0);
        h.connect(masses[i + 1], 0, links.back(), 1);
        h.connect(links.back(), 0, masses[i], 0);
        h.connect(links.back(), 1, masses[i + 1], 0);
    }
    for (const char* text : n.pushers) {
        pushers.push_back(h.make(text));
        for (Box& mass : masses) h.connect(pushers.back(), 0, mass, 0);
    }
    for (const char* text : n.watchers) {
        watchers.push_back(h.make(text));
        h.connect(masses[0], 0, watchers.back(), 0);
    }
    masses[5].send("dX", {0.5f});
    auto step = [&] {
        for (Box& link : links) link.bang();
        for (Box& pusher : pushers) pusher.bang();
        for (Box& mass : masses) mass.bang();
    };
    step();
    long before = allocations;
    for (int i = 0; i < 100; ++i) step();
    EXPECT_EQ(allocations - before, 0);
    EXPECT_TRUE(h.take_console().empty());
}

// A patch run through the runner as `sprung run` drives it: by steps, or by
// its clocks 10 ms at a time.
struct RunnerNetwork {
    std::string name;
    std::string patch;  // the patch file's text
    bool by_clock = false;
    bool stand_ins = false;
};

std::string example_text(const std::string& file) {
    std::ifstream in(std::filesystem::path(SPRUNG_EXAMPLES_DIR) / file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<RunnerNetwork> runner_networks() {
    using namespace sprung::networks;
    return {{"string", example_text("string.maxpat")},
            {"cloth", example_text("cloth.maxpat")},
            {"ball", example_text("ball.maxpat")},
            {"probes", example_text("probes.maxpat")},
            {"clocked", example_text("clocked.maxpat"), true},
            {"curtain", example_text("curtain.maxpat")},
            {"generated_string", string_network(40)},
            {"generated_cloth", cloth_network(8, 6)},
            {"generated_grid", grid_network(10, 10)},
            {"generated_lattice", lattice_network(4, 4, 4)},
            {"sounding_string_with_stand_ins", sounding_string_network(40), false, true}};
}

class RunnerAllocation : public ::testing::TestWithParam<std::tuple<RunnerNetwork, bool>> {};

// 1000 steps after a warm-up allocate nothing, with no output and while
// every send is written as a trace line to a file.
TEST_P(RunnerAllocation, StepsAllocateNothing) {
    const auto& [network, traced] = GetParam();
    // Console lines go to a sink, as the command's go to standard output.
    std::size_t console_bytes = 0;
    sprung::RunnerOptions options{sprung::default_plugin_dirs(),
                                  [&](const sprung::ConsoleLine& l) { console_bytes += l.text.size(); }, 1000};
    options.stand_ins = network.stand_ins;
    auto runner = sprung::Runner::from_text(network.patch, network.name, std::move(options));
    std::string line;
    line.reserve(1 << 16);
    std::ofstream trace;
    if (traced) {
        trace.open(::testing::TempDir() + "allocation-trace.jsonl");
        runner->observe_sends([&](const sprung::BoxSend& send) {
            line.clear();
            sprung::append_trace_line(line, *runner, send);
            line += '\n';
            trace << line;
        });
    }
    auto advance = [&, by_clock = network.by_clock] {
        if (by_clock)
            runner->run_for(10);
        else
            runner->step();
    };
    runner->load();
    for (int i = 0; i < 10; ++i) advance();
    long before = allocations;
    for (int i = 0; i < 1000; ++i) advance();
    EXPECT_EQ(allocations - before, 0);
    EXPECT_FALSE(runner->failed());
}

INSTANTIATE_TEST_SUITE_P(
    Patches, RunnerAllocation, ::testing::Combine(::testing::ValuesIn(runner_networks()), ::testing::Bool()),
    [](const auto& info) {
        return std::get<0>(info.param).name + (std::get<1>(info.param) ? "_traced" : "_quiet");
    });

INSTANTIATE_TEST_SUITE_P(
    Networks, Allocation,
    ::testing::Values(
        Network{"line", "mass m", "", "link 1. 0.1 0.01", {}, {}},
        Network{"plane", "body2D b", " 0", "spring2D s 1. 0.1 0.01",
                {"pushField2D f 0. -0.01", "pushWall2D w -100. -1. 100. -1.", "pushBar2D b", "pushRing2D r"},
                {"probeRing2D", "probeBox2D", "probeWall2D", "probeBar2D", "gauge2D"}},
        Network{"space", "body3D b", " 0 0", "spring3D s 1. 0.1 0.01",
                {"pushField3D f 0. 0. -0.01", "pushWall3D w", "pushBall3D b", "pushRing3D r", "pushTube3D t"},
                {"probeBox3D", "probeBall3D", "probeWall3D", "probeRing3D", "probeTube3D", "gauge3D"}}),
    [](const ::testing::TestParamInfo<Network>& info) { return std::string(info.param.name); });

// Numbers and lists through the number objects, expr, if and the random
// objects, once made, allocate nothing.
TEST(Allocation, NumberObjectsAllocateNothingPerMessage) {
    Harness h;
    sprung::register_standard_objects(h.kernel());
    h.kernel().set_send_observer(nullptr);
    // Each object and what it takes: f a float, b a bang, l a list.
    const std::vector<std::pair<const char*, const char*>> objects = {
        {"+ 1", "fbl"}, {"!/ 3.", "fbl"}, {"% 7", "fbl"}, {">= 2", "fbl"}, {"scale 0 10 0. 1. 2.", "fbl"},
        {"clip 0. 0.5", "fl"}, {"round 0.1", "fl"}, {"split 0 5", "f"}, {"change", "fb"}, {"abs", "fl"},
        {"mtof", "fl"}, {"accum 1", "fb"}, {"togedge", "fb"}, {"maximum 2", "fbl"}, {"random 10", "b"},
        {"drunk 100 5", "fb"}, {"decide", "fb"}, {"expr $f1 * 2 + pow($f1\\, 2); $i1 / 3", "fbl"},
        {"if $f1 > 0.5 then big $f1 $i1 else small", "fbl"}};
    std::vector<t_atom> list = sprung::parse_atoms("0.25 3 -1");
    t_symbol* list_symbol = gensym("list");
    for (const auto& [text, takes] : objects) {
        Box b = h.make(text);
        std::string messages = takes;
        auto pass = [&](double value) {
            if (messages.find('f') != std::string::npos) b.send_float(value);
            if (messages.find('b') != std::string::npos) b.bang();
            if (messages.find('l') != std::string::npos) h.kernel().send(b.object(), 0, list_symbol, list);
        };
        pass(0.5);
        long before = allocations;
        for (int i = 0; i < 20; ++i) pass(i * 0.3);
        EXPECT_EQ(allocations - before, 0) << text;
        EXPECT_TRUE(h.take_console().empty()) << text;
    }
}

}  // namespace

// Numbers and lists through the list objects and every zl mode, once made
// and once each has held a message of each size, allocate nothing.
TEST(Allocation, ListObjectsAllocateNothingPerMessage) {
    Harness h;
    sprung::register_standard_objects(h.kernel());
    h.kernel().set_send_observer(nullptr);
    std::vector<std::string> objects = {"pack 0 0.", "pak 0 s", "unpack 0 0.", "prepend a", "append a b", "join 2",
                                        "unjoin 2", "iter", "swap 1", "fswap", "bucket 3", "value allocation",
                                        "pv allocation", "coll"};
    for (const char* mode : {"change", "compare 1 2", "delace", "ecils 1", "filter 3", "group 2", "indexmap 0 2",
                             "iter 2", "join 1", "lace 1", "len", "lookup 1 2 3", "median", "mth 1", "nth 2", "reg",
                             "rev", "rot 1", "scramble", "sect 3", "slice 1", "sort", "stream 2", "sub 3", "sum",
                             "swap 0 1", "thin", "union 5", "unique 1"})
        objects.push_back(std::string("zl ") + mode);
    std::vector<t_atom> list = sprung::parse_atoms("2 0.25 3 -1");
    t_symbol* list_symbol = gensym("list");
    for (const std::string& text : objects) {
        Box b = h.make(text);
        auto pass = [&](double value) {
            b.send_float(value);
            b.bang();
            h.kernel().send(b.object(), 0, list_symbol, list);
        };
        pass(0.5);
        pass(1.5);
        long before = allocations;
        for (int i = 0; i < 20; ++i) pass(i * 0.3);
        EXPECT_EQ(allocations - before, 0) << text;
        EXPECT_TRUE(h.take_console().empty()) << text;
    }
}

// Numbers, bangs and lists through the interface boxes and the switches,
// once made and filled, allocate nothing.
TEST(Allocation, InterfaceBoxesAllocateNothingPerMessage) {
    Harness h;
    sprung::register_standard_objects(h.kernel());
    h.kernel().set_send_observer(nullptr);
    // Each box or object and what it takes: f a float, b a bang, l a list.
    const std::vector<std::pair<const char*, const char*>> boxes = {
        {"toggle", "fb"},      {"number", "fbl"},      {"flonum", "fbl"},     {"led", "fb"},
        {"button", "fbl"},     {"slider", "fbl"},      {"dial", "fbl"},       {"rslider", "fbl"},
        {"kslider", "fbl"},    {"nslider", "fbl"},     {"multislider", "fbl"}, {"umenu", "fb"},
        {"radiogroup", "fbl"}, {"function", "fb"},     {"matrixctrl", "l"},   {"textbutton", "fb"},
        {"ubutton", "fbl"},    {"gswitch", "fbl"},     {"gswitch2", "fbl"},   {"live.dial", "fbl"},
        {"live.menu", "fbl"},  {"live.toggle", "fb"},  {"live.text", "fb"},   {"live.button", "fbl"}};
    const std::vector<std::pair<const char*, const char*>> objects = {
        {"switch 2", "fb"}, {"gate 2", "fb"}, {"route 1", "fbl"}, {"sel 1", "fbl"}, {"pattr p", "fbl"}};
    std::vector<t_atom> list = sprung::parse_atoms("2 0.25 3");
    std::vector<t_atom> items = sprung::parse_atoms("a , b c , 3");
    std::vector<t_atom> points = sprung::parse_atoms("0 0 0 10 1 0");
    t_symbol* list_symbol = gensym("list");
    auto check = [&](Box b, const char* name, const std::string& takes) {
        h.kernel().send(b.object(), 0, gensym("items"), items);
        h.kernel().send(b.object(), 0, gensym("parameter_enum"), items);
        h.kernel().send(b.object(), 0, gensym("addpoints"), points);
        h.take_console();
        auto pass = [&](double value) {
            if (takes.find('f') != std::string::npos) b.send_float(value);
            if (takes.find('b') != std::string::npos) b.bang();
            if (takes.find('l') != std::string::npos) h.kernel().send(b.object(), 0, list_symbol, list);
        };
        pass(0.5);
        long before = allocations;
        for (int i = 0; i < 20; ++i) pass(i * 0.3);
        EXPECT_EQ(allocations - before, 0) << name;
        EXPECT_TRUE(h.take_console().empty()) << name;
    };
    for (const auto& [maxclass, takes] : boxes)
        check(Box(h, sprung::create_box_object(h.kernel(), maxclass, "")), maxclass, takes);
    for (const auto& [text, takes] : objects) check(h.make(text), text, takes);
}

// Messages through the timing, control, counting and MIDI objects, with
// their clocks firing between them, allocate nothing once each has held as
// much as it holds then.
TEST(Allocation, TimingObjectsAllocateNothingPerMessage) {
    Harness h;
    sprung::register_standard_objects(h.kernel());
    h.kernel().set_send_observer(nullptr);
    // Each object and what it takes: f a float, b a bang, l a list.
    const std::vector<std::pair<const char*, const char*>> objects = {
        {"metro 2", "fb"},     {"delay 4", "fb"},     {"pipe 0 0. 5", "fbl"}, {"speedlim 7", "fbl"},
        {"line 0 2", "fl"},    {"timer", "fbl"},      {"deferlow", "fbl"},    {"defer", "fbl"},
        {"onebang", "fbl"},    {"b 3", "fbl"},        {"counter 0 3", "fb"},  {"uzi 3", "fb"},
        {"makenote 9 4", "fl"}, {"stripnote", "fl"},  {"midiparse", "f"},     {"midiformat", "fl"},
        {"notein", "fbl"},     {"loadmess 1 2", "b"}, {"patcherargs 1", "b"}, {"thispatcher", "fbl"}};
    std::vector<t_atom> list = sprung::parse_atoms("0.25 3 -1");
    t_symbol* list_symbol = gensym("list");
    for (const auto& [text, takes] : objects) {
        Box b = h.make(text);
        std::string messages = takes;
        auto pass = [&](double value) {
            if (messages.find('f') != std::string::npos) b.send_float(value);
            if (messages.find('b') != std::string::npos) b.bang();
            if (messages.find('l') != std::string::npos) h.kernel().send(b.object(), 0, list_symbol, list);
            h.kernel().advance_to(h.kernel().logical_time() + 3);
        };
        for (int i = 0; i < 5; ++i) pass(i * 0.3);
        long before = allocations;
        for (int i = 0; i < 20; ++i) pass(i * 0.3);
        EXPECT_EQ(allocations - before, 0) << text;
        EXPECT_TRUE(h.take_console().empty()) << text;
    }
}

// Messages from outside, queued and drained between steps, allocate nothing
// on the run's side once their symbols exist; nor on the producer's side.
TEST(Allocation, LiveMessagesAllocateNothingOnceQueued) {
    auto runner = sprung::Runner::from_text(
        R"({"patcher":{"boxes":[
            {"box":{"id":"r","maxclass":"newobj","text":"r strike"}},
            {"box":{"id":"f","maxclass":"newobj","text":"f"}}],
          "lines":[{"patchline":{"source":["r",0],"destination":["f",0]}}]}})",
        "live.maxpat", {sprung::default_plugin_dirs(), [](const sprung::ConsoleLine&) {}});
    sprung::LiveQueue queue(256);
    const sprung::LiveAtom named[] = {sprung::LiveAtom::of_symbol("set"), sprung::LiveAtom::of_float(2.5)};
    const sprung::LiveAtom number[] = {sprung::LiveAtom::of_float(0.5)};
    auto round = [&] {
        for (int i = 0; i < 50; ++i) {
            queue.push_to_name("strike", number);
            queue.push_to_name("strike", named);
            queue.push_to_box(1, 0, number);
        }
        queue.drain(*runner);
        runner->step();
    };
    runner->load();
    round();
    long before = allocations;
    for (int i = 0; i < 20; ++i) round();
    EXPECT_EQ(allocations - before, 0);
}

// What an audio callback runs: blocks of frames, each a step and a frame's
// time, with messages from outside drained at each block, allocate nothing.
TEST(Allocation, AudioBlocksAllocateNothing) {
    const RunnerNetwork network = runner_networks().front();
    auto runner = sprung::Runner::from_text(network.patch, network.name,
                                            {sprung::default_plugin_dirs(), [](const sprung::ConsoleLine&) {}});
    sprung::LiveQueue queue(64);
    sprung::FrameRenderer renderer(*runner, queue, {{0, 0, 0}, {runner->boxes().size() - 1, 0, 0}}, 48000, true,
                                   0.5f, 100000);
    std::vector<float> left(256), right(256);
    float* channels[] = {left.data(), right.data()};
    const sprung::LiveAtom strike[] = {sprung::LiveAtom::of_symbol("bang")};
    runner->load();
    renderer.render(256, channels);
    long before = allocations;
    for (int block = 0; block < 100; ++block) {
        queue.push_to_box(0, 0, strike);
        EXPECT_TRUE(renderer.render(256, channels));
    }
    EXPECT_EQ(allocations - before, 0);
    EXPECT_EQ(renderer.frames_done(), 101u * 256);
}
