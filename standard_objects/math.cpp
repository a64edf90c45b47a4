// Objects that map or test numbers: scale, change, abs, clip, split, accum,
// togedge, minimum, maximum, round, mtof and ftom. Right inlets are cold.
// Where the host keeps the kind of a number (int or float), so do they.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include <algorithm>
#include <cmath>

namespace sprung::objects {
namespace {

// A number with its kind, as it came or as it goes out.
struct Number {
    double value;
    bool is_float;
};

Number number_in(const t_atom& atom) { return {atom_getfloat(&atom), atom.a_type == A_FLOAT}; }

void send_value(void* outlet, Number n) {
    if (n.is_float)
        outlet_float(outlet, n.value);
    else
        outlet_int(outlet, to_int(n.value));
}

void set_atom(t_atom* atom, Number n) {
    if (n.is_float)
        atom_setfloat(atom, n.value);
    else
        atom_setlong(atom, to_int(n.value));
}

// A number goes out mapped; a list goes out with each of its numbers mapped.
template <class Map>
void send_mapped(void* outlet, long argc, t_atom* argv, Map map) {
    ScratchAtoms items(argc);
    for (long i = 0; i < argc; ++i) {
        items.data()[i] = argv[i];
        if (argv[i].a_type != A_SYM) set_atom(&items.data()[i], map(number_in(argv[i])));
    }
    outlet_list(outlet, symbols().list, static_cast<short>(argc), items.data());
}

// Registers H for ints, floats and lists at the left inlet (and proxies).
template <class Record, void (*H)(Record*, Number)>
void add_number_messages() {
    addint(reinterpret_cast<method>(+[](Record* x, long value) { H(x, {static_cast<double>(value), false}); }));
    addfloat(reinterpret_cast<method>(+[](Record* x, double value) { H(x, {value, true}); }));
}

#pragma pack(push, 2)
struct t_scale {
    t_object header;
    void* outlet;
    double in_low, in_high, out_low, out_high, exponent;
    double last;      // the last value mapped, for bang
    int16_t floats;       // a float among the four range arguments
    int16_t float_range;  // a float in_low or in_high
    int16_t classic;      // the old exponential curve
};

struct t_change {
    t_object header;
    void* outlet;
    void* rose_outlet;  // 1 when the value goes from 0 to another
    void* fell_outlet;  // 1 when it goes back to 0
    double value;
    int16_t floats;
    int16_t mode;  // 0 any change, 1 only rising (sends 1), -1 only falling (sends -1)
};

// abs, mtof, ftom: one inlet, one outlet.
struct t_unary {
    t_object header;
    void* outlet;
    double base;     // mtof, ftom: the frequency of note 69
    int16_t floats;  // a float argument (abs: floats stay floats)
};

struct t_clip {
    t_object header;
    void* outlet;
    double low, high;
    int16_t zero_outside;  // mode 1: values outside become 0
};

struct t_split {
    t_object header;
    void* inside_outlet;
    void* outside_outlet;
    double low, high;
    int16_t floats;
};

struct t_accum {
    t_object header;
    void* outlet;
    double value;
    int16_t floats;
};

struct t_togedge {
    t_object header;
    void* on_outlet;
    void* off_outlet;
    int32_t value;
};

// minimum and maximum.
struct t_extreme {
    t_object header;
    void* outlet;
    void* index_outlet;
    t_atom against;    // the stored right operand, its kind kept
    Number last;       // the last output, for bang
    long last_index;   // and its index
    int16_t is_max;
};

struct t_round {
    t_object header;
    void* outlet;
    t_atom multiple;
    int16_t nearest;
};
#pragma pack(pop)

t_class* scale_class;
t_class* change_class;
t_class* abs_class;
t_class* mtof_class;
t_class* ftom_class;
t_class* clip_class;
t_class* split_class;
t_class* accum_class;
t_class* togedge_class;
t_class* minimum_class;
t_class* maximum_class;
t_class* round_class;

double argument(long argc, t_atom* argv, long index, double otherwise) {
    return index < argc ? atom_getfloat(&argv[index]) : otherwise;
}

bool is_float_argument(long argc, t_atom* argv, long index) { return index < argc && argv[index].a_type == A_FLOAT; }

// scale. Without arguments it maps 0…127 to 0…1; four int range arguments
// send ints (truncated). An exponent other than 1 curves the map: the old curve unless
// `classic 0`.
double scale_map(const t_scale* x, double in) {
    double in_range = x->in_high - x->in_low;
    double out_range = x->out_high - x->out_low;
    if (in_range == 0) return x->out_low;
    double r = (in - x->in_low) / in_range;
    if (x->exponent == 1 || x->exponent <= 0) return x->out_low + r * out_range;
    if (x->classic) {
        double curve = x->out_low + out_range * (out_range * std::exp(-in_range * std::log(x->exponent)) *
                                                 std::exp(in * std::log(x->exponent)));
        return out_range >= 0 ? curve : -curve;
    }
    double shaped = r >= 0 ? std::pow(r, x->exponent) : -std::pow(-r, x->exponent);
    return x->out_low + out_range * shaped;
}

// With an int input range a float input is made an int before it is mapped.
double scale_input(const t_scale* x, double in) { return x->float_range ? in : to_int(in); }

void scale_number(t_scale* x, Number in) {
    x->last = in.value;
    send_value(x->outlet, {scale_map(x, scale_input(x, in.value)), x->floats != 0});
}

void scale_bang(t_scale* x) { scale_number(x, {x->last, true}); }

void scale_list(t_scale* x, t_symbol*, long argc, t_atom* argv) {
    if (argc > 0) x->last = atom_getfloat(&argv[argc - 1]);
    send_mapped(x->outlet, argc, argv,
                [x](Number n) { return Number{scale_map(x, scale_input(x, n.value)), x->floats != 0}; });
}

void scale_in_low(t_scale* x, double v) { x->in_low = v; }
void scale_in_high(t_scale* x, double v) { x->in_high = v; }
void scale_out_low(t_scale* x, double v) { x->out_low = v; }
void scale_out_high(t_scale* x, double v) { x->out_high = v; }
void scale_exponent(t_scale* x, double v) { x->exponent = v; }
void scale_classic(t_scale* x, long on) { x->classic = on != 0; }

void* scale_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_scale*>(newobject(scale_class));
    for (short inlet = 5; inlet >= 1; --inlet) floatin(x, inlet);
    x->outlet = outlet_new(x, nullptr);
    x->in_low = argument(argc, argv, 0, 0);
    x->in_high = argument(argc, argv, 1, 127);
    x->out_low = argument(argc, argv, 2, 0);
    x->out_high = argument(argc, argv, 3, 1);
    x->exponent = argument(argc, argv, 4, 1);
    // Ints go out only when exactly the four range arguments are given, all
    // ints.
    x->floats = argc != 4;
    for (long i = 0; i < std::min(argc, 4L); ++i) x->floats |= argv[i].a_type == A_FLOAT;
    x->float_range = is_float_argument(argc, argv, 0) || is_float_argument(argc, argv, 1);
    x->classic = 1;
    return x;
}

int scale_main() {
    setup(&scale_class, (creator_fn)scale_new, nullptr, sizeof(t_scale), nullptr, A_GIMME, 0);
    add_number_messages<t_scale, scale_number>();
    addbang((method)scale_bang);
    addmess((method)scale_list, "list", A_GIMME, 0);
    addmess((method)scale_classic, "classic", A_LONG, 0);
    addftx((method)scale_in_low, 1);
    addftx((method)scale_in_high, 2);
    addftx((method)scale_out_low, 3);
    addftx((method)scale_out_high, 4);
    addftx((method)scale_exponent, 5);
    return 0;
}

// change: a number different from the last one goes out (or, in mode + or -,
// 1 for a rise or -1 for a fall); crossings of 0 are reported on the right,
// before the left outlet sends.
double change_kind(const t_change* x, double value) { return x->floats ? value : to_int(value); }

void change_number(t_change* x, Number in) {
    double previous = x->value;
    double value = change_kind(x, in.value);
    x->value = value;
    if (value == previous) return;
    if (previous != 0 && value == 0) outlet_int(x->fell_outlet, 1);
    if (previous == 0 && value != 0) outlet_int(x->rose_outlet, 1);
    if (x->mode == 0) return send_value(x->outlet, {value, x->floats != 0});
    if ((x->mode > 0) == (value > previous)) outlet_int(x->outlet, x->mode);
}

void change_bang(t_change* x) { send_value(x->outlet, {x->value, x->floats != 0}); }
void change_set(t_change* x, double value) { x->value = change_kind(x, value); }

t_symbol* plus_symbol;
t_symbol* minus_symbol;

int16_t change_mode_of(t_symbol* word) {
    if (word == plus_symbol) return 1;
    if (word == minus_symbol) return -1;
    return 0;
}

// "mode +", "mode -", or "mode" alone for any change.
void change_mode(t_change* x, t_symbol* word) { x->mode = change_mode_of(word); }

void* change_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_change*>(newobject(change_class));
    x->fell_outlet = outlet_new(x, "int");
    x->rose_outlet = outlet_new(x, "int");
    x->outlet = outlet_new(x, nullptr);
    x->floats = is_float_argument(argc, argv, 0);
    x->value = argc > 0 && argv[0].a_type != A_SYM ? change_kind(x, atom_getfloat(&argv[0])) : 0;
    for (long i = 0; i < argc; ++i)
        if (argv[i].a_type == A_SYM) x->mode = change_mode_of(atom_getsym(&argv[i]));
    return x;
}

int change_main() {
    plus_symbol = gensym("+");
    minus_symbol = gensym("-");
    setup(&change_class, (creator_fn)change_new, nullptr, sizeof(t_change), nullptr, A_GIMME, 0);
    add_number_messages<t_change, change_number>();
    addbang((method)change_bang);
    addmess((method)change_set, "set", A_FLOAT, 0);
    addmess((method)change_mode, "mode", A_DEFSYM, 0);
    return 0;
}

// abs, mtof and ftom map each number; mtof and ftom send floats. abs sends
// ints, a float truncated, unless its argument is a float: the argument
// only sets the kind.
Number absolute(const t_unary* x, Number n) {
    return {std::fabs(x->floats ? n.value : to_int(n.value)), x->floats != 0};
}
Number midi_to_frequency(const t_unary* x, Number n) { return {x->base * std::exp2((n.value - 69.0) / 12.0), true}; }
// A frequency of 0 or below has no note: 0.
Number frequency_to_midi(const t_unary* x, Number n) {
    return {n.value > 0 ? 69.0 + 12.0 * std::log2(n.value / x->base) : 0.0, true};
}

// "base HZ": the frequency of note 69 (440 until set).
template <t_class** Slot>
void unary_base(t_unary* x, double base) {
    if (!(base > 0)) return error("%s: base is a frequency above 0, not %g", Slot == &mtof_class ? "mtof" : "ftom", base);
    x->base = base;
}

using UnaryMap = Number (*)(const t_unary*, Number);

template <UnaryMap Map>
void unary_number(t_unary* x, Number in) {
    send_value(x->outlet, Map(x, in));
}

template <UnaryMap Map>
void unary_list(t_unary* x, t_symbol*, long argc, t_atom* argv) {
    send_mapped(x->outlet, argc, argv, [x](Number n) { return Map(x, n); });
}

template <t_class** Slot>
void* unary_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_unary*>(newobject(*Slot));
    x->outlet = outlet_new(x, nullptr);
    x->floats = is_float_argument(argc, argv, 0);
    x->base = 440;
    return x;
}

template <t_class** Slot, UnaryMap Map>
int unary_main() {
    setup(Slot, (creator_fn)unary_new<Slot>, nullptr, sizeof(t_unary), nullptr, A_GIMME, 0);
    add_number_messages<t_unary, unary_number<Map>>();
    addmess((method)unary_list<Map>, "list", A_GIMME, 0);
    if (Slot != &abs_class) addmess((method)unary_base<Slot>, "base", A_FLOAT, 0);
    return 0;
}

// clip: numbers held within low…high, each keeping its kind.
Number clipped(const t_clip* x, Number n) {
    double low = std::min(x->low, x->high), high = std::max(x->low, x->high);
    double value = n.is_float ? n.value : to_int(n.value);
    if (x->zero_outside) return {value < low || value > high ? 0 : value, n.is_float};
    return {std::clamp(value, low, high), n.is_float};
}

void clip_number(t_clip* x, Number in) { send_value(x->outlet, clipped(x, in)); }

void clip_list(t_clip* x, t_symbol*, long argc, t_atom* argv) {
    send_mapped(x->outlet, argc, argv, [x](Number n) { return clipped(x, n); });
}

void clip_set(t_clip* x, double low, double high) {
    x->low = low;
    x->high = high;
}

void clip_low(t_clip* x, double v) { x->low = v; }
void clip_high(t_clip* x, double v) { x->high = v; }
void clip_mode(t_clip* x, long mode) { x->zero_outside = mode == 1; }

void* clip_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_clip*>(newobject(clip_class));
    floatin(x, 2);
    floatin(x, 1);
    x->outlet = outlet_new(x, nullptr);
    x->low = argument(argc, argv, 0, 0);
    x->high = argument(argc, argv, 1, x->low);
    return x;
}

int clip_main() {
    setup(&clip_class, (creator_fn)clip_new, nullptr, sizeof(t_clip), nullptr, A_GIMME, 0);
    add_number_messages<t_clip, clip_number>();
    addmess((method)clip_list, "list", A_GIMME, 0);
    addmess((method)clip_set, "set", A_FLOAT, A_FLOAT, 0);
    addmess((method)clip_mode, "mode", A_LONG, 0);
    addftx((method)clip_low, 1);
    addftx((method)clip_high, 2);
    return 0;
}

// split: a number within low…high (inclusive) leaves on the left, any other
// on the right, both in the object's kind: an int first argument makes every
// float an int, a float one every number a float.
void split_number(t_split* x, Number in) {
    Number value = {x->floats ? in.value : to_int(in.value), x->floats != 0};
    bool inside = value.value >= x->low && value.value <= x->high;
    send_value(inside ? x->inside_outlet : x->outside_outlet, value);
}

void split_low(t_split* x, double v) { x->low = v; }
void split_high(t_split* x, double v) { x->high = v; }

void* split_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_split*>(newobject(split_class));
    floatin(x, 2);
    floatin(x, 1);
    x->outside_outlet = outlet_new(x, nullptr);
    x->inside_outlet = outlet_new(x, nullptr);
    x->floats = is_float_argument(argc, argv, 0);
    x->low = argument(argc, argv, 0, 0);
    x->high = argument(argc, argv, 1, 0);
    return x;
}

int split_main() {
    setup(&split_class, (creator_fn)split_new, nullptr, sizeof(t_split), nullptr, A_GIMME, 0);
    add_number_messages<t_split, split_number>();
    addftx((method)split_low, 1);
    addftx((method)split_high, 2);
    return 0;
}

// accum: the left inlet replaces the value and sends it, the middle adds to
// it, the right multiplies it (in floating point, truncated back for an int
// accum).
double accum_kind(const t_accum* x, double value) { return x->floats ? value : to_int(value); }

void accum_bang(t_accum* x) { send_value(x->outlet, {x->value, x->floats != 0}); }
void accum_set(t_accum* x, double value) { x->value = accum_kind(x, value); }

void accum_number(t_accum* x, Number in) {
    accum_set(x, in.value);
    accum_bang(x);
}

void accum_add(t_accum* x, double v) { x->value = accum_kind(x, x->value + accum_kind(x, v)); }
void accum_multiply(t_accum* x, double v) { x->value = accum_kind(x, x->value * v); }

void* accum_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_accum*>(newobject(accum_class));
    floatin(x, 2);
    floatin(x, 1);
    x->outlet = outlet_new(x, nullptr);
    x->floats = is_float_argument(argc, argv, 0);
    x->value = accum_kind(x, argument(argc, argv, 0, 0));
    return x;
}

int accum_main() {
    setup(&accum_class, (creator_fn)accum_new, nullptr, sizeof(t_accum), nullptr, A_GIMME, 0);
    add_number_messages<t_accum, accum_number>();
    addbang((method)accum_bang);
    addmess((method)accum_set, "set", A_FLOAT, 0);
    addftx((method)accum_add, 1);
    addftx((method)accum_multiply, 2);
    return 0;
}

// togedge: a bang on the left when the value turns from 0 to another, on
// the right when it turns back to 0; a bang flips it.
void togedge_set(t_togedge* x, int32_t value) {
    bool was_on = x->value != 0;
    x->value = value;
    if (!was_on && value != 0) outlet_bang(x->on_outlet);
    if (was_on && value == 0) outlet_bang(x->off_outlet);
}

void togedge_float(t_togedge* x, double value) { togedge_set(x, to_int(value)); }
void togedge_bang(t_togedge* x) { togedge_set(x, x->value == 0); }

void* togedge_new() {
    auto* x = static_cast<t_togedge*>(newobject(togedge_class));
    x->off_outlet = outlet_new(x, "bang");
    x->on_outlet = outlet_new(x, "bang");
    return x;
}

int togedge_main() {
    setup(&togedge_class, (creator_fn)togedge_new, nullptr, sizeof(t_togedge), nullptr, 0);
    addfloat((method)togedge_float);
    addbang((method)togedge_bang);
    return 0;
}

// minimum and maximum: of a number and the stored right operand, or of the
// items of a list; the winner's index (0 the left, 1 the stored one for a
// number) leaves on the right first. Only a float argument makes floats:
// otherwise every number is made an int first. The first of equal items
// wins; after a list the runner-up is the stored operand. Bang repeats the
// last output.
bool beats(const t_extreme* x, double a, double b) { return x->is_max ? a > b : a < b; }

void extreme_bang(t_extreme* x) {
    outlet_int(x->index_outlet, x->last_index);
    send_value(x->outlet, x->last);
}
template <class NumberAt>
void extreme_send(t_extreme* x, long count, NumberAt number_at, bool from_list) {
    bool floats = x->against.a_type == A_FLOAT;
    auto kind = [floats](Number n) { return floats ? n.value : to_int(n.value); };
    long winner = 0;
    double best = kind(number_at(0));
    double second = best;
    for (long i = 1; i < count; ++i) {
        double n = kind(number_at(i));
        if (beats(x, n, best)) {
            second = best;
            winner = i;
            best = n;
        } else if (i == 1 || beats(x, n, second)) {
            second = n;
        }
    }
    if (from_list) store_number(&x->against, second);
    x->last = {best, floats};
    x->last_index = winner;
    extreme_bang(x);
}
void extreme_number(t_extreme* x, Number in) {
    extreme_send(x, 2, [x, in](long i) { return i == 0 ? in : number_in(x->against); }, false);
}
void extreme_list(t_extreme* x, t_symbol*, long argc, t_atom* argv) {
    if (argc > 0) extreme_send(x, argc, [argv](long i) { return number_in(argv[i]); }, true);
}

void extreme_right(t_extreme* x, double v) {
    if (x->against.a_type == A_FLOAT)
        atom_setfloat(&x->against, v);
    else
        atom_setlong(&x->against, to_int(v));
}

template <t_class** Slot, bool IsMax>
void* extreme_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_extreme*>(newobject(*Slot));
    floatin(x, 1);
    x->index_outlet = outlet_new(x, "int");
    x->outlet = outlet_new(x, nullptr);
    x->is_max = IsMax;
    if (argc > 0 && argv[0].a_type != A_SYM)
        x->against = argv[0];
    else
        atom_setlong(&x->against, 0);
    return x;
}

template <t_class** Slot, bool IsMax>
int extreme_main() {
    setup(Slot, (creator_fn)extreme_new<Slot, IsMax>, nullptr, sizeof(t_extreme), nullptr, A_GIMME, 0);
    add_number_messages<t_extreme, extreme_number>();
    addbang((method)extreme_bang);
    addmess((method)extreme_list, "list", A_GIMME, 0);
    addftx((method)extreme_right, 1);
    return 0;
}

// round: to the nearest multiple (halves away from 0), or with `nearest 0`
// to the multiple between the value and 0. A multiple of 0 leaves numbers
// as they are; an int multiple sends ints, a float one floats.
Number rounded(const t_round* x, Number n) {
    double multiple = std::fabs(atom_getfloat(&x->multiple));
    if (multiple == 0) return n;
    double steps = n.value / multiple;
    double whole = x->nearest ? std::round(steps) : std::trunc(steps);
    return {whole * multiple, x->multiple.a_type == A_FLOAT};
}

void round_number(t_round* x, Number in) { send_value(x->outlet, rounded(x, in)); }

void round_list(t_round* x, t_symbol*, long argc, t_atom* argv) {
    send_mapped(x->outlet, argc, argv, [x](Number n) { return rounded(x, n); });
}

void round_multiple(t_round* x, double v) {
    if (x->multiple.a_type == A_FLOAT)
        atom_setfloat(&x->multiple, v);
    else
        atom_setlong(&x->multiple, to_int(v));
}

void round_nearest(t_round* x, long on) { x->nearest = on != 0; }

void* round_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_round*>(newobject(round_class));
    floatin(x, 1);
    x->outlet = outlet_new(x, nullptr);
    if (argc > 0 && argv[0].a_type != A_SYM)
        x->multiple = argv[0];
    else
        atom_setlong(&x->multiple, 0);
    x->nearest = 1;
    return x;
}

int round_main() {
    setup(&round_class, (creator_fn)round_new, nullptr, sizeof(t_round), nullptr, A_GIMME, 0);
    add_number_messages<t_round, round_number>();
    addmess((method)round_list, "list", A_GIMME, 0);
    addmess((method)round_nearest, "nearest", A_LONG, 0);
    addftx((method)round_multiple, 1);
    return 0;
}

const ClassEntry entries[] = {
    {"scale", scale_main},
    {"change", change_main},
    {"abs", unary_main<&abs_class, absolute>},
    {"mtof", unary_main<&mtof_class, midi_to_frequency>},
    {"ftom", unary_main<&ftom_class, frequency_to_midi>},
    {"clip", clip_main},
    {"split", split_main},
    {"accum", accum_main},
    {"togedge", togedge_main},
    {"minimum", extreme_main<&minimum_class, false>},
    {"maximum", extreme_main<&maximum_class, true>},
    {"round", round_main},
};

}  // namespace

std::span<const ClassEntry> math_classes() { return entries; }

}  // namespace sprung::objects
