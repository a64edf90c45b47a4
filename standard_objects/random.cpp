// Objects that draw random numbers: random, drunk, decide and urn. They draw from
// the run's one generator (seeded by seed_random_draws, so that a run can be
// repeated) until an object is given a seed of its own, by its seed argument
// or a `seed N` message; `seed 0` sends it back to the run's generator.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"
#include "standard_objects/random_draws.h"
#include "standard_objects/standard_objects.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace sprung {
namespace {

// The Mersenne Twister's output is the same in every standard library; the
// draws below map it to ranges by themselves for the same reason. One for
// each kernel, so that runs side by side draw apart.
std::mt19937& run_generator(Kernel& kernel) { return kernel_local<std::mt19937>(kernel); }
std::mt19937& run_generator() { return run_generator(*Kernel::current()); }

}  // namespace

void seed_random_draws(Kernel& kernel, uint32_t seed) { run_generator(kernel).seed(seed); }
void seed_random_draws(uint32_t seed) {
    if (Kernel* kernel = Kernel::current()) seed_random_draws(*kernel, seed);
}

namespace objects {

uint32_t run_draw() { return run_generator()(); }

namespace {

#pragma pack(push, 2)
// What every drawing object starts with.
struct RandomSource {
    std::mt19937* own;  // null: the run's generator
};

struct t_random {
    t_object header;
    void* outlet;
    RandomSource source;
    double range;
    int16_t floats;
};

struct t_drunk {
    t_object header;
    void* outlet;
    RandomSource source;
    double value;
    double max;
    double step;
    int16_t floats;
};

struct t_decide {
    t_object header;
    void* outlet;
    RandomSource source;
};
#pragma pack(pop)

t_class* random_class;
t_class* drunk_class;
t_class* decide_class;

uint32_t draw(RandomSource& source) { return source.own ? (*source.own)() : run_draw(); }

// A whole number in 0 … count-1 (count ≥ 1).
int64_t draw_below(RandomSource& source, uint32_t count) {
    return static_cast<int64_t>((static_cast<uint64_t>(draw(source)) * count) >> 32);
}

// A number in [0, 1).
double draw_unit(RandomSource& source) { return std::ldexp(static_cast<double>(draw(source)), -32); }

void reseed(RandomSource& source, long seed) {
    if (seed == 0) {
        delete source.own;
        source.own = nullptr;
    } else if (source.own) {
        source.own->seed(static_cast<uint32_t>(seed));
    } else {
        source.own = new std::mt19937(static_cast<uint32_t>(seed));
    }
}

void release(RandomSource& source) { reseed(source, 0); }

// random: a bang draws a whole number in 0 … range-1 (0 for a range below
// 1), or with a float range a float in [0, range).
void random_bang(t_random* x) {
    if (x->floats) return outlet_float(x->outlet, draw_unit(x->source) * std::max(x->range, 0.0));
    // An undefined range counts as one below 1.
    double count = x->range >= 1 ? std::min(std::trunc(x->range), 2147483647.0) : 1.0;
    outlet_int(x->outlet, draw_below(x->source, static_cast<uint32_t>(count)));
}

void random_range(t_random* x, double range) { x->range = range; }
void random_seed(t_random* x, long seed) { reseed(x->source, seed); }

void* random_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_random*>(newobject(random_class));
    floatin(x, 1);
    x->outlet = outlet_new(x, nullptr);
    x->range = argc > 0 ? atom_getfloat(&argv[0]) : 1;
    x->floats = argc > 0 && argv[0].a_type == A_FLOAT;
    if (argc > 1) reseed(x->source, atom_getlong(&argv[1]));
    return x;
}

void random_free(t_random* x) { release(x->source); }

int random_main() {
    setup(&random_class, (creator_fn)random_new, (method)random_free, sizeof(t_random), nullptr, A_GIMME, 0);
    addbang((method)random_bang);
    addmess((method)random_seed, "seed", A_LONG, 0);
    addftx((method)random_range, 1);
    return 0;
}

// drunk: a bang moves the value by a random step and sends it, held within
// 0 … max. An int drunk steps by a whole number below the step limit in
// size (a negative limit never steps 0); a float drunk by at most the limit.
double drunk_step(t_drunk* x) {
    if (x->floats) return (draw_unit(x->source) * 2 - 1) * x->step;
    double limit = std::min(std::fabs(std::trunc(x->step)), 2147483647.0);
    if (!(limit >= 1)) return 0;  // an undefined limit too
    auto reach = static_cast<int64_t>(limit) - 1;
    if (x->step > 0) return static_cast<double>(draw_below(x->source, static_cast<uint32_t>(2 * reach + 1)) - reach);
    if (reach == 0) return 0;
    double size = static_cast<double>(1 + draw_below(x->source, static_cast<uint32_t>(reach)));
    return draw_below(x->source, 2) == 0 ? -size : size;
}

void drunk_send(t_drunk* x) {
    if (x->floats)
        outlet_float(x->outlet, x->value);
    else
        outlet_int(x->outlet, to_int(x->value));
}

void drunk_bang(t_drunk* x) {
    x->value = std::clamp(x->value + drunk_step(x), 0.0, x->max);
    drunk_send(x);
}

void drunk_set(t_drunk* x, double value) { x->value = x->floats ? value : to_int(value); }

void drunk_float(t_drunk* x, double value) {
    drunk_set(x, value);
    drunk_send(x);
}

void drunk_max(t_drunk* x, double max) { x->max = std::max(x->floats ? max : to_int(max), 0.0); }
void drunk_step_limit(t_drunk* x, double step) { x->step = step; }
void drunk_seed(t_drunk* x, long seed) { reseed(x->source, seed); }
void drunk_float_output(t_drunk* x, long on) { x->floats = on != 0; }

void* drunk_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_drunk*>(newobject(drunk_class));
    floatin(x, 2);
    floatin(x, 1);
    x->outlet = outlet_new(x, nullptr);
    x->floats = argc > 0 && argv[0].a_type == A_FLOAT;
    drunk_max(x, argc > 0 ? atom_getfloat(&argv[0]) : 128);
    x->step = argc > 1 ? atom_getfloat(&argv[1]) : x->floats ? 0.1 : 2;
    if (argc > 2) reseed(x->source, atom_getlong(&argv[2]));
    drunk_set(x, x->floats ? x->max / 2 : std::trunc(x->max / 2));
    return x;
}

void drunk_free(t_drunk* x) { release(x->source); }

int drunk_main() {
    setup(&drunk_class, (creator_fn)drunk_new, (method)drunk_free, sizeof(t_drunk), nullptr, A_GIMME, 0);
    addbang((method)drunk_bang);
    addfloat((method)drunk_float);
    addmess((method)drunk_set, "set", A_FLOAT, 0);
    addmess((method)drunk_seed, "seed", A_LONG, 0);
    addmess((method)drunk_float_output, "floatoutput", A_LONG, 0);
    addftx((method)drunk_max, 1);
    addftx((method)drunk_step_limit, 2);
    return 0;
}

// decide: a bang (or a number) at the left sends 0 or 1; a number at the
// right is a new seed.
void decide_bang(t_decide* x) { outlet_int(x->outlet, draw_below(x->source, 2)); }
void decide_float(t_decide* x, double) { decide_bang(x); }
void decide_seed(t_decide* x, double seed) { reseed(x->source, to_int(seed)); }

void* decide_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_decide*>(newobject(decide_class));
    floatin(x, 1);
    x->outlet = outlet_new(x, "int");
    if (argc > 0) reseed(x->source, atom_getlong(&argv[0]));
    return x;
}

void decide_free(t_decide* x) { release(x->source); }

int decide_main() {
    setup(&decide_class, (creator_fn)decide_new, (method)decide_free, sizeof(t_decide), nullptr, A_GIMME, 0);
    addbang((method)decide_bang);
    addfloat((method)decide_float);
    addmess((method)decide_seed, "seed", A_FLOAT, 0);
    addftx((method)decide_seed, 1);
    return 0;
}

// urn: a bang draws a number in 0 … limit-1 not drawn since the last
// clear; once all have been, a bang out of the right outlet instead. With a
// seed of its own, `clear` starts that seed's sequence again.
#pragma pack(push, 2)
struct t_urn {
    t_object header;
    void* number_outlet;
    void* done_outlet;
    RandomSource source;
    int32_t* pool;  // the numbers not drawn are pool[0] … pool[left-1]
    int32_t limit;
    int32_t left;
    int32_t seed;  // its own seed, 0 for none
};
#pragma pack(pop)

t_class* urn_class;

constexpr long kMostUrnNumbers = 4096;

void urn_clear(t_urn* x) {
    for (int32_t i = 0; i < x->limit; ++i) x->pool[i] = i;
    x->left = x->limit;
    if (x->seed != 0) reseed(x->source, x->seed);
}

void urn_bang(t_urn* x) {
    if (x->left == 0) return outlet_bang(x->done_outlet);
    auto drawn = static_cast<int32_t>(draw_below(x->source, static_cast<uint32_t>(x->left)));
    int32_t number = x->pool[drawn];
    x->pool[drawn] = x->pool[--x->left];
    x->pool[x->left] = number;
    outlet_int(x->number_outlet, number);
}

void urn_limit(t_urn* x, double limit) {
    x->limit = static_cast<int32_t>(std::clamp<long>(to_long(limit), 1, kMostUrnNumbers));
    urn_clear(x);
}

void urn_seed(t_urn* x, long seed) {
    x->seed = static_cast<int32_t>(seed);
    reseed(x->source, seed);
}

// urn LIMIT SEED
void* urn_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_urn*>(newobject(urn_class));
    floatin(x, 1);
    x->done_outlet = outlet_new(x, "bang");
    x->number_outlet = outlet_new(x, "int");
    x->pool = new int32_t[kMostUrnNumbers];
    if (argc > 1) urn_seed(x, atom_getlong(&argv[1]));
    urn_limit(x, argc > 0 ? atom_getfloat(&argv[0]) : 1);
    return x;
}

void urn_free(t_urn* x) {
    release(x->source);
    delete[] x->pool;
}

int urn_main() {
    setup(&urn_class, (creator_fn)urn_new, (method)urn_free, sizeof(t_urn), nullptr, A_GIMME, 0);
    addbang((method)urn_bang);
    addmess((method)urn_clear, "clear", 0);
    addmess((method)urn_seed, "seed", A_LONG, 0);
    addftx((method)urn_limit, 1);
    return 0;
}

const ClassEntry entries[] = {
    {"random", random_main},
    {"drunk", drunk_main},
    {"decide", decide_main},
    {"urn", urn_main},
};

}  // namespace

std::span<const ClassEntry> random_classes() { return entries; }

}  // namespace objects
}  // namespace sprung
