/*
 * Formats a progress line and a closing summary, and redraws the progress line in place on a
 * terminal. update drops calls by the cheapest test first: whether the bar is active, then the
 * call count, then the clock; only after that does it format and write. finish wipes the line and
 * switches the bar off for good, and the destructor calls it, so leaving the scope clears the
 * terminal too.
 */
#include "sprung/progress.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace sprung::view {
namespace {

constexpr int bar_width = 30;
constexpr double quiet_seconds = 1.0;   // shorter runs show no bar
constexpr double redraw_seconds = 0.1;  // the bar is redrawn at most this often
constexpr std::size_t calls_per_look = 64;  // updates between two looks at the clock

double steady_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Rounds before splitting, so 59.6 gives 1:00 and not 0:60; 3725 gives 1:02:05. Negative times
// count as 0.
std::string duration_text(double seconds) {
    const long whole = std::lround(std::max(seconds, 0.0));
    char buffer[32];
    if (whole >= 3600)
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld", whole / 60, whole % 60);
    return buffer;
}

void write_all(int fd, const std::string& text) {
    std::size_t sent = 0;
    // A write may accept only part of the text; the next one continues where it stopped.
    while (sent < text.size()) {
        const ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
        if (n <= 0) return;  // a bar that cannot be shown is not worth failing a run
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

std::string progress_line(double done, double total, double seconds, std::string_view unit) {
    // A total of 0 or less counts as complete.
    const double fraction = total > 0 ? std::clamp(done / total, 0.0, 1.0) : 1.0;
    // Cuts off instead of rounding, so 999 of 1000 gives 29 cells and 99%, not a full bar.
    const int filled = static_cast<int>(fraction * bar_width);
    std::string line = "[" + std::string(filled, '#') + std::string(bar_width - filled, '-') + "]";
    char buffer[96];
    const double rate = seconds > 0 ? done / seconds : 0;
    std::snprintf(buffer, sizeof buffer, " %3d%%  %.0f %.*s/s", static_cast<int>(fraction * 100), rate,
                  static_cast<int>(unit.size()), unit.data());
    line += buffer;
    // With 50 of 100 done in 5 seconds the rate is 10, which leaves 0:05. Without a rate there is
    // no estimate and no division by 0.
    if (rate > 0) line += "  " + duration_text((total - done) / rate) + " left";
    return line;
}

std::string run_summary(bool in_steps, long steps, double time_ms, const std::vector<std::string>& written) {
    char buffer[64];
    std::string line;
    if (in_steps) {
        line = "ran " + std::to_string(steps) + (steps == 1 ? " step" : " steps");
    } else {
        std::snprintf(buffer, sizeof buffer, "%.10g", time_ms / 1000);
        line = std::string("ran ") + buffer + " s of logical time (" + std::to_string(steps) +
               (steps == 1 ? " clock instant)" : " clock instants)");
    }
    for (std::size_t i = 0; i < written.size(); ++i) line += (i == 0 ? "; wrote " : ", ") + written[i];
    return line;
}

Progress::Progress(double total, std::string unit, bool enabled, int fd, Clock clock)
    : total_(total), unit_(std::move(unit)), active_(enabled && ::isatty(fd)), fd_(fd),
      clock_(clock ? std::move(clock) : Clock(steady_seconds)) {
    if (active_) start_ = clock_();
}

Progress::~Progress() { finish(); }

void Progress::update(double done) {
    // The count is tested before it goes up, so calls 1, 65 and 129 look at the clock.
    if (!active_ || calls_++ % calls_per_look != 0) return;
    const double now = clock_() - start_;
    if (now < quiet_seconds || now - last_draw_ < redraw_seconds) return;
    last_draw_ = now;
    drawn_ = true;
    // The carriage return restarts the line, and the escape erases what a longer earlier line left
    // behind.
    write_all(fd_, "\r" + progress_line(done, total_, now, unit_) + "\x1b[K");
}

void Progress::finish() {
    if (drawn_) write_all(fd_, "\r\x1b[K");
    drawn_ = false;
    active_ = false;
}

}  // namespace sprung::view
