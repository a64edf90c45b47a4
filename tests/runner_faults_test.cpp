// What a patch cannot do to a run: fan out without end past the message
// bound, in loading, a step or a clock instant; send a list longer than a
// message carries.
#include "runner_support.h"

using namespace sprung;
using namespace sprung::runner_testing;

namespace {

RunnerOptions bounded(std::uint64_t max_messages) {
    RunnerOptions options{default_plugin_dirs(), {}, 1000};
    options.max_messages = max_messages;
    return options;
}

// `t b b` boxes, each of whose outlets bangs the next: 2^count sends.
PatchText doubling_chain(int count) {
    PatchText patch;
    patch.object("lb", "loadbang").cord("lb", 0, "t0", 0);
    for (int i = 0; i < count; ++i) {
        patch.object("t" + std::to_string(i), "t b b");
        if (i + 1 < count)
            for (int outlet : {0, 1}) patch.cord("t" + std::to_string(i), outlet, "t" + std::to_string(i + 1), 0);
    }
    return patch;
}

}  // namespace

struct EndlessFanOut {
    const char* name;
    PatchText patch;
    long sends;  // the bound's, and those of earlier steps
};

void PrintTo(const EndlessFanOut& c, std::ostream* out) { *out << c.name; }

class RunnerMessageBound : public ::testing::TestWithParam<EndlessFanOut> {};

// Each would run for hours; the bound stops it after exactly as many sends.
TEST_P(RunnerMessageBound, StopsTheRunAfterTheBoundsSends) {
    auto runner = Runner::from_text(GetParam().patch.text(), "test.maxpat", bounded(1000));
    long sends = 0;
    runner->observe_sends([&](const BoxSend&) { ++sends; });
    runner->load();
    runner->run_for(1000);
    EXPECT_TRUE(runner->failed());
    EXPECT_TRUE(runner->message_bound_reached());
    EXPECT_EQ(sends, GetParam().sends);
    EXPECT_TRUE(runner->kernel().take_console().empty());
}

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
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "sprung: stopped at step 0: it sent more than 5000 messages; raise the bound with "
                          "--max-messages N\n");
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

std::string words(long count) {
    std::string text;
    for (long i = 0; i < count; ++i) text += (i ? " " : "") + std::to_string(i);
    return text;
}

const ConsoleLine not_sent_32768{ConsoleLine::Kind::error,
                                 "a message of 32768 atoms is not sent: one message carries at most 32767"};

}  // namespace

TEST(RunnerLongLists, AMessageBoxOfMoreItemsThanAMessageCarriesIsRefused) {
    PatchText patch;
    patch.box("msg", "message", words(40000));
    try {
        Runner::from_text(patch.text(), "test.maxpat", {default_plugin_dirs(), {}, 1000});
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
    const std::vector<t_atom> half = numbers(16384);
    runner->send(0, "append", half);
    runner->send(0, "append", half);
    runner->send_bang(0);
    EXPECT_TRUE(recorder.take().empty());
    EXPECT_EQ(runner->kernel().take_console(), (std::vector<ConsoleLine>{not_sent_32768}));
    // A symbol and 32767 atoms are 32768 items as a list.
    runner->send(1, "foo", numbers(32767));
    EXPECT_TRUE(recorder.take().empty());
    EXPECT_EQ(runner->kernel().take_console(), (std::vector<ConsoleLine>{not_sent_32768}));
}
