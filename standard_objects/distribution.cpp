// Objects that number messages by where they come from or choose where
// they go: listfunnel, funnel, spray, cycle, decode, buddy, and the plain
// passers thru and forward.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include <algorithm>
#include <vector>

namespace sprung::objects {
namespace {

// A message kept whole, in atoms that grow only when a longer one comes.
struct KeptMessage {
    t_symbol* selector;
    std::vector<t_atom>* atoms;
    int16_t held;
};

#pragma pack(push, 2)
struct t_listfunnel {
    t_object header;
    void* outlet;
    int32_t offset;
};

struct t_funnel {
    t_object header;
    void** proxies;
    void* outlet;
    std::vector<t_atom>* last;  // the last list sent, for bang
    int32_t count;
    int32_t offset;
};

struct t_spray {
    t_object header;
    void** outlets;
    int32_t count;
    int32_t offset;
    int16_t list_mode;
};

struct t_cycle {
    t_object header;
    void** outlets;
    int32_t count;
    int32_t next;
    int16_t restart_each_list;
};

struct t_decode {
    t_object header;
    void** proxies;
    void** outlets;
    int32_t count;
};

struct t_buddy {
    t_object header;
    void** proxies;
    void** outlets;
    KeptMessage* kept;
    int32_t count;
};

struct t_thru {
    t_object header;
    void* outlet;
};

struct t_forward {
    t_object header;
    t_symbol* name;
};
#pragma pack(pop)

t_class* listfunnel_class;
t_class* funnel_class;
t_class* spray_class;
t_class* cycle_class;
t_class* decode_class;
t_class* buddy_class;
t_class* thru_class;
t_class* forward_class;

constexpr long kMostPorts = 512;

long port_count(long argc, t_atom* argv, long otherwise) {
    if (argc < 1) return otherwise;
    return std::clamp(atom_getlong(&argv[0]), 1L, kMostPorts);
}

// ---- listfunnel: each item as `index item`, from the offset on.

void listfunnel_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_listfunnel*>(object);
    long count = item_count(in);
    t_atom pair[2];
    for (long i = 0; i < count; ++i) {
        set_int_atom(&pair[0], x->offset + i);
        pair[1] = item_at(in, i);
        outlet_list(x->outlet, symbols().list, 2, pair);
    }
}

void listfunnel_offset(t_listfunnel* x, double offset) { x->offset = to_int(offset); }

void* listfunnel_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_listfunnel*>(newobject(listfunnel_class));
    x->outlet = outlet_new(x, "list");
    x->offset = argc > 0 ? to_int(atom_getfloat(&argv[0])) : 0;
    return x;
}

int listfunnel_main() {
    setup(&listfunnel_class, (creator_fn)listfunnel_new, nullptr, sizeof(t_listfunnel), nullptr, A_GIMME, 0);
    add_every_message<listfunnel_any>();
    addmess((method)listfunnel_offset, "offset", A_DEFFLOAT, 0);
    return 0;
}

// ---- funnel: what comes in at inlet i goes out as the list `i+offset
// items...`; a bang at the left sends the last list again.

void funnel_send(t_funnel* x) {
    auto& last = *x->last;
    if (last.empty()) return;
    outlet_list(x->outlet, symbols().list, static_cast<short>(last.size()), last.data());
}

void funnel_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_funnel*>(object);
    long inlet = proxy_getinlet(object);
    if (in.selector == symbols().bang) return inlet == 0 ? funnel_send(x) : void();
    long count = item_count(in);
    if (!fits_one_message(count + 1)) return;
    auto& last = *x->last;
    last.resize(static_cast<std::size_t>(count + 1));
    set_int_atom(&last[0], inlet + x->offset);
    for (long i = 0; i < count; ++i) last[static_cast<std::size_t>(i + 1)] = item_at(in, i);
    funnel_send(x);
}

void funnel_offset(t_funnel* x, double offset) { x->offset = to_int(offset); }

// funnel INLETS OFFSET
void* funnel_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_funnel*>(newobject(funnel_class));
    x->count = static_cast<int32_t>(port_count(argc, argv, 2));
    x->offset = argc > 1 ? to_int(atom_getfloat(&argv[1])) : 0;
    x->proxies = make_proxies(x, x->count);
    x->outlet = outlet_new(x, "list");
    x->last = new std::vector<t_atom>();
    return x;
}

void funnel_free(t_funnel* x) {
    free_proxies(x->proxies, x->count);
    delete x->last;
}

int funnel_main() {
    setup(&funnel_class, (creator_fn)funnel_new, (method)funnel_free, sizeof(t_funnel), nullptr, A_GIMME, 0);
    add_every_message<funnel_any>();
    addmess((method)funnel_offset, "offset", A_DEFFLOAT, 0);
    return 0;
}

// ---- spray: the list `i values...` sends the values out of outlet
// i-offset; in list mode each value goes out of the next outlet in turn.

void spray_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_spray*>(object);
    if (in.selector != symbols().list || in.argc < 2 || in.argv[0].a_type == A_SYM)
        return error("spray: takes a list of an outlet number and what to send there");
    // In doubles: a number far past the outlets is none of them, not an
    // overflow.
    const double outlet = static_cast<double>(atom_getlong(&in.argv[0])) - x->offset;
    if (!x->list_mode) {
        if (!(outlet >= 0 && outlet < x->count)) return;
        return send_list_items(x->outlets[static_cast<long>(outlet)], in.argc - 1, in.argv + 1);
    }
    // The last outlet first, as every object sends its outlets.
    for (long i = in.argc - 1; i >= 1; --i) {
        const double to = outlet + static_cast<double>(i - 1);
        if (to >= 0 && to < x->count) send_list_items(x->outlets[static_cast<long>(to)], 1, in.argv + i);
    }
}

// spray OUTLETS OFFSET LISTMODE
void* spray_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_spray*>(newobject(spray_class));
    x->count = static_cast<int32_t>(port_count(argc, argv, 2));
    x->offset = argc > 1 ? to_int(atom_getfloat(&argv[1])) : 0;
    x->list_mode = argc > 2 && atom_getfloat(&argv[2]) != 0;
    x->outlets = make_outlets(x, x->count);
    return x;
}

void spray_free(t_spray* x) { delete[] x->outlets; }

int spray_main() {
    setup(&spray_class, (creator_fn)spray_new, (method)spray_free, sizeof(t_spray), nullptr, A_GIMME, 0);
    add_every_message<spray_any>();
    return 0;
}

// ---- cycle: each number or symbol out of the next outlet in turn; a
// list's items one by one.

void cycle_one(t_cycle* x, t_atom item) {
    void* outlet = x->outlets[x->next];
    x->next = (x->next + 1) % x->count;
    send_list_items(outlet, 1, &item);
}

void cycle_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_cycle*>(object);
    long count = item_count(in);
    if (count == 0) return error("cycle: doesn't understand \"bang\"");
    if (in.selector == symbols().list && x->restart_each_list) x->next = 0;
    for (long i = 0; i < count; ++i) cycle_one(x, item_at(in, i));
}

void cycle_set(t_cycle* x, double next) { x->next = std::clamp(to_int(next), 0, x->count - 1); }

// cycle OUTLETS MODE: mode 1 starts every list at the first outlet.
void* cycle_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_cycle*>(newobject(cycle_class));
    x->count = static_cast<int32_t>(port_count(argc, argv, 1));
    x->restart_each_list = argc > 1 && atom_getfloat(&argv[1]) != 0;
    x->outlets = make_outlets(x, x->count);
    return x;
}

void cycle_free(t_cycle* x) { delete[] x->outlets; }

int cycle_main() {
    setup(&cycle_class, (creator_fn)cycle_new, (method)cycle_free, sizeof(t_cycle), nullptr, A_GIMME, 0);
    add_every_message<cycle_any>();
    addmess((method)cycle_set, "set", A_DEFFLOAT, 0);
    return 0;
}

// ---- decode: N at the left sends 1 out of outlet N and 0 out of the
// others; a number other than 0 at the middle sends 1 out of all, at the
// right 0 out of all. The last outlet first.

void decode_all(t_decode* x, long on) {
    for (long i = x->count - 1; i >= 0; --i) outlet_int(x->outlets[i], on);
}

void decode_int(t_decode* x, long value) {
    switch (proxy_getinlet(&x->header)) {
    case 0:
        for (long i = x->count - 1; i >= 0; --i) outlet_int(x->outlets[i], i == value ? 1 : 0);
        return;
    case 1: return value != 0 ? decode_all(x, 1) : void();
    default: return value != 0 ? decode_all(x, 0) : void();
    }
}

void* decode_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_decode*>(newobject(decode_class));
    x->count = static_cast<int32_t>(port_count(argc, argv, 8));
    x->proxies = make_proxies(x, 3);
    x->outlets = make_outlets(x, x->count);
    return x;
}

void decode_free(t_decode* x) {
    free_proxies(x->proxies, 3);
    delete[] x->outlets;
}

int decode_main() {
    setup(&decode_class, (creator_fn)decode_new, (method)decode_free, sizeof(t_decode), nullptr, A_GIMME, 0);
    addint((method)decode_int);
    return 0;
}

// ---- buddy: once every inlet holds a message, all go out of their
// outlets, right to left, and it waits for all again.

void buddy_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_buddy*>(object);
    KeptMessage& kept = x->kept[proxy_getinlet(object)];
    // A bang counts as the number 0.
    if (in.selector == symbols().bang) {
        kept.selector = symbols().int_;
        kept.atoms->resize(1);
        set_int_atom(kept.atoms->data(), 0);
    } else {
        kept.selector = in.selector;
        kept.atoms->assign(in.argv, in.argv + in.argc);
    }
    kept.held = 1;
    for (int32_t i = 0; i < x->count; ++i)
        if (!x->kept[i].held) return;
    for (int32_t i = 0; i < x->count; ++i) x->kept[i].held = 0;
    for (int32_t i = x->count - 1; i >= 0; --i) {
        KeptMessage& out = x->kept[i];
        send_incoming(x->outlets[i], incoming(out.selector, static_cast<long>(out.atoms->size()), out.atoms->data()));
    }
}

void buddy_clear(t_buddy* x) {
    for (int32_t i = 0; i < x->count; ++i) x->kept[i].held = 0;
}

void* buddy_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_buddy*>(newobject(buddy_class));
    x->count = static_cast<int32_t>(std::max(port_count(argc, argv, 2), 1L));
    x->proxies = make_proxies(x, x->count);
    x->outlets = make_outlets(x, x->count);
    x->kept = new KeptMessage[x->count];
    for (int32_t i = 0; i < x->count; ++i) x->kept[i] = {symbols().bang, new std::vector<t_atom>(), 0};
    return x;
}

void buddy_free(t_buddy* x) {
    free_proxies(x->proxies, x->count);
    delete[] x->outlets;
    for (int32_t i = 0; i < x->count; ++i) delete x->kept[i].atoms;
    delete[] x->kept;
}

int buddy_main() {
    setup(&buddy_class, (creator_fn)buddy_new, (method)buddy_free, sizeof(t_buddy), nullptr, A_GIMME, 0);
    add_every_message<buddy_any>();
    addmess((method)buddy_clear, "clear", 0);
    return 0;
}

// ---- thru: every message out as it came.

void thru_any(t_object* object, const Incoming& in) { send_incoming(reinterpret_cast<t_thru*>(object)->outlet, in); }

void* thru_new() {
    auto* x = static_cast<t_thru*>(newobject(thru_class));
    x->outlet = outlet_new(x, nullptr);
    return x;
}

int thru_main() {
    setup(&thru_class, (creator_fn)thru_new, nullptr, sizeof(t_thru), nullptr, 0);
    add_every_message<thru_any>();
    return 0;
}

// ---- forward: every message to the receive objects of its name; `send
// NAME` changes the name.

void forward_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_forward*>(object);
    if (x->name == symbols().empty) return;
    if (!fits_one_message(in.argc)) return;
    name_send(x->name, in.selector, static_cast<short>(in.argc), in.argv);
}

void forward_send(t_forward* x, t_symbol* name) { x->name = name; }

void* forward_new(t_symbol* name) {
    auto* x = static_cast<t_forward*>(newobject(forward_class));
    x->name = name;
    return x;
}

int forward_main() {
    setup(&forward_class, (creator_fn)forward_new, nullptr, sizeof(t_forward), nullptr, A_DEFSYM, 0);
    add_every_message<forward_any>();
    addmess((method)forward_send, "send", A_SYM, 0);
    return 0;
}

const ClassEntry entries[] = {
    {"listfunnel", listfunnel_main}, {"funnel", funnel_main}, {"spray", spray_main},
    {"cycle", cycle_main},           {"decode", decode_main}, {"buddy", buddy_main},
    {"thru", thru_main},             {"forward", forward_main},
};

}  // namespace

std::span<const ClassEntry> distribution_classes() { return entries; }

}  // namespace sprung::objects
