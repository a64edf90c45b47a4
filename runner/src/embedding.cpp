// Reading a running network, and receiving what is sent to names, for
// programs that embed the runner.
#include "embedding.h"

#include "body2D/body2D.h"
#include "body3D/body3D.h"
#include "mass/mass.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace sprung {

double LatestOutput::value(int atom) const {
    if (kind == SendEvent::Kind::float_number || kind == SendEvent::Kind::int_number) return atom == 0 ? number : 0;
    if (atom < 0 || static_cast<std::size_t>(atom) >= atoms.size()) return 0;
    return atom_getfloat(&atoms[static_cast<std::size_t>(atom)]);
}

void Embedding::watch(std::size_t box) {
    const std::deque<PatchBox>& boxes = runner.boxes();
    if (first_slot.empty()) first_slot.assign(boxes.size(), kNotWatched);
    if (first_slot[box] != kNotWatched) return;
    first_slot[box] = static_cast<std::uint32_t>(slots.size());
    slots.resize(slots.size() + static_cast<std::size_t>(outlet_count(boxes[box].object())));
    if (observing) return;
    observing = true;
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

const Embedding::MassBoxes& Embedding::masses() {
    if (mass_boxes) return *mass_boxes;
    MassBoxes& found = mass_boxes.emplace();
    const std::deque<PatchBox>& boxes = runner.boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::string_view name = boxes[i].class_name();
        const auto box = static_cast<std::uint32_t>(i);
        const t_object* kept = record(boxes[i].object());
        if (name == "mass") found.line.push_back(box), found.line_records.push_back(kept);
        else if (name == "body2D") found.plane.push_back(box), found.plane_records.push_back(kept);
        else if (name == "body3D") found.space.push_back(box), found.space_records.push_back(kept);
    }
    return found;
}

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

float word(const t_atom& atom) { return atom.a_w.w_float; }

// What the planar and spatial masses last sent, they keep in the atoms they
// sent it from: `atoms_of` gives a record's position and velocity atoms.
template <std::size_t dims, class Record, class AtomsOf>
void read_atoms(const std::vector<const t_object*>& records, std::vector<float>& positions,
                std::vector<float>& velocities, AtomsOf atoms_of) {
    positions.resize(dims * records.size());
    velocities.resize(dims * records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto [position, velocity] = atoms_of(*reinterpret_cast<const Record*>(records[i]));
        for (std::size_t c = 0; c < dims; ++c) {
            positions[dims * i + c] = word(position[c]);
            velocities[dims * i + c] = word(velocity[c]);
        }
    }
}

}  // namespace

void Runner::read_masses(MassStates& into) const {
    const Embedding::MassBoxes& found = embedding_of(const_cast<Runner&>(*this), *impl_).masses();
    // The boxes are the same at every call: copied once.
    if (into.boxes1 != found.line) into.boxes1 = found.line;
    if (into.boxes2 != found.plane) into.boxes2 = found.plane;
    if (into.boxes3 != found.space) into.boxes3 = found.space;
    into.positions1.resize(found.line.size());
    into.velocities1.resize(found.line.size());
    for (std::size_t i = 0; i < found.line.size(); ++i) {
        const auto* x = reinterpret_cast<const t_mass*>(found.line_records[i]);
        into.positions1[i] = x->X;
        into.velocities1[i] = x->V;
    }
    read_atoms<2, t_body2D>(found.plane_records, into.positions2, into.velocities2, [](const t_body2D& x) {
        return std::pair<const t_atom*, const t_atom*>(x.position_atoms, x.velocity_atoms);
    });
    read_atoms<3, t_body3D>(found.space_records, into.positions3, into.velocities3, [](const t_body3D& x) {
        return std::pair<const t_atom*, const t_atom*>(x.position, x.velocity);
    });
}

std::optional<KeptOutput> Runner::kept_output(std::size_t box, int outlet) const {
    const std::deque<PatchBox>& all = boxes();
    if (box >= all.size()) return std::nullopt;
    const std::string_view name = all[box].class_name();
    const t_object* kept = record(all[box].object());
    auto at = [&](std::size_t offset, std::size_t atoms) {
        return KeptOutput{kept, static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(atoms)};
    };
    // Outlets from the left: position, force, velocity.
    if (name == "mass") {
        if (outlet == 0) return at(offsetof(t_mass, X), 0);
        if (outlet == 2) return at(offsetof(t_mass, V), 0);
    } else if (name == "body2D") {
        if (outlet == 0) return at(offsetof(t_body2D, position_atoms), 2);
        if (outlet == 1) return at(offsetof(t_body2D, force_atoms), 3);
        if (outlet == 2) return at(offsetof(t_body2D, velocity_atoms), 3);
    } else if (name == "body3D") {
        if (outlet == 0) return at(offsetof(t_body3D, position), 3);
        if (outlet == 1) return at(offsetof(t_body3D, force), 4);
        if (outlet == 2) return at(offsetof(t_body3D, velocity), 4);
    }
    return std::nullopt;
}

MassStates Runner::masses() const {
    MassStates states;
    read_masses(states);
    return states;
}

namespace {

void deliver_to_program(Embedding::Receiver* receiver, t_symbol* message, long argc, t_atom* argv) {
    receiver->callback(NamedMessage{receiver->name, message, std::span<const t_atom>(argv, static_cast<std::size_t>(argc))});
}

}  // namespace

void Runner::receive(std::string_view name, std::function<void(const NamedMessage&)> callback) {
    Embedding& embedding = embedding_of(*this, *impl_);
    Embedding::Receiver& receiver = embedding.receivers.emplace_back();
    receiver.name = gensym(std::string(name).c_str());
    receiver.callback = std::move(callback);
    receiver_add(receiver.name, &receiver.header, reinterpret_cast<method>(deliver_to_program));
}

}  // namespace sprung
