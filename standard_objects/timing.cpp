// Objects that act later, in logical time: metro/qmetro, delay/del, pipe,
// speedlim, line and timer, and transport, which starts, stops and reports
// the transport. Their times are time values (250, 4n, 2 hz...); a
// tempo-relative one passes only while the transport runs.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"
#include "standard_objects/time_values.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
// metro, qmetro, delay and del: a clock and the time it is set for.
struct t_ticker {
    t_object header;
    void* outlet;
    void* proxy;
    TransportWait wait;
    const char* name;
    TimeValue time;
    int16_t running;  // metro: started and not stopped
};

struct t_pipe {
    t_object header;
    void** proxies;
    void** outlets;
    t_atom* slots;  // the values the next schedule sends; their types are the outlets'
    TimedRows* in_flight;
    t_clock* clock;
    TimeValue delay;
    int32_t width;
};

// The newest message held back until the interval is over.
struct Held {
    t_symbol* selector;
    std::vector<t_atom> atoms;
};

struct t_speedlim {
    t_object header;
    void* outlet;
    void* proxy;
    t_clock* clock;
    Held* held;
    TimeValue interval;
    int16_t waiting;  // an interval is running
    int16_t has_held;
};

struct t_line {
    t_object header;
    void* value_outlet;
    void* done_outlet;
    void** proxies;
    t_clock* clock;
    std::vector<double>* segments;  // target, time, target, time...
    double value;
    double from;  // the value the segment started at
    double target;
    double started;  // the logical time it started
    double duration;
    double paused_at;
    double next_ramp_time;  // from the middle inlet, used once
    double grain;
    int32_t next_segment;  // index of its target in `segments`
    int16_t float_argument;
    int16_t float_output;  // 0 never, 1 when the argument is a float, 2 also when
                           // the ramp is small
    int16_t floats_now;
    int16_t ramping;
    int16_t paused;
};

// Outlets leftmost first: bars, beats, units, resolution, tempo, time
// signature, state, ticks, clock sources.
struct t_transport {
    t_object header;
    void** outlets;
    void* proxy;  // the position in ticks
};

struct t_stopwatch {
    t_object header;
    void* ms_outlet;
    void* ticks_outlet;
    void* proxy;
    double started;
};
#pragma pack(pop)

t_class* metro_class;
t_class* qmetro_class;
t_class* delay_class;
t_class* del_class;
t_class* pipe_class;
t_class* speedlim_class;
t_class* line_class;
t_class* timer_class;
t_class* transport_class;

// A metro faster than this would fire without end at one logical instant,
// in milliseconds whatever the tempo of a tempo-relative interval.
constexpr double kShortestInterval = 1;
constexpr double kDefaultInterval = 5;
constexpr double kDefaultGrain = 20;
constexpr long kLineInlets = 3;
constexpr double kShortestTicks = 1;
// The eight reports and, on the right, the clock sources.
constexpr long kTransportOutlets = 9;

void not_understood(const char* name, const Incoming& in) {
    error("%s: doesn't understand \"%s\"", name, in.selector->s_name);
}

// Attributes that change nothing here (quantize, transport...) are taken
// quietly.
void ignore_attribute(t_object*, t_symbol*, long, t_atom*) {}

void add_ignored_attributes(std::initializer_list<const char*> names) {
    for (const char* name : names) addmess((method)ignore_attribute, name, A_GIMME, 0);
}

void set_time_message(const char* name, TimeValue& time, long argc, t_atom* argv) {
    set_time(name, time, {symbols().list, argc, argv, 0});
}

t_ticker* ticker_new(t_class* cls, const char* name, method tick, long argc, t_atom* argv) {
    auto* x = static_cast<t_ticker*>(newobject(cls));
    x->proxy = proxy_new(x, 1, nullptr);
    x->outlet = outlet_new(x, "bang");
    x->wait = {clock_new(x, tick), 0, nullptr, nullptr, false};
    x->name = name;
    x->time = time_argument(name, argc, argv, {kDefaultInterval, false});
    return x;
}

void ticker_free(t_ticker* x) {
    stop_waiting(x->wait);
    freeobject(x->wait.clock);
    freeobject(x->proxy);
}

void ticker_interval(t_ticker* x, t_symbol*, long argc, t_atom* argv) {
    set_time_message(x->name, x->time, argc, argv);
}

// metro: the next tick is set before the bang goes out, so that a stop
// caused by the bang holds. A tempo-relative metro ticks first when the
// transport starts.
void metro_tick(t_ticker* x) {
    wait_fired(x->wait);
    if (x->time.in_ticks && !transport_running()) return wait_for(x->wait, {0, true});
    wait_for(x->wait, at_least(x->time, kShortestInterval, kShortestTicks));
    outlet_bang(x->outlet);
}

void metro_start(t_ticker* x) {
    x->running = 1;
    metro_tick(x);
}

void metro_stop(t_ticker* x) {
    x->running = 0;
    stop_waiting(x->wait);
}

// `active 1` starts at the current logical time once the message that set
// it is over, so that an `@active 1` of the box starts when the patch runs.
void metro_active(t_ticker* x, double on) {
    if (on == 0) return metro_stop(x);
    if (x->running) return;
    x->running = 1;
    wait_for(x->wait, {0, false});
}

// Left: bang or a number other than 0 starts, 0 stops. Right: the interval.
void metro_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_ticker*>(object);
    if (proxy_getinlet(object) == 1) return set_time(x->name, x->time, in);
    if (in.selector == symbols().bang) return metro_start(x);
    if (is_number_message(in)) return in.number != 0 ? metro_start(x) : metro_stop(x);
    not_understood(x->name, in);
}

template <t_class** Slot>
void* metro_new(t_symbol*, long argc, t_atom* argv) {
    return ticker_new(*Slot, Slot == &metro_class ? "metro" : "qmetro", (method)metro_tick, argc, argv);
}

// qmetro runs as metro: headless there is no low-priority queue to drop
// late bangs from.
template <t_class** Slot>
int metro_main() {
    setup(Slot, (creator_fn)metro_new<Slot>, (method)ticker_free, sizeof(t_ticker), nullptr, A_GIMME, 0);
    add_every_message<metro_any>();
    addmess((method)metro_stop, "stop", 0);
    addmess((method)ticker_interval, "interval", A_GIMME, 0);
    addmess((method)metro_active, "active", A_DEFFLOAT, 0);
    add_ignored_attributes({"quantize", "autostart", "autostarttime", "transport", "defer", "reset"});
    return 0;
}

// delay: one bang in flight; a new schedule replaces the pending one.
void delay_tick(t_ticker* x) {
    wait_fired(x->wait);
    outlet_bang(x->outlet);
}

void delay_schedule(t_ticker* x) { wait_for(x->wait, x->time); }

void delay_stop(t_ticker* x) { stop_waiting(x->wait); }

// Left: bang schedules, a number is the time and schedules. Right: the time
// of later schedules.
void delay_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_ticker*>(object);
    if (proxy_getinlet(object) == 1) return set_time(x->name, x->time, in);
    if (is_number_message(in)) x->time = {in.number, false};
    if (in.selector == symbols().bang || is_number_message(in)) return delay_schedule(x);
    not_understood(x->name, in);
}

template <t_class** Slot>
void* delay_new(t_symbol*, long argc, t_atom* argv) {
    return ticker_new(*Slot, Slot == &delay_class ? "delay" : "del", (method)delay_tick, argc, argv);
}

template <t_class** Slot>
int delay_main() {
    setup(Slot, (creator_fn)delay_new<Slot>, (method)ticker_free, sizeof(t_ticker), nullptr, A_GIMME, 0);
    add_every_message<delay_any>();
    addmess((method)delay_stop, "stop", 0);
    addmess((method)ticker_interval, "delaytime", A_GIMME, 0);
    add_ignored_attributes({"quantize", "transport"});
    return 0;
}

// pipe [VALUE...] DELAY: each value slot has its inlet and outlet, the delay
// the last inlet. Every schedule sends the slots as they are then.
void pipe_send(t_pipe* x, const t_atom* values) {
    for (int32_t i = x->width - 1; i >= 0; --i) {
        if (values[i].a_type == A_SYM)
            outlet_anything(x->outlets[i], symbols().symbol, 1, const_cast<t_atom*>(&values[i]));
        else
            send_number(x->outlets[i], &values[i]);
    }
}

void pipe_tick(t_pipe* x) {
    x->in_flight->send_due([x](const t_atom* values) { pipe_send(x, values); });
}

void pipe_schedule(t_pipe* x) {
    if (std::optional<double> delay = time_in_ms(x->delay)) x->in_flight->add(*delay, x->slots);
}

// A number into a number slot keeps the slot's type; a symbol only goes into
// a symbol slot.
bool pipe_store(t_pipe* x, long slot, const t_atom& value) {
    t_atom& stored = x->slots[slot];
    if ((stored.a_type == A_SYM) != (value.a_type == A_SYM)) {
        error("pipe: slot %ld holds %s", slot + 1, stored.a_type == A_SYM ? "symbols" : "numbers");
        return false;
    }
    if (stored.a_type == A_SYM)
        stored = value;
    else
        store_number(&stored, atom_getfloat(&value));
    return true;
}

void pipe_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_pipe*>(object);
    long inlet = proxy_getinlet(object);
    if (inlet == x->width) return set_time("pipe", x->delay, in);
    bool stored = true;
    if (in.selector == symbols().symbol && in.argc > 0) {
        stored = pipe_store(x, inlet, in.argv[0]);
    } else if (is_number_message(in)) {
        t_atom number;
        atom_setfloat(&number, in.number);
        stored = pipe_store(x, inlet, number);
    } else if (in.selector == symbols().list) {
        for (long i = 0; i < std::min<long>(in.argc, x->width - inlet); ++i) pipe_store(x, inlet + i, in.argv[i]);
    } else if (in.selector != symbols().bang) {
        return not_understood("pipe", in);
    }
    if (inlet == 0 && stored) pipe_schedule(x);
}

void pipe_clear(t_pipe* x) { x->in_flight->clear(); }

void pipe_flush(t_pipe* x) {
    x->in_flight->make_all_due();
    pipe_tick(x);
}

void pipe_delaytime(t_pipe* x, t_symbol*, long argc, t_atom* argv) { set_time_message("pipe", x->delay, argc, argv); }

// Without arguments one int slot and no delay; with one, that is the delay.
void* pipe_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_pipe*>(newobject(pipe_class));
    long values = std::max<long>(argc - 1, 1);
    x->width = static_cast<int32_t>(values);
    x->slots = new t_atom[values];
    atom_setlong(&x->slots[0], 0);
    for (long i = 0; i + 1 < argc; ++i) x->slots[i] = argv[i];
    x->delay = time_argument("pipe", std::min<long>(argc, 1), argc > 0 ? argv + argc - 1 : argv, {0, false});
    x->proxies = make_proxies(x, values + 1);
    x->outlets = make_outlets(x, values);
    x->clock = clock_new(x, (method)pipe_tick);
    x->in_flight = new TimedRows(values, x->clock);
    return x;
}

void pipe_free(t_pipe* x) {
    freeobject(x->clock);
    free_proxies(x->proxies, x->width + 1);
    delete x->in_flight;
    delete[] x->outlets;
    delete[] x->slots;
}

int pipe_main() {
    setup(&pipe_class, (creator_fn)pipe_new, (method)pipe_free, sizeof(t_pipe), nullptr, A_GIMME, 0);
    add_every_message<pipe_any>();
    addmess((method)pipe_clear, "clear", 0);
    addmess((method)pipe_clear, "stop", 0);
    addmess((method)pipe_flush, "flush", 0);
    addmess((method)pipe_delaytime, "delaytime", A_GIMME, 0);
    add_ignored_attributes({"quantize", "transport"});
    return 0;
}

// speedlim: a message passes when no interval runs and starts one; one that
// comes during an interval waits for its end, replaced by any newer one.
void speedlim_start_interval(t_speedlim* x) {
    std::optional<double> interval = time_in_ms(x->interval);
    x->waiting = interval && *interval > 0;
    if (x->waiting) clock_fdelay(x->clock, *interval);
}

void speedlim_tick(t_speedlim* x) {
    x->waiting = 0;
    if (!x->has_held) return;
    x->has_held = 0;
    // Sent from a copy: the message may bring another one in.
    long count = static_cast<long>(x->held->atoms.size());
    ScratchAtoms sending(count);
    std::copy(x->held->atoms.begin(), x->held->atoms.end(), sending.data());
    speedlim_start_interval(x);
    send_incoming(x->outlet, incoming(x->held->selector, count, sending.data()));
}

void speedlim_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_speedlim*>(object);
    if (proxy_getinlet(object) == 1) return set_time("speedlim", x->interval, in);
    if (!x->waiting) {
        speedlim_start_interval(x);
        return send_incoming(x->outlet, in);
    }
    x->held->selector = in.selector;
    x->held->atoms.assign(in.argv, in.argv + in.argc);
    x->has_held = 1;
}

// "threshold TIME": the interval, as the right inlet sets it.
void speedlim_threshold(t_speedlim* x, t_symbol*, long argc, t_atom* argv) {
    set_time_message("speedlim", x->interval, argc, argv);
}

void* speedlim_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_speedlim*>(newobject(speedlim_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->outlet = outlet_new(x, nullptr);
    x->clock = clock_new(x, (method)speedlim_tick);
    x->held = new Held{};
    x->interval = time_argument("speedlim", argc, argv, {0, false});
    return x;
}

void speedlim_free(t_speedlim* x) {
    freeobject(x->clock);
    freeobject(x->proxy);
    delete x->held;
}

int speedlim_main() {
    setup(&speedlim_class, (creator_fn)speedlim_new, (method)speedlim_free, sizeof(t_speedlim), nullptr, A_GIMME, 0);
    add_every_message<speedlim_any>();
    addmess((method)speedlim_threshold, "threshold", A_GIMME, 0);
    add_ignored_attributes({"quantize", "defer", "usurp"});
    return 0;
}

// line: ramps to a target over a time, a value every grain, the target
// itself when the time is up, then a bang on the right outlet.
void line_send(t_line* x) {
    if (x->floats_now)
        outlet_float(x->value_outlet, x->value);
    else
        outlet_int(x->value_outlet, to_int(x->value));
}

double grain_of(double grain) { return grain >= 1 ? grain : kDefaultGrain; }

void line_schedule_tick(t_line* x) {
    double remaining = x->duration - (logical_now() - x->started);
    clock_fdelay(x->clock, std::min(x->grain, remaining));
}

// Starts the next segment; one of no time jumps at once. After the last the
// ramp is over.
void line_next_segment(t_line* x) {
    const std::vector<double>& segments = *x->segments;
    while (x->next_segment + 1 < static_cast<int32_t>(segments.size())) {
        double target = segments[x->next_segment];
        double time = segments[x->next_segment + 1];
        x->next_segment += 2;
        double distance = std::abs(target - x->value);
        x->floats_now = x->float_output != 0 &&
                        (x->float_argument ||
                         (x->float_output == 2 && time > 0 && distance <= 1 && distance * x->grain / time < 0.4));
        if (!(time > 0)) {
            x->value = target;
            line_send(x);
            continue;
        }
        x->from = x->value;
        x->target = target;
        x->started = logical_now();
        x->duration = time;
        x->ramping = 1;
        return line_schedule_tick(x);
    }
    x->ramping = 0;
    outlet_bang(x->done_outlet);
}

void line_tick(t_line* x) {
    double elapsed = logical_now() - x->started;
    if (elapsed >= x->duration) {
        x->value = x->target;
        line_send(x);
        return line_next_segment(x);
    }
    x->value = x->from + (x->target - x->from) * elapsed / x->duration;
    line_schedule_tick(x);
    line_send(x);
}

void line_stop(t_line* x) {
    clock_unset(x->clock);
    x->ramping = 0;
    x->paused = 0;
}

// Segments target, time, target, time...; a last target alone takes no time.
void line_start(t_line* x, long count, const t_atom* items) {
    line_stop(x);
    std::vector<double>& segments = *x->segments;
    segments.clear();
    for (long i = 0; i < count; i += 2) {
        segments.push_back(atom_getfloat(&items[i]));
        segments.push_back(i + 1 < count ? atom_getfloat(&items[i + 1]) : 0);
    }
    x->next_segment = 0;
    line_next_segment(x);
}

// Left: a target with the time from the middle inlet (used once), or a list
// of segments. Middle: the time of the next ramp. Right: the grain.
void line_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_line*>(object);
    long inlet = proxy_getinlet(object);
    bool number = is_number_message(in);
    if (inlet > 0 && !number) return not_understood("line", in);
    if (inlet == 1) {
        x->next_ramp_time = in.number;
    } else if (inlet == 2) {
        x->grain = grain_of(in.number);
    } else if (number) {
        t_atom segment[2];
        atom_setfloat(&segment[0], in.number);
        atom_setfloat(&segment[1], x->next_ramp_time);
        x->next_ramp_time = 0;
        line_start(x, 2, segment);
    } else if (in.selector == symbols().list) {
        line_start(x, in.argc, in.argv);
    } else {
        not_understood("line", in);
    }
}

void line_set(t_line* x, double value) {
    line_stop(x);
    x->value = value;
}

void line_pause(t_line* x) {
    if (!x->ramping || x->paused) return;
    clock_unset(x->clock);
    x->paused = 1;
    x->paused_at = logical_now();
}

void line_resume(t_line* x) {
    if (!x->paused) return;
    x->paused = 0;
    x->started += logical_now() - x->paused_at;
    line_schedule_tick(x);
}

void line_floatoutput(t_line* x, double mode) {
    x->float_output = static_cast<int16_t>(std::clamp(to_int(mode), 0, 2));
}

// line [INITIAL [GRAIN]]: a float initial value makes it send floats.
void* line_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_line*>(newobject(line_class));
    x->proxies = make_proxies(x, kLineInlets);
    x->done_outlet = outlet_new(x, "bang");
    x->value_outlet = outlet_new(x, nullptr);
    x->clock = clock_new(x, (method)line_tick);
    x->segments = new std::vector<double>;
    x->value = argc > 0 ? atom_getfloat(&argv[0]) : 0;
    x->float_argument = argc > 0 && argv[0].a_type == A_FLOAT;
    x->float_output = 2;
    x->grain = grain_of(argc > 1 ? atom_getfloat(&argv[1]) : kDefaultGrain);
    return x;
}

void line_free(t_line* x) {
    freeobject(x->clock);
    free_proxies(x->proxies, kLineInlets);
    delete x->segments;
}

int line_main() {
    setup(&line_class, (creator_fn)line_new, (method)line_free, sizeof(t_line), nullptr, A_GIMME, 0);
    add_every_message<line_any>();
    addmess((method)line_stop, "stop", 0);
    addmess((method)line_set, "set", A_DEFFLOAT, 0);
    addmess((method)line_pause, "pause", 0);
    addmess((method)line_resume, "resume", 0);
    addmess((method)line_floatoutput, "floatoutput", A_DEFFLOAT, 0);
    add_ignored_attributes({"maxpoints", "compatmode"});
    return 0;
}

// timer: a message at the left starts timing; one at the right sends the
// time since, in ticks of the transport (right, 0 while it is stopped) and
// in milliseconds (left).
void timer_any(t_object* object, const Incoming&) {
    auto* x = reinterpret_cast<t_stopwatch*>(object);
    if (proxy_getinlet(object) == 0) {
        x->started = logical_now();
        return;
    }
    double elapsed = logical_now() - x->started;
    outlet_float(x->ticks_outlet, ms_in_ticks(elapsed).value_or(0));
    outlet_float(x->ms_outlet, elapsed);
}

void* timer_new() {
    auto* x = static_cast<t_stopwatch*>(newobject(timer_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->ticks_outlet = outlet_new(x, "float");
    x->ms_outlet = outlet_new(x, "float");
    x->started = logical_now();
    return x;
}

void timer_free(t_stopwatch* x) { freeobject(x->proxy); }

int timer_main() {
    setup(&timer_class, (creator_fn)timer_new, (method)timer_free, sizeof(t_stopwatch), nullptr, 0);
    add_every_message<timer_any>();
    return 0;
}

// transport: a number other than 0 or `start` starts the transport, 0 or
// `stop` stops it, `tempo BPM` sets its tempo; bang sends where it is, right
// to left: ticks, state, time signature, tempo, resolution, units, beats,
// bars.
constexpr long kTicksPerBeat = 480;
constexpr long kBeatsPerBar = 4;
constexpr long kBeatUnit = 4;  // a quarter note

void transport_report(t_transport* x) {
    double ticks = transport_position();
    long whole_ticks = to_long(ticks);  // a huge tempo runs past any count of ticks
    long beats = whole_ticks / kTicksPerBeat;
    t_atom time_signature[2];
    atom_setlong(&time_signature[0], kBeatsPerBar);
    atom_setlong(&time_signature[1], kBeatUnit);
    outlet_float(x->outlets[7], ticks);
    outlet_int(x->outlets[6], transport_running() ? 1 : 0);
    outlet_list(x->outlets[5], symbols().list, 2, time_signature);
    outlet_float(x->outlets[4], transport_tempo());
    outlet_int(x->outlets[3], kTicksPerBeat);
    outlet_int(x->outlets[2], whole_ticks % kTicksPerBeat);
    outlet_int(x->outlets[1], beats % kBeatsPerBar + 1);
    outlet_int(x->outlets[0], beats / kBeatsPerBar + 1);
}

// At the right inlet a number is the position in ticks.
void transport_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_transport*>(object);
    if (proxy_getinlet(object) == 1) {
        if (!is_number_message(in)) return error("transport: the right inlet takes a position in ticks");
        return set_transport_position(std::max(in.number, 0.0));
    }
    if (in.selector == symbols().bang) return transport_report(x);
    if (is_number_message(in)) return in.number != 0 ? start_transport() : stop_transport();
    not_understood("transport", in);
}

void transport_start(t_transport*) { start_transport(); }
void transport_stop(t_transport*) { stop_transport(); }

void transport_tempo_message(t_transport*, double tempo) {
    if (!tempo_in_range(tempo))
        return error("transport: a tempo is a number of quarter notes a minute from %g to %g, not %g", kSlowestTempo,
                     kFastestTempo, tempo);
    set_tempo(tempo);
}

// Other time signatures would change what a bar is for every time value.
void transport_timesig(t_transport*, t_symbol*, long argc, t_atom* argv) {
    if (argc == 2 && atom_getlong(&argv[0]) == kBeatsPerBar && atom_getlong(&argv[1]) == kBeatUnit) return;
    error("transport: only the time signature 4 4 is kept");
}

void* transport_new() {
    auto* x = static_cast<t_transport*>(newobject(transport_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->outlets = make_outlets(x, kTransportOutlets);
    return x;
}

void transport_free(t_transport* x) {
    freeobject(x->proxy);
    delete[] x->outlets;
}

int transport_main() {
    setup(&transport_class, (creator_fn)transport_new, (method)transport_free, sizeof(t_transport), nullptr, 0);
    add_every_message<transport_any>();
    addmess((method)transport_start, "start", 0);
    addmess((method)transport_stop, "stop", 0);
    addmess((method)transport_tempo_message, "tempo", A_DEFFLOAT, 0);
    addmess((method)transport_timesig, "timesig", A_GIMME, 0);
    add_ignored_attributes({"name", "clocksource", "enabled"});
    return 0;
}

const ClassEntry entries[] = {
    {"metro", metro_main<&metro_class>},
    {"qmetro", metro_main<&qmetro_class>},
    {"delay", delay_main<&delay_class>},
    {"del", delay_main<&del_class>},
    {"pipe", pipe_main},
    {"speedlim", speedlim_main},
    {"line", line_main},
    {"timer", timer_main},
    {"transport", transport_main},
};

}  // namespace

std::span<const ClassEntry> timing_classes() { return entries; }

}  // namespace sprung::objects
