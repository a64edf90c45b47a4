// random, drunk and decide: their ranges and steps, and runs that repeat
// with the same seed.
#include "runner_support.h"
#include "standard_objects/standard_objects.h"

#include <algorithm>
#include <set>

using namespace sprung;
using namespace sprung::runner_testing;
using sprung::testing::Box;
using sprung::testing::Harness;
using sprung::testing::Sent;

namespace {

// Checks the numbers that seeded random objects send, first box by box and then through whole runs
// of a patch. The box tests share a fixture that restarts the run's generator at seed 1, so their
// draws do not depend on the tests before them, and bangs() turns a count of bangs into a plain
// list of numbers to compare. The runs at the end do without the fixture: they write a patch to a
// temporary folder and compare what is printed.
class RandomObjects : public ::testing::Test {
protected:
    RandomObjects() {
        register_standard_objects(h.kernel());
        seed_random_draws(1);
    }

    // The numbers a box sends for `count` bangs.
    std::vector<double> bangs(Box& b, int count) {
        for (int i = 0; i < count; ++i) b.bang();
        std::vector<double> numbers;
        for (const Sent& sent : b.take()) numbers.push_back(sent.atoms.at(0).number);
        // An error from making the box or from an earlier message is still waiting on the console,
        // so it fails here.
        EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{});
        return numbers;
    }

    Harness h;
};

TEST_F(RandomObjects, RandomDrawsEveryWholeNumberBelowItsRange) {
    Box random = h.make("random 4");
    std::vector<double> drawn = bangs(random, 200);
    EXPECT_EQ(std::set<double>(drawn.begin(), drawn.end()), (std::set<double>{0, 1, 2, 3}));
    // With no range, 0 or a negative range, 0 is the one number left to draw.
    for (const char* text : {"random", "random 0", "random -3"}) {
        Box one = h.make(text);
        EXPECT_EQ(bangs(one, 20), std::vector<double>(20, 0)) << text;
    }
    random.send_int(2, 1);
    drawn = bangs(random, 50);
    EXPECT_EQ(std::set<double>(drawn.begin(), drawn.end()), (std::set<double>{0, 1}));
    Box floats = h.make("random 2.");
    for (double v : bangs(floats, 50)) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 2);
    }
}

TEST_F(RandomObjects, AnOwnSeedRepeatsWhateverElseIsDrawn) {
    Box first = h.make("random 1000 7");
    Box second = h.make("random 1000");
    std::vector<double> seeded = bangs(first, 10);
    second.send("seed", {7});
    EXPECT_EQ(bangs(second, 10), seeded);
    first.send("seed", {7});
    // This draw comes from the run's generator, between the two seeded series of first; it must
    // not shift the sequence that seed 7 starts.
    h.make("random 1000").bang();
    EXPECT_EQ(bangs(first, 10), seeded);
    // seed 0: back to the run's generator, restarted here.
    first.send("seed", {0});
    seed_random_draws(3);
    std::vector<double> run_draws = bangs(first, 10);
    seed_random_draws(3);
    // Ten draws on second's own seed come between the restart and the comparison. Had they used up
    // draws of the run's generator, second would go on from the eleventh draw below and miss
    // run_draws.
    second.send("seed", {7});
    EXPECT_EQ(bangs(second, 10), seeded) << "an own seed leaves the run's generator alone";
    second.send("seed", {0});
    EXPECT_EQ(bangs(second, 10), run_draws);
}

TEST_F(RandomObjects, DrunkWalksBySmallStepsWithinItsRange) {
    Box drunk = h.make("drunk 10 3");
    drunk.send("set", {5});
    std::vector<double> walk = bangs(drunk, 300);
    double previous = 5;
    std::set<double> steps;
    for (double v : walk) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 10);
        // A step that starts or ends on a limit is left out, so the set holds only steps the
        // limits had no part in.
        if (v > 0 && v < 10 && previous > 0 && previous < 10) steps.insert(v - previous);
        previous = v;
    }
    EXPECT_EQ(steps, (std::set<double>{-2, -1, 0, 1, 2}));
    EXPECT_TRUE(std::count(walk.begin(), walk.end(), 10) > 0 && std::count(walk.begin(), walk.end(), 0) > 0);

    // A negative step size forbids standing still. From 500, half the range, 100 steps of at most
    // 2 stay between 300 and 700, so no limit can shorten one.
    Box never_still = h.make("drunk 1000 -3");
    walk = bangs(never_still, 100);
    previous = 500;
    for (double v : walk) {
        EXPECT_TRUE(std::abs(v - previous) == 1 || std::abs(v - previous) == 2) << v << " after " << previous;
        previous = v;
    }
}

TEST_F(RandomObjects, DrunkStartsHalfwayAndTakesValuesAndLimits) {
    Box drunk = h.make("drunk");
    // With step size 0 a bang repeats the current value, which makes the rest exact: 64 at the
    // start, 40 as set, 20 once the range drops to 20, and 0 for a negative range.
    drunk.send_int(0, 2);
    drunk.bang();
    drunk.send_int(40);
    drunk.send_int(20, 1);
    drunk.bang();
    drunk.send_int(-5, 1);
    drunk.bang();
    EXPECT_EQ(drunk.take(), (std::vector<Sent>{{0, "int", {64}}, {0, "int", {40}}, {0, "int", {20}}, {0, "int", {0}}}));

    Box floats = h.make("drunk 1.");
    for (double v : bangs(floats, 1)) EXPECT_NEAR(v, 0.5, 0.1);
    Box switched = h.make("drunk 10 0.5");
    switched.send("floatoutput", {1});
    switched.send_float(2.25);
    switched.bang();
    std::vector<Sent> sent = switched.take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Sent{0, "float", {2.25}}));
    EXPECT_EQ(sent[1].message, "float");
    EXPECT_NEAR(sent[1].atoms[0].number, 2.25, 0.5);
}

TEST_F(RandomObjects, DecideSendsZeroOrOne) {
    Box decide = h.make("decide");
    std::vector<double> drawn = bangs(decide, 100);
    EXPECT_EQ(std::set<double>(drawn.begin(), drawn.end()), (std::set<double>{0, 1}));
    Box seeded = h.make("decide 9");
    std::vector<double> first = bangs(seeded, 20);
    // The right inlet takes a seed: the 9 given as argument starts the same series again.
    seeded.send_int(9, 1);
    EXPECT_EQ(bangs(seeded, 20), first);
}

// A patch whose five draws print; the same seed prints the same lines.
std::string five_draws() {
    return PatchText()
        .object("lb", "loadbang")
        .object("uzi", "uzi 5")
        .object("random", "random 1000000")
        .object("drunk", "drunk 1000 50")
        .object("pr", "print draw")
        .cord("lb", 0, "uzi", 0)
        .cord("uzi", 0, "random", 0)
        .cord("uzi", 0, "drunk", 0)
        .cord("random", 0, "pr", 0)
        .cord("drunk", 0, "pr", 0)
        .text();
}

TEST(RandomRuns, TheSameSeedRepeatsARunAndAnotherSeedDoesNot) {
    TempDir dir;
    write_text(dir / "draws.maxpat", five_draws());
    auto run = [&](std::vector<std::string> more) {
        std::vector<std::string> args = {"run", "draws.maxpat", "--steps", "1"};
        args.insert(args.end(), more.begin(), more.end());
        CommandResult result = run_sprung(args, dir.path());
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    };
    std::string plain = run({});
    // Five bangs reach both random and drunk, so ten lines are printed.
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), 10);
    EXPECT_EQ(run({}), plain);
    EXPECT_EQ(run({"--seed", "1"}), plain) << "1 is the default seed";
    std::string seven = run({"--seed", "7"});
    EXPECT_EQ(run({"--seed", "7"}), seven);
    EXPECT_NE(seven, plain);
    // Called directly because the lambda above expects status 0.
    CommandResult bad = run_sprung({"run", "draws.maxpat", "--seed", "x"}, dir.path());
    EXPECT_EQ(bad.status, 2);
}

}  // namespace
