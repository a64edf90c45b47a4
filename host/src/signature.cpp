// Calling handlers by their type code lists: raw lists (A_GIMME), or an
// optional symbol followed by up to eight numbers, all floats or all ints.
#include "internal.h"

#include <type_traits>
#include <utility>

namespace sprung {

// The output is written only on success. For example, A_SYM, A_FLOAT, A_FLOAT, A_NOTHING gives a
// leading symbol, two numbers and longs false, while A_FLOAT followed by A_LONG is rejected.
bool read_signature(int first, va_list codes, Signature& out) {
    Signature sig;
    bool numbers_started = false;
    bool floats = false;
    for (int code = first, position = 0; code != A_NOTHING; code = va_arg(codes, int), ++position) {
        switch (code) {
        case A_GIMME:
            if (va_arg(codes, int) != A_NOTHING) return false;  // A_GIMME ends the list
            out = Signature{Signature::Shape::gimme};
            return true;
        case A_SYM:
        case A_DEFSYM:
            // A symbol is accepted only as the very first code, which lets the invokers assume
            // that numbers start at atom 0 or 1.
            if (position != 0) return false;
            sig.leading_symbol = true;
            break;
        case A_FLOAT:
        case A_DEFFLOAT:
        case A_LONG:
        case A_DEFLONG: {
            bool is_float = code == A_FLOAT || code == A_DEFFLOAT;
            // The first number fixes the kind for the rest; numbers_started keeps it from being
            // compared with the initial value of floats.
            if (numbers_started && is_float != floats) return false;
            numbers_started = true;
            floats = is_float;
            // This limit also bounds the array in TypedArguments, which is filled by this count.
            if (++sig.numbers > kMaxTypedNumbers) return false;
            break;
        }
        default:
            return false;
        }
    }
    // Without numbers this is false, and make_method then takes the double branch with arity 0,
    // where the number type plays no part.
    sig.longs = numbers_started && !floats;
    out = sig;
    return true;
}

namespace {

// Ignores the index, so expanding it over a pack yields one parameter type per index: for 0, 1, 2
// and double, three doubles.
template <class Number, size_t I>
using Repeat = Number;

// The creator is cast back to its exact parameter list before the call, since the arguments must
// be passed just as it expects them.
template <class Number, size_t... I>
void* create_numbers(creator_fn creator, t_symbol* symbol, bool with_symbol, const Number* values,
                     std::index_sequence<I...>) {
    if (with_symbol)
        return reinterpret_cast<void* (*)(t_symbol*, Repeat<Number, I>...)>(creator)(symbol, values[I]...);
    return reinterpret_cast<void* (*)(Repeat<Number, I>...)>(creator)(values[I]...);
}

// Turns a count known only at run time into an index sequence known at compile time. Every case is
// instantiated, so the callable must return the same type for all of them.
template <class Number, class Call>
auto with_arity(int n, Call&& call) {
    switch (n) {
    case 0: return call(std::make_index_sequence<0>{});
    case 1: return call(std::make_index_sequence<1>{});
    case 2: return call(std::make_index_sequence<2>{});
    case 3: return call(std::make_index_sequence<3>{});
    case 4: return call(std::make_index_sequence<4>{});
    case 5: return call(std::make_index_sequence<5>{});
    case 6: return call(std::make_index_sequence<6>{});
    case 7: return call(std::make_index_sequence<7>{});
    default: return call(std::make_index_sequence<8>{});
    }
}

// A typed argument of a list: a missing one is 0, a symbol given for a
// number is 0. Numbers are read as the handler takes them, floats or ints.
template <class Number>
Number number_at(short argc, const t_atom* argv, int at) {
    if (at >= argc) return 0;
    if constexpr (std::is_same_v<Number, long>)
        return long_of(argv[at]);
    else
        return float_of(argv[at]);
}

// The leading symbol of a list; the empty symbol when it is missing.
t_symbol* symbol_at_front(short argc, const t_atom* argv) {
    return argc > 0 ? atom_getsym(&argv[0]) : common_symbols().empty;
}

// Each instantiation is a plain function of one common type, so it fits an Invoker pointer. With a
// leading symbol, the numbers start at atom 1: "foo 3" sent to a handler taking a symbol and two
// numbers gives foo, 3 and 0. Surplus atoms are ignored.
template <class Number, bool with_symbol, size_t... I>
void invoke_typed(const Method& m, t_object* object, t_symbol*, short argc, const t_atom* argv) {
    if constexpr (with_symbol)
        reinterpret_cast<void (*)(t_object*, t_symbol*, Repeat<Number, I>...)>(m.handler)(
            object, symbol_at_front(argc, argv), number_at<Number>(argc, argv, 1 + static_cast<int>(I))...);
    else
        reinterpret_cast<void (*)(t_object*, Repeat<Number, I>...)>(m.handler)(
            object, number_at<Number>(argc, argv, static_cast<int>(I))...);
}

void invoke_gimme(const Method& m, t_object* object, t_symbol* selector, short argc, const t_atom* argv) {
    reinterpret_cast<void (*)(t_object*, t_symbol*, long, t_atom*)>(m.handler)(object, selector, argc,
                                                                              const_cast<t_atom*>(argv));
}

template <class Number, bool with_symbol>
Invoker typed_invoker(int numbers) {
    // The explicit return type makes all arities yield an Invoker, as with_arity requires.
    return with_arity<Number>(numbers, []<size_t... I>(std::index_sequence<I...>) -> Invoker {
        return invoke_typed<Number, with_symbol, I...>;
    });
}

// The typed arguments of a creator, read as a handler's are.
template <class Number>
struct TypedArguments {
    t_symbol* symbol;
    Number numbers[kMaxTypedNumbers];

    TypedArguments(const Signature& sig, short argc, const t_atom* argv) {
        int first = sig.leading_symbol ? 1 : 0;
        symbol = sig.leading_symbol ? symbol_at_front(argc, argv) : common_symbols().empty;
        // Only the first sig.numbers elements are set. The creator call must use the same count,
        // as the rest of the array is uninitialised.
        for (int i = 0; i < sig.numbers; ++i) numbers[i] = number_at<Number>(argc, argv, first + i);
    }
};

}  // namespace

// The invoker is chosen once here, so a later call needs no look at the signature. A leading
// symbol and two longs, for instance, select invoke_typed<long, true, 0, 1>.
Method make_method(method handler, const Signature& sig) {
    Invoker invoke = nullptr;
    if (sig.shape == Signature::Shape::gimme)
        invoke = invoke_gimme;
    else if (sig.longs)
        invoke = sig.leading_symbol ? typed_invoker<long, true>(sig.numbers)
                                    : typed_invoker<long, false>(sig.numbers);
    else
        invoke = sig.leading_symbol ? typed_invoker<double, true>(sig.numbers)
                                    : typed_invoker<double, false>(sig.numbers);
    return Method{handler, sig, invoke};
}

// An exact selector wins over the catch-all. A catch-all result points into the class itself and
// is overwritten by the next such lookup, so it must be used or copied before then.
const Method* find_method(host_class& cls, t_symbol* selector) {
    if (auto found = cls.methods.find(selector); found != cls.methods.end()) return &found->second;
    auto catch_all = cls.methods.find(common_symbols().anything);
    if (catch_all == cls.methods.end()) return nullptr;
    cls.caught = catch_all->second;
    // The copy carries the selector that was asked for, while the stored catch-all entry stays
    // unchanged.
    cls.caught.selector = selector;
    return &cls.caught;
}

// Only a raw-list creator receives the class symbol; a typed one gets the symbol from its own
// arguments, if it takes one.
void* invoke_creator(const host_class& cls, t_symbol* class_symbol, short argc, const t_atom* argv) {
    const Signature& sig = cls.creator_signature;
    if (sig.shape == Signature::Shape::gimme)
        return reinterpret_cast<void* (*)(t_symbol*, long, t_atom*)>(cls.creator)(
            class_symbol, argc, const_cast<t_atom*>(argv));
    // The number type is deduced from the argument, so one lambda serves both the long and the
    // double call below.
    auto create = [&]<class Number>(TypedArguments<Number> args) {
        return with_arity<Number>(sig.numbers, [&](auto seq) {
            return create_numbers<Number>(cls.creator, args.symbol, sig.leading_symbol, args.numbers, seq);
        });
    };
    if (sig.longs) return create(TypedArguments<long>(sig, argc, argv));
    return create(TypedArguments<double>(sig, argc, argv));
}

}  // namespace sprung
