// Test harness for every object's tests: make objects by class name, send
// them messages at any inlet, and read back in order what each outlet sent
// and every console line.
#pragma once

#include "sprung/kernel.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace sprung::testing {

// A typed atom as a test writes or reads it. Floats are kept as doubles so
// that an unrounded outlet_float value compares exactly; a float atom holds
// its single-precision value widened.
struct Value {
    enum class Type { int_number, float_number, symbol };
    Type type;
    double number = 0;
    std::string symbol;

    Value(int v) : type(Type::int_number), number(v) {}
    Value(long v) : type(Type::int_number), number(static_cast<double>(v)) {}
    Value(float v) : type(Type::float_number), number(v) {}
    Value(double v) : type(Type::float_number), number(v) {}
    Value(const char* s) : type(Type::symbol), symbol(s) {}
    Value(std::string s) : type(Type::symbol), symbol(std::move(s)) {}

    bool operator==(const Value&) const = default;
};

// One message an outlet sent: outlet counted from 0 (leftmost), the message
// name ("float", "int", "bang" for the plain sends) and its atoms; a float
// or int send carries its value as the one atom.
struct Sent {
    int outlet;
    std::string message;
    std::vector<Value> atoms;
    bool operator==(const Sent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Value& value);
std::ostream& operator<<(std::ostream& out, const Sent& sent);
std::ostream& operator<<(std::ostream& out, const ConsoleLine& line);

std::vector<t_atom> to_atoms(const std::vector<Value>& values);

class Harness;

// An object under test.
class Box {
public:
    Box(Harness& harness, t_object_info* object) : harness_(&harness), object_(object) {}

    void bang(int inlet = 0);
    void send_float(double value, int inlet = 0);
    void send_int(long value, int inlet = 0);
    void send(std::string_view message, const std::vector<Value>& atoms = {}, int inlet = 0);

    // Everything its outlets sent since the last take, in the order sent.
    std::vector<Sent> take();

    // The object's record, for reading its fields.
    template <class Record>
    Record& record() const { return *reinterpret_cast<Record*>(sprung::record(object_)); }

    t_object_info* object() const { return object_; }

private:
    Harness* harness_;
    t_object_info* object_;
};

class Harness {
public:
    // A kernel that loads the plug-ins of this build. Every test gets fresh
    // plug-ins, so module-wide state (seed generators) starts anew.
    Harness();
    ~Harness();

    Box make(std::string_view text);
    Box make(std::string_view class_name, const std::vector<Value>& args);
    void connect(const Box& from, int outlet, const Box& to, int inlet);
    void destroy(const Box& box);
    bool send_to_name(std::string_view name, std::string_view message,
                      const std::vector<Value>& atoms = {});

    // Console lines since the last take.
    std::vector<ConsoleLine> take_console();

    Kernel& kernel() { return kernel_; }

    // Sent messages of one object since its last take (used by Box).
    std::vector<Sent> take_sent(const t_object_info* object);

private:
    Kernel kernel_;
    std::vector<std::pair<const t_object_info*, Sent>> sent_;
};

// Sent builders for expectations.
using Sends = std::vector<Sent>;
inline Sent bang_out(int outlet) { return {outlet, "bang", {}}; }
inline Sent int_out(int outlet, long value) { return {outlet, "int", {value}}; }
inline Sent float_out(int outlet, double value) { return {outlet, "float", {value}}; }
inline Sent list_out(int outlet, std::vector<Value> atoms) { return {outlet, "list", std::move(atoms)}; }

// A message into an inlet: "bang", "int", "float" or a named one.
struct Input {
    std::string message;
    std::vector<Value> atoms = {};
    int inlet = 0;
};
inline Input float_in(double value, int inlet = 0) { return {"float", {value}, inlet}; }
inline Input int_in(long value, int inlet = 0) { return {"int", {value}, inlet}; }
inline Input bang_in(int inlet = 0) { return {"bang", {}, inlet}; }
// Sends it as the plain message it names, or as a named one.
void send_input(Box& box, const Input& in);

// Console line builders for expectations.
inline ConsoleLine post_line(std::string text) { return {ConsoleLine::Kind::post, std::move(text)}; }
inline ConsoleLine error_line(std::string text) { return {ConsoleLine::Kind::error, std::move(text)}; }

}  // namespace sprung::testing
