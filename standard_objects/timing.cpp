// loadbang, metro and delay: the objects that start things, now or later.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
struct t_loadbang {
    t_object header;
    void* outlet;
};

// metro and delay: a clock and the time it is set for, in milliseconds.
struct t_timer {
    t_object header;
    void* outlet;
    t_clock* clock;
    float time;
};
#pragma pack(pop)

t_class* loadbang_class;
t_class* metro_class;
t_class* delay_class;

// A metro faster than this (or with an undefined interval) would fire without
// end at one logical instant.
constexpr double kShortestInterval = 1;
constexpr double kDefaultInterval = 5;

void* loadbang_new() {
    auto* x = static_cast<t_loadbang*>(newobject(loadbang_class));
    x->outlet = outlet_new(x, "bang");
    return x;
}

void loadbang_bang(t_loadbang* x) { outlet_bang(x->outlet); }

int loadbang_main() {
    setup(&loadbang_class, (creator_fn)loadbang_new, nullptr, sizeof(t_loadbang), nullptr, 0);
    addbang((method)loadbang_bang);
    return 0;
}

t_timer* timer_new(t_class* cls, method tick, double time) {
    auto* x = static_cast<t_timer*>(newobject(cls));
    floatin(x, 1);
    x->outlet = outlet_new(x, "bang");
    x->clock = clock_new(x, tick);
    x->time = static_cast<float>(time);
    return x;
}

void timer_free(t_timer* x) { freeobject(x->clock); }
void timer_time(t_timer* x, double time) { x->time = static_cast<float>(time); }
void timer_stop(t_timer* x) { clock_unset(x->clock); }

// The next tick is set before the bang goes out, so that a stop caused by the
// bang holds.
void metro_tick(t_timer* x) {
    clock_fdelay(x->clock, x->time >= kShortestInterval ? x->time : kShortestInterval);
    outlet_bang(x->outlet);
}

void metro_float(t_timer* x, double on) { on != 0 ? metro_tick(x) : timer_stop(x); }

void* metro_new(t_symbol*, long argc, t_atom* argv) {
    return timer_new(metro_class, (method)metro_tick, argc > 0 ? atom_getfloat(argv) : kDefaultInterval);
}

int metro_main() {
    setup(&metro_class, (creator_fn)metro_new, (method)timer_free, sizeof(t_timer), nullptr, A_GIMME, 0);
    addbang((method)metro_tick);
    addfloat((method)metro_float);
    addmess((method)timer_stop, "stop", 0);
    addftx((method)timer_time, 1);
    return 0;
}

void delay_tick(t_timer* x) { outlet_bang(x->outlet); }
void delay_bang(t_timer* x) { clock_fdelay(x->clock, x->time); }

void delay_float(t_timer* x, double time) {
    timer_time(x, time);
    delay_bang(x);
}

void* delay_new(double time) { return timer_new(delay_class, (method)delay_tick, time); }

int delay_main() {
    setup(&delay_class, (creator_fn)delay_new, (method)timer_free, sizeof(t_timer), nullptr, A_DEFFLOAT, 0);
    addbang((method)delay_bang);
    addfloat((method)delay_float);
    addmess((method)timer_stop, "stop", 0);
    addftx((method)timer_time, 1);
    return 0;
}

const ClassEntry entries[] = {{"loadbang", loadbang_main}, {"metro", metro_main}, {"delay", delay_main}};

}  // namespace

std::span<const ClassEntry> timing_classes() { return entries; }

}  // namespace sprung::objects
