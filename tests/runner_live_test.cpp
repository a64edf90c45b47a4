// The queue that carries messages from other threads into a run: what it
// delivers and how, its order under several producers, and what it refuses.
#include "runner_support.h"
#include "sprung/live.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using sprung::LiveAtom;
using sprung::LiveQueue;

// `r in` into a print, and a print box of its own.
std::unique_ptr<sprung::Runner> printing_runner(std::vector<std::string>& lines) {
    // Boxes are numbered in the order of the text, which the pushes to a box below rely on: r is
    // 0, p is 1 and q is 2. The console callback writes into the caller's vector by reference, so
    // that vector must outlive the runner.
    return sprung::Runner::from_text(
        R"({"patcher":{"boxes":[
            {"box":{"id":"r","maxclass":"newobj","text":"r in"}},
            {"box":{"id":"p","maxclass":"newobj","text":"print in"}},
            {"box":{"id":"q","maxclass":"newobj","text":"print box"}}],
          "lines":[{"patchline":{"source":["r",0],"destination":["p",0]}}]}})",
        "live.maxpat",
        {sprung::default_plugin_dirs(), [&lines](const sprung::ConsoleLine& line) { lines.push_back(line.text); }});
}

TEST(LiveQueue, DeliversAsAMessageBoxSendsToNamesAndBoxes) {
    std::vector<std::string> lines;
    auto runner = printing_runner(lines);
    runner->load();
    LiveQueue queue(16);
    struct Case {
        std::vector<LiveAtom> items;
        std::string printed;
    };
    // An empty list arrives as a bang, a single number prints bare, several atoms print as a list,
    // and a leading symbol such as "set" prints with its arguments after it.
    const std::vector<Case> cases = {
        {{}, "in: bang"},
        {{LiveAtom::of_int(5)}, "in: 5"},
        {{LiveAtom::of_float(2.5)}, "in: 2.5"},
        {{LiveAtom::of_int(1), LiveAtom::of_float(2.5), LiveAtom::of_symbol("x")}, "in: 1 2.5 x"},
        {{LiveAtom::of_symbol("set"), LiveAtom::of_int(4)}, "in: set 4"},
    };
    for (const Case& c : cases) EXPECT_EQ(queue.push_to_name("in", c.items), LiveQueue::Pushed::queued);
    std::vector<std::string> unknown;
    // drain hands its last argument back as `seen`, so the lambda needs no capture, and the cast
    // must match the type of the vector passed there.
    auto note_unknown = [](void* seen, std::string_view name) {
        static_cast<std::vector<std::string>*>(seen)->emplace_back(name);
    };
    queue.push_to_name("nobody", cases[1].items);
    queue.push_to_box(2, 0, cases[4].items);
    // A box or inlet the patch does not have is passed over.
    queue.push_to_box(7, 0, cases[1].items);
    queue.push_to_box(2, 3, cases[1].items);
    // The count is of messages taken off the queue, delivered or not: five cases, the unknown
    // name, the good box and the two passed over make 9.
    EXPECT_EQ(queue.drain(*runner, note_unknown, &unknown), cases.size() + 4);
    std::vector<std::string> expected;
    for (const Case& c : cases) expected.push_back(c.printed);
    expected.push_back("box: set 4");
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(unknown, std::vector<std::string>{"nobody"});
    EXPECT_TRUE(queue.empty());
}

TEST(LiveQueue, RefusesWhenFullOrTooLongAndCountsWhatItRefused) {
    LiveQueue queue(4);
    EXPECT_EQ(queue.capacity(), 4u);
    const LiveAtom one[] = {LiveAtom::of_int(1)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(queue.push_to_name("in", one), LiveQueue::Pushed::queued);
    EXPECT_EQ(queue.push_to_name("in", one), LiveQueue::Pushed::full);
    // One atom past the limit is refused, while exactly kMostItems is taken below. The text limit
    // is tighter: a name of kMostText characters is already too long.
    std::vector<LiveAtom> many(LiveQueue::kMostItems + 1, LiveAtom::of_int(0));
    std::string long_name(LiveQueue::kMostText, 'n');
    // The first queue is still full here, so the length checks use one with free slots, where a
    // refusal can't come from lack of room.
    LiveQueue roomy(4);
    EXPECT_EQ(roomy.push_to_name("in", many), LiveQueue::Pushed::too_long);
    EXPECT_EQ(roomy.push_to_name(long_name, one), LiveQueue::Pushed::too_long);
    EXPECT_EQ(roomy.push_to_name("in", std::span(many).first(LiveQueue::kMostItems)), LiveQueue::Pushed::queued);
    EXPECT_EQ(queue.dropped_full(), 1u);
    EXPECT_EQ(roomy.dropped_too_long(), 2u);
    // Drained, the slots serve again.
    std::vector<std::string> lines;
    auto runner = printing_runner(lines);
    EXPECT_EQ(queue.drain(*runner), 4u);
    EXPECT_EQ(queue.push_to_name("in", one), LiveQueue::Pushed::queued);
}

// Four threads push 20 000 messages each through a queue of 64 slots,
// retrying when it is full, while the run drains: every message arrives
// once, and each thread's in the order it pushed them.
TEST(LiveQueue, KeepsEveryProducersOrderUnderContention) {
    std::vector<std::string> lines;
    auto runner = printing_runner(lines);
    LiveQueue queue(64);
    constexpr int kThreads = 4, kEach = 20000;
    struct Seen {
        std::vector<long> next = std::vector<long>(kThreads, 0);
        long wrong = 0, total = 0;
    } seen;
    // Runs inside drain, on the test's own thread, so Seen needs no lock. Each message carries its
    // thread first and its number second.
    auto deliver = [](void* context, std::span<const t_atom> items) {
        auto* s = static_cast<Seen*>(context);
        long thread = items[0].a_w.w_long, number = items[1].a_w.w_long;
        // After a gap the check goes on from the number that came: if 5 is expected and 7 arrives,
        // wrong grows by one and 8 is expected next.
        if (s->next[thread] != number) ++s->wrong;
        s->next[thread] = number + 1;
        ++s->total;
    };
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            for (long i = 0; i < kEach; ++i) {
                const LiveAtom items[] = {LiveAtom::of_int(t), LiveAtom::of_int(i)};
                while (queue.push_to(deliver, &seen, items) == LiveQueue::Pushed::full) std::this_thread::yield();
            }
        });
    while (seen.total < kThreads * kEach) queue.drain(*runner);
    // Joining comes after the draining loop, because a producer retries for as long as the 64
    // slots are full and would not finish with nobody draining.
    for (std::thread& producer : producers) producer.join();
    EXPECT_EQ(seen.total, kThreads * kEach);
    EXPECT_EQ(seen.wrong, 0);
    EXPECT_TRUE(queue.empty());
}

}  // namespace
