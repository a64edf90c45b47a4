// What the standard objects share: a message as a handler got it, typed
// sends, name sends, scratch atoms and proxy inlets.
#pragma once

#include "host_api.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sprung::objects {

// The symbols the standard objects use at run time, looked up once.
struct Symbols {
    t_symbol* bang;
    t_symbol* int_;
    t_symbol* float_;
    t_symbol* list;
    t_symbol* symbol;
    t_symbol* empty;
};
// Looked up when the program starts (the host's symbol table is the
// process's), so that reading them takes no first-use check.
inline const Symbols looked_up_symbols{gensym("bang"), gensym("int"),    gensym("float"),
                                       gensym("list"), gensym("symbol"), gensym("")};
inline const Symbols& symbols() { return looked_up_symbols; }

// What atom_setlong and atom_setfloat store (the int wrapped to 32 bits, the
// float rounded to single precision), written in place where handlers fill
// atoms with every message.
inline void set_int_atom(t_atom* atom, long value) {
    atom->a_type = A_LONG;
    atom->a_w.w_long = static_cast<int32_t>(value);
}
inline void set_float_atom(t_atom* atom, double value) {
    atom->a_type = A_FLOAT;
    atom->a_w.w_float = static_cast<float>(value);
}

// A message as it came: its selector and atoms. A float or int message has
// its value as its one atom, and unrounded in `number`.
struct Incoming {
    t_symbol* selector;
    long argc;
    t_atom* argv;
    double number;
};

inline bool is_number_message(const Incoming& message) {
    return message.selector == symbols().float_ || message.selector == symbols().int_;
}

// A message from its selector and atoms, `number` set for a float or int.
Incoming incoming(t_symbol* selector, long argc, t_atom* argv);

// The message as a row of items: the selector first, unless it is bang, int,
// float, list or symbol, then the atoms ("symbol foo" is the one item foo).
// Inline, with what follows: objects read them with every message.
inline bool selector_is_item(const Incoming& message) {
    const Symbols& sym = symbols();
    return !is_number_message(message) && message.selector != sym.bang && message.selector != sym.list &&
           message.selector != sym.symbol;
}
inline long item_count(const Incoming& message) { return message.argc + (selector_is_item(message) ? 1 : 0); }
inline t_atom item_at(const Incoming& message, long index) {
    if (!selector_is_item(message)) return message.argv[index];
    if (index > 0) return message.argv[index - 1];
    t_atom selector;
    atom_setsym(&selector, message.selector);
    return selector;
}

// The most atoms one message carries through the host.
constexpr long kMostMessageAtoms = INT16_MAX;
// False, with an error line, for a message of more than kMostMessageAtoms.
bool refuse_outsize_message(long count);
// True when `count` atoms fit in one message; otherwise false, with an error
// line: such a message is not sent rather than cut.
inline bool fits_one_message(long count) {
    if (count <= kMostMessageAtoms) [[likely]]
        return true;
    return refuse_outsize_message(count);
}

// A double as a 32-bit int, truncated toward 0; out-of-range values are
// clamped and an undefined one is 0. Inline, as every int a handler takes
// goes through it.
inline int32_t to_int(double value) {
    // Past the first test the value is a number, so that the second is
    // written as the one comparison with its bound in place.
    if (!(value > -2147483649.0) || value >= 2147483648.0) [[unlikely]]
        return std::isnan(value) ? 0 : value > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<int32_t>(value);
}

// A double as a long, truncated toward 0; out-of-range values are clamped
// and an undefined one is 0.
inline long to_long(double value) {
    if (value > -9.2233720368547758e18 && value < 9.2233720368547758e18) return static_cast<long>(value);
    if (std::isnan(value)) return 0;
    return value > 0 ? LONG_MAX : LONG_MIN;
}

// Sends the message on unchanged: a bang as a bang, a float as the same
// double, a list as a list, anything else under its selector.
inline void send_incoming(void* outlet, const Incoming& message) {
    const Symbols& sym = symbols();
    if (!fits_one_message(message.argc)) return;
    if (message.selector == sym.bang && message.argc == 0)
        outlet_bang(outlet);
    else if (message.selector == sym.float_)
        outlet_float(outlet, message.number);
    else if (message.selector == sym.int_)
        outlet_int(outlet, to_int(message.number));
    else if (message.selector == sym.list)
        outlet_list(outlet, sym.list, static_cast<short>(message.argc), message.argv);
    else
        outlet_anything(outlet, message.selector, static_cast<short>(message.argc), message.argv);
}

// A message made of items: none is a bang, one number a float or an int,
// several starting with a number a list, a leading symbol the selector.
Incoming message_of_items(long count, t_atom* items);
void send_items(void* outlet, long count, t_atom* items);
void send_items_to_name(t_symbol* name, long count, t_atom* items);

// What atom_getfloat reads, inline for the comparisons made with every
// message: an int by its value, a float as it is, anything else 0.
inline double atom_number(const t_atom& atom) {
    if (atom.a_type == A_FLOAT) return atom.a_w.w_float;
    if (atom.a_type == A_LONG) return atom.a_w.w_long;
    return 0;
}

// The same symbol, or numbers of the same value whatever their types.
inline bool same_atom(const t_atom& a, const t_atom& b) {
    // Two ints, the usual keys and messages, without conversions.
    if (a.a_type == A_LONG && b.a_type == A_LONG) return a.a_w.w_long == b.a_w.w_long;
    if ((a.a_type == A_SYM) != (b.a_type == A_SYM)) return false;
    if (a.a_type == A_SYM) return a.a_w.w_sym == b.a_w.w_sym;
    return atom_number(a) == atom_number(b);
}

// A number stored in a number atom, which keeps its type: float if it is
// one, else int.
inline void store_number(t_atom* slot, double value) {
    if (slot->a_type == A_FLOAT)
        set_float_atom(slot, value);
    else
        set_int_atom(slot, to_int(value));
}

// A number atom sent as the float or int it is.
inline void send_number(void* outlet, const t_atom* number) {
    if (number->a_type == A_FLOAT)
        outlet_float(outlet, number->a_w.w_float);
    else
        outlet_int(outlet, number->a_w.w_long);
}

// Atoms for one message being built, on the stack unless it is long: each
// handler call has its own, so a message sent on may come back in.
class ScratchAtoms {
public:
    explicit ScratchAtoms(long count) : data_(on_stack_) {
        if (count > kOnStack) [[unlikely]] {
            on_heap_ = std::make_unique<t_atom[]>(count);
            data_ = on_heap_.get();
        }
    }
    t_atom* data() { return data_; }

private:
    static constexpr long kOnStack = 64;
    t_atom on_stack_[kOnStack];
    std::unique_ptr<t_atom[]> on_heap_;
    t_atom* data_;
};

// The host counts a message's atoms in a short, so no message holds more.
constexpr long kMostAtoms = 32767;
// False, with an error naming the object, when `count` atoms are more than
// one message holds.
bool fits_in_message(const char* object, long count);

// The most characters a symbol of the host holds. Symbols are kept for the
// whole run, so objects that build them from the data they are sent (a
// formatted text, a message's text) keep to it rather than fill the memory.
constexpr std::size_t kMostSymbolLength = 2048;
// The symbol of `text`; null, with an error line naming `object`, when the
// text is longer than a symbol holds.
t_symbol* symbol_from_data(const char* object, std::string_view text);
// `atoms` set to what `text` reads as (as parse_atoms reads it); false, with
// an error line naming `object` and nothing made, when a word of it is longer
// than a symbol holds or the atoms are more than one message holds.
bool atoms_from_data(const char* object, std::string_view text, std::vector<t_atom>& atoms);

// The start of a long text for an error line: all of it when it is short.
std::string text_start(std::string_view text);

// Items sent as the host sends a list's pieces: one symbol as `symbol X`,
// anything else as send_items does.
void send_list_items(void* outlet, long count, t_atom* items);

// Writes `text` as the file `path`, which must name a file in the run's
// folder or below it (no absolute path, no ".."): written beside it first
// and then put in its place, so that a failed write leaves the old file
// whole. False, with the reason in `problem`, when it cannot.
bool write_text_file(const char* path, const std::string& text, std::string& problem);

// `count` outlets, leftmost first in the array, made right to left so that
// each new one goes left of the others; to free with delete[].
void** make_outlets(void* object, long count);

// Proxy inlets 1 … count-1 (none when count < 2), to free with free_proxies.
void** make_proxies(void* object, long count);
void free_proxies(void** proxies, long count);

using IncomingHandler = void (*)(t_object*, const Incoming&);

namespace detail {
template <IncomingHandler H>
void on_bang(t_object* x) {
    H(x, {symbols().bang, 0, nullptr, 0});
}
template <IncomingHandler H>
void on_int(t_object* x, long value) {
    t_atom atom;
    set_int_atom(&atom, value);
    H(x, {symbols().int_, 1, &atom, static_cast<double>(value)});
}
template <IncomingHandler H>
void on_float(t_object* x, double value) {
    t_atom atom;
    set_float_atom(&atom, value);
    H(x, {symbols().float_, 1, &atom, value});
}
template <IncomingHandler H>
void on_anything(t_object* x, t_symbol* selector, long argc, t_atom* argv) {
    H(x, incoming(selector, argc, argv));
}
}  // namespace detail

// Registers H for every message: bang, int, float, list and anything.
template <IncomingHandler H>
void add_every_message() {
    addbang(reinterpret_cast<method>(detail::on_bang<H>));
    addint(reinterpret_cast<method>(detail::on_int<H>));
    addfloat(reinterpret_cast<method>(detail::on_float<H>));
    addmess(reinterpret_cast<method>(detail::on_anything<H>), "list", A_GIMME, 0);
    addmess(reinterpret_cast<method>(detail::on_anything<H>), "anything", A_GIMME, 0);
}

}  // namespace sprung::objects
