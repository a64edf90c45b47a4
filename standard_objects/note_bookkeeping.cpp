// Objects that keep account of notes as pitch and velocity pairs: poly
// (voices), flush (notes still on), sustain (note-offs held by a pedal);
// and midiinfo, which names MIDI devices for a menu: there are none here.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include <algorithm>

namespace sprung::objects {
namespace {

// One sounding note, with the order it began in.
struct HeldNote {
    int32_t pitch;
    int32_t velocity;
    int64_t since;
};

#pragma pack(push, 2)
struct t_midiinfo {
    t_object header;
    void* proxy;
    void* outlet;
};

// poly: a voice is free when its pitch is -1.
struct t_poly {
    t_object header;
    void* proxy;
    void* voice_outlet;
    void* pitch_outlet;
    void* velocity_outlet;
    void* overflow_outlet;  // null when it steals
    HeldNote* voices;
    int64_t notes_begun;
    int32_t count;
    int32_t velocity;
    int16_t steal;
};

// flush and sustain: notes in the order they came, in a store that grows
// only when more are held than ever before.
struct NoteList {
    HeldNote* notes;
    int32_t count;
    int32_t capacity;
};

struct t_flush {
    t_object header;
    void* proxy;
    void* pitch_outlet;
    void* velocity_outlet;
    NoteList on;
    int32_t velocity;
};

struct t_sustain {
    t_object header;
    void** proxies;
    void* pitch_outlet;
    void* velocity_outlet;
    NoteList held_offs;  // note-offs held while the pedal is down
    int32_t velocity;
    int16_t pedal;
    int16_t repeat_mode;
};
#pragma pack(pop)

t_class* midiinfo_class;
t_class* poly_class;
t_class* flush_class;
t_class* sustain_class;
t_symbol* clear_symbol;
t_symbol* set_symbol;

constexpr long kDefaultVoices = 16;
constexpr long kMostVoices = 1024;
constexpr long kSustainInlets = 3;

// Velocity out of the right outlet, then pitch out of the left.
void send_note(void* pitch_outlet, void* velocity_outlet, long pitch, long velocity) {
    outlet_int(velocity_outlet, velocity);
    outlet_int(pitch_outlet, pitch);
}

void note_list_add(NoteList& list, int32_t pitch, int32_t velocity) {
    if (list.count == list.capacity) {
        int32_t capacity = std::max(8, list.capacity * 2);
        auto* notes = new HeldNote[capacity];
        std::copy(list.notes, list.notes + list.count, notes);
        delete[] list.notes;
        list.notes = notes;
        list.capacity = capacity;
    }
    list.notes[list.count++] = {pitch, velocity, 0};
}

// Takes out the first note of that pitch; false when none is held.
bool note_list_remove(NoteList& list, int32_t pitch) {
    auto* end = list.notes + list.count;
    auto* found = std::find_if(list.notes, end, [&](const HeldNote& note) { return note.pitch == pitch; });
    if (found == end) return false;
    std::copy(found + 1, end, found);
    --list.count;
    return true;
}

long note_list_count(const NoteList& list, int32_t pitch) {
    return std::count_if(list.notes, list.notes + list.count, [&](const HeldNote& note) { return note.pitch == pitch; });
}

// The pitch and velocity a message brings: a number is the pitch with the
// stored velocity; a list is both.
bool read_pair(const Incoming& in, int32_t& velocity, int32_t& pitch) {
    if (is_number_message(in)) {
        pitch = to_int(in.number);
        return true;
    }
    if (in.selector != symbols().list || in.argc < 1) return false;
    if (in.argc > 1) velocity = to_int(atom_getfloat(&in.argv[1]));
    pitch = to_int(atom_getfloat(&in.argv[0]));
    return true;
}

// ---- midiinfo: no device, so each request empties the menu, then chooses
// the item asked for.

void midiinfo_fill(t_midiinfo* x, long chosen) {
    outlet_anything(x->outlet, clear_symbol, 0, nullptr);
    if (chosen < 0) return;
    t_atom item;
    set_int_atom(&item, chosen);
    outlet_anything(x->outlet, set_symbol, 1, &item);
}

void midiinfo_int(t_midiinfo* x, long chosen) { midiinfo_fill(x, chosen); }
void midiinfo_bang(t_midiinfo* x) { midiinfo_fill(x, -1); }
void midiinfo_controllers(t_midiinfo* x, t_symbol*, long argc, t_atom* argv) {
    midiinfo_fill(x, argc > 0 ? atom_getlong(&argv[0]) : -1);
}
void midiinfo_attribute(t_midiinfo*, double) {}

void* midiinfo_new() {
    auto* x = static_cast<t_midiinfo*>(newobject(midiinfo_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->outlet = outlet_new(x, nullptr);
    return x;
}

void midiinfo_free(t_midiinfo* x) { freeobject(x->proxy); }

int midiinfo_main() {
    clear_symbol = gensym("clear");
    set_symbol = gensym("set");
    setup(&midiinfo_class, (creator_fn)midiinfo_new, (method)midiinfo_free, sizeof(t_midiinfo), nullptr, 0);
    addbang((method)midiinfo_bang);
    addint((method)midiinfo_int);
    addmess((method)midiinfo_controllers, "controllers", A_GIMME, 0);
    for (const char* name : {"autopollinput", "autopolloutput", "autopollcontrollers"})
        addmess((method)midiinfo_attribute, name, A_DEFFLOAT, 0);
    return 0;
}

// ---- poly

void poly_send(t_poly* x, long voice, long pitch, long velocity) {
    outlet_int(x->velocity_outlet, velocity);
    outlet_int(x->pitch_outlet, pitch);
    outlet_int(x->voice_outlet, voice);
}

// A note-on takes the lowest free voice; with none free, a stealing poly
// ends its oldest note and gives that voice to the new one, another sends
// the note out of its fourth outlet. A note-off frees the voice that holds
// the pitch longest.
void poly_note(t_poly* x, int32_t pitch, int32_t velocity) {
    HeldNote* voices = x->voices;
    HeldNote* end = voices + x->count;
    if (velocity == 0) {
        HeldNote* oldest = nullptr;
        for (HeldNote* voice = voices; voice != end; ++voice)
            if (voice->pitch == pitch && (!oldest || voice->since < oldest->since)) oldest = voice;
        if (!oldest) return;
        oldest->pitch = -1;
        return poly_send(x, oldest - voices + 1, pitch, 0);
    }
    HeldNote* chosen = std::find_if(voices, end, [](const HeldNote& voice) { return voice.pitch < 0; });
    if (chosen == end) {
        if (!x->steal) {
            t_atom pair[2];
            set_int_atom(&pair[0], pitch);
            set_int_atom(&pair[1], velocity);
            return outlet_list(x->overflow_outlet, symbols().list, 2, pair);
        }
        chosen = std::min_element(voices, end, [](const HeldNote& a, const HeldNote& b) { return a.since < b.since; });
        poly_send(x, chosen - voices + 1, chosen->pitch, 0);
    }
    *chosen = {pitch, velocity, x->notes_begun++};
    poly_send(x, chosen - voices + 1, pitch, velocity);
}

void poly_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_poly*>(object);
    int32_t pitch = 0;
    if (proxy_getinlet(object) == 1) {
        if (is_number_message(in)) x->velocity = to_int(in.number);
        return;
    }
    if (!read_pair(in, x->velocity, pitch)) return error("poly: doesn't understand \"%s\"", in.selector->s_name);
    poly_note(x, pitch, x->velocity);
}

// Note-offs for every held note, by voice.
void poly_stop(t_poly* x) {
    for (int32_t i = 0; i < x->count; ++i) {
        if (x->voices[i].pitch < 0) continue;
        int32_t pitch = x->voices[i].pitch;
        x->voices[i].pitch = -1;
        poly_send(x, i + 1, pitch, 0);
    }
}

// poly VOICES STEAL
void* poly_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_poly*>(newobject(poly_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->steal = argc > 1 && atom_getfloat(&argv[1]) != 0;
    if (!x->steal) x->overflow_outlet = outlet_new(x, "list");
    x->velocity_outlet = outlet_new(x, "int");
    x->pitch_outlet = outlet_new(x, "int");
    x->voice_outlet = outlet_new(x, "int");
    long voices = argc > 0 ? atom_getlong(&argv[0]) : kDefaultVoices;
    x->count = static_cast<int32_t>(std::clamp(voices, 1L, kMostVoices));
    x->voices = new HeldNote[x->count];
    for (int32_t i = 0; i < x->count; ++i) x->voices[i] = {-1, 0, 0};
    return x;
}

void poly_free(t_poly* x) {
    freeobject(x->proxy);
    delete[] x->voices;
}

int poly_main() {
    setup(&poly_class, (creator_fn)poly_new, (method)poly_free, sizeof(t_poly), nullptr, A_GIMME, 0);
    add_every_message<poly_any>();
    addmess((method)poly_stop, "stop", 0);
    return 0;
}

// ---- flush

// A bang ends every note still on, oldest first.
void flush_bang(t_flush* x) {
    while (x->on.count > 0) {
        int32_t pitch = x->on.notes[0].pitch;
        note_list_remove(x->on, pitch);
        send_note(x->pitch_outlet, x->velocity_outlet, pitch, 0);
    }
}

void flush_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_flush*>(object);
    int32_t pitch = 0;
    if (proxy_getinlet(object) == 1) {
        if (is_number_message(in)) x->velocity = to_int(in.number);
        return;
    }
    if (in.selector == symbols().bang) return flush_bang(x);
    if (!read_pair(in, x->velocity, pitch)) return error("flush: doesn't understand \"%s\"", in.selector->s_name);
    if (x->velocity != 0)
        note_list_add(x->on, pitch, x->velocity);
    else
        note_list_remove(x->on, pitch);
    send_note(x->pitch_outlet, x->velocity_outlet, pitch, x->velocity);
}

void flush_clear(t_flush* x) { x->on.count = 0; }

void* flush_new() {
    auto* x = static_cast<t_flush*>(newobject(flush_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->velocity_outlet = outlet_new(x, "int");
    x->pitch_outlet = outlet_new(x, "int");
    return x;
}

void flush_free(t_flush* x) {
    freeobject(x->proxy);
    delete[] x->on.notes;
}

int flush_main() {
    setup(&flush_class, (creator_fn)flush_new, (method)flush_free, sizeof(t_flush), nullptr, 0);
    add_every_message<flush_any>();
    addmess((method)flush_clear, "clear", 0);
    return 0;
}

// ---- sustain

enum RepeatMode : int16_t { historical = 0, retrigger = 1, stop_last = 2 };

// The held note-offs go out in the order they came.
void sustain_release(t_sustain* x) {
    while (x->held_offs.count > 0) {
        int32_t pitch = x->held_offs.notes[0].pitch;
        note_list_remove(x->held_offs, pitch);
        send_note(x->pitch_outlet, x->velocity_outlet, pitch, 0);
    }
}

void sustain_pedal(t_sustain* x, double on) {
    x->pedal = on != 0;
    if (!x->pedal) sustain_release(x);
}

// A note-on of a pitch whose note-off is held: historically it is not
// played again (the held note-off is dropped); retrigger ends it and plays
// it again; stop last plays it and keeps every note-off for the release.
void sustain_note(t_sustain* x, int32_t pitch, int32_t velocity) {
    if (velocity == 0) {
        if (x->pedal) return note_list_add(x->held_offs, pitch, 0);
        return send_note(x->pitch_outlet, x->velocity_outlet, pitch, 0);
    }
    if (x->pedal && note_list_count(x->held_offs, pitch) > 0) {
        switch (x->repeat_mode) {
        case historical: note_list_remove(x->held_offs, pitch); return;
        case retrigger:
            note_list_remove(x->held_offs, pitch);
            send_note(x->pitch_outlet, x->velocity_outlet, pitch, 0);
            break;
        default: break;
        }
    }
    send_note(x->pitch_outlet, x->velocity_outlet, pitch, velocity);
}

void sustain_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_sustain*>(object);
    long inlet = proxy_getinlet(object);
    if (inlet > 0) {
        if (!is_number_message(in)) return;
        if (inlet == 1) x->velocity = to_int(in.number);
        return inlet == 2 ? sustain_pedal(x, in.number) : void();
    }
    int32_t pitch = 0;
    if (!read_pair(in, x->velocity, pitch)) return error("sustain: doesn't understand \"%s\"", in.selector->s_name);
    sustain_note(x, pitch, x->velocity);
}

void sustain_clear(t_sustain* x) { x->held_offs.count = 0; }
void sustain_repeatmode(t_sustain* x, double mode) {
    x->repeat_mode = static_cast<int16_t>(std::clamp(to_int(mode), 0, 2));
}

void* sustain_new() {
    auto* x = static_cast<t_sustain*>(newobject(sustain_class));
    x->proxies = make_proxies(x, kSustainInlets);
    x->velocity_outlet = outlet_new(x, "int");
    x->pitch_outlet = outlet_new(x, "int");
    return x;
}

void sustain_free(t_sustain* x) {
    free_proxies(x->proxies, kSustainInlets);
    delete[] x->held_offs.notes;
}

int sustain_main() {
    setup(&sustain_class, (creator_fn)sustain_new, (method)sustain_free, sizeof(t_sustain), nullptr, 0);
    add_every_message<sustain_any>();
    addmess((method)sustain_clear, "clear", 0);
    addmess((method)sustain_release, "flush", 0);
    addmess((method)sustain_pedal, "sustain", A_DEFFLOAT, 0);
    addmess((method)sustain_repeatmode, "repeatmode", A_DEFFLOAT, 0);
    return 0;
}

const ClassEntry entries[] = {
    {"midiinfo", midiinfo_main}, {"poly", poly_main}, {"flush", flush_main}, {"sustain", sustain_main}};

}  // namespace

std::span<const ClassEntry> note_bookkeeping_classes() { return entries; }

}  // namespace sprung::objects
