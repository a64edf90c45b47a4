// expr and if: objects made of an expression whose `$i1`, `$f1`, `$s1` …
// are their inlets; the left inlet is hot, a list into it fills the inlets
// from the left, and bang evaluates again.
#include "standard_objects/classes.h"
#include "standard_objects/expression.h"
#include "standard_objects/object_tools.h"
#include "sprung/kernel.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sprung::objects {
namespace {

// What one branch of an if sends: atoms, some of which an input replaces.
struct Branch {
    // The three arrays run in parallel, one entry per atom. make_branch allocates them and
    // free_branch deletes them; copying a Branch copies only the pointers, so just one copy may be
    // freed.
    t_atom* atoms = nullptr;
    int8_t* replaced_by = nullptr;  // per atom: the input (0-based), or -1
    InputKind* replaced_as = nullptr;
    int32_t count = 0;
    t_symbol* send_name = nullptr;  // `send NAME …`: to receivers, not an outlet
    int16_t right_outlet = 0;       // `out2 …`
    // Stays 0 for an else that was not written, and a false condition then sends nothing.
    int16_t present = 0;
};

#pragma pack(push, 2)
struct t_expr {
    // Must stay first: expr_any receives a t_object* and casts it to t_expr*.
    t_object header;
    void** outlets;  // one per expression, leftmost first
    void** proxies;
    Expression** expressions;
    // Shared by all the expressions, so $i1 in two of them reads the same slot.
    ExprInputs* inputs;
    // Counts the expressions built so far, which lets expr_free clean up after a parse that failed
    // halfway.
    int32_t count;
};

struct t_if {
    t_object header;
    void* left_outlet;
    void* right_outlet;  // only with `out2`
    void** proxies;
    Expression* condition;
    ExprInputs* inputs;
    // Set only once the condition has parsed, so if_free tests it for null.
    Branch* branches;  // then, else
};
#pragma pack(pop)

t_class* expr_class;
t_class* if_class;
t_symbol* then_word;
t_symbol* else_word;
t_symbol* out2_word;
t_symbol* send_word;
t_symbol* set_word;

// A message into an inlet: a number or symbol is stored; at the left a list
// fills the inlets in order; `set …` fills them from its inlet on and never
// evaluates. True when the left inlet should evaluate.
bool take_input(t_object* object, ExprInputs& inputs, const Incoming& in) {
    long inlet = proxy_getinlet(object);
    if (in.selector == symbols().bang) return inlet == 0;
    if (in.selector == set_word) {
        for (long i = 0; i < in.argc && inlet + i < kMostInputs; ++i)
            inputs.store(static_cast<int>(inlet + i), in.argv[i]);
        return false;
    }
    if (is_number_message(in)) {
        if (inlet < inputs.count) inputs.store_number(static_cast<int>(inlet), in.number);
        return inlet == 0;
    }
    long count = item_count(in);
    if (in.selector == symbols().symbol || in.selector == symbols().list || inlet > 0) {
        for (long i = 0; i < count && inlet + i < kMostInputs; ++i)
            inputs.store(static_cast<int>(inlet + i), item_at(in, i));
        return inlet == 0;
    }
    error("%s: doesn't understand \"%s\"", class_name(object->o_info).c_str(), in.selector->s_name);
    return false;
}

void send_value(void* outlet, const ExprValue& value) {
    if (value.is_float)
        outlet_float(outlet, value.real);
    else
        outlet_int(outlet, static_cast<int32_t>(value.whole));
}

// Right to left: the last expression's outlet first.
void expr_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_expr*>(object);
    if (!take_input(object, *x->inputs, in)) return;
    // Each expression is evaluated just before its own send. If a send leads back into an inlet,
    // the expressions further left see the new input.
    for (long i = x->count - 1; i >= 0; --i) send_value(x->outlets[i], x->expressions[i]->evaluate(*x->inputs));
}

void expr_free(t_expr* x) {
    for (long i = 0; i < x->count; ++i) delete x->expressions[i];
    delete[] x->expressions;
    delete[] x->outlets;
    // Reads the count out of the inputs, so these are deleted last.
    free_proxies(x->proxies, x->inputs->count);
    delete x->inputs;
}

// Expressions are separated by semicolons, each with an outlet of its own.
void* expr_new(t_symbol*, long argc, t_atom* argv) {
    std::string text = expression_text(argc, argv);
    std::vector<std::string> parts;
    // Blank parts are skipped and get no outlet: "$i1 + 1; ;$i2" gives two parts. A missing last
    // semicolon makes end the text's size, and the next start is then past it, which ends the
    // loop.
    for (size_t start = 0, end; start <= text.size(); start = end + 1) {
        end = std::min(text.find(';', start), text.size());
        if (text.find_first_not_of(' ', start) < end) parts.push_back(text.substr(start, end - start));
    }
    if (parts.empty()) {
        error("expr: give it an expression, such as expr $i1 + 1");
        return nullptr;
    }
    auto* x = static_cast<t_expr*>(newobject(expr_class));
    x->inputs = new ExprInputs;
    x->expressions = new Expression*[parts.size()]();
    try {
        for (const std::string& part : parts) {
            auto* expression = new Expression(part, *x->inputs);
            // The count goes up only after the constructor has succeeded. If the second of three
            // parts throws, expr_free deletes just the first.
            x->expressions[x->count++] = expression;
        }
    } catch (const std::invalid_argument& e) {
        error("expr: %s", e.what());
        freeobject(x);  // through expr_free
        return nullptr;
    }
    // Waits until every part is parsed, as any of them may raise the input count: "$i1; $i4" needs
    // four inputs.
    x->proxies = make_proxies(x, x->inputs->count);
    x->outlets = new void*[x->count];
    // A new outlet is placed to the left of the earlier ones, so creating from the last index down
    // puts outlets[0] leftmost.
    for (long i = x->count - 1; i >= 0; --i) x->outlets[i] = outlet_new(x, nullptr);
    return x;
}

int expr_main() {
    set_word = gensym("set");
    setup(&expr_class, (creator_fn)expr_new, (method)expr_free, sizeof(t_expr), nullptr, A_GIMME, 0);
    add_every_message<expr_any>();
    return 0;
}

// A word that starts as `$i2` and the like: its input, its kind, and whether
// it is nothing more (then the value replaces it). Input -1 for any other.
struct Placeholder {
    int index = -1;
    InputKind kind = InputKind::none;
    bool whole = false;
};
Placeholder placeholder(const t_atom& atom) {
    if (atom.a_type != A_SYM) return {};
    const char* text = atom_getsym(&atom)->s_name;
    if (text[0] != '$' || text[1] == '\0' || !std::strchr("ifs", text[1]) || text[2] < '1' || text[2] > '9')
        return {};
    InputKind kind = text[1] == 'i' ? InputKind::int_number : text[1] == 'f' ? InputKind::float_number
                                                                             : InputKind::symbol;
    return {text[2] - '1', kind, text[3] == '\0'};
}

// A branch from its atoms: `out2` or `send NAME` first, then the message.
Branch make_branch(long argc, t_atom* argv, ExprInputs& inputs) {
    Branch branch;
    branch.present = 1;
    if (argc > 0 && argv[0].a_type == A_SYM && atom_getsym(&argv[0]) == out2_word) {
        branch.right_outlet = 1;
        ++argv, --argc;
    } else if (argc > 1 && argv[0].a_type == A_SYM && atom_getsym(&argv[0]) == send_word &&
               argv[1].a_type == A_SYM) {
        branch.send_name = atom_getsym(&argv[1]);
        argv += 2, argc -= 2;
    }
    branch.count = static_cast<int32_t>(argc);
    branch.atoms = new t_atom[std::max(argc, 1L)];
    branch.replaced_by = new int8_t[std::max(argc, 1L)];
    branch.replaced_as = new InputKind[std::max(argc, 1L)];
    // A word such as `$i3.` makes its inlet too, as the host does, and goes
    // out as it is written.
    for (long i = 0; i < argc; ++i) {
        auto [index, kind, whole] = placeholder(argv[i]);
        branch.atoms[i] = argv[i];
        branch.replaced_by[i] = static_cast<int8_t>(whole ? index : -1);
        branch.replaced_as[i] = kind;
        if (index < 0) continue;
        if (inputs.kinds[index] == InputKind::none) inputs.kinds[index] = kind;
        inputs.count = std::max(inputs.count, index + 1);
    }
    return branch;
}

// Also works on a branch that was never filled in, as delete[] of a null pointer does nothing.
void free_branch(Branch& branch) {
    delete[] branch.atoms;
    delete[] branch.replaced_by;
    delete[] branch.replaced_as;
}

void send_branch(t_if* x, const Branch& branch) {
    ScratchAtoms items(branch.count);
    const ExprInputs& inputs = *x->inputs;
    for (long i = 0; i < branch.count; ++i) {
        // Works on a copy, so the stored atoms keep their placeholders for the next send.
        t_atom& item = items.data()[i] = branch.atoms[i];
        int index = branch.replaced_by[i];
        if (index < 0) continue;
        const ExprValue& value = inputs.values[index];
        switch (branch.replaced_as[i]) {
        // An inlet that has had no symbol yet holds null, and the empty symbol is sent in its
        // place.
        case InputKind::symbol: atom_setsym(&item, inputs.symbols[index] ? inputs.symbols[index] : symbols().empty); break;
        case InputKind::float_number: atom_setfloat(&item, value.as_float()); break;
        default: atom_setlong(&item, static_cast<int32_t>(value.as_int())); break;
        }
    }
    if (branch.send_name) return send_items_to_name(branch.send_name, branch.count, items.data());
    send_items(branch.right_outlet ? x->right_outlet : x->left_outlet, branch.count, items.data());
}

void if_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_if*>(object);
    if (!take_input(object, *x->inputs, in)) return;
    // The test is on the float value, so a result of 0.5 chooses the then branch.
    const Branch& branch = x->branches[x->condition->evaluate(*x->inputs).as_float() != 0 ? 0 : 1];
    if (branch.present) send_branch(x, branch);
}

void if_free(t_if* x) {
    free_proxies(x->proxies, x->inputs->count);
    delete x->condition;
    if (x->branches) {
        free_branch(x->branches[0]);
        free_branch(x->branches[1]);
    }
    delete[] x->branches;
    delete x->inputs;
}

// Returns argc when the word is absent. if_new relies on this: without an else, the then message
// simply runs to the end of the atoms.
long find_word(long from, long argc, t_atom* argv, t_symbol* word) {
    for (long i = from; i < argc; ++i)
        if (argv[i].a_type == A_SYM && atom_getsym(&argv[i]) == word) return i;
    return argc;
}

// if CONDITION then MESSAGE [else MESSAGE]
void* if_new(t_symbol*, long argc, t_atom* argv) {
    long then_at = find_word(0, argc, argv, then_word);
    if (then_at == 0 || then_at == argc) {
        error("if: write a condition, then \"then\" and a message: if $i1 > 0 then bang");
        return nullptr;
    }
    long else_at = find_word(then_at + 1, argc, argv, else_word);
    auto* x = static_cast<t_if*>(newobject(if_class));
    x->inputs = new ExprInputs;
    try {
        x->condition = new Expression(expression_text(then_at, argv), *x->inputs);
    } catch (const std::invalid_argument& e) {
        error("if: %s", e.what());
        freeobject(x);  // through if_free
        return nullptr;
    }
    x->branches = new Branch[2];
    // In `if $i1 > 0 then bang else stop`, then_at is 3 and else_at is 5 of 7 atoms, so each
    // message is one atom long, at 4 and at 6.
    x->branches[0] = make_branch(else_at - then_at - 1, argv + then_at + 1, *x->inputs);
    if (else_at < argc) x->branches[1] = make_branch(argc - else_at - 1, argv + else_at + 1, *x->inputs);
    // Comes after the branches, since their placeholders may have raised the input count.
    x->proxies = make_proxies(x, x->inputs->count);
    // Created before the left outlet because outlets are added from right to left.
    if (x->branches[0].right_outlet || x->branches[1].right_outlet) x->right_outlet = outlet_new(x, nullptr);
    x->left_outlet = outlet_new(x, nullptr);
    return x;
}

int if_main() {
    then_word = gensym("then");
    else_word = gensym("else");
    out2_word = gensym("out2");
    send_word = gensym("send");
    set_word = gensym("set");
    setup(&if_class, (creator_fn)if_new, (method)if_free, sizeof(t_if), nullptr, A_GIMME, 0);
    add_every_message<if_any>();
    return 0;
}

const ClassEntry entries[] = {
    {"expr", expr_main},
    {"if", if_main},
};

}  // namespace

std::span<const ClassEntry> expr_classes() { return entries; }

}  // namespace sprung::objects
