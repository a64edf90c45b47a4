/*
 * Defines a class whose message handlers do nothing but add to one counter in the object.
 * stand_in_main has to run before an object is made, because it fills the class pointer that
 * stand_in_new allocates from. make_stand_in hands the port counts to the kernel as two atoms,
 * which arrive as the creator's two arguments, and swallowed_by reads the counter back.
 */
#include "standard_objects/stand_in.h"

#include "standard_objects/object_tools.h"

#include <algorithm>

namespace sprung {
namespace {

#pragma pack(push, 2)
struct t_stand_in {
    t_object header;
    void** proxies;
    long inlets;
    std::uint64_t swallowed;
};
#pragma pack(pop)

t_class* stand_in_class;

void stand_in_bang(t_stand_in* x) { ++x->swallowed; }
void stand_in_float(t_stand_in* x, double) { ++x->swallowed; }
void stand_in_anything(t_stand_in* x, t_symbol*, long, t_atom*) { ++x->swallowed; }

void* stand_in_new(long inlets, long outlets) {
    auto* x = static_cast<t_stand_in*>(newobject(stand_in_class));
    // The clamped count is kept because stand_in_free passes it on with the proxies: 0 is stored
    // as 1, 5000 as 4096.
    x->inlets = std::clamp<long>(inlets, 1, kMostStandInPorts);
    x->proxies = objects::make_proxies(x, x->inlets);
    // Made only to be joined: nothing is ever sent on them.
    for (long i = std::clamp<long>(outlets, 0, kMostStandInPorts); i > 0; --i) outlet_new(x, nullptr);
    return x;
}

void stand_in_free(t_stand_in* x) { objects::free_proxies(x->proxies, x->inlets); }

}  // namespace

int stand_in_main() {
    setup(&stand_in_class, reinterpret_cast<creator_fn>(stand_in_new), reinterpret_cast<method>(stand_in_free),
          sizeof(t_stand_in), nullptr, A_DEFLONG, A_DEFLONG, 0);
    addbang(reinterpret_cast<method>(stand_in_bang));
    addfloat(reinterpret_cast<method>(stand_in_float));
    addmess(reinterpret_cast<method>(stand_in_anything), "list", A_GIMME, 0);
    addmess(reinterpret_cast<method>(stand_in_anything), "anything", A_GIMME, 0);
    return 0;
}

t_object_info* make_stand_in(Kernel& kernel, int inlets, int outlets) {
    t_atom counts[2];
    atom_setlong(&counts[0], inlets);
    atom_setlong(&counts[1], outlets);
    return kernel.create(kStandInClass, counts);
}

std::uint64_t swallowed_by(const t_object_info* stand_in) {
    // The cast checks nothing, so the object must be of this class.
    return reinterpret_cast<const t_stand_in*>(record(stand_in))->swallowed;
}

}  // namespace sprung
