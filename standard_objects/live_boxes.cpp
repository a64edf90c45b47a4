// The live.* boxes as value holders: live.numbox, live.dial, live.slider,
// live.toggle, live.button, live.text, live.menu and live.tab. Each holds one
// parameter value kept in its range (parameter_mmin … parameter_mmax), an
// int one rounded, an enum one an index into its items. With
// parameter_initial_enable on, the initial value is restored and sent at
// load.
#include "standard_objects/classes.h"
#include "standard_objects/initial_value.h"
#include "standard_objects/object_tools.h"

#include "sprung/kernel.h"

#include <algorithm>
#include <cmath>

namespace sprung::objects {
namespace {

enum ParameterType : int32_t { float_parameter, int_parameter, enum_parameter };

#pragma pack(push, 2)
struct t_live {
    t_object header;
    void* value_outlet;
    void* item_outlet;        // live.menu: the chosen item
    void* normalized_outlet;  // the value within its range, 0 … 1
    t_atom* items;            // live.menu: one atom an item
    double value;
    double min;
    double max;
    InitialValue initial;
    int32_t item_count;
    int32_t type;
    int32_t button_mode;  // live.text: 1 button, 0 toggle
};
#pragma pack(pop)

t_class* live_numbox_class;
t_class* live_dial_class;
t_class* live_slider_class;
t_class* live_toggle_class;
t_class* live_button_class;
t_class* live_text_class;
t_class* live_menu_class;
t_class* live_tab_class;

// The layout of a box: which outlets it has and what it holds at first.
struct LiveLayout {
    bool item_outlet;
    bool normalized_outlet;
    ParameterType type;
    double max;
};

template <t_class** Slot, LiveLayout Layout>
void* live_new() {
    auto* x = static_cast<t_live*>(newobject(*Slot));
    if (Layout.normalized_outlet) x->normalized_outlet = outlet_new(x, "float");
    if (Layout.item_outlet) x->item_outlet = outlet_new(x, nullptr);
    x->value_outlet = outlet_new(x, nullptr);
    x->type = Layout.type;
    x->max = Layout.max;
    x->items = new t_atom[0];
    return x;
}

void live_free(t_live* x) { delete[] x->items; }

double live_clamp(const t_live* x, double value) {
    double min = x->min, max = x->max;  // copies: the record is packed
    double low = std::min(min, max), high = std::max(min, max);
    if (x->type != float_parameter) value = std::round(value);
    return std::clamp(value, low, high);
}

// Right to left: the normalized value, the item, then the value.
void live_output(t_live* x) {
    if (x->normalized_outlet) {
        double span = x->max - x->min;
        outlet_float(x->normalized_outlet, span == 0 ? 0 : (x->value - x->min) / span);
    }
    // A saved range may reach past the items.
    int32_t item = to_int(x->value);
    if (x->item_outlet && item >= 0 && item < x->item_count) send_items(x->item_outlet, 1, &x->items[item]);
    if (x->type == float_parameter)
        outlet_float(x->value_outlet, x->value);
    else
        outlet_int(x->value_outlet, to_int(x->value));
}

void live_set(t_live* x, double value) { x->value = live_clamp(x, value); }

void live_float(t_live* x, double value) {
    live_set(x, value);
    live_output(x);
}

void live_list(t_live* x, t_symbol*, long argc, t_atom* argv) {
    if (argc > 0) live_float(x, atom_getfloat(argv));
}

void live_init(t_live* x) { live_float(x, x->initial.value); }
void live_rawfloat(t_live* x, double share) { live_float(x, x->min + share * (x->max - x->min)); }

void live_mmin(t_live* x, double min) {
    x->min = min;
    live_set(x, x->value);
}
void live_mmax(t_live* x, double max) {
    x->max = max;
    live_set(x, x->value);
}
void live_type(t_live* x, long type) {
    x->type = static_cast<int32_t>(std::clamp(type, 0L, 2L));
    live_set(x, x->value);
}

// The items of an enum parameter; the range becomes their indexes.
void live_enum(t_live* x, t_symbol*, long argc, t_atom* argv) {
    delete[] x->items;
    x->items = new t_atom[argc];
    std::copy(argv, argv + argc, x->items);
    x->item_count = static_cast<int32_t>(argc);
    x->min = 0;
    x->max = std::max(argc - 1, 0L);
    live_set(x, x->value);
}

// The item with this text, chosen; false when there is none.
bool live_choose(t_live* x, t_symbol* text) {
    for (long i = 0; i < x->item_count; ++i) {
        if (x->items[i].a_type == A_SYM ? atom_getsym(&x->items[i]) == text : atom_text(x->items[i]) == text->s_name) {
            x->value = static_cast<double>(i);
            return true;
        }
    }
    return false;
}
void live_symbol(t_live* x, t_symbol* text) {
    if (live_choose(x, text)) live_output(x);
}
void live_setsymbol(t_live* x, t_symbol* text) { live_choose(x, text); }

void add_parameter_messages() {
    addmess((method)live_set, "set", A_DEFFLOAT, 0);
    addmess((method)live_output, "outputvalue", 0);
    addmess((method)live_float, "assign", A_DEFFLOAT, 0);
    addmess((method)live_init, "init", 0);
    addmess((method)live_rawfloat, "rawfloat", A_DEFFLOAT, 0);
    addmess((method)live_mmin, "parameter_mmin", A_DEFFLOAT, 0);
    addmess((method)live_mmax, "parameter_mmax", A_DEFFLOAT, 0);
    addmess((method)live_type, "parameter_type", A_DEFLONG, 0);
    addmess((method)live_enum, "parameter_enum", A_GIMME, 0);
    add_initial_value_messages<t_live, &t_live::initial, live_float>();
}

// live.numbox, live.dial and live.slider: a number stores and sends.
template <t_class** Slot>
int live_number_main() {
    setup(Slot, (creator_fn)live_new<Slot, LiveLayout{false, true, float_parameter, 127}>, (method)live_free,
          sizeof(t_live), nullptr, 0);
    addbang((method)live_output);
    addfloat((method)live_float);
    addmess((method)live_list, "list", A_GIMME, 0);
    add_parameter_messages();
    return 0;
}

// live.toggle, and live.text in its toggle mode: any number but 0 is on,
// a bang turns it over. A live.text button sends 1 then 0.
void live_toggle_float(t_live* x, double value) { live_float(x, value != 0); }

void live_toggle_bang(t_live* x) {
    if (!x->button_mode) return live_toggle_float(x, x->value == 0);
    live_float(x, 1);
    live_float(x, 0);
}

void live_text_mode(t_live* x, long mode) { x->button_mode = mode == 0; }

template <t_class** Slot>
int live_toggle_main() {
    setup(Slot, (creator_fn)live_new<Slot, LiveLayout{false, false, enum_parameter, 1}>, (method)live_free,
          sizeof(t_live), nullptr, 0);
    addbang((method)live_toggle_bang);
    addfloat((method)live_toggle_float);
    add_parameter_messages();
    if (Slot == &live_text_class) addmess((method)live_text_mode, "mode", A_DEFLONG, 0);
    return 0;
}

// live.button: whatever comes in, a bang goes out.
void live_button_any(t_object* x, const Incoming&) { outlet_bang(reinterpret_cast<t_live*>(x)->value_outlet); }

int live_button_main() {
    setup(&live_button_class, (creator_fn)live_new<&live_button_class, LiveLayout{false, false, enum_parameter, 1}>,
          (method)live_free, sizeof(t_live), nullptr, 0);
    add_every_message<live_button_any>();
    return 0;
}

// live.menu and live.tab: an index chooses an item; the item's text chooses
// it too.
template <t_class** Slot>
int live_menu_main() {
    setup(Slot, (creator_fn)live_new<Slot, LiveLayout{true, true, enum_parameter, 0}>,
          (method)live_free, sizeof(t_live), nullptr, 0);
    addbang((method)live_output);
    addfloat((method)live_float);
    addmess((method)live_list, "list", A_GIMME, 0);
    addmess((method)live_symbol, "symbol", A_DEFSYM, 0);
    addmess((method)live_setsymbol, "setsymbol", A_DEFSYM, 0);
    add_parameter_messages();
    return 0;
}

const ClassEntry entries[] = {
    {"live.numbox", live_number_main<&live_numbox_class>},
    {"live.dial", live_number_main<&live_dial_class>},
    {"live.slider", live_number_main<&live_slider_class>},
    {"live.toggle", live_toggle_main<&live_toggle_class>},
    {"live.text", live_toggle_main<&live_text_class>},
    {"live.button", live_button_main},
    {"live.menu", live_menu_main<&live_menu_class>},
    {"live.tab", live_menu_main<&live_tab_class>},
};

}  // namespace

std::span<const ClassEntry> live_classes() { return entries; }

}  // namespace sprung::objects
