// The receivers of each name: objects that get every message sent to it.
#pragma once

#include "host_api.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace sprung {

struct ReceiverTable {
    struct Receiver {
        t_object* object;
        method handler;
    };
    std::unordered_map<t_symbol*, std::vector<Receiver>> by_name;

    void add(t_symbol* name, t_object* object, method handler);
    void remove(t_symbol* name, t_object* object);
    // Drops every receiver entry of a deleted object.
    void forget(const t_object* object);
    // Calls the name's receivers in the order they were added; false when
    // it has none.
    bool deliver(t_symbol* name, t_symbol* message, std::span<const t_atom> atoms);
};

}  // namespace sprung
