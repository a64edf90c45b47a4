// Boxes that send nothing in a headless run. Some only show or edit
// something with the mouse (live.step, live.arrows, bgcolor); the others
// need a device, a window or an application that a headless run does not
// have (serial, hi, standalone, live.thisdevice, mira.frame), and the
// first of each class in a run says so as the patch is loaded. pcontrol opens and closes patcher
// windows, which do not exist here.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include <array>
#include <utility>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
struct t_quiet {
    t_object header;
    void** proxies;
    void** outlets;
    int32_t inlets;
    int32_t outlets_made;
};
#pragma pack(pop)

// A quiet class: its name, inlets, outlets, and what it would need, or
// null when it needs nothing.
struct QuietKind {
    const char* name;
    int32_t inlets;
    int32_t outlets;
    const char* needs;
};

constexpr QuietKind kKinds[] = {
    {"live.step", 1, 5, nullptr},
    {"live.arrows", 1, 1, nullptr},
    {"bgcolor", 3, 0, nullptr},
    {"pcontrol", 1, 1, nullptr},
    {"serial", 1, 2, "a serial port"},
    {"hi", 1, 2, "a human-interface device"},
    {"standalone", 1, 0, "a built application"},
    {"live.thisdevice", 1, 3, "a Live device"},
    {"mira.frame", 1, 0, "the Mira tablet application"},
};
constexpr long kKindCount = static_cast<long>(std::size(kKinds));

t_class* quiet_classes[kKindCount];
// Whether the run has said what the class needs: cleared when the class is
// set up, which happens once a run.
bool told[kKindCount];

void quiet_any(t_object*, const Incoming&) {}

template <long Kind>
void* quiet_new(t_symbol*, long, t_atom*) {
    const QuietKind& kind = kKinds[Kind];
    auto* x = static_cast<t_quiet*>(newobject(quiet_classes[Kind]));
    x->inlets = kind.inlets;
    x->outlets_made = kind.outlets;
    x->proxies = make_proxies(x, kind.inlets);
    x->outlets = kind.outlets > 0 ? make_outlets(x, kind.outlets) : nullptr;
    return x;
}

// Said when the patch is loaded, so that the line names the box.
template <long Kind>
void quiet_loadbang(t_quiet*) {
    const QuietKind& kind = kKinds[Kind];
    if (told[Kind]) return;
    told[Kind] = true;
    error("%s: needs %s, which a headless run does not have; the box does nothing", kind.name, kind.needs);
}

void quiet_free(t_quiet* x) {
    free_proxies(x->proxies, x->inlets);
    delete[] x->outlets;
}

template <long Kind>
int quiet_main() {
    told[Kind] = false;
    setup(&quiet_classes[Kind], (creator_fn)quiet_new<Kind>, (method)quiet_free, sizeof(t_quiet), nullptr, A_GIMME, 0);
    add_every_message<quiet_any>();
    if (kKinds[Kind].needs) addmess((method)quiet_loadbang<Kind>, "loadbang", 0);
    return 0;
}

template <long... Kind>
constexpr auto entries_of(std::integer_sequence<long, Kind...>) {
    return std::array<ClassEntry, sizeof...(Kind)>{ClassEntry{kKinds[Kind].name, quiet_main<Kind>}...};
}

constexpr auto entries = entries_of(std::make_integer_sequence<long, kKindCount>());

}  // namespace

std::span<const ClassEntry> quiet_box_classes() { return entries; }

}  // namespace sprung::objects
