// seq: records the MIDI bytes it is given with their times and plays them
// back, one byte at a time, at their times (or faster or slower, or one
// `tick` at a time); it reads standard MIDI files and text files of lines
// `time byte byte ...;`.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"
#include "standard_objects/time_values.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace sprung::objects {
namespace {

// A byte to send, or a meta event of a MIDI file (`meta NAME value`).
struct SeqEvent {
    double time;  // ms from the start of the sequence
    int32_t byte;
    t_symbol* meta;  // null for a byte
    t_atom value;
};

enum SeqState : int16_t { stopped, playing, ticking, recording };

#pragma pack(push, 2)
struct t_seq {
    t_object header;
    void* byte_outlet;
    void* end_outlet;
    void* meta_outlet;
    std::vector<SeqEvent>* events;
    t_clock* clock;
    double started;   // the logical time playing or recording began
    double offset;    // appended events follow this time
    double speed;     // 1 is the recorded speed
    double position;  // the sequence time reached by ticks
    int32_t next;     // the next event to play
    int16_t state;
};
#pragma pack(pop)

t_class* seq_class;
t_symbol* meta_symbol;
t_symbol* tempo_symbol;
t_symbol* meta_names[8];  // text meta events 1 … 7 by their number

constexpr double kMsPerTick = 1000.0 / 48;  // `start -1`: 48 ticks a second
constexpr long kNormalSpeed = 1024;

// The contents of a file a patch names, found as the host finds it (inside
// the patch's folders only), or false with what is wrong.
bool read_named_file(const char* name, std::string& contents, std::string& problem) {
    long size = 0;
    const char* why = nullptr;
    char* text = namedfile_read(name, &size, &why);
    if (!text) return problem = why, false;
    contents.assign(text, static_cast<std::size_t>(size));
    namedfile_free(text);
    return true;
}

// ---- standard MIDI files

struct Reader {
    const std::string& data;
    std::size_t at;
    std::size_t end;
    bool failed = false;

    int byte() {
        if (at >= end) return failed = true, 0;
        return static_cast<unsigned char>(data[at++]);
    }
    uint32_t number(int bytes) {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = (value << 8) | static_cast<uint32_t>(byte());
        return value;
    }
    uint32_t variable() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            int b = byte();
            value = (value << 7) | static_cast<uint32_t>(b & 0x7F);
            if (!(b & 0x80)) break;
        }
        return value;
    }
};

// A track's events in ticks, with its tempo changes.
struct TickEvent {
    uint64_t tick;
    int order;  // the event's place in the file, to keep file order
    int32_t byte;
    t_symbol* meta;
    std::string text;
    double number;
};

bool read_track(Reader track, std::vector<TickEvent>& out, int& order) {
    uint64_t tick = 0;
    int status = 0;
    while (track.at < track.end && !track.failed) {
        tick += track.variable();
        int first = track.byte();
        if (first == 0xFF) {
            int type = track.byte();
            uint32_t length = track.variable();
            std::size_t start = track.at;
            if (track.at + length > track.end) return false;
            track.at += length;
            if (type == 0x2F) break;
            if (type == 0x51 && length == 3) {
                Reader tempo{track.data, start, start + 3};
                double us = tempo.number(3);
                if (us > 0) out.push_back({tick, order++, 0, tempo_symbol, {}, 60000000.0 / us});
            } else if (type >= 1 && type <= 7) {
                out.push_back({tick, order++, 0, meta_names[type], track.data.substr(start, length), 0});
            }
            continue;
        }
        if (first == 0xF0 || first == 0xF7) {
            uint32_t length = track.variable();
            if (track.at + length > track.end) return false;
            if (first == 0xF0) out.push_back({tick, order++, 0xF0, nullptr, {}, 0});
            for (uint32_t i = 0; i < length; ++i) out.push_back({tick, order++, track.byte(), nullptr, {}, 0});
            continue;
        }
        // Running status: a data byte reuses the last status.
        int data_first = -1;
        if (first < 0x80) {
            if (status == 0) return false;
            data_first = first;
        } else {
            status = first;
        }
        int kind = status & 0xF0;
        int data_count = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        out.push_back({tick, order++, status, nullptr, {}, 0});
        for (int i = 0; i < data_count; ++i) {
            int data = i == 0 && data_first >= 0 ? data_first : track.byte();
            out.push_back({tick, order++, data, nullptr, {}, 0});
        }
    }
    return !track.failed;
}

bool read_midi_file(const std::string& data, std::vector<SeqEvent>& events, std::string& problem) {
    Reader file{data, 0, data.size()};
    if (data.compare(0, 4, "MThd") != 0) return problem = "it is no MIDI file", false;
    file.at = 4;
    uint32_t header = file.number(4);
    std::size_t header_end = file.at + header;
    file.number(2);  // format 0 or 1: both merge into one sequence
    uint32_t tracks = file.number(2);
    uint32_t division = file.number(2);
    if (file.failed || division == 0 || (division & 0x8000)) return problem = "its time division is not in ticks", false;
    file.at = header_end;
    std::vector<TickEvent> ticks;
    int order = 0;
    for (uint32_t t = 0; t < tracks && file.at + 8 <= data.size(); ++t) {
        bool is_track = data.compare(file.at, 4, "MTrk") == 0;
        file.at += 4;
        uint32_t length = file.number(4);
        if (file.at + length > data.size()) return problem = "a track runs past the end of the file", false;
        if (is_track && !read_track({data, file.at, file.at + length}, ticks, order))
            return problem = "a track is not well formed", false;
        file.at += length;
    }
    std::stable_sort(ticks.begin(), ticks.end(), [](const TickEvent& a, const TickEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    // Ticks to milliseconds through the tempo changes, 120 until the first.
    double ms_per_tick = 500.0 / division;
    double ms = 0;
    uint64_t last_tick = 0;
    for (const TickEvent& event : ticks) {
        ms += static_cast<double>(event.tick - last_tick) * ms_per_tick;
        last_tick = event.tick;
        SeqEvent made{ms, event.byte, event.meta, {}};
        if (event.meta == tempo_symbol) {
            ms_per_tick = 60000.0 / (event.number * division);
            set_float_atom(&made.value, event.number);
        } else if (event.meta) {
            atom_setsym(&made.value, gensym(event.text.c_str()));
        }
        events.push_back(made);
    }
    return true;
}

// ---- text files: `time byte byte ...;` a line

bool read_text_file(const std::string& data, std::vector<SeqEvent>& events, std::string& problem) {
    std::istringstream in(data);
    std::string line;
    while (std::getline(in, line, ';')) {
        std::istringstream words(line);
        double time = 0;
        if (!(words >> time)) {
            if (line.find_first_not_of(" \t\r\n") == std::string::npos) continue;
            return problem = "a line does not start with a time", false;
        }
        for (long byte = 0; words >> byte;) events.push_back({time, static_cast<int32_t>(byte), nullptr, {}});
    }
    std::stable_sort(events.begin(), events.end(), [](const SeqEvent& a, const SeqEvent& b) { return a.time < b.time; });
    return true;
}

// ---- playing

void seq_send(t_seq* x, const SeqEvent& event) {
    if (event.meta) {
        t_atom items[2];
        atom_setsym(&items[0], event.meta);
        items[1] = event.value;
        return outlet_anything(x->meta_outlet, meta_symbol, 2, items);
    }
    outlet_int(x->byte_outlet, event.byte);
}

// Sends every event due by `position`; the end bang goes just before the
// last one. False once the sequence is over.
bool seq_play_to(t_seq* x, double position) {
    auto& events = *x->events;
    while (x->next < static_cast<int32_t>(events.size()) && events[x->next].time <= position) {
        const SeqEvent& event = events[x->next++];
        if (x->next == static_cast<int32_t>(events.size())) outlet_bang(x->end_outlet);
        seq_send(x, event);
        if (x->state != playing && x->state != ticking) return false;
    }
    return x->next < static_cast<int32_t>(events.size());
}

void seq_tick_clock(t_seq* x) {
    if (x->state != playing) return;
    double position = (logical_now() - x->started) * x->speed;
    if (!seq_play_to(x, position)) {
        if (x->state == playing) x->state = stopped;
        return;
    }
    double ahead = ((*x->events)[x->next].time - position) / x->speed;
    clock_fdelay(x->clock, std::max(ahead, 0.0));
}

void seq_stop(t_seq* x) {
    x->state = stopped;
    clock_unset(x->clock);
}

// start N plays at N/1024 of the recorded speed; start -1 waits for ticks.
void seq_start(t_seq* x, t_symbol*, long argc, t_atom* argv) {
    seq_stop(x);
    x->next = 0;
    long speed = argc > 0 ? atom_getlong(&argv[0]) : kNormalSpeed;
    if (speed < 0) {
        x->state = ticking;
        x->position = 0;
        return;
    }
    if (speed == 0) return;
    x->state = playing;
    x->speed = static_cast<double>(speed) / kNormalSpeed;
    x->started = logical_now();
    seq_tick_clock(x);
}

void seq_bang(t_seq* x) { seq_start(x, nullptr, 0, nullptr); }

void seq_tick(t_seq* x) {
    if (x->state != ticking) return;
    x->position += kMsPerTick;
    if (!seq_play_to(x, x->position) && x->state == ticking) x->state = stopped;
}

// ---- recording and editing

void seq_record(t_seq* x) {
    seq_stop(x);
    x->events->clear();
    x->offset = 0;
    x->state = recording;
    x->started = logical_now();
}

void seq_append(t_seq* x) {
    seq_stop(x);
    x->offset = x->events->empty() ? 0 : x->events->back().time;
    x->state = recording;
    x->started = logical_now();
}

// Bytes are recorded while recording; real-time bytes (248 and up) never.
void seq_int(t_seq* x, long byte) {
    if (x->state != recording || byte >= 0xF8) return;
    x->events->push_back({x->offset + logical_now() - x->started, static_cast<int32_t>(byte), nullptr, {}});
}

void seq_clear(t_seq* x) {
    seq_stop(x);
    x->events->clear();
}

// delay N: the first event at N ms, the others kept after it.
void seq_delay(t_seq* x, double first) {
    if (x->events->empty()) return;
    double shift = first - x->events->front().time;
    for (SeqEvent& event : *x->events) event.time += shift;
}

void seq_addeventdelay(t_seq* x, double shift) {
    for (SeqEvent& event : *x->events) event.time = std::max(event.time + shift, 0.0);
}

void seq_hook(t_seq* x, double factor) {
    if (!(factor >= 0)) return error("seq: hook takes a factor of 0 or more, not %g", factor);
    for (SeqEvent& event : *x->events) event.time *= factor;
}

// read FILE: a standard MIDI file, or a text file. A file that cannot be
// read changes nothing.
void seq_read(t_seq* x, t_symbol* file) {
    if (file == symbols().empty) return error("seq: read needs a file name here: there is no dialog to choose one");
    std::string contents, problem;
    if (!read_named_file(file->s_name, contents, problem))
        return error("seq: cannot read the file \"%s\": %s", file->s_name, problem.c_str());
    std::vector<SeqEvent> events;
    bool midi = contents.compare(0, 4, "MThd") == 0;
    if (!(midi ? read_midi_file(contents, events, problem) : read_text_file(contents, events, problem)))
        return error("seq: the file \"%s\" is no sequence: %s", file->s_name, problem.c_str());
    seq_stop(x);
    *x->events = std::move(events);
}

// The first events on the console, as time and byte.
void seq_print(t_seq* x) {
    long count = std::min<long>(16, static_cast<long>(x->events->size()));
    for (long i = 0; i < count; ++i) {
        const SeqEvent& event = (*x->events)[static_cast<std::size_t>(i)];
        if (event.meta)
            post("seq: %g meta %s", event.time, event.meta->s_name);
        else
            post("seq: %g %d", event.time, event.byte);
    }
}

void seq_ignore(t_seq*, t_symbol*, long, t_atom*) {}

void* seq_new(t_symbol*) {
    auto* x = static_cast<t_seq*>(newobject(seq_class));
    x->meta_outlet = outlet_new(x, nullptr);
    x->end_outlet = outlet_new(x, "bang");
    x->byte_outlet = outlet_new(x, "int");
    x->events = new std::vector<SeqEvent>();
    x->clock = clock_new(x, (method)seq_tick_clock);
    x->speed = 1;
    return x;
}

void seq_free(t_seq* x) {
    clock_unset(x->clock);
    freeobject(x->clock);
    delete x->events;
}

int seq_main() {
    meta_symbol = gensym("meta");
    tempo_symbol = gensym("tempo");
    const char* names[] = {"", "text", "copyright", "trackname", "instrument", "lyric", "marker", "cuepoint"};
    for (int i = 0; i < 8; ++i) meta_names[i] = gensym(names[i]);
    setup(&seq_class, (creator_fn)seq_new, (method)seq_free, sizeof(t_seq), nullptr, A_DEFSYM, 0);
    addbang((method)seq_bang);
    addint((method)seq_int);
    addmess((method)seq_start, "start", A_GIMME, 0);
    addmess((method)seq_stop, "stop", 0);
    addmess((method)seq_tick, "tick", 0);
    addmess((method)seq_record, "record", 0);
    addmess((method)seq_append, "append", 0);
    addmess((method)seq_clear, "clear", 0);
    addmess((method)seq_delay, "delay", A_DEFFLOAT, 0);
    addmess((method)seq_addeventdelay, "addeventdelay", A_DEFFLOAT, 0);
    addmess((method)seq_hook, "hook", A_DEFFLOAT, 0);
    addmess((method)seq_read, "read", A_DEFSYM, 0);
    addmess((method)seq_print, "print", 0);
    for (const char* name : {"write", "dump", "tempo", "overridetempo"}) addmess((method)seq_ignore, name, A_GIMME, 0);
    return 0;
}

const ClassEntry entries[] = {{"seq", seq_main}};

}  // namespace

std::span<const ClassEntry> sequencer_classes() { return entries; }

}  // namespace sprung::objects
