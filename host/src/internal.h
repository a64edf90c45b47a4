// The kernel's own records behind the opaque handles of the host API.
#pragma once

#include "sprung/kernel.h"

#include "clock.h"
#include "names.h"

#include <array>
#include <climits>
#include <cstdarg>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace sprung {

// How a handler takes its arguments, read from a type code list.
struct Signature {
    enum class Shape { typed, gimme };
    Shape shape = Shape::typed;
    bool leading_symbol = false;  // A_SYM or A_DEFSYM first
    bool longs = false;           // the numbers are A_LONG/A_DEFLONG, else floats
    int numbers = 0;              // how many numbers follow
};

inline constexpr int kMaxTypedNumbers = 8;

// A number as an int: truncated, held within the range of long, and 0 for
// not-a-number, so that no conversion is undefined.
inline long to_long(double value) {
    if (!(value == value)) return 0;
    if (value >= 9.2233720368547758e18) return LONG_MAX;
    if (value <= -9.2233720368547758e18) return LONG_MIN;
    return static_cast<long>(value);
}
inline constexpr int kMaxFloatInlets = 9;

struct Method {
    method handler = nullptr;
    Signature signature;
};

}  // namespace sprung

// The class record that `setup` fills the slot with.
struct host_class {
    std::string name;
    creator_fn creator = nullptr;
    method destroyer = nullptr;
    size_t size = 0;
    sprung::Signature creator_signature;
    std::unordered_map<t_symbol*, sprung::Method> methods;  // by symbol identity
    // The plain messages, found without a look-up; null when not registered.
    const sprung::Method* bang_method = nullptr;
    const sprung::Method* float_method = nullptr;
    const sprung::Method* int_method = nullptr;
    std::vector<t_symbol*> message_order;
    std::array<method, sprung::kMaxFloatInlets + 1> float_inlets{};  // addftx, by inlet number
};

namespace sprung {

struct Cord {
    t_object_info* target;
    int inlet;
};

struct Outlet {
    t_object_info* owner;
    int index;  // counted from 0, leftmost first
    std::vector<Cord> cords;
};

// An extra inlet. Its header lets freeobject tell it from an object.
struct Inlet {
    t_object header;
    enum class Kind { floats, pass_through, proxy };
    t_object_info* owner;
    Kind kind;
    long number;         // floatin's or proxy_new's inlet number
    int32_t* slot;       // proxy_new's inlet-number slot, may be null
};

// A message on its way to an inlet. Numbers keep the sender's double.
struct Message {
    enum class Kind { bang, float_number, int_number, anything };
    Kind kind;
    t_symbol* selector;
    double number;
    short argc;
    const t_atom* argv;
};

// Symbols the kernel dispatches on, made once.
struct CommonSymbols {
    t_symbol* bang;
    t_symbol* float_;
    t_symbol* int_;
    t_symbol* list;
    t_symbol* empty;
    t_symbol* anything;  // the catch-all handler of messages without their own
};
const CommonSymbols& common_symbols();

// The marker class of extra inlets.
t_class* inlet_marker_class();

// Reads a type code list ended by 0; false when the kernel cannot call it.
bool read_signature(short first, va_list codes, Signature& out);

void invoke_method(const Method& m, t_object* object, t_symbol* selector, short argc,
                   const t_atom* argv);
void* invoke_creator(const host_class& cls, t_symbol* class_symbol, short argc, const t_atom* argv);

uint32_t symbol_handle(t_symbol* symbol);
t_symbol* symbol_from_handle(uint32_t handle);

}  // namespace sprung

struct host_object_info {
    sprung::Kernel* kernel;
    t_class* cls;
    t_object* record;
    std::string label;
    std::vector<sprung::Inlet*> inlets;    // extra inlets, from inlet 1 on
    std::vector<sprung::Outlet*> outlets;  // leftmost first
    std::vector<sprung::Outlet*> incoming; // outlets with cords to this object
    long current_proxy = 0;
    std::size_t index = SIZE_MAX;          // the embedding program's number for it
};

namespace sprung {

// Thrown by a send once the message budget is spent, through the handlers
// up to the kernel's entry point, so that an object sending in a loop of its
// own (uzi) stops at once; every later send throws it again.
struct MessageBudgetSpent {};

struct Kernel::Impl {
    Kernel* self;
    Kernel* previous;
    std::vector<std::filesystem::path> dirs;
    std::map<std::string, std::unique_ptr<host_class>, std::less<>> classes;
    std::map<std::string, int (*)(), std::less<>> builtins;
    std::vector<void*> libraries;
    std::vector<t_object_info*> objects;  // in creation order
    host_class* class_being_set_up = nullptr;
    std::string loading_name;

    std::function<void(const ConsoleLine&)> console_sink;
    std::vector<ConsoleLine> console_lines;
    std::function<void(const SendEvent&)> observer;

    ClockSchedule clocks;
    ReceiverTable receivers;

    int depth = 0;
    int max_depth = 1000;
    bool aborted = false;
    // Sends left before the kernel stops; see set_message_budget.
    std::uint64_t message_budget = UINT64_MAX;
    bool budget_spent = false;

    host_class* require(std::string_view name);
    void run_entry(const std::string& name, int (*entry)());
    void deliver(t_object_info* to, int inlet, const Message& message);
    void dispatch(t_object_info* to, const Message& message);
    void not_understood(t_object_info* to, t_symbol* selector);
    void remove_inlet(Inlet* inlet);
};

}  // namespace sprung
