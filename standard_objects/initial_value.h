// The initial value of an interface box whose parameter mode is on: saved as
// parameter_initial_enable and parameter_initial, it is restored and sent
// when the patch loads.
#pragma once

#include "standard_objects/object_tools.h"

namespace sprung::objects {

#pragma pack(push, 2)
struct InitialValue {
    double value;
    int32_t enabled;
};
#pragma pack(pop)

namespace detail {
template <class Record, InitialValue Record::*Initial>
void initial_enable(Record* x, long on) {
    (x->*Initial).enabled = on != 0;
}
template <class Record, InitialValue Record::*Initial>
void initial_value(Record* x, t_symbol*, long argc, t_atom* argv) {
    if (argc > 0) (x->*Initial).value = atom_getfloat(argv);
}
template <class Record, InitialValue Record::*Initial, void (*Send)(Record*, double)>
void initial_loadbang(Record* x) {
    if ((x->*Initial).enabled) Send(x, (x->*Initial).value);
}
}  // namespace detail

// Registers parameter_initial_enable, parameter_initial and loadbang, which
// sends the initial value through Send (the box's number handler).
template <class Record, InitialValue Record::*Initial, void (*Send)(Record*, double)>
void add_initial_value_messages() {
    addmess((method)detail::initial_enable<Record, Initial>, "parameter_initial_enable", A_DEFLONG, 0);
    addmess((method)detail::initial_value<Record, Initial>, "parameter_initial", A_GIMME, 0);
    addmess((method)detail::initial_loadbang<Record, Initial, Send>, "loadbang", 0);
}

}  // namespace sprung::objects
