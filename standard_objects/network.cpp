// OSC over UDP, on liblo: udpsend sends each message it gets as one packet,
// its selector the address; udpreceive outputs each message that arrives, its
// address the selector, through the run's live queue, so that it enters the
// run between steps or clock instants and never inside a delivery.
#include "standard_objects/network.h"

#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"
#include "sprung/live.h"

#include <lo/lo.h>

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <string>

namespace sprung::objects {

// Ints as 32-bit ints, floats as 32-bit floats, symbols as strings.
void send_osc(lo_address to, const char* address, std::span<const LiveAtom> args) {
    // The message belongs to this function: it is built from the arguments in order, handed to
    // liblo once and freed here, while the address stays with the caller.
    lo_message message = lo_message_new();
    for (const LiveAtom& atom : args) {
        if (atom.kind == LiveAtom::Kind::integer) lo_message_add_int32(message, static_cast<int32_t>(atom.number));
        else if (atom.kind == LiveAtom::Kind::real) lo_message_add_float(message, static_cast<float>(atom.number));
        else lo_message_add_string(message, atom.text.data());  // a symbol's name, or a slot's text: ends in 0
    }
    lo_send_message(to, address, message);
    lo_message_free(message);
}

// Expects host, port and address in the first three items, the layout udpsend_any builds, and does
// nothing with fewer. It opens and frees its own liblo address for each message, so it needs no
// object and ignores its first parameter. The items host, 9000, /a, 5 send /a with the one int 5.
void send_osc_items(void*, std::span<const LiveAtom> items) {
    if (items.size() < 3) return;
    const std::string host(items[0].text), port = std::to_string(static_cast<long>(items[1].number)),
        address(items[2].text);
    lo_address to = lo_address_new(host.c_str(), port.c_str());
    if (!to) return;
    send_osc(to, address.c_str(), items.subspan(3));
    lo_address_free(to);
}

namespace {

// A static inside a function is built at its first use, so the default is in place whichever of
// the setter and the getter is called first.
std::string& listen_address_setting() {
    static std::string address = "127.0.0.1";
    return address;
}

#pragma pack(push, 2)
struct t_udpsend {
    t_object header;
    // Null while there is nowhere to send to. When it is set, host is not null and port is not 0,
    // because udpsend_connect sets it only then and runs after each later change of either.
    lo_address address;
    t_symbol* host;
    LiveQueue* queue;  // the run's, whose outbound queue sends for it under --audio
    int32_t port;
};

struct t_udpreceive {
    t_object header;
    void* outlet;
    // Owned by this object, and null when it is not listening. Raw because the host's object
    // struct is not built by a C++ constructor; udpreceive_listen and udpreceive_free delete it.
    OscListener* listener;
    LiveQueue* queue;
    // 0 until a valid port has been given.
    int32_t port;
};
#pragma pack(pop)

t_class* udpsend_class;
t_class* udpreceive_class;

t_symbol* host_selector;
t_symbol* port_selector;
t_symbol* full_packet_selector;
t_symbol* packet_size_selector;
t_symbol* queue_size_selector;

// Callers check valid_port first, so the cast never meets a fraction or a number out of range.
int32_t port_number(double value) { return static_cast<int32_t>(value); }

// 7400 passes; 0, 65536 and 7400.5 do not, and neither does a NaN, for which each comparison is
// false.
bool valid_port(double value) { return value >= 1 && value <= 65535 && value == std::floor(value); }

// Rebuilds the liblo address from host and port. The old one is dropped first, so when either part
// is missing or liblo refuses them, the object stops sending rather than going on to the former
// destination.
void udpsend_connect(t_udpsend* x) {
    if (x->address) lo_address_free(x->address);
    x->address = nullptr;
    if (!x->host || x->port == 0) return;
    std::string port = std::to_string(x->port);
    x->address = lo_address_new(x->host->s_name, port.c_str());
    if (!x->address) error("udpsend: cannot send to %s port %d", x->host->s_name, x->port);
}

// The selector is the address (a word without a leading slash gets one);
// ints go as 32-bit ints, floats as 32-bit floats, symbols as strings.
void udpsend_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_udpsend*>(object);
    // Only `host` with a symbol is a setting. With a number first, or with no argument, it falls
    // through and is sent as the OSC message /host; `port` followed by a symbol likewise goes out
    // as /port.
    if (in.selector == host_selector && in.argc >= 1 && in.argv[0].a_type == A_SYM) {
        x->host = atom_getsym(&in.argv[0]);
        return udpsend_connect(x);
    }
    if (in.selector == port_selector && in.argc >= 1 && in.argv[0].a_type != A_SYM) {
        double port = atom_getfloat(&in.argv[0]);
        // A refused port leaves the present destination as it was.
        if (!valid_port(port)) return error("udpsend: port %g: expected a port from 1 to 65535", port);
        x->port = port_number(port);
        return udpsend_connect(x);
    }
    // Settings of the host's that have no meaning here: taken, not sent.
    if (in.selector == full_packet_selector || in.selector == packet_size_selector ||
        in.selector == queue_size_selector)
        return;
    // Past this point host is not null and port is valid, which the items below rely on.
    if (!x->address) return;
    // The selector is the address; a word without a leading slash gets one.
    LiveAtom items[LiveQueue::kMostItems];
    const char* name = in.selector->s_name;
    // Declared out here, not inside the branch, because name and the third item may point into it
    // until the message is queued or sent. The message volume 0.5 becomes /volume with one float.
    char address[256];
    if (name[0] != '/') {
        std::snprintf(address, sizeof address, "/%s", name);
        name = address;
    }
    constexpr std::size_t kBefore = 3;  // host, port, address
    // Checked before the copying loop, which would otherwise write past the end of items.
    if (static_cast<std::size_t>(in.argc) > LiveQueue::kMostItems - kBefore)
        return error("udpsend: a message of more than %zu items is dropped", LiveQueue::kMostItems - kBefore);
    items[0] = LiveAtom::of_symbol(x->host->s_name);
    items[1] = LiveAtom::of_int(x->port);
    items[2] = LiveAtom::of_symbol(name);
    for (long i = 0; i < in.argc; ++i) {
        const t_atom& atom = in.argv[i];
        items[kBefore + i] = atom.a_type == A_LONG    ? LiveAtom::of_int(atom.a_w.w_long)
                             : atom.a_type == A_FLOAT ? LiveAtom::of_float(atom.a_w.w_float)
                                                      : LiveAtom::of_symbol(atom_getsym(&atom)->s_name);
    }
    const std::span<const LiveAtom> message(items, kBefore + static_cast<std::size_t>(in.argc));
    // With an outbound queue the message is left to send_osc_items, and it carries host and port
    // itself, so that function never reads this object's fields. Without one it is sent at once on
    // the calling thread.
    if (LiveQueue* out = x->queue ? x->queue->outbound() : nullptr)
        return report_refused(out->push_send(send_osc_items, nullptr, message), "udpsend", name);
    // The open liblo address already holds host and port, and name is passed apart, so the first
    // three items are cut off.
    send_osc(x->address, name, message.subspan(kBefore));
}

void* udpsend_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_udpsend*>(newobject(udpsend_class));
    x->address = nullptr;
    x->queue = live_queue_of(Kernel::current());
    // A first argument that is not a symbol leaves the host unset; the port is read only from the
    // second argument. An object made without them sends nothing until `host` and `port` messages
    // have supplied both.
    x->host = argc > 0 && argv[0].a_type == A_SYM ? atom_getsym(&argv[0]) : nullptr;
    x->port = 0;
    if (argc > 1 && argv[1].a_type != A_SYM) {
        double port = atom_getfloat(&argv[1]);
        if (valid_port(port)) x->port = port_number(port);
        else error("udpsend: port %g: expected a port from 1 to 65535", port);
    }
    udpsend_connect(x);
    return x;
}

void udpsend_free(t_udpsend* x) {
    if (x->address) lo_address_free(x->address);
}

int udpsend_main() {
    host_selector = gensym("host");
    // Both classes set this, since either may be set up without the other; gensym gives the same
    // symbol for the same name, so setting it twice changes nothing.
    port_selector = gensym("port");
    full_packet_selector = gensym("FullPacket");
    packet_size_selector = gensym("maxpacketsize");
    queue_size_selector = gensym("maxqueuesize");
    setup(&udpsend_class, (creator_fn)udpsend_new, (method)udpsend_free, sizeof(t_udpsend), nullptr, A_GIMME, 0);
    add_every_message<udpsend_any>();
    return 0;
}

// On the run's thread: the address as the selector, then the arguments.
void udpreceive_output(void* context, std::span<const t_atom> items) {
    auto* x = static_cast<t_udpreceive*>(context);
    // osc_items puts the address first, as a symbol, and it becomes the selector here; the count
    // passed on leaves it out.
    if (items.empty() || items[0].a_type != A_SYM) return;
    outlet_anything(x->outlet, atom_getsym(&items[0]), static_cast<short>(items.size() - 1),
                    const_cast<t_atom*>(items.data() + 1));
}

}  // namespace

// Copying the bytes works at any alignment, where reading an 8-byte int or double through a
// pointer aligned to only 4 would be undefined. Value has to be a type that may be copied
// bytewise.
template <typename Value>
Value read_arg(const void* arg) {
    Value value;
    std::memcpy(&value, arg, sizeof value);
    return value;
}

// Walks the type string and the arguments side by side. Address /a with types iTs gives four
// items: /a, the int, 1 and the string. The address takes a slot, so one argument fewer fits when
// it is there.
std::size_t osc_items(std::span<LiveAtom, LiveQueue::kMostItems> items, std::string_view address, const char* types,
                      lo_arg** argv, int argc) {
    std::size_t count = 0;
    if (!address.empty()) items[count++] = LiveAtom::of_symbol(address);
    for (int i = 0; i < argc; ++i) {
        // Tested before each argument, so no case below can write beyond the last slot.
        if (count == items.size()) return SIZE_MAX;
        // liblo's arguments lie in the packet, aligned to 4 bytes only: they
        // are read by copy rather than through the union.
        const void* arg = argv[i];
        switch (types[i]) {
        case LO_INT32: items[count++] = LiveAtom::of_int(read_arg<int32_t>(arg)); break;
        case LO_INT64: items[count++] = LiveAtom::of_int(static_cast<long>(read_arg<int64_t>(arg))); break;
        case LO_FLOAT: items[count++] = LiveAtom::of_float(read_arg<float>(arg)); break;
        case LO_DOUBLE: items[count++] = LiveAtom::of_float(read_arg<double>(arg)); break;
        case LO_STRING:
        case LO_SYMBOL: items[count++] = LiveAtom::of_symbol(static_cast<const char*>(arg)); break;
        // True and false have no bytes in the packet; the type alone gives the value, and arg is
        // not read.
        case LO_TRUE: items[count++] = LiveAtom::of_int(1); break;
        case LO_FALSE: items[count++] = LiveAtom::of_int(0); break;
        default: break;
        }
    }
    return count;
}

// The views need not end in 0, so they are printed with explicit lengths, which printf takes as
// int.
void report_refused(LiveQueue::Pushed pushed, std::string_view who, std::string_view address) {
    const int who_size = static_cast<int>(who.size()), address_size = static_cast<int>(address.size());
    if (pushed == LiveQueue::Pushed::full)
        std::fprintf(stderr, "sprung: %.*s: the run's queue is full; a message to %.*s is dropped\n", who_size,
                     who.data(), address_size, address.data());
    else if (pushed == LiveQueue::Pushed::too_long)
        std::fprintf(stderr, "sprung: %.*s: a message to %.*s is too long (more than %zu items or %zu bytes of text); it is dropped\n",
                     who_size, who.data(), address_size, address.data(), LiveQueue::kMostItems, LiveQueue::kMostText);
}

// Reads the socket on a thread of its own and hands each packet to liblo,
// which unpacks bundles and calls the handler for each message in order.
// The socket is its own, bound to the address asked for: liblo's servers
// listen on every interface.
struct OscListener::Parts {
    int socket = -1;
    // Used only to decode packets and call the handler; the packets come from socket above.
    lo_server unpacker = nullptr;
    std::thread reader;
    // The one field written while the reader runs; the others are set before the thread starts and
    // released after it is joined.
    std::atomic<bool> stopping{false};
    std::string who;
};

// The order is resolve, bind, make the unpacker, add the handler, and only then start the thread,
// so the first packet already finds everything in place. Each failure releases what was taken
// before it and returns null. `data` is handed to the handler on the reader's thread, so it must
// outlive the listener.
std::unique_ptr<OscListener> OscListener::start(const std::string& address, int port, lo_method_handler handler,
                                                void* data, std::string who) {
    addrinfo hints{};
    // Lets the address be IPv4 or IPv6; the socket takes its family from the first result, the
    // only one tried.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return nullptr;
    auto parts = std::make_unique<Parts>();
    parts->who = std::move(who);
    // Close-on-exec keeps a program started from this process from inheriting the socket and
    // holding the port.
    parts->socket = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    bool bound = parts->socket >= 0 && ::bind(parts->socket, found->ai_addr, found->ai_addrlen) == 0;
    // Only after bind, which still reads the address out of the list.
    freeaddrinfo(found);
    if (!bound) {
        if (parts->socket >= 0) ::close(parts->socket);
        return nullptr;
    }
    // A local socket only names the unpacker; it is never read.
    static std::atomic<int> made{0};
    // The process id keeps two runs apart and the counter two listeners of one run: process 4200
    // makes names ending in 4200-0, then 4200-1.
    std::string name = fmt::format("/tmp/sprung-osc-{}-{}", ::getpid(), made++);
    parts->unpacker = lo_server_new_with_proto(name.c_str(), LO_UNIX, nullptr);
    ::unlink(name.c_str());
    if (!parts->unpacker) {
        ::close(parts->socket);
        return nullptr;
    }
    // A null path and null types match every message, so the handler sees all addresses.
    lo_server_add_method(parts->unpacker, nullptr, nullptr, handler, data);
    // A plain pointer is enough: moving the unique_ptr below does not move the Parts, and the
    // destructor joins the thread before they go.
    Parts* p = parts.get();
    parts->reader = std::thread([p] {
        // Larger than the biggest UDP payload, so no packet is cut short. It is reused for each
        // one, so a handler must not keep pointers into it.
        std::vector<char> packet(65536);
        while (!p->stopping.load(std::memory_order_relaxed)) {
            pollfd ready{p->socket, POLLIN, 0};
            // The timeout of 100 ms lets the loop look at stopping even when nothing arrives; a
            // timeout and an error both just go round again.
            if (::poll(&ready, 1, 100) <= 0) continue;
            ssize_t size = ::recv(p->socket, packet.data(), packet.size(), 0);
            // An empty datagram is valid UDP and gives 0; it is passed over without a report.
            if (size <= 0) continue;
            // Calls the handler on this thread before it returns.
            if (lo_server_dispatch_data(p->unpacker, packet.data(), static_cast<std::size_t>(size)) < 0)
                std::fprintf(stderr, "sprung: %s: a packet of %zd bytes that is not OSC is ignored\n", p->who.c_str(),
                             size);
        }
    });
    // The constructor is private, out of make_unique's reach.
    return std::unique_ptr<OscListener>(new OscListener(std::move(parts)));
}

OscListener::OscListener(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// The join must come before the rest, because the reader uses both the socket and the unpacker. It
// can take about 100 ms, the length of one poll, or longer if a handler is still at work. Once it
// returns, the handler is not called again.
OscListener::~OscListener() {
    parts_->stopping = true;
    parts_->reader.join();
    ::close(parts_->socket);
    lo_server_free(parts_->unpacker);
}

namespace {

// Runs on the listener's thread, so it touches nothing of the object but its queue, which is set
// before listening starts and never changed; the outlet is left to udpreceive_output. Returning 0
// tells liblo that the message has been handled.
int udpreceive_message(const char* path, const char* types, lo_arg** argv, int argc, lo_message, void* data) {
    auto* x = static_cast<t_udpreceive*>(data);
    LiveAtom items[LiveQueue::kMostItems];
    std::size_t count = osc_items(items, path, types, argv, argc);
    // SIZE_MAX is no real count: it must be caught before the span is made, and is reported like a
    // message the queue found too long.
    LiveQueue::Pushed pushed = count == SIZE_MAX ? LiveQueue::Pushed::too_long
                                                 : x->queue->push_to(udpreceive_output, x, std::span(items, count));
    report_refused(pushed, "udpreceive", path);
    return 0;
}

// The old listener goes first, since its socket would otherwise still hold the port when the same
// one is asked for again. If the new one fails, the listener is null and the object stays silent
// until another `port` message.
void udpreceive_listen(t_udpreceive* x) {
    delete x->listener;
    x->listener = OscListener::start(listen_address(), x->port, udpreceive_message, x, "udpreceive").release();
    if (!x->listener)
        error("udpreceive: cannot listen on %s port %d (is it taken?)", listen_address().c_str(), x->port);
}

void* udpreceive_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_udpreceive*>(newobject(udpreceive_class));
    x->outlet = outlet_new(x, nullptr);
    // Set before the early returns below, as udpreceive_free and udpreceive_listen delete whatever
    // this holds.
    x->listener = nullptr;
    x->queue = live_queue_of(Kernel::current());
    x->port = 0;
    if (argc < 1 || argv[0].a_type == A_SYM || !valid_port(atom_getfloat(&argv[0]))) {
        error("udpreceive: expected a port from 1 to 65535 to listen on");
        // The object is kept without a listener, so that a later `port` message can still start
        // one.
        return x;
    }
    x->port = port_number(atom_getfloat(&argv[0]));
    if (!x->queue) {
        error("udpreceive: this run takes no messages from outside; port %d is not listened on", x->port);
        return x;
    }
    udpreceive_listen(x);
    return x;
}

// Waits for the reader thread to end, so the handler cannot use the object after it is freed.
void udpreceive_free(t_udpreceive* x) { delete x->listener; }

// Only `port` with a number does anything; other messages are dropped quietly. An invalid port is
// reported and the present listener goes on.
void udpreceive_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_udpreceive*>(object);
    if (in.selector != port_selector || in.argc < 1 || in.argv[0].a_type == A_SYM) return;
    double port = atom_getfloat(&in.argv[0]);
    if (!valid_port(port)) return error("udpreceive: port %g: expected a port from 1 to 65535", port);
    if (!x->queue) return;
    x->port = port_number(port);
    udpreceive_listen(x);
}

int udpreceive_main() {
    port_selector = gensym("port");
    setup(&udpreceive_class, (creator_fn)udpreceive_new, (method)udpreceive_free, sizeof(t_udpreceive), nullptr,
          A_GIMME, 0);
    add_every_message<udpreceive_any>();
    return 0;
}

constexpr ClassEntry entries[] = {{"udpsend", udpsend_main}, {"udpreceive", udpreceive_main}};

}  // namespace

// Read each time a udpreceive starts to listen; a listener already running keeps the address it
// was bound to.
void set_listen_address(std::string address) { listen_address_setting() = std::move(address); }
const std::string& listen_address() { return listen_address_setting(); }

std::span<const ClassEntry> network_classes() { return entries; }

}  // namespace sprung::objects
