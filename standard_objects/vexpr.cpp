// vexpr: an expression (as expr's) evaluated item by item over lists: the
// first items of every inlet's list, then the second items, up to the
// shortest list; the results go out as one list, or as one number when
// every inlet holds one number. With `scalarmode 1` a one-item list stands
// against every item of the others.
#include "standard_objects/classes.h"
#include "standard_objects/expression.h"
#include "standard_objects/object_tools.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
struct t_vexpr {
    t_object header;
    void* outlet;
    void** proxies;
    Expression* expression;
    ExprInputs* inputs;
    std::vector<t_atom>* lists;  // one per inlet
    int32_t inlets;
    int32_t max_size;
    int16_t scalar_mode;
};
#pragma pack(pop)

t_class* vexpr_class;

constexpr int32_t kDefaultMaxSize = 256;

void vexpr_evaluate(t_vexpr* x) {
    bool all_single = true;
    long length = -1;
    for (int32_t k = 0; k < x->inlets; ++k) {
        auto size = static_cast<long>(x->lists[k].size());
        all_single = all_single && size == 1;
        if (x->scalar_mode && size == 1) continue;
        length = length < 0 ? size : std::min(length, size);
    }
    if (length < 0) length = 1;
    length = std::min<long>(length, x->max_size);
    if (length == 0) return;
    ScratchAtoms results(length);
    for (long i = 0; i < length; ++i) {
        for (int32_t k = 0; k < x->inlets; ++k) {
            const auto& list = x->lists[k];
            x->inputs->store(k, list.size() == 1 ? list[0] : list[static_cast<std::size_t>(i)]);
        }
        ExprValue value = x->expression->evaluate(*x->inputs);
        if (value.is_float)
            set_float_atom(&results.data()[i], value.real);
        else
            set_int_atom(&results.data()[i], static_cast<long>(value.whole));
    }
    if (all_single) return send_number(x->outlet, results.data());
    outlet_list(x->outlet, symbols().list, static_cast<short>(length), results.data());
}

// Each inlet keeps the list it is given; the left one then evaluates, as
// does a bang there.
void vexpr_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_vexpr*>(object);
    long inlet = proxy_getinlet(object);
    if (in.selector == symbols().bang) return inlet == 0 ? vexpr_evaluate(x) : void();
    if (!is_number_message(in) && in.selector != symbols().list)
        return error("vexpr: doesn't understand \"%s\"", in.selector->s_name);
    if (inlet >= x->inlets) return;
    long count = std::min<long>(in.argc, x->max_size);
    if (count == 0) return;
    x->lists[inlet].assign(in.argv, in.argv + count);
    if (inlet == 0) vexpr_evaluate(x);
}

void vexpr_scalarmode(t_vexpr* x, double on) { x->scalar_mode = on != 0; }
void vexpr_maxsize(t_vexpr* x, double size) { x->max_size = std::clamp(to_int(size), 1, static_cast<int>(kMostAtoms)); }

void vexpr_free(t_vexpr* x) {
    delete x->expression;
    delete[] x->lists;
    free_proxies(x->proxies, x->inlets);
    delete x->inputs;
}

void* vexpr_new(t_symbol*, long argc, t_atom* argv) {
    std::string text = expression_text(argc, argv);
    if (text.find_first_not_of(' ') == std::string::npos) {
        error("vexpr: give it an expression, such as vexpr $f1 * 2");
        return nullptr;
    }
    auto* x = static_cast<t_vexpr*>(newobject(vexpr_class));
    x->inputs = new ExprInputs;
    x->max_size = kDefaultMaxSize;
    try {
        x->expression = new Expression(text, *x->inputs);
    } catch (const std::invalid_argument& e) {
        error("vexpr: %s", e.what());
        freeobject(x);  // through vexpr_free
        return nullptr;
    }
    x->inlets = std::max(x->inputs->count, 1);
    x->lists = new std::vector<t_atom>[x->inlets];
    t_atom zero;
    set_int_atom(&zero, 0);
    for (int32_t k = 0; k < x->inlets; ++k) x->lists[k].assign(1, zero);
    x->proxies = make_proxies(x, x->inlets);
    x->outlet = outlet_new(x, nullptr);
    return x;
}

int vexpr_main() {
    setup(&vexpr_class, (creator_fn)vexpr_new, (method)vexpr_free, sizeof(t_vexpr), nullptr, A_GIMME, 0);
    add_every_message<vexpr_any>();
    addmess((method)vexpr_scalarmode, "scalarmode", A_DEFFLOAT, 0);
    addmess((method)vexpr_maxsize, "maxsize", A_DEFFLOAT, 0);
    return 0;
}

const ClassEntry entries[] = {{"vexpr", vexpr_main}};

}  // namespace

std::span<const ClassEntry> vexpr_classes() { return entries; }

}  // namespace sprung::objects
