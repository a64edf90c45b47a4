// The kernel's own records behind the opaque handles of the host API.
#pragma once

#include "sprung/kernel.h"

#include "block_pool.h"
#include "clock.h"
#include "names.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdarg>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <type_traits>
#include <utility>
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

struct Method;
// Calls a handler with a message's atoms as its type code list takes them;
// chosen once, when the handler is registered.
using Invoker = void (*)(const Method&, t_object*, t_symbol* selector, short argc, const t_atom* argv);

struct Method {
    method handler = nullptr;
    Signature signature;
    Invoker invoke = nullptr;
    // The message it is called for, so that a cord's one pointer to it
    // tells whether it handles the message that comes.
    t_symbol* selector = nullptr;
};

Method make_method(method handler, const Signature& sig);

// What a cache of a handler holds before it holds one: a method for a
// selector that no message has, so that a look at the cache needs no test
// for null.
inline t_symbol never_sent{"", nullptr};
inline const Method nothing_cached{nullptr, {}, nullptr, &never_sent};

// A number atom's value, an int by its value; 0 for a symbol.
inline double float_of(const t_atom& atom) { return atom_getfloat(&atom); }
inline long long_of(const t_atom& atom) {
    switch (atom.a_type) {
    case A_FLOAT: return to_long(atom.a_w.w_float);
    case A_LONG: return atom.a_w.w_long;
    default: return 0;
    }
}

// What a bang, a float and an int into an object's left inlet call: the
// class's handler when it takes the number (or nothing) as it is, else one
// of the kernel's that converts the number or finds the handler. Never
// null, so that a delivery calls without a test.
using BangCall = void (*)(t_object*);
using NumberCall = void (*)(t_object*, double);
void dispatch_bang(t_object* record);
void dispatch_float(t_object* record, double number);
void dispatch_int(t_object* record, double number);

}  // namespace sprung

// The class record that `setup` fills the slot with.
struct host_class {
    // Gives the slot to the same class of another kernel, if one is alive.
    ~host_class();
    sprung::Kernel* kernel = nullptr;  // whose objects are of this class
    // The plug-in's slot that setup filled. Kernels that load the same code
    // share its slots: the slot holds the class of the kernel that set it up
    // last, and newobject finds its own kernel's class from it.
    t_class** slot = nullptr;
    std::string name;
    t_symbol* symbol = nullptr;  // of the name, handed to the creator
    creator_fn creator = nullptr;
    method destroyer = nullptr;
    size_t size = 0;
    sprung::Signature creator_signature;
    std::unordered_map<t_symbol*, sprung::Method> methods;  // by symbol identity
    // The catch-all handler with the last message it was found for, which
    // cords cache as they cache a handler of the message's own.
    sprung::Method caught;
    // The plain messages, found without a look-up; null when not registered.
    const sprung::Method* bang_method = nullptr;
    const sprung::Method* float_method = nullptr;
    const sprung::Method* int_method = nullptr;
    const sprung::Method* list_method = nullptr;
    std::vector<t_symbol*> message_order;
    std::array<method, sprung::kMaxFloatInlets + 1> float_inlets{};  // addftx, by inlet number
    // What the plug-in tells of the class beyond the host operations, if it
    // declares it (see sprung/class_description.h).
    std::optional<sprung_class_description> description;
    // What a bang, a float and an int call, read by every delivery.
    sprung::BangCall on_bang = sprung::dispatch_bang;
    sprung::NumberCall on_float = sprung::dispatch_float;
    sprung::NumberCall on_int = sprung::dispatch_int;
    // The handlers taking a long that on_float and on_int convert for.
    method float_as_long = nullptr;
    method int_as_long = nullptr;
};

namespace sprung {

// An extra inlet. Its header lets freeobject tell it from an object, and
// tells its kind, so that an inlet takes 24 bytes.
struct Inlet {
    enum class Kind { floats, pass_through, proxy };
    t_object header;  // its o_class: the marker of its kind; its o_info: the object that has the inlet
    long number;      // floatin's or proxy_new's inlet number
    t_object_info* owner() const { return header.o_info; }
    Kind kind() const;
};
static_assert(sizeof(Inlet) <= 24);

// Fills a plug-in's class slot with a class just set up, for its kernel.
void fill_class_slot(t_class** slot, host_class* cls);

// The marker classes of extra inlets, one for each kind.
t_class* inlet_marker_class(Inlet::Kind kind);
bool is_inlet_marker(const t_class* cls);

// A proxy inlet, with what its cords share: the cache of a cord into
// inlet 0 (see Cord).
struct ProxyInlet : Inlet {
    int32_t* slot;  // proxy_new's inlet-number slot, may be null
    const Method* cached = &nothing_cached;
};

// A cord, resolved when made to what a delivery needs: the target, how its
// inlet takes a message (a floats inlet's handler copied, so that a delivery
// does not visit the inlet), and the handler of the last named message that
// went along it, so that a stream of the same message finds its handler
// without a look-up; a cord into a proxy keeps that in the proxy, and one
// into a floats inlet takes no named message. Small, since a step walks
// every cord.
struct Cord {
    // A floats inlet the class has no handler for has a route of its own,
    // so that a number along a floats cord calls its handler untested.
    enum class Route : std::uint8_t { dispatch, floats, floats_unhandled, proxy };
    // First, so that the cache's place is the cord's.
    union {
        const Method* cached;  // dispatch: a handler with its selector
        method float_handler;  // floats: the inlet's addftx handler; null for floats_unhandled
        ProxyInlet* proxy;     // proxy: the inlet, with its number, slot and cache
    };
    t_object_info* target;
    int inlet;
    Route route;
};
static_assert(sizeof(Cord) <= 24);

// The cord to an inlet the object has.
Cord cord_to(t_object_info* target, int inlet);

struct Outlet;
// An object's outlet or extra inlet, in its one list of both.
union Port {
    Outlet* outlet;
    Inlet* inlet;
};

// An outlet and its cords, in the order they fire, in a block of the
// kernel's pool made when the patch connects it: most outlets of a physical
// network have no cord. Its owner is kept as a number in the kernel's list
// of objects, read only by the observer, and its kernel is the one sends go
// through (see sending_kernel), so that an outlet takes 16 bytes.
struct Outlet {
    explicit Outlet(std::uint32_t owner_number) : owner_number(owner_number) {}
    PooledList<Cord> cords;
    std::uint32_t owner_number;
};
static_assert(sizeof(Outlet) <= 16);

// A message on its way to an inlet. Numbers keep the sender's double.
// `argc` is as wide as the host API's counts.
struct Message {
    enum class Kind { bang, float_number, int_number, anything };
    Kind kind;
    t_symbol* selector;
    double number;
    short argc;
    const t_atom* argv;
};

// A bang or a number as an outlet sends it: written out as a Message only
// where a delivery needs more than the number, so that the common path
// stores nothing.
struct PlainMessage {
    double number;
};

// How a send hands its message on: a plain one in a register, a named one
// by reference.
template <class Carried>
using Passed = std::conditional_t<std::is_same_v<Carried, PlainMessage>, PlainMessage, const Carried&>;

// Symbols the kernel dispatches on, made once.
struct CommonSymbols {
    t_symbol* bang;
    t_symbol* float_;
    t_symbol* int_;
    t_symbol* list;
    t_symbol* empty;
    t_symbol* anything;  // the catch-all handler of messages without their own
};
// Inline, so that each send does not pay a call for it.
inline const CommonSymbols& common_symbols() {
    static const CommonSymbols symbols{gensym("bang"), gensym("float"), gensym("int"),
                                       gensym("list"), gensym(""),      gensym("anything")};
    return symbols;
}

// How a label's block starts (see ObjectDetails::label).
using LabelLength = std::uint32_t;

// Reads a type code list ended by 0; false when the kernel cannot call it.
bool read_signature(int first, va_list codes, Signature& out);

// The handler of a named message, or the catch-all (as the class's
// `caught`, with the selector); null when neither.
const Method* find_method(host_class& cls, t_symbol* selector);
inline void invoke_method(const Method& m, t_object* object, t_symbol* selector, short argc,
                          const t_atom* argv) {
    m.invoke(m, object, selector, argc, argv);
}
void* invoke_creator(const host_class& cls, t_symbol* class_symbol, short argc, const t_atom* argv);

uint32_t symbol_handle(t_symbol* symbol);
t_symbol* symbol_from_handle(uint32_t handle);

}  // namespace sprung

namespace sprung {

// What a step never reads of an object, in the kernel's cold pool, so that
// the records a step walks lie closer together.
struct ObjectDetails {
    char* label = nullptr;  // once set, a block of the cold pool: a LabelLength, then the text
    // Its outlets in the order made (the rightmost first), then its extra
    // inlets from inlet 1 on: one list, since most objects have few of each.
    PooledList<Port> ports;
    PooledList<Outlet*> incoming;  // outlets with cords to this object
    std::uint32_t outlets_made = 0;
    std::uint32_t index = UINT32_MAX;  // the embedding program's number for it, if below UINT32_MAX
};

}  // namespace sprung

// Made in one block with the object's record right after it (see
// record_in_block). The class is the record's, and the kernel the class's.
// Only what a delivery may read lies here, since a physical network has
// many objects with small records.
struct host_object_info {
    sprung::ObjectDetails* details;
    long current_proxy = 0;  // while a proxy delivers: its inlet number
    std::span<sprung::Port> outlets() const { return {details->ports.begin(), details->outlets_made}; }
    std::span<sprung::Port> inlets() const {
        return {details->ports.begin() + details->outlets_made, details->ports.end()};
    }
    // By its number from the left; outlets are kept rightmost first.
    sprung::Outlet* outlet(int number) const {
        return outlets()[details->outlets_made - 1 - static_cast<std::size_t>(number)].outlet;
    }
};
static_assert(sizeof(host_object_info) <= 16);

namespace sprung {

// The kernel that this thread's host operations act on and outlets send
// through: the one whose entry point runs (see SendingThrough), else the
// newest kernel made on this thread that is still alive. One per thread, so
// that kernels on different threads never meet; hidden and in the initial
// TLS block, so that a send reads it with two loads and no call.
extern constinit thread_local Kernel::Impl* sending_kernel [[gnu::visibility("hidden"), gnu::tls_model("initial-exec")]]
    __asm__("sprung_sending_kernel");

// The sending kernel read anew where a send has called a handler: as an
// opaque read, so that nothing is kept for it across the handler and a send
// along no cord saves no register.
[[gnu::always_inline]] inline Kernel::Impl* sending_kernel_again() {
#if defined(__x86_64__)
    Kernel::Impl* kernel;
    __asm__ volatile("movq sprung_sending_kernel@gottpoff(%%rip), %0\n\tmovq %%fs:(%0), %0" : "=r"(kernel));
    return kernel;
#else
    return sending_kernel;
#endif
}

// Makes a kernel the one that host operations act on and outlets send
// through while one of its entry points runs (anything that may run a
// plug-in's code), and the one before it again after (see CurrentKernel).
using SendingThrough = CurrentKernel;

// A delivery under way: the object whose handler runs, and for a send along
// an outlet's one cord the outlet and the number sent, read again only when
// a handler connects more cords while deliveries are under way.
struct Nesting {
    const t_object_info* receiver = nullptr;
    double number = 0;
    Outlet* outlet = nullptr;
};

// Thrown by a send once the message budget is spent, through the handlers
// up to the kernel's entry point, so that an object sending in a loop of its
// own (uzi) stops at once; every later send throws it again.
struct MessageBudgetSpent {};

struct Kernel::Impl {
    Kernel* self;
    std::vector<std::filesystem::path> dirs;
    std::map<std::string, std::unique_ptr<host_class>, std::less<>> classes;
    std::map<std::string, int (*)(), std::less<>> builtins;
    std::vector<void*> libraries;
    // In creation order, an object's number its place; deleted objects
    // leave a null until they are half, when the list closes up and the
    // outlets learn their owners' new numbers. Not a vector, so that
    // growing it copies nothing and leaves no room unused.
    std::deque<t_object_info*> objects;
    std::size_t deleted_objects = 0;
    t_object_info* owner(const Outlet& outlet) const { return objects[outlet.owner_number]; }
    std::uint32_t object_number(const t_object_info* object) const;
    void forget_object(const t_object_info* object);
    host_class* class_being_set_up = nullptr;
    std::string loading_name;

    std::function<void(const ConsoleLine&)> console_sink;
    std::vector<ConsoleLine> console_lines;
    // Reused for the lines plug-ins post, so that a line to a sink does not
    // allocate once they have grown.
    std::string console_buffer;
    ConsoleLine sink_line;
    bool sink_line_in_use = false;
    void console_line(ConsoleLine::Kind kind, std::string_view text);
    std::function<void(const SendEvent&)> observer;

    const CommonSymbols* symbols;
    ClockSchedule clocks;
    ReceiverTable receivers;

    // The deliveries under way, the innermost last, above a first entry for
    // the handler that runs outside any delivery (a clock's), if any: the
    // depth is how far the innermost lies above the first. A delivery may
    // nest as deep as `nesting_limit` with no other check; one deeper goes
    // the whole way (see nested), which tests the depth limit and the stack
    // and lets nesting go kNestingsChecked further while it runs, so that a
    // send counts its nesting with one comparison.
    static constexpr std::size_t kNestingsChecked = 16;
    std::vector<Nesting> nestings = std::vector<Nesting>(4 * kNestingsChecked);
    Nesting* innermost = nestings.data();
    Nesting* nesting_limit = nestings.data() + kNestingsChecked;
    int max_depth = INT_MAX;
    int depth() const { return static_cast<int>(innermost - nestings.data()); }
    // Set when a cord is connected while deliveries are under way: a send
    // along an outlet's one cord then looks, once its handler returns,
    // whether its outlet has gained cords, which take the message too. A
    // flag rather than a look at the outlet after every handler, so that
    // the common send keeps nothing across its handler.
    bool cords_added_while_sending = false;
    // Whose handler runs now, for console lines.
    const t_object_info* receiver() const { return innermost->receiver; }
    // The limit at a depth, within the depth limit.
    Nesting* nesting_limit_at(std::size_t depth) {
        return nestings.data() + std::min(depth, static_cast<std::size_t>(std::max(max_depth, 0)));
    }
    // The stack of the thread that made the kernel: where it starts, and how
    // far above that deliveries stop nesting. Checked every kNestingsChecked
    // nestings, so that the deliveries between two checks may take up to
    // kStackReserve / kNestingsChecked of the stack each.
    std::uintptr_t stack_low = 0;
    std::uintptr_t stack_reserve = 0;
    bool stack_nearly_used() const {
        char here = 0;
        auto top = reinterpret_cast<std::uintptr_t>(&here);
        return top - stack_low < stack_reserve;  // another thread's stack wraps round
    }
    // Runs `deliveries`, which nest one level deeper, unless that would nest
    // too deep (which stops the kernel). The kernel's own deliveries, where
    // a run enters it, check the stack each time, so that a kernel entered
    // with its thread's stack nearly used stops before the unchecked levels.
    template <class Deliveries>
    void nested(t_object_info* to, Deliveries&& deliveries) {
        if (innermost < nesting_limit && !stack_nearly_used()) [[likely]]
            return deliveries();
        auto limit = static_cast<std::size_t>(nesting_limit - nestings.data());
        if (!nest_further(to)) return;
        deliveries();
        nesting_limit = nesting_limit_at(limit);
    }
    bool nest_further(t_object_info* to);
    // What a spent budget's unwinding leaves to be put back: the depth, the
    // receiver there and the limit.
    struct NestingState {
        std::size_t depth;
        const t_object_info* receiver;
        std::size_t limit;
    };
    NestingState nesting_state() const {
        return {static_cast<std::size_t>(depth()), receiver(),
                static_cast<std::size_t>(nesting_limit - nestings.data())};
    }
    void restore(const NestingState& state) {
        innermost = nestings.data() + state.depth;
        innermost->receiver = state.receiver;
        nesting_limit = nesting_limit_at(state.limit);
    }
    bool aborted = false;
    // The sends left before the kernel stops (see set_message_budget), in
    // two parts: those an outlet may make with no other check, and those
    // held back. While an observer watches or once the kernel has stopped,
    // every send is held back, so that the common path tests one count for
    // the budget, the observer and the stop together. The quick count is
    // signed, so that a send takes one from it and tests the sign; the send
    // that finds it below zero gives the one back.
    std::int64_t quick_sends = INT64_MAX;
    std::uint64_t held_sends = UINT64_MAX - INT64_MAX;
    bool budget_spent = false;
    bool sends_held_back() const { return aborted || observer; }
    // Hands the held sends to the quick count (as many as it holds) when
    // nothing needs watching, else takes them all back.
    void share_out_sends() {
        if (sends_held_back()) {
            held_sends += static_cast<std::uint64_t>(std::exchange(quick_sends, 0));
        } else {
            auto moved = std::min(held_sends, static_cast<std::uint64_t>(INT64_MAX - quick_sends));
            quick_sends += static_cast<std::int64_t>(moved);
            held_sends -= moved;
        }
    }
    void stop() {
        aborted = true;
        share_out_sends();
    }

    host_class* require(std::string_view name);
    // The description a plug-in exports, when it is one this kernel reads.
    void read_description(host_class& cls, void* library);
    void run_entry(const std::string& name, int (*entry)());
    // By inlet number, for the kernel's own sends.
    template <Message::Kind kind>
    void deliver(t_object_info* to, int inlet, const Message& message);
    // Along a cord. The cord is read before any handler runs and not after,
    // since a handler may add or remove cords of the sending outlet.
    template <Message::Kind kind, class Carried>
    void deliver(Cord& cord, const Carried& message);
    void dispatch(t_object_info* to, const Message& message, const Method*& cache);
    // Through the class's direct call for the kind, or the cached handler
    // of a named message, else the general dispatch.
    template <Message::Kind kind, class Carried>
    void handle(t_object_info* to, const Carried& message, const Method*& cache);
    void deliver_to_floats(Cord& cord, const Message& message);
    template <Message::Kind kind, class Carried>
    void deliver_through_proxy(Cord& cord, const Carried& message);
    bool stop_if_too_deep(t_object_info* to);
    // What an outlet sends: to the observer, then along each cord in turn.
    template <Message::Kind kind, class Carried, class Write>
    void send(Outlet* out, Write write_message, SendEvent::Kind event);
    template <Message::Kind kind, class Carried>
    void send_held(Outlet* out, Passed<Carried> message, SendEvent::Kind event);
    template <Message::Kind kind, class Carried>
    void send_along_cords(Outlet* out, Passed<Carried> message);
    template <Message::Kind kind>
    void deliver_alone(Outlet* out, t_object_info* to, method call, Nesting* nesting, PlainMessage message);
    template <Message::Kind kind>
    void send_along_added_cords();
    template <Message::Kind kind, class Carried>
    void send_along_every_cord(Outlet* out, Passed<Carried> message);
    template <Message::Kind kind>
    void send_the_whole_way(Outlet* out, PlainMessage message);
    template <Message::Kind kind, class Carried>
    void send_nesting_further(Outlet* out, Passed<Carried> message);
    // At the level of the innermost delivery, from the cord numbered `first`.
    template <Message::Kind kind, class Carried>
    void deliver_along_cords_from(Outlet* out, Passed<Carried> message, std::size_t first);
    // Into inlet 0 of an object, without a cord.
    template <Message::Kind kind>
    void deliver_to_left_inlet(t_object_info* to, const Message& message);
    void refuse_send();
    void observe(Outlet* out, const Message& message, SendEvent::Kind kind);
    // Objects, proxies, outlets and cords, those made one after another
    // lying one after another.
    BlockPool memory;
    // What a step does not read: objects' details (labels, lists of ports
    // and of incoming outlets) and the inlets whose cords keep what they
    // call. Kept apart, so that the records and outlets a step walks lie
    // closer together.
    BlockPool cold_memory;
    template <class T>
    BlockPool& pool_for() {
        return std::is_same_v<T, Inlet> || std::is_same_v<T, ObjectDetails> ? cold_memory : memory;
    }
    template <class T, class... Args>
    T* make(Args&&... args) {
        return new (pool_for<T>().allocate(sizeof(T), alignof(T))) T{std::forward<Args>(args)...};
    }
    template <class T>
    void dispose(T* item) {
        item->~T();
        pool_for<T>().deallocate(item, sizeof(T), alignof(T));
    }
    // The block of an object: the kernel's record, then the plug-in's.
    static constexpr size_t record_offset = (sizeof(host_object_info) + alignof(std::max_align_t) - 1) /
                                            alignof(std::max_align_t) * alignof(std::max_align_t);
    t_object_info* make_object(host_class* cls);
    void forget_label(t_object_info* object);
    void free_object(t_object_info* object);
    void not_understood(t_object_info* to, t_symbol* selector);
    void remove_inlet(Inlet* inlet);
    void dispose_inlet(Inlet* inlet);
    // Where files that a patch names are looked for (see find_named_file).
    std::vector<std::filesystem::path> file_folders;

    // Last, so that what a delivery reads keeps its place in the record.
    // This kernel's class of each slot that setup filled (see host_class::slot).
    std::unordered_map<t_class**, host_class*> class_of_slot;
    // What code outside the kernel keeps for it (see Kernel::local_state).
    struct LocalState {
        const void* key;
        void* state;
        void (*destroy)(void*);
    };
    std::vector<LocalState> local_states;
    // The class of this kernel that a slot's class stands for: itself when
    // it is this kernel's, else this kernel's class of the same slot; null
    // when this kernel has none.
    host_class* class_in_slot(const host_class* filled);
};

// The record of an object, found from its kernel record without a load.
inline t_object* record_in_block(const t_object_info* object) {
    return reinterpret_cast<t_object*>(reinterpret_cast<char*>(const_cast<t_object_info*>(object)) +
                                       Kernel::Impl::record_offset);
}
inline host_class& class_of(const t_object_info* object) { return *record_in_block(object)->o_class; }
inline Kernel::Impl& kernel_of(const t_object_info* object) { return class_of(object).kernel->impl(); }

// The delivery path, inline and compiled for each kind of message, so that
// an outlet operation has the choices of its kind made when it is compiled.

// The message whole, for the paths that need more than its number.
template <Message::Kind kind>
const Message& written_out(const Kernel::Impl&, const Message& message) {
    return message;
}
template <Message::Kind kind>
Message written_out(const Kernel::Impl& kernel, const PlainMessage& message) {
    static_assert(kind != Message::Kind::anything);
    t_symbol* selector = kind == Message::Kind::bang           ? kernel.symbols->bang
                         : kind == Message::Kind::float_number ? kernel.symbols->float_
                                                               : kernel.symbols->int_;
    // A bang's number is never read, so that a send of one keeps none.
    return {kind, selector, kind == Message::Kind::bang ? 0 : message.number, 0, nullptr};
}

// A bang or a number through what the class calls for it.
template <Message::Kind kind>
[[gnu::always_inline]] inline method direct_call(const host_class& cls) {
    static_assert(kind != Message::Kind::anything);
    if constexpr (kind == Message::Kind::bang)
        return reinterpret_cast<method>(cls.on_bang);
    else
        return reinterpret_cast<method>(kind == Message::Kind::float_number ? cls.on_float : cls.on_int);
}
template <Message::Kind kind>
[[gnu::always_inline]] inline void call_direct(method call, t_object* record, PlainMessage message) {
    if constexpr (kind == Message::Kind::bang)
        reinterpret_cast<BangCall>(call)(record);
    else
        reinterpret_cast<NumberCall>(call)(record, message.number);
}
template <Message::Kind kind, class Carried>
[[gnu::always_inline]] inline void call_directly(t_object* record, const Carried& message) {
    call_direct<kind>(direct_call<kind>(*record->o_class), record, PlainMessage{message.number});
}

template <Message::Kind kind, class Carried>
[[gnu::always_inline]] inline void Kernel::Impl::handle(t_object_info* to, const Carried& message,
                                                        const Method*& cache) {
    t_object* record = record_in_block(to);
    if constexpr (kind == Message::Kind::anything) {
        if (const Method* cached = cache; cached->selector == message.selector)
            return invoke_method(*cached, record, message.selector, message.argc, message.argv);
        dispatch(to, message, cache);
    } else {
        call_directly<kind>(record, message);
    }
}

template <Message::Kind kind>
[[gnu::always_inline]] inline void Kernel::Impl::deliver_to_left_inlet(t_object_info* to, const Message& message) {
    if constexpr (kind != Message::Kind::anything) {
        call_directly<kind>(record_in_block(to), message);
    } else {
        const Method* no_cache = &nothing_cached;
        dispatch(to, message, no_cache);
    }
}

// The proxy number is set while the message is handled and restored after,
// so that a message the handler sends into another of its inlets finds it
// as it was.
template <Message::Kind kind, class Carried>
[[gnu::noinline]] void Kernel::Impl::deliver_through_proxy(Cord& cord, const Carried& message) {
    t_object_info* to = cord.target;
    long saved = to->current_proxy;
    ProxyInlet& inlet = *cord.proxy;
    int32_t* slot = inlet.slot;
    int32_t saved_slot = 0;
    int32_t number = static_cast<int32_t>(inlet.number);
    if (slot) {
        std::memcpy(&saved_slot, slot, sizeof saved_slot);
        std::memcpy(slot, &number, sizeof number);
    }
    to->current_proxy = inlet.number;
    handle<kind>(to, message, inlet.cached);
    to->current_proxy = saved;
    if (slot) std::memcpy(slot, &saved_slot, sizeof saved_slot);
}

// Along one cord of a send that has already counted the nesting.
template <Message::Kind kind, class Carried>
[[gnu::always_inline]] inline void Kernel::Impl::deliver(Cord& cord, const Carried& message) {
    if (cord.route == Cord::Route::dispatch) [[likely]]
        return handle<kind>(cord.target, message, cord.cached);
    if (cord.route == Cord::Route::proxy) return deliver_through_proxy<kind>(cord, message);
    constexpr bool number = kind == Message::Kind::float_number || kind == Message::Kind::int_number;
    if (number && cord.route == Cord::Route::floats)
        return reinterpret_cast<NumberCall>(cord.float_handler)(record_in_block(cord.target), message.number);
    deliver_to_floats(cord, written_out<kind>(*this, message));
}

// The deliveries of one send nest one level deeper than the send; each
// handler runs as the receiver, for the console lines it writes. Most
// outlets send a bang or a number along one cord straight to what the class
// or the floats inlet calls for it, within the nesting limit: that way is
// inline in the outlet operation, and every other send goes the whole way,
// out of line, so that the common one keeps no register across its handler.
template <Message::Kind kind, class Carried>
[[gnu::always_inline]] inline void Kernel::Impl::send_along_cords(Outlet* out, Passed<Carried> message) {
    if constexpr (kind != Message::Kind::anything) {
        constexpr bool number = kind != Message::Kind::bang;
        Cord& cord = out->cords.front();
        t_object_info* to = cord.target;
        Nesting* nesting = innermost + 1;
        if (out->cords.size() == 1 && nesting <= nesting_limit) [[likely]] {
            // A number goes the same way into a left inlet and a floats inlet,
            // with the handler chosen rather than branched to.
            if (number ? cord.route <= Cord::Route::floats : cord.route == Cord::Route::dispatch) [[likely]] {
                method call = direct_call<kind>(class_of(to));
                if (number && cord.route == Cord::Route::floats) call = cord.float_handler;
                return deliver_alone<kind>(out, to, call, nesting, message);
            }
        }
        return send_the_whole_way<kind>(out, message);
    }
    send_along_every_cord<kind, Carried>(out, message);
}

// Out of the common way, so that the outlet operation that falls back on
// the whole way keeps its registers as the short way wants them.
template <Message::Kind kind>
[[gnu::noinline, gnu::cold]] void Kernel::Impl::send_the_whole_way(Outlet* out, PlainMessage message) {
    send_along_every_cord<kind, PlainMessage>(out, message);
}

// The kernel is read again after the handler, rather than kept, so that
// nothing is kept across the handler: a handler leaves the sending kernel
// as it found it.
template <Message::Kind kind>
[[gnu::always_inline]] inline void Kernel::Impl::deliver_alone(Outlet* out, t_object_info* to, method call,
                                                               Nesting* nesting, PlainMessage message) {
    nesting->receiver = to;
    if constexpr (kind != Message::Kind::bang) nesting->number = message.number;
    nesting->outlet = out;
    innermost = nesting;
    call_direct<kind>(call, record_in_block(to), message);
    Kernel::Impl& kernel = *sending_kernel_again();
    if (kernel.cords_added_while_sending) [[unlikely]]
        return kernel.send_along_added_cords<kind>();
    --kernel.innermost;
}

// A handler may connect more cords to the outlet it is sent from: they
// take the message too, as they would from a send along several.
template <Message::Kind kind>
[[gnu::noinline, gnu::cold]] void Kernel::Impl::send_along_added_cords() {
    Outlet* out = innermost->outlet;
    if (out->cords.size() > 1 && !aborted)
        deliver_along_cords_from<kind, PlainMessage>(out, PlainMessage{innermost->number}, 1);
    --innermost;
}

// Along several cords, a named message, or a delivery needing more than
// the left inlet's or floats inlet's call: the first two cords inline, as
// most outlets have one or two.
template <Message::Kind kind, class Carried>
[[gnu::noinline]] void Kernel::Impl::send_along_every_cord(Outlet* out, Passed<Carried> message) {
    if (innermost >= nesting_limit) [[unlikely]]
        return send_nesting_further<kind, Carried>(out, message);
    ++innermost;
    Cord& first = out->cords.front();
    innermost->receiver = first.target;
    deliver<kind>(first, message);
    if (out->cords.size() > 1 && !aborted) {
        Cord& second = out->cords[1];
        innermost->receiver = second.target;
        deliver<kind>(second, message);
        if (out->cords.size() > 2) deliver_along_cords_from<kind, Carried>(out, message, 2);
    }
    --innermost;
}

template <Message::Kind kind, class Carried>
[[gnu::noinline, gnu::cold]] void Kernel::Impl::send_nesting_further(Outlet* out, Passed<Carried> message) {
    nested(out->cords.front().target, [&] {
        ++innermost;
        deliver_along_cords_from<kind, Carried>(out, message, 0);
        --innermost;
    });
}

// Index, not iterator: a receiver may add or remove cords while we send.
// Once the kernel stops, the cords after the first take nothing.
template <Message::Kind kind, class Carried>
[[gnu::noinline]] void Kernel::Impl::deliver_along_cords_from(Outlet* out, Passed<Carried> message,
                                                              std::size_t first) {
    for (std::size_t i = first; i < out->cords.size() && (i == 0 || !aborted); ++i) {
        Cord& cord = out->cords[i];
        innermost->receiver = cord.target;
        deliver<kind>(cord, message);
    }
}

// What an outlet sends: counted, then along each cord in turn. The message
// is written out only where it goes on, so that a send along no cord
// stores nothing but the count.
template <Message::Kind kind, class Carried, class Write>
[[gnu::always_inline]] inline void Kernel::Impl::send(Outlet* out, Write write_message, SendEvent::Kind event) {
    if (--quick_sends < 0) [[unlikely]]
        return send_held<kind, Carried>(out, write_message(), event);
    if (!out->cords.empty()) send_along_cords<kind, Carried>(out, write_message());
}

// A send the quick count does not cover: the kernel has stopped, the budget
// is spent, or an observer is shown the message before it goes.
template <Message::Kind kind, class Carried>
[[gnu::noinline, gnu::cold]] void Kernel::Impl::send_held(Outlet* out, Passed<Carried> message,
                                                          SendEvent::Kind event) {
    ++quick_sends;
    if (aborted || held_sends == 0) return refuse_send();
    if (!sends_held_back()) {
        share_out_sends();
        return send<kind, Carried>(out, [&]() -> Passed<Carried> { return message; }, event);
    }
    --held_sends;
    if (observer) observe(out, written_out<kind>(*this, message), event);
    if (!aborted && !out->cords.empty()) send_along_every_cord<kind, Carried>(out, message);
}

// An outlet's number, counted from 0 at the left: each new outlet goes left
// of those made before it.
inline int outlet_number(const Kernel::Impl& kernel, const Outlet& outlet) {
    auto outlets = kernel.owner(outlet)->outlets();
    auto made = std::find_if(outlets.begin(), outlets.end(), [&](Port port) { return port.outlet == &outlet; }) -
                outlets.begin();
    return static_cast<int>(outlets.size() - 1 - static_cast<std::size_t>(made));
}

}  // namespace sprung
