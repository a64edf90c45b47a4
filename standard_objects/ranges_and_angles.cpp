// Numbers held to a range or followed to their extremes, and angles: pong
// (clip, wrap or fold into a range), peak and trough (the highest and
// lowest so far), poltocar and cartopol (polar and cartesian coordinates),
// atan2.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include <algorithm>
#include <cmath>

namespace sprung::objects {
namespace {

enum PongMode : int16_t { pass, clip, wrap, fold };

#pragma pack(push, 2)
struct t_pong {
    t_object header;
    void** proxies;
    void* outlet;
    double low;
    double high;
    int16_t mode;
};

// peak and trough: the extreme so far, and whether the last input was one.
struct t_extreme {
    t_object header;
    void* proxy;
    void* value_outlet;
    void* new_outlet;
    void* old_outlet;
    double value;
    int16_t floats;
};

// poltocar, cartopol and atan2: two operands, the right one stored.
struct t_coordinates {
    t_object header;
    void* proxy;
    void* left_outlet;
    void* right_outlet;  // null for atan2
    double left;
    double right;
};
#pragma pack(pop)

t_class* pong_class;
t_class* peak_class;
t_class* trough_class;
t_class* poltocar_class;
t_class* cartopol_class;
t_class* atan2_class;
t_symbol* mode_names[4];

constexpr long kPongInlets = 3;

// ---- pong

double pong_value(const t_pong* x, double value) {
    double low = std::min(x->low, x->high);
    double high = std::max(x->low, x->high);
    double span = high - low;
    switch (x->mode) {
    case clip: return std::clamp(value, low, high);
    case wrap:
        if (span <= 0) return low;
        return low + (value - low - span * std::floor((value - low) / span));
    case fold: {
        if (span <= 0) return low;
        // A bounce off each end: the value's place in a period of twice the span.
        double place = std::fmod(value - low, 2 * span);
        if (place < 0) place += 2 * span;
        return place <= span ? low + place : high - (place - span);
    }
    default: return value;
    }
}

void pong_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_pong*>(object);
    long inlet = proxy_getinlet(object);
    if (inlet > 0) {
        if (!is_number_message(in)) return error("pong: a limit is a number, not \"%s\"", in.selector->s_name);
        (inlet == 1 ? x->low : x->high) = in.number;
        return;
    }
    if (is_number_message(in)) return outlet_float(x->outlet, pong_value(x, in.number));
    if (in.selector != symbols().list) return error("pong: doesn't understand \"%s\"", in.selector->s_name);
    if (!fits_one_message(in.argc)) return;
    ScratchAtoms out(in.argc);
    for (long i = 0; i < in.argc; ++i) set_float_atom(&out.data()[i], pong_value(x, atom_getfloat(&in.argv[i])));
    outlet_list(x->outlet, symbols().list, static_cast<short>(in.argc), out.data());
}

// mode none, clip, wrap or fold (or 0 … 3).
void pong_mode(t_pong* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 1) return;
    if (argv[0].a_type != A_SYM) {
        x->mode = static_cast<int16_t>(std::clamp(to_int(atom_getfloat(&argv[0])), 0, 3));
        return;
    }
    for (int16_t mode = pass; mode <= fold; ++mode)
        if (atom_getsym(&argv[0]) == mode_names[mode]) return void(x->mode = mode);
    error("pong: a mode is none, clip, wrap or fold, not \"%s\"", atom_getsym(&argv[0])->s_name);
}

void pong_range(t_pong* x, t_symbol*, long argc, t_atom* argv) {
    if (argc > 0) x->low = atom_getfloat(&argv[0]);
    if (argc > 1) x->high = atom_getfloat(&argv[1]);
}

// pong LOW HIGH
void* pong_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_pong*>(newobject(pong_class));
    x->proxies = make_proxies(x, kPongInlets);
    x->outlet = outlet_new(x, "float");
    x->high = 1;
    pong_range(x, nullptr, argc, argv);
    return x;
}

void pong_free(t_pong* x) { free_proxies(x->proxies, kPongInlets); }

int pong_main() {
    mode_names[pass] = gensym("none");
    mode_names[clip] = gensym("clip");
    mode_names[wrap] = gensym("wrap");
    mode_names[fold] = gensym("fold");
    setup(&pong_class, (creator_fn)pong_new, (method)pong_free, sizeof(t_pong), nullptr, A_GIMME, 0);
    add_every_message<pong_any>();
    addmess((method)pong_mode, "mode", A_GIMME, 0);
    addmess((method)pong_range, "range", A_GIMME, 0);
    return 0;
}

// ---- peak and trough

void extreme_send(t_extreme* x) {
    if (x->floats)
        outlet_float(x->value_outlet, x->value);
    else
        outlet_int(x->value_outlet, static_cast<long>(x->value));
}

double extreme_number(const t_extreme* x, double value) { return x->floats ? value : to_int(value); }

// A left input beyond the extreme becomes it and goes out; the flags say
// whether it did (right first).
template <t_class** Slot>
void extreme_left(t_extreme* x, double input) {
    double value = extreme_number(x, input);
    bool beyond = Slot == &peak_class ? value > x->value : value < x->value;
    outlet_int(x->old_outlet, beyond ? 0 : 1);
    outlet_int(x->new_outlet, beyond ? 1 : 0);
    if (!beyond) return;
    x->value = value;
    extreme_send(x);
}

template <t_class** Slot>
void extreme_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_extreme*>(object);
    bool right = proxy_getinlet(object) == 1;
    if (in.selector == symbols().bang && !right) return extreme_send(x);
    if (is_number_message(in) && right) {
        x->value = extreme_number(x, in.number);
        return extreme_send(x);
    }
    if (is_number_message(in)) return extreme_left<Slot>(x, in.number);
    // A list a b: b is the new extreme, then a comes in at the left.
    if (in.selector == symbols().list && in.argc >= 2 && !right) {
        x->value = extreme_number(x, atom_getfloat(&in.argv[1]));
        extreme_send(x);
        return extreme_left<Slot>(x, atom_getfloat(&in.argv[0]));
    }
    error("%s: doesn't understand \"%s\"", Slot == &peak_class ? "peak" : "trough", in.selector->s_name);
}

// peak starts at 0, trough at 128; an argument is the start instead, and a
// float one makes it count in floats.
template <t_class** Slot>
void* extreme_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_extreme*>(newobject(*Slot));
    x->proxy = proxy_new(x, 1, nullptr);
    x->old_outlet = outlet_new(x, "int");
    x->new_outlet = outlet_new(x, "int");
    x->value_outlet = outlet_new(x, nullptr);
    x->value = Slot == &peak_class ? 0 : 128;
    if (argc > 0 && argv[0].a_type != A_SYM) {
        x->floats = argv[0].a_type == A_FLOAT;
        x->value = atom_getfloat(&argv[0]);
    }
    return x;
}

void extreme_free(t_extreme* x) { freeobject(x->proxy); }

template <t_class** Slot>
int extreme_main() {
    setup(Slot, (creator_fn)extreme_new<Slot>, (method)extreme_free, sizeof(t_extreme), nullptr, A_GIMME, 0);
    add_every_message<extreme_any<Slot>>();
    return 0;
}

// ---- poltocar, cartopol, atan2

// Right outlet first.
void send_pair(t_coordinates* x, double left, double right) {
    outlet_float(x->right_outlet, right);
    outlet_float(x->left_outlet, left);
}

void poltocar_compute(t_coordinates* x) {
    send_pair(x, x->left * std::cos(x->right), x->left * std::sin(x->right));
}
void cartopol_compute(t_coordinates* x) {
    send_pair(x, std::hypot(x->left, x->right), std::atan2(x->right, x->left));
}
// atan2: y at the left, x at the right.
void atan2_compute(t_coordinates* x) { outlet_float(x->left_outlet, std::atan2(x->left, x->right)); }

template <t_class** Slot>
constexpr const char* coordinates_name() {
    return Slot == &poltocar_class ? "poltocar" : Slot == &cartopol_class ? "cartopol" : "atan2";
}

template <t_class** Slot, void (*Compute)(t_coordinates*)>
void coordinates_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_coordinates*>(object);
    bool right = proxy_getinlet(object) == 1;
    if (is_number_message(in)) {
        (right ? x->right : x->left) = in.number;
        return right ? void() : Compute(x);
    }
    if (in.selector == symbols().bang && !right) return Compute(x);
    if (in.selector == symbols().list && in.argc >= 2 && !right) {
        x->left = atom_getfloat(&in.argv[0]);
        x->right = atom_getfloat(&in.argv[1]);
        return Compute(x);
    }
    error("%s: doesn't understand \"%s\"", coordinates_name<Slot>(), in.selector->s_name);
}

template <t_class** Slot>
void* coordinates_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_coordinates*>(newobject(*Slot));
    x->proxy = proxy_new(x, 1, nullptr);
    if (Slot != &atan2_class) x->right_outlet = outlet_new(x, "float");
    x->left_outlet = outlet_new(x, "float");
    // atan2's argument is its first x.
    if (Slot == &atan2_class && argc > 0) x->right = atom_getfloat(&argv[0]);
    return x;
}

void coordinates_free(t_coordinates* x) { freeobject(x->proxy); }

template <t_class** Slot, void (*Compute)(t_coordinates*)>
int coordinates_main() {
    setup(Slot, (creator_fn)coordinates_new<Slot>, (method)coordinates_free, sizeof(t_coordinates), nullptr, A_GIMME,
          0);
    add_every_message<coordinates_any<Slot, Compute>>();
    return 0;
}

const ClassEntry entries[] = {
    {"pong", pong_main},
    {"peak", extreme_main<&peak_class>},
    {"trough", extreme_main<&trough_class>},
    {"poltocar", coordinates_main<&poltocar_class, poltocar_compute>},
    {"cartopol", coordinates_main<&cartopol_class, cartopol_compute>},
    {"atan2", coordinates_main<&atan2_class, atan2_compute>},
};

}  // namespace

std::span<const ClassEntry> range_classes() { return entries; }

}  // namespace sprung::objects
