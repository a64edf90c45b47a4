// A progress bar for long runs, on a terminal only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sprung::view {

// One line of the bar: "[#####-----]  50%  1234 steps/s  0:07 left".
std::string progress_line(double done, double total, double seconds, std::string_view unit);

// What a finished run did, in one line: "ran 1000 steps; wrote a.html, b.svg"
// or "ran 10 s of logical time (1000 clock instants); wrote t.jsonl".
std::string run_summary(bool in_steps, long steps, double time_ms, const std::vector<std::string>& written);

// Draws the bar on `fd` while a run goes, once the run has taken about a
// second, and clears it at the end. Shows nothing when disabled or when
// `fd` is not a terminal.
class Progress {
public:
    using Clock = std::function<double()>;  // seconds from any fixed start

    Progress(double total, std::string unit, bool enabled, int fd = 2, Clock clock = {});
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // `done` of `total` so far; cheap enough to call at every step.
    void update(double done);
    // Clears the bar, if it was drawn.
    void finish();

private:
    double total_;
    std::string unit_;
    bool active_;
    int fd_;
    Clock clock_;
    double start_ = 0;
    double last_draw_ = -1;
    bool drawn_ = false;
    std::size_t calls_ = 0;
};

}  // namespace sprung::view
