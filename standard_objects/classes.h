// The standard classes of each source file, for register_standard_objects.
#pragma once

#include "sprung/kernel.h"

#include <span>
#include <string_view>

namespace sprung::objects {

// A class name and the entry that registers it (what a plug-in's main does).
struct ClassEntry {
    const char* name;
    int (*entry)();
};

std::span<const ClassEntry> timing_classes();      // metro, delay, pipe, speedlim, line, timer
std::span<const ClassEntry> control_classes();     // loadbang, loadmess, closebang, bangbang, defer...
std::span<const ClassEntry> midi_classes();        // makenote, stripnote, midiparse, midiformat
std::span<const ClassEntry> midi_device_classes(); // notein, ctlin, noteout, midiin, key, mousestate, ...
std::span<const ClassEntry> interface_classes();   // button, toggle, led, number, flonum, textbutton, ubutton
std::span<const ClassEntry> slider_classes();      // slider, dial, kslider, nslider, multislider
std::span<const ClassEntry> value_box_classes();   // umenu, radiogroup, matrixctrl, function, attrui
std::span<const ClassEntry> live_classes();        // live.numbox, live.dial, live.toggle, live.menu, ...
std::span<const ClassEntry> preset_classes();      // pattr, autopattr, pattrstorage, preset
std::span<const ClassEntry> message_box_classes(); // message
// A message box holding what its text says (commas, semicolons, `$n`).
t_object_info* make_message_box(Kernel& kernel, std::string_view text);
std::span<const ClassEntry> routing_classes();     // trigger, route, routepass, select, gate, switch, gswitch, send, ...
std::span<const ClassEntry> list_classes();        // pack, pak, unpack, prepend, append, join, iter, swap, ...
std::span<const ClassEntry> zl_classes();          // zl and zl.MODE
std::span<const ClassEntry> storage_classes();     // value/v, pv, coll
std::span<const ClassEntry> text_classes();        // sprintf, tosymbol, fromsymbol, regexp
std::span<const ClassEntry> counting_classes();    // uzi (and Uzi), counter
std::span<const ClassEntry> number_classes();      // int, float, + - * / !- !/ %, comparisons, && ||
std::span<const ClassEntry> math_classes();        // scale, change, abs, clip, split, accum, round, ...
std::span<const ClassEntry> random_classes();      // random, drunk, decide
std::span<const ClassEntry> expr_classes();        // expr, if
std::span<const ClassEntry> table_classes();       // table, itable
std::span<const ClassEntry> note_bookkeeping_classes();  // midiinfo, poly, flush, sustain
std::span<const ClassEntry> range_classes();       // pong, peak, trough, poltocar, cartopol, atan2
std::span<const ClassEntry> distribution_classes();  // listfunnel, funnel, spray, cycle, decode, buddy, thru...
std::span<const ClassEntry> character_classes();   // itoa, atoi, spell
std::span<const ClassEntry> beat_classes();        // tempo, clocker, timepoint, translate
std::span<const ClassEntry> vexpr_classes();       // vexpr
std::span<const ClassEntry> sequencer_classes();   // seq
std::span<const ClassEntry> quiet_box_classes();   // live.step, live.arrows, bgcolor, pcontrol, serial, hi...
std::span<const ClassEntry> network_classes();     // udpsend, udpreceive

}  // namespace sprung::objects
