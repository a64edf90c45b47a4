// Times as the timing objects take them, and the transport that the
// tempo-relative ones follow.
#pragma once

#include "standard_objects/object_tools.h"
#include "standard_objects/standard_objects.h"

#include <optional>

namespace sprung::objects {

// Milliseconds, or ticks of the transport (480 to a quarter note) for note
// values, ticks and bars.beats.units.
struct TimeValue {
    double amount;
    bool in_ticks;
};

// The time a message spells: `250`, `250 ms`, `2 hz`, `240 ticks`,
// `11025 samples` (at 44100 a second), `4n` `8nd` `16nt` (1n … 128n), a
// bars.beats.units interval (`1.1.0` or `1 1 0`) or `hh:mm:ss.ms`. None when
// it is no time.
std::optional<TimeValue> read_time(const Incoming& message);

// The same from creation arguments.
std::optional<TimeValue> read_time(long argc, t_atom* argv);

// The time in milliseconds; none for a tempo-relative time while the
// transport is stopped, so that the object does not run.
std::optional<double> time_in_ms(const TimeValue& time);

// Milliseconds as ticks of the transport; none while it is stopped.
std::optional<double> ms_in_ticks(double ms);

}  // namespace sprung::objects
