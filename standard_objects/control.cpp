// Objects that start, end and sequence things: loadbang, loadmess,
// closebang, freebang, bangbang/b, onebang, defer, deferlow, patcherargs and
// thispatcher.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"
#include "standard_objects/standard_objects.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace sprung::objects {
namespace {

// Messages waiting for the end of the current event.
struct Queue {
    std::vector<t_symbol*> selectors;
    std::vector<long> counts;
    std::vector<t_atom> atoms;
};

#pragma pack(push, 2)
// loadbang, closebang and freebang.
struct t_signal_bang {
    t_object header;
    void* outlet;
};

struct t_loadmess {
    t_object header;
    void* outlet;
    t_atom* message;
    t_clock* clock;  // made when `defer 1` asks for one
    int32_t count;
    int16_t deferred;
};

struct t_bangbang {
    t_object header;
    void** outlets;
    int32_t count;
};

struct t_onebang {
    t_object header;
    void* pass_outlet;
    void* blocked_outlet;
    void* proxy;
    int16_t armed;
};

struct t_defer {
    t_object header;
    void* outlet;
    t_clock* clock;  // made with the first message, so that a patch that only
                     // defers still runs by steps
    Queue* waiting;
    Queue* sending;
};

struct t_patcherargs {
    t_object header;
    void* arguments_outlet;
    void* attributes_outlet;
    std::vector<t_atom>* arguments;
    std::vector<std::vector<t_atom>>* attributes;  // each: name, values...
};

struct t_thispatcher {
    t_object header;
    void* outlet;
    void* path_outlet;
};
#pragma pack(pop)

t_class* loadbang_class;
t_class* closebang_class;
t_class* freebang_class;
t_class* loadmess_class;
t_class* bangbang_class;
t_class* b_class;
t_class* onebang_class;
t_class* defer_class;
t_class* deferlow_class;
t_class* patcherargs_class;
t_class* thispatcher_class;
t_symbol* done_symbol;

constexpr long kDefaultBangs = 2;

// loadbang, closebang and freebang bang when they get bang, and when they
// get their own name: a loadbang given `loadbang` fires again. The runner
// sends "closebang" and then "freebang" when the run ends.
void signal_bang(t_signal_bang* x) { outlet_bang(x->outlet); }

template <t_class** Slot>
void* signal_bang_new() {
    auto* x = static_cast<t_signal_bang*>(newobject(*Slot));
    x->outlet = outlet_new(x, "bang");
    return x;
}

template <t_class** Slot>
int signal_bang_main() {
    setup(Slot, (creator_fn)signal_bang_new<Slot>, nullptr, sizeof(t_signal_bang), nullptr, 0);
    addbang((method)signal_bang);
    if (Slot == &loadbang_class) addmess((method)signal_bang, "loadbang", 0);
    if (Slot == &closebang_class) addmess((method)signal_bang, "closebang", 0);
    if (Slot == &freebang_class) addmess((method)signal_bang, "freebang", 0);
    return 0;
}

// Deliveries from the low-priority queue are running (what defer, deferlow
// and a deferred loadmess send): what they send does not come from the
// scheduler, although a clock carries it here.
int low_priority_deliveries = 0;

struct LowPriorityDelivery {
    LowPriorityDelivery() { ++low_priority_deliveries; }
    ~LowPriorityDelivery() { --low_priority_deliveries; }
};

bool from_scheduler() { return in_scheduler() != 0 && low_priority_deliveries == 0; }

// loadmess MESSAGE...: sends its message when the patch loads and on bang;
// with `defer 1`, after the load is over.
void loadmess_send(t_loadmess* x) { send_items(x->outlet, x->count, x->message); }

void loadmess_deferred(t_loadmess* x) {
    LowPriorityDelivery delivering;
    loadmess_send(x);
}

void loadmess_load(t_loadmess* x) {
    if (x->deferred && x->clock)
        clock_fdelay(x->clock, 0);
    else
        loadmess_send(x);
}

void loadmess_set(t_loadmess* x, t_symbol*, long argc, t_atom* argv) {
    delete[] x->message;
    x->message = new t_atom[std::max<long>(argc, 1)];
    std::copy(argv, argv + argc, x->message);
    x->count = static_cast<int32_t>(argc);
}

void loadmess_defer(t_loadmess* x, double on) {
    x->deferred = on != 0;
    if (x->deferred && !x->clock) x->clock = clock_new(x, (method)loadmess_deferred);
}

void* loadmess_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_loadmess*>(newobject(loadmess_class));
    x->outlet = outlet_new(x, nullptr);
    loadmess_set(x, nullptr, argc, argv);
    return x;
}

void loadmess_free(t_loadmess* x) {
    if (x->clock) freeobject(x->clock);
    delete[] x->message;
}

int loadmess_main() {
    setup(&loadmess_class, (creator_fn)loadmess_new, (method)loadmess_free, sizeof(t_loadmess), nullptr, A_GIMME, 0);
    addbang((method)loadmess_send);
    addmess((method)loadmess_load, "loadbang", 0);
    addmess((method)loadmess_set, "set", A_GIMME, 0);
    addmess((method)loadmess_defer, "defer", A_DEFFLOAT, 0);
    return 0;
}

// bangbang N (b N): any message makes N bangs, right outlet first.
void bangbang_any(t_object* object, const Incoming&) {
    auto* x = reinterpret_cast<t_bangbang*>(object);
    for (int32_t i = x->count - 1; i >= 0; --i) outlet_bang(x->outlets[i]);
}

template <t_class** Slot>
void* bangbang_new(t_symbol*, long argc, t_atom* argv) {
    long count = argc > 0 ? to_int(atom_getfloat(argv)) : kDefaultBangs;
    // As many outlets as a trigger can have: the count is not a request for
    // any amount of memory.
    if (count > kMostMessageAtoms) {
        error("bangbang: %ld outlets at the most, not %ld", kMostMessageAtoms, count);
        return nullptr;
    }
    auto* x = static_cast<t_bangbang*>(newobject(*Slot));
    x->count = static_cast<int32_t>(std::max<long>(count, 1));
    x->outlets = make_outlets(x, x->count);
    return x;
}

void bangbang_free(t_bangbang* x) { delete[] x->outlets; }

template <t_class** Slot>
int bangbang_main() {
    setup(Slot, (creator_fn)bangbang_new<Slot>, (method)bangbang_free, sizeof(t_bangbang), nullptr, A_GIMME, 0);
    add_every_message<bangbang_any>();
    return 0;
}

// onebang: a left message passes as a bang (left outlet) once after each
// right message; the others come out of the right outlet.
void onebang_any(t_object* object, const Incoming&) {
    auto* x = reinterpret_cast<t_onebang*>(object);
    if (proxy_getinlet(object) == 1) {
        x->armed = 1;
        return;
    }
    if (!x->armed) return outlet_bang(x->blocked_outlet);
    x->armed = 0;
    outlet_bang(x->pass_outlet);
}

void onebang_stop(t_onebang* x) { x->armed = 0; }

void* onebang_new(double armed) {
    auto* x = static_cast<t_onebang*>(newobject(onebang_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->blocked_outlet = outlet_new(x, "bang");
    x->pass_outlet = outlet_new(x, "bang");
    x->armed = armed != 0;
    return x;
}

void onebang_free(t_onebang* x) { freeobject(x->proxy); }

int onebang_main() {
    setup(&onebang_class, (creator_fn)onebang_new, (method)onebang_free, sizeof(t_onebang), nullptr, A_DEFFLOAT, 0);
    add_every_message<onebang_any>();
    addmess((method)onebang_stop, "stop", 0);
    return 0;
}

// defer and deferlow pass each message on once the current event is over,
// at the same logical time: deferlow in arrival order, defer newest first
// (the head of the host's low-priority queue). defer passes at once a
// message that does not come from the scheduler (the load, a click, a
// step).
void defer_tick(t_defer* x) {
    LowPriorityDelivery delivering;
    std::swap(x->waiting, x->sending);
    Queue& queue = *x->sending;
    for (std::size_t i = 0, at = 0; i < queue.selectors.size(); at += queue.counts[i], ++i)
        send_incoming(x->outlet, incoming(queue.selectors[i], queue.counts[i], queue.atoms.data() + at));
    queue.selectors.clear();
    queue.counts.clear();
    queue.atoms.clear();
}

template <bool at_head>
void defer_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_defer*>(object);
    if (at_head && !from_scheduler()) return send_incoming(x->outlet, in);
    Queue& queue = *x->waiting;
    if (!x->clock) x->clock = clock_new(x, (method)defer_tick);
    if (queue.selectors.empty()) clock_fdelay(x->clock, 0);
    if (at_head) {
        queue.selectors.insert(queue.selectors.begin(), in.selector);
        queue.counts.insert(queue.counts.begin(), in.argc);
        queue.atoms.insert(queue.atoms.begin(), in.argv, in.argv + in.argc);
    } else {
        queue.selectors.push_back(in.selector);
        queue.counts.push_back(in.argc);
        queue.atoms.insert(queue.atoms.end(), in.argv, in.argv + in.argc);
    }
}

template <t_class** Slot>
void* defer_new() {
    auto* x = static_cast<t_defer*>(newobject(*Slot));
    x->outlet = outlet_new(x, nullptr);
    x->waiting = new Queue;
    x->sending = new Queue;
    return x;
}

void defer_free(t_defer* x) {
    if (x->clock) freeobject(x->clock);
    delete x->waiting;
    delete x->sending;
}

template <t_class** Slot>
int defer_main() {
    setup(Slot, (creator_fn)defer_new<Slot>, (method)defer_free, sizeof(t_defer), nullptr, 0);
    add_every_message<defer_any<Slot == &defer_class>>();
    return 0;
}

// patcherargs: the arguments of the patch it is in, or its own as defaults,
// out of the left outlet; then each `@name values` out of the right outlet,
// then `done`. A patch run on its own has no arguments.
void patcherargs_send(t_patcherargs* x) {
    if (!x->arguments->empty())
        send_items(x->arguments_outlet, static_cast<long>(x->arguments->size()), x->arguments->data());
    for (std::vector<t_atom>& attribute : *x->attributes)
        send_items(x->attributes_outlet, static_cast<long>(attribute.size()), attribute.data());
    outlet_anything(x->attributes_outlet, done_symbol, 0, nullptr);
}

// `name values...`: an attribute default, as the loader hands on `@name`.
void patcherargs_attribute(t_patcherargs* x, t_symbol* name, long argc, t_atom* argv) {
    std::vector<t_atom>& attribute = x->attributes->emplace_back(argv, argv + argc);
    t_atom name_atom;
    atom_setsym(&name_atom, name);
    attribute.insert(attribute.begin(), name_atom);
}

void* patcherargs_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_patcherargs*>(newobject(patcherargs_class));
    x->attributes_outlet = outlet_new(x, nullptr);
    x->arguments_outlet = outlet_new(x, nullptr);
    x->arguments = new std::vector<t_atom>;
    x->attributes = new std::vector<std::vector<t_atom>>;
    long i = 0;
    auto is_attribute_name = [&](long at) {
        return argv[at].a_type == A_SYM && atom_getsym(&argv[at])->s_name[0] == '@';
    };
    for (; i < argc && !is_attribute_name(i); ++i) x->arguments->push_back(argv[i]);
    while (i < argc) {
        long name = i++;
        while (i < argc && !is_attribute_name(i)) ++i;
        patcherargs_attribute(x, gensym(atom_getsym(&argv[name])->s_name + 1), i - name - 1, argv + name + 1);
    }
    return x;
}

void patcherargs_free(t_patcherargs* x) {
    delete x->arguments;
    delete x->attributes;
}

int patcherargs_main() {
    done_symbol = gensym("done");
    setup(&patcherargs_class, (creator_fn)patcherargs_new, (method)patcherargs_free, sizeof(t_patcherargs), nullptr,
          A_GIMME, 0);
    addbang((method)patcherargs_send);
    addmess((method)patcherargs_send, "loadbang", 0);
    addmess((method)patcherargs_attribute, "anything", A_GIMME, 0);
    return 0;
}

// thispatcher: `loadbang` and `path` go to whoever loaded the patch; the
// rest of what it is told is about windows and editing, which a run without
// a screen does not have, and it takes it quietly.
void thispatcher_any(t_object*, const Incoming&) {}

std::unordered_map<const Kernel*, PatcherServices>& patcher_services() {
    static std::unordered_map<const Kernel*, PatcherServices> services;
    return services;
}

const PatcherServices* current_patcher_services() {
    auto found = patcher_services().find(Kernel::current());
    return found == patcher_services().end() ? nullptr : &found->second;
}

void thispatcher_loadbang(t_thispatcher* x) {
    if (const PatcherServices* services = current_patcher_services(); services && services->reload)
        services->reload(x->header.o_info);
}

// The folder as one symbol out of the right outlet.
void thispatcher_path(t_thispatcher* x) {
    const PatcherServices* services = current_patcher_services();
    if (!services || !services->folder) return;
    t_atom folder;
    atom_setsym(&folder, gensym(services->folder(x->header.o_info).c_str()));
    outlet_anything(x->path_outlet, symbols().symbol, 1, &folder);
}

void* thispatcher_new(t_symbol*, long, t_atom*) {
    auto* x = static_cast<t_thispatcher*>(newobject(thispatcher_class));
    x->path_outlet = outlet_new(x, nullptr);
    x->outlet = outlet_new(x, nullptr);
    return x;
}

int thispatcher_main() {
    setup(&thispatcher_class, (creator_fn)thispatcher_new, nullptr, sizeof(t_thispatcher), nullptr, A_GIMME, 0);
    add_every_message<thispatcher_any>();
    addmess((method)thispatcher_loadbang, "loadbang", 0);
    addmess((method)thispatcher_path, "path", 0);
    return 0;
}

const ClassEntry entries[] = {
    {"loadbang", signal_bang_main<&loadbang_class>},
    {"closebang", signal_bang_main<&closebang_class>},
    {"freebang", signal_bang_main<&freebang_class>},
    {"loadmess", loadmess_main},
    {"bangbang", bangbang_main<&bangbang_class>},
    {"b", bangbang_main<&b_class>},
    {"onebang", onebang_main},
    {"defer", defer_main<&defer_class>},
    {"deferlow", defer_main<&deferlow_class>},
    {"patcherargs", patcherargs_main},
    {"thispatcher", thispatcher_main},
};

}  // namespace

std::span<const ClassEntry> control_classes() { return entries; }

}  // namespace sprung::objects

namespace sprung {

void set_patcher_services(Kernel& kernel, PatcherServices services) {
    objects::patcher_services()[&kernel] = std::move(services);
}

void clear_patcher_services(Kernel& kernel) { objects::patcher_services().erase(&kernel); }

}  // namespace sprung

