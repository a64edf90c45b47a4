// The host's standard objects, built into the runner: loadbang, metro, delay,
// message boxes, trigger/t, print, send/s, receive/r, pack, unpack, route,
// prepend, append, uzi, counter, int/i, float/f, + - * /, select/sel, gate,
// switch, gswitch, ggate, pattr and the other preset objects, and the
// interface boxes as value holders (button, toggle, number, flonum, slider,
// umenu, the live.* boxes, ...).
#pragma once

#include "sprung/kernel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sprung {

// The host's transport, which tempo-relative times (note values, ticks)
// follow: they pass only while it runs.
struct Transport {
    bool running = false;
    double tempo = 120;  // quarter notes a minute
};

// Registers every standard object as a built-in class of `kernel`, under its
// own name and its short name (t, s, r, i, f, sel). The boxes of a patch file
// that are not `newobj` are registered as classes named by their maxclass
// ("message", "toggle", "umenu", "live.dial", ...).
//
// A `loadbang` object sends bang when it gets bang or "loadbang": the runner
// bangs the loadbang objects itself once the load messages are sent to the
// other classes that take "loadbang". The transport is stopped until
// set_transport or a `transport` object starts it.
void register_standard_objects(Kernel& kernel);

// The transport that the kernel's timing objects follow from now on, at
// position 0. Each kernel has its own; without one given, the current
// kernel's (Kernel::current()).
void set_transport(Kernel& kernel, const Transport& transport);
void set_transport(const Transport& transport);

// random, drunk and decide draw from one generator of their kernel,
// restarted by this, so that a run can be repeated: the runner seeds it with
// each run's seed. Without a kernel given, the current kernel's.
void seed_random_draws(Kernel& kernel, uint32_t seed);
void seed_random_draws(uint32_t seed);

// What a thispatcher asks of whoever loaded its patch: `loadbang` fires the
// loadbang and loadmess objects of its patcher (and of those inside it)
// again; `path` sends the folder of its patcher's file ("" when it was not
// read from one).
struct PatcherServices {
    std::function<void(t_object_info* thispatcher)> reload;
    std::function<std::string(t_object_info* thispatcher)> folder;
};
// For the objects of `kernel`, until cleared; without them thispatcher's
// `loadbang` and `path` do nothing.
void set_patcher_services(Kernel& kernel, PatcherServices services);
void clear_patcher_services(Kernel& kernel);

// True for the patch-box maxclasses made by create_box_object: "message",
// "toggle", "number", "umenu", "gswitch2", "live.menu", ...
bool is_standard_box(std::string_view maxclass);

// True for the maxclasses of boxes that only show something (comment,
// panel, fpic, swatch, lcd, scope~, ...): a patch loads them and they do
// nothing.
bool is_display_box(std::string_view maxclass);

// Creates the object of a patch box of one of those maxclasses; its saved
// settings reach it afterwards as messages. `text` is the box's text, used
// by a message box only: atoms, `$1`…`$9`, commas between
// messages, and `; NAME message` sends, parsed by the message box itself.
// register_standard_objects must have been called on `kernel`. Throws
// KernelError for another maxclass.
t_object_info* create_box_object(Kernel& kernel, std::string_view maxclass, std::string_view text);

}  // namespace sprung
