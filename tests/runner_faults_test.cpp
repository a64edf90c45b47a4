// What a patch cannot do to a run: fan out without end past the message
// bound, in loading, a step or a clock instant; send a list longer than a
// message carries. What faulty plug-ins, objects deleted in a run and a patch
// loaded twice cannot do either.
#include "runner_support.h"
#include "standard_objects/standard_objects.h"


using namespace sprung;
using namespace sprung::runner_testing;

namespace {

// Callers vary the message bound alone; the other options stay the same for every test that uses
// this.
RunnerOptions bounded(std::uint64_t max_messages) {
    RunnerOptions options{default_plugin_dirs(), {}, 1000};
    options.max_messages = max_messages;
    return options;
}

// `t b b` boxes, each of whose outlets bangs the next: 2^count sends.
PatchText doubling_chain(int count) {
    PatchText patch;
    patch.object("lb", "loadbang").cord("lb", 0, "t0", 0);
    // Each box gets twice the bangs of the one before: t0 gets 1, t1 gets 2, t2 gets 4, so with a
    // count of 40 the last is due 2^39. The last box has no cords out.
    for (int i = 0; i < count; ++i) {
        patch.object("t" + std::to_string(i), "t b b");
        if (i + 1 < count)
            for (int outlet : {0, 1}) patch.cord("t" + std::to_string(i), outlet, "t" + std::to_string(i + 1), 0);
    }
    return patch;
}

}  // namespace

// One patch that would send almost without end. The name becomes part of the test's name, so it
// must be unique and made of letters, digits and underscores.
struct EndlessFanOut {
    const char* name;
    PatchText patch;
    long sends;  // the bound's, and those of earlier steps
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const EndlessFanOut& c, std::ostream* out) { *out << c.name; }

class RunnerMessageBound : public ::testing::TestWithParam<EndlessFanOut> {};

// Each would run for hours; the bound stops it after exactly as many sends.
TEST_P(RunnerMessageBound, StopsTheRunAfterTheBoundsSends) {
    auto runner = Runner::from_text(GetParam().patch.text(), "test.maxpat", bounded(1000));
    long sends = 0;
    runner->observe_sends([&](const BoxSend&) { ++sends; });
    runner->load();
    // Three of the cases already hit the bound in load, and for them this call must add no send,
    // or the count below would pass 1000. The clocked case needs it, since its delay fires 10 ms
    // into the run.
    runner->run_for(1000);
    EXPECT_TRUE(runner->failed());
    EXPECT_TRUE(runner->message_bound_reached());
    EXPECT_EQ(sends, GetParam().sends);
    // The stop is told through the two flags above, not as a console line; the command words its
    // own message from it.
    EXPECT_TRUE(runner->kernel().take_console().empty());
}

// The send that would pass the bound is not observed, so loadbang's bang and 999 from uzi make
// 1000. Under the clock, loadbang's bang falls in the load and the delay's in a later instant with
// a fresh count: 1 + (1 + 999) = 1001. The prefix Cases keeps this suite's name apart from the
// plain test below that shares the fixture's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerMessageBound,
    ::testing::Values(
        EndlessFanOut{"uzi", PatchText().object("lb", "loadbang").object("u", "uzi 2000000000").cord("lb", 0, "u", 0), 1000},
        EndlessFanOut{"uzi_into_a_counter", PatchText()
                                                .object("lb", "loadbang")
                                                .object("u", "uzi 2000000000")
                                                .object("c", "counter")
                                                .cord("lb", 0, "u", 0)
                                                .cord("u", 0, "c", 0),
                                    1000},
        EndlessFanOut{"doubling_chain", doubling_chain(40), 1000},
        EndlessFanOut{"uzi_under_a_clock", PatchText()
                                               .object("lb", "loadbang")
                                               .object("d", "delay 10")
                                               .object("u", "uzi 2000000000")
                                               .cord("lb", 0, "d", 0)
                                               .cord("d", 0, "u", 0),
                                    1001}),
    [](const ::testing::TestParamInfo<EndlessFanOut>& info) { return std::string(info.param.name); });

// The bound is per step: a long run of small steps is not stopped.
TEST(RunnerMessageBound, CountsAfreshEachStep) {
    PatchText patch;
    patch.object("m", "mass m 1 0");
    // Three messages are enough for any one step of this mass, so a bound of 3 holds over 100
    // steps although their sum goes far past it. A bound of 2 is too small, which shows that the
    // count is exact.
    auto runner = Runner::from_text(patch.text(), "test.maxpat", bounded(3));
    runner->load();
    for (int i = 0; i < 100; ++i) runner->step();
    EXPECT_FALSE(runner->failed());
    EXPECT_EQ(runner->step_number(), 100);
    auto tight = Runner::from_text(patch.text(), "test.maxpat", bounded(2));
    tight->load();
    tight->step();
    EXPECT_TRUE(tight->message_bound_reached());
}

TEST(SprungMessageBound, AStoppedRunFailsWithOneLineNamingTheBound) {
    TempDir dir;
    write_text(dir / "p.maxpat", doubling_chain(40).text());
    CommandResult result = run_sprung({"run", "p.maxpat", "--max-messages", "5000", "--trace", "t.jsonl"}, dir.path());
    // Status 1 means a run that started and failed; 2, below, means that the command refused its
    // arguments.
    EXPECT_EQ(result.status, 1);
    // Step 0 is the load: the chain hangs on loadbang, so the bound is met before any step is
    // taken.
    EXPECT_EQ(result.err, "sprung: stopped at step 0: it sent more than 5000 messages; raise the bound with "
                          "--max-messages N\n");
    // A stopped run leaves no trace file behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(dir / "t.jsonl"));
    CommandResult by_default = run_sprung({"run", "p.maxpat"}, dir.path());
    EXPECT_EQ(by_default.status, 1);
    EXPECT_EQ(by_default.err, "sprung: stopped at step 0: it sent more than " +
                                  std::to_string(default_max_messages) +
                                  " messages; raise the bound with --max-messages N\n");
    for (const char* bad : {"0", "-1", "many"})
        EXPECT_EQ(run_sprung({"run", "p.maxpat", "--max-messages", bad}, dir.path()).status, 2) << bad;
}

TEST(SprungDuration, OnlyFiniteTimesAreAccepted) {
    TempDir dir;
    write_text(dir / "p.maxpat", PatchText().object("m", "metro 10").text());
    // The words inf and nan and the exponent form are refused as spelling, even 1e3s, which is
    // finite. 1e999 and the 400 nines are past the largest double, about 1.8e308. The last one,
    // 1e306 seconds, still fits a double but is 1e309 in milliseconds, so the check must hold
    // after the change of unit too.
    for (const std::string& duration : std::vector<std::string>{"infs", "infms", "nans", "1e999s", "1e3s", std::string(400, '9') + "s",
                                        "1" + std::string(306, '0') + "s"}) {
        CommandResult result = run_sprung({"run", "p.maxpat", "--duration", duration}, dir.path());
        EXPECT_EQ(result.status, 2) << duration;
        EXPECT_EQ(result.err, "sprung: --duration " + duration + ": expected a time such as 5s or 250ms\n");
    }
}

namespace {

std::vector<t_atom> numbers(long count) {
    std::vector<t_atom> atoms(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) atom_setlong(&atoms[static_cast<std::size_t>(i)], i);
    return atoms;
}

// The same numbers as numbers() gives, as box text: words(3) is "0 1 2", with no space at either
// end, so the item count is exactly `count`.
std::string words(long count) {
    std::string text;
    for (long i = 0; i < count; ++i) text += (i ? " " : "") + std::to_string(i);
    return text;
}

// One atom over the limit, which is the largest signed 16-bit number. Both ways of growing too
// long in the tests below end at this same count.
const ConsoleLine not_sent_32768{ConsoleLine::Kind::error,
                                 "a message of 32768 atoms is not sent: one message carries at most 32767"};

}  // namespace

// Tries both sides of the limit: 40000 items stop the load with an error, while exactly 32767 load
// and pass whole through two boxes.
TEST(RunnerLongLists, AMessageBoxOfMoreItemsThanAMessageCarriesIsRefused) {
    PatchText patch;
    patch.box("msg", "message", words(40000));
    try {
        Runner::from_text(patch.text(), "test.maxpat", {default_plugin_dirs(), {}, 1000});
        // Reached only if the load did not throw; without it a patch wrongly accepted would pass
        // unnoticed.
        ADD_FAILURE() << "made";
    } catch (const PatchError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "test.maxpat: box msg: cannot create the message box: message: could not create the object from its "
                  "arguments");
    }
    PatchText largest;
    largest.box("msg", "message", words(32767)).object("pr", "t l").cord("msg", 0, "pr", 0);
    auto runner = load(largest);
    Recorder recorder(*runner);
    runner->send_bang(0);
    EXPECT_EQ(recorder.of("msg").at(0).atoms.size(), 32767u);
    EXPECT_EQ(recorder.of("pr").at(0).atoms.size(), 32767u);
}

// Grown past what a message carries, the contents are kept but not sent;
// nothing is cut.
TEST(RunnerLongLists, ListsThatGrowTooLongAreNotSentNorCut) {
    PatchText patch;
    patch.box("msg", "message", "").object("t", "t l").cord("msg", 0, "t", 0);
    auto runner = load(patch);
    Recorder recorder(*runner);
    // Two halves of 16384 make 32768, one more than a message carries, though each append is well
    // within the limit by itself.
    const std::vector<t_atom> half = numbers(16384);
    runner->send(0, "append", half);
    runner->send(0, "append", half);
    runner->send_bang(0);
    EXPECT_TRUE(recorder.take().empty());
    // Taking the console also empties it, so the second check further down sees just the line of
    // the second refusal.
    EXPECT_EQ(runner->kernel().take_console(), (std::vector<ConsoleLine>{not_sent_32768}));
    // A symbol and 32767 atoms are 32768 items as a list.
    runner->send(1, "foo", numbers(32767));
    EXPECT_TRUE(recorder.take().empty());
    EXPECT_EQ(runner->kernel().take_console(), (std::vector<ConsoleLine>{not_sent_32768}));
}

// Each faulty plug-in is refused with its reason; the other classes still
// list and load.
TEST(SprungFaultyPlugins, AreRefusedOneByOne) {
    TempDir dir;
    // Listing succeeds with status 0 although three plug-ins in the folder cannot be loaded; each
    // fault is a line of the listing.
    CommandResult classes = run_sprung({"classes", "--plugins", SPRUNG_FAULTY_PLUGIN_DIR}, dir.path());
    EXPECT_EQ(classes.status, 0) << classes.err;
    const std::string folder = SPRUNG_FAULTY_PLUGIN_DIR;
    for (const std::string& line : std::vector<std::string>
         {"negativesize: cannot be loaded: class \"negativesize\" did not register itself\n",
          "nomain: cannot be loaded: cannot load " + folder + "/nomain.so: it exports no main\n",
          "throwingmain: cannot be loaded: class \"throwingmain\": its main failed: its licence file is missing\n"})
        EXPECT_NE(classes.out.find(line), std::string::npos) << line << classes.out;
    // The leading newline ties the match to the start of a line, so a mention of mass inside
    // another line does not count.
    EXPECT_NE(classes.out.find("\nmass "), std::string::npos) << classes.out;
    for (const char* name : {"negativesize", "nomain", "throwingmain"}) {
        // The second box has a sound class, so the error has to name obj-1 as the one that stops
        // the load.
        write_text(dir / "p.maxpat", PatchText().object("obj-1", name).object("obj-2", "mass m").text());
        CommandResult run = run_sprung({"run", "p.maxpat", "--plugins", SPRUNG_FAULTY_PLUGIN_DIR}, dir.path());
        EXPECT_EQ(run.status, 2) << name;
        // The kernel's lines on the fault, if any, then the one that stops.
        EXPECT_NE(run.err.find("sprung: p.maxpat: box obj-1: cannot load class \"" + std::string(name) + "\""),
                  std::string::npos)
            << run.err;
    }
}

// Objects deleted between the steps of a run take their cords and names
// with them; what fed them goes on.
TEST(RunnerDeletion, CordsAndNamesGoWithTheObject) {
    sprung::testing::Harness h;
    register_standard_objects(h.kernel());
    sprung::testing::Box left = h.make("mass", {"left", 1.0, 0.0});
    sprung::testing::Box right = h.make("mass", {"right", 1.0, 1.0});
    sprung::testing::Box link = h.make("link", {1.0, 0.0});
    sprung::testing::Box receiver = h.make("receive", {"right"});
    h.connect(left, 0, link, 0);
    h.connect(right, 0, link, 1);
    h.connect(link, 0, left, 0);
    h.connect(link, 1, right, 0);
    // Bangs the link before the masses. The caller lists the masses so that one already destroyed
    // can be left out.
    auto step = [&](std::initializer_list<sprung::testing::Box*> masses) {
        link.bang();
        for (sprung::testing::Box* mass : masses) mass->bang();
    };
    for (int i = 0; i < 3; ++i) step({&left, &right});
    // Drops what the link has sent so far, so that the check after the deletion sees new output
    // alone.
    link.take();
    // The mass goes while the link still feeds it.
    h.destroy(right);
    // The mass and the receive share the name "right". The name must outlive the mass while the
    // receive holds it, and go once the receive is destroyed too.
    EXPECT_TRUE(h.send_to_name("right", "bang"));  // the receive is left
    for (int i = 0; i < 3; ++i) step({&left});
    EXPECT_FALSE(link.take().empty());
    h.destroy(receiver);
    EXPECT_FALSE(h.send_to_name("right", "bang"));
    // Now the other direction: the mass that fed the link must still send after its cord's target
    // has gone, and keep its own name.
    h.destroy(link);
    left.bang();
    EXPECT_FALSE(left.take().empty());
    EXPECT_TRUE(h.send_to_name("left", "bang"));
}

namespace {

// The trace lines of what the runner's boxes send from now on, into `lines`.
void trace_into(Runner& runner, std::vector<std::string>& lines) {
    runner.observe_sends([&runner, &lines](const BoxSend& send) {
        std::string line;
        append_trace_line(line, runner, send);
        lines.push_back(line);
    });
}

}  // namespace

// The same patch loaded again in the same program runs the same.
TEST(RunnerReload, ASecondLoadRunsAsTheFirst) {
    auto trace_of = [](const std::string& text) {
        auto runner = Runner::from_text(text, "again.maxpat", {default_plugin_dirs(), {}, 1000});
        std::vector<std::string> lines;
        trace_into(*runner, lines);
        runner->load();
        for (int i = 0; i < 20; ++i) runner->step();
        return lines;
    };
    const std::string text = read_text(example("string.maxpat"));
    const std::vector<std::string> first = trace_of(text);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(trace_of(text), first);
}

// Text made from data may hold any bytes (`sprintf %c 200` is one byte); the
// trace is always valid UTF-8, each byte that begins no well-formed sequence
// written as U+FFFD, so that a strict JSON reader takes every line.
TEST(RunnerTrace, StringsAreAlwaysValidUtf8) {
    struct Case {
        std::vector<int> bytes;
        std::string written;
    };
    const std::string bad = "\xEF\xBF\xBD";
    const std::vector<Case> cases = {
        {{200}, bad},
        {{0xC3, 0xA9}, "\xC3\xA9"},
        {{0xF0, 0x9F, 0x98, 0x80}, "\xF0\x9F\x98\x80"},
        {{0x41, 0xFF, 0x42}, "A" + bad + "B"},
        {{0xE2, 0x82}, bad + bad},               // cut short
        {{0xC0, 0x80}, bad + bad},               // overlong
        {{0xED, 0xA0, 0x80}, bad + bad + bad},   // a surrogate
        {{0xF4, 0x90, 0x80, 0x80}, bad + bad + bad + bad},  // past U+10FFFF
        {{0x80, 0xC3, 0xA9}, bad + "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        std::string format, list = "list";
        for (int byte : c.bytes) {
            format += "%c";
            list += " " + std::to_string(byte);
        }
        SCOPED_TRACE(list);
        PatchText patch;
        patch.object("go", "loadbang").box("bytes", "message", list).object("text", "sprintf symout " + format);
        patch.cord("go", 0, "bytes", 0).cord("bytes", 0, "text", 0);
        auto runner = load(patch);
        std::vector<std::string> lines;
        trace_into(*runner, lines);
        runner->load();
        ASSERT_EQ(lines.size(), 3u);
        json line = json::parse(lines[2]);
        EXPECT_EQ(line["atoms"], json::array({c.written}));
    }
}
