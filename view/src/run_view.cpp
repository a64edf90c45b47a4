/*
 * Turns a running patch into data for the view. layout_of sorts the boxes into masses, shapes,
 * probes and links, following the cords upstream to find the masses of a link. RunRecorder gives
 * boxes their roles from that layout and then listens to the runner: a send updates the recorder
 * or the latest sample values, and a tick reads the probes' regions, closes the step and extends
 * the sample channels. The recorder object and the runner's observers share one State.
 */
#include "sprung/run_view.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace sprung::view {
namespace {

// How the view shows a box, as its class describes itself.
int shown_as(const PatchBox& box) {
    const sprung_class_description* description = class_description(box.object());
    return description ? description->shown_as : SPRUNG_NOT_SHOWN;
}

// Tells the boxes that end the upstream walk from plain ones that pass messages on. shown_as
// cannot, since it gives a box without a description the same value as one marked not shown.
bool is_described(const PatchBox& box) { return class_description(box.object()) != nullptr; }

// A probe's region, read from its record by its class: the probes
// broadcast nothing.
using ProbeReader = void (*)(const void* record, sprung_region* region);

// Each kind has its own order of numbers, passed on by position, so a change to the members of a
// region type must be matched here. An unlisted kind gives no region.
std::optional<Region> region_of(const sprung_region& region) {
    const float* n = region.numbers;
    switch (region.kind) {
    case SPRUNG_RING_2D: return Ring2D{n[0], n[1], n[2], n[3]};
    case SPRUNG_STRIP_2D: return Strip2D{n[0], n[1], n[2], n[3], n[4], n[5] != 0};
    case SPRUNG_BOX: return Box{{n[0], n[1], n[2]}, {n[3], n[4], n[5]}, n[6] == 2 ? 2 : 3};
    case SPRUNG_SHELL_3D: return Shell3D{{n[0], n[1], n[2]}, n[3], n[4]};
    case SPRUNG_SLAB_3D: return Slab3D{{n[0], n[1], n[2]}, {n[3], n[4], n[5]}, n[6]};
    case SPRUNG_PAD_3D: return Pad3D{{n[0], n[1], n[2]}, {n[3], n[4], n[5]}, n[6], n[7], n[8]};
    case SPRUNG_TUBE_3D: return Tube3D{{n[0], n[1], n[2]}, {n[3], n[4], n[5]}, n[6], n[7], n[8], n[9]};
    default: return std::nullopt;
    }
}

std::optional<Region> probe_region(ProbeReader reader, const t_object_info* object) {
    sprung_region region{};
    reader(record(object), &region);
    return region_of(region);
}

// The name of a `send`/`s` or `receive`/`r` box: the second word of its text.
std::string name_of(const PatchBox& box) {
    // For "s  foo 3" the search starts at the first space, skips both and stops at the f; the name
    // ends at the next space. Text without a space gives an empty name.
    const std::size_t start = box.text().find_first_not_of(' ', box.text().find(' '));
    if (start == std::string::npos) return {};
    return std::string(box.text().substr(start, box.text().find(' ', start) - start));
}

// Walks the cords backwards from an inlet to the masses whose messages can
// reach it. Masses, links, pushers and probes end the walk; other boxes pass
// on what reaches any of their inlets.
class Upstream {
public:
    // Keeps a reference to the runner's boxes, so the runner must outlive this object. Cords are
    // grouped by the box they lead to, as the walk goes against their direction.
    explicit Upstream(const Runner& runner) : boxes_(runner.boxes()) {
        for (const PatchCord& cord : runner.cords()) feeders_[cord.to].push_back(cord);
        std::unordered_map<std::string, std::vector<std::size_t>> senders;
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            if (boxes_[i].class_name() == "s" || boxes_[i].class_name() == "send")
                senders[name_of(boxes_[i])].push_back(i);
        // A second pass, because a receive box may come before its send in box order. Several send
        // boxes may share a name, and the receive is then fed by each of them.
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            if (boxes_[i].class_name() == "r" || boxes_[i].class_name() == "receive")
                senders_of_[i] = senders[name_of(boxes_[i])];
    }

    // Distinct box indices, in the order found.
    std::vector<std::size_t> masses_into(std::size_t box, int inlet) const {
        std::vector<std::size_t> found;
        std::unordered_set<std::size_t> seen;
        std::deque<std::size_t> queue;
        auto feed = [&](std::size_t to, std::optional<int> only_inlet) {
            if (auto it = feeders_.find(to); it != feeders_.end())
                for (const PatchCord& cord : it->second)
                    if (!only_inlet || cord.inlet == *only_inlet) queue.push_back(cord.from);
            if (auto it = senders_of_.find(to); it != senders_of_.end())
                queue.insert(queue.end(), it->second.begin(), it->second.end());
        };
        // The inlet matters for the starting box alone, which lets layout_of ask for each side of
        // a link separately.
        feed(box, inlet);
        while (!queue.empty()) {
            const std::size_t next = queue.front();
            queue.pop_front();
            // A box reached by two paths is handled once; this also ends the walk in patches whose
            // cords form a loop.
            if (!seen.insert(next).second) continue;
            // With mass A, a plain box and a link in a row, the plain box is walked through and A
            // is found.
            if (shown_as(boxes_[next]) == SPRUNG_SHOWN_AS_MASS)
                found.push_back(next);
            else if (!is_described(boxes_[next]))
                feed(next, std::nullopt);
        }
        return found;
    }

private:
    const std::deque<PatchBox>& boxes_;
    std::unordered_map<std::size_t, std::vector<PatchCord>> feeders_;
    std::unordered_map<std::size_t, std::vector<std::size_t>> senders_of_;
};

float atom_value(const t_atom& atom) { return static_cast<float>(atom_getfloat(&atom)); }

// The region of each interactor message, by its name and atom count.
struct InteractorLayout {
    // The exact number of atoms. interactor_region checks it before calling `region`, so the
    // functions below index without checks of their own; it must stay above the highest index they
    // use.
    std::size_t count;
    Region (*region)(std::span<const t_atom> a);
};

Point point_at(std::span<const t_atom> a, std::size_t first) {
    return {atom_value(a[first]), atom_value(a[first + 1]), atom_value(a[first + 2])};
}

const std::unordered_map<std::string_view, InteractorLayout>& interactor_layouts() {
    static const std::unordered_map<std::string_view, InteractorLayout> table = {
        {"interactor_circle_2D",
         {20, [](std::span<const t_atom> a) -> Region {
              return Ring2D{atom_value(a[0]), atom_value(a[1]), atom_value(a[2]), atom_value(a[3])};
          }}},
        {"interactor_line_2D",
         {12, [](std::span<const t_atom> a) -> Region {
              return Strip2D{atom_value(a[0]), atom_value(a[1]), atom_value(a[2]), atom_value(a[3]),
                             atom_value(a[4]), false};
          }}},
        {"interactor_segment_2D",
         {12, [](std::span<const t_atom> a) -> Region {
              return Strip2D{atom_value(a[0]), atom_value(a[1]), atom_value(a[2]), atom_value(a[3]),
                             atom_value(a[4]), true};
          }}},
        {"interactor_ambient_2D",
         {12, [](std::span<const t_atom> a) -> Region {
              // The limits come in pairs, x at 6 and 7 and y at 8 and 9, so each corner takes
              // every second atom.
              return Box{{atom_value(a[6]), atom_value(a[8]), 0}, {atom_value(a[7]), atom_value(a[9]), 0}, 2};
          }}},
        {"interactor_sphere_3D",
         {17, [](std::span<const t_atom> a) -> Region {
              return Shell3D{point_at(a, 0), atom_value(a[3]), atom_value(a[4])};
          }}},
        {"interactor_plane_3D",
         {12, [](std::span<const t_atom> a) -> Region {
              return Slab3D{point_at(a, 0), point_at(a, 3), atom_value(a[9])};
          }}},
        {"interactor_circle_3D",
         {14, [](std::span<const t_atom> a) -> Region {
              return Pad3D{point_at(a, 0), point_at(a, 3), atom_value(a[6]), atom_value(a[7]), atom_value(a[11])};
          }}},
        {"interactor_cylinder_3D",
         {21, [](std::span<const t_atom> a) -> Region {
              return Tube3D{point_at(a, 0),       point_at(a, 3),        atom_value(a[6]),
                            atom_value(a[7]),     atom_value(a[13]),     atom_value(a[14])};
          }}},
        {"interactor_ambient_3D",
         {17, [](std::span<const t_atom> a) -> Region {
              return Box{{atom_value(a[8]), atom_value(a[10]), atom_value(a[12])},
                         {atom_value(a[9]), atom_value(a[11]), atom_value(a[13])},
                         3};
          }}},
    };
    return table;
}

// The whole of `text` must be the number: "1x", "-1", an empty text and a value too large for int
// are refused. `whole` is there only to be quoted in the error.
int parse_count(std::string_view text, std::string_view whole, const char* what) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument(std::string(whole) + ": the " + what + " must be a whole number from 0");
    return value;
}

}  // namespace

Recording layout_of(const Runner& runner) {
    Recording layout;
    const std::deque<PatchBox>& boxes = runner.boxes();
    // Links refer to masses by their place in layout.masses, while the walk finds box indices;
    // this maps one to the other.
    std::unordered_map<std::size_t, std::size_t> mass_of_box;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const PatchBox& box = boxes[i];
        switch (shown_as(box)) {
        case SPRUNG_SHOWN_AS_MASS:
            mass_of_box[i] = layout.masses.size();
            layout.masses.push_back({std::string(box.id()), std::string(box.class_name()),
                                     class_description(box.object())->dimensions});
            break;
        case SPRUNG_SHOWN_AS_PUSHER: layout.shapes.push_back({std::string(box.id()), std::string(box.class_name())}); break;
        case SPRUNG_SHOWN_AS_PROBE: layout.probes.push_back({std::string(box.id()), std::string(box.class_name())}); break;
        default: break;
        }
    }
    // Links need a second pass: a link may come before its masses in box order, and their numbers
    // must be known first.
    const Upstream upstream(runner);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (shown_as(boxes[i]) != SPRUNG_SHOWN_AS_LINK) continue;
        // Collects the distinct masses behind both inlets, those of inlet 0 first. With A on inlet
        // 0 and A and B on inlet 1, the ends are A and B.
        std::vector<std::size_t> ends = upstream.masses_into(i, 0);
        for (std::size_t mass : upstream.masses_into(i, 1))
            if (std::find(ends.begin(), ends.end(), mass) == ends.end()) ends.push_back(mass);
        auto rest_length = class_description(boxes[i].object())->rest_length;
        // Links with fewer or more than two distinct masses are left out of the layout. A class
        // without a rest_length function gets 0, for which strain_colour gives the plain link
        // colour.
        if (ends.size() == 2)
            layout.links.push_back({std::string(boxes[i].id()), std::string(boxes[i].class_name()), mass_of_box.at(ends[0]),
                                    mass_of_box.at(ends[1]),
                                    rest_length ? rest_length(record(boxes[i].object())) : 0.0f});
    }
    return layout;
}

std::optional<Region> interactor_region(std::string_view message, std::span<const t_atom> atoms) {
    const auto layout = interactor_layouts().find(message);
    if (layout == interactor_layouts().end() || atoms.size() != layout->second.count) return std::nullopt;
    return layout->second.region(atoms);
}

// Accepts id, id:outlet or id:outlet:atom; "m1:0:2" gives box m1, outlet 0, atom 2. Parts left out
// keep the defaults of SampleSource. The first colon ends the id, so an id holding one cannot be
// named here.
SampleSource parse_sample_source(std::string_view text) {
    SampleSource source;
    const std::size_t first = text.find(':');
    source.box = std::string(text.substr(0, first));
    if (source.box.empty()) throw std::invalid_argument(std::string(text) + ": a box id comes first");
    if (first == std::string_view::npos) return source;
    const std::string_view rest = text.substr(first + 1);
    const std::size_t second = rest.find(':');
    source.outlet = parse_count(rest.substr(0, second), text, "outlet");
    if (second != std::string_view::npos) source.atom = parse_count(rest.substr(second + 1), text, "atom");
    return source;
}

// What the observers of the runner share with the recorder.
struct RunRecorder::State {
    // What a box is to the recording; -1 for none.
    struct Role {
        int mass = -1;
        int dims = 0;
        int shape = -1;
        int probe = -1;
        std::vector<std::size_t> samples;  // indices into sources
    };

    Runner& runner;
    // By box index, and empty when nothing is recorded. on_send indexes it unchecked, which holds
    // because the observers are registered only after it has been sized.
    std::vector<Role> roles;
    std::optional<Recorder> recorder;
    // In the order of the layout's probes, so a position here is also the probe's number for the
    // recorder.
    std::vector<std::pair<std::size_t, ProbeReader>> probes;  // box and reader, per probe
    // `sources`, `latest` and `channels` run in parallel, one entry per requested sample. `latest`
    // starts at 0 and keeps its value between sends.
    std::vector<SampleSource> sources;
    std::vector<float> latest;
    std::vector<std::vector<float>> channels;
    // Interned once, so that take_position can compare pointers instead of text on each send.
    t_symbol* position2D = gensym("position2D");
    t_symbol* position3D = gensym("position3D");

    explicit State(Runner& r) : runner(r) {}

    void take_position(const Role& role, const BoxSend& send) {
        // In one dimension the position is a bare number from outlet 0; in two or three it is a
        // named message that starts with the coordinates.
        if (role.dims == 1) {
            const bool number = send.kind == SendEvent::Kind::float_number || send.kind == SendEvent::Kind::int_number;
            if (number && send.outlet == 0) recorder->set_position(role.mass, {float(send.number), 0, 0});
            return;
        }
        t_symbol* expected = role.dims == 2 ? position2D : position3D;
        // Extra atoms are ignored; a message with too few is dropped whole.
        if (send.message != expected || send.atoms.size() < std::size_t(role.dims)) return;
        Point p{0, 0, 0};
        for (int i = 0; i < role.dims; ++i) p[i] = atom_value(send.atoms[i]);
        recorder->set_position(role.mass, p);
    }

    void on_send(const BoxSend& send) {
        const Role& role = roles[send.box];
        if (recorder) {
            if (role.mass >= 0) take_position(role, send);
            // A message that is not a known interactor, or has another atom count, yields no
            // region and sets nothing.
            if (role.shape >= 0)
                if (auto region = interactor_region(send.message->s_name, send.atoms))
                    recorder->set_shape(role.shape, *region);
            if (role.probe >= 0 && send.outlet == 0 && send.kind == SendEvent::Kind::float_number)
                recorder->set_probe_flag(role.probe, send.number != 0);
        }
        for (std::size_t i : role.samples) {
            const SampleSource& source = sources[i];
            if (send.outlet != source.outlet) continue;
            const bool number = send.kind == SendEvent::Kind::float_number || send.kind == SendEvent::Kind::int_number;
            // A bare number counts as atom 0. An atom index past the end of a message leaves the
            // latest value as it was.
            if (number && source.atom == 0) latest[i] = static_cast<float>(send.number);
            else if (!number && std::size_t(source.atom) < send.atoms.size()) latest[i] = atom_value(send.atoms[source.atom]);
        }
    }

    void on_tick() {
        if (recorder) {
            // The regions are read before end_step, so that they belong to the step being closed.
            for (std::size_t probe = 0; probe < probes.size(); ++probe) {
                const auto [box, reader] = probes[probe];
                if (std::optional<Region> region = probe_region(reader, runner.boxes()[box].object()))
                    recorder->set_probe_region(probe, *region);
            }
            recorder->end_step(runner.step_number(), runner.time());
        }
        // A tick at step number 0 adds no sample. Later ones repeat the latest value of a silent
        // box, so the channels keep equal lengths.
        if (runner.step_number() > 0)
            for (std::size_t i = 0; i < channels.size(); ++i) channels[i].push_back(latest[i]);
    }
};

RunRecorder::RunRecorder(Runner& runner, Options options) : state_(std::make_shared<State>(runner)) {
    State& state = *state_;
    const std::deque<PatchBox>& boxes = runner.boxes();
    // A role for each box only when there is something to record.
    if (options.frames || !options.samples.empty()) state.roles.resize(boxes.size());
    for (std::size_t i = 0; i < options.samples.size(); ++i) {
        const SampleSource& source = options.samples[i];
        const std::ptrdiff_t box = runner.find_box(source.box);
        if (box < 0) throw std::invalid_argument(source.box + ": the patch has no such box");
        const int outlets = outlet_count(boxes[box].object());
        if (source.outlet >= outlets)
            throw std::invalid_argument(source.box + ":" + std::to_string(source.outlet) + ": " + std::string(boxes[box].class_name()) +
                                        " has " + std::to_string(outlets) + (outlets == 1 ? " outlet" : " outlets") +
                                        ", counted from 0");
        state.roles[box].samples.push_back(i);
    }
    // Moved only now, since the loop above reads options.samples by reference. The order does not
    // change, so the indices kept in the roles stay right.
    state.sources = std::move(options.samples);
    state.latest.assign(state.sources.size(), 0);
    state.channels.assign(state.sources.size(), {});
    if (options.frames) {
        Recording layout = layout_of(runner);
        std::unordered_map<std::string_view, std::size_t> box_of_id;
        for (std::size_t i = 0; i < boxes.size(); ++i) box_of_id[boxes[i].id()] = i;
        for (std::size_t m = 0; m < layout.masses.size(); ++m) {
            State::Role& role = state.roles[box_of_id.at(layout.masses[m].id)];
            role.mass = static_cast<int>(m);
            role.dims = layout.masses[m].dimensions;
        }
        for (std::size_t s = 0; s < layout.shapes.size(); ++s)
            state.roles[box_of_id.at(layout.shapes[s].id)].shape = static_cast<int>(s);
        for (std::size_t p = 0; p < layout.probes.size(); ++p) {
            const std::size_t box = box_of_id.at(layout.probes[p].id);
            state.roles[box].probe = static_cast<int>(p);
            state.probes.emplace_back(box, class_description(boxes[box].object())->region);
        }
        // The layout is given away here, so the roles and probe readers have to be taken from it
        // first.
        state.recorder.emplace(std::move(layout), options.frame_budget, options.plan);
    }
    // Nothing to record: the run is not observed at all, so its sends cost
    // no call.
    if (!state.recorder && state.sources.empty()) return;
    // The observers hold the state by shared pointer, so it lives on if this object is destroyed
    // while the runner still calls them.
    std::shared_ptr<State> shared = state_;
    runner.observe_sends([shared](const BoxSend& send) { shared->on_send(send); });
    runner.observe_ticks([shared] { shared->on_tick(); });
}

RunRecorder::~RunRecorder() = default;

// Without frames there is no recorder, and the result is an empty recording.
Recording RunRecorder::recording() { return state_->recorder ? state_->recorder->finish() : Recording{}; }

// One channel per requested sample, in the order of the options. The reference is to live state,
// which later ticks extend.
const std::vector<std::vector<float>>& RunRecorder::samples() const { return state_->channels; }

}  // namespace sprung::view
