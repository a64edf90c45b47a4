// Objects that pass messages on: trigger/t, route, select/sel, gate, switch,
// gswitch, ggate (the box gswitch2), send/s, receive/r and print.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include "sprung/kernel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
// What one outlet of a trigger sends: the message converted to a kind, or a
// constant given as an argument.
struct TriggerOutlet {
    enum class Kind : int16_t { bang, int_number, float_number, list, symbol, anything, constant };
    Kind kind;
    t_atom constant;
    void* outlet;
};

struct t_trigger {
    t_object header;
    TriggerOutlet* outs;  // leftmost first
    int32_t count;
};

// route and select: one outlet per key, then the outlet for the rest.
struct t_keyed {
    t_object header;
    t_atom* keys;
    void** outlets;  // count + 1, leftmost first
    void** proxies;  // inlet k replaces key k (from 1), as saved boxes have
    int32_t count;
    int32_t match_float;  // select: compare floats as floats, within fuzzy
    double fuzzy;
};

struct t_gate {
    t_object header;
    void** outlets;
    void* proxy;
    int32_t count;
    int32_t open;  // 0 closed, else the outlet counted from 1
};

// switch: data inlets 1 … count, only the open one passes.
struct t_switch {
    t_object header;
    void* outlet;
    void** proxies;
    int32_t count;
    int32_t open;  // 0 closed, else the data inlet counted from 1
};

// gswitch (two data inlets, one outlet) and ggate (one data inlet, two
// outlets): the left or the right side passes.
struct t_two_way {
    t_object header;
    void* outlets[2];  // ggate uses both, gswitch the first
    void* proxies[2];
    int32_t right;     // 0 left, 1 right
};

struct t_send {
    t_object header;
    t_symbol* name;
};

struct t_receive {
    t_object header;
    void* outlet;
    t_symbol* name;
};

struct t_print {
    t_object header;
    t_symbol* name;
};
#pragma pack(pop)

t_class* trigger_class;
t_class* t_short_class;
t_class* route_class;
t_class* select_class;
t_class* sel_class;
t_class* gate_class;
t_class* switch_class;
t_class* gswitch_class;
t_class* ggate_class;
t_class* ggate_box_class;
t_class* send_class;
t_class* s_class;
t_class* receive_class;
t_class* r_class;
t_class* print_class;
t_symbol* int_letter;
t_symbol* print_symbol;
t_symbol* next_symbol;

constexpr int32_t kMostGateOutlets = 100;
constexpr int32_t kMostSwitchInlets = 100;

// The number a message stands for: its value, or its first item read as a
// float (a symbol as 0).
double first_number(const Incoming& in) {
    if (is_number_message(in)) return in.number;
    if (item_count(in) == 0) return 0;
    return atom_number(item_at(in, 0));
}

// The symbol a message stands for: its first item when that is a symbol.
t_symbol* first_symbol(const Incoming& in) {
    if (item_count(in) == 0) return symbols().empty;
    t_atom first = item_at(in, 0);
    return atom_getsym(&first);
}

TriggerOutlet::Kind trigger_kind(const t_atom& argument) {
    using Kind = TriggerOutlet::Kind;
    if (argument.a_type != A_SYM) return Kind::constant;
    static const struct {
        const char* name;
        Kind kind;
    } names[] = {{"b", Kind::bang},   {"bang", Kind::bang},     {"i", Kind::int_number}, {"int", Kind::int_number},
                 {"f", Kind::float_number}, {"float", Kind::float_number}, {"l", Kind::list},
                 {"list", Kind::list}, {"s", Kind::symbol},     {"symbol", Kind::symbol},
                 {"a", Kind::anything}, {"anything", Kind::anything}};
    const char* text = atom_getsym(&argument)->s_name;
    for (const auto& entry : names)
        if (std::strcmp(entry.name, text) == 0) return entry.kind;
    return Kind::constant;
}

// An `l` outlet: a bang or a number as it is, anything else as the list of
// its items. Not inlined, so that the other outlets' sends need no room
// for the items.
[[gnu::noinline]] void send_as_list(void* outlet, const Incoming& in) {
    if (in.selector == symbols().bang || is_number_message(in)) return send_incoming(outlet, in);
    long count = item_count(in);
    if (!fits_one_message(count)) return;
    ScratchAtoms items(count);
    for (long i = 0; i < count; ++i) items.data()[i] = item_at(in, i);
    outlet_list(outlet, symbols().list, static_cast<short>(count), items.data());
}

void trigger_send(const TriggerOutlet& out, const Incoming& in) {
    using Kind = TriggerOutlet::Kind;
    switch (out.kind) {
    case Kind::bang: return outlet_bang(out.outlet);
    case Kind::int_number: return outlet_int(out.outlet, to_int(first_number(in)));
    case Kind::float_number: return outlet_float(out.outlet, first_number(in));
    case Kind::list: return send_as_list(out.outlet, in);
    case Kind::symbol: {
        t_atom symbol;
        atom_setsym(&symbol, first_symbol(in));
        return outlet_anything(out.outlet, symbols().symbol, 1, &symbol);
    }
    case Kind::anything: return send_incoming(out.outlet, in);
    case Kind::constant: {
        t_atom constant = out.constant;
        return send_items(out.outlet, 1, &constant);
    }
    }
}

// Right to left: the rightmost outlet first.
void trigger_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_trigger*>(object);
    for (long i = x->count - 1; i >= 0; --i) trigger_send(x->outs[i], in);
}

template <t_class** Slot>
void* trigger_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_trigger*>(newobject(*Slot));
    // Without arguments: two int outlets.
    t_atom ints[2];
    atom_setsym(&ints[0], int_letter);
    ints[1] = ints[0];
    if (argc == 0) {
        argc = 2;
        argv = ints;
    }
    x->count = static_cast<int32_t>(argc);
    x->outs = new TriggerOutlet[argc];
    for (long i = argc - 1; i >= 0; --i)
        x->outs[i] = {trigger_kind(argv[i]), argv[i], outlet_new(x, nullptr)};
    return x;
}

void trigger_free(t_trigger* x) { delete[] x->outs; }

template <t_class** Slot>
int trigger_main() {
    int_letter = gensym("i");
    setup(Slot, (creator_fn)trigger_new<Slot>, (method)trigger_free, sizeof(t_trigger), nullptr, A_GIMME, 0);
    add_every_message<trigger_any>();
    return 0;
}

// The item a message is routed by: its first, or the symbol bang.
t_atom key_of(const Incoming& in) {
    t_atom key;
    if (item_count(in) > 0) return item_at(in, 0);
    atom_setsym(&key, symbols().bang);
    return key;
}

long find_key(const t_keyed* x, const t_atom& key) {
    for (long i = 0; i < x->count; ++i)
        if (same_atom(x->keys[i], key)) return i;
    return -1;
}

// select compares a float with an int key after truncating it, unless
// matchfloat is on; then numbers match within the fuzzy tolerance.
bool selects(const t_keyed* x, const t_atom& key, const t_atom& input) {
    if (key.a_type == A_SYM || input.a_type == A_SYM) return same_atom(key, input);
    double wanted = atom_number(key), got = atom_number(input);
    if (x->match_float) return std::fabs(wanted - got) <= x->fuzzy;
    if (key.a_type == A_LONG && input.a_type == A_FLOAT) got = std::trunc(got);
    return wanted == got;
}

// Inlet k (from 1): the first item of the message becomes key k.
void replace_key(t_keyed* x, long inlet, const Incoming& in) {
    if (item_count(in) > 0) x->keys[inlet - 1] = item_at(in, 0);
}

// Without arguments there is the one key 0. Each key has an inlet on the
// right that replaces it, as the host's saved boxes show (one inlet more
// than arguments).
t_keyed* keyed_new(t_class* cls, long argc, t_atom* argv) {
    auto* x = static_cast<t_keyed*>(newobject(cls));
    t_atom zero;
    atom_setlong(&zero, 0);
    if (argc == 0) {
        argc = 1;
        argv = &zero;
    }
    x->count = static_cast<int32_t>(argc);
    x->keys = new t_atom[argc];
    std::copy(argv, argv + argc, x->keys);
    x->proxies = make_proxies(x, argc + 1);
    x->outlets = make_outlets(x, argc + 1);
    return x;
}

void keyed_free(t_keyed* x) {
    free_proxies(x->proxies, x->count + 1);
    delete[] x->keys;
    delete[] x->outlets;
}

// route: a message whose first item is a key goes out of the key's outlet
// without that item; any other message goes out of the last outlet as it is.
// A bang's key is the symbol bang.
void route_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_keyed*>(object);
    if (long inlet = proxy_getinlet(object); inlet > 0) return replace_key(x, inlet, in);
    long found = find_key(x, key_of(in));
    if (found < 0) return send_incoming(x->outlets[x->count], in);
    // The items after the key are atoms of the message: all of them when the
    // selector was the key.
    long after_key = selector_is_item(in) || in.argc == 0 ? 0 : 1;
    send_items(x->outlets[found], in.argc - after_key, in.argv + after_key);
}

void* route_new(t_symbol*, long argc, t_atom* argv) { return keyed_new(route_class, argc, argv); }

int route_main() {
    setup(&route_class, (creator_fn)route_new, (method)keyed_free, sizeof(t_keyed), nullptr, A_GIMME, 0);
    add_every_message<route_any>();
    return 0;
}

// select: a number or symbol equal to a key bangs the first such key's
// outlet; anything else goes out of the last outlet as it is.
void select_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_keyed*>(object);
    if (long inlet = proxy_getinlet(object); inlet > 0) return replace_key(x, inlet, in);
    if (item_count(in) == 1) {
        t_atom input = item_at(in, 0);
        for (long i = 0; i < x->count; ++i)
            if (selects(x, x->keys[i], input)) return outlet_bang(x->outlets[i]);
    }
    send_incoming(x->outlets[x->count], in);
}

void select_match_float(t_keyed* x, long on) { x->match_float = on != 0; }
void select_fuzzy(t_keyed* x, double tolerance) { x->fuzzy = std::fabs(tolerance); }

template <t_class** Slot>
void* select_new(t_symbol*, long argc, t_atom* argv) {
    return keyed_new(*Slot, argc, argv);
}

template <t_class** Slot>
int select_main() {
    setup(Slot, (creator_fn)select_new<Slot>, (method)keyed_free, sizeof(t_keyed), nullptr, A_GIMME, 0);
    add_every_message<select_any>();
    addmess((method)select_match_float, "matchfloat", A_DEFLONG, 0);
    addmess((method)select_match_float, "exact", A_DEFLONG, 0);
    addmess((method)select_fuzzy, "fuzzy", A_DEFFLOAT, 0);
    return 0;
}

// gate: the left inlet opens an outlet (counted from 1; 0 closes, a
// negative number opens the leftmost, numbers beyond the rightmost) and a
// bang there reports the open outlet; the right inlet's messages leave by
// the open outlet.
void gate_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_gate*>(object);
    if (proxy_getinlet(object) == 1) {
        if (x->open > 0) send_incoming(x->outlets[x->open - 1], in);
        return;
    }
    if (in.selector == symbols().bang) return outlet_int(x->outlets[0], x->open);
    // "next": the following outlet, round to the first.
    if (in.selector == next_symbol) {
        x->open = x->open >= x->count ? 1 : x->open + 1;
        return;
    }
    if (!is_number_message(in)) {
        error("gate: the left inlet takes the number of the outlet to open, not \"%s\"", in.selector->s_name);
        return;
    }
    int32_t open = to_int(in.number);
    x->open = open < 0 ? 1 : std::min(open, static_cast<int32_t>(x->count));
}

void* gate_new(t_symbol*, long argc, t_atom* argv) {
    int32_t count = argc > 0 ? std::max(to_int(atom_getfloat(&argv[0])), 1) : 1;
    if (count > kMostGateOutlets) {
        error("gate: %d outlets at the most, not %d", kMostGateOutlets, count);
        return nullptr;
    }
    auto* x = static_cast<t_gate*>(newobject(gate_class));
    x->count = count;
    int32_t open = argc > 1 ? to_int(atom_getfloat(&argv[1])) : 0;
    x->open = open < 0 ? 1 : std::min(open, static_cast<int32_t>(x->count));
    x->proxy = proxy_new(x, 1, nullptr);
    x->outlets = make_outlets(x, x->count);
    return x;
}

void gate_free(t_gate* x) {
    freeobject(x->proxy);
    delete[] x->outlets;
}

int gate_main() {
    next_symbol = gensym("next");
    setup(&gate_class, (creator_fn)gate_new, (method)gate_free, sizeof(t_gate), nullptr, A_GIMME, 0);
    add_every_message<gate_any>();
    return 0;
}

// switch: the left inlet opens a data inlet (counted from 1; 0 closes, a
// negative number counts as its size, numbers beyond open the rightmost)
// and a bang there reports the open inlet; only the open inlet's messages
// leave.
void switch_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_switch*>(object);
    long inlet = proxy_getinlet(object);
    if (inlet > 0) {
        if (inlet == x->open) send_incoming(x->outlet, in);
        return;
    }
    if (in.selector == symbols().bang) return outlet_int(x->outlet, x->open);
    // "next": the following inlet, round to the first.
    if (in.selector == next_symbol) {
        x->open = x->open >= x->count ? 1 : x->open + 1;
        return;
    }
    if (!is_number_message(in)) {
        error("switch: the left inlet takes the number of the inlet to open, not \"%s\"", in.selector->s_name);
        return;
    }
    x->open = std::min(std::abs(std::max(to_int(in.number), -INT32_MAX)), static_cast<int32_t>(x->count));
}

void* switch_new(t_symbol*, long argc, t_atom* argv) {
    int32_t count = argc > 0 ? std::max(to_int(atom_getfloat(&argv[0])), 1) : 2;
    if (count > kMostSwitchInlets) {
        error("switch: %d data inlets at the most, not %d", kMostSwitchInlets, count);
        return nullptr;
    }
    auto* x = static_cast<t_switch*>(newobject(switch_class));
    x->count = count;
    x->open = argc > 1 ? std::min(std::abs(std::max(to_int(atom_getfloat(&argv[1])), -INT32_MAX)), count) : 0;
    x->proxies = make_proxies(x, count + 1);
    x->outlet = outlet_new(x, nullptr);
    return x;
}

void switch_free(t_switch* x) { free_proxies(x->proxies, x->count + 1); }

int switch_main() {
    next_symbol = gensym("next");
    setup(&switch_class, (creator_fn)switch_new, (method)switch_free, sizeof(t_switch), nullptr, A_GIMME, 0);
    add_every_message<switch_any>();
    return 0;
}

// The left inlet of gswitch and ggate: 0 chooses the left side, any other
// number the right; a bang turns it over.
void two_way_choose(t_two_way* x, const Incoming& in) {
    if (in.selector == symbols().bang)
        x->right = !x->right;
    else if (is_number_message(in))
        x->right = to_int(in.number) != 0;
}

// gswitch: the chosen data inlet passes.
void gswitch_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_two_way*>(object);
    long inlet = proxy_getinlet(object);
    if (inlet == 0) return two_way_choose(x, in);
    if (inlet - 1 == x->right) send_incoming(x->outlets[0], in);
}

// ggate: the right inlet's messages leave by the chosen outlet.
void ggate_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_two_way*>(object);
    if (proxy_getinlet(object) == 0) return two_way_choose(x, in);
    send_incoming(x->outlets[x->right], in);
}

template <t_class** Slot, long DataInlets>
void* two_way_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_two_way*>(newobject(*Slot));
    for (long inlet = DataInlets; inlet >= 1; --inlet) x->proxies[inlet - 1] = proxy_new(x, inlet, nullptr);
    for (long i = 2 - DataInlets; i >= 0; --i) x->outlets[i] = outlet_new(x, nullptr);
    if (argc > 0) x->right = to_int(atom_getfloat(argv)) != 0;
    return x;
}

template <long DataInlets>
void two_way_free(t_two_way* x) {
    for (long i = 0; i < DataInlets; ++i) freeobject(x->proxies[i]);
}

template <t_class** Slot, long DataInlets, IncomingHandler H>
int two_way_main() {
    setup(Slot, (creator_fn)two_way_new<Slot, DataInlets>, (method)two_way_free<DataInlets>, sizeof(t_two_way),
          nullptr, A_GIMME, 0);
    add_every_message<H>();
    return 0;
}

void send_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_send*>(object);
    if (x->name != symbols().empty) name_send(x->name, in.selector, static_cast<short>(in.argc), in.argv);
}

template <t_class** Slot>
void* send_new(t_symbol* name) {
    auto* x = static_cast<t_send*>(newobject(*Slot));
    x->name = name;
    return x;
}

template <t_class** Slot>
int send_main() {
    setup(Slot, (creator_fn)send_new<Slot>, nullptr, sizeof(t_send), nullptr, A_DEFSYM, 0);
    add_every_message<send_any>();
    return 0;
}

void receive_deliver(t_receive* x, t_symbol* message, long argc, t_atom* argv) {
    send_incoming(x->outlet, incoming(message, argc, argv));
}

void receive_listen(t_receive* x, t_symbol* name) {
    x->name = name;
    if (name != symbols().empty) receiver_add(name, &x->header, (method)receive_deliver);
}

// "set NAME" makes it receive another name.
void receive_set(t_receive* x, t_symbol* name) {
    receiver_remove(x->name, &x->header);
    receive_listen(x, name);
}

template <t_class** Slot>
void* receive_new(t_symbol* name) {
    auto* x = static_cast<t_receive*>(newobject(*Slot));
    x->outlet = outlet_new(x, nullptr);
    receive_listen(x, name);
    return x;
}

void receive_free(t_receive* x) { receiver_remove(x->name, &x->header); }

template <t_class** Slot>
int receive_main() {
    setup(Slot, (creator_fn)receive_new<Slot>, (method)receive_free, sizeof(t_receive), nullptr, A_DEFSYM, 0);
    addmess((method)receive_set, "set", A_DEFSYM, 0);
    return 0;
}

// One console line "NAME: items".
void print_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_print*>(object);
    std::string text = in.selector == symbols().bang ? "bang" : "";
    for (long i = 0; i < item_count(in); ++i) text += (i > 0 ? " " : "") + atom_text(item_at(in, i));
    post("%s: %s", x->name->s_name, text.c_str());
}

void* print_new(t_symbol* name) {
    auto* x = static_cast<t_print*>(newobject(print_class));
    x->name = name == symbols().empty ? print_symbol : name;
    return x;
}

// An attribute from the box text: style, console window and time stamps,
// none of which changes a line here.
void print_attribute(t_print*, t_symbol*, long, t_atom*) {}

int print_main() {
    print_symbol = gensym("print");
    setup(&print_class, (creator_fn)print_new, nullptr, sizeof(t_print), nullptr, A_DEFSYM, 0);
    add_every_message<print_any>();
    // Only the box text sets them: the same words at the inlet are printed.
    for (const char* attribute : {"@level", "@popup", "@floatprecision", "@bettersymquotes", "@deltatime", "@time"})
        addmess((method)print_attribute, attribute, A_GIMME, 0);
    return 0;
}

// routepass: as route, but the message goes out whole, its key too.
t_class* routepass_class;

void routepass_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_keyed*>(object);
    if (long inlet = proxy_getinlet(object); inlet > 0) return replace_key(x, inlet, in);
    long found = find_key(x, key_of(in));
    send_incoming(x->outlets[found < 0 ? x->count : found], in);
}

void* routepass_new(t_symbol*, long argc, t_atom* argv) { return keyed_new(routepass_class, argc, argv); }

int routepass_main() {
    setup(&routepass_class, (creator_fn)routepass_new, (method)keyed_free, sizeof(t_keyed), nullptr, A_GIMME, 0);
    add_every_message<routepass_any>();
    return 0;
}

const ClassEntry entries[] = {
    {"trigger", trigger_main<&trigger_class>}, {"t", trigger_main<&t_short_class>},
    {"route", route_main},                     {"select", select_main<&select_class>},
    {"sel", select_main<&sel_class>},          {"gate", gate_main},
    {"switch", switch_main},
    {"gswitch", two_way_main<&gswitch_class, 2, gswitch_any>},
    {"gswitch2", two_way_main<&ggate_box_class, 1, ggate_any>},
    {"ggate", two_way_main<&ggate_class, 1, ggate_any>},
    {"send", send_main<&send_class>},          {"s", send_main<&s_class>},
    {"receive", receive_main<&receive_class>}, {"r", receive_main<&r_class>},
    {"print", print_main},
    {"routepass", routepass_main},
};

}  // namespace

std::span<const ClassEntry> routing_classes() { return entries; }

}  // namespace sprung::objects
