// The C-like expressions of expr and if: `$i1/2 + pow($f2, 2)`. An int
// constant or `$iN` is an int, a float constant (`2.`) or `$fN` a float; an
// operation on two ints stays int (so `$i1/2` drops the remainder), one with
// a float is float. Compiled once into a tree; evaluating allocates nothing and
// takes no stack for the depth of the tree.
#pragma once

#include "host_api.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sprung::objects {

// A value with its kind. An int lives in `whole`, a float in `real`.
struct ExprValue {
    int64_t whole = 0;
    double real = 0;
    bool is_float = false;

    static ExprValue of_int(int64_t v) { return {v, 0, false}; }
    static ExprValue of_float(double v) { return {0, v, true}; }
    double as_float() const { return is_float ? real : static_cast<double>(whole); }
    int64_t as_int() const;
};

// What `$iN`, `$fN` and `$sN` make of inlet N: the kind it keeps.
enum class InputKind : int8_t { none, int_number, float_number, symbol };

constexpr int kMostInputs = 9;

// The inputs of an expression, numbered from 0 ($i1 is input 0).
struct ExprInputs {
    ExprValue values[kMostInputs];
    t_symbol* symbols[kMostInputs] = {};
    InputKind kinds[kMostInputs] = {};
    int count = 0;  // the highest N used

    // A number or symbol into input `index`, kept in the input's kind.
    void store(int index, const t_atom& atom);
    void store_number(int index, double value);
};

class Expression {
public:
    // Throws std::invalid_argument with what is wrong in the text. The kinds
    // of the inputs it uses are noted in `inputs`.
    Expression(std::string_view text, ExprInputs& inputs);

    ExprValue evaluate(const ExprInputs& inputs) const;

private:
    struct Node {
        int8_t kind;
        int8_t op;
        int32_t a = -1, b = -1;  // operands (children, or the input number)
        ExprValue constant;
    };

    friend class ExpressionParser;
    std::vector<Node> nodes_;  // each after its operands
    int32_t root_ = -1;
    mutable std::vector<ExprValue> values_;  // one per node, while evaluating
};

// The text of box arguments for a parser: atoms joined by spaces, a float
// always with its point (`2.`) so that it stays a float, and the
// backslashes that escape commas in the box dropped.
std::string expression_text(long argc, const t_atom* argv);

}  // namespace sprung::objects
