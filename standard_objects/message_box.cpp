// The message box: its contents go out when it gets a message, with `$1` …
// `$9` replaced by the items of that message, or of an earlier one for an
// item it lacks (0 before any). Commas split the contents into
// messages sent one after the other; after a semicolon, the first word of
// each part names where the rest goes, as a send to that name.
#include "standard_objects/classes.h"
#include "standard_objects/message_text.h"
#include "standard_objects/object_tools.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace sprung::objects {
namespace {

// The contents, counted: an output that is running keeps the contents it
// started with while a "set" that it caused replaces them.
struct Contents {
    long refs;
    long count;
    MessageItem* items;
};

#pragma pack(push, 2)
struct t_message_box {
    t_object header;
    void* outlet;
    void* proxy;
    Contents* contents;
    t_atom arguments[9];  // what `$1` … `$9` stand for: the last item n received
};
#pragma pack(pop)

t_class* message_class;

Contents* contents_of(long count) {
    return new Contents{1, count, count > 0 ? new MessageItem[count] : nullptr};
}

void release(Contents* contents) {
    if (--contents->refs > 0) return;
    delete[] contents->items;
    delete contents;
}

void replace_contents(t_message_box* x, Contents* contents) {
    release(x->contents);
    x->contents = contents;
}

// Contents made of an old part and new atoms, before or after it.
void join_contents(t_message_box* x, long kept, const MessageItem* old, long argc, const t_atom* argv,
                   bool atoms_first) {
    Contents* joined = contents_of(kept + argc);
    MessageItem* atoms_at = joined->items + (atoms_first ? 0 : kept);
    std::copy(old, old + kept, joined->items + (atoms_first ? argc : 0));
    for (long i = 0; i < argc; ++i) atoms_at[i] = {argv[i]};
    replace_contents(x, joined);
}

void message_set(t_message_box* x, t_symbol*, long argc, t_atom* argv) {
    join_contents(x, 0, nullptr, argc, argv, false);
}

void message_append(t_message_box* x, t_symbol*, long argc, t_atom* argv) {
    join_contents(x, x->contents->count, x->contents->items, argc, argv, false);
}

void message_prepend(t_message_box* x, t_symbol*, long argc, t_atom* argv) {
    join_contents(x, x->contents->count, x->contents->items, argc, argv, true);
}

// Each `$n` keeps its value until a message with an item n comes.
void keep_arguments(t_message_box* x, const Incoming& in) {
    long count = std::min<long>(item_count(in), std::size(x->arguments));
    for (long i = 0; i < count; ++i) x->arguments[i] = item_at(in, i);
}

// One part of the contents: to the outlet, or after a semicolon to a name.
// `name` is the name of this semicolon's parts once its first part gave it.
void send_part(t_message_box* x, bool to_name, t_symbol*& name, long count, t_atom* atoms) {
    if (count == 0) return;
    if (!to_name) return send_items(x->outlet, count, atoms);
    if (!name) {
        if (atoms[0].a_type != A_SYM) {
            error("message: a send after ';' starts with a name, not %g", atom_getfloat(&atoms[0]));
            return;
        }
        name = atom_getsym(&atoms[0]);
        ++atoms;
        --count;
    }
    send_items_to_name(name, count, atoms);
}

void message_output(t_message_box* x, const Incoming& in) {
    keep_arguments(x, in);
    // A send may replace the contents; they are let go of even when a
    // stopped run unwinds the send.
    std::unique_ptr<Contents, void (*)(Contents*)> held(x->contents, release);
    ++held->refs;
    Contents* contents = held.get();
    ScratchAtoms scratch(contents->count);
    t_atom* atoms = scratch.data();
    long count = 0;
    bool to_name = false;
    t_symbol* name = nullptr;
    for (long i = 0; i <= contents->count; ++i) {
        // The end of the contents closes the last part as a comma would.
        const MessageItem end = MessageItem::of(MessageItem::Kind::comma);
        const MessageItem& item = i < contents->count ? contents->items[i] : end;
        switch (item.kind()) {
        case MessageItem::Kind::atom: atoms[count++] = item.atom; break;
        case MessageItem::Kind::argument: atoms[count++] = x->arguments[item.atom.a_w.w_long - 1]; break;
        case MessageItem::Kind::comma:
        case MessageItem::Kind::semicolon:
            send_part(x, to_name, name, count, atoms);
            count = 0;
            if (item.kind() == MessageItem::Kind::semicolon) {
                to_name = true;
                name = nullptr;
            }
            break;
        }
    }
}

// The right inlet sets the contents to whatever comes, without output.
void message_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_message_box*>(object);
    if (proxy_getinlet(object) == 0) return message_output(x, in);
    ScratchAtoms items(item_count(in));
    for (long i = 0; i < item_count(in); ++i) items.data()[i] = item_at(in, i);
    message_set(x, nullptr, item_count(in), items.data());
}

// "setargs ...": the values of `$1` … from the items, nothing sent.
void message_setargs(t_message_box* x, t_symbol*, long argc, t_atom* argv) {
    keep_arguments(x, {symbols().list, argc, argv, 0});
}

// A setting of the box (colours, font, style, how it reads what it gets):
// nothing to show here, and the contents are not sent.
void message_attribute(t_message_box*, t_symbol*, long, t_atom*) {}

// set, append, prepend, setargs and the settings act at the left inlet; at
// the right one they are contents like any other message.
template <void (*Edit)(t_message_box*, t_symbol*, long, t_atom*)>
void message_edit(t_message_box* x, t_symbol* selector, long argc, t_atom* argv) {
    if (proxy_getinlet(&x->header) == 0) return Edit(x, selector, argc, argv);
    message_any(&x->header, incoming(selector, argc, argv));
}

// The contents a box's text gives; null, once said, when they are more
// than one message carries.
Contents* contents_of_text(std::string_view text) {
    std::vector<MessageItem> items = parse_message_text(text);
    if (static_cast<long>(items.size()) > kMostMessageAtoms) {
        error("message: %zu items, more than the %ld that one message carries", items.size(), kMostMessageAtoms);
        return nullptr;
    }
    Contents* parsed = contents_of(static_cast<long>(items.size()));
    std::copy(items.begin(), items.end(), parsed->items);
    return parsed;
}

// Made with the box's text as one symbol, or with atoms taken as they are.
void* message_new(t_symbol*, long argc, t_atom* argv) {
    const bool from_text = argc == 1 && argv[0].a_type == A_SYM;
    Contents* contents = from_text ? contents_of_text(atom_getsym(&argv[0])->s_name) : contents_of(0);
    if (!contents) return nullptr;
    auto* x = static_cast<t_message_box*>(newobject(message_class));
    x->proxy = proxy_new(x, 1, nullptr);
    x->outlet = outlet_new(x, nullptr);
    x->contents = contents;
    for (t_atom& argument : x->arguments) atom_setlong(&argument, 0);
    if (!from_text) message_set(x, nullptr, argc, argv);
    return x;
}

void message_free(t_message_box* x) {
    release(x->contents);
    freeobject(x->proxy);
}

int message_main() {
    setup(&message_class, (creator_fn)message_new, (method)message_free, sizeof(t_message_box), nullptr,
          A_GIMME, 0);
    add_every_message<message_any>();
    addmess((method)message_edit<message_set>, "set", A_GIMME, 0);
    addmess((method)message_edit<message_append>, "append", A_GIMME, 0);
    addmess((method)message_edit<message_prepend>, "prepend", A_GIMME, 0);
    addmess((method)message_edit<message_setargs>, "setargs", A_GIMME, 0);
    for (const char* setting : {"bgfillcolor", "bgcolor", "bgcolor2", "textcolor", "textcolor_inverse", "fontname",
                                "fontsize", "fontface", "textjustification", "style", "convertobj", "parseobj",
                                "dontreplace"})
        addmess((method)message_edit<message_attribute>, setting, A_GIMME, 0);
    return 0;
}

const ClassEntry entries[] = {{"message", message_main}};

}  // namespace

std::span<const ClassEntry> message_box_classes() { return entries; }

// The text is read here rather than handed to the creator as a symbol, which
// would keep a copy of it for as long as the process runs.
t_object_info* make_message_box(Kernel& kernel, std::string_view text) {
    std::unique_ptr<Contents, void (*)(Contents*)> parsed(contents_of_text(text), release);
    if (!parsed) throw KernelError("message: could not create the object from its arguments");
    t_object_info* box = kernel.create("message", {});
    replace_contents(reinterpret_cast<t_message_box*>(record(box)), parsed.release());
    return box;
}

}  // namespace sprung::objects
