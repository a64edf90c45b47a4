// The objects of MIDI ports, keyboard and mouse. Here they have no device:
// they take everything quietly and never send, so that the rest of a patch
// runs.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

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
    {"notein", 1, 3, 1},  {"noteout", 3, 0, 0}, {"ctlin", 1, 3, 2},  {"ctlout", 3, 0, 0},     {"bendin", 1, 2, 1},
    {"bendout", 2, 0, 0}, {"pgmin", 1, 2, 1},   {"pgmout", 2, 0, 0}, {"touchin", 1, 2, 1},    {"touchout", 2, 0, 0},
    {"polyin", 1, 3, 2},  {"polyout", 3, 0, 0}, {"midiin", 1, 1, 0}, {"midiout", 1, 0, 0},    {"sysexin", 1, 1, 0},
    {"rtin", 1, 1, 0},    {"key", 1, 4, 0},     {"keyup", 1, 4, 0},  {"mousestate", 1, 5, 0},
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

template <std::size_t... I>
constexpr std::array<ClassEntry, sizeof...(I)> device_entries(std::index_sequence<I...>) {
    return {{{kDevices[I].name, device_main<I>}...}};
}

constexpr auto entries = device_entries(std::make_index_sequence<kDeviceCount>());

}  // namespace

std::span<const ClassEntry> midi_device_classes() { return entries; }

}  // namespace sprung::objects
