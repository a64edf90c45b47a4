// Reading a running network, and receiving what is sent to names, for
// programs that embed the runner.
#include "embedding.h"

#include "sprung/class_description.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace sprung {

// A plain number counts as a one-atom list: atom 0 gives it, any other index gives 0. For other
// kinds the index goes into the stored atoms, and a negative index or one past their end also
// reads as 0, so a caller can ask for more atoms than came.
double LatestOutput::value(int atom) const {
    if (kind == SendEvent::Kind::float_number || kind == SendEvent::Kind::int_number) return atom == 0 ? number : 0;
    if (atom < 0 || static_cast<std::size_t>(atom) >= atoms.size()) return 0;
    return atom_getfloat(&atoms[static_cast<std::size_t>(atom)]);
}

// Gives the box a run of neighbouring slots, one per outlet, the first time it is asked for. With
// 3 slots in use, a box with two outlets gets `first_slot` 3 and its outlets lie at 3 and 4. The
// index is used unchecked, so `latest_output` tests it beforehand.
void Embedding::watch(std::size_t box) {
    const std::deque<PatchBox>& boxes = runner.boxes();
    if (first_slot.empty()) first_slot.assign(boxes.size(), kNotWatched);
    if (first_slot[box] != kNotWatched) return;
    first_slot[box] = static_cast<std::uint32_t>(slots.size());
    // Growing a deque at its end leaves references to its elements valid, which matters because
    // `latest_output` hands out references to slots.
    slots.resize(slots.size() + static_cast<std::size_t>(outlet_count(boxes[box].object())));
    if (observing) return;
    observing = true;
    // One observer serves all watched boxes. It captures `this`, so the embedding has to stay at
    // its address for as long as the runner may call it.
    runner.observe_sends([this](const BoxSend& send) {
        const std::uint32_t first = first_slot[send.box];
        if (first == kNotWatched) return;
        LatestOutput& out = slots[first + static_cast<std::uint32_t>(send.outlet)];
        out.kind = send.kind;
        out.message = send.message;
        out.number = send.number;
        out.atoms.assign(send.atoms.begin(), send.atoms.end());
        out.step = runner.step_number();
    });
}

// The scan is done once and its result kept. The result holds pointers into the boxes' records, so
// it is good only while those records stay where they are.
const Embedding::MassBoxes& Embedding::masses() {
    if (mass_boxes) return *mass_boxes;
    MassBoxes& found = mass_boxes.emplace();
    const std::deque<PatchBox>& boxes = runner.boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // A mass that says where it keeps its position and velocity, by its
        // class's description, whatever plug-in it comes from.
        const sprung_class_description* described = class_description(boxes[i].object());
        if (!described || described->shown_as != SPRUNG_SHOWN_AS_MASS || !described->kept_output) continue;
        unsigned position_offset = 0, position_atoms = 0, velocity_offset = 0, velocity_atoms = 0;
        // Outlet 0 stands for the position, and the description names the velocity's outlet. A box
        // that keeps only one of the two is left out.
        if (!described->kept_output(0, &position_offset, &position_atoms) ||
            !described->kept_output(described->velocity_outlet, &velocity_offset, &velocity_atoms))
            continue;
        const int dims = described->dimensions;
        // `dims - 1` indexes an array of three, so any other dimension has to be turned away
        // first.
        if (dims < 1 || dims > 3) continue;
        const auto* kept = reinterpret_cast<const unsigned char*>(record(boxes[i].object()));
        // The two vectors grow together: entry i of `boxes` and entry i of `kept` are the same
        // mass, as `read_states` relies on.
        found.of[dims - 1].boxes.push_back(static_cast<std::uint32_t>(i));
        found.of[dims - 1].kept.push_back({kept + position_offset, position_atoms > 0, kept + velocity_offset,
                                           velocity_atoms > 0});
    }
    return found;
}

// The first call for a box starts the watching, so the slot shows only sends that come afterwards.
// The reference is to the live slot, which later sends overwrite.
const LatestOutput& Runner::latest_output(std::size_t box, int outlet) {
    const std::deque<PatchBox>& all = boxes();
    if (box >= all.size())
        throw std::out_of_range("box " + std::to_string(box) + ": the patch has " + std::to_string(all.size()) + " boxes");
    const int outlets = outlet_count(all[box].object());
    if (outlet < 0 || outlet >= outlets)
        throw std::out_of_range(std::string(all[box].id()) + ":" + std::to_string(outlet) + ": " +
                                std::string(all[box].class_name()) + " has " + std::to_string(outlets) +
                                (outlets == 1 ? " outlet" : " outlets") + ", counted from 0");
    Embedding& embedding = embedding_of(*this, *impl_);
    embedding.watch(box);
    return embedding.slots[embedding.first_slot[box] + static_cast<std::uint32_t>(outlet)];
}

namespace {

// A coordinate as the record keeps it: a float, or the float word of an
// atom. The record is packed: its fields are copied out.
float coordinate(const unsigned char* kept, bool in_atoms, std::size_t c) {
    float value;
    // Among plain floats component 2 lies 8 bytes on; among atoms it lies two whole atoms on, plus
    // the offset of the value word.
    std::memcpy(&value, in_atoms ? kept + c * sizeof(t_atom) + offsetof(t_atom, a_w) : kept + c * sizeof(float),
                sizeof value);
    return value;
}

void read_states(const Embedding::MassBoxes::OfDimension& masses, std::size_t dims, std::vector<std::uint32_t>& boxes,
                 std::vector<float>& positions, std::vector<float>& velocities) {
    // The boxes are the same at every call: copied once.
    if (boxes != masses.boxes) boxes = masses.boxes;
    positions.resize(dims * masses.kept.size());
    velocities.resize(dims * masses.kept.size());
    for (std::size_t i = 0; i < masses.kept.size(); ++i) {
        const Embedding::MassBoxes::Kept& kept = masses.kept[i];
        for (std::size_t c = 0; c < dims; ++c) {
            // Components of one mass lie side by side: in three dimensions, component 1 of mass 2
            // is at 3 * 2 + 1 = 7.
            positions[dims * i + c] = coordinate(kept.position, kept.position_in_atoms, c);
            velocities[dims * i + c] = coordinate(kept.velocity, kept.velocity_in_atoms, c);
        }
    }
}

}  // namespace

void Runner::read_masses(MassStates& into) const {
    // The embedding and its list of masses are made on demand, which takes a non-const runner even
    // for a read.
    const Embedding::MassBoxes& found = embedding_of(const_cast<Runner&>(*this), *impl_).masses();
    read_states(found.of[0], 1, into.boxes1, into.positions1, into.velocities1);
    read_states(found.of[1], 2, into.boxes2, into.positions2, into.velocities2);
    read_states(found.of[2], 3, into.boxes3, into.positions3, into.velocities3);
}

// An unknown box or an outlet the class does not keep gives an empty result here, where
// `latest_output` throws.
std::optional<KeptOutput> Runner::kept_output(std::size_t box, int outlet) const {
    const std::deque<PatchBox>& all = boxes();
    if (box >= all.size()) return std::nullopt;
    const sprung_class_description* described = class_description(all[box].object());
    unsigned offset = 0, atoms = 0;
    if (!described || !described->kept_output || !described->kept_output(outlet, &offset, &atoms)) return std::nullopt;
    return KeptOutput{record(all[box].object()), static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(atoms)};
}

MassStates Runner::masses() const {
    MassStates states;
    read_masses(states);
    return states;
}

namespace {

void deliver_to_program(Embedding::Receiver* receiver, t_symbol* message, long argc, t_atom* argv) {
    // The message views `argv` without copying it, so a callback must copy any atoms it wants to
    // keep.
    receiver->callback(NamedMessage{receiver->name, message, std::span<const t_atom>(argv, static_cast<std::size_t>(argc))});
}

}  // namespace

void Runner::receive(std::string_view name, std::function<void(const NamedMessage&)> callback) {
    Embedding& embedding = embedding_of(*this, *impl_);
    // The kernel is given the address of the header inside this entry. A deque does not move its
    // entries when more are added at the end, so earlier receivers stay valid.
    Embedding::Receiver& receiver = embedding.receivers.emplace_back();
    receiver.name = gensym(std::string(name).c_str());
    receiver.callback = std::move(callback);
    kernel().add_receiver(receiver.name, &receiver.header, reinterpret_cast<method>(deliver_to_program));
}

}  // namespace sprung
