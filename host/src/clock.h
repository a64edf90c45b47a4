// Clocks and the logical-time schedule of one kernel.
#pragma once

#include "host_api.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sprung {

class Kernel;

struct ClockSchedule {
    double now = 0;
    uint64_t next_order = 0;  // ties at one time fire in the order they were set
    std::vector<std::unique_ptr<t_clock>> clocks;  // every live clock
    std::vector<t_clock*> set;                     // the set ones, in no order
    int firing = 0;  // clock methods running now, one inside another's sends

    t_clock* make(Kernel* kernel, t_object* owner, method fn);
    void schedule(t_clock* clock, double delay);
    void unset(t_clock* clock);
    // The earliest set clock due by `until`, or null.
    t_clock* earliest_due(double until) const;
    void release(t_clock* clock);
    // Frees the clocks an object left behind when it is deleted.
    void forget_owner(const t_object* owner);
};

// The marker class of clocks, so that freeobject can tell one.
t_class* clock_marker_class();

}  // namespace sprung

struct host_clock {
    t_object header;  // o_class is the clock marker
    sprung::Kernel* kernel;
    t_object* owner;
    method fn;
    double time;
    uint64_t order;
    bool is_set;
};
