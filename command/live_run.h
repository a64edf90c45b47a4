// What makes a run of `sprung run` live: messages from outside (OSC on
// --osc-in, lines on --stdin, udpreceive objects) through the run's queue,
// what watched outlets send out by OSC (--osc-out, --watch), the pace of the
// wall clock (--realtime, --rate), and a stop by SIGINT or SIGTERM that ends
// the run cleanly.
#pragma once

#include "sprung/live.h"
#include "sprung/runner.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace CLI {
class App;
}

namespace sprung::command {

struct LiveOptions {
    std::optional<int> osc_in;        // --osc-in PORT
    std::string listen = "127.0.0.1";  // --listen ADDRESS: where --osc-in and udpreceive listen
    std::string osc_out;               // --osc-out HOST:PORT
    std::vector<std::string> watches;  // --watch BOX[:OUTLET]
    bool read_stdin = false;           // --stdin
    bool realtime = false;             // --realtime
};

void add_live_options(CLI::App& run_command, LiveOptions& options);

// Set by SIGINT and SIGTERM once stop_on_signals() is called: the run ends
// after the step or instant under way, as if its end had come.
bool stop_requested();
void stop_on_signals();

// What comes from outside, set up once the patch is loaded.
class LiveInputs {
public:
    // Throws std::invalid_argument for an option that does not fit the patch
    // and std::runtime_error for a port it cannot listen or send on.
    LiveInputs(Runner& runner, LiveQueue& queue, const LiveOptions& options, std::string_view patch);
    ~LiveInputs();
    LiveInputs(const LiveInputs&) = delete;
    LiveInputs& operator=(const LiveInputs&) = delete;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Drains the queue between steps and clock instants and, under --realtime,
// holds each step or instant back until its time on the wall clock, counted
// from start() on absolute deadlines so that waits do not add up.
class LivePacer {
public:
    // `rate`: steps a second of a run by steps under --realtime.
    // `patch` names the patch in the line about a name nothing receives.
    LivePacer(Runner& runner, LiveQueue& queue, bool realtime, double rate, bool stoppable, std::string patch);

    void start();
    // Before step N (from 1); false when the run is to stop.
    bool before_step(long step);
    // Runs the clocks to logical time `end`; false when the run is to stop.
    bool run_until(double end);
    // "sprung: no step came late" or how many did and by how much at most;
    // empty when the run was not paced.
    std::string lateness(bool by_steps) const;
    bool stopped() const { return stopped_; }

private:
    bool should_stop();
    void drain();
    void note_lateness(std::chrono::steady_clock::time_point deadline);

    Runner& runner_;
    LiveQueue& queue_;
    bool realtime_;
    double rate_;
    bool stoppable_;
    bool stopped_ = false;
    std::string patch_;
    std::chrono::steady_clock::time_point wall_start_;
    double logical_start_ = 0;
    std::uint64_t paced_ = 0, late_ = 0;
    std::chrono::duration<double, std::milli> latest_{0};
};

}  // namespace sprung::command
