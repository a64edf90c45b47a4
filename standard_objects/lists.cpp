// Objects that build, split and hold lists: pack, pak, unpack, prepend,
// append, join, unjoin, iter, swap, fswap, bucket, bag and thresh.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace sprung::objects {
namespace {

using AtomList = std::vector<t_atom>;

#pragma pack(push, 2)
// pack, pak and unpack: one slot per argument, whose atom type is the slot's
// type. unpack keeps the items of the last list for a bang.
struct t_slots {
    t_object header;
    t_atom* slots;
    t_atom* last;    // unpack: the last list's items, one per slot at most
    void** proxies;  // pack, pak: inlets 1 … count-1
    void** outlets;  // unpack: one per slot; pack: the one outlet
    int32_t count;
    int32_t last_count;
};

struct t_affix {
    t_object header;
    void* outlet;
    AtomList* affix;
};

// join: each inlet holds a whole message; the hot ones send them all.
struct t_join {
    t_object header;
    AtomList* parts;  // one per inlet
    bool* hot;        // one per inlet
    void** proxies;
    void* outlet;
    int32_t count;
};

struct t_unjoin {
    t_object header;
    void** outlets;  // count parts, then the rest
    int32_t count;
    int32_t part_size;
};

struct t_iter {
    t_object header;
    void* outlet;
    AtomList* last;
};

struct t_swap {
    t_object header;
    void* left_outlet;
    void* right_outlet;
    void* proxy;
    t_atom right;  // its type is the left outlet's
    double left;   // the last left value, sent again by bang
};

struct t_bucket {
    t_object header;
    void** outlets;
    t_atom* values;  // what outlet i holds
    int32_t count;
    int16_t frozen;
    int16_t left_to_right;  // the direction values move
    int16_t echo;           // a new number also goes out at once
};

struct t_bag {
    t_object header;
    void* outlet;
    void* proxy;
    AtomList* items;
    int32_t adding;
};

struct t_thresh {
    t_object header;
    void* outlet;
    void* proxy;
    void* clock;
    AtomList* gathered;
    int32_t threshold_ms;
};
#pragma pack(pop)

t_class* pack_class;
t_class* pak_class;
t_class* unpack_class;
t_class* prepend_class;
t_class* append_class;
t_class* join_class;
t_class* unjoin_class;
t_class* iter_class;
t_class* swap_class;
t_class* fswap_class;
t_class* bucket_class;
t_class* bag_class;
t_class* thresh_class;
t_symbol* float_letter;
t_symbol* int_letter;
t_symbol* symbol_letter;
t_symbol* set_word;
t_symbol* nth_word;
t_symbol* send_word;

void look_up_letters() {
    float_letter = gensym("f");
    int_letter = gensym("i");
    symbol_letter = gensym("s");
    set_word = gensym("set");
    nth_word = gensym("nth");
    send_word = gensym("send");
}

// The message's items into `list`, replacing what it held.
void keep_items(AtomList& list, const Incoming& in) {
    list.resize(item_count(in));
    for (long i = 0; i < static_cast<long>(list.size()); ++i) list[i] = item_at(in, i);
}

// A bang as the one word `bang`, so that it is kept and sent like any word.
long word_count(const Incoming& in) { return in.selector == symbols().bang ? 1 : item_count(in); }
t_atom word_at(const Incoming& in, long index) {
    if (in.selector != symbols().bang) return item_at(in, index);
    t_atom word;
    atom_setsym(&word, symbols().bang);
    return word;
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

// A value converted to a slot's type: a number into a symbol slot is the
// empty symbol. A symbol into a number slot does not fit: false, with an
// error.
bool convert_for_slot(const char* object, const t_atom& slot, t_atom& value, long position) {
    if (slot.a_type == A_SYM) {
        if (value.a_type != A_SYM) atom_setsym(&value, symbols().empty);
        return true;
    }
    if (value.a_type != A_SYM) return true;
    error("%s: item %ld must be a number", object, position + 1);
    return false;
}

// A value into a pack slot: a number into a symbol slot is the empty
// symbol, a symbol into a number slot 0.
void store_in_slot(t_atom& slot, const t_atom& value) {
    if (slot.a_type == A_SYM)
        atom_setsym(&slot, value.a_type == A_SYM ? atom_getsym(&value) : symbols().empty);
    else
        store_number(&slot, atom_getfloat(&value));
}

// The items of a message into the slots from `inlet` on.
void pack_store(t_slots* x, long inlet, const Incoming& in) {
    if (is_number_message(in)) {
        t_atom& slot = x->slots[inlet];
        if (slot.a_type == A_SYM)
            atom_setsym(&slot, symbols().empty);
        else
            store_number(&slot, in.number);
        return;
    }
    long count = std::min(item_count(in), static_cast<long>(x->count) - inlet);
    for (long i = 0; i < count; ++i) store_in_slot(x->slots[inlet + i], item_at(in, i));
}

// pack: a message at inlet k fills slots from k on; at the left inlet the
// list then goes out, and a bang sends it as it is. pak sends from every
// inlet. At any inlet `set ...` fills the slots without sending, `nth N`
// sends slot N (from 1) and `send NAME` sends the list to the receivers of
// NAME.
template <bool EveryInletHot>
void pack_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_slots*>(object);
    long inlet = proxy_getinlet(object);
    if (in.selector == set_word) return pack_store(x, inlet, {symbols().list, in.argc, in.argv, 0});
    if (in.selector == nth_word) {
        long n = in.argc > 0 ? atom_getlong(in.argv) : 0;
        if (n < 1 || n > x->count) return error("pack: nth %ld: it has slots 1 to %d", n, x->count);
        return send_list_items(x->outlets[0], 1, &x->slots[n - 1]);
    }
    if (in.selector == send_word) {
        if (in.argc < 1 || in.argv[0].a_type != A_SYM) return error("pack: send needs a name");
        return name_send(atom_getsym(in.argv), symbols().list, static_cast<short>(x->count), x->slots);
    }
    pack_store(x, inlet, in);
    if (inlet == 0 || EveryInletHot) outlet_list(x->outlets[0], symbols().list, static_cast<short>(x->count), x->slots);
}

template <t_class** Slot>
void* pack_new(t_symbol*, long argc, t_atom* argv) {
    t_slots* x = slots_new(*Slot, argc, argv);
    x->proxies = make_proxies(x, x->count);
    x->outlets = new void*[1]{outlet_new(x, nullptr)};
    return x;
}

void slots_free(t_slots* x) {
    free_proxies(x->proxies, x->count);
    delete[] x->outlets;
    delete[] x->slots;
    delete[] x->last;
}

template <t_class** Slot, bool EveryInletHot>
int pack_main() {
    look_up_letters();
    setup(Slot, (creator_fn)pack_new<Slot>, (method)slots_free, sizeof(t_slots), nullptr, A_GIMME, 0);
    add_every_message<pack_any<EveryInletHot>>();
    return 0;
}

// unpack: the items of a list go out of their slots' outlets, right to left,
// converted to the slots' types; a bang sends the last list's items again.
void unpack_send_item(t_slots* x, long i, t_atom value, double number) {
    const t_atom& slot = x->slots[i];
    if (!convert_for_slot("unpack", slot, value, i)) return;
    if (slot.a_type == A_SYM)
        outlet_anything(x->outlets[i], symbols().symbol, 1, &value);
    else if (slot.a_type == A_FLOAT)
        outlet_float(x->outlets[i], number);
    else
        outlet_int(x->outlets[i], to_int(number));
}

void unpack_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_slots*>(object);
    if (in.selector != symbols().bang) {
        x->last_count = static_cast<int32_t>(std::min(item_count(in), static_cast<long>(x->count)));
        for (long i = 0; i < x->last_count; ++i) x->last[i] = item_at(in, i);
    }
    // A number keeps its full precision on the way out.
    if (is_number_message(in)) return unpack_send_item(x, 0, in.argv[0], in.number);
    for (long i = x->last_count - 1; i >= 0; --i) unpack_send_item(x, i, x->last[i], atom_getfloat(&x->last[i]));
}

void* unpack_new(t_symbol*, long argc, t_atom* argv) {
    t_slots* x = slots_new(unpack_class, argc, argv);
    x->last = new t_atom[x->count];
    x->outlets = make_outlets(x, x->count);
    return x;
}

int unpack_main() {
    look_up_letters();
    setup(&unpack_class, (creator_fn)unpack_new, (method)slots_free, sizeof(t_slots), nullptr, A_GIMME, 0);
    add_every_message<unpack_any>();
    return 0;
}

// prepend and append: the stored words before or after the message's words
// (a bang is the word `bang`), sent as the message they make.
template <bool Before>
void affix_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_affix*>(object);
    const AtomList& affix = *x->affix;
    long count = word_count(in);
    long total = count + static_cast<long>(affix.size());
    if (!fits_in_message(Before ? "prepend" : "append", total)) return;
    ScratchAtoms words(total);
    t_atom* message_at = words.data() + (Before ? affix.size() : 0);
    std::copy(affix.begin(), affix.end(), words.data() + (Before ? 0 : count));
    for (long i = 0; i < count; ++i) message_at[i] = word_at(in, i);
    send_items(x->outlet, total, words.data());
}

// "set WORDS..." replaces the stored words.
void affix_set(t_affix* x, t_symbol*, long argc, t_atom* argv) { x->affix->assign(argv, argv + argc); }

template <t_class** Slot>
void* affix_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_affix*>(newobject(*Slot));
    x->outlet = outlet_new(x, nullptr);
    x->affix = new AtomList(argv, argv + argc);
    return x;
}

void affix_free(t_affix* x) { delete x->affix; }

template <t_class** Slot, bool Before>
int affix_main() {
    setup(Slot, (creator_fn)affix_new<Slot>, (method)affix_free, sizeof(t_affix), nullptr, A_GIMME, 0);
    add_every_message<affix_any<Before>>();
    addmess((method)affix_set, "set", A_GIMME, 0);
    return 0;
}

// join: a message at an inlet replaces what that inlet holds; at a hot inlet
// every inlet's items then go out in inlet order. A bang at any inlet only
// sends.
void join_send(t_join* x) {
    long total = 0;
    for (long i = 0; i < x->count; ++i) total += static_cast<long>(x->parts[i].size());
    if (!fits_in_message("join", total)) return;
    ScratchAtoms items(total);
    t_atom* next = items.data();
    for (long i = 0; i < x->count; ++i) next = std::copy(x->parts[i].begin(), x->parts[i].end(), next);
    send_items(x->outlet, total, items.data());
}

void join_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_join*>(object);
    long inlet = proxy_getinlet(object);
    // "set ..." fills the inlet without sending.
    if (in.selector == set_word) return keep_items(x->parts[inlet], {symbols().list, in.argc, in.argv, 0});
    // A bang at any inlet sends.
    if (in.selector == symbols().bang) return join_send(x);
    keep_items(x->parts[inlet], in);
    if (x->hot[inlet]) join_send(x);
}

// "triggers N...": the inlets (from 0) that send; -1 makes every inlet send.
void join_triggers(t_join* x, t_symbol*, long argc, t_atom* argv) {
    std::fill(x->hot, x->hot + x->count, false);
    for (long i = 0; i < argc; ++i) {
        long inlet = atom_getlong(&argv[i]);
        if (inlet == -1)
            std::fill(x->hot, x->hot + x->count, true);
        else if (inlet >= 0 && inlet < x->count)
            x->hot[inlet] = true;
        else
            error("join: it has no inlet %ld to trigger (inlets 0 to %d, or -1 for all)", inlet, x->count - 1);
    }
}

void* join_new(t_symbol*, long argc, t_atom* argv) {
    long count = argc > 0 ? atom_getlong(&argv[0]) : 2;
    if (count < 1 || count > 256) {
        error("join: the number of inlets must be 1 to 256, not %ld", count);
        return nullptr;
    }
    auto* x = static_cast<t_join*>(newobject(join_class));
    x->count = static_cast<int32_t>(count);
    t_atom zero;
    atom_setlong(&zero, 0);
    x->parts = new AtomList[count];
    for (long i = 0; i < count; ++i) x->parts[i].assign(1, zero);
    x->hot = new bool[count]();
    x->hot[0] = true;
    x->proxies = make_proxies(x, count);
    x->outlet = outlet_new(x, nullptr);
    return x;
}

void join_free(t_join* x) {
    free_proxies(x->proxies, x->count);
    delete[] x->parts;
    delete[] x->hot;
}

int join_main() {
    look_up_letters();
    setup(&join_class, (creator_fn)join_new, (method)join_free, sizeof(t_join), nullptr, A_GIMME, 0);
    add_every_message<join_any>();
    addmess((method)join_triggers, "triggers", A_GIMME, 0);
    return 0;
}

// unjoin: a list in parts of part_size items out of successive outlets, what
// is left over out of the rightmost; right to left, parts with no items
// silent.
void unjoin_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_unjoin*>(object);
    long count = item_count(in);
    ScratchAtoms items(count);
    for (long i = 0; i < count; ++i) items.data()[i] = item_at(in, i);
    long in_parts = std::min(count, static_cast<long>(x->count) * x->part_size);
    if (count > in_parts) send_list_items(x->outlets[x->count], count - in_parts, items.data() + in_parts);
    for (long part = x->count - 1; part >= 0; --part) {
        long from = part * x->part_size;
        if (from >= in_parts) continue;
        send_list_items(x->outlets[part], std::min<long>(x->part_size, in_parts - from), items.data() + from);
    }
}

void unjoin_outsize(t_unjoin* x, long size) {
    if (size < 1 || size > kMostAtoms)
        return error("unjoin: outsize must be 1 to %ld, not %ld", kMostAtoms, size);
    x->part_size = static_cast<int32_t>(size);
}

void* unjoin_new(t_symbol*, long argc, t_atom* argv) {
    long count = argc > 0 ? atom_getlong(&argv[0]) : 2;
    if (count < 1 || count > 256) {
        error("unjoin: the number of parts must be 1 to 256, not %ld", count);
        return nullptr;
    }
    auto* x = static_cast<t_unjoin*>(newobject(unjoin_class));
    x->count = static_cast<int32_t>(count);
    x->part_size = 1;
    x->outlets = make_outlets(x, count + 1);
    return x;
}

void unjoin_free(t_unjoin* x) { delete[] x->outlets; }

int unjoin_main() {
    setup(&unjoin_class, (creator_fn)unjoin_new, (method)unjoin_free, sizeof(t_unjoin), nullptr, A_GIMME, 0);
    add_every_message<unjoin_any>();
    addmess((method)unjoin_outsize, "outsize", A_LONG, 0);
    return 0;
}

// iter: a message's items one at a time, left to right; a bang sends the
// last message's items again.
void iter_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_iter*>(object);
    if (is_number_message(in)) {
        keep_items(*x->last, in);
        return send_incoming(x->outlet, in);
    }
    if (in.selector != symbols().bang) keep_items(*x->last, in);
    // By index: a message sent on may come back in and replace the list.
    for (std::size_t i = 0; i < x->last->size(); ++i) {
        t_atom item = (*x->last)[i];
        send_list_items(x->outlet, 1, &item);
    }
}

void* iter_new() {
    auto* x = static_cast<t_iter*>(newobject(iter_class));
    x->outlet = outlet_new(x, nullptr);
    x->last = new AtomList;
    return x;
}

void iter_free(t_iter* x) { delete x->last; }

int iter_main() {
    setup(&iter_class, (creator_fn)iter_new, (method)iter_free, sizeof(t_iter), nullptr, 0);
    add_every_message<iter_any>();
    return 0;
}

// swap and fswap: the left value leaves by the right outlet (int for swap,
// float for fswap), then the stored right value by the left outlet in its
// own type.
template <bool Floats>
void swap_send(t_swap* x) {
    if (Floats)
        outlet_float(x->right_outlet, x->left);
    else
        outlet_int(x->right_outlet, to_int(x->left));
    send_number(x->left_outlet, &x->right);
}

template <bool Floats>
void swap_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_swap*>(object);
    const char* name = Floats ? "fswap" : "swap";
    long count = item_count(in);
    for (long i = 0; i < count; ++i) {
        t_atom item = item_at(in, i);
        if (item.a_type == A_SYM) return error("%s: takes numbers, not \"%s\"", name, atom_getsym(&item)->s_name);
    }
    double first = is_number_message(in) ? in.number : count > 0 ? atom_getfloat(&in.argv[0]) : x->left;
    if (proxy_getinlet(object) == 1) {
        if (count > 0) store_number(&x->right, first);
        return;
    }
    if (count > 1) store_number(&x->right, atom_getfloat(&in.argv[1]));
    x->left = first;
    swap_send<Floats>(x);
}

template <t_class** Slot, bool Floats>
void* swap_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_swap*>(newobject(*Slot));
    x->proxy = proxy_new(x, 1, nullptr);
    x->right_outlet = outlet_new(x, Floats ? "float" : "int");
    x->left_outlet = outlet_new(x, nullptr);
    if (argc > 0 && argv[0].a_type != A_SYM)
        x->right = argv[0];
    else if (Floats)
        atom_setfloat(&x->right, 0);
    else
        atom_setlong(&x->right, 0);
    if (Floats && x->right.a_type == A_LONG) atom_setfloat(&x->right, atom_getfloat(&x->right));
    return x;
}

void swap_free(t_swap* x) { freeobject(x->proxy); }

template <t_class** Slot, bool Floats>
int swap_main() {
    setup(Slot, (creator_fn)swap_new<Slot, Floats>, (method)swap_free, sizeof(t_swap), nullptr, A_GIMME, 0);
    add_every_message<swap_any<Floats>>();
    return 0;
}

// bucket: each number first makes every outlet send what it holds, right to
// left, unless frozen; then every held value moves one outlet along (to the
// right, or to the left after `R2L`) and the number is held at the first
// outlet of that direction. In echo mode the number goes out of that
// outlet at once, in place of what it held.
void bucket_send(t_bucket* x, const t_atom* echo) {
    if (x->frozen) return;
    long entry = x->left_to_right ? 0 : x->count - 1;
    for (long outlet = x->count - 1; outlet >= 0; --outlet)
        send_number(x->outlets[outlet], echo && outlet == entry ? echo : &x->values[outlet]);
}

void bucket_push(t_bucket* x, const t_atom& value) {
    bucket_send(x, x->echo ? &value : nullptr);
    if (x->left_to_right) {
        std::copy_backward(x->values, x->values + x->count - 1, x->values + x->count);
        x->values[0] = value;
    } else {
        std::copy(x->values + 1, x->values + x->count, x->values);
        x->values[x->count - 1] = value;
    }
}

// A list is its numbers one after another.
void bucket_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_bucket*>(object);
    if (in.selector == symbols().bang) return bucket_send(x, nullptr);
    long count = item_count(in);
    for (long i = 0; i < count; ++i) {
        t_atom value = item_at(in, i);
        if (value.a_type == A_SYM) return error("bucket: takes numbers, not \"%s\"", atom_getsym(&value)->s_name);
    }
    for (long i = 0; i < count; ++i) bucket_push(x, item_at(in, i));
}

// "set N": every outlet sends N and holds it.
void bucket_set(t_bucket* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 1 || argv[0].a_type == A_SYM) return error("bucket: set takes a number");
    std::fill(x->values, x->values + x->count, argv[0]);
    bucket_send(x, nullptr);
}

// "roll": the value held at the last outlet goes in as the new number.
void bucket_roll(t_bucket* x, t_symbol*, long, t_atom*) {
    t_atom last = x->values[x->left_to_right ? x->count - 1 : 0];
    bucket_push(x, last);
}

// "clear": every outlet holds 0 again, nothing is sent.
void bucket_clear(t_bucket* x) {
    for (long i = 0; i < x->count; ++i) atom_setlong(&x->values[i], 0);
}

void bucket_freeze(t_bucket* x) { x->frozen = 1; }
void bucket_thaw(t_bucket* x) { x->frozen = 0; }
void bucket_l2r(t_bucket* x, t_symbol*, long, t_atom*) { x->left_to_right = 1; }
void bucket_r2l(t_bucket* x, t_symbol*, long, t_atom*) { x->left_to_right = 0; }

void* bucket_new(t_symbol*, long argc, t_atom* argv) {
    long count = argc > 0 ? atom_getlong(&argv[0]) : 1;
    if (count < 1 || count > 256) {
        error("bucket: the number of outlets must be 1 to 256, not %ld", count);
        return nullptr;
    }
    auto* x = static_cast<t_bucket*>(newobject(bucket_class));
    x->count = static_cast<int32_t>(count);
    x->values = new t_atom[count];
    for (long i = 0; i < count; ++i) atom_setlong(&x->values[i], 0);
    x->left_to_right = 1;
    x->echo = argc > 1 && atom_getfloat(&argv[1]) != 0;
    x->outlets = make_outlets(x, count);
    return x;
}

void bucket_free(t_bucket* x) {
    delete[] x->outlets;
    delete[] x->values;
}

int bucket_main() {
    setup(&bucket_class, (creator_fn)bucket_new, (method)bucket_free, sizeof(t_bucket), nullptr, A_GIMME, 0);
    add_every_message<bucket_any>();
    addmess((method)bucket_set, "set", A_GIMME, 0);
    addmess((method)bucket_roll, "roll", A_GIMME, 0);
    addmess((method)bucket_clear, "clear", 0);
    addmess((method)bucket_freeze, "freeze", 0);
    addmess((method)bucket_thaw, "thaw", 0);
    for (const char* name : {"L2R", "l2r"}) addmess((method)bucket_l2r, name, A_GIMME, 0);
    for (const char* name : {"R2L", "r2l"}) addmess((method)bucket_r2l, name, A_GIMME, 0);
    return 0;
}

// bag: numbers are added (right inlet non-zero, the default) or one of them
// removed (right inlet 0); a list is a number and that flag. A bang sends
// every number held, oldest first; "send N" sends N if it is held.
void bag_change(t_bag* x, const t_atom& value, bool add) {
    if (add) return x->items->push_back(value);
    auto found = std::find_if(x->items->begin(), x->items->end(), [&](const t_atom& held) { return same_atom(held, value); });
    if (found != x->items->end()) x->items->erase(found);
}

void bag_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_bag*>(object);
    if (in.selector == symbols().bang) {
        for (std::size_t i = 0; i < x->items->size(); ++i) send_number(x->outlet, &(*x->items)[i]);
        return;
    }
    long count = item_count(in);
    for (long i = 0; i < count; ++i) {
        t_atom item = item_at(in, i);
        if (item.a_type == A_SYM) return error("bag: takes numbers, not \"%s\"", atom_getsym(&item)->s_name);
    }
    if (count == 0) return;
    if (proxy_getinlet(object) == 1) {
        x->adding = atom_getfloat(&in.argv[0]) != 0;
        return;
    }
    bool add = count > 1 ? atom_getfloat(&in.argv[1]) != 0 : x->adding != 0;
    t_atom value = in.argv[0];
    if (is_number_message(in) && value.a_type == A_FLOAT) atom_setfloat(&value, in.number);
    bag_change(x, value, add);
}

void bag_clear(t_bag* x) { x->items->clear(); }

void bag_send(t_bag* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 1) return;
    auto found = std::find_if(x->items->begin(), x->items->end(), [&](const t_atom& held) { return same_atom(held, argv[0]); });
    if (found != x->items->end()) send_number(x->outlet, &*found);
}

void* bag_new() {
    auto* x = static_cast<t_bag*>(newobject(bag_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->outlet = outlet_new(x, nullptr);
    x->items = new AtomList;
    x->adding = 1;
    return x;
}

void bag_free(t_bag* x) {
    freeobject(x->proxy);
    delete x->items;
}

int bag_main() {
    setup(&bag_class, (creator_fn)bag_new, (method)bag_free, sizeof(t_bag), nullptr, 0);
    add_every_message<bag_any>();
    addmess((method)bag_clear, "clear", 0);
    addmess((method)bag_send, "send", A_GIMME, 0);
    return 0;
}

// thresh: items that come less than the threshold apart gather into one
// list, sent when the threshold passes with nothing new.
void thresh_tick(t_thresh* x) {
    AtomList& gathered = *x->gathered;
    if (gathered.empty()) return;
    long count = static_cast<long>(gathered.size());
    ScratchAtoms items(count);
    std::copy(gathered.begin(), gathered.end(), items.data());
    gathered.clear();
    send_items(x->outlet, count, items.data());
}

void thresh_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_thresh*>(object);
    if (proxy_getinlet(object) == 1) {
        if (is_number_message(in)) x->threshold_ms = std::max(to_int(in.number), 0);
        return;
    }
    long count = item_count(in);
    if (count == 0) return;
    if (!fits_in_message("thresh", static_cast<long>(x->gathered->size()) + count)) return;
    for (long i = 0; i < count; ++i) x->gathered->push_back(item_at(in, i));
    clock_delay(static_cast<t_clock*>(x->clock), x->threshold_ms);
}

void* thresh_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_thresh*>(newobject(thresh_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->outlet = outlet_new(x, nullptr);
    x->clock = clock_new(x, (method)thresh_tick);
    x->gathered = new AtomList;
    x->threshold_ms = argc > 0 ? std::max(to_int(atom_getfloat(&argv[0])), 0) : 10;
    return x;
}

void thresh_free(t_thresh* x) {
    freeobject(x->clock);
    freeobject(x->proxy);
    delete x->gathered;
}

int thresh_main() {
    setup(&thresh_class, (creator_fn)thresh_new, (method)thresh_free, sizeof(t_thresh), nullptr, A_GIMME, 0);
    add_every_message<thresh_any>();
    return 0;
}

const ClassEntry entries[] = {
    {"pack", pack_main<&pack_class, false>},
    {"pak", pack_main<&pak_class, true>},
    {"unpack", unpack_main},
    {"prepend", affix_main<&prepend_class, true>},
    {"append", affix_main<&append_class, false>},
    {"join", join_main},
    {"unjoin", unjoin_main},
    {"iter", iter_main},
    {"swap", swap_main<&swap_class, false>},
    {"fswap", swap_main<&fswap_class, true>},
    {"bucket", bucket_main},
    {"bag", bag_main},
    {"thresh", thresh_main},
};

}  // namespace

std::span<const ClassEntry> list_classes() { return entries; }

}  // namespace sprung::objects
