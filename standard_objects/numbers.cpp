// Objects that hold a number: int/i, float/f, and the arithmetic operators + - * /, whose left inlet is hot and
// right inlet cold. An object is int or float by its creation argument: int
// arithmetic wraps at 32 bits, truncates toward 0, and a division by 0 gives 0.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
// int and float. The value's atom type is the object's kind.
struct t_value {
    t_object header;
    void* outlet;
    t_atom value;
};

struct t_operator {
    t_object header;
    void* outlet;
    t_atom left;
    t_atom right;
    int16_t op;
};
#pragma pack(pop)

enum Op : int16_t { add, subtract, multiply, divide };

t_class* int_class;
t_class* i_class;
t_class* float_class;
t_class* f_class;
t_class* add_class;
t_class* subtract_class;
t_class* multiply_class;
t_class* divide_class;

void set_zero(t_atom* slot, short type) {
    if (type == A_FLOAT)
        atom_setfloat(slot, 0);
    else
        atom_setlong(slot, 0);
}

void value_bang(t_value* x) { send_number(x->outlet, &x->value); }
void value_store(t_value* x, double value) { store_number(&x->value, value); }

void value_float(t_value* x, double value) {
    value_store(x, value);
    value_bang(x);
}

// A list: its first number, as a number alone.
void value_list(t_value* x, t_symbol*, long argc, t_atom* argv) {
    if (argc > 0) value_float(x, atom_getfloat(argv));
}

void add_value_messages() {
    addbang((method)value_bang);
    addfloat((method)value_float);
    addmess((method)value_list, "list", A_GIMME, 0);
    addmess((method)value_store, "set", A_DEFFLOAT, 0);
}

template <t_class** Slot, short Type>
void* value_object_new(double initial) {
    auto* x = static_cast<t_value*>(newobject(*Slot));
    floatin(x, 1);
    x->outlet = outlet_new(x, nullptr);
    set_zero(&x->value, Type);
    value_store(x, initial);
    return x;
}

template <t_class** Slot, short Type>
int value_object_main() {
    setup(Slot, (creator_fn)value_object_new<Slot, Type>, nullptr, sizeof(t_value), nullptr, A_DEFFLOAT, 0);
    add_value_messages();
    addftx((method)value_store, 1);
    return 0;
}

double float_result(Op op, double a, double b) {
    switch (op) {
    case add: return a + b;
    case subtract: return a - b;
    case multiply: return a * b;
    case divide: return b == 0 ? 0 : a / b;
    }
    return 0;
}

int32_t int_result(Op op, int64_t a, int64_t b) {
    switch (op) {
    case add: return static_cast<int32_t>(a + b);
    case subtract: return static_cast<int32_t>(a - b);
    case multiply: return static_cast<int32_t>(a * b);
    case divide: return b == 0 ? 0 : static_cast<int32_t>(a / b);
    }
    return 0;
}

void operator_bang(t_operator* x) {
    auto op = static_cast<Op>(x->op);
    if (x->left.a_type == A_FLOAT)
        outlet_float(x->outlet, float_result(op, x->left.a_w.w_float, x->right.a_w.w_float));
    else
        outlet_int(x->outlet, int_result(op, x->left.a_w.w_long, x->right.a_w.w_long));
}

void operator_set(t_operator* x, double left) { store_number(&x->left, left); }
void operator_right(t_operator* x, double right) { store_number(&x->right, right); }

void operator_float(t_operator* x, double left) {
    operator_set(x, left);
    operator_bang(x);
}

// A list sets both operands, then computes.
void operator_list(t_operator* x, t_symbol*, long argc, t_atom* argv) {
    if (argc > 1) operator_right(x, atom_getfloat(&argv[1]));
    if (argc > 0) operator_set(x, atom_getfloat(&argv[0]));
    operator_bang(x);
}

template <t_class** Slot, Op op>
void* operator_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_operator*>(newobject(*Slot));
    floatin(x, 1);
    x->outlet = outlet_new(x, nullptr);
    x->op = op;
    short type = argc > 0 && argv[0].a_type == A_FLOAT ? A_FLOAT : A_LONG;
    set_zero(&x->left, type);
    set_zero(&x->right, type);
    if (argc > 0) operator_right(x, atom_getfloat(&argv[0]));
    return x;
}

template <t_class** Slot, Op op>
int operator_main() {
    setup(Slot, (creator_fn)operator_new<Slot, op>, nullptr, sizeof(t_operator), nullptr, A_GIMME, 0);
    addbang((method)operator_bang);
    addfloat((method)operator_float);
    addmess((method)operator_list, "list", A_GIMME, 0);
    addmess((method)operator_set, "set", A_DEFFLOAT, 0);
    addftx((method)operator_right, 1);
    return 0;
}

const ClassEntry entries[] = {
    {"int", value_object_main<&int_class, A_LONG>},
    {"i", value_object_main<&i_class, A_LONG>},
    {"float", value_object_main<&float_class, A_FLOAT>},
    {"f", value_object_main<&f_class, A_FLOAT>},
    {"+", operator_main<&add_class, add>},
    {"-", operator_main<&subtract_class, subtract>},
    {"*", operator_main<&multiply_class, multiply>},
    {"/", operator_main<&divide_class, divide>},
};

}  // namespace

std::span<const ClassEntry> number_classes() { return entries; }

}  // namespace sprung::objects
