// Objects that hold a number: int/i, float/f, and the two-operand operators
// (+ - * / !- !/ %, the comparisons > < >= <= == != and the logic && ||),
// whose left inlet is hot and right inlet cold. An operator is int or float
// by its creation argument: int arithmetic wraps at 32 bits and truncates
// toward 0. As in the host, an int
// division by 0 gives the dividend, a float one -2147483648, and a remainder
// by 0 gives 0; comparisons and logic always send an int, 1 or 0.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include <cmath>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
// int and float. The value's atom type is the object's kind.
struct t_value {
    t_object header;
    void* outlet;
    t_atom value;
};

// The operands' atom type (the same for both) is the operator's kind.
struct t_operator {
    t_object header;
    void* outlet;
    t_atom left;
    t_atom right;
};
#pragma pack(pop)

enum Op : int16_t {
    add,
    subtract,
    multiply,
    divide,
    reverse_subtract,
    reverse_divide,
    modulo,
    greater,
    less,
    greater_equal,
    less_equal,
    equal,
    not_equal,
    logical_and,
    logical_or,
};

// What the host's float division by 0 gives.
constexpr double kFloatDivisionByZero = -2147483648.0;

constexpr bool is_test(Op op) { return op >= greater; }

t_class* int_class;
t_class* i_class;
t_class* float_class;
t_class* f_class;
t_class* add_class;
t_class* subtract_class;
t_class* multiply_class;
t_class* divide_class;
t_class* reverse_subtract_class;
t_class* reverse_divide_class;
t_class* modulo_class;
t_class* greater_class;
t_class* less_class;
t_class* greater_equal_class;
t_class* less_equal_class;
t_class* equal_class;
t_class* not_equal_class;
t_class* and_class;
t_class* or_class;

void set_zero(t_atom* slot, short type) {
    if (type == A_FLOAT)
        set_float_atom(slot, 0);
    else
        set_int_atom(slot, 0);
}

// int and float have handlers of their own kind (Type), so that a message
// asks nothing about the kind.
template <short Type>
void value_bang(t_value* x) {
    if constexpr (Type == A_FLOAT)
        outlet_float(x->outlet, x->value.a_w.w_float);
    else
        outlet_int(x->outlet, x->value.a_w.w_long);
}

// The value's type is set when the object is made, so that a store writes
// the number alone.
template <short Type>
void value_store(t_value* x, double value) {
    if constexpr (Type == A_FLOAT)
        x->value.a_w.w_float = static_cast<float>(value);
    else
        x->value.a_w.w_long = to_int(value);
}

template <short Type>
void value_float(t_value* x, double value) {
    value_store<Type>(x, value);
    value_bang<Type>(x);
}

// A list: its first number, as a number alone.
template <short Type>
void value_list(t_value* x, t_symbol*, long argc, t_atom* argv) {
    if (argc > 0) value_float<Type>(x, atom_getfloat(argv));
}

template <t_class** Slot, short Type>
void* value_object_new(double initial) {
    auto* x = static_cast<t_value*>(newobject(*Slot));
    floatin(x, 1);
    x->outlet = outlet_new(x, nullptr);
    set_zero(&x->value, Type);
    value_store<Type>(x, initial);
    return x;
}

// "send NAME": the stored value to the receivers of NAME instead of the outlet.
void value_send(t_value* x, t_symbol* name) {
    const Symbols& sym = symbols();
    name_send(name, x->value.a_type == A_FLOAT ? sym.float_ : sym.int_, 1, &x->value);
}

template <t_class** Slot, short Type>
int value_object_main() {
    setup(Slot, (creator_fn)value_object_new<Slot, Type>, nullptr, sizeof(t_value), nullptr, A_DEFFLOAT, 0);
    addbang((method)value_bang<Type>);
    addfloat((method)value_float<Type>);
    addmess((method)value_list<Type>, "list", A_GIMME, 0);
    addmess((method)value_store<Type>, "set", A_DEFFLOAT, 0);
    addmess((method)value_send, "send", A_SYM, 0);
    addftx((method)value_store<Type>, 1);
    return 0;
}

// `a` is the left (hot) operand, `b` the stored right one.
template <Op op>
double float_result(double a, double b) {
    switch (op) {
    case add: return a + b;
    case subtract: return a - b;
    case multiply: return a * b;
    case divide: return b == 0 ? kFloatDivisionByZero : a / b;
    case reverse_subtract: return b - a;
    case reverse_divide: return a == 0 ? kFloatDivisionByZero : b / a;
    case modulo: return b == 0 ? 0 : std::fmod(a, b);
    case greater: return a > b;
    case less: return a < b;
    case greater_equal: return a >= b;
    case less_equal: return a <= b;
    case equal: return a == b;
    case not_equal: return a != b;
    case logical_and: return a != 0 && b != 0;
    case logical_or: return a != 0 || b != 0;
    }
    return 0;
}

// In 64 bits, so that INT32_MIN / -1 wraps instead of trapping.
template <Op op>
int32_t int_result(int64_t a, int64_t b) {
    switch (op) {
    case divide: return static_cast<int32_t>(b == 0 ? a : a / b);
    case reverse_divide: return static_cast<int32_t>(a == 0 ? b : b / a);
    case modulo: return static_cast<int32_t>(b == 0 ? 0 : a % b);
    case add: return static_cast<int32_t>(a + b);
    case subtract: return static_cast<int32_t>(a - b);
    case multiply: return static_cast<int32_t>(a * b);
    case reverse_subtract: return static_cast<int32_t>(b - a);
    default: return static_cast<int32_t>(float_result<op>(static_cast<double>(a), static_cast<double>(b)));
    }
}

// Each operator has handlers of its own (op), so that a message asks only
// the operands' kind.
template <Op op>
void operator_bang(t_operator* x) {
    if (x->left.a_type != A_FLOAT)
        outlet_int(x->outlet, int_result<op>(x->left.a_w.w_long, x->right.a_w.w_long));
    else if constexpr (is_test(op))
        outlet_int(x->outlet, static_cast<long>(float_result<op>(x->left.a_w.w_float, x->right.a_w.w_float)));
    else
        outlet_float(x->outlet, float_result<op>(x->left.a_w.w_float, x->right.a_w.w_float));
}

// The operands' type is set when the operator is made, so that a store
// writes the number alone.
void store_operand(t_atom* operand, double value) {
    if (operand->a_type == A_FLOAT)
        operand->a_w.w_float = static_cast<float>(value);
    else
        operand->a_w.w_long = to_int(value);
}

void operator_set(t_operator* x, double left) { store_operand(&x->left, left); }
void operator_right(t_operator* x, double right) { store_operand(&x->right, right); }

template <Op op>
void operator_float(t_operator* x, double left) {
    operator_set(x, left);
    operator_bang<op>(x);
}

// A list sets both operands, then computes.
template <Op op>
void operator_list(t_operator* x, t_symbol*, long argc, t_atom* argv) {
    if (argc > 1) operator_right(x, atom_getfloat(&argv[1]));
    if (argc > 0) operator_set(x, atom_getfloat(&argv[0]));
    operator_bang<op>(x);
}

// The right operand without an argument: the divisors are 1.
template <t_class** Slot, Op op>
void* operator_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_operator*>(newobject(*Slot));
    floatin(x, 1);
    x->outlet = outlet_new(x, nullptr);
    // % works in ints whatever its argument: floats in either inlet are
    // truncated.
    short type = op != modulo && argc > 0 && argv[0].a_type == A_FLOAT ? A_FLOAT : A_LONG;
    set_zero(&x->left, type);
    set_zero(&x->right, type);
    bool divides = op == divide || op == reverse_divide || op == modulo;
    operator_right(x, argc > 0 ? atom_getfloat(&argv[0]) : divides ? 1 : 0);
    return x;
}

template <t_class** Slot, Op op>
int operator_main() {
    setup(Slot, (creator_fn)operator_new<Slot, op>, nullptr, sizeof(t_operator), nullptr, A_GIMME, 0);
    addbang((method)operator_bang<op>);
    addfloat((method)operator_float<op>);
    addmess((method)operator_list<op>, "list", A_GIMME, 0);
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
    {"!-", operator_main<&reverse_subtract_class, reverse_subtract>},
    {"!/", operator_main<&reverse_divide_class, reverse_divide>},
    {"%", operator_main<&modulo_class, modulo>},
    {">", operator_main<&greater_class, greater>},
    {"<", operator_main<&less_class, less>},
    {">=", operator_main<&greater_equal_class, greater_equal>},
    {"<=", operator_main<&less_equal_class, less_equal>},
    {"==", operator_main<&equal_class, equal>},
    {"!=", operator_main<&not_equal_class, not_equal>},
    {"&&", operator_main<&and_class, logical_and>},
    {"||", operator_main<&or_class, logical_or>},
};

}  // namespace

std::span<const ClassEntry> number_classes() { return entries; }

}  // namespace sprung::objects
