/*
 * Drives plug-in objects through a kernel and keeps what their outlets send until a test asks for
 * it. An observer set in the constructor turns each send event into a typed `Sent`, tags it with
 * its sender and appends it to one list shared by all boxes. `take_sent` then removes one object's
 * entries and leaves the rest. A `Box` holds plain pointers and forwards to its harness, so the
 * harness must outlive its boxes. Test values become atoms on the way in, and atoms become values
 * on the way out.
 */
#include "harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sprung::testing {

// The suffix keeps types apart in a failure message: the integer 1 prints as 1i, the float 1 as 1.
std::ostream& operator<<(std::ostream& out, const Value& value) {
    switch (value.type) {
    case Value::Type::int_number: return out << static_cast<long>(value.number) << "i";
    case Value::Type::float_number: {
        // 17 significant digits tell any two unequal doubles apart, so 0.1f shows as
        // 0.10000000149011612. The stream is the caller's, so its precision is put back.
        auto precision = out.precision(17);
        out << value.number;
        out.precision(precision);
        return out;
    }
    case Value::Type::symbol: return out << '"' << value.symbol << '"';
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const Sent& sent) {
    out << "outlet " << sent.outlet << ": " << sent.message;
    for (const Value& atom : sent.atoms) out << ' ' << atom;
    return out;
}

std::ostream& operator<<(std::ostream& out, const ConsoleLine& line) {
    return out << (line.kind == ConsoleLine::Kind::error ? "error: " : "post: ") << line.text;
}

std::vector<t_atom> to_atoms(const std::vector<Value>& values) {
    std::vector<t_atom> atoms(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const Value& v = values[i];
        switch (v.type) {
        case Value::Type::int_number: atom_setlong(&atoms[i], static_cast<long>(v.number)); break;
        case Value::Type::float_number: atom_setfloat(&atoms[i], v.number); break;
        case Value::Type::symbol: atom_setsym(&atoms[i], gensym(v.symbol.c_str())); break;
        }
    }
    return atoms;
}

namespace {

Value from_atom(const t_atom& atom) {
    switch (atom.a_type) {
    case A_FLOAT: return Value(atom.a_w.w_float);
    case A_LONG: return Value(static_cast<long>(atom.a_w.w_long));
    // Every type other than float and long is read as a symbol.
    default: return Value(std::string(atom_getsym(&atom)->s_name));
    }
}

Sent from_event(const SendEvent& event) {
    switch (event.kind) {
    case SendEvent::Kind::bang: return {event.outlet, "bang", {}};
    case SendEvent::Kind::float_number: return {event.outlet, "float", {Value(event.number)}};
    case SendEvent::Kind::int_number: return {event.outlet, "int", {Value(static_cast<long>(event.number))}};
    case SendEvent::Kind::anything: break;
    }
    // Only the `anything` kind gets here; the plain kinds carry a number or nothing and have
    // returned above.
    Sent sent{event.outlet, event.message->s_name, {}};
    for (const t_atom& atom : event.atoms) sent.atoms.push_back(from_atom(atom));
    return sent;
}

}  // namespace

void Box::bang(int inlet) { harness_->kernel().send_bang(object_, inlet); }
void Box::send_float(double value, int inlet) { harness_->kernel().send_float(object_, inlet, value); }
void Box::send_int(long value, int inlet) { harness_->kernel().send_int(object_, inlet, value); }

void Box::send(std::string_view message, const std::vector<Value>& atoms, int inlet) {
    // A string_view need not end in a null character, hence the std::string copy of the name
    // below.
    std::vector<t_atom> list = to_atoms(atoms);
    harness_->kernel().send(object_, inlet, gensym(std::string(message).c_str()), list);
}

std::vector<Sent> Box::take() { return harness_->take_sent(object_); }

Harness::Harness() : kernel_({SPRUNG_PLUGIN_DIR}) {
    // The lambda captures `this`, so a harness must stay at its address once built.
    kernel_.set_send_observer([this](const SendEvent& event) { sent_.emplace_back(event.sender, from_event(event)); });
}

Harness::~Harness() = default;

Box Harness::make(std::string_view text) {
    try {
        return Box(*this, kernel_.create(text));
    } catch (const KernelError& e) {
        // Names the text that failed, then rethrows, since there is no object to put in a Box.
        ADD_FAILURE() << "cannot make \"" << text << "\": " << e.what();
        throw;
    }
}

Box Harness::make(std::string_view class_name, const std::vector<Value>& args) {
    std::vector<t_atom> atoms = to_atoms(args);
    return Box(*this, kernel_.create(class_name, atoms));
}

void Harness::connect(const Box& from, int outlet, const Box& to, int inlet) {
    kernel_.connect(from.object(), outlet, to.object(), inlet);
}

void Harness::destroy(const Box& box) {
    // Entries are keyed by address; a leftover one could pass for a send of a later object at the
    // same address.
    std::erase_if(sent_, [&](const auto& entry) { return entry.first == box.object(); });
    kernel_.destroy(box.object());
}

bool Harness::send_to_name(std::string_view name, std::string_view message, const std::vector<Value>& atoms) {
    std::vector<t_atom> list = to_atoms(atoms);
    return kernel_.send_to_name(gensym(std::string(name).c_str()), gensym(std::string(message).c_str()), list);
}

std::vector<ConsoleLine> Harness::take_console() { return kernel_.take_console(); }

std::vector<Sent> Harness::take_sent(const t_object_info* object) {
    std::vector<Sent> taken;
    // With entries A1, B1, A2, taking A returns A1, A2 and leaves B1.
    std::erase_if(sent_, [&](auto& entry) {
        if (entry.first != object) return false;
        taken.push_back(std::move(entry.second));
        return true;
    });
    return taken;
}

// An "int" or "float" input must hold at least one atom, because its first is read unchecked.
void send_input(Box& box, const Input& in) {
    if (in.message == "bang")
        box.bang(in.inlet);
    else if (in.message == "int")
        box.send_int(static_cast<long>(in.atoms[0].number), in.inlet);
    else if (in.message == "float")
        box.send_float(in.atoms[0].number, in.inlet);
    else
        box.send(in.message, in.atoms, in.inlet);
}

}  // namespace sprung::testing
