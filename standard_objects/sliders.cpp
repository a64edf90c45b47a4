// The slider boxes as value holders: slider (uslider, hslider), dial,
// rslider, kslider, nslider and multislider. A number stores (within the range) and
// sends; bang sends what is held; `set` stores without output.
#include "standard_objects/classes.h"
#include "standard_objects/initial_value.h"
#include "standard_objects/object_tools.h"

#include <algorithm>
#include <cmath>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
// slider and dial: a position 0 … size-1 (0 … size with floatoutput); what
// goes out is position × mult + min.
struct t_slider {
    // The header stays first in each record, because the kernel takes a pointer to the record as a
    // pointer to its t_object.
    t_object header;
    void* outlet;
    // Held before scaling, so a new min or mult changes what the next bang sends without touching
    // the position.
    double position;
    double size;
    double min;
    double mult;
    int32_t float_output;
    InitialValue initial;
};

// rslider: a range, its two ends positions 0 … size-1; each goes out as
// position × mult + min.
struct t_rslider {
    t_object header;
    void* low_outlet;
    void* high_outlet;
    // low never exceeds high: rslider_set, which writes both, sorts them first.
    double low;
    double high;
    double size;
    double min;
    double mult;
};

// kslider and nslider: the last pitch and velocity; in poly mode the notes
// that are held.
struct t_keyboard {
    t_object header;
    void* pitch_outlet;
    void* velocity_outlet;
    void* velocity_inlet;
    int32_t pitch;
    int32_t velocity;
    int32_t mode;        // 0 mono, 1 poly, 2 touch
    int32_t input_mode;  // 0 unclipped, 1 0 … 127, 2 the keys shown
    // The lowest key shown and the number of keys: 36 and 48 show the notes 36 … 83.
    int32_t offset;
    int32_t range;
    // Indexed by pitch. An unclipped pitch can lie outside 0 … 127, so keyboard_send checks it
    // before writing here.
    bool held[128];
};

// multislider: `size` values between min and max, int or float.
struct t_multislider {
    t_object header;
    void* list_outlet;
    void* mouse_outlet;  // the slider the mouse changed: never sent headless
    // Owned by the record, with exactly `size` atoms and at least one. They are kept as atoms so
    // that multislider_bang can send the array as it stands.
    t_atom* values;
    int32_t size;
    int32_t float_type;
    double min;
    double max;
};
#pragma pack(pop)

t_class* slider_class;
t_class* uslider_class;
t_class* hslider_class;
t_class* dial_class;
t_class* rslider_class;
t_class* kslider_class;
t_class* nslider_class;
t_class* multislider_class;

constexpr int32_t kMostSliders = 4096;

// Each box name has its own class pointer, passed as Slot. slider_main fills it through setup and
// this creator reads it, so one body of code serves all four names.
template <t_class** Slot>
void* slider_new() {
    auto* x = static_cast<t_slider*>(newobject(*Slot));
    x->outlet = outlet_new(x, nullptr);
    x->size = 128;
    x->mult = 1;
    return x;
}

// Every number that reaches the slider passes through here and is taken as a position, not as an
// output value. With the starting size of 128 and int output, 200 is held as 127 and -5 as 0.
// Nothing is sent, which is why `set` can use this method directly.
void slider_store(t_slider* x, double value) {
    // The top is size itself for floats but size-1 for ints, where size counts the positions. The
    // max keeps the upper limit from falling below the lower one, which std::clamp requires.
    double top = x->float_output ? x->size : std::max(x->size - 1, 0.0);
    if (!x->float_output) value = to_int(value);
    x->position = std::clamp(value, 0.0, top);
}

void slider_bang(t_slider* x) {
    double out = x->position * x->mult + x->min;
    if (x->float_output)
        outlet_float(x->outlet, out);
    else
        outlet_int(x->outlet, to_int(out));
}

void slider_float(t_slider* x, double value) {
    slider_store(x, value);
    slider_bang(x);
}

// Only the first item counts; an empty list neither stores nor sends.
void slider_list(t_slider* x, t_symbol*, long argc, t_atom* argv) {
    if (argc > 0) slider_float(x, atom_getfloat(argv));
}

// The range of the output: min becomes LO and the size spans to HI; a
// float limit makes the slider send floats.
void slider_setminmax(t_slider* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 2) return error("slider: setminmax takes the lowest and the highest output");
    // This comes before the size is worked out, because the size depends on it. Two int limits
    // leave an earlier float setting on.
    if (argv[0].a_type == A_FLOAT || argv[1].a_type == A_FLOAT) x->float_output = 1;
    x->min = atom_getfloat(&argv[0]);
    x->mult = 1;
    // Ints need one more position than the difference, as both ends count. `setminmax 10 20` gives
    // min 10 and size 11, so positions 0 … 10 send 10 … 20, and an incoming 5 sends 15. With
    // floats the size is 10 and the top position is again 10.
    x->size = atom_getfloat(&argv[1]) - x->min + (x->float_output ? 0 : 1);
    // Storing the held position again brings it inside the new size without sending it.
    slider_store(x, x->position);
}

// At least 1, so that position 0 exists. A position beyond the new end is pulled back at once,
// without output.
void slider_size(t_slider* x, double size) {
    x->size = std::max(size, 1.0);
    slider_store(x, x->position);
}
void slider_min(t_slider* x, double min) { x->min = min; }
void slider_mult(t_slider* x, double mult) { x->mult = mult; }
void slider_float_output(t_slider* x, long on) { x->float_output = on != 0; }

template <t_class** Slot>
int slider_main() {
    setup(Slot, (creator_fn)slider_new<Slot>, nullptr, sizeof(t_slider), nullptr, 0);
    addbang((method)slider_bang);
    addfloat((method)slider_float);
    addmess((method)slider_list, "list", A_GIMME, 0);
    addmess((method)slider_store, "set", A_DEFFLOAT, 0);
    addmess((method)slider_setminmax, "setminmax", A_GIMME, 0);
    addmess((method)slider_size, "size", A_DEFFLOAT, 0);
    addmess((method)slider_min, "min", A_DEFFLOAT, 0);
    addmess((method)slider_mult, "mult", A_DEFFLOAT, 0);
    addmess((method)slider_float_output, "floatoutput", A_DEFLONG, 0);
    add_initial_value_messages<t_slider, &t_slider::initial, slider_float>();
    return 0;
}

void* rslider_new() {
    auto* x = static_cast<t_rslider*>(newobject(rslider_class));
    // Outlets are made from right to left, so the high end gets the right outlet and the low end
    // the left.
    x->high_outlet = outlet_new(x, nullptr);
    x->low_outlet = outlet_new(x, nullptr);
    x->size = 128;
    x->mult = 1;
    return x;
}

double rslider_position(const t_rslider* x, double value) {
    return std::clamp(static_cast<double>(to_int(value)), 0.0, std::max(x->size - 1, 0.0));
}

// The high end first, then the low one.
void rslider_bang(t_rslider* x) {
    outlet_int(x->high_outlet, to_int(x->high * x->mult + x->min));
    // The left outlet fires last, so an object that acts on its left inlet already has the high
    // end when the low one arrives.
    outlet_int(x->low_outlet, to_int(x->low * x->mult + x->min));
}

// `low high`, in either order; one number sets both ends.
void rslider_set(t_rslider* x, t_symbol*, long argc, t_atom* argv) {
    if (argc == 0) return;
    // Both ends are clipped before they are sorted: with size 128, `200 20` becomes low 20 and
    // high 127.
    double a = rslider_position(x, atom_getfloat(&argv[0]));
    double b = argc > 1 ? rslider_position(x, atom_getfloat(&argv[1])) : a;
    x->low = std::min(a, b);
    x->high = std::max(a, b);
}

// An empty list changes nothing, but the held range is still sent.
void rslider_list(t_rslider* x, t_symbol* s, long argc, t_atom* argv) {
    rslider_set(x, s, argc, argv);
    rslider_bang(x);
}

// Wrapped as a list of one item, so rslider_set gives both ends the same value. The selector may
// be null because rslider_set ignores it.
void rslider_float(t_rslider* x, double value) {
    t_atom number;
    atom_setfloat(&number, value);
    rslider_list(x, nullptr, 1, &number);
}

void rslider_size(t_rslider* x, double size) { x->size = std::max(size, 1.0); }
void rslider_min(t_rslider* x, double min) { x->min = min; }
void rslider_mult(t_rslider* x, double mult) { x->mult = mult; }

int rslider_main() {
    setup(&rslider_class, (creator_fn)rslider_new, nullptr, sizeof(t_rslider), nullptr, 0);
    addbang((method)rslider_bang);
    addfloat((method)rslider_float);
    addmess((method)rslider_list, "list", A_GIMME, 0);
    addmess((method)rslider_set, "set", A_GIMME, 0);
    addmess((method)rslider_size, "size", A_DEFFLOAT, 0);
    addmess((method)rslider_min, "min", A_DEFFLOAT, 0);
    addmess((method)rslider_mult, "mult", A_DEFFLOAT, 0);
    return 0;
}

template <t_class** Slot>
void* keyboard_new() {
    auto* x = static_cast<t_keyboard*>(newobject(*Slot));
    // The proxy is the right inlet. keyboard_float asks which inlet a number came by and treats
    // inlet 1 as velocity.
    x->velocity_inlet = proxy_new(x, 1, nullptr);
    x->velocity_outlet = outlet_new(x, "int");
    x->pitch_outlet = outlet_new(x, "int");
    // A velocity other than 0 from the start, so a pitch sent alone goes out as a note-on.
    x->velocity = 64;
    x->offset = 36;
    x->range = 48;
    return x;
}

// Turns an incoming number into a note under the input mode. With the starting keys, mode 2 makes
// 30 into 36 and 100 into 83. Mode 0 lets any int through, even one that is not a MIDI note.
int32_t keyboard_pitch(const t_keyboard* x, double pitch) {
    int32_t note = to_int(pitch);
    if (x->input_mode == 1) return std::clamp(note, 0, 127);
    int32_t lowest = x->offset;  // a copy: the record is packed
    if (x->input_mode == 2) return std::clamp(note, lowest, lowest + x->range - 1);
    return note;
}

// Velocity first, then pitch, as a played key sends them.
void keyboard_send(t_keyboard* x, int32_t pitch, int32_t velocity) {
    // In poly mode a velocity other than 0 marks the note as held and 0 releases it; in the other
    // modes sending a note clears its mark. This is done before the outlets fire, so a message
    // that comes back from them finds the mark up to date.
    if (pitch >= 0 && pitch < 128) x->held[pitch] = x->mode == 1 && velocity != 0;
    outlet_int(x->velocity_outlet, velocity);
    outlet_int(x->pitch_outlet, pitch);
}

void keyboard_bang(t_keyboard* x) { keyboard_send(x, x->pitch, x->velocity); }

void keyboard_float(t_keyboard* x, double pitch) {
    // The right inlet only stores the velocity; output waits for a pitch or a bang on the left.
    if (proxy_getinlet(&x->header) == 1) {
        x->velocity = to_int(pitch);
        return;
    }
    x->pitch = keyboard_pitch(x, pitch);
    keyboard_bang(x);
}

// `pitch velocity` sets both and sends them.
void keyboard_list(t_keyboard* x, t_symbol*, long argc, t_atom* argv) {
    // The velocity is set first because keyboard_float sends at once. A list of one item keeps the
    // held velocity.
    if (argc > 1) x->velocity = to_int(atom_getfloat(&argv[1]));
    if (argc > 0) keyboard_float(x, atom_getfloat(&argv[0]));
}

void keyboard_set(t_keyboard* x, double pitch) { x->pitch = keyboard_pitch(x, pitch); }

// flush sends a note-off for every held note; clear forgets them.
void keyboard_flush(t_keyboard* x) {
    // Sending velocity 0 also clears the note's mark, so a second flush sends nothing. The last
    // pitch and velocity stay as they were for a later bang. Notes marked before a change of mode
    // are still ended here.
    for (int32_t pitch = 0; pitch < 128; ++pitch)
        if (x->held[pitch]) keyboard_send(x, pitch, 0);
}
void keyboard_clear(t_keyboard* x) { std::fill(std::begin(x->held), std::end(x->held), false); }

// `chord p v p v ...` plays each note in turn (poly mode).
void keyboard_chord(t_keyboard* x, t_symbol*, long argc, t_atom* argv) {
    // A last pitch without a velocity is skipped: `60 100 64 100 67` plays 60 and 64. The notes do
    // not replace the pitch and velocity that bang repeats.
    for (long i = 0; i + 1 < argc; i += 2)
        keyboard_send(x, keyboard_pitch(x, atom_getfloat(&argv[i])), to_int(atom_getfloat(&argv[i + 1])));
}

void keyboard_mode(t_keyboard* x, long mode) { x->mode = static_cast<int32_t>(std::clamp(mode, 0L, 2L)); }
void keyboard_input_mode(t_keyboard* x, long mode) { x->input_mode = static_cast<int32_t>(std::clamp(mode, 0L, 2L)); }
// The held pitch is left alone; the new limits apply to the next pitch that comes in.
void keyboard_offset(t_keyboard* x, long offset) { x->offset = static_cast<int32_t>(offset); }
// At least one key, so the upper limit in keyboard_pitch is never below the lower one.
void keyboard_range(t_keyboard* x, long range) { x->range = static_cast<int32_t>(std::max(range, 1L)); }

void keyboard_free(t_keyboard* x) { freeobject(x->velocity_inlet); }

template <t_class** Slot>
int keyboard_main() {
    setup(Slot, (creator_fn)keyboard_new<Slot>, (method)keyboard_free, sizeof(t_keyboard), nullptr, 0);
    addbang((method)keyboard_bang);
    addfloat((method)keyboard_float);
    addmess((method)keyboard_list, "list", A_GIMME, 0);
    addmess((method)keyboard_set, "set", A_DEFFLOAT, 0);
    addmess((method)keyboard_flush, "flush", 0);
    addmess((method)keyboard_clear, "clear", 0);
    addmess((method)keyboard_chord, "chord", A_GIMME, 0);
    addmess((method)keyboard_mode, "mode", A_DEFLONG, 0);
    addmess((method)keyboard_input_mode, "inputmode", A_DEFLONG, 0);
    addmess((method)keyboard_offset, "offset", A_DEFLONG, 0);
    addmess((method)keyboard_range, "range", A_DEFLONG, 0);
    return 0;
}

void* multislider_new() {
    auto* x = static_cast<t_multislider*>(newobject(multislider_class));
    // Made first, so it is the right outlet; the list leaves by the left.
    x->mouse_outlet = outlet_new(x, nullptr);
    x->list_outlet = outlet_new(x, nullptr);
    x->size = 1;
    x->float_type = 1;
    x->min = -1;
    x->max = 1;
    x->values = new t_atom[1];
    atom_setfloat(&x->values[0], 0);
    return x;
}

void multislider_free(t_multislider* x) { delete[] x->values; }

// The one place where a number becomes a slider's value: clipped, then stored as the atom type in
// force. The index is not checked, so callers must keep it below size.
void multislider_store(t_multislider* x, long index, double value) {
    double low = x->min, high = x->max;  // copies: the record is packed
    // The limits may be given in either order, while std::clamp needs the lower one first: with
    // `setminmax 10 0`, 12 is stored as 10.
    double clipped = std::clamp(value, std::min(low, high), std::max(low, high));
    if (x->float_type)
        atom_setfloat(&x->values[index], clipped);
    else
        atom_setlong(&x->values[index], to_int(clipped));
}

void multislider_bang(t_multislider* x) { send_items(x->list_outlet, x->size, x->values); }

// A list sets the sliders from the left; a number sets every slider.
void multislider_set(t_multislider* x, t_symbol*, long argc, t_atom* argv) {
    // A list of one item also lands here and fills every slider.
    if (argc == 1) {
        for (long i = 0; i < x->size; ++i) multislider_store(x, i, atom_getfloat(argv));
        return;
    }
    // A short list leaves the remaining sliders as they are, and items beyond the last slider are
    // ignored.
    for (long i = 0; i < std::min<long>(argc, x->size); ++i) multislider_store(x, i, atom_getfloat(&argv[i]));
}

void multislider_list(t_multislider* x, t_symbol* s, long argc, t_atom* argv) {
    multislider_set(x, s, argc, argv);
    multislider_bang(x);
}

void multislider_float(t_multislider* x, double value) {
    t_atom number;
    atom_setfloat(&number, value);
    multislider_list(x, nullptr, 1, &number);
}

// Passes each value through multislider_store again after the limits, type or size change.
// Clipping is permanent: a 5 cut to 3 by a narrower range stays 3 when the range widens again.
void multislider_restore(t_multislider* x) {
    for (long i = 0; i < x->size; ++i) multislider_store(x, i, atom_getfloat(&x->values[i]));
}

void multislider_setminmax(t_multislider* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 2) return error("multislider: setminmax takes the lowest and the highest value");
    // Unlike the slider's setminmax, float limits here do not change the type; only settype does.
    x->min = atom_getfloat(&argv[0]);
    x->max = atom_getfloat(&argv[1]);
    multislider_restore(x);
}

void multislider_settype(t_multislider* x, long float_type) {
    x->float_type = float_type != 0;
    multislider_restore(x);
}

// A new count of sliders keeps the values that remain.
void multislider_size(t_multislider* x, long size) {
    auto count = static_cast<int32_t>(std::clamp(size, 1L, static_cast<long>(kMostSliders)));
    // A separate array, because the old values are still read while it is filled; the old one is
    // deleted only afterwards.
    auto* values = new t_atom[count];
    for (long i = 0; i < count; ++i) {
        if (i < x->size)
            values[i] = x->values[i];
        else
            atom_setfloat(&values[i], 0);
    }
    delete[] x->values;
    x->values = values;
    x->size = count;
    // Needed for the added sliders, which start as float 0 whatever the limits and type. With
    // limits 1 and 5, growing `3 4` to four sliders gives 3 4 1 1. The new array and size must be
    // in place first.
    multislider_restore(x);
}

int multislider_main() {
    setup(&multislider_class, (creator_fn)multislider_new, (method)multislider_free, sizeof(t_multislider),
          nullptr, 0);
    addbang((method)multislider_bang);
    addfloat((method)multislider_float);
    addmess((method)multislider_list, "list", A_GIMME, 0);
    addmess((method)multislider_set, "set", A_GIMME, 0);
    addmess((method)multislider_setminmax, "setminmax", A_GIMME, 0);
    addmess((method)multislider_settype, "settype", A_DEFLONG, 0);
    addmess((method)multislider_size, "size", A_DEFLONG, 0);
    return 0;
}

// Names with the same behaviour share a template but have separate class slots, so each one
// registers as its own class.
const ClassEntry entries[] = {
    {"slider", slider_main<&slider_class>},
    {"uslider", slider_main<&uslider_class>},
    {"hslider", slider_main<&hslider_class>},
    {"dial", slider_main<&dial_class>},
    {"rslider", rslider_main},
    {"kslider", keyboard_main<&kslider_class>},
    {"nslider", keyboard_main<&nslider_class>},
    {"multislider", multislider_main},
};

}  // namespace

// The span points at the static table above, so it stays valid after the call.
std::span<const ClassEntry> slider_classes() { return entries; }

}  // namespace sprung::objects
