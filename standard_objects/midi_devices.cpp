// The objects of MIDI ports, keyboard and mouse. notein, ctlin, bendin,
// pgmin, touchin and midiin hear the run's MIDI port and noteout, ctlout,
// bendout, pgmout and midiout write to it (sprung/live.h's MidiBus; there is
// none unless the run opens its MIDI ports). The others have no device here:
// they take everything quietly and never send, so that the rest of a patch
// runs.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"
#include "sprung/live.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
struct t_device {
    t_object header;
    void** proxies;
    int32_t inlets;
};
#pragma pack(pop)

// The objects of devices, with the host's inlets and outlets: numbers among
// the arguments (a channel, a controller) take away that many of the
// rightmost outlets, up to `dropped_by_numbers`.
struct Device {
    const char* name;
    int inlets;
    int outlets;
    int dropped_by_numbers;
};

constexpr Device kDevices[] = {
    {"touchout", 2, 0, 0}, {"polyin", 1, 3, 2}, {"polyout", 3, 0, 0}, {"sysexin", 1, 1, 0},
    {"rtin", 1, 1, 0},     {"key", 1, 4, 0},    {"keyup", 1, 4, 0},   {"mousestate", 1, 5, 0},
};
constexpr std::size_t kDeviceCount = std::size(kDevices);

t_class* device_classes[kDeviceCount];

void device_any(t_object*, const Incoming&) {}

template <std::size_t I>
void* device_new(t_symbol*, long argc, t_atom* argv) {
    const Device& device = kDevices[I];
    auto* x = static_cast<t_device*>(newobject(device_classes[I]));
    long numbers = std::count_if(argv, argv + argc, [](const t_atom& a) { return a.a_type != A_SYM; });
    x->inlets = device.inlets;
    x->proxies = make_proxies(x, device.inlets);
    for (long i = device.outlets - std::min<long>(numbers, device.dropped_by_numbers); i > 0; --i) outlet_new(x, "int");
    return x;
}

void device_free(t_device* x) { free_proxies(x->proxies, x->inlets); }

template <std::size_t I>
int device_main() {
    setup(&device_classes[I], (creator_fn)device_new<I>, (method)device_free, sizeof(t_device), nullptr, A_GIMME, 0);
    add_every_message<device_any>();
    return 0;
}


// A channel argument: above 16 wraps into 1 ... 16; 0 or none is every one.
int32_t channel_argument(double value) {
    int32_t channel = to_int(value);
    return channel >= 1 ? (channel - 1) % 16 + 1 : 0;
}

int32_t midi_value(double value) { return std::clamp(to_int(value), 0, 127); }

MidiBus* run_midi() {
    LiveQueue* queue = live_queue_of(Kernel::current());
    return queue ? &queue->midi() : nullptr;
}

// The numbers among the arguments, after the port (a letter, a device name,
// "all").
long number_arguments(long argc, const t_atom* argv, double* numbers, long most) {
    long count = 0;
    for (long i = 0; i < argc && count < most; ++i)
        if (argv[i].a_type != A_SYM) numbers[count++] = atom_getfloat(&argv[i]);
    return count;
}

enum class InKind { note, control, bend, program, touch, bytes };

#pragma pack(push, 2)
struct t_midi_in {
    t_object header;
    void* first;    // pitch or value
    void* second;   // velocity, or the controller number; null when absent
    void* channel_outlet;  // null when a channel argument chose the channel
    MidiBus* bus;
    InKind kind;
    int32_t channel;     // 0: every channel
    int32_t controller;  // ctlin: -1, every controller
    int32_t controller_given;
    int32_t zerobased;
};
#pragma pack(pop)

t_class* midi_in_classes[6];

void midi_in_message(void* object, std::span<const unsigned char> bytes) {
    auto* x = static_cast<t_midi_in*>(object);
    if (x->kind == InKind::bytes) {
        for (unsigned char byte : bytes) outlet_int(x->first, byte);
        return;
    }
    if (bytes.empty() || bytes[0] < 0x80 || bytes[0] >= 0xF0) return;
    const int32_t kind = bytes[0] & 0xF0, channel = (bytes[0] & 0x0F) + 1;
    if (x->channel != 0 && x->channel != channel) return;
    auto data = [&](std::size_t i) { return i < bytes.size() ? static_cast<int32_t>(bytes[i]) : 0; };
    int32_t first = 0, second = -1;
    switch (x->kind) {
    case InKind::note:
        if (kind != 0x90 && kind != 0x80) return;
        first = data(1);
        second = kind == 0x80 ? 0 : data(2);
        break;
    case InKind::control:
        if (kind != 0xB0 || (x->controller >= 0 && data(1) != x->controller)) return;
        first = data(2);
        second = data(1);
        break;
    case InKind::bend:
        if (kind != 0xE0) return;
        first = data(2);
        break;
    case InKind::program:
        if (kind != 0xC0) return;
        first = data(1) + (x->zerobased ? 0 : 1);
        break;
    case InKind::touch:
        if (kind != 0xD0) return;
        first = data(1);
        break;
    case InKind::bytes: return;
    }
    // Right to left, as the host sends.
    if (x->channel_outlet) outlet_int(x->channel_outlet, channel);
    if (x->second) outlet_int(x->second, second);
    outlet_int(x->first, first);
}

template <InKind Kind>
void* midi_in_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_midi_in*>(newobject(midi_in_classes[static_cast<int>(Kind)]));
    double numbers[2] = {0, 0};
    long given = number_arguments(argc, argv, numbers, Kind == InKind::control ? 2 : 1);
    x->kind = Kind;
    x->controller = -1;
    x->controller_given = 0;
    x->zerobased = 0;
    x->channel = 0;
    if (Kind == InKind::control) {
        if (given >= 1) x->controller = std::clamp(to_int(numbers[0]), -1, 127);
        x->controller_given = x->controller >= 0;
        if (given >= 2) x->channel = channel_argument(numbers[1]);
    } else if (Kind != InKind::bytes && given >= 1) {
        x->channel = channel_argument(numbers[0]);
    }
    // Outlets are made right to left.
    x->channel_outlet = Kind != InKind::bytes && x->channel == 0 ? outlet_new(x, "int") : nullptr;
    x->second = Kind == InKind::note || (Kind == InKind::control && !x->controller_given) ? outlet_new(x, "int")
                                                                                          : nullptr;
    x->first = outlet_new(x, "int");
    x->bus = run_midi();
    if (x->bus) x->bus->add_input(x, midi_in_message);
    return x;
}

void midi_in_free(t_midi_in* x) {
    if (x->bus) x->bus->remove_input(x);
}

// `set N` chooses ctlin's controller (-1 every one), when it was made
// without one; `zerobased 0/1` pgmin's numbering; the port is the run's one.
void midi_in_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_midi_in*>(object);
    static t_symbol* const set = gensym("set");
    static t_symbol* const zerobased = gensym("zerobased");
    if (in.selector == set && x->kind == InKind::control && !x->controller_given && in.argc >= 1)
        x->controller = std::clamp(to_int(atom_getfloat(&in.argv[0])), -1, 127);
    else if (in.selector == zerobased && in.argc >= 1)
        x->zerobased = atom_getfloat(&in.argv[0]) != 0;
}

template <InKind Kind>
int midi_in_main() {
    setup(&midi_in_classes[static_cast<int>(Kind)], (creator_fn)midi_in_new<Kind>, (method)midi_in_free,
          sizeof(t_midi_in), nullptr, A_GIMME, 0);
    add_every_message<midi_in_any>();
    return 0;
}

enum class OutKind { note, control, bend, program, bytes };

#pragma pack(push, 2)
struct t_midi_out {
    t_object header;
    void** proxies;
    MidiBus* bus;
    OutKind kind;
    int32_t inlets;
    int32_t second;   // noteout's velocity, ctlout's controller
    int32_t channel;  // 1 ... 16
    int32_t zerobased;
    // midiout: the message being gathered, byte by byte.
    int32_t status, gathered, expected;
    unsigned char message[MidiBus::kMostBytes];
};
#pragma pack(pop)

t_class* midi_out_classes[5];

void midi_out_write(t_midi_out* x, std::initializer_list<int32_t> bytes) {
    if (!x->bus) return;
    unsigned char message[3];
    std::size_t size = 0;
    for (int32_t byte : bytes) message[size++] = static_cast<unsigned char>(byte);
    x->bus->write(std::span<const unsigned char>(message, size));
}

// How long a message of this status byte is, with it.
int32_t message_length(int32_t status) {
    if (status >= 0xF0) return status == 0xF2 ? 3 : status == 0xF1 || status == 0xF3 ? 2 : 1;
    int32_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 2 : 3;
}

// midiout: bytes gathered into whole messages for the port; a data byte
// after a complete message repeats its status (running status); a system
// exclusive message runs to its 0xF7; real-time bytes go at once.
void midi_out_byte(t_midi_out* x, int32_t byte) {
    byte &= 0xFF;
    if (byte >= 0xF8) {
        if (x->bus) x->bus->write(std::span<const unsigned char>(reinterpret_cast<unsigned char*>(&byte), 1));
        return;
    }
    if (byte >= 0x80 && !(x->status == 0xF0 && byte == 0xF7)) {
        x->status = byte;
        x->gathered = 0;
        x->expected = byte == 0xF0 ? static_cast<int32_t>(MidiBus::kMostBytes) : message_length(byte);
    } else if (x->status == 0) {
        return;
    } else if (x->gathered == 0 && x->status != 0xF0) {
        x->message[x->gathered++] = static_cast<unsigned char>(x->status);
    }
    if (x->gathered < static_cast<int32_t>(MidiBus::kMostBytes)) x->message[x->gathered++] = static_cast<unsigned char>(byte);
    const bool ended = x->status == 0xF0 ? byte == 0xF7 : x->gathered == x->expected;
    if (!ended) return;
    if (x->bus) x->bus->write(std::span<const unsigned char>(x->message, static_cast<std::size_t>(x->gathered)));
    x->gathered = 0;
    if (x->status >= 0xF0) x->status = 0;
}

void midi_out_send(t_midi_out* x, int32_t value) {
    const int32_t status_channel = x->channel - 1;
    switch (x->kind) {
    case OutKind::note: return midi_out_write(x, {0x90 | status_channel, value, x->second});
    case OutKind::control: return midi_out_write(x, {0xB0 | status_channel, x->second, value});
    case OutKind::bend: return midi_out_write(x, {0xE0 | status_channel, 0, value});
    case OutKind::program: return midi_out_write(x, {0xC0 | status_channel, value});
    case OutKind::bytes: return;
    }
}

int32_t output_channel(double value) {
    int32_t channel = to_int(value);
    return channel >= 1 ? (channel - 1) % 16 + 1 : 1;
}

// The hot value: a program counts from 1 unless zerobased.
int32_t hot_value(const t_midi_out* x, double value) {
    // In 64 bits: the smallest int less one is no int.
    if (x->kind == OutKind::program)
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{to_int(value)} - (x->zerobased ? 0 : 1), 0, 127));
    return midi_value(value);
}

void midi_out_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_midi_out*>(object);
    static t_symbol* const zerobased = gensym("zerobased");
    const long inlet = proxy_getinlet(object);
    if (in.selector == zerobased && in.argc >= 1) {
        x->zerobased = atom_getfloat(&in.argv[0]) != 0;
        return;
    }
    const bool list = in.selector == symbols().list && in.argc >= 1;
    if (!is_number_message(in) && !list) return;
    if (x->kind == OutKind::bytes) {
        if (!list) return midi_out_byte(x, to_int(in.number));
        for (long i = 0; i < in.argc; ++i) midi_out_byte(x, to_int(atom_getfloat(&in.argv[i])));
        return;
    }
    // A list at the left inlet sets the cold inlets from its items, then
    // sends its first: noteout pitch velocity [channel], pgmout program channel.
    if (list && inlet == 0) {
        for (long i = in.argc - 1; i >= 1; --i) {
            const double item = atom_getfloat(&in.argv[i]);
            const bool last = i == x->inlets - 1 || (x->kind == OutKind::program && i == 1);
            if (last) x->channel = output_channel(item);
            else if (i == 1) x->second = midi_value(item);
        }
        return midi_out_send(x, hot_value(x, atom_getfloat(&in.argv[0])));
    }
    const double value = list ? atom_getfloat(&in.argv[0]) : in.number;
    if (inlet == 0) return midi_out_send(x, hot_value(x, value));
    if (inlet == x->inlets - 1) x->channel = output_channel(value);
    else x->second = midi_value(value);
}

template <OutKind Kind>
void* midi_out_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_midi_out*>(newobject(midi_out_classes[static_cast<int>(Kind)]));
    constexpr int32_t inlets = Kind == OutKind::note || Kind == OutKind::control ? 3 : Kind == OutKind::bytes ? 1 : 2;
    x->inlets = inlets;
    x->proxies = make_proxies(x, inlets);
    x->kind = Kind;
    x->second = Kind == OutKind::control ? 1 : 0;
    x->channel = 1;
    x->zerobased = 0;
    x->status = x->gathered = x->expected = 0;
    double numbers[2] = {0, 0};
    long given = number_arguments(argc, argv, numbers, Kind == OutKind::control ? 2 : 1);
    if (Kind == OutKind::control && given >= 1) x->second = midi_value(numbers[0]);
    if (Kind == OutKind::control && given >= 2) x->channel = output_channel(numbers[1]);
    if (Kind != OutKind::control && Kind != OutKind::bytes && given >= 1) x->channel = output_channel(numbers[0]);
    x->bus = run_midi();
    return x;
}

void midi_out_free(t_midi_out* x) { free_proxies(x->proxies, x->inlets); }

template <OutKind Kind>
int midi_out_main() {
    setup(&midi_out_classes[static_cast<int>(Kind)], (creator_fn)midi_out_new<Kind>, (method)midi_out_free,
          sizeof(t_midi_out), nullptr, A_GIMME, 0);
    add_every_message<midi_out_any>();
    return 0;
}

constexpr ClassEntry port_entries[] = {
    {"notein", midi_in_main<InKind::note>},     {"ctlin", midi_in_main<InKind::control>},
    {"bendin", midi_in_main<InKind::bend>},     {"pgmin", midi_in_main<InKind::program>},
    {"touchin", midi_in_main<InKind::touch>},   {"midiin", midi_in_main<InKind::bytes>},
    {"noteout", midi_out_main<OutKind::note>},  {"ctlout", midi_out_main<OutKind::control>},
    {"bendout", midi_out_main<OutKind::bend>},  {"pgmout", midi_out_main<OutKind::program>},
    {"midiout", midi_out_main<OutKind::bytes>},
};

template <std::size_t... I>
constexpr std::array<ClassEntry, std::size(port_entries) + sizeof...(I)> device_entries(std::index_sequence<I...>) {
    return {{port_entries[0], port_entries[1], port_entries[2], port_entries[3], port_entries[4], port_entries[5],
             port_entries[6], port_entries[7], port_entries[8], port_entries[9], port_entries[10],
             {kDevices[I].name, device_main<I>}...}};
}

constexpr auto entries = device_entries(std::make_index_sequence<kDeviceCount>());

}  // namespace

std::span<const ClassEntry> midi_device_classes() { return entries; }

}  // namespace sprung::objects
