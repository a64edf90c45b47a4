// The host operations as plug-ins call them, acting on the kernel whose
// entry point runs (see sending_kernel), or on the object's own kernel
// where they are given one.
#include "internal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace sprung;

namespace {

// May be null. setup, class_in_setup and newobject test the result before they use it; the send
// helpers below read sending_kernel directly and so need a kernel to be set.
Kernel::Impl* kernel_impl() { return sending_kernel; }

// A console line whole, however long: formatted on the stack when it fits,
// else in a buffer the kernel keeps, so that a line costs no allocation once
// the buffer has grown.
void console_vline(ConsoleLine::Kind kind, const char* format, va_list args) {
    // The first vsnprintf uses up `args`, so a second formatting pass needs its own copy, taken
    // before that call.
    va_list again;
    va_copy(again, args);
    char small[1024];
    // The result is the length of the whole line without its NUL, even when `small` was too short
    // to hold it; it is negative when formatting fails, and the line then goes out empty.
    const int length = std::vsnprintf(small, sizeof small, format, args);
    Kernel* kernel = Kernel::current();
    // Stands in for the kernel's buffer when no kernel is current; such a line goes to stderr at
    // the end.
    std::string own;
    std::string& buffer = kernel ? kernel->impl().console_buffer : own;
    std::string_view text;
    // The NUL needs a byte too: a line of 1023 characters fits in `small`, while one of 1024 takes
    // the other branch and resizes the buffer to 1025.
    if (length >= 0 && static_cast<size_t>(length) < sizeof small) {
        text = {small, static_cast<size_t>(length)};
    } else if (length >= 0) {
        buffer.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text = {buffer.data(), static_cast<size_t>(length)};
    }
    va_end(again);
    if (kernel)
        kernel->impl().console_line(kind, text);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

// The class that setup made last; addmess and its kin register into it.
host_class* class_in_setup(const char* operation) {
    // Set by setup once a class is accepted. After a refused setup or outside loading it may be
    // null: the caller then gets null, with an error line if a kernel is current, and registers
    // nothing.
    Kernel::Impl* k = kernel_impl();
    if (k && k->class_being_set_up) return k->class_being_set_up;
    if (Kernel* kernel = Kernel::current())
        kernel->console(ConsoleLine::Kind::error, std::string(operation) + " called outside a class setup");
    return nullptr;
}

// Registering a name again replaces its handler and signature but keeps its first place in
// message_order, so listings show it once.
void register_method(host_class* cls, t_symbol* name, method handler, const Signature& sig) {
    if (!cls->methods.contains(name)) cls->message_order.push_back(name);
    Method* stored = &(cls->methods[name] = make_method(handler, sig));
    stored->selector = name;
    // Node-based map: the address stays valid as methods are added.
    const CommonSymbols& sym = common_symbols();
    // Symbols are unique, so comparing pointers compares names. A handler added through addmess
    // under the name "bang" therefore fills the same shortcut as one added through addbang.
    if (name == sym.bang) cls->bang_method = stored;
    if (name == sym.float_) cls->float_method = stored;
    if (name == sym.int_) cls->int_method = stored;
    if (name == sym.list) cls->list_method = stored;
}

// An int is made a double only where it goes on, so that a send along no
// cord does not convert it.
template <Message::Kind kind, class Number>
void send_plain(void* outlet, Number number, SendEvent::Kind event) {
    auto* out = static_cast<Outlet*>(outlet);
    sending_kernel->send<kind, PlainMessage>(out, [number] { return PlainMessage{static_cast<double>(number)}; },
                                             event);
}

void send_atoms(void* outlet, t_symbol* selector, short argc, const t_atom* argv) {
    auto* out = static_cast<Outlet*>(outlet);
    sending_kernel->send<Message::Kind::anything, Message>(
        out, [&] { return Message{Message::Kind::anything, selector, 0, argc, argv}; }, SendEvent::Kind::anything);
}

}  // namespace

namespace sprung {

namespace {

// One marker for each Inlet::Kind used here (floats, pass_through, proxy). The kinds' values index
// the array, so they must stay within 0 to 2.
constexpr std::size_t kInletKinds = 3;

std::array<host_class, kInletKinds>& inlet_markers() {
    static std::array<host_class, kInletKinds> markers = [] {
        std::array<host_class, kInletKinds> made;
        for (host_class& cls : made) cls.name = "inlet";
        return made;
    }();
    return markers;
}

}  // namespace

t_class* inlet_marker_class(Inlet::Kind kind) { return &inlet_markers()[static_cast<std::size_t>(kind)]; }

// Compares addresses, not names, so a plug-in class that is itself named "inlet" is not taken for
// a marker.
bool is_inlet_marker(const t_class* cls) {
    const auto& markers = inlet_markers();
    return std::any_of(markers.begin(), markers.end(), [&](const host_class& marker) { return &marker == cls; });
}

// The reverse of inlet_marker_class: a header pointing at the third marker gives 2. It holds only
// for an o_class that points into the array.
Inlet::Kind Inlet::kind() const {
    return static_cast<Inlet::Kind>(header.o_class - inlet_markers().data());
}

}  // namespace sprung

extern "C" {

void setup(t_class** slot, creator_fn creator, method destroyer, short size, method, int type, ...) {
    Kernel::Impl* k = kernel_impl();
    // Once a class is stored under loading_name, a second setup call in the same loading is
    // refused as well.
    if (!k || k->loading_name.empty() || k->classes.contains(k->loading_name)) {
        if (k) k->self->console(ConsoleLine::Kind::error, "setup called outside a plug-in's loading");
        return;
    }
    // Tested before the cast to size_t below, which would turn -1 into an enormous size.
    if (size < 0) {
        k->self->console(ConsoleLine::Kind::error, k->loading_name + ": setup with a record size of " +
                                                       std::to_string(size) + " bytes; the size cannot be negative");
        return;
    }
    auto cls = std::make_unique<host_class>();
    cls->kernel = k->self;
    cls->name = k->loading_name;
    cls->symbol = gensym(cls->name.c_str());
    cls->creator = creator;
    cls->destroyer = destroyer;
    // A record has room for at least the object header, so a declared size of 0 becomes
    // sizeof(t_object).
    cls->size = std::max<size_t>(static_cast<size_t>(size), sizeof(t_object));
    va_list codes;
    va_start(codes, type);
    bool ok = read_signature(type, codes, cls->creator_signature);
    va_end(codes);
    if (!ok) {
        k->self->console(ConsoleLine::Kind::error, cls->name + ": setup has an argument list the host cannot pass");
        return;
    }
    // Moving the unique_ptr into the map leaves the class itself where it is, so this pointer
    // stays good. It is set only after the signature was read: a refused class is freed on return
    // and never pointed at.
    k->class_being_set_up = cls.get();
    host_class* made = k->classes.emplace(cls->name, std::move(cls)).first->second.get();
    fill_class_slot(slot, made);
}

void addmess(method handler, const char* name, int type, ...) {
    host_class* cls = class_in_setup("addmess");
    if (!cls) return;
    Signature sig;
    va_list codes;
    va_start(codes, type);
    bool ok = read_signature(type, codes, sig);
    va_end(codes);
    if (!ok) {
        error("%s: message \"%s\" has an argument list the host cannot pass", cls->name.c_str(), name);
        return;
    }
    register_method(cls, gensym(name), handler, sig);
}

void addbang(method handler) {
    if (host_class* cls = class_in_setup("addbang")) register_method(cls, common_symbols().bang, handler, {});
}

void addfloat(method handler) {
    if (host_class* cls = class_in_setup("addfloat"))
        register_method(cls, common_symbols().float_, handler, Signature{Signature::Shape::typed, false, false, 1});
}

void addint(method handler) {
    if (host_class* cls = class_in_setup("addint"))
        register_method(cls, common_symbols().int_, handler, Signature{Signature::Shape::typed, false, true, 1});
}

void addftx(method handler, short inlet) {
    host_class* cls = class_in_setup("addftx");
    if (!cls) return;
    // The number indexes float_inlets directly, so it is checked first. Inlet 0 is refused here;
    // floats for the leftmost inlet are registered with addfloat.
    if (inlet < 1 || inlet > kMaxFloatInlets) {
        error("%s: addftx takes inlets 1 to %d", cls->name.c_str(), kMaxFloatInlets);
        return;
    }
    cls->float_inlets[inlet] = handler;
}

// The class may be another kernel's, which loaded the same code after this
// one and so filled the slot last.
void* newobject(t_class* cls) {
    Kernel::Impl* k = kernel_impl();
    if (!k || !cls) return nullptr;
    // Finds this kernel's own class for the one in the slot; without one the creator gets null
    // instead of a record.
    host_class* own = k->class_in_slot(cls);
    return own ? record_in_block(k->make_object(own)) : nullptr;
}

void freeobject(void* object_or_inlet) {
    auto* header = static_cast<t_object*>(object_or_inlet);
    if (!header) return;
    // Inlets, clocks and objects all begin with a t_object, and o_class tells them apart. Markers
    // must be ruled out before the last line, which follows o_class->kernel: inlet markers have
    // just their name set.
    if (is_inlet_marker(header->o_class)) {
        auto* inlet = reinterpret_cast<Inlet*>(header);
        kernel_of(inlet->owner()).remove_inlet(inlet);
        return;
    }
    if (header->o_class == clock_marker_class()) {
        auto* clock = reinterpret_cast<t_clock*>(header);
        clock->kernel->impl().clocks.release(clock);
        return;
    }
    header->o_class->kernel->destroy(header->o_info);
}

namespace {

// Shared by the three inlet makers; `slot` matters to proxies only. Each inlet goes in front of
// the earlier ones, so floatin(x, 2) followed by floatin(x, 1) leaves 1 to the left of 2. A cord
// that entered at inlet 1 before the second call keeps that number and is rebuilt to enter the new
// inlet.
void* add_inlet(void* object, Inlet::Kind kind, long number, int32_t* slot) {
    t_object_info* owner = static_cast<t_object*>(object)->o_info;
    Kernel::Impl& kernel = kernel_of(owner);
    const Inlet made{t_object{inlet_marker_class(kind), owner}, number};
    Inlet* inlet = kind == Inlet::Kind::proxy ? kernel.make<ProxyInlet>(made, slot) : kernel.make<Inlet>(made);
    // A new inlet goes left of the inlets made before it, right of the leftmost.
    owner->details->ports.insert(kernel.cold_memory, owner->inlets().data(), Port{.inlet = inlet});
    // Cords keep their inlet numbers, so they now enter by the inlets there.
    for (Outlet* source : owner->details->incoming)
        for (Cord& cord : source->cords)
            if (cord.target == owner && cord.inlet > 0) cord = cord_to(owner, cord.inlet);
    return inlet;
}

}  // namespace

void* floatin(void* object, short inlet) { return add_inlet(object, Inlet::Kind::floats, inlet, nullptr); }

void* inlet_new(void* object, const char*) { return add_inlet(object, Inlet::Kind::pass_through, 0, nullptr); }

void* proxy_new(void* object, long inlet, int32_t* inlet_slot) {
    return add_inlet(object, Inlet::Kind::proxy, inlet, inlet_slot);
}

long proxy_getinlet(t_object* object) { return object->o_info->current_proxy; }

void* outlet_new(void* object, const char*) {
    t_object_info* owner = static_cast<t_object*>(object)->o_info;
    // Kept in the order made, so that a new one costs no renumbering (see
    // outlet_number).
    Kernel::Impl& kernel = kernel_of(owner);
    auto* outlet = kernel.make<Outlet>(kernel.object_number(owner));
    // The same insertion point as in add_inlet. Outlets and inlets share one array, outlets first,
    // so the front of the inlets is also the end of the outlets.
    owner->details->ports.insert(kernel.cold_memory, owner->inlets().data(), Port{.outlet = outlet});
    ++owner->details->outlets_made;
    return outlet;
}

void outlet_bang(void* outlet) {
    send_plain<Message::Kind::bang>(outlet, 0.0, SendEvent::Kind::bang);
}

void outlet_float(void* outlet, double value) {
    send_plain<Message::Kind::float_number>(outlet, value, SendEvent::Kind::float_number);
}

void outlet_int(void* outlet, long value) {
    send_plain<Message::Kind::int_number>(outlet, value, SendEvent::Kind::int_number);
}

// The symbol passed in is ignored and the message goes out as "list"; outlet_anything sends the
// caller's selector as given.
void outlet_list(void* outlet, t_symbol*, short argc, t_atom* argv) {
    send_atoms(outlet, common_symbols().list, argc, argv);
}

void outlet_anything(void* outlet, t_symbol* message, short argc, t_atom* argv) {
    send_atoms(outlet, message, argc, argv);
}

void post(const char* format, ...) {
    va_list args;
    va_start(args, format);
    console_vline(ConsoleLine::Kind::post, format, args);
    va_end(args);
}

void error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    console_vline(ConsoleLine::Kind::error, format, args);
    va_end(args);
}

}  // extern "C"
