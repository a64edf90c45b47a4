// The `sprung` command: runs a patch file without the host, or lists the
// classes it can load.
#include "audio_run.h"
#include "help.h"
#include "console.h"
#include "creation_arguments.h"
#include "live_run.h"
#include "run_outputs.h"
#include "run_sends.h"
#include "sprung/live.h"
#include "sweep.h"
#include "usage_hints.h"
#include "sprung/runner.h"
#include "standard_objects/network.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <optional>
#include <unordered_set>

#include <unistd.h>

namespace {

constexpr int run_failed = 1;
// The footer of --help states these exit codes as text, so the two must be changed together.
constexpr int usage_error = 2;

// Steps are counted exactly up to 2^53, as the run's plan holds them in a
// double.
constexpr long most_steps = 1L << 53;
// The tempos --tempo takes: a finite tempo whose ticks stay above the clocks'
// floor.
constexpr double least_tempo = 1, most_tempo = 1000;

// The parser writes into these fields through references, and the starting values mean "not
// given": steps below 0, an empty duration or trace, no tempo. run() tests for exactly these.
struct RunArguments {
    std::string patch;
    long steps = -1;
    std::string duration;
    sprung::command::LiveOptions live;
    sprung::command::AudioOptions audio;
    bool transport = false;
    std::optional<double> tempo;
    std::string trace;
    std::vector<std::string> trace_boxes;
    std::vector<std::string> plugin_dirs;
    std::uint64_t max_messages = sprung::default_max_messages;
    std::uint64_t max_objects = sprung::default_max_objects;
    // Taken from a default RunnerOptions, so that the command and the library cannot drift apart.
    uint32_t seed = sprung::RunnerOptions{}.seed;
    std::size_t max_patch_size = sprung::RunnerOptions{}.max_patch_size;
    std::vector<std::string> abstraction_dirs;
    bool stand_ins = false;
    sprung::view::OutputOptions outputs;
    std::vector<sprung::command::BoxSendOption> sends;
};

// Used by both run() and list(), so `sprung classes` looks in the same folders as a run with the
// same --plugins.
std::vector<std::filesystem::path> search_path(const std::vector<std::string>& dirs) {
    return sprung::default_plugin_dirs({dirs.begin(), dirs.end()});
}

// "3 stand-ins swallowed 1 992 messages".
std::string stand_in_summary(const sprung::StandInCount& count) {
    using sprung::command::grouped;
    return grouped(static_cast<long>(count.boxes)) + (count.boxes == 1 ? " stand-in" : " stand-ins") + " swallowed " +
           grouped(static_cast<long>(count.messages)) + (count.messages == 1 ? " message" : " messages");
}

// Checks the options against each other, loads the patch, resolves the options that name boxes,
// and only then runs, closes and writes. Options or a patch that do not fit return 2 before the
// run begins; a MIDI client that cannot start, a failed run and a failed write return 1. An
// --audio run leaves by its own branch halfway down.
int run(const RunArguments& args) {
    try {
        // Done before anything is loaded or opened, so a clash of file names costs no run and
        // touches no file.
        sprung::view::check_distinct_outputs(args.trace, args.outputs);
    } catch (const std::invalid_argument& e) {
        std::cerr << "sprung: " << e.what() << '\n';
        return usage_error;
    }
    for (const std::string& warning : sprung::view::mismatched_output_names(args.outputs))
        std::cerr << "sprung: warning: " << warning << '\n';
    std::optional<double> duration;
    if (!args.duration.empty()) {
        duration = sprung::command::parse_duration(args.duration);
        if (!duration) {
            std::cerr << "sprung: --duration " << args.duration << ": expected a time such as 5s or 250ms\n";
            return usage_error;
        }
    }
    // A live run stops cleanly on SIGINT or SIGTERM; the handlers are set
    // before any output file, whose own handlers then leave them be.
    const bool live =
        args.live.realtime || args.live.osc_in || args.live.read_stdin || args.audio.audio || args.audio.midi;
    // Samples need somewhere to go, a sound file or the audio output.
    if (!args.outputs.samples.empty() && args.outputs.sound.empty() && !args.audio.audio) {
        std::cerr << "sprung: --sample needs --wav FILE to write, or --audio to sound\n";
        return usage_error;
    }
    // An audio run returns before outputs->write() and trace->commit(), so options that ask for a
    // file are refused here instead of being dropped in silence.
    if (args.audio.audio && (args.outputs.samples.empty() || !args.outputs.sound.empty() || !args.trace.empty() ||
                             !args.outputs.page.empty() || !args.outputs.picture.empty())) {
        std::cerr << "sprung: --audio sounds the --sample channels (give at least one) as it goes; --wav, --trace, "
                     "--view and --svg are for runs that are not live\n";
        return usage_error;
    }
    // Sending by --osc-out does not make a run live, since nothing then comes in or waits for the
    // wall clock.
    if (live) sprung::command::stop_on_signals();
    // Must come before the runner is made: loading creates the patch's udpreceive objects, which
    // listen on this address.
    sprung::objects::set_listen_address(args.live.listen);
    // The runner is given pointers to the queue and to the console printer. Both are declared
    // before it, and locals are destroyed in reverse order, so both outlive it.
    sprung::LiveQueue queue;
    sprung::RunnerOptions options;
    options.live_queue = &queue;
    options.plugin_dirs = search_path(args.plugin_dirs);
    // Before the runner, so that it prints what the runner says as it goes.
    sprung::command::ConsolePrinter console(std::cout, std::cerr);
    options.console = [&console](const sprung::ConsoleLine& line) { console.print(line); };
    options.max_messages = args.max_messages;
    options.max_objects = args.max_objects;
    options.seed = args.seed;
    options.max_patch_size = args.max_patch_size;
    options.abstraction_dirs.assign(args.abstraction_dirs.begin(), args.abstraction_dirs.end());
    options.stand_ins = args.stand_ins;
    // An optional, so that the runner can be built inside the try block and still live to the end
    // of the function.
    std::optional<sprung::Runner> runner;
    try {
        // The options are moved from here and must not be read afterwards.
        runner.emplace(args.patch, std::move(options));
    } catch (const sprung::PatchError& e) {
        std::cerr << "sprung: " << e.what() << '\n';
        return usage_error;
    }
    for (const std::string& warning :
         sprung::command::creation_argument_warnings(*runner, sprung::command::read_shelf()))
        std::cerr << "sprung: warning: " << warning << '\n';

    // Ids are turned into box indexes once, so the observer compares numbers for each send. An
    // empty set means that every box is traced.
    std::unordered_set<std::size_t> traced;
    for (const std::string& id : args.trace_boxes) {
        std::ptrdiff_t box = runner->find_box(id);
        if (box < 0) {
            std::cerr << "sprung: --trace-box " << id << ": " << args.patch << " has no box " << id << '\n';
            return usage_error;
        }
        traced.insert(static_cast<std::size_t>(box));
    }
    // Opened before the run, so a path that cannot be written is reported at once and not after a
    // long run. Each return before commit() leaves the trace unfinished.
    std::optional<sprung::OutputFile> trace;
    if (!args.trace.empty()) {
        try {
            trace.emplace(args.trace);
        } catch (const std::exception& e) {
            std::cerr << "sprung: --trace: " << e.what() << '\n';
            return usage_error;
        }
        // `line` belongs to the lambda and is kept between calls, which is why it is mutable: its
        // buffer is reused instead of being allocated for each message.
        runner->observe_sends([&, line = std::string()](const sprung::BoxSend& send) mutable {
            if (!traced.empty() && !traced.contains(send.box)) return;
            line.clear();
            sprung::append_trace_line(line, *runner, send);
            line += '\n';
            trace->stream() << line;
        });
    }

    // A patch without a clock runs for the time as the host would run it
    // (paced by the wall clock with --realtime, taking messages as they
    // come): loaded, the time passing, closed. Only objects that a step
    // would bang are worth a word.
    if (duration && !runner->has_clock() && runner->has_stepped_objects())
        std::cerr << "sprung: --duration " << args.duration << ": " << args.patch
                  << " has no clock (metro, delay, ...), so nothing bangs its masses, links, pushers and gauges; "
                     "--steps N would\n";
    // By steps (N, or 1000 for a patch without a clock), or by the clocks for
    // a time (the one given, or 10 s).
    const bool by_steps = args.steps >= 0 || (!duration && !runner->has_clock());
    // Steps or milliseconds, depending on by_steps. --steps 200 gives 200 steps and --duration 5s
    // gives 5000 ms; with neither, a patch with a clock gets 10000 ms and one without gets 1000
    // steps. --steps 0 counts as given and runs none.
    const double amount = by_steps ? (args.steps >= 0 ? args.steps : 1000) : duration.value_or(10000);
    std::optional<sprung::view::RunOutputs> outputs;
    std::optional<sprung::command::ScheduledSends> sends;
    std::optional<sprung::command::LiveInputs> inputs;
    // These need the loaded patch to check box names and outlets. Whatever they refuse comes as an
    // exception and is answered as a usage error.
    try {
        inputs.emplace(*runner, queue, args.live, args.patch);
        sends.emplace(*runner, args.patch, args.sends, sprung::view::RunPlan{amount, by_steps});
        // A live sound's samples go to JACK, not into a recording.
        sprung::view::OutputOptions recorded = args.outputs;
        // Only the copy is changed: args.outputs.samples is read again below to build the sources
        // of the sound.
        if (args.audio.audio) recorded.samples.clear(), recorded.quiet = true;
        outputs.emplace(*runner, recorded, std::filesystem::path(args.patch).filename().string(),
                        sprung::view::RunPlan{amount, by_steps});
    } catch (const std::exception& e) {
        std::cerr << "sprung: " << e.what() << '\n';
        return usage_error;
    }

    // --tempo alone starts the transport too; --transport without it runs at 120.
    if (args.transport || args.tempo) runner->start_transport(args.tempo.value_or(120));
    if (args.audio.audio) {
        // One source for each --sample, in the order given. Text, box and outlet are checked here
        // because the cleared copy kept RunOutputs from seeing them.
        std::vector<sprung::FrameRenderer::Source> sources;
        for (const std::string& text : args.outputs.samples) {
            sprung::view::SampleSource sample;
            try {
                sample = sprung::view::parse_sample_source(text);
            } catch (const std::invalid_argument& e) {
                std::cerr << "sprung: --sample " << text << ": " << e.what() << '\n';
                return usage_error;
            }
            std::ptrdiff_t box = runner->find_box(sample.box);
            if (box < 0) {
                std::cerr << "sprung: --sample " << text << ": " << args.patch << " has no box " << sample.box << '\n';
                return usage_error;
            }
            const int outlets = sprung::outlet_count(runner->boxes()[static_cast<std::size_t>(box)].object());
            // Outlets count from 0, so a box with 2 outlets takes 0 and 1, and 2 is refused.
            if (sample.outlet >= outlets) {
                std::cerr << "sprung: --sample " << text << ": box " << sample.box << " has " << outlets
                          << (outlets == 1 ? " outlet" : " outlets") << ", counted from 0\n";
                return usage_error;
            }
            sources.push_back({static_cast<std::size_t>(box), sample.outlet, sample.atom});
        }
        // This branch calls only sends->start() and never sends->run(), so a send with a later
        // time would have nothing to trigger it.
        if (sends->timed()) {
            std::cerr << "sprung: --at: an --audio run sends --click and --send right after the load only\n";
            return usage_error;
        }
        sends->start(*runner);
        // Exactly one of the two limits is set, the steps or the time in milliseconds; the other
        // stays empty.
        int status = sprung::command::run_audio(
            *runner, queue, args.audio, std::move(sources),
            {true, by_steps ? std::optional<long>(static_cast<long>(amount)) : std::nullopt,
             by_steps ? std::nullopt : std::optional<double>(amount)},
            std::cerr);
        inputs.reset();
        runner->close();
        std::cout.flush();
        // The status of run_audio comes first; if that is 0 but the runner failed, the result is
        // still 1.
        if (status != 0 || runner->failed()) return status != 0 ? status : run_failed;
        console.finish();
        return 0;
    }
    // Made only after the options have passed their checks, so a usage error never opens a MIDI
    // client. It feeds the same queue as the other inputs.
    std::optional<sprung::command::MidiClient> midi;
    if (args.audio.midi) {
        try {
            midi.emplace(queue);
        } catch (const std::runtime_error& e) {
            std::cerr << "sprung: " << e.what() << '\n';
            return run_failed;
        }
    }
    // `live` is passed as stoppable, so the pacer heeds the stop flag only in runs that installed
    // the handlers. The rate comes from the output options and matters only to a paced run by
    // steps.
    sprung::command::LivePacer pacer(*runner, queue, args.live.realtime, args.outputs.rate, live, args.patch);
    // The pacer goes along so that scheduled sends, steps, clocks and messages from outside all
    // advance in one loop.
    sends->run(*runner, pacer);
    // The MIDI client goes first, so that it puts nothing more into the queue while the patch
    // closes.
    midi.reset();
    inputs.reset();
    runner->close();
    std::cout.flush();
    // This line only explains the cause; the exit status is settled by the failed() test that
    // follows.
    if (runner->message_bound_reached())
        std::cerr << "sprung: stopped at step " << runner->step_number() << ": it sent more than "
                  << args.max_messages << " messages; raise the bound with --max-messages N\n";
    // Returns before write() and commit(), so a failed run completes no output file. A stop by
    // signal is no failure and goes on to write its outputs.
    if (runner->failed()) return run_failed;
    // The trace is renamed into place last, so that a failed output leaves no
    // trace behind either.
    try {
        outputs->write();
        if (trace) trace->commit();
    } catch (const std::exception& e) {
        std::cerr << "sprung: " << e.what() << '\n';
        return run_failed;
    }
    console.finish();
    // Empty unless the run was paced by --realtime, so other runs print nothing here.
    if (std::string late = pacer.lateness(by_steps); !late.empty() && !args.outputs.quiet)
        std::cerr << "sprung: " << late << '\n';
    // Said even with --quiet, because the result then lacks messages that were sent to it.
    if (queue.dropped_full() > 0)
        std::cerr << "sprung: " << queue.dropped_full() << " messages from outside were dropped: the run's queue of "
                  << queue.capacity() << " was full\n";
    // What stand-ins took is said even off a terminal: without it the output
    // reads as the whole patch's.
    const sprung::StandInCount stand_ins = runner->stand_ins();
    if (!args.outputs.quiet && (isatty(STDERR_FILENO) || stand_ins.boxes > 0)) {
        std::vector<std::string> written = outputs->paths();
        // The trace is not among the paths RunOutputs knows, so it is added by hand, at the front.
        if (trace) written.insert(written.begin(), args.trace);
        std::cerr << "sprung: " << sprung::view::run_summary(by_steps, runner->step_number(), runner->time(), written);
        if (stand_ins.boxes > 0) std::cerr << "; " << stand_in_summary(stand_ins);
        std::cerr << '\n';
    }
    return 0;
}

// Reads the pages once, then pairs each class with its page by name. It has no failure status of
// its own: an exception goes up to main, which returns 1.
int list(const std::vector<std::string>& plugin_dirs) {
    const sprung::reference::ReferenceShelf shelf = sprung::command::read_shelf();
    for (const sprung::ClassSummary& summary : sprung::list_classes(search_path(plugin_dirs)))
        std::cout << sprung::command::class_line(summary, shelf.find(summary.name)) << '\n';
    return 0;
}

}  // namespace

// Declares the options, parses, then hands over to one command. The parser keeps references to
// args, class_dirs and help_args, so these locals must stay alive and in place until the command
// has read them.
int main(int argc, char** argv) {
    CLI::App app{"Runs patches of physical-modelling objects (.maxpat files) without the host.", "sprung"};
    app.set_version_flag("--version", "sprung " SPRUNG_VERSION);
    app.set_help_all_flag("--help-all", "Print the help of every command, with its options");
    // Exactly one command must be given, which the dispatch at the end relies on.
    app.require_subcommand(1);
    app.footer("Exit status: 0 on success, 1 when a run fails, 2 on usage or patch errors.");

    RunArguments args;
    CLI::App* run_command = app.add_subcommand(
        "run", "Load a patch, send loadbang, then run it: by steps when it has no clock (1000 by default), "
               "by its clocks in logical time when it has one (10s by default); at the end send closebang and "
               "freebang.");
    run_command->add_option("PATCH", args.patch, "The patch file (.maxpat)")->required();
    CLI::Option* steps = run_command
                             ->add_option("--steps", args.steps,
                                          "Run N steps: bang every link and spring, then every pusher, then every "
                                          "mass, then every gauge")
                             ->type_name("N")
                             ->check(CLI::Validator(
                                 [](const std::string& text) {
                                     // Parsed by hand so that the whole text must be a number:
                                     // 12abc stops at the a and 1e3 at the e, and both are
                                     // refused. So is -1, which run() reads as "not given". For
                                     // the parser an empty string means accepted; any other text
                                     // is the error shown.
                                     long count = 0;
                                     auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
                                     bool whole = !text.empty() && ec == std::errc() &&
                                                  end == text.data() + text.size() && count >= 0 &&
                                                  count <= most_steps;
                                     return whole ? std::string()
                                                  : "expected a whole number of steps from 0 to " +
                                                        std::to_string(most_steps) + ", not \"" + text + "\"";
                                 },
                                 "NONNEGATIVE"));
    run_command->add_option("--duration", args.duration,
                            "Run the patch's clocks (metro, delay) for TIME of logical time, such as 5s or 250ms")
        ->type_name("TIME")
        ->excludes(steps);
    run_command->add_flag("--realtime", args.live.realtime,
                          "Pace the clocks, or the steps at --rate a second, with the wall clock; a patch without a "
                          "clock then runs for its --duration too");
    run_command->add_flag("--transport", args.transport,
                          "Run the host's transport from the start, at 120 bpm unless --tempo says; without it, "
                          "tempo-relative times (metro 4n, delay 8nd, 480 ticks) wait until a transport object starts it");
    run_command->add_option("--tempo", args.tempo, "Run the transport from the start at BPM quarter notes a minute")
        ->type_name("BPM")
        ->check(CLI::Validator(
            [](const std::string& text) {
                double tempo = 0;
                auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), tempo);
                // Both comparisons are false for nan, so it is refused along with inf and 0.5. The
                // check on the end refuses 120bpm.
                bool ok = !text.empty() && ec == std::errc() && end == text.data() + text.size() &&
                          tempo >= least_tempo && tempo <= most_tempo;
                return ok ? std::string()
                          : "expected a tempo from " + std::to_string(static_cast<int>(least_tempo)) + " to " +
                                std::to_string(static_cast<int>(most_tempo)) + " quarter notes a minute, not \"" +
                                text + "\"";
            },
            "BPM"));
    CLI::Option* trace = run_command
                             ->add_option("--trace", args.trace,
                                          "Write one JSON line per message that a box sends to FILE (- for standard output)")
                             ->type_name("FILE");
    run_command->add_option("--trace-box", args.trace_boxes, "Trace only this box (repeatable)")
        ->type_name("ID")
        ->allow_extra_args(false)
        ->needs(trace);
    run_command->add_option("--plugins", args.plugin_dirs, "Look for plug-ins in DIR first (repeatable)")
        ->type_name("DIR")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    // The check wants a number above zero, so 0 is refused and cannot stand for "no limit".
    run_command->add_option("--max-messages", args.max_messages,
                            "Stop the run, as failed, when loading, a step or a clock instant sends more than N "
                            "messages (default " + std::to_string(sprung::default_max_messages) + ")")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    run_command->add_option("--max-objects", args.max_objects,
                            "Refuse a patch whose loading makes more than N objects and cords, counted together, or "
                            "more than 64 N bytes of abstraction files, arguments and labels (default " +
                                std::to_string(sprung::default_max_objects) + ")")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    // The default in this text is written out, unlike those of --max-messages and --max-objects,
    // so a new default seed must be repeated here.
    run_command->add_option("--seed", args.seed, "Seed the draws of random, drunk and decide (default 1)")
        ->type_name("N");
    run_command->add_option("--path", args.abstraction_dirs,
                            "Look for abstractions (NAME.maxpat) in DIR after the patch's own folder (repeatable)")
        ->type_name("DIR")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    run_command->add_flag("--stand-ins", args.stand_ins,
                          "Load each box refused by design (sound objects NAME~, jit. boxes, js, v8 and other "
                          "script boxes, gen~) as an inert stand-in with the inlets and outlets the file saved: it "
                          "takes every message and sends nothing; the closing line counts them and what they took");
    // 256 MiB is 256 x 1048576 = 268435456 bytes. The text holds the number as written, so it has
    // to follow a change of the default in RunnerOptions.
    run_command->add_option("--max-patch-size", args.max_patch_size,
                            "Refuse patch files of more than BYTES (default 268435456, 256 MiB)")
        ->type_name("BYTES")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // Digits alone pass, so -1, 1.5 and 256M are refused before any conversion to a
                // number.
                return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos
                           ? std::string()
                           : "expected a whole number of bytes, got " + text;
            },
            "BYTES"));
    sprung::view::add_output_options(*run_command, args.outputs);
    sprung::command::add_send_options(*run_command, args.sends);
    sprung::command::add_live_options(*run_command, args.live);
    sprung::command::add_audio_options(*run_command, args.audio);

    // `classes` has its own list, apart from the plugin_dirs that `run` fills.
    std::vector<std::string> class_dirs;
    CLI::App* classes_command =
        app.add_subcommand("classes", "List every class that can be loaded, with its inlets, outlets and messages");
    classes_command->add_option("--plugins", class_dirs, "Look for plug-ins in DIR first (repeatable)")
        ->type_name("DIR")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    sprung::command::HelpArguments help_args;
    CLI::App* help_command = sprung::command::add_help_command(app, help_args);
    CLI::App* sweep_command = sprung::command::add_sweep_command(app);

    try {
        // Help and version requests arrive as exceptions derived from ParseError, so they must be
        // caught before it; otherwise --help would end with status 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Prints the parser's own message. Its return value is dropped on purpose, since the
        // footer promises 2 for every usage error.
        app.exit(e);
        if (const std::string hint = sprung::command::usage_hint(app, argc, argv); !hint.empty())
            std::cerr << "sprung: " << hint << '\n';
        return usage_error;
    }
    // A failure to allocate, in loading or in a handler, ends the run with
    // one line; what it had begun to write is removed as it unwinds.
    try {
        // A subcommand tests true when it was the one given on the command line.
        if (*run_command) return run(args);
        if (*help_command) return sprung::command::help(help_args);
        // The sweep command gets the arguments that the parser left over and reads them itself.
        if (*sweep_command) return sprung::command::sweep(sweep_command->remaining());
        // Exactly one command was given and it was none of those above, so it is `classes`.
        return list(class_dirs);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception and needs its own handler first to get this
        // wording. Catching here also guarantees the unwinding: for an exception that nobody
        // catches, destructors need not run, and begun output files could stay behind.
        std::cerr << "sprung: out of memory: the machine gave the run no more memory\n";
    } catch (const std::exception& e) {
        std::cerr << "sprung: " << e.what() << '\n';
    }
    // Reached only from the two handlers above, as every command returns its own status.
    return run_failed;
}
