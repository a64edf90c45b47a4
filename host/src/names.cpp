// Receivers of names: every object added to a name gets what is sent to it.
#include "internal.h"

#include <algorithm>

namespace sprung {

// An object has at most one entry per name: adding it again swaps the handler and keeps its place
// in the order.
void ReceiverTable::add(t_symbol* name, t_object* object, method handler) {
    std::vector<Receiver>& receivers = by_name[name];
    auto found = std::find_if(receivers.begin(), receivers.end(), [&](const Receiver& r) { return r.object == object; });
    if (found != receivers.end())
        found->handler = handler;
    else
        receivers.push_back({object, handler});
}

// The name's entry stays in the map even when its list becomes empty, so a reference held by a
// running delivery remains valid.
void ReceiverTable::remove(t_symbol* name, t_object* object) {
    auto found = by_name.find(name);
    if (found == by_name.end()) return;
    std::erase_if(found->second, [&](const Receiver& r) { return r.object == object; });
}

// The table is keyed by name, so an object's entries can only be found by going through every
// list.
void ReceiverTable::forget(const t_object* object) {
    for (auto& [name, receivers] : by_name)
        std::erase_if(receivers, [&](const Receiver& r) { return r.object == object; });
}

bool ReceiverTable::deliver(t_symbol* name, t_symbol* message, std::span<const t_atom> atoms) {
    auto found = by_name.find(name);
    if (found == by_name.end() || found->second.empty()) return false;
    // By index: a handler may add or remove receivers of this name.
    const std::vector<Receiver>& receivers = found->second;
    // The size is read anew on each pass, so a receiver appended by a handler is reached in this
    // same delivery.
    for (size_t i = 0; i < receivers.size(); ++i) {
        // Copied, because an addition made by the handler can reallocate the list and leave a
        // reference dangling.
        Receiver receiver = receivers[i];
        reinterpret_cast<void (*)(t_object*, t_symbol*, long, t_atom*)>(receiver.handler)(
            receiver.object, message, static_cast<long>(atoms.size()), const_cast<t_atom*>(atoms.data()));
    }
    return true;
}

}  // namespace sprung

using namespace sprung;

extern "C" {

// The kernel comes from the receiver itself, so adding and removing work without a current kernel,
// which name_send does need.
void receiver_add(t_symbol* name, t_object* receiver, method handler) {
    if (name && receiver && handler) kernel_of(receiver->o_info).receivers.add(name, receiver, handler);
}

void receiver_remove(t_symbol* name, t_object* receiver) {
    if (name && receiver) kernel_of(receiver->o_info).receivers.remove(name, receiver);
}

void name_send(t_symbol* name, t_symbol* message, short argc, t_atom* argv) {
    if (Kernel* kernel = Kernel::current(); kernel && name && message)
        kernel->send_to_name(name, message, std::span<const t_atom>(argv, static_cast<size_t>(argc)));
}

}  // extern "C"
