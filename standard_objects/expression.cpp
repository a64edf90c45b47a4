/*
 * Turns expression text into a flat list of nodes and computes values from it. ExpressionParser
 * reads the text once, adding nodes to the Expression and recording in ExprInputs which inlets the
 * text uses and as what kind. Evaluation then walks the nodes with the inlet values held in that
 * ExprInputs, so parsing must come before values are stored or inlets are counted. Text that
 * cannot be parsed throws std::invalid_argument, while arithmetic such as a division by 0 gives a
 * plain value. expression_text builds the text from a box's atoms beforehand.
 */
#include "standard_objects/expression.h"

#include "standard_objects/object_tools.h"
#include "standard_objects/random_draws.h"
#include "sprung/kernel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace sprung::objects {
namespace {

// Decides how a node's other fields are read: op holds an Op for unary and binary but a Function
// for call, and a is an inlet index for input but a node index for the operators and calls.
enum Kind : int8_t { constant, input, unary, binary, call };

enum Op : int8_t {
    // unary
    negate, logical_not, bit_not,
    // binary
    add, subtract, multiply, divide, modulo, less, greater, less_equal, greater_equal, equal, not_equal,
    logical_and, logical_or, bit_and, bit_or, bit_xor, shift_left, shift_right,
};

enum Function : int8_t {
    f_min, f_max, f_int, f_float, f_pow, f_sqrt, f_exp, f_log10, f_ln, f_log, f_sin, f_cos, f_tan, f_asin,
    f_acos, f_atan, f_atan2, f_sinh, f_cosh, f_tanh, f_fact, f_random, f_round, f_floor, f_ceil, f_abs, f_fmod,
};

// Arity is 1 or 2; the parser reads a second argument only when it is 2.
struct FunctionName {
    const char* name;
    Function function;
    int arity;
};

constexpr FunctionName kFunctions[] = {
    {"min", f_min, 2},     {"max", f_max, 2},     {"int", f_int, 1},       {"float", f_float, 1},
    {"pow", f_pow, 2},     {"sqrt", f_sqrt, 1},   {"exp", f_exp, 1},       {"log10", f_log10, 1},
    {"ln", f_ln, 1},       {"log", f_log, 1},     {"sin", f_sin, 1},       {"cos", f_cos, 1},
    {"tan", f_tan, 1},     {"asin", f_asin, 1},   {"acos", f_acos, 1},     {"atan", f_atan, 1},
    {"atan2", f_atan2, 2}, {"sinh", f_sinh, 1},   {"cosh", f_cosh, 1},     {"tanh", f_tanh, 1},
    {"fact", f_fact, 1},   {"random", f_random, 2}, {"round", f_round, 1}, {"floor", f_floor, 1},
    {"ceil", f_ceil, 1},   {"abs", f_abs, 1},     {"fmod", f_fmod, 2},
};

// The functions of tables, which sprung has none of.
constexpr const char* kTableFunctions[] = {"size", "sum", "Sum", "avg", "Avg", "store"};

// Binary operators by precedence level, loosest first.
struct BinaryName {
    const char* text;
    Op op;
};
// The row number is the depth that level() works at, so moving a row changes precedence. Rows with
// fewer than four operators end in entries whose text is null, which level() skips.
constexpr BinaryName kLevels[][4] = {
    {{"||", logical_or}},
    {{"&&", logical_and}},
    {{"|", bit_or}},
    {{"^", bit_xor}},
    {{"&", bit_and}},
    {{"==", equal}, {"!=", not_equal}},
    {{"<=", less_equal}, {">=", greater_equal}, {"<", less}, {">", greater}},
    {{"<<", shift_left}, {">>", shift_right}},
    {{"+", add}, {"-", subtract}},
    {{"*", multiply}, {"/", divide}, {"%", modulo}},
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Parentheses and function calls nest at most this deep: the parser goes
// down a level of the stack for each, and no hand-written expression needs
// more than a few dozen.
constexpr int kMostNesting = 256;

ExprValue int_value(int64_t v) { return ExprValue::of_int(v); }

// Int arithmetic wraps (in 64 bits; a 32-bit outlet keeps the low half).
int64_t wrapped(uint64_t v) { return static_cast<int64_t>(v); }
// Unsigned overflow is defined to wrap where signed overflow is not, so sums, products and
// negations go through bits() and back through wrapped().
uint64_t bits(int64_t v) { return static_cast<uint64_t>(v); }

// A float as an int, clamped to the range and 0 for one not a number.
int64_t int_of(double v) { return std::isnan(v) ? 0 : static_cast<int64_t>(std::clamp(v, -9.2e18, 9.2e18)); }
ExprValue float_value(double v) { return ExprValue::of_float(v); }
ExprValue truth(bool v) { return int_value(v ? 1 : 0); }

// A random whole number in low … high-1 (low when the range is empty).
int64_t random_between(int64_t low, int64_t high) {
    if (high <= low) return low;
    // The draw is used as a fraction of 2^32: with low 1 and high 7 the span is 6, and a draw of
    // 2^31 gives 1 + 3 = 4. Capping the span at 32 bits keeps the product with a 32-bit draw
    // inside 64 bits.
    uint64_t span = std::min<uint64_t>(bits(high) - bits(low), UINT32_MAX);
    return wrapped(bits(low) + ((static_cast<uint64_t>(run_draw()) * span) >> 32));
}

// Anything below 2, and a NaN, gives 1; a fraction counts down to its whole part, so 3.5 gives 6.
// Stopping at infinity, reached just past 170, keeps a huge argument from looping for long.
double factorial(double n) {
    double result = 1;
    for (double k = 2; k <= n && std::isfinite(result); ++k) result *= k;
    return result;
}

}  // namespace

int64_t ExprValue::as_int() const { return is_float ? int_of(real) : whole; }

// Only an inlet written as $f keeps a fraction; every other kind, an unused inlet included, stores
// an int. The index is not checked here, so the caller must keep it in range.
void ExprInputs::store_number(int index, double value) {
    if (kinds[index] == InputKind::float_number)
        values[index] = ExprValue::of_float(value);
    else
        values[index] = ExprValue::of_int(to_int(value));
}

// Items past the last inlet are dropped, which lets callers pass lists longer than the inlets. A
// symbol leaves the inlet's number as it was, and a number leaves its symbol.
void ExprInputs::store(int index, const t_atom& atom) {
    if (index >= count) return;
    if (atom.a_type == A_SYM)
        symbols[index] = atom_getsym(&atom);
    else
        store_number(index, atom_getfloat(&atom));
}

// Recursive descent over the text, one precedence level a function.
class ExpressionParser {
public:
    // The parser holds a view of the text and references to the other two, so all three must
    // outlive it.
    ExpressionParser(std::string_view text, Expression& out, ExprInputs& inputs)
        : text_(text), out_(out), inputs_(inputs) {}

    // level(0) stops at the first thing it cannot use, so text left over is an error: `1 2` fails
    // at the 2. The result is the index of the root node.
    int32_t parse_all() {
        int32_t root = level(0);
        skip_space();
        if (at_ < text_.size()) fail("unexpected \"" + std::string(text_.substr(at_)) + "\"");
        return root;
    }

private:
    // The exception leaves through the Expression constructor, so no half-built expression
    // remains, but inlets already recorded in the ExprInputs stay recorded.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument(what + " in \"" + text_start(text_) + "\"");
    }

    // One level deeper into parentheses or a call, refused past kMostNesting.
    void enter() {
        if (++nesting_ > kMostNesting)
            fail("parentheses and calls nest more than " + std::to_string(kMostNesting) + " deep; write it flatter");
    }

    void skip_space() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }

    // Moves past the token only on a match, though spaces are skipped either way.
    bool take(std::string_view token) {
        skip_space();
        if (text_.substr(at_, token.size()) != token) return false;
        // "<" is not the start of "<=" or "<<", "&" not of "&&", and so on.
        char next = at_ + token.size() < text_.size() ? text_[at_ + token.size()] : '\0';
        // The level of & is tried before that of &&, so without this test `1 && 2` would lose its
        // first & there and fail on the second.
        bool longer = next == token[0] || (next == '=' && (token[0] == '<' || token[0] == '>'));
        if (token.size() == 1 && std::strchr("<>&|", token[0]) && longer) return false;
        at_ += token.size();
        return true;
    }

    // Nodes refer to each other by index because the vector may move as it grows. Operands must be
    // added before the node that uses them, since evaluate() relies on that order.
    int32_t add(Expression::Node node) {
        out_.nodes_.push_back(node);
        return static_cast<int32_t>(out_.nodes_.size() - 1);
    }

    // Each level first reads an operand from the next tighter level, then loops over its own
    // operators. The loop makes them group from the left: `8 - 4 - 2` becomes (8 - 4) - 2, which
    // is 2.
    int32_t level(int depth) {
        if (depth == kLevelCount) return prefix();
        int32_t left = level(depth + 1);
        for (;;) {
            const BinaryName* found = nullptr;
            for (const BinaryName& name : kLevels[depth])
                if (name.text && take(name.text)) {
                    found = &name;
                    break;
                }
            if (!found) return left;
            // Reading the right side one level deeper leaves a following operator of this same
            // level to the loop.
            int32_t right = level(depth + 1);
            left = add({binary, found->op, left, right, {}});
        }
    }

    // Signs in a row are read in a loop, then applied innermost first.
    int32_t prefix() {
        // Signs bind tighter than any binary operator. In `!-1` the negation is added first and
        // then the not, giving 0; a plus adds no node.
        std::vector<Op> signs;
        for (;;) {
            if (take("-"))
                signs.push_back(negate);
            else if (take("!"))
                signs.push_back(logical_not);
            else if (take("~"))
                signs.push_back(bit_not);
            else if (!take("+"))
                break;
        }
        int32_t operand = primary();
        for (auto sign = signs.rbegin(); sign != signs.rend(); ++sign) operand = add({unary, *sign, operand, -1, {}});
        return operand;
    }

    int32_t primary() {
        skip_space();
        // Empty text also ends here, as does an operator with nothing after it.
        if (at_ == text_.size()) fail("an operand is missing");
        // Read before take(), which moves past the character when it matches.
        char c = text_[at_];
        if (take("(")) {
            enter();
            int32_t inner = level(0);
            if (!take(")")) fail("a \")\" is missing");
            --nesting_;
            return inner;
        }
        if (c == '$') return dollar();
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return number();
        if (std::isalpha(static_cast<unsigned char>(c))) return function();
        fail(std::string("unexpected \"") + c + "\"");
    }

    int32_t dollar() {
        ++at_;
        char kind = at_ < text_.size() ? text_[at_] : '\0';
        char digit = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
        // strchr also finds the terminating zero of its string, so a missing letter needs a test
        // of its own.
        if (!std::strchr("ifs", kind) || kind == '\0' || digit < '1' || digit > '9')
            fail("write an inlet as $i1 … $i9, $f1 … $f9 or $s1 … $s9");
        // Exactly one digit is taken, so `$i12` reads as $i1 followed by a stray 2, which
        // parse_all() refuses.
        at_ += 2;
        int index = digit - '1';
        InputKind wanted = kind == 'i' ? InputKind::int_number : kind == 'f' ? InputKind::float_number
                                                                             : InputKind::symbol;
        // The first mention settles the kind, also across several expressions that share these
        // inputs: after $i1, a later $f1 still reads an int inlet.
        if (inputs_.kinds[index] == InputKind::none) inputs_.kinds[index] = wanted;
        // The count follows the highest inlet named, so $f3 alone makes three inlets.
        inputs_.count = std::max(inputs_.count, index + 1);
        return add({input, 0, index, -1, {}});
    }

    int32_t number() {
        size_t end = at_;
        bool is_float = false;
        while (end < text_.size()) {
            char c = text_[end];
            // A sign belongs to the number only straight after an e: `1e-5` is one number, `1-5` a
            // subtraction.
            bool exponent_sign = (c == '-' || c == '+') && end > at_ && (text_[end - 1] == 'e' || text_[end - 1] == 'E');
            if (c == '.' || c == 'e' || c == 'E') is_float = true;
            if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != 'e' && c != 'E' && !exponent_sign)
                break;
            ++end;
        }
        std::string word(text_.substr(at_, end - at_));
        at_ = end;
        if (!is_float) {
            int64_t value = 0;
            auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
            // Whole digits too large for 64 bits fail here and are read as a float below.
            if (ec == std::errc() && ptr == word.data() + word.size()) return add({constant, 0, -1, -1, int_value(value)});
        }
        char* parsed_end = nullptr;
        double value = std::strtod(word.c_str(), &parsed_end);
        // strtod must use the whole word, which refuses `1.2.3`, `1e` and a lone point.
        if (parsed_end != word.c_str() + word.size()) fail("\"" + word + "\" is not a number");
        return add({constant, 0, -1, -1, float_value(value)});
    }

    int32_t function() {
        size_t end = at_;
        while (end < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[end])) || text_[end] == '_')) ++end;
        std::string name(text_.substr(at_, end - at_));
        at_ = end;
        // Tested before the lookup so that these names get a message of their own rather than that
        // of an unknown function.
        for (const char* table : kTableFunctions)
            if (name == table) fail("\"" + name + "\" works on a table, and sprung has no tables");
        const FunctionName* found = nullptr;
        for (const FunctionName& f : kFunctions)
            if (name == f.name) found = &f;
        if (!found) fail("no function \"" + name + "\"");
        if (!take("(")) fail("\"" + name + "\" needs its arguments in parentheses");
        enter();
        int32_t first = level(0);
        // -1 marks a missing second argument; evaluate() then passes a default value in its place.
        int32_t second = -1;
        if (found->arity == 2) {
            if (!take(",")) fail("\"" + name + "\" takes two arguments");
            second = level(0);
        }
        // An argument too many also ends here, since a comma stands where the parenthesis should.
        if (!take(")")) fail("\"" + name + "\" takes " + (found->arity == 2 ? "two arguments" : "one argument"));
        --nesting_;
        return add({call, found->function, first, second, {}});
    }

    std::string_view text_;
    size_t at_ = 0;
    int nesting_ = 0;
    Expression& out_;
    ExprInputs& inputs_;
};

// The scratch values are sized once, one per node, so evaluating needs no allocation for them.
Expression::Expression(std::string_view text, ExprInputs& inputs) {
    root_ = ExpressionParser(text, *this, inputs).parse_all();
    values_.resize(nodes_.size());
}

namespace {

ExprValue unary_result(Op op, ExprValue v) {
    switch (op) {
    case negate: return v.is_float ? float_value(-v.real) : int_value(wrapped(0 - bits(v.whole)));
    case logical_not: return truth(v.as_float() == 0);
    // A float is cut to an int first, so ~2.7 is ~2, which is -3.
    case bit_not: return int_value(~v.as_int());
    default: return v;
    }
}

ExprValue binary_result(Op op, ExprValue a, ExprValue b) {
    // One float operand makes the arithmetic float: 7 / 2 is 3, but 7 / 2. is 3.5. The bit
    // operators and shifts use the int forms i and j whatever came in.
    bool floats = a.is_float || b.is_float;
    double x = a.as_float(), y = b.as_float();
    int64_t i = a.as_int(), j = b.as_int();
    switch (op) {
    case add: return floats ? float_value(x + y) : int_value(wrapped(bits(i) + bits(j)));
    case subtract: return floats ? float_value(x - y) : int_value(wrapped(bits(i) - bits(j)));
    case multiply: return floats ? float_value(x * y) : int_value(wrapped(bits(i) * bits(j)));
    // A division or remainder by 0 gives 0.
    case divide:
        if (floats) return float_value(y == 0 ? 0 : x / y);
        // The lowest int divided by -1 does not fit in 64 bits and would be undefined, so it gives
        // 0 too.
        return int_value(j == 0 || (j == -1 && i == INT64_MIN) ? 0 : i / j);
    case modulo:
        if (floats) return float_value(y == 0 ? 0 : std::fmod(x, y));
        // Any remainder by -1 is 0; answering it directly avoids the same overflow.
        return int_value(j == 0 || j == -1 ? 0 : i % j);
    case less: return truth(x < y);
    case greater: return truth(x > y);
    case less_equal: return truth(x <= y);
    case greater_equal: return truth(x >= y);
    case equal: return truth(x == y);
    case not_equal: return truth(x != y);
    // Both sides have been computed by now, so nothing is short-circuited: a random() on the right
    // draws even when the left is 0.
    case logical_and: return truth(x != 0 && y != 0);
    case logical_or: return truth(x != 0 || y != 0);
    case bit_and: return int_value(i & j);
    case bit_or: return int_value(i | j);
    case bit_xor: return int_value(i ^ j);
    // C++ leaves shifts by a negative count or by 64 and more undefined, so they get fixed
    // results: 0 to the left, and to the right what remains of the sign, -1 or 0.
    case shift_left: return int_value(j < 0 || j > 63 ? 0 : wrapped(bits(i) << j));
    case shift_right: return int_value(j < 0 || j > 63 ? (i < 0 ? -1 : 0) : i >> j);
    default: return a;
    }
}

// min, max, abs and pow of ints stay ints; int and random are ints; the
// rest are floats.
ExprValue call_result(Function f, ExprValue a, ExprValue b) {
    double x = a.as_float(), y = b.as_float();
    bool ints = !a.is_float && !b.is_float;
    switch (f) {
    // The comparison is in floats, but two ints return the original operand; min(1, 2.5) gives the
    // float 1.
    case f_min: return x <= y ? (ints ? a : float_value(x)) : (ints ? b : float_value(y));
    case f_max: return x >= y ? (ints ? a : float_value(x)) : (ints ? b : float_value(y));
    case f_int: return int_value(a.as_int());
    case f_float: return float_value(x);
    case f_pow:
        // A negative exponent falls through to the float result, so pow(2, -1) is 0.5. An int
        // result too large is clamped by int_of, not wrapped.
        if (ints && b.whole >= 0) return int_value(int_of(std::pow(x, y)));
        return float_value(std::pow(x, y));
    case f_sqrt: return float_value(std::sqrt(x));
    case f_exp: return float_value(std::exp(x));
    case f_log10: return float_value(std::log10(x));
    case f_ln:
    case f_log: return float_value(std::log(x));
    case f_sin: return float_value(std::sin(x));
    case f_cos: return float_value(std::cos(x));
    case f_tan: return float_value(std::tan(x));
    case f_asin: return float_value(std::asin(x));
    case f_acos: return float_value(std::acos(x));
    case f_atan: return float_value(std::atan(x));
    case f_atan2: return float_value(std::atan2(x, y));
    case f_sinh: return float_value(std::sinh(x));
    case f_cosh: return float_value(std::cosh(x));
    case f_tanh: return float_value(std::tanh(x));
    case f_fact: return float_value(factorial(x));
    case f_random: return int_value(random_between(a.as_int(), b.as_int()));
    case f_round: return float_value(std::round(x));
    case f_floor: return float_value(std::floor(x));
    case f_ceil: return float_value(std::ceil(x));
    case f_abs: return a.is_float ? float_value(std::fabs(x)) : int_value(a.whole < 0 ? wrapped(0 - bits(a.whole)) : a.whole);
    case f_fmod: return float_value(y == 0 ? 0 : std::fmod(x, y));
    }
    return a;
}

}  // namespace

// The parser adds a node after its operands, so one pass in the order of
// the nodes meets every operand before the node that uses it (and the calls
// of random in the order of the text), however deep the tree.
ExprValue Expression::evaluate(const ExprInputs& inputs) const {
    // This storage belongs to the Expression and is overwritten by each call, so one Expression
    // must not be evaluated by two threads at once. The result is returned by value and survives a
    // later call.
    ExprValue* values = values_.data();
    for (std::size_t index = 0; index < nodes_.size(); ++index) {
        const Node& node = nodes_[index];
        ExprValue& value = values[index];
        switch (node.kind) {
        case constant: value = node.constant; break;
        case input:
            // A symbol inlet names a table: as a number it is 0.
            value = inputs.kinds[node.a] == InputKind::symbol ? int_value(0) : inputs.values[node.a];
            break;
        case unary: value = unary_result(static_cast<Op>(node.op), values[node.a]); break;
        case binary: value = binary_result(static_cast<Op>(node.op), values[node.a], values[node.b]); break;
        default:
            value = call_result(static_cast<Function>(node.op), values[node.a], node.b >= 0 ? values[node.b] : ExprValue{});
        }
    }
    return values[root_];
}

// Joins the atoms with spaces into text the parser can read, keeping floats recognisable as
// floats.
std::string expression_text(long argc, const t_atom* argv) {
    std::string text;
    for (long i = 0; i < argc; ++i) {
        if (i > 0) text += ' ';
        std::string word = atom_text(argv[i]);
        // The box reads `+0.75` as the number 0.75: right after an operand it
        // can only have been a plus and a number.
        bool number = argv[i].a_type == A_LONG || argv[i].a_type == A_FLOAT;
        std::size_t last = text.find_last_not_of(' ');
        // For the atoms `$i1` and 0.75 the text becomes `$i1 +0.75`. After an operator nothing is
        // added, and a negative number already brings its minus, which the parser reads as a
        // subtraction.
        if (number && word[0] != '-' && last != std::string::npos &&
            (std::isalnum(static_cast<unsigned char>(text[last])) || text[last] == '.' || text[last] == ')'))
            text += '+';
        // A float whose text is just `2` would be parsed as an int and turn 5 / 2. into an int
        // division, so it gets a point. The n leaves inf and nan alone.
        if (argv[i].a_type == A_FLOAT && word.find_first_of(".eEn") == std::string::npos) word += '.';
        // Backslashes that escape characters in the box mean nothing to the parser and are
        // dropped.
        for (char c : word)
            if (c != '\\') text += c;
    }
    return text;
}

}  // namespace sprung::objects
