// button and toggle, the clickable boxes of a patch.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
struct t_button {
    t_object header;
    void* outlet;
};

struct t_toggle {
    t_object header;
    void* outlet;
    int32_t state;
};
#pragma pack(pop)

t_class* button_class;
t_class* toggle_class;

void* button_new() {
    auto* x = static_cast<t_button*>(newobject(button_class));
    x->outlet = outlet_new(x, "bang");
    return x;
}

// Whatever comes in, a bang goes out.
void button_any(t_object* x, const Incoming&) { outlet_bang(reinterpret_cast<t_button*>(x)->outlet); }

int button_main() {
    setup(&button_class, (creator_fn)button_new, nullptr, sizeof(t_button), nullptr, 0);
    add_every_message<button_any>();
    return 0;
}

void* toggle_new() {
    auto* x = static_cast<t_toggle*>(newobject(toggle_class));
    x->outlet = outlet_new(x, "int");
    return x;
}

void toggle_set(t_toggle* x, double value) { x->state = value != 0 ? 1 : 0; }

void toggle_float(t_toggle* x, double value) {
    toggle_set(x, value);
    outlet_int(x->outlet, x->state);
}

void toggle_bang(t_toggle* x) { toggle_float(x, x->state == 0); }

int toggle_main() {
    setup(&toggle_class, (creator_fn)toggle_new, nullptr, sizeof(t_toggle), nullptr, 0);
    addbang((method)toggle_bang);
    addfloat((method)toggle_float);
    addmess((method)toggle_set, "set", A_DEFFLOAT, 0);
    return 0;
}

const ClassEntry entries[] = {{"button", button_main}, {"toggle", toggle_main}};

}  // namespace

std::span<const ClassEntry> interface_classes() { return entries; }

}  // namespace sprung::objects
