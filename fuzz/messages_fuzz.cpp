// Messages into every class of a family: an object made from fuzzed
// creation atoms, then a fuzzed sequence of messages at fuzzed inlets (names
// from the class's table and others, wrong counts and types, NaN,
// infinities, denormals, huge and negative values) and of clock time.
// SPRUNG_FUZZ_CLASSES names the family's classes; "standard" stands for every
// standard object.
#include "fuzz_support.h"
#include "standard_objects/standard_objects.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sprung::Kernel;

// Turns each fuzz input into one object's life: a class is picked, the object is created, sent up
// to 64 messages or clock advances, then destroyed. The class table is built once before the first
// input and only read afterwards. The fuzzed_ helpers all draw from the same data provider, so the
// order of draws decides what an input means, and changing it gives saved inputs another meaning.
struct FuzzClass {
    std::string name;
    std::vector<std::string> messages;
};

std::vector<FuzzClass> classes;

// Uses a kernel of its own, dropped on return, so the table holds copied names rather than
// anything that belongs to that kernel.
std::vector<FuzzClass> family_classes() {
    Kernel kernel(sprung::default_plugin_dirs());
    kernel.set_console_sink([](const sprung::ConsoleLine&) {});
    sprung::register_standard_objects(kernel);
    std::vector<std::string> names;
    std::istringstream listed(SPRUNG_FUZZ_CLASSES);
    for (std::string name; listed >> name;) names.push_back(name);
    // Holds only when the list is exactly this one word; beside other names, "standard" is looked
    // up as a class name like them.
    if (names == std::vector<std::string>{"standard"}) {
        names.clear();
        for (const std::string& name : kernel.available_classes()) {
            // The kernel's list can hold plug-in classes too, so a name with a .so file in one of
            // the folders is left out.
            bool plugin = false;
            for (const auto& dir : kernel.plugin_dirs()) plugin = plugin || std::filesystem::exists(dir / (name + ".so"));
            // What reaches the network (a fuzzed host name is a name lookup)
            // is left to the live tests.
            const bool network = name == "udpsend" || name == "udpreceive";
            if (!plugin && !network) names.push_back(name);
        }
    }
    std::vector<FuzzClass> found;
    for (const std::string& name : names) found.push_back({name, kernel.class_info(name).messages});
    return found;
}

// The last two sit at the edge of a 32-bit integer: 2147483648 is one more than INT32_MAX, and
// -2147483904 is the nearest float below INT32_MIN, as floats there are 256 apart.
const float special_floats[] = {0.0f,
                                -0.0f,
                                1.0f,
                                -1.0f,
                                0.5f,
                                std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::denorm_min(),
                                -std::numeric_limits<float>::denorm_min(),
                                std::numeric_limits<float>::min(),
                                std::numeric_limits<float>::max(),
                                -std::numeric_limits<float>::max(),
                                1e-30f,
                                1e30f,
                                -1e30f,
                                2147483648.0f,
                                -2147483904.0f};
const int32_t special_longs[] = {0, 1, -1, 2, 3, 7, 100, 32767, 32768, -32768, 65536, INT32_MAX, INT32_MIN};

t_symbol* fuzzed_symbol(FuzzedDataProvider& in, const FuzzClass& cls) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        // A class without messages falls through to the common names; for it, size() - 1 would
        // wrap to a huge index.
        if (!cls.messages.empty())
            return gensym(cls.messages[in.ConsumeIntegralInRange<std::size_t>(0, cls.messages.size() - 1)].c_str());
        [[fallthrough]];
    case 1: {
        static const char* const common[] = {"bang", "float", "int", "list", "symbol", "set", "append", "clear",
                                             "stop", "", "$1", ";", ","};
        return gensym(common[in.ConsumeIntegralInRange<std::size_t>(0, std::size(common) - 1)]);
    }
    // Draws 2 and 3 both land here, so half the range gives free text. c_str() ends the name at
    // the first zero byte, so it may be shorter than what was drawn.
    default: return gensym(in.ConsumeRandomLengthString(12).c_str());
    }
}

t_atom fuzzed_atom(FuzzedDataProvider& in, const FuzzClass& cls) {
    t_atom atom;
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: atom_setfloat(&atom, in.PickValueInArray(special_floats)); break;
    case 1: atom_setfloat(&atom, in.ConsumeFloatingPoint<float>()); break;
    case 2: atom_setlong(&atom, in.PickValueInArray(special_longs)); break;
    case 3: atom_setlong(&atom, in.ConsumeIntegral<int32_t>()); break;
    default: atom_setsym(&atom, fuzzed_symbol(in, cls)); break;
    }
    return atom;
}

std::vector<t_atom> fuzzed_atoms(FuzzedDataProvider& in, const FuzzClass& cls) {
    // Mostly few, sometimes many: the handlers' counts are checked both ways.
    const std::size_t count =
        in.ConsumeBool() ? in.ConsumeIntegralInRange<std::size_t>(0, 12) : in.ConsumeIntegralInRange<std::size_t>(0, 300);
    std::vector<t_atom> atoms;
    // Stops when the input runs out, so a drawn count of 300 may give far fewer atoms instead of a
    // long tail made from no data.
    for (std::size_t i = 0; i < count && in.remaining_bytes() > 0; ++i) atoms.push_back(fuzzed_atom(in, cls));
    return atoms;
}

double fuzzed_number(FuzzedDataProvider& in) {
    // The second choice spans the finite doubles, so it also reaches values too large for a float.
    return in.ConsumeBool() ? double(in.PickValueInArray(special_floats)) : in.ConsumeFloatingPoint<double>();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Comes first so that the kernel in family_classes finds the plug-ins already open.
    sprung::fuzzing::hold_plugins();
    classes = family_classes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // The upper bound needs at least one class in the table.
    const FuzzClass& cls = classes[in.ConsumeIntegralInRange<std::size_t>(0, classes.size() - 1)];
    // A new kernel for each input keeps objects and clock time from carrying over, so a failing
    // input can be replayed alone.
    Kernel kernel(sprung::default_plugin_dirs());
    kernel.set_console_sink([](const sprung::ConsoleLine&) {});
    kernel.set_message_budget(20000);
    sprung::register_standard_objects(kernel);
    const std::vector<t_atom> arguments = fuzzed_atoms(in, cls);
    t_object_info* object = nullptr;
    // Refused creation arguments are a normal outcome and end the input. The messages below are
    // outside this try, so an exception from them reaches the fuzzer as a failure.
    try {
        object = kernel.create(cls.name, arguments);
    } catch (const sprung::KernelError&) {
        return 0;
    }
    double time = 0;
    for (int i = 0; i < 64 && in.remaining_bytes() > 0; ++i) {
        // Inlets count from 0: an object with three gets 0 to 2, and one with a single inlet
        // always gets 0.
        const int inlet = in.ConsumeIntegralInRange(0, sprung::inlet_count(object) - 1);
        switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: kernel.send_bang(object, inlet); break;
        case 1: kernel.send_float(object, inlet, fuzzed_number(in)); break;
        case 2: kernel.send_int(object, inlet, in.ConsumeIntegral<int32_t>()); break;
        case 3: {
            // Time is a running total that never goes back: steps of 500, 0 and 20 advance to 500,
            // 500 and 520.
            time += in.ConsumeIntegralInRange(0, 2000);
            kernel.advance_to(time);
            break;
        }
        // Takes draws 4 and 5, so named messages with argument lists get twice the share of any
        // other case.
        default: {
            t_symbol* selector = fuzzed_symbol(in, cls);
            const std::vector<t_atom> atoms = fuzzed_atoms(in, cls);
            kernel.send(object, inlet, selector, atoms);
        }
        }
    }
    kernel.destroy(object);
    return 0;
}
