#include "standard_objects/standard_objects.h"

#include "standard_objects/classes.h"

#include <array>

namespace sprung {

void register_standard_objects(Kernel& kernel) {
    using namespace objects;
    for (auto classes : {timing_classes(), interface_classes(), message_box_classes(), routing_classes(),
                         list_classes(), counting_classes(), number_classes(), math_classes(), random_classes(), expr_classes(),
                         zl_classes(), storage_classes(), text_classes()})
        for (const ClassEntry& entry : classes) kernel.add_builtin_class(entry.name, entry.entry);
}

namespace {

constexpr std::array<std::string_view, 5> kBoxClasses = {"message", "button", "toggle", "number", "flonum"};

}  // namespace

bool is_standard_box(std::string_view maxclass) {
    return std::find(kBoxClasses.begin(), kBoxClasses.end(), maxclass) != kBoxClasses.end();
}

t_object_info* create_box_object(Kernel& kernel, std::string_view maxclass, std::string_view text) {
    if (!is_standard_box(maxclass)) throw KernelError("no standard box of maxclass \"" + std::string(maxclass) + "\"");
    if (maxclass != "message") return kernel.create(maxclass, {});
    // The message box reads its text itself: commas, semicolons and `$n`
    // mean something there.
    t_atom whole_text;
    atom_setsym(&whole_text, gensym(std::string(text).c_str()));
    return kernel.create(maxclass, std::span(&whole_text, 1));
}

}  // namespace sprung
