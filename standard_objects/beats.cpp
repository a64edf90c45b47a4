// Objects that count beats and report time: tempo (divisions of a whole
// note at a tempo), clocker (a metro that reports the time since it
// started), timepoint (a bang at a position of the transport) and
// translate (a time from one unit to another at the transport's tempo).
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"
#include "standard_objects/time_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
// The header has to stay first: the message handlers get a t_object* and cast it to the struct.
// The same holds for the other object structs here.
struct t_tempo {
    t_object header;
    void** proxies;
    void* outlet;
    TransportWait wait;
    double bpm;
    double multiplier;
    // Kept within 1 to 96 by tempo_division, so it can divide the period and serve as a modulus
    // without a check for zero.
    int32_t division;
    int32_t step;  // the count the next tick sends
    int16_t running;
};

struct t_clocker {
    t_object header;
    void* proxy;
    void* outlet;
    TransportWait wait;
    TimeValue interval;
    // Moved by a start and by `reset`, and by nothing else, so a change of interval doesn't
    // disturb the count.
    double started;  // the logical time the count is from
    int16_t running;
};

struct t_timepoint {
    t_object header;
    void* proxy;
    void* outlet;
    TransportWait wait;
    double position;  // in ticks from the start of the transport
};

// The units translate reads and writes.
enum TimeUnit : int16_t { ticks, ms, bbu, samples, hz, notevalues, clock_time };

// Has no clock, unlike the other three: it sends only in answer to a message.
struct t_translate {
    t_object header;
    void* outlet;
    // An array of kMostTranslated atoms owned by the object, made in translate_new and deleted in
    // translate_free.
    t_atom* last;  // the last input, for bang
    int32_t last_count;
    // `in` and `out` hold TimeUnit values, but as plain int16_t, the type translate_unit's member
    // pointer parameter asks for.
    int16_t in;
    int16_t out;
    int16_t position_mode;
    int16_t list_mode;
};
#pragma pack(pop)

t_class* tempo_class;
t_class* clocker_class;
t_class* timepoint_class;
t_class* translate_class;

// Used both to make and to free the proxies, so the two calls agree on the count.
constexpr long kTempoInlets = 4;
constexpr double kTicksPerQuarter = 480;
constexpr double kTicksPerBar = 4 * kTicksPerQuarter;  // 4/4
// Bar 1, beat 1 is the start: as an interval 1.1.0 is a bar and a beat.
constexpr double kFirstBeat = kTicksPerBar + kTicksPerQuarter;
constexpr double kSampleRate = 44100;
// In milliseconds. Without this floor a tiny multiplier or an interval of 0 would have a tick
// rearm itself with next to no wait.
constexpr double kShortestInterval = 1;
constexpr long kMostTranslated = 256;

void not_understood(const char* name, const Incoming& in) {
    error("%s: doesn't understand \"%s\"", name, in.selector->s_name);
}

// Has the argument list of an A_GIMME method, so it can take a message of any length and types.
void ignore(t_object*, t_symbol*, long, t_atom*) {}

void add_ignored(std::initializer_list<const char*> names) {
    for (const char* name : names) addmess((method)ignore, name, A_GIMME, 0);
}

// ---- tempo: a whole note in `division` steps at `bpm` quarter notes a
// minute, `multiplier` times slower; each step sends its count.

double tempo_period(const t_tempo* x) { return 240000.0 / (x->bpm * x->division) * x->multiplier; }

// The next step and the next wait are set before the output, because what the outlet reaches may
// call back into this object. A `stop` sent from there cancels the new wait; were the wait set
// after the output, it would undo the stop.
void tempo_tick(t_tempo* x) {
    wait_fired(x->wait);
    // The division may have become smaller since the step was stored: a stored 12 with a division
    // of 8 goes out as 4.
    int32_t step = x->step % x->division;
    x->step = (step + 1) % x->division;
    // The period is worked out afresh at each tick: 120 bpm in 16 steps gives 240000 / (120 * 16)
    // = 125 ms. A new tempo, multiplier or division thus counts from the next tick on and leaves
    // the wait under way as it is.
    wait_for(x->wait, {std::max(tempo_period(x), kShortestInterval), false});
    outlet_int(x->outlet, step);
}

// Ticks at once rather than after one period, so step 0 goes out with the start. Starting while
// already running begins again from 0.
void tempo_start(t_tempo* x) {
    x->running = 1;
    x->step = 0;
    tempo_tick(x);
}

void tempo_stop(t_tempo* x) {
    x->running = 0;
    stop_waiting(x->wait);
}

void tempo_bpm(t_tempo* x, double bpm) { x->bpm = std::clamp(bpm, 5.0, 300.0); }
// Zero and negative values are dropped and the former multiplier stays, unlike the tempo and
// division, which are clamped.
void tempo_multiplier(t_tempo* x, double multiplier) {
    if (multiplier > 0) x->multiplier = multiplier;
}
void tempo_division(t_tempo* x, double division) { x->division = std::clamp(to_int(division), 1, 96); }

void tempo_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_tempo*>(object);
    long inlet = proxy_getinlet(object);
    // The right inlets take numbers only, and set a value without any output.
    if (inlet > 0) {
        if (!is_number_message(in)) return not_understood("tempo", in);
        if (inlet == 1) tempo_bpm(x, in.number);
        if (inlet == 2) tempo_multiplier(x, in.number);
        if (inlet == 3) tempo_division(x, in.number);
        return;
    }
    if (in.selector == symbols().bang) return tempo_start(x);
    if (is_number_message(in)) return in.number != 0 ? tempo_start(x) : tempo_stop(x);
    not_understood("tempo", in);
}

// tempo BPM MULTIPLIER DIVISION
void* tempo_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_tempo*>(newobject(tempo_class));
    x->proxies = make_proxies(x, kTempoInlets);
    x->outlet = outlet_new(x, "int");
    x->wait = {clock_new(x, (method)tempo_tick), 0, nullptr, nullptr, false};
    // The defaults come before the arguments, since an argument may be refused: `tempo 120 0 8`
    // keeps the multiplier of 1.
    x->bpm = 120;
    x->multiplier = 1;
    x->division = 16;
    if (argc > 0) tempo_bpm(x, atom_getfloat(&argv[0]));
    if (argc > 1) tempo_multiplier(x, atom_getfloat(&argv[1]));
    if (argc > 2) tempo_division(x, atom_getfloat(&argv[2]));
    return x;
}

void tempo_free(t_tempo* x) {
    // The wait holds the clock, so it is stopped while the clock still exists.
    stop_waiting(x->wait);
    freeobject(x->wait.clock);
    free_proxies(x->proxies, kTempoInlets);
}

int tempo_main() {
    setup(&tempo_class, (creator_fn)tempo_new, (method)tempo_free, sizeof(t_tempo), nullptr, A_GIMME, 0);
    add_every_message<tempo_any>();
    addmess((method)tempo_stop, "stop", 0);
    addmess((method)tempo_bpm, "tempo", A_DEFFLOAT, 0);
    add_ignored({"clock"});
    return 0;
}

// ---- clocker: at every interval the milliseconds since it started; the
// first report, 0, as it starts. A tempo-relative interval runs while the
// transport runs.

void clocker_tick(t_clocker* x) {
    wait_fired(x->wait);
    // A tempo-relative interval with the transport stopped sends nothing and leaves a wait of 0
    // ticks in place of the interval. `started` isn't touched, so the time spent waiting is part
    // of the next report.
    if (x->interval.in_ticks && !transport_running()) return wait_for(x->wait, {0, true});
    // The floor is 1 in either unit: one tick for a tempo-relative interval, one millisecond
    // otherwise.
    double shortest = x->interval.in_ticks ? 1 : kShortestInterval;
    // Set before the output for the same reason as in tempo_tick: a stop that comes back through
    // the outlet must find the new wait to cancel it.
    wait_for(x->wait, {std::max(x->interval.amount, shortest), x->interval.in_ticks});
    outlet_float(x->outlet, logical_now() - x->started);
}

void clocker_start(t_clocker* x) {
    x->running = 1;
    // Must come before the tick, which reports the difference from it; that is what makes the
    // first report 0.
    x->started = logical_now();
    clocker_tick(x);
}

void clocker_stop(t_clocker* x) {
    x->running = 0;
    stop_waiting(x->wait);
}

// Moves the zero point but not the wait under way. With an interval of 100 ms, a reset 30 ms after
// a report makes the next one 70.
void clocker_reset(t_clocker* x) { x->started = logical_now(); }

// Unlike a nonzero number at the left inlet, `active 1` leaves a running clocker alone instead of
// starting its count again.
void clocker_active(t_clocker* x, double on) {
    if (on == 0) return clocker_stop(x);
    if (!x->running) clocker_start(x);
}

void clocker_interval(t_clocker* x, t_symbol*, long argc, t_atom* argv) {
    // The arguments are wrapped as a list message, so `interval` is read by the same code as the
    // right inlet.
    set_time("clocker", x->interval, {symbols().list, argc, argv, 0});
}

void clocker_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_clocker*>(object);
    // Everything at the right inlet is offered as an interval, a bang included, so this test comes
    // before the others.
    if (proxy_getinlet(object) == 1) return set_time("clocker", x->interval, in);
    if (in.selector == symbols().bang) return clocker_start(x);
    if (is_number_message(in)) return in.number != 0 ? clocker_start(x) : clocker_stop(x);
    not_understood("clocker", in);
}

void* clocker_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_clocker*>(newobject(clocker_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->outlet = outlet_new(x, "float");
    x->wait = {clock_new(x, (method)clocker_tick), 0, nullptr, nullptr, false};
    // 5 ms is the interval when the arguments give none.
    x->interval = time_argument("clocker", argc, argv, {5, false});
    return x;
}

void clocker_free(t_clocker* x) {
    stop_waiting(x->wait);
    freeobject(x->wait.clock);
    freeobject(x->proxy);
}

int clocker_main() {
    setup(&clocker_class, (creator_fn)clocker_new, (method)clocker_free, sizeof(t_clocker), nullptr, A_GIMME, 0);
    add_every_message<clocker_any>();
    addmess((method)clocker_stop, "stop", 0);
    addmess((method)clocker_reset, "reset", 0);
    addmess((method)clocker_active, "active", A_DEFFLOAT, 0);
    addmess((method)clocker_interval, "interval", A_GIMME, 0);
    add_ignored({"clock", "autostart", "autostarttime", "defer", "quantize", "transport"});
    return 0;
}

// ---- timepoint

// bars.beats.units as a position: 1.1.0 is the start.
bool spells_bars_beats_units(const Incoming& in) {
    // Either three separate items, as in 3 1 240, or a single symbol with a dot in it, as in
    // 2.1.0.
    long count = item_count(in);
    if (count == 3) return true;
    if (count != 1) return false;
    t_atom item = item_at(in, 0);
    return item.a_type == A_SYM && std::string_view(atom_getsym(&item)->s_name).find('.') != std::string_view::npos;
}

// Waits for the position; one already passed is not reached again.
void timepoint_arm(t_timepoint* x) {
    // Stopped first in every case, so that when the new position has already passed, the wait for
    // the old one doesn't remain. A position equal to the present one still counts as ahead.
    stop_waiting(x->wait);
    double ahead = x->position - transport_position();
    if (ahead >= 0) wait_for(x->wait, {ahead, true});
}

// Sets no new wait, so a position gives its bang once; setting it again arms it again.
void timepoint_tick(t_timepoint* x) {
    wait_fired(x->wait);
    outlet_bang(x->outlet);
}

// A number is a position in ticks; anything else a time in any format,
// bars.beats.units counted from 1.1.0.
void timepoint_set(t_timepoint* x, const Incoming& in) {
    if (is_number_message(in)) {
        x->position = in.number;
        return timepoint_arm(x);
    }
    std::optional<TimeValue> time = read_time(in);
    // An unreadable time leaves both the former position and its wait as they were.
    if (!time) return error("timepoint: expected a position such as 480, 2.1.0 or 3 1 240");
    // Milliseconds become ticks here, once, at the tempo of this moment; a later tempo change
    // doesn't move the position.
    double position = time->in_ticks ? time->amount : ms_in_ticks(time->amount).value_or(0);
    // read_time gives a length, where 2.1.0 is 2 * 1920 + 480 = 4320 ticks. Taking off kFirstBeat
    // leaves 1920, one bar after the start.
    x->position = spells_bars_beats_units(in) ? position - kFirstBeat : position;
    timepoint_arm(x);
}

void timepoint_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_timepoint*>(object);
    if (in.selector == symbols().bang) return not_understood("timepoint", in);
    timepoint_set(x, in);
}

void timepoint_time(t_timepoint* x, t_symbol*, long argc, t_atom* argv) {
    timepoint_set(x, message_of_items(argc, argv));
}

void* timepoint_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_timepoint*>(newobject(timepoint_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->outlet = outlet_new(x, "bang");
    // Has to be filled in before the position is set below, as setting it may start the wait.
    x->wait = {clock_new(x, (method)timepoint_tick), 0, nullptr, nullptr, false};
    if (argc > 0) timepoint_time(x, nullptr, argc, argv);
    else timepoint_arm(x);
    return x;
}

void timepoint_free(t_timepoint* x) {
    stop_waiting(x->wait);
    freeobject(x->wait.clock);
    freeobject(x->proxy);
}

int timepoint_main() {
    setup(&timepoint_class, (creator_fn)timepoint_new, (method)timepoint_free, sizeof(t_timepoint), nullptr, A_GIMME,
          0);
    add_every_message<timepoint_any>();
    addmess((method)timepoint_time, "time", A_GIMME, 0);
    add_ignored({"transport"});
    return 0;
}

// ---- translate

constexpr const char* kUnitNames[] = {"ticks", "ms", "bbu", "samples", "hz", "notevalues", "hh:mm:ss"};
// In the order of kUnitNames, which must match the order of TimeUnit: unit_of turns an index
// straight into a unit.
t_symbol* unit_symbols[std::size(kUnitNames)];
t_symbol* bars_beats_units_symbol;  // the long name of bbu
t_symbol* position_symbol;
constexpr double kMsPerMinute = 60000;

// At a tempo of 120 a tick lasts 60000 / (120 * 480), about 1.04 ms. The tempo is read at each
// call, so conversions follow it.
double ms_per_tick() { return kMsPerMinute / (transport_tempo() * kTicksPerQuarter); }

std::optional<int16_t> unit_of(t_symbol* name) {
    if (name == bars_beats_units_symbol) return bbu;
    for (std::size_t i = 0; i < std::size(kUnitNames); ++i)
        if (unit_symbols[i] == name) return static_cast<int16_t>(i);
    return std::nullopt;
}

// A plain number in the unit, in ticks.
double number_in_ticks(const t_translate* x, double number) {
    // At a tempo of 120, 500 ms, 22050 samples and 2 hz all give 480 ticks. A number in notevalues
    // or hh:mm:ss is taken as ticks, like ticks themselves.
    switch (x->in) {
    case ms: return number / ms_per_tick();
    case samples: return number * 1000 / kSampleRate / ms_per_tick();
    // A frequency of 0 or less has no period and gives 0 ticks.
    case hz: return number > 0 ? 1000 / number / ms_per_tick() : 0;
    // The number counts bars, 1.5 being 2880 ticks. As a position, bar 1 is the start, so one bar
    // comes off and 1.5 is 960.
    case bbu: return number * kTicksPerBar - (x->position_mode ? kTicksPerBar : 0);
    default: return number;
    }
}

// A time in any format, in ticks; none when it is no time.
std::optional<double> message_in_ticks(const t_translate* x, const Incoming& in) {
    // Only a plain number depends on the `in` unit; a time in any other form says its own unit.
    if (is_number_message(in)) return number_in_ticks(x, in.number);
    std::optional<TimeValue> time = read_time(in);
    if (!time) return std::nullopt;
    double amount = time->in_ticks ? time->amount : time->amount / ms_per_tick();
    if (x->position_mode && spells_bars_beats_units(in)) amount -= kFirstBeat;
    return amount;
}

// The note values 1n … 128n, plain, dotted and triplet, as symbols.
constexpr int kNoteValues = 8 * 3;
// These two arrays run in parallel: entry power * 3 + kind has the name in one and the length in
// the other.
t_symbol* note_value_symbols[kNoteValues];
double note_value_ticks[kNoteValues];

void look_up_note_values() {
    const char* suffixes[] = {"", "d", "t"};
    const double factors[] = {1, 1.5, 2.0 / 3};
    for (int power = 0, whole = 1; power < 8; ++power, whole *= 2)
        for (int kind = 0; kind < 3; ++kind) {
            char text[16];
            std::snprintf(text, sizeof text, "%dn%s", whole, suffixes[kind]);
            note_value_symbols[power * 3 + kind] = gensym(text);
            // For example 4n is 1920 / 4 = 480 ticks, 4nd 720 and 4nt 320.
            note_value_ticks[power * 3 + kind] = kTicksPerBar / whole * factors[kind];
        }
}

// The note value of a number of ticks, when there is one exactly.
t_symbol* note_value_name(double amount) {
    // The small tolerance is for rounding, as the triplet lengths come from a factor of 2.0 / 3.
    for (int i = 0; i < kNoteValues; ++i)
        if (std::fabs(note_value_ticks[i] - amount) < 1e-9) return note_value_symbols[i];
    return nullptr;
}

void translate_send(t_translate* x, double amount) {
    t_atom out[3];
    char text[48];
    switch (x->out) {
    case ms: return outlet_float(x->outlet, amount * ms_per_tick());
    case samples: return outlet_float(x->outlet, amount * ms_per_tick() * kSampleRate / 1000);
    case hz: return outlet_float(x->outlet, amount > 0 ? 1000 / (amount * ms_per_tick()) : 0);
    case bbu: {
        // The reverse of what message_in_ticks takes off, so a position goes in and comes out the
        // same.
        double from = amount + (x->position_mode ? kFirstBeat : 0);
        // 2520 ticks are 1 bar, 1 beat and 120 units as a length, and 2 2 120 as a position.
        // Rounding down keeps beats and units from going negative for a negative amount: -480
        // gives -1 3 0.
        double bars = std::floor(from / kTicksPerBar);
        double beats = std::floor((from - bars * kTicksPerBar) / kTicksPerQuarter);
        set_int_atom(&out[0], static_cast<long>(bars));
        set_int_atom(&out[1], static_cast<long>(beats));
        set_float_atom(&out[2], from - bars * kTicksPerBar - beats * kTicksPerQuarter);
        return outlet_list(x->outlet, symbols().list, 3, out);
    }
    case notevalues: {
        t_symbol* name = note_value_name(amount);
        // An amount that is no note value goes out as a number of ticks instead of a symbol.
        if (!name) return outlet_float(x->outlet, amount);
        atom_setsym(&out[0], name);
        return outlet_anything(x->outlet, symbols().symbol, 1, out);
    }
    case clock_time: {
        // Hours and minutes are taken off in turn and the seconds keep the fraction: 3661500 ms
        // gives 01:01:01.500.
        double total_ms = amount * ms_per_tick();
        double hours = std::floor(total_ms / 3600000);
        double minutes = std::floor((total_ms - hours * 3600000) / 60000);
        double seconds = (total_ms - hours * 3600000 - minutes * 60000) / 1000;
        std::snprintf(text, sizeof text, "%02.0f:%02.0f:%06.3f", hours, minutes, seconds);
        atom_setsym(&out[0], gensym(text));
        return outlet_anything(x->outlet, symbols().symbol, 1, out);
    }
    default: return outlet_float(x->outlet, amount);
    }
}

void translate_convert(t_translate* x, const Incoming& in) {
    // In list mode a list of single-valued times is converted item by item.
    if (x->list_mode && in.selector == symbols().list && x->out != bbu && x->out != notevalues &&
        x->out != clock_time) {
        // Checked before the copy is made and the count is narrowed to a short; a list that
        // doesn't fit gives no output.
        if (!fits_one_message(in.argc)) return;
        ScratchAtoms out(in.argc);
        for (long i = 0; i < in.argc; ++i) {
            double amount = number_in_ticks(x, atom_getfloat(&in.argv[i]));
            // The same formulas as in translate_send, which sends each result by itself; a change
            // to one belongs in both.
            double converted = x->out == ms        ? amount * ms_per_tick()
                               : x->out == samples ? amount * ms_per_tick() * kSampleRate / 1000
                               : x->out == hz      ? (amount > 0 ? 1000 / (amount * ms_per_tick()) : 0)
                                                   : amount;
            set_float_atom(&out.data()[i], converted);
        }
        return outlet_list(x->outlet, symbols().list, static_cast<short>(in.argc), out.data());
    }
    std::optional<double> amount = message_in_ticks(x, in);
    if (!amount) return error("translate: expected a time such as 480, 1.1.0, 4n, 500 ms or 00:00:01.000");
    translate_send(x, *amount);
}

void translate_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_translate*>(object);
    if (in.selector == symbols().bang) {
        if (x->last_count == 0) return;
        // Converts with the units, mode and tempo of now, so a bang after `out ms` gives the last
        // time again in milliseconds.
        return translate_convert(x, message_of_items(x->last_count, x->last));
    }
    // `last` has room for kMostTranslated items, so a bang repeats at most that many; the message
    // itself is converted whole below.
    long count = std::min(item_count(in), kMostTranslated);
    for (long i = 0; i < count; ++i) x->last[i] = item_at(in, i);
    // Stored before the conversion, whose output may lead back here with a new message or a bang.
    x->last_count = static_cast<int32_t>(count);
    translate_convert(x, in);
}

// One function for both settings, with the field chosen at compile time, so that each has an
// address of its own to register. An unknown name leaves the field unchanged.
template <int16_t t_translate::*Field>
void translate_unit(t_translate* x, t_symbol* name) {
    std::optional<int16_t> unit = unit_of(name);
    if (!unit) return error("translate: a unit is ticks, ms, bbu, samples, hz, notevalues or hh:mm:ss, not \"%s\"",
                            name->s_name);
    x->*Field = *unit;
}

// Any word other than `position` turns position mode off.
void translate_mode(t_translate* x, t_symbol* mode) { x->position_mode = mode == position_symbol; }
void translate_listmode(t_translate* x, double on) { x->list_mode = on != 0; }

// translate IN OUT
void* translate_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_translate*>(newobject(translate_class));
    x->outlet = outlet_new(x, nullptr);
    x->last = new t_atom[kMostTranslated];
    // Set before the arguments, so an argument that is no symbol or no known unit leaves the
    // default.
    x->in = bbu;
    x->out = ticks;
    if (argc > 0 && argv[0].a_type == A_SYM) translate_unit<&t_translate::in>(x, atom_getsym(&argv[0]));
    if (argc > 1 && argv[1].a_type == A_SYM) translate_unit<&t_translate::out>(x, atom_getsym(&argv[1]));
    return x;
}

void translate_free(t_translate* x) { delete[] x->last; }

int translate_main() {
    // The names are looked up before any object exists, since translate_new compares its arguments
    // with these symbols by pointer.
    for (std::size_t i = 0; i < std::size(kUnitNames); ++i) unit_symbols[i] = gensym(kUnitNames[i]);
    bars_beats_units_symbol = gensym("bars.beats.units");
    position_symbol = gensym("position");
    look_up_note_values();
    setup(&translate_class, (creator_fn)translate_new, (method)translate_free, sizeof(t_translate), nullptr, A_GIMME,
          0);
    add_every_message<translate_any>();
    addmess((method)translate_unit<&t_translate::in>, "in", A_SYM, 0);
    addmess((method)translate_unit<&t_translate::out>, "out", A_SYM, 0);
    addmess((method)translate_mode, "mode", A_SYM, 0);
    addmess((method)translate_listmode, "listmode", A_DEFFLOAT, 0);
    add_ignored({"listen", "transport"});
    return 0;
}

const ClassEntry entries[] = {
    {"tempo", tempo_main},
    {"clocker", clocker_main},
    {"timepoint", timepoint_main},
    {"translate", translate_main},
};

}  // namespace

// The array has static storage, so the span stays valid after the call.
std::span<const ClassEntry> beat_classes() { return entries; }

}  // namespace sprung::objects
