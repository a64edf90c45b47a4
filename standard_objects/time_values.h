// Times as the timing objects take them, and the transport that the
// tempo-relative ones follow.
#pragma once

#include "standard_objects/object_tools.h"
#include "standard_objects/standard_objects.h"

#include <optional>
#include <vector>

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

// The time in milliseconds; none for a tempo-relative time while the
// transport is stopped, so that the object does not run.
std::optional<double> time_in_ms(const TimeValue& time);

// Sets `time` from the message; when it is no time, says what one looks
// like and leaves `time` as it was. `name` is the object's class.
void set_time(const char* name, TimeValue& time, const Incoming& message);

// The time that creation arguments spell: `otherwise` when there are none,
// or, with an error, when they are no time.
TimeValue time_argument(const char* name, long argc, t_atom* argv, TimeValue otherwise);

// Milliseconds as ticks of the transport; none while it is stopped.
std::optional<double> ms_in_ticks(double ms);

// A clock that waits for a time value: milliseconds pass always, ticks only
// while the transport runs, so a tempo-relative wait is frozen when it stops,
// resumed when it starts and rescaled when the tempo changes. The waits are
// linked into the transport's list, so none is allocated and none polls.
struct TransportWait {
    t_clock* clock;
    double due_ticks;  // the transport position it fires at
    TransportWait* previous;
    TransportWait* next;
    bool in_ticks;
};

// Sets the clock to fire after `time`, replacing what it waited for.
void wait_for(TransportWait& wait, const TimeValue& time);
// Unsets the clock.
void stop_waiting(TransportWait& wait);
// To be called first by the clock's callback: the wait is over.
void wait_fired(TransportWait& wait);

// `time`, or the shortest time when it is shorter: `shortest_ms`, and for a
// tempo-relative time also `shortest_ticks`, whatever the tempo, so that a
// repeating clock keeps its floor in logical time.
TimeValue at_least(const TimeValue& time, double shortest_ms, double shortest_ticks);

// The tempos the transport takes, in quarter notes a minute: past them a
// tick is too short or too long for the arithmetic of positions.
constexpr double kSlowestTempo = 1e-3;
constexpr double kFastestTempo = 1e6;
// True for a tempo in that range.
bool tempo_in_range(double tempo);

void start_transport();
void stop_transport();
void set_tempo(double tempo);  // quarter notes a minute, held to the range
void set_transport_position(double ticks);
bool transport_running();
double transport_tempo();
// Ticks since the transport first started; they pass only while it runs.
double transport_position();

// Rows of `width` atoms waiting for their logical time, earliest first, rows
// due at one time in the order they came (pipe's values, makenote's
// note-offs). A clock of the owner is kept set for the earliest.
class TimedRows {
public:
    TimedRows(long width, t_clock* clock) : width_(width), clock_(clock) {}

    long width() const { return width_; }
    void add(double delay, const t_atom* row);
    // Takes out every row due now, for `send` to send them in order: a row
    // sent may bring another one in.
    template <class Send>
    void send_due(Send send);
    // Every row is due now.
    void make_all_due();
    void clear();

private:
    long take_due(t_atom* into);
    long count_due() const;
    void set_clock();

    long width_;
    t_clock* clock_;
    std::vector<double> due_;
    std::vector<t_atom> rows_;
};

double logical_now();

template <class Send>
void TimedRows::send_due(Send send) {
    ScratchAtoms taken(count_due() * width_);
    long count = take_due(taken.data());
    for (long i = 0; i < count; ++i) send(taken.data() + i * width_);
}

}  // namespace sprung::objects
