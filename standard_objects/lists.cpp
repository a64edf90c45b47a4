// pack, unpack, prepend and append: objects that build and split lists.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include <algorithm>
#include <cstring>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
// pack and unpack: one slot per argument, whose atom type is the slot's type.
struct t_slots {
    t_object header;
    t_atom* slots;
    void** proxies;  // pack: inlets 1 … count-1
    void** outlets;  // unpack: one per slot; pack: the one outlet
    int32_t count;
};

struct t_affix {
    t_object header;
    void* outlet;
    t_atom* affix;
    int32_t count;
};
#pragma pack(pop)

t_class* pack_class;
t_class* unpack_class;
t_class* prepend_class;
t_class* append_class;
t_symbol* float_letter;
t_symbol* int_letter;
t_symbol* symbol_letter;

void look_up_letters() {
    float_letter = gensym("f");
    int_letter = gensym("i");
    symbol_letter = gensym("s");
}

// A slot from a creation argument: a number is a slot of its type holding it;
// f, i and s are a float, int or symbol slot; another symbol is a symbol
// slot holding it.
t_atom slot_of(const t_atom& argument) {
    t_atom slot = argument;
    if (argument.a_type != A_SYM) return slot;
    t_symbol* letter = atom_getsym(&argument);
    if (letter == float_letter)
        atom_setfloat(&slot, 0);
    else if (letter == int_letter)
        atom_setlong(&slot, 0);
    else if (letter == symbol_letter)
        atom_setsym(&slot, symbols().empty);
    return slot;
}

// Without arguments: two int slots.
t_slots* slots_new(t_class* cls, long argc, t_atom* argv) {
    auto* x = static_cast<t_slots*>(newobject(cls));
    x->count = static_cast<int32_t>(argc > 0 ? argc : 2);
    x->slots = new t_atom[x->count];
    for (long i = 0; i < x->count; ++i) {
        if (i < argc)
            x->slots[i] = slot_of(argv[i]);
        else
            atom_setlong(&x->slots[i], 0);
    }
    return x;
}

// A value fits a slot of its kind: a symbol a symbol slot, a number a number
// slot (converted to the slot's type). False, with an error, when it does not.
bool fits(const char* object, const t_atom& slot, const t_atom& value, long position) {
    if ((slot.a_type == A_SYM) == (value.a_type == A_SYM)) return true;
    error("%s: item %ld must be a %s", object, position + 1, slot.a_type == A_SYM ? "symbol" : "number");
    return false;
}

// pack: a message at inlet k fills slots from k on; at the left inlet the
// list then goes out. A bang at the left inlet sends it as it is.
void pack_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_slots*>(object);
    long inlet = proxy_getinlet(object);
    if (is_number_message(in)) {
        t_atom& slot = x->slots[inlet];
        if (fits("pack", slot, in.argv[0], inlet)) store_number(&slot, in.number);
    } else {
        long count = std::min(item_count(in), static_cast<long>(x->count) - inlet);
        for (long i = 0; i < count; ++i) {
            t_atom value = item_at(in, i);
            t_atom& slot = x->slots[inlet + i];
            if (!fits("pack", slot, value, inlet + i)) continue;
            if (slot.a_type == A_SYM)
                slot = value;
            else
                store_number(&slot, atom_getfloat(&value));
        }
    }
    if (inlet == 0) outlet_list(x->outlets[0], symbols().list, static_cast<short>(x->count), x->slots);
}

void* pack_new(t_symbol*, long argc, t_atom* argv) {
    t_slots* x = slots_new(pack_class, argc, argv);
    x->proxies = make_proxies(x, x->count);
    x->outlets = new void*[1]{outlet_new(x, nullptr)};
    return x;
}

void slots_free(t_slots* x) {
    free_proxies(x->proxies, x->count);
    delete[] x->outlets;
    delete[] x->slots;
}

int pack_main() {
    look_up_letters();
    setup(&pack_class, (creator_fn)pack_new, (method)slots_free, sizeof(t_slots), nullptr, A_GIMME, 0);
    add_every_message<pack_any>();
    return 0;
}

// unpack: the items of a list go out of their slots' outlets, right to left,
// converted to the slots' types.
void unpack_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_slots*>(object);
    for (long i = std::min(item_count(in), static_cast<long>(x->count)) - 1; i >= 0; --i) {
        t_atom value = item_at(in, i);
        const t_atom& slot = x->slots[i];
        if (!fits("unpack", slot, value, i)) continue;
        double number = is_number_message(in) ? in.number : atom_getfloat(&value);
        if (slot.a_type == A_SYM)
            outlet_anything(x->outlets[i], symbols().symbol, 1, &value);
        else if (slot.a_type == A_FLOAT)
            outlet_float(x->outlets[i], number);
        else
            outlet_int(x->outlets[i], to_int(number));
    }
}

void* unpack_new(t_symbol*, long argc, t_atom* argv) {
    t_slots* x = slots_new(unpack_class, argc, argv);
    x->outlets = new void*[x->count];
    for (long i = x->count - 1; i >= 0; --i) x->outlets[i] = outlet_new(x, nullptr);
    return x;
}

int unpack_main() {
    look_up_letters();
    setup(&unpack_class, (creator_fn)unpack_new, (method)slots_free, sizeof(t_slots), nullptr, A_GIMME, 0);
    add_every_message<unpack_any>();
    return 0;
}

// prepend and append: the arguments before or after the message's items; a
// bang has no items.
template <bool Before>
void affix_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_affix*>(object);
    long count = item_count(in);
    ScratchAtoms items(count + x->count);
    t_atom* message_at = items.data() + (Before ? x->count : 0);
    std::memcpy(items.data() + (Before ? 0 : count), x->affix, sizeof(t_atom) * x->count);
    for (long i = 0; i < count; ++i) message_at[i] = item_at(in, i);
    send_items(x->outlet, count + x->count, items.data());
}

template <t_class** Slot>
void* affix_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_affix*>(newobject(*Slot));
    x->outlet = outlet_new(x, nullptr);
    x->count = static_cast<int32_t>(argc);
    x->affix = new t_atom[std::max(argc, 1L)];
    std::copy(argv, argv + argc, x->affix);
    return x;
}

void affix_free(t_affix* x) { delete[] x->affix; }

template <t_class** Slot, bool Before>
int affix_main() {
    setup(Slot, (creator_fn)affix_new<Slot>, (method)affix_free, sizeof(t_affix), nullptr, A_GIMME, 0);
    add_every_message<affix_any<Before>>();
    return 0;
}

const ClassEntry entries[] = {
    {"pack", pack_main},
    {"unpack", unpack_main},
    {"prepend", affix_main<&prepend_class, true>},
    {"append", affix_main<&append_class, false>},
};

}  // namespace

std::span<const ClassEntry> list_classes() { return entries; }

}  // namespace sprung::objects
