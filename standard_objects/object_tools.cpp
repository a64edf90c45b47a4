#include "standard_objects/object_tools.h"

namespace sprung::objects {
namespace {

bool selector_is_item(const Incoming& message) {
    const Symbols& sym = symbols();
    return message.selector != sym.bang && message.selector != sym.list && message.selector != sym.symbol &&
           !is_number_message(message);
}

}  // namespace

Incoming incoming(t_symbol* selector, long argc, t_atom* argv) {
    Incoming message{selector, argc, argv, 0};
    if (is_number_message(message) && argc > 0) message.number = atom_getfloat(argv);
    return message;
}

long item_count(const Incoming& message) { return message.argc + (selector_is_item(message) ? 1 : 0); }

t_atom item_at(const Incoming& message, long index) {
    if (!selector_is_item(message)) return message.argv[index];
    if (index > 0) return message.argv[index - 1];
    t_atom selector;
    atom_setsym(&selector, message.selector);
    return selector;
}

bool fits_one_message(long count) {
    if (count <= kMostMessageAtoms) return true;
    error("a message of %ld atoms is not sent: one message carries at most %ld", count, kMostMessageAtoms);
    return false;
}

void send_incoming(void* outlet, const Incoming& message) {
    const Symbols& sym = symbols();
    if (!fits_one_message(message.argc)) return;
    if (message.selector == sym.bang && message.argc == 0)
        outlet_bang(outlet);
    else if (message.selector == sym.float_)
        outlet_float(outlet, message.number);
    else if (message.selector == sym.int_)
        outlet_int(outlet, to_int(message.number));
    else if (message.selector == sym.list)
        outlet_list(outlet, sym.list, static_cast<short>(message.argc), message.argv);
    else
        outlet_anything(outlet, message.selector, static_cast<short>(message.argc), message.argv);
}

Incoming message_of_items(long count, t_atom* items) {
    const Symbols& sym = symbols();
    if (count == 0) return {sym.bang, 0, items, 0};
    // `float 0.5` and `int 3` are the number messages they spell.
    if (items[0].a_type == A_SYM) return incoming(atom_getsym(&items[0]), count - 1, items + 1);
    if (count > 1) return {sym.list, count, items, 0};
    return {items[0].a_type == A_FLOAT ? sym.float_ : sym.int_, 1, items, atom_getfloat(&items[0])};
}

void send_items(void* outlet, long count, t_atom* items) { send_incoming(outlet, message_of_items(count, items)); }

void send_items_to_name(t_symbol* name, long count, t_atom* items) {
    Incoming message = message_of_items(count, items);
    if (!fits_one_message(message.argc)) return;
    name_send(name, message.selector, static_cast<short>(message.argc), message.argv);
}

bool same_atom(const t_atom& a, const t_atom& b) {
    if ((a.a_type == A_SYM) != (b.a_type == A_SYM)) return false;
    if (a.a_type == A_SYM) return a.a_w.w_sym == b.a_w.w_sym;
    return atom_getfloat(&a) == atom_getfloat(&b);
}

bool fits_in_message(const char* object, long count) {
    if (count <= kMostAtoms) return true;
    error("%s: a message holds %ld items at the most, not %ld; the message is dropped", object, kMostAtoms, count);
    return false;
}

void send_list_items(void* outlet, long count, t_atom* items) {
    if (count == 1 && items[0].a_type == A_SYM) return outlet_anything(outlet, symbols().symbol, 1, items);
    send_items(outlet, count, items);
}

ScratchAtoms::ScratchAtoms(long count) : data_(on_stack_) {
    if (count > kOnStack) {
        on_heap_ = std::make_unique<t_atom[]>(count);
        data_ = on_heap_.get();
    }
}

void** make_outlets(void* object, long count) {
    auto** outlets = new void*[count];
    for (long i = count - 1; i >= 0; --i) outlets[i] = outlet_new(object, nullptr);
    return outlets;
}

void** make_proxies(void* object, long count) {
    if (count < 2) return nullptr;
    auto** proxies = new void*[count - 1];
    // Right to left: each new inlet goes left of those made before it.
    for (long inlet = count - 1; inlet >= 1; --inlet) proxies[inlet - 1] = proxy_new(object, inlet, nullptr);
    return proxies;
}

void free_proxies(void** proxies, long count) {
    if (!proxies) return;
    for (long inlet = 1; inlet < count; ++inlet) freeobject(proxies[inlet - 1]);
    delete[] proxies;
}

}  // namespace sprung::objects
