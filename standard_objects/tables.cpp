// table and the itable box: an array of ints, by default 128 of them at
// addresses 0 … 127. Tables of one name share their values; an unnamed one
// keeps its own. A value that arrives at the right inlet waits to be stored
// at the next address that arrives at the left.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"
#include "standard_objects/random_draws.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace sprung::objects {
namespace {

// The values of a table, held by every table of its name.
struct TableStore {
    t_symbol* name;  // null for an unnamed table's own store
    std::vector<int32_t> values;
    long users;
};

#pragma pack(push, 2)
struct t_table {
    t_object header;
    void* proxy;
    void* value_outlet;
    void* edit_outlet;  // edits made in the window: never sent headless
    TableStore* store;
    int32_t pending;  // the value waiting for an address
    int32_t pointer;  // goto, next, prev
    int32_t load_at;  // the next address in load mode
    int16_t has_pending;
    int16_t loading;
};
#pragma pack(pop)

t_class* table_class;
t_class* itable_class;

constexpr long kDefaultSize = 128;
constexpr long kLargestSize = 1L << 24;
// What a bang's quantile draws from: 0 … 32767.
constexpr long kQuantileScale = 32768;

// The named stores of a kernel; a store goes when its last table does.
struct NamedStores {
    std::vector<std::unique_ptr<TableStore>> stores;
};
std::vector<std::unique_ptr<TableStore>>& named_stores() { return kernel_local<NamedStores>(*Kernel::current()).stores; }

TableStore* attach_store(t_symbol* name) {
    auto& stores = named_stores();
    if (name) {
        for (auto& store : stores)
            if (store->name == name) return ++store->users, store.get();
    }
    auto store = std::make_unique<TableStore>(TableStore{name, std::vector<int32_t>(kDefaultSize, 0), 1});
    TableStore* made = store.get();
    stores.push_back(std::move(store));
    return made;
}

void detach_store(TableStore* store) {
    if (--store->users > 0) return;
    auto& stores = named_stores();
    std::erase_if(stores, [&](const auto& held) { return held.get() == store; });
}

long size_of(const t_table* x) { return static_cast<long>(x->store->values.size()); }

// Addresses out of the table are held at its ends.
long address(const t_table* x, double at) { return std::clamp<long>(to_long(at), 0, size_of(x) - 1); }

int32_t& value_at(t_table* x, double at) { return x->store->values[address(x, at)]; }

void send_value(t_table* x, long value) { outlet_int(x->value_outlet, value); }

void table_store(t_table* x, double at, double value) { value_at(x, at) = to_int(value); }

// Left: an address to read, or to store at when a value waits; in load
// mode the next value in turn. Right: the value that waits.
void table_number(t_table* x, double number) {
    if (proxy_getinlet(&x->header) == 1) {
        x->pending = to_int(number);
        x->has_pending = 1;
        return;
    }
    if (x->loading) {
        if (x->load_at < size_of(x)) x->store->values[x->load_at++] = to_int(number);
        return;
    }
    if (x->has_pending) {
        x->has_pending = 0;
        return table_store(x, number, x->pending);
    }
    send_value(x, value_at(x, number));
}

// The first address where the running sum passes n × sum ÷ 32768, so that
// an address holding 0 is never the answer while others hold more.
void table_quantile_of(t_table* x, double fraction) {
    const auto& values = x->store->values;
    double total = 0;
    for (int32_t value : values) total += value;
    double target = fraction * total;
    double running = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        running += values[i];
        if (running > target) return send_value(x, static_cast<long>(i));
    }
    send_value(x, size_of(x) - 1);
}

void table_quantile(t_table* x, double n) { table_quantile_of(x, n / kQuantileScale); }
void table_fquantile(t_table* x, double f) { table_quantile_of(x, f); }

void table_bang(t_table* x) { table_quantile(x, static_cast<double>(run_draw() % kQuantileScale)); }

void table_list(t_table* x, t_symbol*, long argc, t_atom* argv) {
    if (argc >= 2) return table_store(x, atom_getfloat(&argv[0]), atom_getfloat(&argv[1]));
    if (argc == 1) table_number(x, atom_getfloat(&argv[0]));
}

// set A v1 v2 …: from address A on, as far as the table goes.
void table_set(t_table* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 1) return;
    long at = address(x, atom_getfloat(&argv[0]));
    for (long i = 1; i < argc && at < size_of(x); ++i) x->store->values[at++] = to_int(atom_getfloat(&argv[i]));
}

// The values a patch saved with the box, from address 0 on.
void table_data(t_table* x, t_symbol*, long argc, t_atom* argv) {
    long count = std::min(argc, size_of(x));
    for (long i = 0; i < count; ++i) x->store->values[i] = to_int(atom_getfloat(&argv[i]));
}

void table_const(t_table* x, double value) { std::fill(x->store->values.begin(), x->store->values.end(), to_int(value)); }
void table_clear(t_table* x) { table_const(x, 0); }

void table_dump(t_table* x) {
    for (long i = 0; i < size_of(x); ++i) send_value(x, x->store->values[i]);
}

void table_goto(t_table* x, double at) { x->pointer = static_cast<int32_t>(address(x, at)); }

// next and prev send the value under the pointer, then move it, wrapping.
template <int Step>
void table_step(t_table* x) {
    long at = std::min<long>(x->pointer, size_of(x) - 1);
    x->pointer = static_cast<int32_t>((at + Step + size_of(x)) % size_of(x));
    send_value(x, x->store->values[at]);
}

// The first address whose value is at least v; the last one when none is.
void table_inv(t_table* x, double v) {
    const auto& values = x->store->values;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] >= v) return send_value(x, static_cast<long>(i));
    send_value(x, size_of(x) - 1);
}

void table_sum(t_table* x) {
    int64_t total = 0;
    for (int32_t value : x->store->values) total += value;
    send_value(x, static_cast<int32_t>(total));
}

void table_length(t_table* x) { send_value(x, size_of(x)); }
void table_min(t_table* x) {
    send_value(x, *std::min_element(x->store->values.begin(), x->store->values.end()));
}
void table_max(t_table* x) {
    send_value(x, *std::max_element(x->store->values.begin(), x->store->values.end()));
}

void table_load(t_table* x) {
    x->loading = 1;
    x->load_at = 0;
}
void table_normal(t_table* x) { x->loading = 0; }
void table_cancel(t_table* x) { x->has_pending = 0; }

// Bits `start` … start+n-1 of the value at A (bit 0 the least significant).
uint32_t bit_mask(long start, long n) {
    if (start < 0 || start > 31 || n <= 0) return 0;
    uint64_t bits = n >= 32 ? 0xffffffffULL : ((1ULL << n) - 1);
    return static_cast<uint32_t>((bits << start) & 0xffffffffULL);
}

void table_getbits(t_table* x, double at, double start, double n) {
    uint32_t mask = bit_mask(to_long(start), to_long(n));
    auto value = static_cast<uint32_t>(value_at(x, at));
    send_value(x, mask == 0 ? 0 : static_cast<int32_t>((value & mask) >> to_long(start)));
}

void table_setbits(t_table* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 4) return error("table: setbits takes an address, a first bit, a count of bits and a value");
    long start = atom_getlong(&argv[1]);
    uint32_t mask = bit_mask(start, atom_getlong(&argv[2]));
    if (mask == 0) return;
    int32_t& slot = value_at(x, atom_getfloat(&argv[0]));
    auto bits = static_cast<uint32_t>(atom_getlong(&argv[3])) << start;
    slot = static_cast<int32_t>((static_cast<uint32_t>(slot) & ~mask) | (bits & mask));
}

// send NAME A: the value at A to the receive objects of that name.
void table_send(t_table* x, t_symbol* name, double at) {
    t_atom value;
    set_int_atom(&value, value_at(x, at));
    name_send(name, symbols().int_, 1, &value);
}

// size N: every table of the name holds N values; those kept keep theirs.
void table_size(t_table* x, double size) {
    long count = to_long(size);
    if (count < 1 || count > kLargestSize)
        return error("table: a size is a whole number from 1 to %ld, not %g", kLargestSize, size);
    x->store->values.resize(static_cast<std::size_t>(count), 0);
    x->pointer = std::min<int32_t>(x->pointer, static_cast<int32_t>(count - 1));
}

// refer NAME (and the saved `name` of an itable): share that name's values.
void table_refer(t_table* x, t_symbol* name) {
    if (name == symbols().empty || name == x->store->name) return;
    detach_store(x->store);
    x->store = attach_store(name);
}

// Files, the editor window and what only shows are not part of a headless
// run.
void table_ignore(t_table*, t_symbol*, long, t_atom*) {}

template <t_class** Slot>
void* table_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_table*>(newobject(*Slot));
    x->proxy = proxy_new(x, 1, nullptr);
    x->edit_outlet = outlet_new(x, "bang");
    x->value_outlet = outlet_new(x, "int");
    t_symbol* name = argc > 0 && argv[0].a_type == A_SYM ? atom_getsym(&argv[0]) : nullptr;
    x->store = attach_store(name);
    return x;
}

void table_free(t_table* x) {
    freeobject(x->proxy);
    detach_store(x->store);
}

template <t_class** Slot>
int table_main() {
    setup(Slot, (creator_fn)table_new<Slot>, (method)table_free, sizeof(t_table), nullptr, A_GIMME, 0);
    addbang((method)table_bang);
    addfloat((method)table_number);
    addmess((method)table_list, "list", A_GIMME, 0);
    addmess((method)table_set, "set", A_GIMME, 0);
    addmess((method)table_data, "table_data", A_GIMME, 0);
    addmess((method)table_const, "const", A_DEFFLOAT, 0);
    addmess((method)table_clear, "clear", 0);
    addmess((method)table_dump, "dump", 0);
    addmess((method)table_goto, "goto", A_DEFFLOAT, 0);
    addmess((method)table_step<1>, "next", 0);
    addmess((method)table_step<-1>, "prev", 0);
    addmess((method)table_inv, "inv", A_DEFFLOAT, 0);
    addmess((method)table_quantile, "quantile", A_DEFFLOAT, 0);
    addmess((method)table_fquantile, "fquantile", A_DEFFLOAT, 0);
    addmess((method)table_sum, "sum", 0);
    addmess((method)table_length, "length", 0);
    addmess((method)table_min, "min", 0);
    addmess((method)table_max, "max", 0);
    addmess((method)table_load, "load", 0);
    addmess((method)table_normal, "normal", 0);
    addmess((method)table_cancel, "cancel", 0);
    addmess((method)table_getbits, "getbits", A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addmess((method)table_setbits, "setbits", A_GIMME, 0);
    addmess((method)table_send, "send", A_SYM, A_DEFFLOAT, 0);
    addmess((method)table_size, "size", A_DEFFLOAT, 0);
    addmess((method)table_refer, "refer", A_SYM, 0);
    addmess((method)table_refer, "name", A_SYM, 0);
    for (const char* name : {"range", "signed", "embed", "setresizes", "notename", "read", "write", "flags", "open",
                             "wclose", "penciltool", "linetool", "selecttool", "handtool"})
        addmess((method)table_ignore, name, A_GIMME, 0);
    return 0;
}

const ClassEntry entries[] = {{"table", table_main<&table_class>}, {"itable", table_main<&itable_class>}};

}  // namespace

std::span<const ClassEntry> table_classes() { return entries; }

}  // namespace sprung::objects
