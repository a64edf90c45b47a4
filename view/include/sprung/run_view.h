// Recording a run of the patch runner: the frames that the page and the
// picture show, and the samples that make its sound.
#pragma once

#include "sprung/recording.h"
#include "sprung/runner.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sprung::view {

// What a loaded patch shows: its masses (mass, body2D, body3D), the links
// and springs between them, its pushers and its probes, in file order. A
// link or spring is drawn between the two masses whose positions reach its
// inlets, along cords and through the boxes between (a `trigger`, a
// `send`/`receive` pair); one fed by fewer or more masses is not drawn.
Recording layout_of(const Runner& runner);

// The region of a pusher, from the message that it broadcasts; none for a
// message that is not an interactor message of the right length.
std::optional<Region> interactor_region(std::string_view message, std::span<const t_atom> atoms);

// A value that a box sends, for sound: outlet and atom counted from 0.
struct SampleSource {
    std::string box;
    int outlet = 0;
    int atom = 0;
    bool operator==(const SampleSource&) const = default;
};

// "BOX", "BOX:OUTLET" or "BOX:OUTLET:ATOM". Throws std::invalid_argument.
SampleSource parse_sample_source(std::string_view text);

// Watches a runner from its loading on. Frames are taken after loading and
// after steps or clock instants, as many as the budget allows, evenly spread
// over the planned run, the last one always kept; the samples hold
// one value per step (not for the loading) of each source: the latest that
// its outlet sent, 0 before the first.
class RunRecorder {
public:
    struct Options {
        bool frames = false;
        std::size_t frame_budget = 1000;
        RunPlan plan;  // what the frames are spread over
        std::vector<SampleSource> samples;
    };

    // Throws std::invalid_argument for a source whose box or outlet the
    // patch does not have.
    RunRecorder(Runner& runner, Options options);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // The frames so far, with the last one.
    Recording recording();
    // One channel per source.
    const std::vector<std::vector<float>>& samples() const;

    struct State;

private:
    std::shared_ptr<State> state_;  // shared with the runner's observers
};

}  // namespace sprung::view
