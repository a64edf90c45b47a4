// uzi and counter: objects that count bangs.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include <algorithm>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
struct t_uzi {
    t_object header;
    void* bang_outlet;
    void* done_outlet;
    void* index_outlet;
    int32_t times;
    int32_t start;  // the index sent with the first bang
    int32_t next;   // the number of bangs sent so far in this run
    int16_t state;
};

struct t_counter {
    t_object header;
    void** proxies;
    void* count_outlet;
    void* underflow_outlet;
    void* overflow_outlet;
    void* carry_outlet;
    int32_t min;
    int32_t max;
    int32_t next;     // the count the next bang sends
    int32_t current;  // the count last sent, which inc and dec step from
    int32_t carries;  // how many times the count reached its end and turned
    int16_t direction;
    int16_t going_down;  // up-down counting: the way it goes now
    int16_t underflow;   // the flags as last sent
    int16_t overflow;
    int16_t carry_bangs;  // the flags are bangs, not 1 and 0
    int16_t ancient;      // the pre-4 compatibility mode
    int16_t next_is_set;  // next was set (or is the start), not stepped to
};
#pragma pack(pop)

enum UziState : int16_t { idle, running, paused };
enum Direction : int16_t { up, down, up_down };

t_class* uzi_class;
t_class* Uzi_class;  // the name old patches use
t_class* counter_class;

// count, direction, next count, jump and send, maximum
constexpr long kCounterInlets = 5;

// Each round sends the index (right outlet), then a bang (left outlet); a
// full run ends with a bang on the middle outlet. The outlets and the start
// never change after creation, so they are read once a run; the round, the
// count and the state are read each round, as the sends may change them.
void uzi_run(t_uzi* x, int32_t from) {
    void* index_outlet = x->index_outlet;
    void* bang_outlet = x->bang_outlet;
    auto start = static_cast<uint32_t>(x->start);
    x->state = running;
    for (x->next = from; x->next < x->times && x->state == running;) {
        int32_t round = x->next++;
        // Wrapped at 32 bits, as the host's int is.
        outlet_int(index_outlet, static_cast<int32_t>(start + static_cast<uint32_t>(round)));
        outlet_bang(bang_outlet);
    }
    if (x->state != running) return;
    x->state = idle;
    outlet_bang(x->done_outlet);
}

void uzi_bang(t_uzi* x) { uzi_run(x, 0); }
void uzi_times(t_uzi* x, double times) { x->times = to_int(times); }

void uzi_float(t_uzi* x, double times) {
    uzi_times(x, times);
    uzi_bang(x);
}

void uzi_pause(t_uzi* x) {
    if (x->state == running) x->state = paused;
}

void uzi_resume(t_uzi* x) {
    if (x->state == paused) uzi_run(x, x->next);
}

template <t_class** Slot>
void* uzi_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_uzi*>(newobject(*Slot));
    floatin(x, 1);
    x->index_outlet = outlet_new(x, "int");
    x->done_outlet = outlet_new(x, "bang");
    x->bang_outlet = outlet_new(x, "bang");
    x->times = argc > 0 ? to_int(atom_getfloat(&argv[0])) : 1;
    x->start = argc > 1 ? to_int(atom_getfloat(&argv[1])) : 1;
    return x;
}

template <t_class** Slot>
int uzi_main() {
    setup(Slot, (creator_fn)uzi_new<Slot>, nullptr, sizeof(t_uzi), nullptr, A_GIMME, 0);
    addbang((method)uzi_bang);
    addfloat((method)uzi_float);
    addftx((method)uzi_times, 1);
    // `break` pauses too: a later `resume` goes on from where it stopped.
    addmess((method)uzi_pause, "break", 0);
    addmess((method)uzi_pause, "pause", 0);
    addmess((method)uzi_resume, "resume", 0);
    addmess((method)uzi_resume, "continue", 0);
    return 0;
}

// The count one step away, held at the ends of the 32-bit range.
int32_t neighbour(int32_t count, int step) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{count} + step, INT32_MIN, INT32_MAX));
}

int32_t counter_start(const t_counter* x) { return x->direction == down ? x->max : x->min; }

// A flag outlet sends 1 with the count at its end and 0 with the next count;
// with carry bangs it sends a bang at the end and nothing after.
void send_flag(const t_counter* x, void* outlet, int16_t& sent, bool raised) {
    if (raised == (sent != 0)) return;
    sent = raised ? 1 : 0;
    if (!x->carry_bangs)
        outlet_int(outlet, sent);
    else if (raised)
        outlet_bang(outlet);
}

// Sends the count, then moves to the next one: up to max then min again,
// down to min then max again, or up and down between them. A jam sends no
// flags and no carry.
struct CounterStep {
    bool falling;
    bool at_end;
};

// Makes the count after `count` the next one.
CounterStep counter_advance(t_counter* x, int32_t count) {
    bool falling = x->direction == down || (x->direction == up_down && x->going_down);
    bool at_end = falling ? count <= x->min : count >= x->max;
    if (x->direction == up_down) {
        if (at_end) x->going_down = !falling;
        bool next_falling = at_end ? !falling : falling;
        x->next = next_falling ? std::max(neighbour(count, -1), x->min) : std::min(neighbour(count, 1), x->max);
    } else if (at_end) {
        x->next = counter_start(x);
    } else {
        x->next = neighbour(count, falling ? -1 : 1);
    }
    return {falling, at_end};
}

void counter_step(t_counter* x, bool with_flags) {
    int32_t count = x->next;
    auto [falling, at_end] = counter_advance(x, count);
    if (with_flags) {
        if (at_end) outlet_int(x->carry_outlet, ++x->carries);
        int16_t overflow = x->overflow;
        int16_t underflow = x->underflow;
        send_flag(x, x->overflow_outlet, overflow, at_end && !falling);
        send_flag(x, x->underflow_outlet, underflow, at_end && falling);
        x->overflow = overflow;
        x->underflow = underflow;
    }
    x->current = count;
    x->next_is_set = 0;
    outlet_int(x->count_outlet, count);
}

void counter_count(t_counter* x) { counter_step(x, true); }

// One step up or down from the count last sent (or to the count set as the
// next one), sent without flags or carry, whatever the counter's own
// direction; counting then goes on from it in that direction.
template <Direction way>
void counter_count_towards(t_counter* x) {
    if (!x->next_is_set) {
        if (way == down)
            x->next = x->current <= x->min ? x->max : neighbour(x->current, -1);
        else
            x->next = x->current >= x->max ? x->min : neighbour(x->current, 1);
    }
    int16_t direction = x->direction;
    int16_t going_down = x->going_down;
    x->direction = way;
    counter_step(x, false);
    x->direction = direction;
    x->going_down = going_down;
    if (direction != way) counter_advance(x, x->current);
}

void counter_set(t_counter* x, double next) {
    x->next = to_int(next);
    x->next_is_set = 1;
}

void counter_jam(t_counter* x, double count) {
    counter_set(x, count);
    counter_step(x, false);
}

void counter_reset(t_counter* x) { counter_set(x, counter_start(x)); }
void counter_min(t_counter* x, double min) { x->min = to_int(min); }
void counter_max(t_counter* x, double max) { x->max = to_int(max); }

// "setmin N": a new minimum only (no higher than the maximum); the count
// stays and nothing is sent.
void counter_setmin(t_counter* x, double min) { x->min = std::min(to_int(min), x->max); }

// "min N": a new minimum, to which the count jumps and which is sent.
void counter_min_message(t_counter* x, double min) {
    counter_setmin(x, min);
    counter_jam(x, x->min);
}

void counter_direction(t_counter* x, double direction) {
    x->direction = static_cast<int16_t>(std::clamp(to_int(direction), 0, 2));
    x->going_down = x->direction == down;
}

template <Direction way>
void counter_set_direction(t_counter* x) { counter_direction(x, way); }

void counter_carryflag(t_counter* x, double bangs) { x->carry_bangs = bangs != 0; }
template <bool bangs>
void counter_carry_mode(t_counter* x) { counter_carryflag(x, bangs); }
void counter_compatmode(t_counter* x, double ancient) { x->ancient = ancient != 0; }

// "flags BANGS ANCIENT": the flag outlets' kind and the compatibility mode.
void counter_flags(t_counter* x, double bangs, double ancient) {
    counter_carryflag(x, bangs);
    counter_compatmode(x, ancient);
}

// "jam N": N set and sent at once, when it lies within min…max.
void counter_jam_message(t_counter* x, double count) {
    int32_t n = to_int(count);
    if (n < x->min || n > x->max) return;
    counter_jam(x, n);
}

// A bang: counts at the left inlet; turns the direction round at the second;
// makes the next count start from the minimum at the third; jumps to the
// minimum (fourth) or the maximum (fifth) and sends it.
void counter_bang(t_counter* x) {
    switch (proxy_getinlet(&x->header)) {
    case 0: return counter_count(x);
    case 1:
        if (x->direction == up_down)
            x->going_down = !x->going_down;
        else
            counter_direction(x, x->direction == up ? down : up);
        return;
    case 2: return counter_set(x, x->min);
    case 3: return counter_jam(x, x->min);
    default: return counter_jam(x, x->max);
    }
}

// A number is counted like a bang at the left inlet (its value does not
// matter); at the others it is the direction, the next count, a count to
// jump to and send, or the maximum. In the ancient mode the next count and
// the jump also set the minimum.
void counter_float(t_counter* x, double value) {
    long inlet = proxy_getinlet(&x->header);
    if (x->ancient && (inlet == 2 || inlet == 3)) counter_min(x, value);
    switch (inlet) {
    case 0: return counter_count(x);
    case 1: return counter_direction(x, value);
    case 2: return counter_set(x, value);
    case 3: return counter_jam(x, value);
    default: return counter_max(x, value);
    }
}

// counter MAX, counter MIN MAX or counter DIRECTION MIN MAX.
void* counter_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_counter*>(newobject(counter_class));
    x->proxies = make_proxies(x, kCounterInlets);
    x->carry_outlet = outlet_new(x, "int");
    x->overflow_outlet = outlet_new(x, "int");
    x->underflow_outlet = outlet_new(x, "int");
    x->count_outlet = outlet_new(x, "int");
    x->min = 0;
    x->max = INT32_MAX;
    long first_limit = argc >= 3 ? 1 : 0;
    if (argc >= 3) counter_direction(x, atom_getfloat(&argv[0]));
    if (argc == 1) counter_max(x, atom_getfloat(&argv[0]));
    if (argc >= 2) {
        counter_min(x, atom_getfloat(&argv[first_limit]));
        counter_max(x, atom_getfloat(&argv[first_limit + 1]));
    }
    counter_reset(x);
    return x;
}

void counter_free(t_counter* x) { free_proxies(x->proxies, kCounterInlets); }

int counter_main() {
    setup(&counter_class, (creator_fn)counter_new, (method)counter_free, sizeof(t_counter), nullptr, A_GIMME, 0);
    addbang((method)counter_bang);
    addfloat((method)counter_float);
    addmess((method)counter_count, "next", 0);
    addmess((method)counter_count_towards<up>, "inc", 0);
    addmess((method)counter_count_towards<down>, "dec", 0);
    addmess((method)counter_set, "set", A_DEFFLOAT, 0);
    addmess((method)counter_set, "goto", A_DEFFLOAT, 0);
    addmess((method)counter_jam_message, "jam", A_DEFFLOAT, 0);
    addmess((method)counter_flags, "flags", A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)counter_reset, "reset", 0);
    addmess((method)counter_min_message, "min", A_DEFFLOAT, 0);
    addmess((method)counter_max, "max", A_DEFFLOAT, 0);
    addmess((method)counter_setmin, "setmin", A_DEFFLOAT, 0);
    addmess((method)counter_set_direction<up>, "up", 0);
    addmess((method)counter_set_direction<down>, "down", 0);
    addmess((method)counter_set_direction<up_down>, "updown", 0);
    addmess((method)counter_carryflag, "carryflag", A_DEFFLOAT, 0);
    addmess((method)counter_carry_mode<true>, "carrybang", 0);
    addmess((method)counter_carry_mode<false>, "carryint", 0);
    addmess((method)counter_compatmode, "compatmode", A_DEFFLOAT, 0);
    return 0;
}

const ClassEntry entries[] = {
    {"uzi", uzi_main<&uzi_class>}, {"Uzi", uzi_main<&Uzi_class>}, {"counter", counter_main}};

}  // namespace

std::span<const ClassEntry> counting_classes() { return entries; }

}  // namespace sprung::objects
