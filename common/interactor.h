// What every interactor shares. An interactor computes nothing: its record
// embeds the atoms of the one message it sends, each setter writes atoms,
// and a bang hands the array in place to the outlet.
#pragma once

#include "common/creation_argument.h"
#include "host_api.h"

#include <array>
#include <cstddef>

namespace sprung {

// The record of an interactor that holds nothing but its message.
#pragma pack(push, 2)
template <std::size_t N>
struct t_interactor {
    t_object header;
    t_atom atoms[N];
    void* outlet;
};
#pragma pack(pop)

// Where an atom's first value comes from: the creation argument of that
// number (counted from 1; 0 for none), or `fallback` when it is not given.
struct AtomSource {
    int argument;
    float fallback;
};

// Atom k (counted from 0) from creation argument k + 2: the layout of the
// interactors whose first creation argument is never read.
template <std::size_t N>
constexpr std::array<AtomSource, N> from_next_arguments(const std::array<float, N>& fallbacks) {
    std::array<AtomSource, N> sources{};
    for (std::size_t k = 0; k < N; ++k) sources[k] = {static_cast<int>(k) + 2, fallbacks[k]};
    return sources;
}

// Makes every atom a float and gives it its first value.
template <std::size_t N>
void fill_atoms(t_atom (&atoms)[N], long argc, const t_atom* argv,
                const std::array<AtomSource, N>& sources) {
    for (std::size_t k = 0; k < N; ++k) {
        const AtomSource& source = sources[k];
        atom_setfloat(&atoms[k], source.argument > 0
                                     ? creation_argument(argc, argv, source.argument, source.fallback)
                                     : source.fallback);
    }
}

// A new record with its one outlet and every atom filled.
template <class Record, std::size_t N>
Record* new_interactor(t_class* cls, long argc, const t_atom* argv,
                       const std::array<AtomSource, N>& sources) {
    auto* x = static_cast<Record*>(newobject(cls));
    x->outlet = outlet_new(x, nullptr);
    fill_atoms(x->atoms, argc, argv, sources);
    return x;
}

template <class Record>
void send_atoms(Record* x, t_symbol* message) {
    outlet_anything(x->outlet, message, static_cast<short>(std::size(x->atoms)), x->atoms);
}

// Writes the value into the atom and returns it as the atom holds it, for
// fields that are kept equal to an atom.
inline float store_float(t_atom& atom, double value) {
    atom_setfloat(&atom, value);
    return static_cast<float>(atom_getfloat(&atom));
}

template <class Record, int Atom>
void set_atom(Record* x, double value) {
    atom_setfloat(&x->atoms[Atom], value);
}

template <class Record, int First>
void set_atom_pair(Record* x, double first, double second) {
    atom_setfloat(&x->atoms[First], first);
    atom_setfloat(&x->atoms[First + 1], second);
}

template <class Record, int First>
void set_atom_triple(Record* x, double first, double second, double third) {
    atom_setfloat(&x->atoms[First], first);
    atom_setfloat(&x->atoms[First + 1], second);
    atom_setfloat(&x->atoms[First + 2], third);
}

// Registers the setter `name` of one atom, or of two or three atoms in a row;
// each value is optional and 0 when missing.
template <class Record, int Atom>
void add_setter(const char* name) {
    addmess((method)set_atom<Record, Atom>, name, A_DEFFLOAT, 0);
}

template <class Record, int First>
void add_pair_setter(const char* name) {
    addmess((method)set_atom_pair<Record, First>, name, A_DEFFLOAT, A_DEFFLOAT, 0);
}

template <class Record, int First>
void add_triple_setter(const char* name) {
    addmess((method)set_atom_triple<Record, First>, name, A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
}

}  // namespace sprung
