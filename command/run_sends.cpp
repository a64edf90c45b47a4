/*
 * Parses --click, --send and --at into a list of sends, resolves them against the runner's boxes
 * and names, and makes them at their moments in a run. The ScheduledSends constructor checks
 * targets and times, so a bad one throws before anything is sent, and leaves the list sorted by
 * moment. start() loads the patch and makes the sends due at once; run() calls it and carries on
 * from there, led by the pacer. A moment is a step number in a run by steps and logical
 * milliseconds in a run by the clocks.
 */
#include "run_sends.h"

#include "live_run.h"
#include "sprung/live.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace sprung::command {
namespace {

// "BOX", "BOX:INLET" or ";NAME".
void read_box(BoxSendOption& send, std::string_view target) {
    // After ';' the rest is taken whole, so a name given this way may contain a colon.
    if (target.starts_with(';')) {
        send.name_given = true;
        send.box = std::string(target.substr(1));
        if (send.box.empty()) throw CLI::ValidationError(send.option, "no name after ';'");
        return;
    }
    // The last colon divides: "a:b:1" is box "a:b", inlet 1. Text after it that is no number is an
    // error, not part of the id.
    std::size_t colon = target.rfind(':');
    std::optional<int> inlet;
    if (colon != std::string_view::npos) inlet = whole_text_number<int>(target.substr(colon + 1));
    // A negative inlet is treated as unreadable, so "a:-1" ends in the same error as "a:x".
    if (inlet && *inlet < 0) inlet.reset();
    if (colon != std::string_view::npos && !inlet)
        throw CLI::ValidationError(send.option, "expected BOX or BOX:INLET, the inlet a number from 0");
    send.box = std::string(inlet ? target.substr(0, colon) : target);
    send.inlet = inlet.value_or(0);
    // Tells "a:0" from "a", which both have inlet 0: an inlet written out rules out a plain name
    // later.
    send.inlet_given = inlet.has_value();
    if (send.box.empty()) throw CLI::ValidationError(send.option, "no box id before the inlet");
}

std::string moment_text(const view::RunPlan& plan) {
    if (plan.in_steps) return "step " + std::to_string(static_cast<long>(plan.amount));
    // to_string writes six decimals: 1.5 becomes "1.500000", then "1.5"; 250 becomes "250.000000",
    // "250.", then "250". The point stops the erasing, so zeros of the whole part stay.
    std::string ms = std::to_string(plan.amount);
    ms.erase(ms.find_last_not_of('0') + 1);
    if (ms.back() == '.') ms.pop_back();
    return ms + "ms";
}

// Whether `receive NAME` objects, or an object bound to NAME (a named mass),
// would take a message sent to NAME.
bool has_receivers(const Runner& runner, const std::string& name) {
    // A bound symbol settles it. Otherwise the box texts are searched, so a receive box counts
    // even while nothing is bound to its name.
    if (gensym(name.c_str())->s_thing) return true;
    for (const PatchBox& box : runner.boxes()) {
        if (box.class_name() != "receive" && box.class_name() != "r") continue;
        std::string_view text = box.text();
        std::size_t space = text.find_first_of(" \t");
        if (space == std::string_view::npos) continue;
        text.remove_prefix(space);
        // With only blanks left the search gives npos, and removing more than the size is
        // undefined; min leaves an empty text instead.
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        if (text.substr(0, text.find_first_of(" \t")) == name) return true;
    }
    return false;
}

}  // namespace

// Gives milliseconds: "250ms" is 250 and "1.5s" is 1500. A number without a unit gives nullopt,
// which leaves plain numbers to mean steps.
std::optional<double> parse_duration(std::string_view text) {
    double scale = 1;
    // "ms" must be tried before "s", since "250ms" ends with both and would otherwise leave
    // "250m".
    if (text.ends_with("ms")) {
        text.remove_suffix(2);
    } else if (text.ends_with("s")) {
        text.remove_suffix(1);
        scale = 1000;
    } else {
        return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The end check refuses leftovers, as in "1.5xs". !(value >= 0) refuses NaN as well as
    // negatives, which value < 0 would not.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !(value >= 0)) return std::nullopt;
    // A run by the clocks must end: no infinite time, nor one that becomes
    // infinite in milliseconds.
    if (!std::isfinite(value * scale)) return std::nullopt;
    return value * scale;
}

// The callbacks keep a reference to sends, which must outlive the parse. trigger_on_parse runs
// each as its option is read, and --at depends on that: `--click a --at 5 --send b=1` adds a,
// times a, then adds b.
void add_send_options(CLI::App& run, std::vector<BoxSendOption>& sends) {
    run.add_option_function<std::string>(
           "--click",
           [&sends](const std::string& target) {
               BoxSendOption& send = sends.emplace_back();
               // Set before read_box, whose errors quote it. The message stays empty, which is
               // sent as a bang.
               send.option = "--click " + target;
               read_box(send, target);
           },
           "Send a bang to BOX at INLET (from 0, default 0), as a click on it does: right after the load, or at "
           "the --at that follows (repeatable)")
        ->type_name("BOX[:INLET]")
        ->trigger_on_parse()
        ->allow_extra_args(false);
    run.add_option_function<std::string>(
           "--send",
           [&sends](const std::string& text) {
               BoxSendOption& send = sends.emplace_back();
               send.option = "--send " + text;
               // The first '=' divides, so the message may hold more of them: "b=a=1" sends "a=1"
               // to b.
               std::size_t equals = text.find('=');
               if (equals == std::string::npos)
                   throw CLI::ValidationError(send.option, "expected BOX[:INLET]=MESSAGE or NAME=MESSAGE");
               read_box(send, std::string_view(text).substr(0, equals));
               send.message = text.substr(equals + 1);
           },
           "Send MESSAGE, written as in a message box (5, 0.5, 1 2 3, set 4, bang), to BOX at INLET, or to the "
           "receive objects of NAME when no box has that id (;NAME always a name): right after the load, or at "
           "the --at that follows (repeatable)")
        ->type_name("BOX[:INLET]=MESSAGE")
        ->trigger_on_parse()
        ->allow_extra_args(false);
    run.add_option_function<std::string>(
           "--at",
           [&sends](const std::string& when) {
               // A send takes one --at, so a second in a row is refused rather than replacing the
               // first.
               if (sends.empty() || sends.back().step || sends.back().time)
                   throw CLI::ValidationError("--at " + when, "must follow a --click or --send that has no --at yet");
               BoxSendOption& send = sends.back();
               // A plain number is a step, anything else must be a duration. "-5" is neither:
               // negative as a step, without a unit as a time.
               if (std::optional<long> step = whole_text_number<long>(when); step && *step >= 0)
                   send.step = step;
               else if (std::optional<double> time = parse_duration(when))
                   send.time = time;
               else
                   throw CLI::ValidationError("--at " + when,
                                              "expected a step such as 10, or a logical time such as 250ms or 1.5s");
           },
           "When the --click or --send before it is made: after step N (0: right after the load) of a run by "
           "steps, or at logical time TIME of a run by the clocks, after the clocks due then have fired")
        ->type_name("STEP|TIME")
        ->trigger_on_parse()
        ->allow_extra_args(false);
}

ScheduledSends::ScheduledSends(const Runner& runner, std::string_view patch, std::vector<BoxSendOption> sends,
                               view::RunPlan plan)
    : plan_(plan) {
    for (const BoxSendOption& send : sends) {
        std::ptrdiff_t box = send.name_given ? -1 : runner.find_box(send.box);
        // A plain target can be a name only with a message and without an inlet. A --click
        // therefore reaches a name only through ';'.
        const bool named = !send.inlet_given && !send.message.empty() && has_receivers(runner, send.box);
        // Where id and name both fit, neither is preferred; the error spells out both unambiguous
        // forms.
        if (box >= 0 && named)
            throw std::invalid_argument(send.option + ": " + send.box + " is both a box id and a name that " +
                                        std::string(patch) + " receives; write " + send.box + ":0=" +
                                        send.message + " for the box or ;" + send.box + "=" + send.message +
                                        " for the name");
        if (box < 0 && !(named || (send.name_given && has_receivers(runner, send.box))))
            throw std::invalid_argument(send.option + ": " + std::string(patch) + " has no box " + send.box +
                                        (send.inlet_given || !send.option.starts_with("--send") ? std::string()
                                                                                 : " and nothing receives that name"));
        if (box >= 0) {
            const PatchBox& target = runner.boxes()[static_cast<std::size_t>(box)];
            int inlets = inlet_count(target.object());
            // Inlets count from 0, so with two inlets 1 is the last accepted. A box without inlets
            // refuses even the default 0.
            if (send.inlet >= inlets)
                throw std::invalid_argument(send.option + ": box " + send.box + " (" + std::string(target.class_name()) +
                                            ") has " + std::to_string(inlets) + (inlets == 1 ? " inlet" : " inlets") +
                                            ", counted from 0");
        }
        if (plan.in_steps && send.time)
            throw std::invalid_argument(send.option + ": this run goes by steps; give --at a step number");
        if (!plan.in_steps && send.step)
            throw std::invalid_argument(send.option +
                                        ": this run goes by the patch's clocks; give --at a time such as 250ms");
        // Without --at both are unset and the moment is 0, right after the load.
        double moment = send.step ? static_cast<double>(*send.step) : send.time.value_or(0);
        // A moment equal to the end is allowed: in a run of 100 steps, --at 100 is sent after the
        // last step.
        if (moment > plan.amount)
            throw std::invalid_argument(send.option + ": the run ends at " + moment_text(plan));
        // A non-null name is what send() goes by. The box index is then unused, and the -1 is
        // clamped to 0 before it is stored.
        t_symbol* name = box < 0 ? gensym(send.box.c_str()) : nullptr;
        sends_.push_back({name, static_cast<std::size_t>(std::max<std::ptrdiff_t>(box, 0)), send.inlet,
                          parse_atoms(send.message), moment});
    }
    // Stable, so sends of one moment keep their command-line order. start() and run() rely on the
    // sorting, as they stop at the first send that is not yet due.
    std::stable_sort(sends_.begin(), sends_.end(),
                     [](const Pending& a, const Pending& b) { return a.moment < b.moment; });
}

// As a message box sends its text: nothing is a bang, one number an int or
// a float, several starting with a number a list, a leading word the
// message's name.
void ScheduledSends::send(Runner& runner, const Pending& pending) const {
    if (pending.name) {
        send_items_to_name(runner.kernel(), pending.name, pending.message);
        return;
    }
    send_items(runner.kernel(), runner.boxes()[pending.box].object(), pending.inlet, pending.message);
}

void ScheduledSends::start(Runner& runner) {
    runner.load();
    // started_ ends as the index of the first send not made: moments 0, 0, 3 leave it at 2, where
    // run() goes on. A failed runner stops the loop early.
    for (started_ = 0; started_ < sends_.size() && sends_[started_].moment <= 0 && !runner.failed(); ++started_) {
        send(runner, sends_[started_]);
        runner.kernel().advance_to(runner.time());
    }
}

// When this is false, start() alone makes all the sends, unless the runner fails.
bool ScheduledSends::timed() const {
    return std::any_of(sends_.begin(), sends_.end(), [](const Pending& p) { return p.moment > 0; });
}

void ScheduledSends::run(Runner& runner, LivePacer& pacer) {
    start(runner);
    auto next = sends_.begin() + static_cast<std::ptrdiff_t>(started_);
    // Each send is an event of its own: what it leaves waiting for the end of
    // the event (defer, delay 0) runs before the next.
    auto send_due = [&](double moment) {
        for (; next != sends_.end() && next->moment <= moment && !runner.failed(); ++next) {
            send(runner, *next);
            runner.kernel().advance_to(runner.time());
        }
    };
    // Comes after the load and the sends at moment 0, so the pacer is not yet started while those
    // run.
    pacer.start();
    if (plan_.in_steps) {
        // Steps count from 1, as moment 0 was dealt with in start().
        for (long step = 1; step <= static_cast<long>(plan_.amount) && !runner.failed(); ++step) {
            // When the pacer returns false the run ends here, and sends still waiting are not
            // made.
            if (!pacer.before_step(step)) return;
            runner.step();
            // Sent once the step is done: --at 10 comes after step 10 and before step 11.
            send_due(static_cast<double>(step));
        }
        return;
    }
    // Moments count from the runner's time after the load, not from zero.
    const double start = runner.time();
    for (; next != sends_.end() && !runner.failed();) {
        if (!pacer.run_until(start + next->moment)) return;
        // Makes all sends of this moment together, so the loop next runs to a later time: moments
        // 250, 250, 400 need two stops.
        send_due(next->moment);
    }
    // Plays out the time after the last send. With no timed sends, this is the whole run.
    if (!runner.failed()) pacer.run_until(start + plan_.amount);
}

}  // namespace sprung::command
