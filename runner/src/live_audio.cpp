/*
 * Renders a running network into audio channels, frame by frame. The constructor connects a small
 * tap object to each source's outlet, and the tap writes what it receives into that source's place
 * in `latest_`. `render` delivers queued messages and MIDI, moves the kernel on by one frame's
 * time and writes the latest values, times the gain, to the channels. A source that sends nothing
 * during a frame therefore holds its last value, starting from 0.
 */
#include "sprung/live.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <optional>

namespace sprung {

namespace {

// Sits on a sampled outlet, along a cord of its own, and keeps the latest
// value that came (an atom of a list): the run's other sends pass it by.
#pragma pack(push, 2)
struct t_tap {
    t_object header;
    double* value;
    int32_t atom;
};
#pragma pack(pop)

t_class* tap_class;
constexpr const char* kTapClass = "sprung.tap";

void tap_float(t_tap* x, double value) {
    if (x->atom == 0) *x->value = value;
}
void tap_int(t_tap* x, long value) {
    if (x->atom == 0) *x->value = static_cast<double>(value);
}
void tap_atoms(t_tap* x, t_symbol*, long argc, t_atom* argv) {
    // A list too short for the wanted atom, or a symbol in its place, leaves the last value
    // standing.
    if (x->atom >= argc) return;
    const t_atom& atom = argv[x->atom];
    if (atom.a_type == A_FLOAT || atom.a_type == A_LONG) *x->value = atom_getfloat(&atom);
}
void* tap_new() { return newobject(tap_class); }

int tap_main() {
    setup(&tap_class, (creator_fn)tap_new, nullptr, sizeof(t_tap), nullptr, 0);
    addfloat((method)tap_float);
    addint((method)tap_int);
    addmess((method)tap_atoms, "list", A_GIMME, 0);
    addmess((method)tap_atoms, "anything", A_GIMME, 0);
    return 0;
}

}  // namespace

FrameRenderer::FrameRenderer(Runner& runner, LiveQueue& queue, std::vector<Source> sources, double sample_rate,
                             bool steps_per_frame, float gain, std::uint64_t frames)
    : runner_(runner),
      queue_(queue),
      sources_(std::move(sources)),
      latest_(sources_.size(), 0.0),
      frame_ms_(1000.0 / sample_rate),
      start_ms_(runner.time()),
      steps_per_frame_(steps_per_frame),
      gain_(gain),
      frames_(frames) {
    Kernel& kernel = runner_.kernel();
    kernel.add_builtin_class(kTapClass, tap_main);
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        const Source& source = sources_.at(i);
        t_object_info* from = runner_.boxes().at(source.box).object();
        if (source.outlet < 0 || source.outlet >= outlet_count(from))
            throw std::invalid_argument("box " + std::string(label(from)) + " has no outlet " +
                                        std::to_string(source.outlet));
        t_object_info* tap = kernel.create(kTapClass, {});
        auto* x = reinterpret_cast<t_tap*>(record(tap));
        // The tap writes straight into `latest_`, so that vector must not be resized while taps
        // exist.
        x->value = &latest_[i];
        x->atom = source.atom;
        kernel.connect(from, source.outlet, tap, 0);
        taps_.push_back(tap);
    }
}

FrameRenderer::~FrameRenderer() {
    // The taps point into this renderer's values, so they must leave the kernel before those go.
    for (t_object_info* tap : taps_) runner_.kernel().destroy(tap);
}

bool FrameRenderer::render(std::size_t frames, float* const* channels, std::span<const MidiEvent> midi) {
    std::size_t frame = 0;
    MidiBus& bus = queue_.midi();
    bus.set_frame(0);
    // Queued messages take effect at the start of the block, whichever frame they were pushed
    // during.
    if (!runner_.failed()) queue_.drain(runner_);
    auto event = midi.begin();
    for (; frame < frames && done_ < frames_ && !runner_.failed(); ++frame) {
        bus.set_frame(static_cast<std::uint32_t>(frame));
        // Events have to come sorted by frame: one for frame 5 is delivered before frame 5 is
        // computed, and it would hold back any earlier one behind it.
        for (; event != midi.end() && event->frame <= frame; ++event) {
            bus.deliver(event->bytes);
            runner_.kernel().advance_to(runner_.time());
        }
        if (steps_per_frame_) runner_.step();
        ++done_;
        // From the start, so that the frames' times do not add up errors.
        const double target = start_ms_ + static_cast<double>(done_) * frame_ms_;
        // Most frames fire no clock: their time passes without the loop
        // over instants.
        std::optional<double> next = runner_.kernel().next_clock_time();
        if (next && *next <= target) runner_.run_for(target - runner_.time());
        else runner_.kernel().advance_to(target);
        for (std::size_t c = 0; c < sources_.size(); ++c)
            channels[c][frame] = static_cast<float>(gain_ * latest_[c]);
    }
    // When the run ends or fails within the block, the rest is filled with silence.
    for (std::size_t c = 0; c < sources_.size(); ++c) std::fill(channels[c] + frame, channels[c] + frames, 0.0f);
    // True only when there is more to render: with a limit of 100 frames, the block that reaches
    // frame 100 is filled whole and still returns false.
    return frame == frames && done_ < frames_ && !runner_.failed();
}

}  // namespace sprung
