/*
 * Turns the spellings of a time into an amount of milliseconds or ticks, and keeps clocks set for
 * such times while a tempo-driven transport starts, stops, jumps or changes speed. The position is
 * not counted up: it is computed from the last mark, the logical time since then and the tempo. A
 * change to the transport therefore marks the position first, then alters the state, then sets the
 * linked waits' clocks again. Timed rows use a separate path, in plain logical milliseconds with
 * one clock for the earliest row.
 */
#include "standard_objects/time_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace sprung::objects {
namespace {

// The transport of one kernel, with the tempo-relative waits that follow it.
struct TransportState {
    Transport now;
    // The position at the last start, stop or tempo change, and when that was.
    double ticks_at_mark = 0;
    double ms_at_mark = 0;
    // Head of a doubly linked list, newest first. The nodes live inside the objects that wait, so
    // an object must call stop_waiting before its memory goes.
    TransportWait* waits = nullptr;
};

// Needs a current kernel, as the pointer is dereferenced unchecked.
TransportState& transport_state() { return kernel_local<TransportState>(*Kernel::current()); }

constexpr double kTicksPerQuarter = 480;
constexpr double kTicksPerWhole = 4 * kTicksPerQuarter;
constexpr double kTicksPerBar = kTicksPerWhole;  // 4/4
constexpr double kSampleRate = 44100;
constexpr double kMsPerMinute = 60000;

struct Units {
    t_symbol* ms;
    t_symbol* hz;
    t_symbol* ticks;
    t_symbol* samples;
};

// gensym gives one pointer per name, so units are compared by pointer. The lookup waits for the
// first call.
const Units& units() {
    static const Units looked_up{gensym("ms"), gensym("hz"), gensym("ticks"), gensym("samples")};
    return looked_up;
}

// A number of 0 or more at the start of `text`, which moves past it.
template <class Number>
std::optional<double> leading_number(std::string_view& text) {
    Number value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On failure `text` has not moved. from_chars takes no leading space or plus sign, and a
    // number out of range fails too.
    if (ec != std::errc() || end == text.data() || value < 0) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return static_cast<double>(value);
}

// `4n`, `8nd`, `16nt`: a whole note is 1920 ticks, dotted ×1.5, triplet ×2/3.
std::optional<TimeValue> note_value(std::string_view text) {
    std::optional<double> division = leading_number<int>(text);
    if (!division || !text.starts_with('n')) return std::nullopt;
    int whole = static_cast<int>(*division);
    // A power of two has a single bit set: 8 & 7 is 0 and passes, 12 & 11 is 8 and is refused.
    if (whole < 1 || whole > 128 || (whole & (whole - 1)) != 0) return std::nullopt;
    text.remove_prefix(1);
    // For `8nd`, 1920 / 8 = 240 ticks, and the dot makes it 360.
    double ticks = kTicksPerWhole / whole;
    if (text == "d") return TimeValue{ticks * 1.5, true};
    if (text == "t") return TimeValue{ticks * 2 / 3, true};
    if (text.empty()) return TimeValue{ticks, true};
    return std::nullopt;
}

// Three numbers joined by a separator, whole but for the last of a clock
// time: `1.2.0`, `00:01:30.250`.
bool split_three(std::string_view text, char separator, bool fraction_last, double* parts) {
    for (int i = 0; i < 3; ++i) {
        // The parts before the last are read as whole numbers: a floating-point read of `1.2.0`
        // would swallow `1.2` and its separator.
        std::optional<double> part =
            i == 2 && fraction_last ? leading_number<double>(text) : leading_number<long>(text);
        if (!part) return false;
        parts[i] = *part;
        if (i == 2) break;
        if (!text.starts_with(separator)) return false;
        text.remove_prefix(1);
    }
    // Anything left over, such as a fourth part, makes the whole text no time.
    return text.empty();
}

// Counts from 0, as an interval does: 1 1 0 is 1920 + 480 + 0 = 2400 ticks.
std::optional<TimeValue> bars_beats_units(double bars, double beats, double ticks) {
    return TimeValue{bars * kTicksPerBar + beats * kTicksPerQuarter + ticks, true};
}

// Each parser gets its own copy of the view, so a failed try leaves the text whole for the next.
// `00:01:30.250` gives 1 * 60000 + 30.25 * 1000 = 90250 ms.
std::optional<TimeValue> word_time(std::string_view text) {
    if (std::optional<TimeValue> note = note_value(text)) return note;
    double parts[3];
    if (split_three(text, '.', false, parts)) return bars_beats_units(parts[0], parts[1], parts[2]);
    if (split_three(text, ':', true, parts))
        return TimeValue{(parts[0] * 60 + parts[1]) * 60000 + parts[2] * 1000, false};
    return std::nullopt;
}

bool transport_runs() {
    const Transport& now = transport_state().now;
    return now.running && now.tempo > 0;
}

// At tempo 120, 480 ticks are 480 * 60000 / (120 * 480) = 500 ms. Call it only when
// transport_runs(), which rules out a division by a tempo of 0.
double ticks_in_ms(double ticks) { return ticks * kMsPerMinute / (transport_state().now.tempo * kTicksPerQuarter); }

void mark_position() {
    TransportState& state = transport_state();
    // The position must be taken before `ms_at_mark` moves, since it is computed from the old
    // mark.
    state.ticks_at_mark = transport_position();
    state.ms_at_mark = logical_now();
}

void unlink(TransportWait& wait) {
    // `in_ticks` doubles as the sign that the wait is in the list, so unlinking twice, or
    // unlinking a millisecond wait, does nothing.
    if (!wait.in_ticks) return;
    wait.in_ticks = false;
    (wait.previous ? wait.previous->next : transport_state().waits) = wait.next;
    if (wait.next) wait.next->previous = wait.previous;
}

// While the transport stands still the clock is unset but the wait stays linked with its
// `due_ticks`, which is how a later start can resume it.
void set_clock_in_ticks(TransportWait& wait, double ticks) {
    if (transport_runs())
        clock_fdelay(wait.clock, ticks_in_ms(std::max(ticks, 0.0)));
    else
        clock_unset(wait.clock);
}

void set_clock_to_due(TransportWait& wait) { set_clock_in_ticks(wait, wait.due_ticks - transport_position()); }

void set_every_clock_to_due() {
    for (TransportWait* wait = transport_state().waits; wait; wait = wait->next) set_clock_to_due(*wait);
}

bool is_number(const t_atom& atom) { return atom.a_type == A_LONG || atom.a_type == A_FLOAT; }

std::optional<TimeValue> number_with_unit(double number, t_symbol* unit) {
    const Units& u = units();
    if (unit == u.ms) return TimeValue{number, false};
    // A frequency becomes its period, 2 hz being 500 ms; 0 or less has none.
    if (unit == u.hz) return number > 0 ? std::optional<TimeValue>(TimeValue{1000 / number, false}) : std::nullopt;
    if (unit == u.ticks) return TimeValue{number, true};
    if (unit == u.samples) return TimeValue{number * 1000 / kSampleRate, false};
    return std::nullopt;
}

}  // namespace

std::optional<TimeValue> read_time(const Incoming& message) {
    long count = item_count(message);
    t_atom items[3];
    // The count is checked before the copy below, which keeps it within these three.
    if (count < 1 || count > 3) return std::nullopt;
    for (long i = 0; i < count; ++i) items[i] = item_at(message, i);
    if (count == 1) {
        if (is_number(items[0])) return TimeValue{atom_getfloat(&items[0]), false};
        return word_time(atom_getsym(&items[0])->s_name);
    }
    if (count == 2 && is_number(items[0]) && items[1].a_type == A_SYM)
        return number_with_unit(atom_getfloat(&items[0]), atom_getsym(&items[1]));
    if (count == 3 && is_number(items[0]) && is_number(items[1]) && is_number(items[2]))
        return bars_beats_units(atom_getfloat(&items[0]), atom_getfloat(&items[1]), atom_getfloat(&items[2]));
    return std::nullopt;
}

void set_time(const char* name, TimeValue& time, const Incoming& message) {
    if (std::optional<TimeValue> read = read_time(message)) {
        time = *read;
        return;
    }
    // Spells the message back for the error, with numbers and symbols joined by spaces.
    std::string words;
    for (long i = 0; i < item_count(message); ++i) {
        t_atom item = item_at(message, i);
        char number[32];
        std::snprintf(number, sizeof number, "%g", atom_getfloat(&item));
        words += (i > 0 ? " " : "") + std::string(item.a_type == A_SYM ? atom_getsym(&item)->s_name : number);
    }
    error(
        "%s: expected a time such as 250, 250 ms, 4n, 8nd, 480 ticks or 2 hz, "
        "not \"%s\"",
        name, words.c_str());
}

// `otherwise` is a copy that serves as both default and result: set_time overwrites it only when
// the arguments are a time.
TimeValue time_argument(const char* name, long argc, t_atom* argv, TimeValue otherwise) {
    if (argc > 0) set_time(name, otherwise, {symbols().list, argc, argv, 0});
    return otherwise;
}

std::optional<double> time_in_ms(const TimeValue& time) {
    if (!time.in_ticks) return time.amount;
    if (!transport_runs()) return std::nullopt;
    return ticks_in_ms(time.amount);
}

// The inverse of ticks_in_ms: 500 ms at tempo 120 are 480 ticks.
std::optional<double> ms_in_ticks(double ms) {
    if (!transport_runs()) return std::nullopt;
    return ms * transport_state().now.tempo * kTicksPerQuarter / kMsPerMinute;
}

void wait_for(TransportWait& wait, const TimeValue& time) {
    unlink(wait);
    // A millisecond wait stays out of the list, so transport changes never touch its clock.
    if (!time.in_ticks) return clock_fdelay(wait.clock, time.amount);
    wait.due_ticks = transport_position() + std::max(time.amount, 0.0);
    wait.in_ticks = true;
    wait.previous = nullptr;
    TransportWait*& waits = transport_state().waits;
    wait.next = waits;
    if (waits) waits->previous = &wait;
    waits = &wait;
    // From the time itself, not the difference of positions, so that a wait
    // while the transport runs is as exact as a millisecond one.
    set_clock_in_ticks(wait, time.amount);
}

void stop_waiting(TransportWait& wait) {
    unlink(wait);
    clock_unset(wait.clock);
}

// The clock has already gone off, so only the link is removed. Left in the list, the wait would be
// set again at the next transport change and fire a second time.
void wait_fired(TransportWait& wait) { unlink(wait); }

// In ticks the larger floor wins. With floors of 1 ms and 1 tick, tempo 120 makes 1 ms 0.96 ticks,
// so 1 tick holds; at 240 it is 1.92 ticks, which holds instead. While stopped only the tick floor
// counts.
TimeValue at_least(const TimeValue& time, double shortest_ms, double shortest_ticks) {
    // Written so that a time that is not a number takes the floor.
    double shortest = time.in_ticks ? std::max(shortest_ticks, ms_in_ticks(shortest_ms).value_or(0)) : shortest_ms;
    return {time.amount >= shortest ? time.amount : shortest, time.in_ticks};
}

// False for a NaN too, as both comparisons fail.
bool tempo_in_range(double tempo) { return tempo >= kSlowestTempo && tempo <= kFastestTempo; }

void start_transport() {
    Transport& now = transport_state().now;
    if (now.running) return;
    // Marked while still stopped, so the time spent standing still adds no ticks.
    mark_position();
    now.running = true;
    set_every_clock_to_due();
}

void stop_transport() {
    Transport& now = transport_state().now;
    if (!now.running) return;
    // Marked while still running, or the ticks since the last mark would be lost.
    mark_position();
    now.running = false;
    set_every_clock_to_due();
}

void set_tempo(double tempo) {
    // Settles the elapsed time at the old tempo. Without it, 500 ms played at 120 (480 ticks)
    // would count as 960 after a change to 240.
    mark_position();
    // clamp would let a NaN through, hence the separate case.
    transport_state().now.tempo = std::isnan(tempo) ? 120 : std::clamp(tempo, kSlowestTempo, kFastestTempo);
    set_every_clock_to_due();
}

// Waits due at a position keep it: moved past, they are due at once.
void set_transport_position(double ticks) {
    // Needed here for its time: the ticks it stores are replaced on the next line.
    mark_position();
    transport_state().ticks_at_mark = ticks;
    set_every_clock_to_due();
}

bool transport_running() { return transport_state().now.running; }
double transport_tempo() { return transport_state().now.tempo; }

double transport_position() {
    const TransportState& state = transport_state();
    if (!transport_runs()) return state.ticks_at_mark;
    return state.ticks_at_mark + (logical_now() - state.ms_at_mark) * state.now.tempo * kTicksPerQuarter / kMsPerMinute;
}

double logical_now() {
    double time = 0;
    clock_getftime(&time);
    return time;
}

void TimedRows::add(double delay, const t_atom* row) {
    double due = logical_now() + std::max(delay, 0.0);
    // upper_bound lands after rows with the same due time, which keeps them in order of arrival.
    auto place = std::upper_bound(due_.begin(), due_.end(), due);
    // Taken before the insertion, which invalidates `place`. Row `index` starts at atom `index *
    // width_`, as `rows_` is one flat array parallel to `due_`.
    std::ptrdiff_t index = place - due_.begin();
    due_.insert(place, due);
    rows_.insert(rows_.begin() + index * width_, row, row + width_);
    set_clock();
}

long TimedRows::count_due() const { return std::upper_bound(due_.begin(), due_.end(), logical_now()) - due_.begin(); }

// `into` needs room for count_due() * width_ atoms. The rows leave both arrays before the caller
// sends them, so one added during sending is not mixed up with these.
long TimedRows::take_due(t_atom* into) {
    long count = count_due();
    std::copy(rows_.begin(), rows_.begin() + count * width_, into);
    due_.erase(due_.begin(), due_.begin() + count);
    rows_.erase(rows_.begin(), rows_.begin() + count * width_);
    set_clock();
    return count;
}

// Equal times keep `due_` sorted and the rows in order. The clock is left as it was; taking the
// rows out sets it.
void TimedRows::make_all_due() { std::fill(due_.begin(), due_.end(), logical_now()); }

void TimedRows::clear() {
    due_.clear();
    rows_.clear();
    set_clock();
}

void TimedRows::set_clock() {
    if (due_.empty())
        clock_unset(clock_);
    else
        clock_fdelay(clock_, due_.front() - logical_now());
}

}  // namespace sprung::objects

namespace sprung {

void set_transport(Kernel& kernel, const Transport& transport) {
    // Must come first, because the transport functions work on the current kernel.
    const CurrentKernel acting(kernel);
    // Stopped before the position is zeroed: were it running, the mark made by set_tempo would add
    // the ticks since the previous mark to that 0.
    objects::stop_transport();
    objects::transport_state().ticks_at_mark = 0;
    objects::set_tempo(transport.tempo);
    if (transport.running) objects::start_transport();
}

void set_transport(const Transport& transport) {
    if (Kernel* kernel = Kernel::current()) set_transport(*kernel, transport);
}

}  // namespace sprung
