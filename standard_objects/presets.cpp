// The objects that store and recall settings: pattr, autopattr,
// pattrstorage and the preset box. pattr holds one value and restores what
// the patch saved for it at load; the others are accepted and do nothing
// headless, since the settings they recall are those of the host's windows
// and of stored files.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include <algorithm>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
// pattr: the last message it got, as items.
struct t_pattr {
    t_object header;
    void* outlets[3];  // the value, then the binding's replies
    t_atom* items;
    int32_t count;
    int32_t capacity;
    int32_t restored;  // a saved value waits to be sent at load
};

// autopattr, pattrstorage and preset: outlets for the cords of a saved
// patch, and nothing to send.
struct t_settings_store {
    t_object header;
    void* outlets[5];
};
#pragma pack(pop)

t_class* pattr_class;
t_class* autopattr_class;
t_class* pattrstorage_class;
t_class* preset_class;

void* pattr_new(t_symbol*, long, t_atom*) {
    auto* x = static_cast<t_pattr*>(newobject(pattr_class));
    for (long i = 2; i >= 0; --i) x->outlets[i] = outlet_new(x, nullptr);
    return x;
}

void pattr_free(t_pattr* x) { delete[] x->items; }

// Storage grows only when a longer value comes.
void pattr_store(t_pattr* x, const Incoming& in) {
    long count = item_count(in);
    if (count > x->capacity) {
        delete[] x->items;
        x->items = new t_atom[count];
        x->capacity = static_cast<int32_t>(count);
    }
    for (long i = 0; i < count; ++i) x->items[i] = item_at(in, i);
    x->count = static_cast<int32_t>(count);
}

void pattr_bang(t_pattr* x) {
    if (x->count > 0) send_items(x->outlets[0], x->count, x->items);
}

void pattr_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_pattr*>(object);
    if (in.selector == symbols().bang) return pattr_bang(x);
    pattr_store(x, in);
    pattr_bang(x);
}

// The value the patch saved: stored now, sent at load.
void pattr_restore(t_pattr* x, t_symbol*, long argc, t_atom* argv) {
    pattr_store(x, message_of_items(argc, argv));
    x->restored = 1;
}

void pattr_loadbang(t_pattr* x) {
    if (x->restored) pattr_bang(x);
}

void pattr_set(t_pattr* x, t_symbol*, long argc, t_atom* argv) { pattr_store(x, message_of_items(argc, argv)); }

int pattr_main() {
    setup(&pattr_class, (creator_fn)pattr_new, (method)pattr_free, sizeof(t_pattr), nullptr, A_GIMME, 0);
    add_every_message<pattr_any>();
    addmess((method)pattr_set, "set", A_GIMME, 0);
    addmess((method)pattr_restore, "restore", A_GIMME, 0);
    addmess((method)pattr_loadbang, "loadbang", 0);
    return 0;
}

template <t_class** Slot, long Outlets>
void* settings_store_new(t_symbol*, long, t_atom*) {
    auto* x = static_cast<t_settings_store*>(newobject(*Slot));
    for (long i = Outlets - 1; i >= 0; --i) x->outlets[i] = outlet_new(x, nullptr);
    return x;
}

void settings_store_any(t_object*, const Incoming&) {}

// A preset number recalls settings the host stored with the patch's boxes;
// there is nothing to recall here, and the line says so.
void preset_recall(t_object*, const Incoming& in) {
    if (is_number_message(in) || in.selector == symbols().bang)
        error("preset: recalling a preset is not supported here; the boxes keep their values");
}

template <t_class** Slot, long Outlets, IncomingHandler H>
int settings_store_main() {
    setup(Slot, (creator_fn)settings_store_new<Slot, Outlets>, nullptr, sizeof(t_settings_store), nullptr, A_GIMME,
          0);
    add_every_message<H>();
    return 0;
}

const ClassEntry entries[] = {
    {"pattr", pattr_main},
    {"autopattr", settings_store_main<&autopattr_class, 4, settings_store_any>},
    {"pattrstorage", settings_store_main<&pattrstorage_class, 5, settings_store_any>},
    {"preset", settings_store_main<&preset_class, 4, preset_recall>},
};

}  // namespace

std::span<const ClassEntry> preset_classes() { return entries; }

}  // namespace sprung::objects
