// `sprung run --audio`: the --sample channels as JACK output ports, the
// patch stepped once a frame in JACK's process callback, at the server's
// rate.
#pragma once

#include "sprung/live.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace sprung::command {

struct AudioOptions {
    bool audio = false;                 // --audio
    float gain = 1;                     // --gain G
    std::vector<std::string> connect;  // --connect PORT, one a channel
    bool midi = false;                  // --midi, without --audio
};

void add_audio_options(CLI::App& run_command, AudioOptions& options);

struct AudioPlan {
    bool steps_per_frame;
    std::optional<long> steps;        // frames, when given as steps
    std::optional<double> duration;   // audio milliseconds otherwise
};

// Runs the loaded patch (load() done) through JACK until its plan is over
// or SIGINT/SIGTERM; returns the exit status, saying on `err` what went wrong
// and, at the end, how many underruns there were.
// sprung's JACK MIDI ports for a run without --audio: what comes in enters
// the run through its queue, what the output objects write goes out.
class MidiClient {
public:
    // Throws std::runtime_error when there is no JACK server.
    MidiClient(LiveQueue& queue);
    ~MidiClient();
    MidiClient(const MidiClient&) = delete;
    MidiClient& operator=(const MidiClient&) = delete;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

int run_audio(Runner& runner, LiveQueue& queue, const AudioOptions& options,
              std::vector<FrameRenderer::Source> sources, const AudioPlan& plan, std::ostream& err);

}  // namespace sprung::command
