#include "sprung/recording.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace sprung::view {

int Recording::dimensions() const {
    int most = 1;
    for (const Mass& mass : masses) most = std::max(most, mass.dimensions);
    return most;
}

Recorder::Recorder(Recording layout, std::size_t frame_budget)
    : recording_(std::move(layout)), budget_(frame_budget) {
    if (budget_ < 2) throw std::invalid_argument("the frame budget must be at least 2");
    recording_.frames.clear();
    constexpr float unknown = std::numeric_limits<float>::quiet_NaN();
    live_.positions.assign(recording_.masses.size(), Point{unknown, unknown, unknown});
    live_.shapes.assign(recording_.shapes.size(), std::nullopt);
    live_.probes.assign(recording_.probes.size(), std::nullopt);
    live_.lit.assign(recording_.probes.size(), false);
}

void Recorder::set_position(std::size_t mass, const Point& position) {
    live_.positions.at(mass) = position;
}

void Recorder::set_shape(std::size_t shape, const Region& region) { live_.shapes.at(shape) = region; }

void Recorder::set_probe_region(std::size_t probe, const Region& region) {
    live_.probes.at(probe) = region;
}

void Recorder::set_probe_flag(std::size_t probe, bool lit) { live_.lit.at(probe) = lit; }

void Recorder::end_step(long step, double time) {
    live_.step = step;
    live_.time = time;
    last_taken_ = steps_seen_ % stride_ == 0;
    ++steps_seen_;
    if (!last_taken_) return;
    std::vector<Frame>& frames = recording_.frames;
    frames.push_back(live_);
    if (frames.size() <= budget_) return;
    // Keep the frames at even places: those of every (2 × stride)-th step.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < frames.size(); i += 2, ++kept)
        if (kept != i) frames[kept] = std::move(frames[i]);
    frames.resize(kept);
    stride_ *= 2;
    last_taken_ = (steps_seen_ - 1) % stride_ == 0;
}

Recording Recorder::finish() {
    std::vector<Frame>& frames = recording_.frames;
    if (steps_seen_ > 0 && !last_taken_) {
        if (frames.size() == budget_) frames.pop_back();
        frames.push_back(live_);
        last_taken_ = true;
    }
    for (std::size_t shape = 0; shape < recording_.shapes.size(); ++shape) {
        auto first_known = std::find_if(frames.begin(), frames.end(),
                                        [&](const Frame& frame) { return frame.shapes[shape].has_value(); });
        if (first_known == frames.end()) continue;
        const Region region = *first_known->shapes[shape];
        for (auto frame = frames.begin(); frame != first_known; ++frame) frame->shapes[shape] = region;
    }
    return recording_;
}

}  // namespace sprung::view
