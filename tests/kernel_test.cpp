// The kernel as plug-ins and patches see it: typed dispatch, inlets, cords,
// names, deletion and plug-in loading.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <pthread.h>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace sprung;
using namespace sprung::testing;

namespace {

// A probe class that reports every call it gets as a console line.
t_class* probe_class;

#pragma pack(push, 2)
struct t_probe {
    t_object header;
    void* outlet_right;
    void* outlet_left;
    int32_t inlet_slot;
    void* proxy;
    t_symbol* name;
};
#pragma pack(pop)

std::vector<std::string>* calls;

void* probe_new(t_symbol* name, double a, double b) {
    auto* x = static_cast<t_probe*>(newobject(probe_class));
    calls->push_back("new " + std::string(name->s_name) + " " + std::to_string(a) + " " + std::to_string(b));
    x->name = name;
    x->proxy = proxy_new(x, 2, &x->inlet_slot);
    inlet_new(x, nullptr);
    x->outlet_right = outlet_new(x, nullptr);
    x->outlet_left = outlet_new(x, nullptr);
    return x;
}

void probe_free(t_probe* x) { freeobject(x->proxy); }

void probe_bang(t_probe* x) {
    calls->push_back("bang from " + std::to_string(proxy_getinlet(&x->header)) + " slot " +
                     std::to_string(x->inlet_slot));
    outlet_bang(x->outlet_right);
    outlet_float(x->outlet_left, 0.1);
}

// A named probe says its name first, so that tests can tell probes apart.
void probe_float(t_probe* x, double f) {
    std::string name = x->name->s_name;
    calls->push_back((name.empty() ? "" : name + " ") + "float " + std::to_string(f));
}

void probe_three(t_probe*, double a, double b, double c) {
    calls->push_back("three " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
}

void probe_list(t_probe*, t_symbol* s, long argc, t_atom*) {
    calls->push_back(std::string(s->s_name) + " " + std::to_string(argc));
}

int probe_main() {
    setup(&probe_class, (creator_fn)probe_new, (method)probe_free, sizeof(t_probe), nullptr, A_DEFSYM,
          A_DEFFLOAT, A_DEFFLOAT, 0);
    addbang((method)probe_bang);
    addfloat((method)probe_float);
    addmess((method)probe_three, "three", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)probe_list, "raw", A_GIMME, 0);
    return 0;
}

// A class with only an int handler and a float inlet.
t_class* counter_class;
struct t_counter {
    t_object header;
};
void* counter_new() {
    auto* x = newobject(counter_class);
    floatin(x, 1);
    return x;
}
void counter_int(t_counter*, long v) { calls->push_back("int " + std::to_string(v)); }
void counter_right(t_counter*, double v) { calls->push_back("right " + std::to_string(v)); }
int counter_main() {
    setup(&counter_class, (creator_fn)counter_new, nullptr, sizeof(t_counter), nullptr, 0);
    addint((method)counter_int);
    addftx((method)counter_right, 1);
    return 0;
}

// A class that sends on every message it gets, as it got it.
t_class* relay_class;
struct t_relay {
    t_object header;
    void* outlet;
};
void* relay_new() {
    auto* x = static_cast<t_relay*>(newobject(relay_class));
    x->outlet = outlet_new(x, nullptr);
    return x;
}
void relay_any(t_relay* x, t_symbol* s, long argc, t_atom* argv) {
    outlet_anything(x->outlet, s, static_cast<short>(argc), argv);
}
int relay_main() {
    setup(&relay_class, (creator_fn)relay_new, nullptr, sizeof(t_relay), nullptr, 0);
    addmess((method)relay_any, "anything", A_GIMME, 0);
    return 0;
}

// A class that sends a bang ("b"), a float ("f") or an int ("i") on its
// outlet, and one whose bang, float and int run an action once: what a
// handler may do while a message goes along a cord.
t_class* teller_class;
struct t_teller {
    t_object header;
    void* outlet;
};
void* teller_new() {
    auto* x = static_cast<t_teller*>(newobject(teller_class));
    x->outlet = outlet_new(x, nullptr);
    return x;
}
void teller_bang(t_teller* x) { outlet_bang(x->outlet); }
void teller_float(t_teller* x) { outlet_float(x->outlet, 2.5); }
void teller_int(t_teller* x) { outlet_int(x->outlet, 7); }
int teller_main() {
    setup(&teller_class, (creator_fn)teller_new, nullptr, sizeof(t_teller), nullptr, 0);
    addmess((method)teller_bang, "b", 0);
    addmess((method)teller_float, "f", 0);
    addmess((method)teller_int, "i", 0);
    return 0;
}

t_class* hook_class;
std::function<void()> hook_action;
struct t_hook {
    t_object header;
};
void* hook_new() { return newobject(hook_class); }
void run_hook(const std::string& call) {
    calls->push_back(call);
    if (auto action = std::exchange(hook_action, nullptr)) action();
}
void hook_bang(t_hook*) { run_hook("hook bang"); }
void hook_float(t_hook*, double f) { run_hook("hook float " + std::to_string(f)); }
void hook_int(t_hook*, long v) { run_hook("hook int " + std::to_string(v)); }
int hook_main() {
    setup(&hook_class, (creator_fn)hook_new, nullptr, sizeof(t_hook), nullptr, 0);
    addbang((method)hook_bang);
    addfloat((method)hook_float);
    addint((method)hook_int);
    return 0;
}

class KernelTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls = &log;
        h.kernel().add_builtin_class("probe", probe_main);
        h.kernel().add_builtin_class("counter", counter_main);
        h.kernel().add_builtin_class("relay", relay_main);
        h.kernel().add_builtin_class("teller", teller_main);
        h.kernel().add_builtin_class("hook", hook_main);
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    Harness h;
};

TEST_F(KernelTest, CreatorArgumentsAreTyped) {
    struct Case {
        const char* text;
        const char* call;
    } cases[] = {
        {"probe", "new  0.000000 0.000000"},
        {"probe a 2 0.5", "new a 2.000000 0.500000"},  // an int atom counts by its value
        {"probe 3 4", "new  4.000000 0.000000"},       // a number for a symbol: empty symbol
        {"probe b 1 2 3 4", "new b 1.000000 2.000000"},  // extra arguments are ignored
        {"probe c x", "new c 0.000000 0.000000"},        // a symbol for a number: 0
    };
    for (const Case& c : cases) {
        h.make(c.text);
        EXPECT_EQ(take(), std::vector<std::string>{c.call}) << c.text;
    }
}

TEST_F(KernelTest, MessagesAreTypedAndConverted) {
    Box probe = h.make("probe");
    Box counter = h.make("counter");
    take();
    probe.send("three", {1, 2.5f});
    probe.send("raw", {1, "x", 2.0f});
    probe.send_int(7);          // int to a class with a float handler
    counter.send_float(2.75);   // float to a class with only an int handler
    counter.send("float", {3.5f});
    counter.send("list", {9});
    EXPECT_EQ(take(), (std::vector<std::string>{"three 1.000000 2.500000 0.000000", "raw 3", "float 7.000000",
                                                "int 2", "int 3", "int 9"}));
    EXPECT_TRUE(h.take_console().empty());
}

TEST_F(KernelTest, UnknownMessagesAreReportedAndChangeNothing) {
    Box probe = h.make("probe");
    Box counter = h.make("counter");
    take();
    probe.send("nonsense", {1});
    counter.bang();
    counter.send("position2D", {1.0f, 2.0f}, 1);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(h.take_console(), (std::vector<ConsoleLine>{error_line("probe: doesn't understand \"nonsense\""),
                                                          error_line("counter: doesn't understand \"bang\""),
                                                          error_line("counter: doesn't understand \"position2D\"")}));
}

TEST_F(KernelTest, InletsKeepTheirNumbers) {
    Box probe = h.make("probe");
    Box counter = h.make("counter");
    take();
    EXPECT_EQ(inlet_count(probe.object()), 3);
    probe.bang(0);
    probe.bang(1);  // inlet_new: passes on as if to the leftmost inlet
    probe.bang(2);  // proxy 2: proxy_getinlet and the slot tell 2 while it is handled
    probe.bang(0);
    counter.send_float(1.25, 1);  // addftx on inlet 1 gets the double
    counter.send_int(4, 1);
    EXPECT_EQ(take(), (std::vector<std::string>{"bang from 0 slot 0", "bang from 0 slot 0", "bang from 2 slot 2",
                                                "bang from 0 slot 0", "right 1.250000", "right 4.000000"}));
}

// Each object tells the number of the delivery through its own proxy, and 0
// once that has ended.
TEST_F(KernelTest, AProxyNumberIsTheObjectsOwnWhileDeliveriesNest) {
    Box outer = h.make("probe");
    Box plain = h.make("probe");
    Box proxied = h.make("probe");
    h.connect(outer, 1, plain, 0);
    h.connect(outer, 1, proxied, 2);
    take();
    outer.bang(2);
    outer.bang(0);
    EXPECT_EQ(take(), (std::vector<std::string>{"bang from 2 slot 2", "bang from 0 slot 0", "bang from 2 slot 2",
                                                "bang from 0 slot 0", "bang from 0 slot 0", "bang from 2 slot 2"}));
}

TEST_F(KernelTest, ALabelIsTheClassNameUntilSetAndThenExactlyWhatWasSet) {
    t_object_info* object = h.make("probe").object();
    EXPECT_EQ(label(object), "probe");
    const std::vector<std::string> texts{"obj-1", "", std::string(300, 'x'), std::string("a\0b", 3), "obj-2/obj-17"};
    for (const std::string& text : texts) {
        set_label(object, text);
        EXPECT_EQ(label(object), text);
    }
}

TEST_F(KernelTest, AnIndexBeyondWhatAnObjectKeepsIsRefusedAndChangesNothing) {
    t_object_info* object = h.make("probe").object();
    EXPECT_EQ(index(object), SIZE_MAX);
    for (std::size_t kept : {std::size_t{0}, std::size_t{UINT32_MAX} - 1, SIZE_MAX}) {
        set_index(object, kept);
        EXPECT_EQ(index(object), kept);
    }
    set_index(object, 7);
    EXPECT_THROW(set_index(object, UINT32_MAX), KernelError);
    EXPECT_THROW(set_index(object, SIZE_MAX - 1), KernelError);
    EXPECT_EQ(index(object), 7u);
}

TEST_F(KernelTest, OutletsAreNumberedFromTheLeftAndSendInOrder) {
    Box probe = h.make("probe");
    probe.bang();
    EXPECT_EQ(probe.take(), (std::vector<Sent>{{1, "bang", {}}, {0, "float", {0.1}}}));
}

TEST_F(KernelTest, CordsFireInTheOrderTheyWereMade) {
    Box source = h.make("probe");
    Box a = h.make("probe a");
    Box b = h.make("probe b");
    Box c = h.make("counter");
    h.connect(source, 0, b, 0);
    h.connect(source, 0, c, 1);
    h.connect(source, 0, a, 0);
    h.connect(source, 0, b, 0);  // a second cord to the same inlet fires again
    take();
    source.bang();
    EXPECT_EQ(take(), (std::vector<std::string>{"bang from 0 slot 0", "b float 0.100000", "right 0.100000",
                                                "a float 0.100000", "b float 0.100000"}));
    using Cords = std::vector<std::pair<t_object_info*, int>>;
    EXPECT_EQ(h.kernel().cords_from(source.object(), 0),
              (Cords{{b.object(), 0}, {c.object(), 1}, {a.object(), 0}, {b.object(), 0}}));
    EXPECT_EQ(h.kernel().cords_from(source.object(), 1), Cords{});
}

TEST_F(KernelTest, BadCordsAreRefused) {
    Box probe = h.make("probe");
    Box counter = h.make("counter");
    EXPECT_THROW(h.connect(probe, 2, counter, 0), KernelError);
    EXPECT_THROW(h.connect(probe, 0, counter, 2), KernelError);
    EXPECT_THROW(h.connect(counter, 0, probe, 0), KernelError);  // counter has no outlet
}

TEST_F(KernelTest, SendsToABoundNameReachTheLatestLiveObject) {
    Box first = h.make("mass m 1 0");
    Box second = h.make("mass m 1 0");
    EXPECT_TRUE(h.send_to_name("m", "setX", {3.0f}));
    EXPECT_TRUE(first.take().empty());
    EXPECT_EQ(second.take(), (std::vector<Sent>{{0, "float", {3.0}}}));
    h.destroy(first);  // the name stays with the later mass
    EXPECT_TRUE(h.send_to_name("m", "setX", {4.0f}));
    EXPECT_EQ(second.take(), (std::vector<Sent>{{0, "float", {4.0}}}));
    h.destroy(second);
    EXPECT_FALSE(h.send_to_name("m", "setX", {5.0f}));
    EXPECT_EQ(gensym("m")->s_thing, nullptr);
}

TEST_F(KernelTest, DeletionRunsTheDestroyerAndRemovesCords) {
    Box source = h.make("probe");
    Box target = h.make("probe");
    h.connect(source, 1, target, 2);
    h.connect(target, 1, source, 0);
    take();
    h.destroy(target);  // frees its proxy in the destroyer, then its cords go
    source.bang();
    EXPECT_EQ(take(), std::vector<std::string>{"bang from 0 slot 0"});
    EXPECT_TRUE(h.take_console().empty());
}

// Deleting most objects closes up the kernel's list of them; a send is still
// seen as from the object that made it, by its outlet's number.
TEST_F(KernelTest, SendsAreSeenFromTheirObjectsAfterMostAreDeleted) {
    std::vector<Box> probes;
    for (int i = 0; i < 6; ++i) probes.push_back(h.make("probe"));
    for (int i : {0, 2, 3, 4}) h.destroy(probes[i]);
    Box later = h.make("probe");
    for (Box* box : {&probes[1], &probes[5], &later}) {
        box->bang();
        EXPECT_EQ(box->take(), (Sends{bang_out(1), float_out(0, 0.1)}));
    }
}

// An outlet sends through the kernel whose object sent, whichever kernel
// was made last.
TEST_F(KernelTest, EachKernelsObjectsSendThroughTheirOwnKernel) {
    Box here = h.make("probe");
    Harness other;
    other.kernel().add_builtin_class("probe", probe_main);
    Box there = other.make("probe");
    for (Box* box : {&here, &there, &here}) {
        box->bang();
        EXPECT_EQ(box->take(), (Sends{bang_out(1), float_out(0, 0.1)}));
    }
    EXPECT_TRUE(there.take().empty());
}

// Kernels may go in the order they were made: the current one is then the
// newest still alive, never one that has gone.
TEST(KernelLifetimes, AKernelMayGoBeforeOneMadeAfterIt) {
    auto first = std::make_unique<Harness>();
    auto second = std::make_unique<Harness>();
    first.reset();
    EXPECT_EQ(Kernel::current(), &second->kernel());
    second.reset();
    EXPECT_EQ(Kernel::current(), nullptr);
    std::vector<std::string> log;
    calls = &log;
    Harness third;
    third.kernel().add_builtin_class("probe", probe_main);
    Box box = third.make("probe");
    box.bang();
    EXPECT_EQ(box.take(), (Sends{bang_out(1), float_out(0, 0.1)}));
}

// Several kernels alive at once, as an embedding program that runs several
// patches has them: whichever is newest, each kernel's operations make
// their objects in it, write its console and load its classes, and each
// keeps its own transport and random generator.
class SeveralKernels : public ::testing::Test {
protected:
    static std::unique_ptr<Harness> registered() {
        auto h = std::make_unique<Harness>();
        register_standard_objects(h->kernel());
        return h;
    }

    // Objects made and sent in one kernel: a standard class, a plug-in, a
    // clock, and `fresh`, a class this kernel has not loaded before.
    static void exercise(Harness& h, const std::string& tag, const std::string& fresh) {
        Box print = h.make("print " + tag);
        Box trigger = h.make("trigger b b");
        h.connect(trigger, 1, print, 0);
        trigger.bang();
        EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{post_line(tag + ": bang")});
        Box link = h.make("link 0 1 0 0");
        link.send_float(0);
        link.send_float(2, 1);
        link.bang();
        EXPECT_EQ(link.take(), (Sends{float_out(0, 2), float_out(1, -2)}));
        Box delay = h.make("delay 5");
        h.connect(delay, 0, print, 0);
        delay.bang();
        h.kernel().advance_to(h.kernel().logical_time() + 5);
        EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{post_line(tag + ": bang")});
        Box made = h.make(fresh);
        EXPECT_EQ(class_name(made.object()), first_word(fresh));
        for (const Box* box : {&print, &trigger, &link, &delay, &made}) h.destroy(*box);
        EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{});
    }
};

// Every order of making use of two and three kernels and of destroying
// them: after each goes, those left make, send and load as before. A
// kernel's objects in another's pool, or a class slot left pointing into a
// kernel that has gone, would be read after it was freed.
TEST_F(SeveralKernels, EachOperatesOnItselfWhateverWasMadeOrDestroyedSince) {
    const std::vector<std::string> fresh = {"spring2D", "pushRing2D", "body2D", "probeBox2D", "gauge2D",
                                            "spring3D", "pushBall3D", "body3D", "probeBall3D", "gauge3D"};
    for (std::size_t count : {2u, 3u}) {
        std::vector<std::size_t> order(count);
        std::iota(order.begin(), order.end(), 0);
        do {
            std::vector<std::unique_ptr<Harness>> kernels;
            for (std::size_t i = 0; i < count; ++i) kernels.push_back(registered());
            std::size_t next_fresh = 0;
            // Oldest first, so that each but the last acts while a newer one lives.
            for (std::size_t i = 0; i < count; ++i)
                exercise(*kernels[i], "k" + std::to_string(i), fresh[next_fresh++ % fresh.size()]);
            for (std::size_t gone : order) {
                kernels[gone].reset();
                for (std::size_t i = 0; i < count; ++i)
                    if (kernels[i]) exercise(*kernels[i], "k" + std::to_string(i), fresh[next_fresh++ % fresh.size()]);
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// Objects of one class made in two kernels are each of their own kernel's
// class, though the plug-in's one slot holds the class of the kernel that
// loaded it last.
TEST_F(SeveralKernels, ObjectsOfOneClassAreOfTheirOwnKernelsClass) {
    auto older = registered();
    Box before = older->make("link");
    auto newer = registered();
    Box there = newer->make("link");
    Box after = older->make("link");
    EXPECT_EQ(record(after.object())->o_class, record(before.object())->o_class);
    EXPECT_NE(record(after.object())->o_class, record(there.object())->o_class);
    Box t_older = older->make("t b");
    Box t_newer = newer->make("t b");
    EXPECT_NE(record(t_older.object())->o_class, record(t_newer.object())->o_class);
}

// A kernel made to list the classes (register_standard_objects on a kernel
// of its own) leaves a running kernel's transport running, and kernels draw
// random numbers apart: each the sequence it would draw alone.
TEST_F(SeveralKernels, EachHasItsOwnTransportAndRandomGenerator) {
    auto h = registered();
    set_transport(h->kernel(), {true, 120});
    Box metro = h->make("metro 4n");
    metro.send_int(1);
    registered().reset();
    h->kernel().advance_to(500);
    EXPECT_EQ(metro.take(), (Sends{bang_out(0), bang_out(0)}));

    auto draws = [](Box& random, int count) {
        for (int i = 0; i < count; ++i) random.bang();
        return random.take();
    };
    auto alone = registered();
    seed_random_draws(alone->kernel(), 7);
    Box lone = alone->make("random 1000");
    const std::vector<Sent> expected = draws(lone, 20);
    alone.reset();
    auto first = registered();
    auto second = registered();
    seed_random_draws(first->kernel(), 7);
    seed_random_draws(second->kernel(), 7);
    Box a = first->make("random 1000");
    Box b = second->make("random 1000");
    std::vector<Sent> from_a, from_b;
    for (int i = 0; i < 20; ++i) {
        from_a.push_back(draws(a, 1).at(0));
        from_b.push_back(draws(b, 1).at(0));
    }
    EXPECT_EQ(from_a, expected);
    EXPECT_EQ(from_b, expected);
}

// Named values are shared within a kernel only.
TEST_F(SeveralKernels, ValuesOfOneNameAreSharedWithinAKernelOnly) {
    auto first = registered();
    auto second = registered();
    Box here = first->make("value shared 1");
    Box there = second->make("value shared 2");
    Box also_here = first->make("value shared");
    for (Box* box : {&here, &there, &also_here}) box->bang();
    EXPECT_EQ(here.take(), (Sends{int_out(0, 1)}));
    EXPECT_EQ(there.take(), (Sends{int_out(0, 2)}));
    EXPECT_EQ(also_here.take(), (Sends{int_out(0, 1)}));
}

// Kernels on two threads at once: each thread's operations act on its own.
TEST_F(SeveralKernels, KernelsOnTwoThreadsRunSideBySide) {
    auto run = [](const std::string& tag, std::vector<ConsoleLine>& lines) {
        Harness h;
        register_standard_objects(h.kernel());
        Box print = h.make("print " + tag);
        Box uzi = h.make("uzi 5000");
        h.connect(uzi, 2, print, 0);
        uzi.bang();
        lines = h.take_console();
    };
    std::vector<ConsoleLine> here, there;
    std::thread other([&] { run("there", there); });
    run("here", here);
    other.join();
    ASSERT_EQ(here.size(), 5000u);
    ASSERT_EQ(there.size(), 5000u);
    EXPECT_EQ(here.back(), post_line("here: 5000"));
    EXPECT_EQ(there.back(), post_line("there: 5000"));
}

// A plug-in's description is read once, as it is loaded; one the kernel
// cannot read is refused with one line and the class loads without it.
TEST(ClassDescriptions, AreReadFromThePlugInOrRefusedWithOneLine) {
    Harness h;
    Box link = h.make("link 2.5 1 0 0");
    const sprung_class_description* described = class_description(link.object());
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->step_phase, SPRUNG_STEP_LINKS);
    EXPECT_EQ(described->shown_as, SPRUNG_SHOWN_AS_LINK);
    EXPECT_EQ(described->rest_length(record(link.object())), 2.5f);
    Box box = h.make("probeBox2D -1 -2 3 4");  // Xmin Xmax Ymin Ymax
    sprung_region region{};
    class_description(box.object())->region(record(box.object()), &region);
    EXPECT_EQ(region.kind, SPRUNG_BOX);
    EXPECT_EQ(std::vector<float>(region.numbers, region.numbers + 7), (std::vector<float>{-1, 3, 0, -2, 4, 0, 2}));
    EXPECT_EQ(class_description(h.make("body3D").object())->dimensions, 3);

    Kernel kernel({SPRUNG_FAULTY_PLUGIN_DIR});
    t_object_info* faulty = kernel.create("baddescription", {});
    EXPECT_EQ(class_description(faulty), nullptr);
    EXPECT_EQ(kernel.take_console(),
              std::vector<ConsoleLine>{error_line("baddescription: its class description is of version 99; this host "
                                                  "reads version 1, so it is not used")});
    Kernel builtin({});
    builtin.add_builtin_class("probe", probe_main);
    std::vector<std::string> log;
    calls = &log;
    EXPECT_EQ(class_description(builtin.create("probe", {})), nullptr);
}

TEST_F(KernelTest, ClassNamesAreCheckedBeforeAnyFileIsOpened) {
    for (const char* name : {"../mass", "a/b", ".", "..", "ma ss", "m*", ""}) {
        EXPECT_FALSE(is_valid_class_name(name)) << name;
        EXPECT_THROW(h.kernel().create(name, {}), KernelError) << name;
    }
    EXPECT_TRUE(is_valid_class_name("body2D"));
    EXPECT_TRUE(is_valid_class_name("my-class_1.v2"));
    try {
        h.kernel().create("nosuchclass", {});
        FAIL();
    } catch (const KernelError& e) {
        EXPECT_NE(std::string(e.what()).find("nosuchclass.so"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(SPRUNG_TEST_PLUGIN_DIR), std::string::npos) << e.what();
    }
}

TEST_F(KernelTest, TextBecomesTypedAtoms) {
    std::vector<t_atom> atoms = parse_atoms("body2D m 1 0.5 -3 1e3 -.5 x1 +2");
    ASSERT_EQ(atoms.size(), 9u);
    std::vector<short> types{A_SYM, A_SYM, A_LONG, A_FLOAT, A_LONG, A_FLOAT, A_FLOAT, A_SYM, A_LONG};
    for (size_t i = 0; i < atoms.size(); ++i) EXPECT_EQ(atoms[i].a_type, types[i]) << i;
    EXPECT_EQ(atom_getfloat(&atoms[3]), 0.5);
    EXPECT_EQ(atom_getlong(&atoms[4]), -3);
    EXPECT_EQ(atom_getfloat(&atoms[5]), 1000.0);
    EXPECT_EQ(atom_getsym(&atoms[7]), gensym("x1"));
    EXPECT_EQ(sizeof(t_atom), 6u);
}

TEST_F(KernelTest, AMessageLoopIsStoppedOnce) {
    Box a = h.make("probe");
    h.connect(a, 1, a, 0);  // every bang bangs itself again
    take();
    h.kernel().set_max_depth(50);
    a.bang();
    EXPECT_TRUE(h.kernel().aborted());
    EXPECT_EQ(take().size(), 50u);
    EXPECT_EQ(h.take_console(),
              std::vector<ConsoleLine>{error_line("probe: message loop stopped after 50 nested sends")});
}

// The budget counts every send whether an observer watches or not: setting
// or removing one midway neither refunds sends nor loses any.
TEST_F(KernelTest, TheMessageBudgetCountsSendsWatchedOrNot) {
    Box a = h.make("probe");
    Box b = h.make("probe b");
    h.connect(a, 0, b, 0);
    take();
    h.kernel().set_message_budget(5);  // a bang sends twice
    h.kernel().set_send_observer(nullptr);
    a.bang();
    long watched = 0;
    h.kernel().set_send_observer([&](const SendEvent&) { ++watched; });
    a.bang();
    EXPECT_FALSE(h.kernel().budget_spent());
    h.kernel().set_send_observer(nullptr);
    a.bang();  // the fifth send (the right outlet's bang) goes, the sixth stops the kernel
    EXPECT_TRUE(h.kernel().budget_spent());
    EXPECT_TRUE(h.kernel().aborted());
    EXPECT_EQ(watched, 2);
    EXPECT_EQ(take(), (std::vector<std::string>{"bang from 0 slot 0", "b float 0.100000", "bang from 0 slot 0",
                                                "b float 0.100000", "bang from 0 slot 0"}));
    a.bang();
    EXPECT_EQ(take(), std::vector<std::string>{});
}

// A cord remembers the handler of the last named message along it; other
// names in between, and names the target does not know, still find theirs.
TEST_F(KernelTest, NamedMessagesAlongOneCordFindTheirOwnHandlers) {
    Box relay = h.make("relay");
    Box probe = h.make("probe");
    h.connect(relay, 0, probe, 0);
    take();
    relay.send("three", {1.f, 2.f, 3.f});
    relay.send("three", {4.f, 5.f, 6.f});
    relay.send("raw", {1.f, 2.f});
    relay.send("unknown", {});
    relay.send("three", {7.f});
    EXPECT_EQ(take(), (std::vector<std::string>{"three 1.000000 2.000000 3.000000", "three 4.000000 5.000000 6.000000",
                                                "raw 2", "three 7.000000 0.000000 0.000000"}));
    EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{error_line("probe: doesn't understand \"unknown\"")});
}

// A class's catch-all handler is found for many selectors at once: along
// two cords into one relay, and along cords into a proxy inlet, which share
// the inlet's handler cache.
TEST_F(KernelTest, NamedMessagesTakenByACatchAllOrAProxyFindTheirOwnHandlers) {
    Box first = h.make("relay");
    Box second = h.make("relay");
    Box middle = h.make("relay");
    Box probe = h.make("probe");
    h.connect(first, 0, middle, 0);
    h.connect(second, 0, middle, 0);
    h.connect(middle, 0, probe, 0);
    h.connect(first, 0, probe, 2);
    take();
    first.send("three", {1.f});
    second.send("raw", {1.f, 2.f});
    first.send("raw", {});
    second.send("three", {2.f});
    first.send("three", {3.f});
    EXPECT_EQ(take(), (std::vector<std::string>{"three 1.000000 0.000000 0.000000", "three 1.000000 0.000000 0.000000",
                                                "raw 2", "raw 0", "raw 0", "three 2.000000 0.000000 0.000000",
                                                "three 3.000000 0.000000 0.000000", "three 3.000000 0.000000 0.000000"}));
    EXPECT_TRUE(h.take_console().empty());
}

// Lines of any length arrive whole, multi-byte characters and all, with a
// sink and without.
TEST_F(KernelTest, ConsoleLinesAreNeverCut) {
    std::vector<std::string> texts;
    for (std::size_t length : {1022u, 1023u, 1024u, 5000u}) {
        std::string text(length % 2, 'a');
        while (text.size() < length) text += "\xc3\xa9";  // é
        texts.push_back(text);
    }
    for (const std::string& text : texts) post("%s", text.c_str());
    std::vector<ConsoleLine> expected;
    for (const std::string& text : texts) expected.push_back(post_line(text));
    EXPECT_EQ(h.take_console(), expected);
    std::vector<ConsoleLine> sunk;
    h.kernel().set_console_sink([&](const ConsoleLine& line) { sunk.push_back(line); });
    for (const std::string& text : texts) post("%s", text.c_str());
    EXPECT_EQ(sunk, expected);
}

int throwing_main() { throw std::runtime_error("no memory for the table"); }
int negative_size_main() {
    t_class* cls = nullptr;
    setup(&cls, (creator_fn)counter_new, nullptr, -8, nullptr, 0);
    return 0;
}

// A plug-in's main that throws, or a setup that cannot make a class, is a
// refusal that names the class; the kernel goes on.
TEST_F(KernelTest, APlugInThatFailsToSetUpIsRefusedByName) {
    h.kernel().add_builtin_class("thrower", throwing_main);
    h.kernel().add_builtin_class("negative", negative_size_main);
    try {
        h.kernel().require_class("thrower");
        ADD_FAILURE() << "a throwing main was accepted";
    } catch (const KernelError& e) {
        EXPECT_EQ(std::string(e.what()), "class \"thrower\": its main failed: no memory for the table");
    }
    EXPECT_THROW(h.kernel().create("negative", {}), KernelError);
    EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{error_line(
                                    "negative: setup with a record size of -8 bytes; the size cannot be negative")});
    EXPECT_NO_THROW(h.make("probe"));
}

// Without a depth set, nesting goes as deep as the stack holds: a long
// acyclic chain runs, and a loop still stops with one line.
TEST_F(KernelTest, NestingGoesAsDeepAsTheStackHolds) {
    std::vector<Box> chain;
    for (int i = 0; i < 3000; ++i) {
        chain.push_back(h.make("relay"));
        if (i > 0) h.connect(chain[i - 1], 0, chain[i], 0);
    }
    Box end = h.make("probe");
    h.connect(chain.back(), 0, end, 0);
    take();
    chain.front().send("three", {1.f, 2.f, 3.f});
    EXPECT_FALSE(h.kernel().aborted());
    EXPECT_EQ(take(), std::vector<std::string>{"three 1.000000 2.000000 3.000000"});
    Box loop = h.make("relay");
    h.connect(loop, 0, loop, 0);
    loop.send("again", {});
    EXPECT_TRUE(h.kernel().aborted());
    std::vector<ConsoleLine> lines = h.take_console();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].text.starts_with("relay: message loop stopped after ")) << lines[0].text;
}

// Runs `then` deeper in this thread's stack, once no more than `left` bytes
// of it remain below.
template <class Then>
[[gnu::noinline]] void with_stack_left(std::uintptr_t low, std::size_t left, Then& then) {
    volatile char room[16384];
    room[0] = 0;
    if (reinterpret_cast<std::uintptr_t>(&room[0]) - low > left)
        with_stack_left(low, left, then);
    else
        then();
    room[0] = room[0] + 1;  // after the call, so that it is not a jump
}

// A kernel entered with its thread's stack nearly used stops before the
// first delivery, as the deliveries after it check the stack only now and
// then.
TEST_F(KernelTest, AKernelEnteredWithItsStackNearlyUsedStopsAtOnce) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
    void* low = nullptr;
    std::size_t size = 0;
    ASSERT_EQ(pthread_attr_getstack(&attributes, &low, &size), 0);
    pthread_attr_destroy(&attributes);
    Box loop = h.make("relay");
    h.connect(loop, 0, loop, 0);
    auto send = [&] { loop.send("again", {}); };
    with_stack_left(reinterpret_cast<std::uintptr_t>(low), std::min(size / 2, Kernel::kStackReserve) / 2, send);
    EXPECT_TRUE(h.kernel().aborted());
    EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{error_line("relay: message loop stopped after 0 nested sends")});
}

// A cord connected by the handler a message goes to along an outlet's one
// cord, or by a handler that one's sends reach, takes the message too, once
// that handler is done.
TEST_F(KernelTest, ACordConnectedWhileAMessageGoesAlongOneTakesItToo) {
    h.kernel().set_send_observer(nullptr);  // as a run without a trace sends
    struct Case {
        const char* message;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"b", {"hook bang", "bang from 0 slot 0"}},
        {"f", {"hook float 2.500000", "float 2.500000"}},
        {"i", {"hook int 7", "float 7.000000"}},
    };
    for (bool further_on : {false, true}) {
        for (const Case& c : cases) {
            Box teller = h.make("teller");
            Box hook = h.make("hook");
            Box probe = h.make("probe");
            Box inner_teller = h.make("teller");
            Box inner_hook = h.make("hook");
            h.connect(teller, 0, hook, 0);
            h.connect(inner_teller, 0, inner_hook, 0);
            take();
            auto connect = [&] { h.connect(teller, 0, probe, 0); };
            std::vector<std::string> expected = c.calls;
            if (further_on) {
                // The hook's own send goes on to a second hook, which connects.
                hook_action = [&] {
                    hook_action = connect;
                    inner_teller.send(c.message);
                };
                expected.insert(expected.begin(), c.calls[0]);
            } else {
                hook_action = connect;
            }
            teller.send(c.message);
            EXPECT_EQ(take(), expected) << c.message << (further_on ? " connected further on" : "");
        }
    }
}

// A kernel made and gone while another delivers leaves that one sending, so
// that its delivery ends at its own depth, though a kernel made after it is
// the newest.
TEST_F(KernelTest, AKernelMadeAndGoneWhileOneDeliversLeavesItSending) {
    h.kernel().set_send_observer(nullptr);
    Box teller = h.make("teller");
    Box hook = h.make("hook");
    h.connect(teller, 0, hook, 0);
    take();
    Harness newer;
    hook_action = [] { Harness inner; };
    teller.send("f");
    teller.send("f");
    EXPECT_EQ(take(), (std::vector<std::string>{"hook float 2.500000", "hook float 2.500000"}));
    h.kernel().console(ConsoleLine::Kind::post, "outside");
    newer.kernel().console(ConsoleLine::Kind::post, "outside");
    for (Harness* harness : {&h, &newer}) {
        std::vector<ConsoleLine> lines = harness->take_console();
        ASSERT_EQ(lines, std::vector<ConsoleLine>{post_line("outside")});
        EXPECT_EQ(lines[0].source, nullptr) << "no handler runs";
    }
}

// Counts are short in the host operations: longer lists are refused whole,
// at the limit they arrive whole.
TEST_F(KernelTest, ListsLongerThanTheHostPassesAreRefused) {
    Box probe = h.make("probe");
    take();
    std::vector<t_atom> atoms(Kernel::kMostAtoms + 1);
    for (t_atom& atom : atoms) atom_setlong(&atom, 1);
    h.kernel().send(probe.object(), 0, gensym("raw"), atoms);
    EXPECT_EQ(take(), std::vector<std::string>{});
    EXPECT_EQ(h.take_console(),
              std::vector<ConsoleLine>{error_line("probe: a message of 32768 atoms; the host passes at most 32767, so "
                                                  "it is dropped")});
    h.kernel().send(probe.object(), 0, gensym("raw"), std::span(atoms).first(Kernel::kMostAtoms));
    EXPECT_EQ(take(), std::vector<std::string>{"raw 32767"});
    EXPECT_THROW(h.kernel().create("probe", atoms), KernelError);
}

TEST_F(KernelTest, ConsoleTakesPostAndErrorLines) {
    post("value: %f", 1.5);
    error("bad %s", "thing");
    EXPECT_EQ(h.take_console(), (std::vector<ConsoleLine>{post_line("value: 1.500000"), error_line("bad thing")}));
}

}  // namespace

namespace {

TEST(KernelConversions, NumbersBecomeIntsWithoutUndefinedConversions) {
    struct Case {
        float value;
        long expected;
    } cases[] = {{2.75f, 2}, {-2.75f, -2}, {std::numeric_limits<float>::quiet_NaN(), 0},
                 {1e30f, LONG_MAX}, {-1e30f, LONG_MIN}};
    for (const Case& c : cases) {
        t_atom atom;
        atom_setfloat(&atom, c.value);
        EXPECT_EQ(atom_getlong(&atom), c.expected) << c.value;
    }
}

}  // namespace

namespace {

// Plug-ins have the number accessors written in place; the library's own
// exports must do the same, for a caller that reaches them by address.
TEST(KernelConversions, AccessorsWrittenInPlaceAgreeWithTheLibrary) {
    auto library_getfloat = reinterpret_cast<double (*)(const t_atom*)>(dlsym(RTLD_DEFAULT, "atom_getfloat"));
    auto library_setfloat = reinterpret_cast<void (*)(t_atom*, double)>(dlsym(RTLD_DEFAULT, "atom_setfloat"));
    auto library_setlong = reinterpret_cast<void (*)(t_atom*, long)>(dlsym(RTLD_DEFAULT, "atom_setlong"));
    ASSERT_TRUE(library_getfloat && library_setfloat && library_setlong);
    auto same = [](const t_atom& a, const t_atom& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (double value : {0.1, -2.5e38, 1.0 + 1e-9, std::numeric_limits<double>::quiet_NaN()}) {
        t_atom here{}, there{};
        atom_setfloat(&here, value);
        library_setfloat(&there, value);
        EXPECT_TRUE(same(here, there)) << value;
    }
    for (long value : {-3L, 1L << 40, LONG_MIN}) {
        t_atom here{}, there{};
        atom_setlong(&here, value);
        library_setlong(&there, value);
        EXPECT_TRUE(same(here, there)) << value;
    }
    t_atom atoms[3];
    atom_setfloat(&atoms[0], 0.75);
    atom_setlong(&atoms[1], 2147483646);  // not a float's
    atom_setsym(&atoms[2], gensym("name"));
    for (const t_atom& atom : atoms) EXPECT_EQ(atom_getfloat(&atom), library_getfloat(&atom)) << atom.a_type;
}

}  // namespace
