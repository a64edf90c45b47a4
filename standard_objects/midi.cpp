// MIDI as numbers: makenote, stripnote, midiparse and midiformat.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"
#include "standard_objects/time_values.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
struct t_makenote {
    t_object header;
    void* pitch_outlet;
    void* velocity_outlet;
    void* channel_outlet;  // with a channel argument only
    void** proxies;
    t_clock* clock;
    TimedRows* note_offs;  // a pitch and its channel a row
    TimeValue duration;
    int32_t velocity;
    int32_t channel;
    int16_t inlets;  // 4 with a channel argument, else 3
};

struct t_stripnote {
    t_object header;
    void* pitch_outlet;
    void* velocity_outlet;
    void* proxy;
    int32_t velocity;
};

struct t_midiparse {
    t_object header;
    void* outlets[8];  // note, poly pressure, control, program, aftertouch, bend,
                       // channel, midievent
    int32_t status;    // the running status byte, 0 when none
    int32_t data[2];
    int32_t received;  // data bytes of the current message so far
};

struct t_midiformat {
    t_object header;
    void* outlet;
    void* event_outlet;  // the same message as one `midievent`
    void** proxies;
    int32_t channel;  // 1 … 16
};

#pragma pack(pop)

t_class* makenote_class;
t_class* stripnote_class;
t_class* midiparse_class;
t_class* midiformat_class;

constexpr long kMakenoteInlets = 3;
constexpr long kMidiformatInlets = 7;
enum MidiparseOutlet { note, poly_pressure, control, program, aftertouch, bend, channel, event };
t_symbol* midievent_symbol;

int32_t midi_byte(double value) { return std::clamp(to_int(value), 0, 127); }

void send_pair(void* outlet, int32_t first, int32_t second) {
    t_atom pair[2];
    atom_setlong(&pair[0], first);
    atom_setlong(&pair[1], second);
    outlet_list(outlet, symbols().list, 2, pair);
}

// makenote [VELOCITY [DURATION [CHANNEL]]]: a pitch goes out with the
// velocity at once, and with velocity 0 when the duration is over; with a
// channel argument the channel goes out first, on the right.
void makenote_send(t_makenote* x, int32_t pitch, int32_t velocity, int32_t channel) {
    if (x->channel_outlet) outlet_int(x->channel_outlet, channel);
    outlet_int(x->velocity_outlet, velocity);
    outlet_int(x->pitch_outlet, pitch);
}

void makenote_note_off(t_makenote* x) {
    x->note_offs->send_due([x](const t_atom* row) { makenote_send(x, row[0].a_w.w_long, 0, row[1].a_w.w_long); });
}

void makenote_play(t_makenote* x, double pitch_value) {
    int32_t pitch = to_int(pitch_value);
    makenote_send(x, pitch, x->velocity, x->channel);
    // A note of velocity 0 is already its own end.
    if (x->velocity == 0) return;
    std::optional<double> duration = time_in_ms(x->duration);
    t_atom row[2];
    atom_setlong(&row[0], pitch);
    atom_setlong(&row[1], x->channel);
    x->note_offs->add(duration.value_or(0), row);
}

// Left: a pitch, or `pitch velocity [channel]` (the channel only with a
// channel argument). Then the velocity, the duration and the channel.
void makenote_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_makenote*>(object);
    long inlet = proxy_getinlet(object);
    if (inlet == 2) return set_time("makenote", x->duration, in);
    if (is_number_message(in)) {
        if (inlet == 1) x->velocity = to_int(in.number);
        if (inlet == 3) x->channel = to_int(in.number);
        if (inlet == 0) makenote_play(x, in.number);
    } else if (in.selector == symbols().list && in.argc >= 2 && inlet == 0) {
        x->velocity = to_int(atom_getfloat(&in.argv[1]));
        if (in.argc >= 3 && x->channel_outlet) x->channel = to_int(atom_getfloat(&in.argv[2]));
        makenote_play(x, atom_getfloat(&in.argv[0]));
    } else {
        error("makenote: doesn't understand \"%s\"", in.selector->s_name);
    }
}

void makenote_clear(t_makenote* x) { x->note_offs->clear(); }

void makenote_flush(t_makenote* x) {
    x->note_offs->make_all_due();
    makenote_note_off(x);
}

void* makenote_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_makenote*>(newobject(makenote_class));
    // A third argument that is a number (not a unit of the duration) is the
    // channel: one more inlet and outlet.
    bool with_channel = argc >= 3 && argv[2].a_type != A_SYM;
    x->inlets = with_channel ? kMakenoteInlets + 1 : kMakenoteInlets;
    x->proxies = make_proxies(x, x->inlets);
    if (with_channel) x->channel_outlet = outlet_new(x, "int");
    x->velocity_outlet = outlet_new(x, "int");
    x->pitch_outlet = outlet_new(x, "int");
    x->clock = clock_new(x, (method)makenote_note_off);
    x->note_offs = new TimedRows(2, x->clock);
    x->velocity = argc > 0 ? to_int(atom_getfloat(&argv[0])) : 0;
    x->duration = time_argument("makenote", with_channel ? 1 : std::max<long>(argc - 1, 0), argc > 1 ? argv + 1 : argv,
                                {0, false});
    x->channel = with_channel ? to_int(atom_getfloat(&argv[2])) : 1;
    return x;
}

void makenote_free(t_makenote* x) {
    freeobject(x->clock);
    free_proxies(x->proxies, x->inlets);
    delete x->note_offs;
}

int makenote_main() {
    setup(&makenote_class, (creator_fn)makenote_new, (method)makenote_free, sizeof(t_makenote), nullptr, A_GIMME, 0);
    add_every_message<makenote_any>();
    addmess((method)makenote_clear, "clear", 0);
    addmess((method)makenote_flush, "flush", 0);
    addmess((method)makenote_flush, "stop", 0);
    return 0;
}

// stripnote: pitch and velocity pass only for a note-on (velocity not 0).
void stripnote_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_stripnote*>(object);
    bool list = in.selector == symbols().list && in.argc >= 2;
    if (!is_number_message(in) && !list) return error("stripnote: doesn't understand \"%s\"", in.selector->s_name);
    double pitch = list ? atom_getfloat(&in.argv[0]) : in.number;
    if (proxy_getinlet(object) == 1) {
        x->velocity = to_int(in.number);
        return;
    }
    if (list) x->velocity = to_int(atom_getfloat(&in.argv[1]));
    if (x->velocity == 0) return;
    outlet_int(x->velocity_outlet, x->velocity);
    outlet_int(x->pitch_outlet, to_int(pitch));
}

void* stripnote_new() {
    auto* x = static_cast<t_stripnote*>(newobject(stripnote_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->velocity_outlet = outlet_new(x, "int");
    x->pitch_outlet = outlet_new(x, "int");
    return x;
}

void stripnote_free(t_stripnote* x) { freeobject(x->proxy); }

int stripnote_main() {
    setup(&stripnote_class, (creator_fn)stripnote_new, (method)stripnote_free, sizeof(t_stripnote), nullptr, 0);
    add_every_message<stripnote_any>();
    return 0;
}

// midiparse: raw MIDI bytes in, each complete message out of the outlet of
// its kind, after its channel. A status byte may be left out while the
// kind stays (running status); real-time bytes are passed over.
// A MIDI message as one `midievent STATUS DATA...` message.
void send_midievent(void* outlet, int32_t status, long count, int32_t first, int32_t second) {
    t_atom bytes[3];
    atom_setlong(&bytes[0], status);
    atom_setlong(&bytes[1], first);
    atom_setlong(&bytes[2], second);
    outlet_anything(outlet, midievent_symbol, static_cast<short>(count + 1), bytes);
}

void midiparse_message(t_midiparse* x) {
    int32_t kind = x->status & 0xF0;
    long length = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    send_midievent(x->outlets[event], x->status, length, x->data[0], x->data[1]);
    outlet_int(x->outlets[channel], (x->status & 0x0F) + 1);
    switch (kind) {
    case 0x80: return send_pair(x->outlets[note], x->data[0], 0);
    case 0x90: return send_pair(x->outlets[note], x->data[0], x->data[1]);
    case 0xA0: return send_pair(x->outlets[poly_pressure], x->data[1], x->data[0]);
    case 0xB0: return send_pair(x->outlets[control], x->data[1], x->data[0]);
    case 0xC0: return outlet_int(x->outlets[program], x->data[0]);
    case 0xD0: return outlet_int(x->outlets[aftertouch], x->data[0]);
    default: outlet_int(x->outlets[bend], x->data[1]);
    }
}

void midiparse_byte(t_midiparse* x, long value) {
    int32_t byte = static_cast<int32_t>(value) & 0xFF;
    if (byte >= 0xF8) return;
    if (byte >= 0x80) {
        x->status = byte < 0xF0 ? byte : 0;
        x->received = 0;
        return;
    }
    if (x->status == 0) return;
    x->data[x->received++] = byte;
    int32_t kind = x->status & 0xF0;
    int32_t length = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (x->received < length) return;
    x->received = 0;
    midiparse_message(x);
}

void* midiparse_new() {
    auto* x = static_cast<t_midiparse*>(newobject(midiparse_class));
    for (long i = std::size(x->outlets) - 1; i >= 0; --i) x->outlets[i] = outlet_new(x, nullptr);
    return x;
}

int midiparse_main() {
    midievent_symbol = gensym("midievent");
    setup(&midiparse_class, (creator_fn)midiparse_new, nullptr, sizeof(t_midiparse), nullptr, 0);
    addint((method)midiparse_byte);
    return 0;
}

// midiformat [CHANNEL]: a note, poly pressure or control pair, a program,
// aftertouch or bend value in, its MIDI bytes out one by one. The right
// inlet sets the channel.
void midiformat_bytes(t_midiformat* x, int32_t kind, long count, int32_t first, int32_t second) {
    send_midievent(x->event_outlet, kind | (x->channel - 1), count, first, second);
    outlet_int(x->outlet, kind | (x->channel - 1));
    outlet_int(x->outlet, first);
    if (count > 1) outlet_int(x->outlet, second);
}

void midiformat_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_midiformat*>(object);
    long inlet = proxy_getinlet(object);
    bool list = in.selector == symbols().list && in.argc >= 1;
    if (!is_number_message(in) && !list) return error("midiformat: doesn't understand \"%s\"", in.selector->s_name);
    int32_t first = midi_byte(list ? atom_getfloat(&in.argv[0]) : in.number);
    int32_t second = list && in.argc >= 2 ? midi_byte(atom_getfloat(&in.argv[1])) : 0;
    switch (inlet) {
    case 0: return midiformat_bytes(x, 0x90, 2, first, second);
    case 1: return midiformat_bytes(x, 0xA0, 2, second, first);
    case 2: return midiformat_bytes(x, 0xB0, 2, second, first);
    case 3: return midiformat_bytes(x, 0xC0, 1, first, 0);
    case 4: return midiformat_bytes(x, 0xD0, 1, first, 0);
    case 5: return midiformat_bytes(x, 0xE0, 2, 0, first);
    default: x->channel = std::clamp(to_int(in.number), 1, 16);
    }
}

void* midiformat_new(double channel) {
    auto* x = static_cast<t_midiformat*>(newobject(midiformat_class));
    x->proxies = make_proxies(x, kMidiformatInlets);
    x->event_outlet = outlet_new(x, nullptr);
    x->outlet = outlet_new(x, "int");
    x->channel = channel >= 1 ? std::clamp(to_int(channel), 1, 16) : 1;
    return x;
}

void midiformat_free(t_midiformat* x) { free_proxies(x->proxies, kMidiformatInlets); }

int midiformat_main() {
    midievent_symbol = gensym("midievent");
    setup(&midiformat_class, (creator_fn)midiformat_new, (method)midiformat_free, sizeof(t_midiformat), nullptr,
          A_DEFFLOAT, 0);
    add_every_message<midiformat_any>();
    return 0;
}

constexpr ClassEntry entries[] = {{"makenote", makenote_main},
                                   {"stripnote", stripnote_main},
                                   {"midiparse", midiparse_main},
                                   {"midiformat", midiformat_main}};

}  // namespace

std::span<const ClassEntry> midi_classes() { return entries; }

}  // namespace sprung::objects
