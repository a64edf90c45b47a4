// The progress bar: its line, shown on a terminal only, after about a second,
// never when silenced, and cleared at the end.
#include "sprung/progress.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

using namespace sprung::view;

namespace {

// Speed is the mean since the start, and the time left is the remaining work divided by it: 500 of
// 1000 in 2 s gives 250 steps/s and 0:02. With 100 of 40000 done in 1 s, 39900 / 100 = 399 s shows
// as 6:39. Nothing done yet means no estimate, and a total of 0 counts as complete.
TEST(ViewProgress, Line) {
    struct Case {
        double done, total, seconds;
        const char* unit;
        std::string line;
    } cases[] = {
        {500, 1000, 2, "steps", "[###############---------------]  50%  250 steps/s  0:02 left"},
        {0, 1000, 1, "steps", "[------------------------------]   0%  0 steps/s"},
        {1000, 1000, 4, "steps", "[##############################] 100%  250 steps/s  0:00 left"},
        {100, 40000, 1, "ms", "[------------------------------]   0%  100 ms/s  6:39 left"},
        {1, 7201, 1, "steps", "[------------------------------]   0%  1 steps/s  2:00:00 left"},
        {5, 0, 1, "steps", "[##############################] 100%  5 steps/s  0:00 left"},
    };
    for (const Case& c : cases) EXPECT_EQ(progress_line(c.done, c.total, c.seconds, c.unit), c.line);
}

// The time counts in milliseconds and is printed in seconds, so 10000 reads 10 s and 2.5 reads
// 0.0025 s. A count of one takes the singular, and an empty list of files drops the "wrote" part.
TEST(ViewProgress, RunSummary) {
    struct Case {
        bool in_steps;
        long steps;
        double time;
        std::vector<std::string> written;
        std::string line;
    } cases[] = {
        {true, 1000, 0, {}, "ran 1000 steps"},
        {true, 1, 0, {"t.jsonl", "a.html"}, "ran 1 step; wrote t.jsonl, a.html"},
        {false, 1000, 10000, {"b.svg"}, "ran 10 s of logical time (1000 clock instants); wrote b.svg"},
        {false, 1, 2.5, {}, "ran 0.0025 s of logical time (1 clock instant)"},
    };
    for (const Case& c : cases) EXPECT_EQ(run_summary(c.in_steps, c.steps, c.time, c.written), c.line);
}

// Both ends of a pseudo-terminal; reads what was written to it.
struct Terminal {
    int controller = -1, device = -1;
    Terminal() {
        EXPECT_EQ(openpty(&controller, &device, nullptr, nullptr, nullptr), 0);
        // Without this, read_all would wait for more output instead of stopping once the terminal
        // is drained.
        fcntl(controller, F_SETFL, O_NONBLOCK);
    }
    ~Terminal() {
        close(controller);
        close(device);
    }
    std::string read_all() const {
        std::string text;
        char buffer[512];
        // The loop ends at -1 when nothing is waiting. The bytes are not null-terminated, so the
        // count n must go with them.
        for (ssize_t n; (n = read(controller, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
        return text;
    }
};

TEST(ViewProgress, DrawnOnATerminalAfterASecondThenCleared) {
    Terminal terminal;
    double now = 100;
    {
        // The clock is a lambda that reads `now` by reference, so the test moves time by
        // assignment and never sleeps.
        Progress progress(1000, "steps", true, terminal.device, [&] { return now; });
        now = 100.5;
        progress.update(100);
        EXPECT_EQ(terminal.read_all(), "") << "a short run shows no bar";
        now = 102;
        // The clock stands still at 102, 2 s after the start, so all these calls together may draw
        // the bar only once.
        for (int i = 0; i < 64; ++i) progress.update(500);
        EXPECT_EQ(terminal.read_all(), "\r" + progress_line(500, 1000, 2, "steps") + "\x1b[K");
        // The carriage return goes back to the first column and the escape sequence erases to the
        // end of the line.
        progress.finish();
        EXPECT_EQ(terminal.read_all(), "\r\x1b[K");
    }
    // The destructor has run by now and must not clear the line a second time.
    EXPECT_EQ(terminal.read_all(), "") << "finished once";
}

TEST(ViewProgress, NothingWhenQuietOrNotATerminal) {
    Terminal terminal;
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    fcntl(pipe_ends[0], F_SETFL, O_NONBLOCK);
    double now = 0;
    {
        // Each bar fails one condition only: the first has a terminal but is switched off, the
        // second is switched on but writes to a pipe.
        Progress quiet(10, "steps", false, terminal.device, [&] { return now; });
        Progress piped(10, "steps", true, pipe_ends[1], [&] { return now; });
        now = 5;
        for (int i = 0; i < 200; ++i) {
            quiet.update(i);
            piped.update(i);
        }
    }
    EXPECT_EQ(terminal.read_all(), "");
    char c;
    // The write end must still be open here: an empty open pipe gives -1, while a closed one would
    // give 0.
    EXPECT_EQ(read(pipe_ends[0], &c, 1), -1);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
}

}  // namespace
