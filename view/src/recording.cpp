/*
 * Thins a run down to a bounded list of frames. The setters overwrite parts of one live frame
 * while the run goes on, and end_step stamps that frame and copies it into the recording once the
 * next planned place is reached. Values that are not set again carry over into later frames.
 * Finishing adds the run's last state and fills in shapes that were still unknown early on.
 */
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

Recorder::Recorder(Recording layout, std::size_t frame_budget, RunPlan plan)
    : recording_(std::move(layout)), budget_(frame_budget), plan_(plan) {
    // place_of divides by the budget less one, and the first and last frames need a place each.
    if (budget_ < 2) throw std::invalid_argument("the frame budget must be at least 2");
    recording_.frames.clear();
    // NaN marks a mass that has not reported yet; 0 would look like a real position.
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

double Recorder::place_of(std::size_t frame) const {
    // Multiplied first, so that the last frame's place is the plan's end exactly.
    return static_cast<double>(frame) * plan_.amount / static_cast<double>(budget_ - 1);
}

void Recorder::end_step(long step, double time) {
    live_.step = step;
    live_.time = time;
    steps_seen_ = true;
    // A frame's place falls to the nearest step, or to the first clock
    // instant at or after it.
    const double place = plan_.in_steps ? static_cast<double>(step) + 0.5 : time;
    // With 5 frames over 10 steps the places are 0, 2.5, 5, 7.5 and 10; step 2 counts as 2.5 and
    // takes the second frame. A step that passes several places still gives one frame.
    last_taken_ = next_frame_ < budget_ && place >= place_of(next_frame_);
    if (!last_taken_) return;
    recording_.frames.push_back(live_);
    while (next_frame_ < budget_ && place_of(next_frame_) <= place) ++next_frame_;
}

Recording Recorder::finish() {
    std::vector<Frame>& frames = recording_.frames;
    if (steps_seen_ && !last_taken_) {
        // A run longer than planned has used up the budget, so its final state replaces the newest
        // frame.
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
