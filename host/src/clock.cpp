// Clocks in logical time: objects set them, the kernel's advance_to fires
// them in time order.
#include "internal.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sprung {

// Keeps each kernel's clocks and runs the due ones as logical time moves. `clocks` owns every
// clock, while `set` holds plain pointers to those waiting, so a clock must leave `set` before it
// is freed. The host calls at the end reach a clock's schedule through the clock itself, or
// through the current kernel when they are given none. advance_to then takes the earliest due
// clock, moves `now` to its time and calls its method, round after round, so clocks set by a
// method within the span fire in the same call.
constexpr long kMaxFiringsAtOneInstant = 1000000;

t_class* clock_marker_class() {
    static host_class marker = [] {
        host_class cls;
        cls.name = "clock";
        return cls;
    }();
    return &marker;
}

// The clock is owned through a pointer of its own, so the handle given to the plug-in stays valid
// when `clocks` grows.
t_clock* ClockSchedule::make(Kernel* kernel, t_object* owner, method fn) {
    auto clock = std::make_unique<t_clock>(t_clock{{clock_marker_class(), nullptr}, kernel, owner, fn, 0, 0, false});
    clocks.push_back(std::move(clock));
    // Room for every clock to be set, so that setting one never allocates.
    set.reserve(clocks.size());
    return clocks.back().get();
}

void ClockSchedule::schedule(t_clock* clock, double delay) {
    // A negative or undefined delay means now.
    if (!(delay > 0)) delay = 0;
    clock->time = now + delay;
    // Setting a clock that is already set replaces its time and puts it behind the others due at
    // that time.
    clock->order = next_order++;
    if (!clock->is_set) set.push_back(clock);
    clock->is_set = true;
}

void ClockSchedule::unset(t_clock* clock) {
    if (!clock->is_set) return;
    clock->is_set = false;
    std::erase(set, clock);
}

// A linear search, since `set` has no order. A clock due exactly at `until` counts.
t_clock* ClockSchedule::earliest_due(double until) const {
    t_clock* earliest = nullptr;
    for (t_clock* clock : set) {
        if (clock->time > until) continue;
        if (!earliest || clock->time < earliest->time ||
            (clock->time == earliest->time && clock->order < earliest->order))
            earliest = clock;
    }
    return earliest;
}

void ClockSchedule::release(t_clock* clock) {
    // Must come first: the next line destroys the clock, and `set` would keep a dangling pointer.
    unset(clock);
    std::erase_if(clocks, [&](const std::unique_ptr<t_clock>& c) { return c.get() == clock; });
}

void ClockSchedule::forget_owner(const t_object* owner) {
    // Before the owning list, since this test reads the clocks that the next line frees.
    std::erase_if(set, [&](const t_clock* c) { return c->owner == owner; });
    std::erase_if(clocks, [&](const std::unique_ptr<t_clock>& c) { return c->owner == owner; });
}

double Kernel::logical_time() const { return impl_->clocks.now; }

void Kernel::advance_to(double ms) {
    SendingThrough sending(*impl_);
    ClockSchedule& schedule = impl_->clocks;
    long firings_at_this_instant = 0;
    while (t_clock* due = schedule.earliest_due(ms)) {
        // A clock that sets itself again with no delay would hold time still
        // for ever: stop it as a cord loop is stopped.
        firings_at_this_instant = due->time > schedule.now ? 0 : firings_at_this_instant + 1;
        if (firings_at_this_instant > kMaxFiringsAtOneInstant || impl_->aborted) {
            if (!impl_->aborted)
                console(ConsoleLine::Kind::error,
                        std::string(label(due->owner->o_info)) + ": clocks fired more than " +
                            std::to_string(kMaxFiringsAtOneInstant) + " times at one instant; stopped",
                        nullptr);
            impl_->stop();
            break;
        }
        // Unset before the call, so that the method can set the clock again. The break above
        // leaves its clock set.
        schedule.unset(due);
        schedule.now = std::max(schedule.now, due->time);
        // The clock may be freed by its own method: nothing of it is read after.
        const t_object_info* owner = due->owner->o_info;
        // A spent budget unwinds past the sends' own steps back, so depth, receiver and limit are
        // saved here and restored after either outcome.
        const Impl::NestingState outside = impl_->nesting_state();
        impl_->innermost->receiver = owner;
        struct Firing {
            int& count;
            explicit Firing(int& c) : count(++c) {}
            ~Firing() { --count; }
        } firing(schedule.firing);
        try {
            reinterpret_cast<void (*)(t_object*)>(due->fn)(due->owner);
        } catch (const MessageBudgetSpent&) {
            // The kernel is stopped: the next round ends the firing.
        }
        impl_->restore(outside);
    }
    schedule.now = std::max(schedule.now, ms);
}

std::optional<double> Kernel::next_clock_time() const {
    const ClockSchedule& schedule = impl_->clocks;
    // With no upper bound, any set clock qualifies.
    t_clock* next = schedule.earliest_due(INFINITY);
    if (!next) return std::nullopt;
    return next->time;
}

bool Kernel::has_clocks() const { return !impl_->clocks.clocks.empty(); }

}  // namespace sprung

using namespace sprung;

namespace {

ClockSchedule* current_schedule() {
    Kernel* kernel = Kernel::current();
    return kernel ? &kernel->impl().clocks : nullptr;
}

}  // namespace

extern "C" {

// Firings can nest, hence a count tested above zero rather than a flag.
long in_scheduler(void) {
    ClockSchedule* schedule = current_schedule();
    return schedule && schedule->firing > 0 ? 1 : 0;
}

t_clock* clock_new(void* object, method fn) {
    if (!object || !fn) return nullptr;
    // The kernel comes from the object's class, not from whichever is current.
    Kernel::Impl& kernel = kernel_of(static_cast<t_object*>(object)->o_info);
    return kernel.clocks.make(kernel.self, static_cast<t_object*>(object), fn);
}

void clock_delay(t_clock* clock, long ms) { clock_fdelay(clock, static_cast<double>(ms)); }

void clock_fdelay(t_clock* clock, double ms) {
    if (clock) clock->kernel->impl().clocks.schedule(clock, ms);
}

void clock_unset(t_clock* clock) {
    if (clock) clock->kernel->impl().clocks.unset(clock);
}

long gettime(void) {
    ClockSchedule* schedule = current_schedule();
    // Rounded down to whole milliseconds: 12.9 gives 12.
    return schedule ? static_cast<long>(std::floor(schedule->now)) : 0;
}

void clock_getftime(double* time) {
    ClockSchedule* schedule = current_schedule();
    *time = schedule ? schedule->now : 0;
}

}  // extern "C"
