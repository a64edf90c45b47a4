// The clickable and number boxes of a patch: button, toggle, led,
// textbutton, ubutton and the number boxes number and flonum. With no mouse
// a click is a bang; `set` stores without output.
#include "standard_objects/classes.h"
#include "standard_objects/initial_value.h"
#include "standard_objects/object_tools.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
struct t_button {
    t_object header;
    void* outlet;
};

// toggle and led: the number they hold, on when it is not 0.
struct t_toggle {
    t_object header;
    void* outlet;
    int32_t state;
    InitialValue initial;
};

// number and flonum. The value's atom type is the box's kind; absent limits
// are infinite.
struct t_number_box {
    t_object header;
    void* outlet;
    void* tab_outlet;  // the tab key while editing: never sent headless
    t_atom value;
    double minimum;
    double maximum;
    InitialValue initial;
};

// textbutton: a button (mode 0) or a toggle (mode 1) with a label.
struct t_textbutton {
    t_object header;
    void* text_outlet;
    void* state_outlet;
    void* mouse_outlet;  // mouse events: never sent headless
    t_symbol* text;
    t_symbol* text_on;
    int32_t mode;
    int32_t state;
};

// ubutton: a clickable area; its click outlet is the left one.
struct t_ubutton {
    t_object header;
    void* outlets[4];
};
#pragma pack(pop)

t_class* button_class;
t_class* toggle_class;
t_class* led_class;
t_class* number_class;
t_class* flonum_class;
t_class* textbutton_class;
t_class* ubutton_class;
t_symbol* button_label;
t_symbol* button_on_label;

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

template <t_class** Slot>
void* toggle_new() {
    auto* x = static_cast<t_toggle*>(newobject(*Slot));
    x->outlet = outlet_new(x, "int");
    return x;
}

void toggle_set(t_toggle* x, double value) { x->state = to_int(value); }

// The number itself goes out, truncated: 5 turns it on and sends 5.
void toggle_float(t_toggle* x, double value) {
    toggle_set(x, value);
    outlet_int(x->outlet, x->state);
}

void toggle_bang(t_toggle* x) { toggle_float(x, x->state == 0); }

template <t_class** Slot>
int toggle_main() {
    setup(Slot, (creator_fn)toggle_new<Slot>, nullptr, sizeof(t_toggle), nullptr, 0);
    addbang((method)toggle_bang);
    addfloat((method)toggle_float);
    addmess((method)toggle_set, "set", A_DEFFLOAT, 0);
    add_initial_value_messages<t_toggle, &t_toggle::initial, toggle_float>();
    return 0;
}

// led: a number goes through and lights it when not 0; a bang flashes it on.
void led_bang(t_toggle* x) { toggle_float(x, 1); }

int led_main() {
    setup(&led_class, (creator_fn)toggle_new<&led_class>, nullptr, sizeof(t_toggle), nullptr, 0);
    addbang((method)led_bang);
    addfloat((method)toggle_float);
    addmess((method)toggle_set, "set", A_DEFFLOAT, 0);
    return 0;
}

template <t_class** Slot, short Type>
void* number_box_new() {
    auto* x = static_cast<t_number_box*>(newobject(*Slot));
    x->tab_outlet = outlet_new(x, "bang");
    x->outlet = outlet_new(x, nullptr);
    if (Type == A_FLOAT)
        atom_setfloat(&x->value, 0);
    else
        atom_setlong(&x->value, 0);
    x->minimum = -std::numeric_limits<double>::infinity();
    x->maximum = std::numeric_limits<double>::infinity();
    return x;
}

void number_box_store(t_number_box* x, double value) {
    // An int box truncates first, so that its limits hold for what it sends.
    if (x->value.a_type == A_LONG) value = to_int(value);
    double low = x->minimum, high = x->maximum;  // copies: the record is packed
    store_number(&x->value, std::max(std::min(value, high), low));
}

void number_box_bang(t_number_box* x) { send_number(x->outlet, &x->value); }

void number_box_float(t_number_box* x, double value) {
    number_box_store(x, value);
    number_box_bang(x);
}

// A list: its first number, as a number alone.
void number_box_list(t_number_box* x, t_symbol*, long argc, t_atom* argv) {
    if (argc > 0) number_box_float(x, atom_getfloat(argv));
}

// `min N` / `minimum N` sets the lower limit; the word alone removes it.
// The stored value is not changed until the next one comes.
double limit_of(long argc, t_atom* argv, double none) {
    return argc > 0 && argv[0].a_type != A_SYM ? atom_getfloat(argv) : none;
}

void number_box_min(t_number_box* x, t_symbol*, long argc, t_atom* argv) {
    x->minimum = limit_of(argc, argv, -std::numeric_limits<double>::infinity());
}

void number_box_max(t_number_box* x, t_symbol*, long argc, t_atom* argv) {
    x->maximum = limit_of(argc, argv, std::numeric_limits<double>::infinity());
}

template <t_class** Slot, short Type>
int number_box_main() {
    setup(Slot, (creator_fn)number_box_new<Slot, Type>, nullptr, sizeof(t_number_box), nullptr, 0);
    addbang((method)number_box_bang);
    addfloat((method)number_box_float);
    addmess((method)number_box_list, "list", A_GIMME, 0);
    addmess((method)number_box_store, "set", A_DEFFLOAT, 0);
    for (const char* name : {"min", "minimum"}) addmess((method)number_box_min, name, A_GIMME, 0);
    for (const char* name : {"max", "maximum"}) addmess((method)number_box_max, name, A_GIMME, 0);
    add_initial_value_messages<t_number_box, &t_number_box::initial, number_box_float>();
    return 0;
}

void* textbutton_new() {
    auto* x = static_cast<t_textbutton*>(newobject(textbutton_class));
    x->mouse_outlet = outlet_new(x, nullptr);
    x->state_outlet = outlet_new(x, "int");
    x->text_outlet = outlet_new(x, nullptr);
    x->text = button_label;
    x->text_on = button_on_label;
    return x;
}

// The state, then the label that shows for it.
void textbutton_output(t_textbutton* x) {
    outlet_int(x->state_outlet, x->mode == 0 ? 1 : x->state);
    t_atom label;
    atom_setsym(&label, x->mode == 1 && x->state ? x->text_on : x->text);
    send_items(x->text_outlet, 1, &label);
}

// A click: a button sends 1; a toggle turns over and sends its new state.
void textbutton_bang(t_textbutton* x) {
    if (x->mode == 1) x->state = !x->state;
    textbutton_output(x);
}

void textbutton_float(t_textbutton* x, double value) {
    if (x->mode == 1) x->state = value != 0;
    textbutton_output(x);
}

void textbutton_set(t_textbutton* x, double value) { x->state = value != 0; }
void textbutton_mode(t_textbutton* x, long mode) { x->mode = mode == 1 ? 1 : 0; }
void textbutton_text(t_textbutton* x, t_symbol* text) { x->text = text; }
void textbutton_text_on(t_textbutton* x, t_symbol* text) { x->text_on = text; }

int textbutton_main() {
    button_label = gensym("Button");
    button_on_label = gensym("Button On");
    setup(&textbutton_class, (creator_fn)textbutton_new, nullptr, sizeof(t_textbutton), nullptr, 0);
    addbang((method)textbutton_bang);
    addfloat((method)textbutton_float);
    addmess((method)textbutton_set, "set", A_DEFFLOAT, 0);
    addmess((method)textbutton_mode, "mode", A_DEFLONG, 0);
    addmess((method)textbutton_text, "text", A_DEFSYM, 0);
    addmess((method)textbutton_text_on, "texton", A_DEFSYM, 0);
    return 0;
}

void* ubutton_new() {
    auto* x = static_cast<t_ubutton*>(newobject(ubutton_class));
    for (long i = 3; i >= 0; --i) x->outlets[i] = outlet_new(x, nullptr);
    return x;
}

void ubutton_any(t_object* x, const Incoming&) { outlet_bang(reinterpret_cast<t_ubutton*>(x)->outlets[0]); }

int ubutton_main() {
    setup(&ubutton_class, (creator_fn)ubutton_new, nullptr, sizeof(t_ubutton), nullptr, 0);
    add_every_message<ubutton_any>();
    return 0;
}

const ClassEntry entries[] = {
    {"button", button_main},
    {"toggle", toggle_main<&toggle_class>},
    {"led", led_main},
    {"number", number_box_main<&number_class, A_LONG>},
    {"flonum", number_box_main<&flonum_class, A_FLOAT>},
    {"textbutton", textbutton_main},
    {"ubutton", ubutton_main},
};

}  // namespace

std::span<const ClassEntry> interface_classes() { return entries; }

}  // namespace sprung::objects
