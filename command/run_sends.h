// The messages that `sprung run` sends to boxes of the patch (--click,
// --send, each at the step or logical time of the --at after it), and the
// run that sends them when their moment comes.
#pragma once

#include "run_outputs.h"
#include "sprung/runner.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace sprung::command {

// The number that is the whole of `text`, or none.
template <typename Number>
std::optional<Number> whole_text_number(std::string_view text) {
    Number value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "5s", "1.5s" or "250ms" as milliseconds.
std::optional<double> parse_duration(std::string_view text);

class LivePacer;

// One --click or --send as given.
struct BoxSendOption {
    std::string option;  // "--click obj-3:1", for error lines
    std::string box;     // or a name that receive objects listen to
    int inlet = 0;
    bool inlet_given = false;  // BOX:INLET names a box, never a name
    bool name_given = false;   // ;NAME names a name, never a box
    std::string message;  // in box-text form; empty for a click, a bang
    // When: right after the load when neither is set; else after step N, or
    // once the clocks due by a logical time have fired.
    std::optional<long> step;
    std::optional<double> time;
};

// Adds --click, --send and --at to the run command. An --at that follows no
// --click or --send is a usage error.
void add_send_options(CLI::App& run_command, std::vector<BoxSendOption>& sends);

// The sends, checked against the loaded patch and the run's plan.
class ScheduledSends {
public:
    // Throws std::invalid_argument naming the option when its box, its inlet
    // or its moment does not fit the patch or the run; nothing was sent.
    // `patch` names the patch file in those lines.
    ScheduledSends(const Runner& runner, std::string_view patch, std::vector<BoxSendOption> sends,
                   view::RunPlan plan);

    // Loads the patch and runs it for the plan, making each send at its
    // moment, in the order given among sends at the same moment, paced and
    // fed from outside by `pacer`. Stops when the run fails or the pacer
    // says to stop.
    void run(Runner& runner, LivePacer& pacer);
    // Loads the patch and makes the sends of moment 0 only, for a run that
    // goes on elsewhere (by the frames of --audio).
    void start(Runner& runner);
    // Whether some send waits for a later moment.
    bool timed() const;

private:
    struct Pending {
        t_symbol* name;  // null for a box
        std::size_t box;
        int inlet;
        std::vector<t_atom> message;
        double moment;  // a step number or logical milliseconds, as the plan goes
    };
    void send(Runner& runner, const Pending& pending) const;

    std::vector<Pending> sends_;  // by moment
    std::size_t started_ = 0;     // made by start()
    view::RunPlan plan_;
};

}  // namespace sprung::command
