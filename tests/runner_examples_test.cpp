// Every example patch runs and moves as its physics says.
#include "runner_support.h"

#include <cmath>
#include <cstdio>
#include <tuple>
#include <map>

using namespace sprung;
using namespace sprung::runner_testing;

namespace {

std::unique_ptr<Runner> open_example(const std::string& name) {
    std::ifstream in(example(name));
    std::ostringstream text;
    text << in.rdbuf();
    return Runner::from_text(text.str(), name, {default_plugin_dirs(), {}, 1000});
}

// The box whose text starts with `prefix`.
std::size_t box_with_text(const Runner& runner, const std::string& prefix) {
    for (std::size_t i = 0; i < runner.boxes().size(); ++i)
        if (runner.boxes()[i].text().starts_with(prefix)) return i;
    ADD_FAILURE() << "no box " << prefix;
    return 0;
}

// The atoms of each message `message` that boxes of `class_name` sent, per
// box id, in the order sent.
using Track = std::map<std::string, std::vector<std::vector<double>>>;

void track(Runner& runner, const std::string& class_name, const std::string& message, Track& out) {
    runner.observe_sends([&runner, &out, class_name, message](const BoxSend& send) {
        const PatchBox& box = runner.boxes()[send.box];
        if (box.class_name() != class_name || message != send.message->s_name) return;
        std::vector<double> numbers;
        for (const sprung::testing::Value& v : values(send)) numbers.push_back(v.number);
        out[std::string(box.id())].push_back(numbers);
    });
}

double largest_magnitude(const std::vector<double>& xs, std::size_t from, std::size_t to) {
    double m = 0;
    for (std::size_t i = from; i < to; ++i) m = std::max(m, std::abs(xs[i]));
    return m;
}

}  // namespace

TEST(RunnerExamples, ThePluckedStringOscillatesAtItsFundamentalAndDecays) {
    auto runner = open_example("string.maxpat");
    EXPECT_FALSE(runner->has_clock());
    std::vector<double> plucked;  // positions of the plucked mass, from step 0
    std::size_t m5 = box_with_text(*runner, "mass m5 ");
    std::size_t m1 = box_with_text(*runner, "mass m1 ");
    std::vector<double> first;
    runner->observe_sends([&](const BoxSend& send) {
        if (send.outlet != 0 || send.kind != SendEvent::Kind::float_number) return;
        if (send.box == m5) plucked.push_back(send.number);
        if (send.box == m1) first.push_back(send.number);
    });
    runner->load();
    for (int i = 0; i < 1000; ++i) runner->step();
    ASSERT_EQ(plucked.size(), 1001u);
    // The pluck puts the string into a triangle peaking at m5, at rest.
    EXPECT_EQ(plucked[1], 1.0);
    EXPECT_EQ(first[1], 0.2f);

    // Upward zero crossings; their spacing is the period of the lowest mode
    // of 12 masses of 1 on 13 links of stiffness 0.3 under this step:
    // cos(2 pi / T) = 1 - 2 K sin^2(pi / 26).
    std::vector<double> crossings;
    for (std::size_t i = 1; i < plucked.size(); ++i)
        if (plucked[i - 1] < 0 && plucked[i] >= 0) crossings.push_back(double(i) - plucked[i] / (plucked[i] - plucked[i - 1]));
    ASSERT_GE(crossings.size(), 15u);
    double period = (crossings.back() - crossings.front()) / double(crossings.size() - 1);
    double s = std::sin(M_PI / 26);
    double expected = 2 * M_PI / std::acos(1 - 2 * 0.3 * s * s);
    EXPECT_NEAR(period, expected, 0.03 * expected);

    // The links' damping takes the swing down step after step.
    double start = largest_magnitude(plucked, 1, 101), end = largest_magnitude(plucked, 900, 1001);
    EXPECT_LT(end, 0.4 * start);
    EXPECT_GT(end, 0.0);
}

TEST(RunnerExamples, TheClothFallsAndEndsAtRestOnTheWall) {
    auto runner = open_example("cloth.maxpat");
    Track positions, velocities;
    track(*runner, "body2D", "position2D", positions);
    track(*runner, "body2D", "velocity2D", velocities);
    runner->load();
    for (int i = 0; i < 1000; ++i) runner->step();
    ASSERT_EQ(positions.size(), 30u);
    const double depth = 2;  // the wall's strip: -2 < y < 0
    int on_wall = 0;
    double lowest = 1e9;
    for (const auto& [id, track] : positions) {
        const auto& last = track.back();
        lowest = std::min(lowest, last[1]);
        if (last[1] < 0 && last[1] > -depth) ++on_wall;
        for (const auto& p : track) EXPECT_GT(p[1], -depth) << id;
        EXPECT_LT(velocities[id].back()[2], 1e-4) << id;  // at rest: it fell at about 0.05 a step
    }
    EXPECT_GE(on_wall, 6);
    EXPECT_LT(lowest, 0);
    // The pinned corners have not moved.
    EXPECT_EQ(positions[std::string(runner->boxes()[box_with_text(*runner, "body2D p0_0 ")].id())].back(),
              (std::vector<double>{0, 1}));
    EXPECT_EQ(positions[std::string(runner->boxes()[box_with_text(*runner, "body2D p5_0 ")].id())].back(),
              (std::vector<double>{5, 1}));
}

// Struck by the ring, the curtain swings and comes to rest hanging from
// its corners, without folding over itself: no two neighbours (across a
// row, a column or a diagonal) end closer than a quarter of their spacing.
TEST(RunnerExamples, TheCurtainIsStruckSwingsAndSettlesWithoutFolding) {
    auto runner = open_example("curtain.maxpat");
    Track positions, velocities;
    track(*runner, "body2D", "position2D", positions);
    track(*runner, "body2D", "velocity2D", velocities);
    runner->load();
    for (int i = 0; i < 1000; ++i) runner->step();
    std::map<std::pair<int, int>, std::vector<double>> last;  // by column and row
    for (const PatchBox& box : runner->boxes()) {
        int column = 0, row = 0;
        if (std::sscanf(std::string(box.text()).c_str(), "body2D c%d_%d ", &column, &row) == 2)
            last[{column, row}] = positions[std::string(box.id())].back();
    }
    ASSERT_EQ(last.size(), 12u * 9u);
    for (const auto& [at, p] : last)
        for (auto [dc, dr, spacing] : {std::tuple{1, 0, 1.}, {0, 1, 1.}, {1, 1, std::sqrt(2.)}, {-1, 1, std::sqrt(2.)}}) {
            auto other = last.find({at.first + dc, at.second + dr});
            if (other == last.end()) continue;
            EXPECT_GE(std::hypot(p[0] - other->second[0], p[1] - other->second[1]), spacing / 4)
                << "c" << at.first << "_" << at.second << " and its neighbour " << dc << "," << dr;
        }
    // The fastest any mass of the curtain went before its last 100 steps,
    // and within them.
    double struck = 0, settled = 0;
    for (const auto& [id, track] : velocities) {
        if (runner->boxes()[runner->find_box(id)].text().starts_with("body2D ball")) continue;
        for (std::size_t step = 0; step < track.size(); ++step) {
            double& fastest = step + 100 < track.size() ? struck : settled;
            fastest = std::max(fastest, track[step][2]);
        }
    }
    EXPECT_GT(struck, 0.02);
    EXPECT_LT(settled, struck / 5);
}

TEST(RunnerExamples, TheSpatialBodyBouncesInsideTheShell) {
    auto runner = open_example("ball.maxpat");
    Track positions;
    track(*runner, "body3D", "position3D", positions);
    runner->load();
    for (int i = 0; i < 1000; ++i) runner->step();
    ASSERT_EQ(positions.size(), 4u);
    std::size_t steps = positions.begin()->second.size();
    std::vector<double> height(steps, 0);
    for (const auto& [id, track] : positions) {
        ASSERT_EQ(track.size(), steps);
        for (std::size_t i = 0; i < steps; ++i) {
            height[i] += track[i][2] / 4;
            double r = std::hypot(track[i][0], track[i][1], track[i][2]);
            EXPECT_LT(r, 4) << id << " step " << i;  // never through the shell
        }
    }
    // Falling, then thrown back up: the centre's vertical motion turns
    // upward again and again.
    int bounces = 0;
    for (std::size_t i = 2; i < steps; ++i)
        if (height[i - 1] - height[i - 2] < 0 && height[i] - height[i - 1] >= 0) ++bounces;
    EXPECT_GE(bounces, 4);
    // The springs keep the body whole: every edge stays near its rest length 1.
    std::vector<const std::vector<std::vector<double>>*> tracks;
    for (const auto& [id, track] : positions) tracks.push_back(&track);
    for (std::size_t a = 0; a < 4; ++a)
        for (std::size_t b = a + 1; b < 4; ++b) {
            const auto& p = tracks[a]->back();
            const auto& q = tracks[b]->back();
            EXPECT_NEAR(std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]), 1, 0.2);
        }
}

TEST(RunnerExamples, TheProbesReportTheMassCrossingTheirRegions) {
    auto runner = open_example("probes.maxpat");
    std::vector<double> position{0, 0};
    // Per probe class: the flags sent and the flags its region implies.
    std::map<std::string, std::vector<std::pair<double, double>>> flags;
    auto inside = [&](const std::string& probe) {
        double x = position[0], y = position[1];
        if (probe == "probeBox2D") return -3 < x && x < -1 && -1 < y && y < 1;
        if (probe == "probeRing2D") return std::hypot(x - 2, y) < 1;
        return 0 < x && x < 0.5;  // probeWall2D: the strip right of the line x = 0, 0.5 deep
    };
    runner->observe_sends([&](const BoxSend& send) {
        const PatchBox& box = runner->boxes()[send.box];
        if (box.class_name() == "body2D" && std::string(send.message->s_name) == "position2D")
            position = {send.atoms[0].a_w.w_float, send.atoms[1].a_w.w_float};
        if (box.class_name().starts_with("probe") && send.outlet == 0)
            flags[std::string(box.class_name())].push_back({send.number, inside(std::string(box.class_name())) ? 1.0 : 0.0});
    });
    runner->load();
    for (int i = 0; i < 250; ++i) runner->step();
    ASSERT_EQ(flags.size(), 3u);
    for (const auto& [probe, sent] : flags) {
        ASSERT_EQ(sent.size(), 251u) << probe;
        int entries = 0, exits = 0;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].first, sent[i].second) << probe << " step " << i;
            if (i > 0 && sent[i].first > sent[i - 1].first) ++entries;
            if (i > 0 && sent[i].first < sent[i - 1].first) ++exits;
        }
        EXPECT_EQ(entries, 1) << probe;
        EXPECT_EQ(exits, 1) << probe;
    }
}

TEST(RunnerExamples, TheClockedStringTicksEveryTenMillisecondsLinksFirst) {
    std::vector<ConsoleLine> console;
    std::ifstream in(example("clocked.maxpat"));
    std::ostringstream text;
    text << in.rdbuf();
    auto runner = Runner::from_text(text.str(), "clocked.maxpat",
                                    {default_plugin_dirs(), [&](const ConsoleLine& l) { console.push_back(l); }, 1000});
    EXPECT_TRUE(runner->has_clock());
    // Per tick: the classes that sent, in order, and the tick's time.
    std::vector<std::pair<double, std::string>> order;
    runner->observe_sends([&](const BoxSend& send) {
        const std::string_view cls = runner->boxes()[send.box].class_name();
        if (cls != "link" && cls != "mass") return;
        if (order.empty() || order.back().first != runner->time() || order.back().second != cls)
            order.push_back({runner->time(), std::string(cls)});
    });
    runner->load();
    runner->run_for(3000);
    EXPECT_EQ(runner->time(), 3000);
    EXPECT_EQ(runner->step_number(), 300);
    EXPECT_FALSE(runner->failed());
    // After the load (mass positions, then the first tick at 0), each tick
    // bangs the links before the masses.
    ASSERT_EQ(order.size(), 1u + 2u * 301u);
    for (std::size_t tick = 0; tick <= 300; ++tick) {
        EXPECT_EQ(order[1 + 2 * tick], (std::pair<double, std::string>{10.0 * tick, "link"}));
        EXPECT_EQ(order[2 + 2 * tick], (std::pair<double, std::string>{10.0 * tick, "mass"}));
    }
    EXPECT_EQ(console, (std::vector<ConsoleLine>{{ConsoleLine::Kind::post, "clocked: second pluck"}}));
}
