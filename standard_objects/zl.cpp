// zl, the list processor, in each of its modes; `zl.MODE` is the same object
// with its mode in its class name.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <random>
#include <vector>

namespace sprung::objects {
namespace {

using AtomList = std::vector<t_atom>;

// A mode's behaviour lives in the switches of zl_list and zl_bang, which compare these enumerators
// by name. Their numeric values index nothing, so the order here is free, while the order of
// kModes is not.
enum class Mode : int16_t {
    change, compare, delace, ecils, filter, group, indexmap, iter, join, lace, len, lookup, median, mth, nth,
    queue, reg, rev, rot, scramble, sect, slice, sort, stack, stream, sub, sum, swap, thin, union_, unique,
};

// What the right inlet and the argument after the mode give.
enum class Parameter : int16_t { none, number, list };

// Objects point at rows of kModes and never copy or own them. `name` is what mode_named matches,
// while `class_name` is what make_entries registers.
struct ModeInfo {
    const char* name;
    const char* class_name;
    Mode mode;
    Parameter parameter;
    int32_t default_number;  // -1: the maximum size
};

// A row's position is part of the class wiring: row i belongs to slot i + 1 of zl_class_slots and
// to zl_new<i + 1>. "zl.change" is row 0 and slot 1. Adding a row also adds a class.
constexpr std::array kModes = {
    ModeInfo{"change", "zl.change", Mode::change, Parameter::none, 0},
    ModeInfo{"compare", "zl.compare", Mode::compare, Parameter::list, 0},
    ModeInfo{"delace", "zl.delace", Mode::delace, Parameter::none, 0},
    ModeInfo{"ecils", "zl.ecils", Mode::ecils, Parameter::number, 0},
    ModeInfo{"filter", "zl.filter", Mode::filter, Parameter::list, 0},
    ModeInfo{"group", "zl.group", Mode::group, Parameter::number, -1},
    ModeInfo{"indexmap", "zl.indexmap", Mode::indexmap, Parameter::list, 0},
    ModeInfo{"iter", "zl.iter", Mode::iter, Parameter::number, 1},
    ModeInfo{"join", "zl.join", Mode::join, Parameter::list, 0},
    ModeInfo{"lace", "zl.lace", Mode::lace, Parameter::list, 0},
    ModeInfo{"len", "zl.len", Mode::len, Parameter::none, 0},
    ModeInfo{"lookup", "zl.lookup", Mode::lookup, Parameter::list, 0},
    ModeInfo{"median", "zl.median", Mode::median, Parameter::none, 0},
    ModeInfo{"mth", "zl.mth", Mode::mth, Parameter::number, 0},
    ModeInfo{"nth", "zl.nth", Mode::nth, Parameter::number, 1},
    ModeInfo{"queue", "zl.queue", Mode::queue, Parameter::none, 0},
    ModeInfo{"reg", "zl.reg", Mode::reg, Parameter::list, 0},
    ModeInfo{"rev", "zl.rev", Mode::rev, Parameter::none, 0},
    ModeInfo{"rot", "zl.rot", Mode::rot, Parameter::number, 0},
    ModeInfo{"scramble", "zl.scramble", Mode::scramble, Parameter::none, 0},
    ModeInfo{"sect", "zl.sect", Mode::sect, Parameter::list, 0},
    ModeInfo{"slice", "zl.slice", Mode::slice, Parameter::number, 0},
    ModeInfo{"sort", "zl.sort", Mode::sort, Parameter::number, 0},
    ModeInfo{"stack", "zl.stack", Mode::stack, Parameter::none, 0},
    ModeInfo{"stream", "zl.stream", Mode::stream, Parameter::number, -1},
    ModeInfo{"sub", "zl.sub", Mode::sub, Parameter::list, 0},
    ModeInfo{"sum", "zl.sum", Mode::sum, Parameter::none, 0},
    ModeInfo{"swap", "zl.swap", Mode::swap, Parameter::list, 0},
    ModeInfo{"thin", "zl.thin", Mode::thin, Parameter::none, 0},
    ModeInfo{"union", "zl.union", Mode::union_, Parameter::list, 0},
    ModeInfo{"unique", "zl.unique", Mode::unique, Parameter::list, 0},
};

constexpr int32_t kDefaultMaxSize = 256;

#pragma pack(push, 2)
// The record comes from newobject, not from a C++ new expression, so the containers are held by
// pointer: zl_new makes them and zl_free deletes them.
struct t_zl {
    t_object header;
    void* left_outlet;
    void* right_outlet;
    void* proxy;
    AtomList* input;   // the last left list; group: the items gathered; stream: the window
    AtomList* stored;  // the right inlet's list
    // Each entry is one whole list. zl_list refuses a new entry once there are max_size of them.
    std::deque<AtomList>* entries;  // queue and stack
    // Points into kModes, so it is never freed. It must be set before set_number or fits(x, ...)
    // runs, since both read it.
    const ModeInfo* mode;
    int32_t max_size;
    // Written only through set_number, which keeps group and iter sizes at 1 or more. The loops in
    // send_group and iter rely on that to advance.
    int32_t number;  // the mode's number: group and iter sizes, index, slice point, ...
    // Tells "no list yet" from "an empty list came", which the size of `input` alone can't.
    int16_t has_input;
};
#pragma pack(pop)

// zl first, then one class per mode, in the order of kModes.
std::array<t_class*, kModes.size() + 1> zl_class_slots;
// One order for each kernel, so that runs side by side scramble apart.
std::minstd_rand& scramble_order() { return kernel_local<std::minstd_rand>(*Kernel::current()); }

// The match is exact, case included, and a null result means there is no such mode. Callers must
// test for it before using the row.
const ModeInfo* mode_named(t_symbol* name) {
    for (const ModeInfo& info : kModes)
        if (std::strcmp(info.name, name->s_name) == 0) return &info;
    return nullptr;
}

// A linear search, so sect, filter and unique cost the incoming count times the stored count.
bool contains(const AtomList& list, const t_atom& item) {
    return std::any_of(list.begin(), list.end(), [&](const t_atom& held) { return same_atom(held, item); });
}

// Numbers before symbols, numbers by value, symbols alphabetically.
bool sorts_before(const t_atom& a, const t_atom& b) {
    // When just one of the two is a symbol, the number goes first, so the answer is whether `b` is
    // the symbol. Past this line both are symbols or neither is.
    if ((a.a_type == A_SYM) != (b.a_type == A_SYM)) return b.a_type == A_SYM;
    // strcmp goes by character code, so in ASCII "Z" comes before "a".
    if (a.a_type == A_SYM) return std::strcmp(atom_getsym(&a)->s_name, atom_getsym(&b)->s_name) < 0;
    return atom_getfloat(&a) < atom_getfloat(&b);
}

// A list: at most the object's maximum size, refused with an error beyond.
bool fits(const ModeInfo& mode, long count, long max_size) {
    // A list of exactly the maximum size is accepted. Callers drop the whole operation on false;
    // nothing is truncated.
    if (count <= max_size) return true;
    error("zl %s: a list of %ld items is longer than its maximum size %ld; give a larger size (up to %ld) as "
          "zl's first argument or with zlmaxsize",
          mode.name, count, max_size, kMostAtoms);
    return false;
}

bool fits(const t_zl* x, long count) { return fits(*x->mode, count, x->max_size); }

// The argument after the mode: a list mode's list must fit.
bool argument_fits(const ModeInfo& mode, long argc, long max_size) {
    // Modes without a list parameter pass with any number of arguments, because set_mode reads at
    // most the first one.
    return mode.parameter != Parameter::list || fits(mode, argc, max_size);
}

// `items` may point into `input` or `stored`. Sending from a copy keeps the list steady if the
// output leads back into this object and changes them.
void send_list(void* outlet, const t_atom* items, long count) {
    ScratchAtoms copy(count);
    std::copy(items, items + count, copy.data());
    send_list_items(outlet, count, copy.data());
}

void send_int(void* outlet, long value) { outlet_int(outlet, value); }

// The number as the mode reads it: group, iter and stream sizes 1 to the
// maximum size (a list never holds more, and a window or group never grows
// past it; stream's negative for reversed, so that its negation is a size),
// any other number within 32 bits.
void set_number(t_zl* x, long number) {
    // With a maximum of 256, a group size of 0 becomes 1 and 1000 becomes 256; a stream size of
    // -1000 becomes -256. Both `mode` and `max_size` must already hold their new values when this
    // is called.
    Mode mode = x->mode->mode;
    long most = x->max_size;
    if (mode == Mode::group || mode == Mode::iter)
        number = std::clamp(number, 1L, most);
    else if (mode == Mode::stream)
        number = number == 0 ? 1 : std::clamp(number, -most, most);
    else
        number = std::clamp<long>(number, INT32_MIN, INT32_MAX);
    x->number = static_cast<int32_t>(number);
}

// Drops everything the object held, then starts the new mode. The arguments are not checked here,
// so callers run argument_fits first; otherwise a refused list would come after the old state was
// already gone.
void set_mode(t_zl* x, const ModeInfo* mode, long argc, const t_atom* argv) {
    x->mode = mode;
    x->input->clear();
    x->stored->clear();
    x->entries->clear();
    x->has_input = 0;
    // The default goes in first, so a mode given no argument still has a valid number. With a
    // maximum of 256, group starts at 256. set_number clamps by x->mode, which is why that is
    // assigned above.
    set_number(x, mode->default_number < 0 ? x->max_size : mode->default_number);
    if (argc == 0) return;
    if (mode->parameter == Parameter::number) set_number(x, atom_getlong(&argv[0]));
    if (mode->parameter == Parameter::list) x->stored->assign(argv, argv + argc);
}

// Items of `a` for which `keep` holds, sent from the left outlet.
template <class Keep>
void send_kept(t_zl* x, const t_atom* a, long count, Keep keep) {
    // At most every item is kept, so a buffer of `count` is enough. Kept items stay in their
    // incoming order.
    ScratchAtoms kept(count);
    long n = 0;
    for (long i = 0; i < count; ++i)
        if (keep(a[i], i)) kept.data()[n++] = a[i];
    send_list_items(x->left_outlet, n, kept.data());
}

void send_sum(t_zl* x, const t_atom* a, long count) {
    // One item that isn't an int makes the result a float: 1 2 3 gives the int 6, 1 2.5 gives the
    // float 3.5. An empty list counts as all ints and gives the int 0.
    bool all_ints = std::all_of(a, a + count, [](const t_atom& item) { return item.a_type == A_LONG; });
    double sum = 0;
    for (long i = 0; i < count; ++i) sum += atom_getfloat(&a[i]);
    if (all_ints)
        outlet_int(x->left_outlet, to_int(sum));
    else
        outlet_float(x->left_outlet, sum);
}

// An odd count sends the middle atom itself, with its type. An even count sends a float, the mean
// of the two middle ones: 4 1 3 2 sorts to 1 2 3 4, `middle` points at 3, and (2 + 3) / 2 gives
// 2.5. An empty list sends nothing.
void send_median(t_zl* x, const t_atom* a, long count) {
    if (count == 0) return;
    ScratchAtoms sorted(count);
    std::copy(a, a + count, sorted.data());
    std::sort(sorted.data(), sorted.data() + count, sorts_before);
    const t_atom* middle = sorted.data() + count / 2;
    if (count % 2 == 1) return send_list(x->left_outlet, middle, 1);
    outlet_float(x->left_outlet, (atom_getfloat(middle - 1) + atom_getfloat(middle)) / 2);
}

// sort: right outlet the positions (from 0) the sorted items came from.
void send_sorted(t_zl* x, const t_atom* a, long count) {
    // Positions are sorted rather than the items, so both outlets can be filled from one sort. For
    // 30 10 20 the order becomes 1 2 0 and the items 10 20 30.
    ScratchAtoms order(count);
    for (long i = 0; i < count; ++i) atom_setlong(&order.data()[i], i);
    // Only -1 sorts downwards; every other number sorts upwards.
    bool descending = x->number == -1;
    // Equal items keep their order; std::sort, unlike stable_sort, needs no
    // buffer of its own.
    std::sort(order.data(), order.data() + count, [&](const t_atom& i, const t_atom& j) {
        const t_atom& p = a[i.a_w.w_long];
        const t_atom& q = a[j.a_w.w_long];
        // Descending swaps the operands instead of negating the result. Negation would call equal
        // items "before" each other, which std::sort does not allow.
        if (descending ? sorts_before(q, p) : sorts_before(p, q)) return true;
        if (descending ? sorts_before(p, q) : sorts_before(q, p)) return false;
        // The tie goes to the lower position in both directions: 2 5 2 descending gives the order
        // 1 0 2.
        return i.a_w.w_long < j.a_w.w_long;
    });
    ScratchAtoms sorted(count);
    for (long i = 0; i < count; ++i) sorted.data()[i] = a[order.data()[i].a_w.w_long];
    // Positions go out first, so they are already in place downstream when the sorted list arrives
    // from the left outlet.
    send_list_items(x->right_outlet, count, order.data());
    send_list_items(x->left_outlet, count, sorted.data());
}

// The 1-based positions where `sub` starts in `a`, or 0 when nowhere.
void send_positions(t_zl* x, const t_atom* a, long count) {
    // Matches may overlap: looking for 1 1 in 1 1 1 gives 1 2. With nothing stored there is no
    // output at all, not even the 0.
    const AtomList& sub = *x->stored;
    long length = static_cast<long>(sub.size());
    if (length == 0) return;
    ScratchAtoms positions(count);
    long found = 0;
    // A stored list longer than the input never enters the loop, which leads to the answer 0. The
    // bound also keeps std::equal from reading past the end of `a`.
    for (long start = 0; start + length <= count; ++start)
        if (std::equal(sub.begin(), sub.end(), a + start, same_atom)) atom_setlong(&positions.data()[found++], start + 1);
    if (found == 0) return send_int(x->left_outlet, 0);
    send_list_items(x->left_outlet, found, positions.data());
}

// Sends the 1-based positions where the lists differ, or 0 when they are the same. Positions that
// only the longer list has count as differences: 1 2 3 against 1 5 gives 2 3.
void send_differences(t_zl* x, const t_atom* a, long count) {
    const AtomList& b = *x->stored;
    long longest = std::max(count, static_cast<long>(b.size()));
    ScratchAtoms positions(longest);
    long found = 0;
    for (long i = 0; i < longest; ++i)
        if (i >= count || i >= static_cast<long>(b.size()) || !same_atom(a[i], b[i]))
            atom_setlong(&positions.data()[found++], i + 1);
    if (found == 0) return send_int(x->left_outlet, 0);
    send_list_items(x->left_outlet, found, positions.data());
}

// Two lists one after the other: `a` then `b`, or interleaved.
void send_joined(t_zl* x, const t_atom* a, long count, bool interleave) {
    const AtomList& b = *x->stored;
    long total = count + static_cast<long>(b.size());
    // The total is checked before anything is built, so a result that is too long sends nothing
    // but the error.
    if (!fits(x, total)) return;
    ScratchAtoms joined(total);
    t_atom* next = joined.data();
    long i = 0;
    // Without `interleave` the loop is skipped and `i` stays 0, so the copies below join both
    // lists whole. With it, they add what is left of the longer list: 1 2 3 laced with a b gives 1
    // a 2 b 3.
    for (; interleave && i < count && i < static_cast<long>(b.size()); ++i) {
        *next++ = a[i];
        *next++ = b[i];
    }
    next = std::copy(a + i, a + count, next);
    std::copy(b.begin() + i, b.end(), next);
    send_list_items(x->left_outlet, total, joined.data());
}

// The incoming list goes out whole, followed by the stored items it lacks: 1 2 with a stored 2 3
// gives 1 2 3. Stored items are compared with `a` alone.
void send_union(t_zl* x, const t_atom* a, long count) {
    const AtomList& b = *x->stored;
    ScratchAtoms joined(count + static_cast<long>(b.size()));
    std::copy(a, a + count, joined.data());
    long n = count;
    for (const t_atom& item : b)
        if (!std::any_of(a, a + count, [&](const t_atom& held) { return same_atom(held, item); }))
            joined.data()[n++] = item;
    // The size is checked after shared items are dropped. With a maximum of 4, 1 2 3 and 3 4 pass,
    // though they hold five items together.
    if (fits(x, n)) send_list_items(x->left_outlet, n, joined.data());
}

// The item at a position (from 0; negative counts from the end), or the list
// out of the right outlet when there is none.
void send_item_at(t_zl* x, const t_atom* a, long count, long position) {
    // In a list of four, -1 becomes 3, the last item. -5 becomes -1, which is still outside and
    // sends the whole list to the right.
    if (position < 0) position += count;
    if (position < 0 || position >= count) return send_list(x->right_outlet, a, count);
    send_list(x->left_outlet, a + position, 1);
}

// The two pieces of a list, the right outlet's first.
void send_split(t_zl* x, const t_atom* a, long count, long at) {
    // A split point outside the list puts everything in one piece, and an empty piece is not sent.
    // Splitting a b c at 2 sends c from the right, then a b from the left.
    at = std::clamp(at, 0L, count);
    if (at < count) send_list(x->right_outlet, a + at, count - at);
    if (at > 0) send_list(x->left_outlet, a, at);
}

void send_group(t_zl* x) {
    AtomList& gathered = *x->input;
    // One incoming list can complete several groups: with size 3, eight items send two groups and
    // leave two gathered. A new size from the right inlet sends nothing by itself; it applies from
    // the next left list.
    while (static_cast<long>(gathered.size()) >= x->number) {
        ScratchAtoms group(x->number);
        std::copy(gathered.begin(), gathered.begin() + x->number, group.data());
        // The group leaves `gathered` before it is sent, so a list that comes back in during the
        // send joins only the items still waiting.
        gathered.erase(gathered.begin(), gathered.begin() + x->number);
        send_list_items(x->left_outlet, x->number, group.data());
    }
}

// stream: the right outlet says whether the window is full; a full window
// then goes out, reversed when the size is negative.
void send_window(t_zl* x) {
    const AtomList& window = *x->input;
    long size = std::abs(x->number);
    bool full = static_cast<long>(window.size()) == size;
    send_int(x->right_outlet, full ? 1 : 0);
    if (!full) return;
    ScratchAtoms items(size);
    if (x->number < 0)
        std::reverse_copy(window.begin(), window.end(), items.data());
    else
        std::copy(window.begin(), window.end(), items.data());
    send_list_items(x->left_outlet, size, items.data());
}

// queue and stack: the oldest (queue) or newest (stack) entry out, the count
// left out of the right outlet first.
void send_entry(t_zl* x) {
    // A bang with no entries sends nothing from either outlet. With entries A B C, queue sends the
    // count 2 and then A; stack sends 2 and then C.
    auto& entries = *x->entries;
    if (entries.empty()) return;
    bool oldest = x->mode->mode == Mode::queue;
    AtomList& entry = oldest ? entries.front() : entries.back();
    long count = static_cast<long>(entry.size());
    ScratchAtoms items(count);
    // The copy must come before the pop, which destroys the list `entry` refers to. Popping before
    // the sends also means that a bang coming back takes the next entry.
    std::copy(entry.begin(), entry.end(), items.data());
    if (oldest)
        entries.pop_front();
    else
        entries.pop_back();
    send_int(x->right_outlet, static_cast<long>(entries.size()));
    send_list_items(x->left_outlet, count, items.data());
}

// A list at the left inlet, in the current mode.
void zl_list(t_zl* x, const t_atom* a, long count) {
    // Modes that manage their own store are handled in the first switch and return there. The rest
    // record the list for a later bang, then work from `a`. `a` must not point into x->input,
    // because assigning a vector from its own range is undefined.
    Mode mode = x->mode->mode;
    switch (mode) {
    case Mode::group:
        x->input->insert(x->input->end(), a, a + count);
        return send_group(x);
    case Mode::stream: {
        AtomList& window = *x->input;
        window.insert(window.end(), a, a + count);
        long size = std::abs(x->number);
        // Only the newest `size` items stay: with size 3, a window of 1 2 3 that receives 4 5
        // becomes 3 4 5.
        if (static_cast<long>(window.size()) > size) window.erase(window.begin(), window.end() - size);
        return send_window(x);
    }
    case Mode::queue:
    case Mode::stack:
        if (!fits(x, static_cast<long>(x->entries->size()) + 1)) return;
        x->entries->emplace_back(a, a + count);
        return send_int(x->right_outlet, static_cast<long>(x->entries->size()));
    case Mode::change: {
        // The first list after a start or a clear counts as changed, even an empty one.
        bool changed = !x->has_input || !std::equal(a, a + count, x->input->begin(), x->input->end(), same_atom);
        // Stored before the sends, so a list that comes back during the output is compared with
        // this one.
        x->input->assign(a, a + count);
        x->has_input = 1;
        send_int(x->right_outlet, changed ? 1 : 0);
        if (changed) send_list(x->left_outlet, a, count);
        return;
    }
    case Mode::reg:
        x->stored->assign(a, a + count);
        return send_list(x->left_outlet, a, count);
    default: break;
    }
    x->input->assign(a, a + count);
    x->has_input = 1;
    switch (mode) {
    case Mode::iter:
        // The last piece may be short: with size 2, a b c d e goes out as a b, c d, e. An empty
        // list sends nothing.
        for (long from = 0; from < count; from += x->number)
            send_list(x->left_outlet, a + from, std::min<long>(x->number, count - from));
        return;
    case Mode::join: return send_joined(x, a, count, false);
    case Mode::lace: return send_joined(x, a, count, true);
    case Mode::len: return send_int(x->left_outlet, count);
    // For 0 the position passed is `count`, which is out of range on purpose, so send_item_at
    // sends the whole list to the right.
    case Mode::nth:
        // From 1, or from the end when negative; 0 is no item.
        return send_item_at(x, a, count, x->number > 0 ? x->number - 1 : x->number < 0 ? x->number : count);
    case Mode::mth: return send_item_at(x, a, count, x->number);
    case Mode::rev: {
        ScratchAtoms reversed(count);
        std::reverse_copy(a, a + count, reversed.data());
        return send_list_items(x->left_outlet, count, reversed.data());
    }
    case Mode::rot: {
        ScratchAtoms rotated(count);
        // C++ remainders take the sign of the dividend, so `count` is added before the second
        // remainder. With -1 and four items, item 0 lands at (-1 + 4) % 4 = 3, turning 1 2 3 4
        // into 2 3 4 1.
        for (long i = 0; count > 0 && i < count; ++i) rotated.data()[((i + x->number) % count + count) % count] = a[i];
        return send_list_items(x->left_outlet, count, rotated.data());
    }
    case Mode::scramble: {
        ScratchAtoms shuffled(count);
        std::copy(a, a + count, shuffled.data());
        // Only the copy is shuffled; `input` keeps the original order. The generator moves on with
        // each use, so a bang usually gives a different order.
        std::shuffle(shuffled.data(), shuffled.data() + count, scramble_order());
        return send_list_items(x->left_outlet, count, shuffled.data());
    }
    case Mode::slice: return send_split(x, a, count, x->number);
    // The number counts from the end: 1 with a b c splits at 2, sending c from the right and a b
    // from the left.
    case Mode::ecils: return send_split(x, a, count, count - x->number);
    case Mode::delace: {
        ScratchAtoms odd(count), even(count);
        // Items alternate between the buffers, beginning with `odd`: a b c d e gives a c e and b
        // d. The rounded-up half below gives `odd` the extra item.
        for (long i = 0; i < count; ++i) (i % 2 == 0 ? odd : even).data()[i / 2] = a[i];
        if (count > 1) send_list_items(x->right_outlet, count / 2, even.data());
        if (count > 0) send_list_items(x->left_outlet, (count + 1) / 2, odd.data());
        return;
    }
    case Mode::sub: return send_positions(x, a, count);
    case Mode::compare: return send_differences(x, a, count);
    case Mode::sum: return send_sum(x, a, count);
    case Mode::median: return send_median(x, a, count);
    case Mode::sort: return send_sorted(x, a, count);
    case Mode::union_: return send_union(x, a, count);
    case Mode::sect:
        return send_kept(x, a, count, [&](const t_atom& item, long) { return contains(*x->stored, item); });
    case Mode::filter:
    case Mode::unique:
        return send_kept(x, a, count, [&](const t_atom& item, long) { return !contains(*x->stored, item); });
    case Mode::thin:
        // An item is kept if none before it is the same, so first occurrences stay in order: a b a
        // c b gives a b c.
        return send_kept(x, a, count, [&](const t_atom& item, long i) {
            return std::none_of(a, a + i, [&](const t_atom& earlier) { return same_atom(earlier, item); });
        });
    case Mode::lookup:
    case Mode::indexmap: {
        // lookup: the input holds the positions, into the stored list;
        // indexmap: the stored list holds the positions, into the input.
        bool lookup = mode == Mode::lookup;
        const t_atom* positions = lookup ? a : x->stored->data();
        long position_count = lookup ? count : static_cast<long>(x->stored->size());
        const t_atom* source = lookup ? x->stored->data() : a;
        long source_count = lookup ? static_cast<long>(x->stored->size()) : count;
        ScratchAtoms picked(position_count);
        long n = 0;
        for (long i = 0; i < position_count; ++i) {
            long position = atom_getlong(&positions[i]);
            // Positions count from 0. Symbols, negative positions and those past the end are
            // skipped without leaving a gap: lookup of 2 0 5 in a stored a b c gives c a.
            if (positions[i].a_type != A_SYM && position >= 0 && position < source_count)
                picked.data()[n++] = source[position];
        }
        if (n > 0) send_list_items(x->left_outlet, n, picked.data());
        return;
    }
    case Mode::swap: {
        const AtomList& pair = *x->stored;
        // Without two stored positions the list passes through unchanged, as it does when either
        // position is outside it. A stored 0 2 turns a b c into c b a.
        if (pair.size() < 2) return send_list(x->left_outlet, a, count);
        long i = atom_getlong(&pair[0]), j = atom_getlong(&pair[1]);
        ScratchAtoms swapped(count);
        std::copy(a, a + count, swapped.data());
        if (i >= 0 && i < count && j >= 0 && j < count) std::swap(swapped.data()[i], swapped.data()[j]);
        return send_list_items(x->left_outlet, count, swapped.data());
    }
    default: return;
    }
}

// A bang: what each mode holds goes out; the others treat their last list
// again.
void zl_bang(t_zl* x) {
    switch (x->mode->mode) {
    case Mode::group: {
        long count = static_cast<long>(x->input->size());
        if (count == 0) return;
        ScratchAtoms items(count);
        std::copy(x->input->begin(), x->input->end(), items.data());
        // Cleared before the send, so the incomplete group goes out once and anything that comes
        // back starts a new one.
        x->input->clear();
        return send_list_items(x->left_outlet, count, items.data());
    }
    case Mode::stream: return send_window(x);
    case Mode::queue:
    case Mode::stack: return send_entry(x);
    case Mode::reg:
        if (!x->stored->empty()) send_list(x->left_outlet, x->stored->data(), static_cast<long>(x->stored->size()));
        return;
    // A bang repeats the last list without comparing it and without a flag from the right outlet.
    case Mode::change:
        if (x->has_input) send_list(x->left_outlet, x->input->data(), static_cast<long>(x->input->size()));
        return;
    // Before any list has come, len answers 0 where the modes under `default` stay silent.
    case Mode::len:
        if (!x->has_input) return send_int(x->left_outlet, 0);
        break;
    default:
        if (!x->has_input) return;
    }
    long count = static_cast<long>(x->input->size());
    // zl_list assigns its argument to x->input, so the held list has to be handed over as a copy.
    ScratchAtoms items(count);
    std::copy(x->input->begin(), x->input->end(), items.data());
    zl_list(x, items.data(), count);
}

void zl_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_zl*>(object);
    bool right = proxy_getinlet(object) == 1;
    if (in.selector == symbols().bang && !right) return zl_bang(x);
    long count = item_count(in);
    // Checked for both inlets before anything is stored, so a list that is too long leaves the
    // object as it was.
    if (!fits(x, count)) return;
    ScratchAtoms items(count);
    for (long i = 0; i < count; ++i) items.data()[i] = item_at(in, i);
    if (!right) return zl_list(x, items.data(), count);
    // A leading symbol leaves the number alone. The right inlet only stores; the new value shows
    // with the next left list or bang.
    if (x->mode->parameter == Parameter::number && count > 0 && items.data()[0].a_type != A_SYM)
        set_number(x, to_long(is_number_message(in) ? in.number : atom_getfloat(&items.data()[0])));
    if (x->mode->parameter == Parameter::list) x->stored->assign(items.data(), items.data() + count);
}

// "mode NAME [ARGUMENT...]"
void zl_mode(t_zl* x, t_symbol*, long argc, t_atom* argv) {
    const ModeInfo* mode = argc > 0 && argv[0].a_type == A_SYM ? mode_named(atom_getsym(&argv[0])) : nullptr;
    if (!mode) return error("zl: mode needs the name of a mode, such as group, iter, join, len, nth or slice");
    // argv[0] is the mode's name, so only what follows it is counted and passed on. A refused
    // argument leaves the old mode and its contents in place.
    if (argument_fits(*mode, argc - 1, x->max_size)) set_mode(x, mode, argc - 1, argv + 1);
}

void zl_clear(t_zl* x) {
    x->input->clear();
    x->entries->clear();
    x->has_input = 0;
    // In reg the stored list is the content, so it goes too. In the other modes it is the
    // parameter, such as join's second list, and it survives the clear.
    if (x->mode->mode == Mode::reg) x->stored->clear();
}

bool valid_max_size(long size) {
    if (size >= 1 && size <= kMostAtoms) return true;
    error("zl: the maximum size must be 1 to %ld, not %ld", kMostAtoms, size);
    return false;
}

void zl_max_size(t_zl* x, long size) {
    if (!valid_max_size(size)) return;
    // Must be worked out before max_size changes. A group size equal to the old maximum follows
    // the new one, so 256 of 256 becomes 512 of 512, while a group size of 4 stays 4.
    bool number_is_max = x->mode->default_number < 0 && x->number == x->max_size;
    x->max_size = static_cast<int32_t>(size);
    // Setting the number again clamps it to a smaller maximum: an iter size of 100 becomes 50 when
    // the maximum drops to 50.
    set_number(x, number_is_max ? x->max_size : x->number);
}

// Comparisons here are exact: a tolerance is accepted and has no effect.
void zl_fuzzy(t_zl*, double) {}

// "zl [SIZE] MODE [ARGUMENT...]"; the dotted classes have their mode in
// their name and take only the argument.
template <std::size_t Index>
void* zl_new(t_symbol*, long argc, t_atom* argv) {
    // Index 0 is plain zl, which reads its mode from the arguments. Any other index fixes the mode
    // at compile time, so all its arguments belong to the mode.
    const ModeInfo* mode = Index > 0 ? &kModes[Index - 1] : nullptr;
    long max_size = kDefaultMaxSize;
    if (!mode) {
        // Only an int is taken as the size. It is stepped over, so the mode's name is then first.
        if (argc > 0 && argv[0].a_type == A_LONG) {
            max_size = atom_getlong(argv);
            if (!valid_max_size(max_size)) return nullptr;
            ++argv, --argc;
        }
        if (argc > 0 && argv[0].a_type == A_SYM) mode = mode_named(atom_getsym(argv));
        if (!mode) {
            error("zl: needs a mode after its size, such as group, iter, join, len, nth or slice");
            return nullptr;
        }
        ++argv, --argc;
    }
    // Refusing before newobject means there is nothing to clean up on this path.
    if (!argument_fits(*mode, argc, max_size)) return nullptr;
    auto* x = static_cast<t_zl*>(newobject(zl_class_slots[Index]));
    x->proxy = proxy_new(x, 1, nullptr);
    // Outlets are created from right to left, so the one made last is the leftmost.
    x->right_outlet = outlet_new(x, nullptr);
    x->left_outlet = outlet_new(x, nullptr);
    x->input = new AtomList;
    x->stored = new AtomList;
    x->entries = new std::deque<AtomList>;
    x->max_size = static_cast<int32_t>(max_size);
    // Comes last because it clears the three containers and reads max_size, so all of them must
    // exist by now.
    set_mode(x, mode, argc, argv);
    return x;
}

// Releases what zl_new made. `mode` is left alone, since it points into the static table.
void zl_free(t_zl* x) {
    freeobject(x->proxy);
    delete x->input;
    delete x->stored;
    delete x->entries;
}

// Each instantiation fills its own class slot, which zl_new<Index> reads when it makes an object.
// Everything but the creator and the slot is shared by all the classes.
template <std::size_t Index>
int zl_main() {
    setup(&zl_class_slots[Index], (creator_fn)zl_new<Index>, (method)zl_free, sizeof(t_zl), nullptr, A_GIMME, 0);
    add_every_message<zl_any>();
    addmess((method)zl_mode, "mode", A_GIMME, 0);
    addmess((method)zl_clear, "zlclear", 0);
    addmess((method)zl_max_size, "zlmaxsize", A_LONG, 0);
    addmess((method)zl_fuzzy, "fuzzy", A_FLOAT, 0);
    return 0;
}

template <std::size_t... I>
constexpr std::array<ClassEntry, kModes.size() + 1> make_entries(std::index_sequence<I...>) {
    // The I + 1 pairs with kModes[Index - 1] in zl_new: "zl.change" is kModes[0], gets zl_main<1>,
    // and zl_new<1> looks up kModes[0] again.
    return {ClassEntry{"zl", zl_main<0>}, ClassEntry{kModes[I].class_name, zl_main<I + 1>}...};
}

constexpr auto entries = make_entries(std::make_index_sequence<kModes.size()>());

}  // namespace

// The span views a static array, so it stays valid after the call.
std::span<const ClassEntry> zl_classes() { return entries; }

}  // namespace sprung::objects
