#include "sprung/live.h"

#include <algorithm>
#include <optional>

namespace sprung {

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
    runner_.observe_sends([this](const BoxSend& send) {
        for (std::size_t i = 0; i < sources_.size(); ++i) {
            const Source& source = sources_[i];
            if (source.box != send.box || source.outlet != send.outlet) continue;
            if (send.kind == SendEvent::Kind::float_number || send.kind == SendEvent::Kind::int_number) {
                if (source.atom == 0) latest_[i] = send.number;
            } else if (static_cast<std::size_t>(source.atom) < send.atoms.size()) {
                const t_atom& atom = send.atoms[static_cast<std::size_t>(source.atom)];
                if (atom.a_type == A_FLOAT) latest_[i] = atom.a_w.w_float;
                else if (atom.a_type == A_LONG) latest_[i] = static_cast<double>(atom.a_w.w_long);
            }
        }
    });
}

bool FrameRenderer::render(std::size_t frames, float* const* channels, std::span<const MidiEvent> midi) {
    std::size_t frame = 0;
    MidiBus& bus = queue_.midi();
    bus.set_frame(0);
    if (!runner_.failed()) queue_.drain(runner_);
    auto event = midi.begin();
    for (; frame < frames && done_ < frames_ && !runner_.failed(); ++frame) {
        bus.set_frame(static_cast<std::uint32_t>(frame));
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
    for (std::size_t c = 0; c < sources_.size(); ++c) std::fill(channels[c] + frame, channels[c] + frames, 0.0f);
    return frame == frames && done_ < frames_ && !runner_.failed();
}

}  // namespace sprung
