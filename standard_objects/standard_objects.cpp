/*
 * Fills a kernel with the built-in classes and makes patch boxes from them. Registration walks the
 * tables that the groups of objects supply; creation looks a maxclass up in a fixed list of names,
 * then asks the kernel for the class of that name. The display boxes form a second list, which
 * create_box_object does not consult, so "comment" is refused there.
 */
#include "standard_objects/standard_objects.h"

#include "standard_objects/classes.h"
#include "standard_objects/time_values.h"

#include <array>

namespace sprung {

void register_standard_objects(Kernel& kernel) {
    using namespace objects;
    set_transport(kernel, {});
    // The tables share one type, as a braced list in a range-for requires, so a new group must
    // return the same span as the rest. Copying it into `classes` copies the view and not the
    // entries.
    for (auto classes : {timing_classes(), control_classes(), midi_classes(), midi_device_classes(), interface_classes(),
                         message_box_classes(), routing_classes(), list_classes(), counting_classes(), number_classes(), math_classes(),
                         random_classes(), zl_classes(), storage_classes(), text_classes(), slider_classes(),
                         value_box_classes(), live_classes(), preset_classes(),
                         expr_classes(), table_classes(), note_bookkeeping_classes(), range_classes(),
                         distribution_classes(), character_classes(), beat_classes(), vexpr_classes(),
                         sequencer_classes(), quiet_box_classes(), network_classes()})
        for (const ClassEntry& entry : classes) kernel.add_builtin_class(entry.name, entry.entry);
}

namespace {

// Apart from "message", a name here needs a registered class of the same name, since
// create_box_object passes it to the kernel unchanged.
constexpr auto kBoxClasses = std::to_array<std::string_view>({
    "message", "button", "toggle", "number", "flonum", "led", "textbutton", "ubutton", "slider", "uslider",
    "hslider", "dial", "rslider", "kslider", "nslider", "multislider", "umenu", "ubumenu", "tab", "radiogroup",
    "matrixctrl", "function", "gswitch", "gswitch2", "preset", "live.numbox", "live.dial", "live.slider",
    "live.toggle", "live.button", "live.text", "live.menu", "live.tab", "attrui", "itable", "live.step",
    "live.arrows", "bgcolor", "mira.frame"});

// Boxes that only show something, or send only what the mouse does there.
constexpr auto kDisplayBoxes = std::to_array<std::string_view>({
    "comment", "panel", "fpic", "swatch", "hint", "lcd", "textedit", "incdec", "dropfile", "live.comment",
    "live.line", "scope~",
    "meter~", "levelmeter~", "spectroscope~", "number~", "live.scope~", "live.meter~"});

}  // namespace

bool is_standard_box(std::string_view maxclass) {
    return std::find(kBoxClasses.begin(), kBoxClasses.end(), maxclass) != kBoxClasses.end();
}

bool is_display_box(std::string_view maxclass) {
    return std::find(kDisplayBoxes.begin(), kDisplayBoxes.end(), maxclass) != kDisplayBoxes.end();
}

t_object_info* create_box_object(Kernel& kernel, std::string_view maxclass, std::string_view text) {
    if (!is_standard_box(maxclass)) throw KernelError("no standard box of maxclass \"" + std::string(maxclass) + "\"");
    // The text is dropped on this path: a "toggle" is created with no arguments, whatever its text
    // says.
    if (maxclass != "message") return kernel.create(maxclass, {});
    // The message box reads its text itself: commas, semicolons and `$n`
    // mean something there.
    return objects::make_message_box(kernel, text);
}

}  // namespace sprung
