// Objects that keep messages under a name: value/v and pv share one message
// between every object of the same name, coll an indexed store of them.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include "sprung/kernel.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace sprung::objects {
namespace {

using AtomList = std::vector<t_atom>;

// The message that every value (or pv) of one name holds.
struct SharedValue {
    t_symbol* selector = nullptr;  // none: nothing stored yet
    AtomList atoms;
    std::vector<t_object*> members;  // the first listens to the name
};

// One coll entry: its address (an int or a symbol) and its data.
struct CollEntry {
    t_atom address;
    AtomList data;
};

// What every coll of one name holds.
struct SharedColl {
    std::vector<CollEntry> entries;  // int addresses in order, symbol ones after
    long users = 0;
};

#pragma pack(push, 2)
struct t_value {
    t_object header;
    void* outlet;
    SharedValue* shared;
    t_symbol* name;
};

struct t_coll {
    t_object header;
    void* data_outlet;
    void* address_outlet;
    void* done_outlet;
    void* end_outlet;
    SharedColl* shared;
    t_symbol* name;
    int32_t current;  // the entry next and prev move from; -1 before the first
};
#pragma pack(pop)

t_class* value_class;
t_class* v_class;
t_class* pv_class;
t_class* coll_class;

// Shared by name within a kernel; node-based maps, so that the records stay
// where they are.
struct SharedStores {
    std::unordered_map<t_symbol*, SharedValue> values;
    std::unordered_map<t_symbol*, SharedValue> private_values;
    std::unordered_map<t_symbol*, SharedColl> colls;
};
SharedStores& stores() { return kernel_local<SharedStores>(*Kernel::current()); }

void value_store(SharedValue& shared, t_symbol* selector, long argc, const t_atom* argv) {
    shared.selector = selector;
    shared.atoms.assign(argv, argv + argc);
}

// A message sent to the name (`; NAME message` in a message box).
void value_remote(t_value* x, t_symbol* selector, long argc, t_atom* argv) {
    if (fits_in_message("value", argc)) value_store(*x->shared, selector, argc, argv);
}

void value_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_value*>(object);
    SharedValue& shared = *x->shared;
    if (in.selector != symbols().bang) return value_store(shared, in.selector, in.argc, in.argv);
    if (!shared.selector) return;
    // A copy: what it reaches may store a new message meanwhile.
    long count = static_cast<long>(shared.atoms.size());
    ScratchAtoms atoms(count);
    std::copy(shared.atoms.begin(), shared.atoms.end(), atoms.data());
    send_incoming(x->outlet, incoming(shared.selector, count, atoms.data()));
}

// pv: "status" says how many share its name.
void pv_status(t_value* x) {
    post("pv %s: %ld objects share it", x->name->s_name, static_cast<long>(x->shared->members.size()));
}

// "value NAME [CONTENTS...]": the contents, when given, replace what the name
// holds.
template <t_class** Slot, bool Private>
void* value_new(t_symbol* class_name, long argc, t_atom* argv) {
    if (argc < 1 || argv[0].a_type != A_SYM) {
        error("%s: needs a name as its first argument", class_name->s_name);
        return nullptr;
    }
    auto* x = static_cast<t_value*>(newobject(*Slot));
    x->outlet = outlet_new(x, nullptr);
    x->name = atom_getsym(&argv[0]);
    x->shared = &(Private ? stores().private_values : stores().values)[x->name];
    x->shared->members.push_back(&x->header);
    if (!Private && x->shared->members.size() == 1) receiver_add(x->name, &x->header, (method)value_remote);
    if (argc > 1) {
        Incoming contents = message_of_items(argc - 1, argv + 1);
        value_store(*x->shared, contents.selector, contents.argc, contents.argv);
    }
    return x;
}

template <bool Private>
void value_free(t_value* x) {
    auto& by_name = Private ? stores().private_values : stores().values;
    std::vector<t_object*>& members = x->shared->members;
    bool listened = members.front() == &x->header;
    std::erase(members, &x->header);
    if (members.empty()) {
        by_name.erase(x->name);
    } else if (!Private && listened) {
        receiver_remove(x->name, &x->header);
        receiver_add(x->name, members.front(), (method)value_remote);
    }
}

template <t_class** Slot, bool Private>
int value_main() {
    setup(Slot, (creator_fn)value_new<Slot, Private>, (method)value_free<Private>, sizeof(t_value), nullptr, A_GIMME,
          0);
    add_every_message<value_any>();
    if (Private) addmess((method)pv_status, "status", 0);
    return 0;
}

// coll.
bool same_address(const t_atom& a, const t_atom& b) {
    if ((a.a_type == A_SYM) != (b.a_type == A_SYM)) return false;
    return a.a_type == A_SYM ? a.a_w.w_sym == b.a_w.w_sym : a.a_w.w_long == b.a_w.w_long;
}

// An address from a message item: a float truncated to an int.
t_atom address_of(const t_atom& item) {
    t_atom address = item;
    if (item.a_type == A_FLOAT) atom_setlong(&address, atom_getlong(&item));
    return address;
}

long find_entry(const t_coll* x, const t_atom& address) {
    const auto& entries = x->shared->entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (same_address(entries[i].address, address)) return static_cast<long>(i);
    return -1;
}

// Where a new int address goes: before the first larger int address.
std::size_t insertion_point(const t_coll* x, const t_atom& address) {
    const auto& entries = x->shared->entries;
    if (address.a_type == A_SYM) return entries.size();
    auto later = std::find_if(entries.begin(), entries.end(), [&](const CollEntry& entry) {
        return entry.address.a_type == A_SYM || entry.address.a_w.w_long > address.a_w.w_long;
    });
    return static_cast<std::size_t>(later - entries.begin());
}

void coll_store_at(t_coll* x, const t_atom& address, const t_atom* data, long count) {
    if (count == 0) return error("coll: storing at an address needs data after it");
    if (!fits_in_message("coll", count + 1)) return;
    long found = find_entry(x, address);
    auto& entries = x->shared->entries;
    if (found >= 0) return entries[found].data.assign(data, data + count);
    entries.insert(entries.begin() + static_cast<long>(insertion_point(x, address)), {address, AtomList(data, data + count)});
}

void coll_send_data(t_coll* x, long index) {
    const AtomList& data = x->shared->entries[index].data;
    long count = static_cast<long>(data.size());
    ScratchAtoms items(count);
    std::copy(data.begin(), data.end(), items.data());
    send_list_items(x->data_outlet, count, items.data());
}

// An entry with its address: the address out of the second outlet first.
// Stepping with next and prev, a symbol address goes out as 0.
void coll_send_entry(t_coll* x, long index, bool stepping = false) {
    t_atom address = x->shared->entries[index].address;
    if (stepping && address.a_type == A_SYM) atom_setlong(&address, 0);
    send_list_items(x->address_outlet, 1, &address);
    coll_send_data(x, index);
}

void coll_look_up(t_coll* x, const t_atom& address) {
    long found = find_entry(x, address_of(address));
    if (found >= 0) coll_send_data(x, found);
}

void coll_step(t_coll* x, long step);

// A number or symbol looks up its address; so does any other word, with
// what follows it ignored. A list stores its data at the number it starts
// with.
void coll_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_coll*>(object);
    if (in.selector == symbols().bang) return coll_step(x, 1);
    if (selector_is_item(in) || in.selector == symbols().symbol || in.argc == 1) {
        if (item_count(in) == 0) return;
        return coll_look_up(x, item_at(in, 0));
    }
    if (in.argc == 0) return;
    coll_store_at(x, address_of(in.argv[0]), in.argv + 1, in.argc - 1);
}

void coll_store(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 1) return error("coll: store needs an address and data");
    coll_store_at(x, address_of(argv[0]), argv + 1, argc - 1);
}

// Moves the int addresses from `from` on by `step`.
// Addresses held at the ends of the int range rather than wrapped.
void shift_addresses(t_coll* x, long from, long step) {
    using Address = decltype(t_atom{}.a_w.w_long);
    for (CollEntry& entry : x->shared->entries) {
        if (entry.address.a_type != A_LONG || entry.address.a_w.w_long < from) continue;
        long moved = static_cast<long>(entry.address.a_w.w_long) + step;
        entry.address.a_w.w_long = static_cast<Address>(
            std::clamp<long>(moved, std::numeric_limits<Address>::min(), std::numeric_limits<Address>::max()));
    }
}

void coll_insert(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 2 || argv[0].a_type == A_SYM) return error("coll: insert needs an int address and data");
    t_atom address = address_of(argv[0]);
    if (find_entry(x, address) >= 0) shift_addresses(x, address.a_w.w_long, 1);
    coll_store_at(x, address, argv + 1, argc - 1);
}

void coll_remove_entry(t_coll* x, const t_atom& address) {
    long found = find_entry(x, address);
    if (found < 0) return;
    x->shared->entries.erase(x->shared->entries.begin() + found);
    if (x->current >= found) --x->current;
}

void coll_remove(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    if (argc > 0) coll_remove_entry(x, address_of(argv[0]));
}

// "delete N": remove N and move the int addresses above it down by one.
void coll_delete(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 1 || argv[0].a_type == A_SYM) return error("coll: delete needs an int address");
    t_atom address = address_of(argv[0]);
    coll_remove_entry(x, address);
    shift_addresses(x, static_cast<long>(address.a_w.w_long) + 1, -1);
}

void coll_clear(t_coll* x) {
    x->shared->entries.clear();
    x->current = -1;
}

// Every entry, then a bang out of the last outlet.
void coll_dump(t_coll* x) {
    // By index: what it reaches may change the entries.
    for (std::size_t i = 0; i < x->shared->entries.size(); ++i) coll_send_entry(x, static_cast<long>(i));
    outlet_bang(x->end_outlet);
}

// "next" (and bang) and "prev" step through the entries, wrapping round
// without a mark.
void coll_step(t_coll* x, long step) {
    long count = static_cast<long>(x->shared->entries.size());
    if (count == 0) return;
    long next = x->current + step;
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
    x->current = static_cast<int32_t>(next);
    coll_send_entry(x, next, true);
}

void coll_next(t_coll* x) { coll_step(x, 1); }
void coll_prev(t_coll* x) {
    if (x->current < 0) x->current = 0;
    coll_step(x, -1);
}

// "goto ADDRESS": that entry becomes the current one; no output.
void coll_goto(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 1) return;
    long found = find_entry(x, address_of(argv[0]));
    if (found < 0) return error("coll: goto: no entry has that address");
    x->current = static_cast<int32_t>(found) - 1;
}

// "nth ADDRESS I": item I (from 1) of the data at the address.
void coll_nth(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 2) return error("coll: nth needs an address and an item number");
    long found = find_entry(x, address_of(argv[0]));
    long item = atom_getlong(&argv[1]);
    if (found < 0) return;
    const AtomList& data = x->shared->entries[found].data;
    if (item < 1 || item > static_cast<long>(data.size())) return;
    t_atom value = data[item - 1];
    send_list_items(x->data_outlet, 1, &value);
}

// "start" and "end": next sends the first or the last entry.
void coll_start(t_coll* x) { x->current = -1; }
void coll_end(t_coll* x) { x->current = static_cast<int32_t>(x->shared->entries.size()) - 2; }

// "swap A B": the two entries exchange their addresses.
void coll_swap(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 2) return error("coll: swap needs two addresses");
    long a = find_entry(x, address_of(argv[0])), b = find_entry(x, address_of(argv[1]));
    if (a < 0 || b < 0) return error("coll: swap: both addresses must hold an entry");
    auto& entries = x->shared->entries;
    std::swap(entries[a].address, entries[b].address);
}

// "sub ADDRESS I VALUE" and "nsub ...": item I (from 1) of the entry
// replaced; sub then sends the entry, its address first.
template <bool Send>
void coll_sub(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 3) return error("coll: %s needs an address, an item number and a value", Send ? "sub" : "nsub");
    long found = find_entry(x, address_of(argv[0]));
    long item = atom_getlong(&argv[1]);
    if (found < 0) return;
    AtomList& data = x->shared->entries[found].data;
    if (item < 1 || item > static_cast<long>(data.size())) return;
    data[item - 1] = argv[2];
    if (Send) coll_send_entry(x, found);
}

// "min [I]" and "max [I]": the lowest or highest number at item I (from 1)
// over every entry.
template <bool Highest>
void coll_extreme(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    long item = argc > 0 ? atom_getlong(&argv[0]) : 1;
    const t_atom* best = nullptr;
    for (const CollEntry& entry : x->shared->entries) {
        if (item < 1 || item > static_cast<long>(entry.data.size())) continue;
        const t_atom& value = entry.data[item - 1];
        if (value.a_type == A_SYM) continue;
        if (!best || (Highest ? atom_getfloat(&value) > atom_getfloat(best) : atom_getfloat(&value) < atom_getfloat(best)))
            best = &value;
    }
    if (best) send_number(x->data_outlet, best);
}

// The highest int address, or -1 when there is none.
long highest_int_address(const t_coll* x) {
    long highest = -1;
    bool any = false;
    for (const CollEntry& entry : x->shared->entries)
        if (entry.address.a_type == A_LONG && (!any || entry.address.a_w.w_long > highest)) {
            highest = static_cast<long>(entry.address.a_w.w_long);
            any = true;
        }
    return any ? highest : -1;
}

// "append DATA...": stored one past the highest int address (0 in a coll
// with none).
void coll_append(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 1) return error("coll: append needs data");
    long highest = highest_int_address(x);
    if (highest == std::numeric_limits<int32_t>::max()) return error("coll: append: no int address is left");
    t_atom address;
    atom_setlong(&address, highest + 1);
    coll_store_at(x, address, argv, argc);
}

// "merge ADDRESS DATA...": the data added at the end of that entry, made if
// there is none.
void coll_merge(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 2) return error("coll: merge needs an address and data");
    t_atom address = address_of(argv[0]);
    long found = find_entry(x, address);
    if (found < 0) return coll_store_at(x, address, argv + 1, argc - 1);
    AtomList& data = x->shared->entries[found].data;
    if (!fits_in_message("coll", static_cast<long>(data.size()) + argc)) return;
    data.insert(data.end(), argv + 1, argv + argc);
}

// Numbers before words, numbers by value, words alphabetically.
bool atom_before(const t_atom& a, const t_atom& b) {
    bool a_word = a.a_type == A_SYM, b_word = b.a_type == A_SYM;
    if (a_word != b_word) return b_word;
    if (a_word) return std::strcmp(atom_getsym(&a)->s_name, atom_getsym(&b)->s_name) < 0;
    return atom_getfloat(&a) < atom_getfloat(&b);
}

// "sort ORDER [KEY]": the entries reordered, ascending for ORDER -1 and
// descending for 1, by address for KEY -1, by the data's first item for 0
// or none, or by item KEY (counted from 0); entries without that item last.
void coll_sort(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 1 || argv[0].a_type == A_SYM) return error("coll: sort needs an order, -1 or 1");
    bool descending = atom_getfloat(&argv[0]) > 0;
    long key = argc > 1 ? atom_getlong(&argv[1]) : 0;
    auto& entries = x->shared->entries;
    auto key_of = [key](const CollEntry& entry) -> const t_atom* {
        if (key < 0) return &entry.address;
        return key < static_cast<long>(entry.data.size()) ? &entry.data[key] : nullptr;
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const CollEntry& a, const CollEntry& b) {
        const t_atom *ka = key_of(a), *kb = key_of(b);
        if (!ka || !kb) return ka && !kb;
        return descending ? atom_before(*kb, *ka) : atom_before(*ka, *kb);
    });
    x->current = -1;
}

// "renumber [FIRST]": the int addresses, in the entries' order, made
// FIRST, FIRST + 1, ... (from 0 when no FIRST).
void coll_renumber(t_coll* x, t_symbol*, long argc, t_atom* argv) {
    long next = argc > 0 ? atom_getlong(&argv[0]) : 0;
    long ints = 0;
    for (const CollEntry& entry : x->shared->entries) ints += entry.address.a_type == A_LONG;
    if (next < std::numeric_limits<int32_t>::min() || next > std::numeric_limits<int32_t>::max() - ints)
        return error("coll: renumber: the addresses would not fit in an int");
    for (CollEntry& entry : x->shared->entries)
        if (entry.address.a_type == A_LONG) atom_setlong(&entry.address, next++);
}

// An atom as a coll file holds it: read back the same (a whole float keeps
// its point, a word that could be read as something else is quoted).
std::string coll_file_atom(const t_atom& atom) {
    std::string text = atom_text(atom);
    if (atom.a_type == A_FLOAT) {
        if (text.find_first_of(".eEn") == std::string::npos) text += ".";
        return text;
    }
    if (atom.a_type != A_SYM) return text;
    std::vector<t_atom> read = parse_atoms(text);
    if (read.size() == 1 && read[0].a_type == A_SYM && read[0].a_w.w_sym == atom.a_w.w_sym &&
        text.find('"') == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// "write FILE": the entries as a coll file, "ADDRESS, DATA...;" a line.
void coll_write(t_coll* x, t_symbol* file) {
    if (file == symbols().empty) return error("coll: write needs a file name");
    std::string text;
    long number = 0;
    for (const CollEntry& entry : x->shared->entries) {
        ++number;
        // The file's own separators: such a word would not read back.
        auto separates = [](const t_atom& atom) {
            return atom.a_type == A_SYM && std::strpbrk(atom_getsym(&atom)->s_name, ",;") != nullptr;
        };
        if (separates(entry.address) || std::any_of(entry.data.begin(), entry.data.end(), separates))
            return error("coll: cannot write the file \"%s\": entry %ld holds a word with a comma or a semicolon",
                         file->s_name, number);
        text += coll_file_atom(entry.address) + ",";
        for (const t_atom& item : entry.data) text += " " + coll_file_atom(item);
        text += ";\n";
    }
    std::string problem;
    if (!write_text_file(file->s_name, text, problem))
        return error("coll: cannot write the file \"%s\": %s", file->s_name, problem.c_str());
}

// The entries of a coll file, "ADDRESS, DATA...;" each; false with the
// reason when the text is not one.
bool read_coll_text(const std::string& text, std::vector<CollEntry>& entries, std::string& problem) {
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.find(';', start), text.size());
        std::string_view entry = std::string_view(text).substr(start, end - start);
        start = end + 1;
        if (entry.find_first_not_of(" \t\r\n") == std::string_view::npos) continue;
        ++number;
        std::size_t comma = entry.find(',');
        std::vector<t_atom> address = parse_atoms(entry.substr(0, comma));
        std::vector<t_atom> data = comma == std::string_view::npos ? std::vector<t_atom>{} : parse_atoms(entry.substr(comma + 1));
        if (address.size() != 1 || data.empty() || address[0].a_type == A_FLOAT) {
            problem = "entry " + std::to_string(number) + " is not \"ADDRESS, DATA...;\" with an int or a word as its address";
            return false;
        }
        if (data.size() > static_cast<std::size_t>(kMostAtoms - 1)) {
            problem = "entry " + std::to_string(number) + " holds more than " + std::to_string(kMostAtoms - 1) + " items";
            return false;
        }
        entries.push_back({address[0], AtomList(data.begin(), data.end())});
    }
    return true;
}

// "read FILE": the file's entries replace the coll's; a file that cannot be
// read changes nothing. The third outlet bangs when it is read.
// The file is one the patch may name: in its folder or the search path.
void coll_read(t_coll* x, t_symbol* file) {
    long size = 0;
    const char* why = nullptr;
    char* contents = namedfile_read(file->s_name, &size, &why);
    if (!contents) return error("coll: cannot read the file \"%s\": %s", file->s_name, why);
    std::string text(contents, static_cast<std::size_t>(size));
    namedfile_free(contents);
    std::vector<CollEntry> entries;
    std::string problem;
    if (!read_coll_text(text, entries, problem))
        return error("coll: the file \"%s\" is not a coll file: %s", file->s_name, problem.c_str());
    coll_clear(x);
    for (const CollEntry& entry : entries)
        coll_store_at(x, entry.address, entry.data.data(), static_cast<long>(entry.data.size()));
    outlet_bang(x->done_outlet);
}

// The loader gives a coll saved with its contents their entries as store
// messages; whether it keeps them in the patch, and the digits it would
// write floats with, have no meaning here.
void coll_embed(t_coll*, long) {}
void coll_precision(t_coll*, long) {}

void coll_length(t_coll* x) { outlet_int(x->data_outlet, static_cast<long>(x->shared->entries.size())); }

// "coll [NAME [NO-FILE]]": colls of one name share their entries.
void* coll_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_coll*>(newobject(coll_class));
    x->end_outlet = outlet_new(x, "bang");
    x->done_outlet = outlet_new(x, "bang");
    x->address_outlet = outlet_new(x, nullptr);
    x->data_outlet = outlet_new(x, nullptr);
    x->name = argc > 0 && argv[0].a_type == A_SYM ? atom_getsym(&argv[0]) : symbols().empty;
    x->shared = x->name == symbols().empty ? new SharedColl : &stores().colls[x->name];
    ++x->shared->users;
    x->current = -1;
    return x;
}

void coll_free(t_coll* x) {
    if (--x->shared->users > 0) return;
    if (x->name == symbols().empty)
        delete x->shared;
    else
        stores().colls.erase(x->name);
}

int coll_main() {
    setup(&coll_class, (creator_fn)coll_new, (method)coll_free, sizeof(t_coll), nullptr, A_GIMME, 0);
    add_every_message<coll_any>();
    addmess((method)coll_store, "store", A_GIMME, 0);
    addmess((method)coll_insert, "insert", A_GIMME, 0);
    addmess((method)coll_insert, "insert2", A_GIMME, 0);
    addmess((method)coll_start, "start", 0);
    addmess((method)coll_end, "end", 0);
    addmess((method)coll_swap, "swap", A_GIMME, 0);
    addmess((method)coll_sub<true>, "sub", A_GIMME, 0);
    addmess((method)coll_sub<false>, "nsub", A_GIMME, 0);
    addmess((method)coll_extreme<false>, "min", A_GIMME, 0);
    addmess((method)coll_extreme<true>, "max", A_GIMME, 0);
    addmess((method)coll_remove, "remove", A_GIMME, 0);
    addmess((method)coll_delete, "delete", A_GIMME, 0);
    addmess((method)coll_clear, "clear", 0);
    addmess((method)coll_dump, "dump", 0);
    addmess((method)coll_next, "next", 0);
    addmess((method)coll_prev, "prev", 0);
    addmess((method)coll_goto, "goto", A_GIMME, 0);
    addmess((method)coll_nth, "nth", A_GIMME, 0);
    addmess((method)coll_length, "length", 0);
    addmess((method)coll_embed, "embed", A_LONG, 0);
    addmess((method)coll_precision, "precision", A_LONG, 0);
    addmess((method)coll_read, "read", A_SYM, 0);
    addmess((method)coll_write, "write", A_DEFSYM, 0);
    addmess((method)coll_append, "append", A_GIMME, 0);
    addmess((method)coll_merge, "merge", A_GIMME, 0);
    addmess((method)coll_sort, "sort", A_GIMME, 0);
    addmess((method)coll_renumber, "renumber", A_GIMME, 0);
    return 0;
}

const ClassEntry entries[] = {
    {"value", value_main<&value_class, false>},
    {"v", value_main<&v_class, false>},
    {"pv", value_main<&pv_class, true>},
    {"coll", coll_main},
};

}  // namespace

std::span<const ClassEntry> storage_classes() { return entries; }

}  // namespace sprung::objects
