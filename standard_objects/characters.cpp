// Text and character codes: itoa (codes to a symbol), atoi (a message to
// its codes, as a list) and spell (a message to its codes, one at a time).
// Codes are Unicode code points unless `utf8 1` makes them UTF-8 bytes.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
struct t_itoa {
    t_object header;
    void** proxies;
    void* outlet;
    int32_t* codes;
    int32_t count;
    int16_t utf8;
};

struct t_atoi {
    t_object header;
    void** proxies;
    void* outlet;
    std::vector<t_atom>* codes;
    int16_t utf8;
};

struct t_spell {
    t_object header;
    void* outlet;
    int32_t min_length;
    int32_t fill;
};
#pragma pack(pop)

t_class* itoa_class;
t_class* atoi_class;
t_class* spell_class;

constexpr long kMostItoaCodes = 256;
constexpr long kCodeInlets = 3;
constexpr int32_t kSpace = 32;

// A code point as UTF-8, into `out`, which has room for 4 bytes; the
// number of bytes. A code that is no character becomes U+FFFD.
int encode_utf8(uint32_t code, char* out) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    if (code < 0x80) return out[0] = static_cast<char>(code), 1;
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (code >> 18));
    out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

// The codes of UTF-8 text, each code point (or each byte) passed to `add`;
// a byte that starts no character is taken as the code it is.
template <class Add>
void for_each_code(std::string_view text, bool bytes, Add add) {
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = bytes || lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + length > text.size()) length = 1;
        uint32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        add(static_cast<int32_t>(code));
        i += length;
    }
}

// The text of an atom as the console shows it.
std::string_view atom_text_into(const t_atom& atom, char (&buffer)[64]) {
    if (atom.a_type == A_SYM) return atom_getsym(&atom)->s_name;
    int length = atom.a_type == A_FLOAT ? std::snprintf(buffer, sizeof buffer, "%g", atom.a_w.w_float)
                                        : std::snprintf(buffer, sizeof buffer, "%ld", atom_getlong(&atom));
    return {buffer, static_cast<std::size_t>(std::max(length, 0))};
}

// ---- itoa

void itoa_send(t_itoa* x) {
    char text[kMostItoaCodes * 4 + 1];
    int length = 0;
    for (int32_t i = 0; i < x->count; ++i) {
        if (x->utf8)
            text[length++] = static_cast<char>(x->codes[i]);
        else
            length += encode_utf8(static_cast<uint32_t>(x->codes[i]), text + length);
    }
    text[length] = '\0';
    t_atom symbol;
    atom_setsym(&symbol, gensym(text));
    outlet_anything(x->outlet, symbols().symbol, 1, &symbol);
}

void itoa_add(t_itoa* x, const Incoming& in) {
    for (long i = 0; i < in.argc && x->count < kMostItoaCodes; ++i)
        if (in.argv[i].a_type != A_SYM) x->codes[x->count++] = to_int(atom_getfloat(&in.argv[i]));
}

// Left: the codes replace those kept and go out as one symbol; middle: they
// are added; right: they replace, without output.
void itoa_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_itoa*>(object);
    long inlet = proxy_getinlet(object);
    if (in.selector == symbols().bang) return inlet == 0 ? itoa_send(x) : void();
    if (!is_number_message(in) && in.selector != symbols().list)
        return error("itoa: takes character codes, not \"%s\"", in.selector->s_name);
    if (inlet != 1) x->count = 0;
    itoa_add(x, in);
    if (inlet == 0) itoa_send(x);
}

void itoa_clear(t_itoa* x) { x->count = 0; }
void itoa_utf8(t_itoa* x, double on) { x->utf8 = on != 0; }

void* itoa_new() {
    auto* x = static_cast<t_itoa*>(newobject(itoa_class));
    x->proxies = make_proxies(x, kCodeInlets);
    x->outlet = outlet_new(x, nullptr);
    x->codes = new int32_t[kMostItoaCodes];
    return x;
}

void itoa_free(t_itoa* x) {
    free_proxies(x->proxies, kCodeInlets);
    delete[] x->codes;
}

int itoa_main() {
    setup(&itoa_class, (creator_fn)itoa_new, (method)itoa_free, sizeof(t_itoa), nullptr, 0);
    add_every_message<itoa_any>();
    addmess((method)itoa_clear, "clear", 0);
    addmess((method)itoa_utf8, "utf8", A_DEFFLOAT, 0);
    return 0;
}

// ---- atoi

void atoi_send(t_atoi* x) {
    auto& codes = *x->codes;
    if (codes.empty() || !fits_one_message(static_cast<long>(codes.size()))) return;
    send_items(x->outlet, static_cast<long>(codes.size()), codes.data());
}

// The codes of every item, a space between items; codes added at the
// middle inlet follow those kept with nothing between.
void atoi_add(t_atoi* x, const Incoming& in) {
    auto& codes = *x->codes;
    char buffer[64];
    for (long i = 0, count = item_count(in); i < count; ++i) {
        if (i > 0) codes.push_back({}), set_int_atom(&codes.back(), kSpace);
        t_atom item = item_at(in, i);
        for_each_code(atom_text_into(item, buffer), x->utf8, [&](int32_t code) {
            codes.push_back({});
            set_int_atom(&codes.back(), code);
        });
    }
}

// Left: replace and send the codes; middle: add; right: replace, no
// output. A bang at the left sends them; at the right it is the word bang.
void atoi_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_atoi*>(object);
    long inlet = proxy_getinlet(object);
    if (in.selector == symbols().bang && inlet == 0) return atoi_send(x);
    if (inlet != 1) x->codes->clear();
    if (in.selector == symbols().bang) {
        t_atom word;
        atom_setsym(&word, symbols().bang);
        atoi_add(x, {symbols().symbol, 1, &word, 0});
    } else {
        atoi_add(x, in);
    }
    if (inlet == 0) atoi_send(x);
}

void atoi_clear(t_atoi* x, t_symbol* selector, long, t_atom*) {
    if (proxy_getinlet(&x->header) == 0) return x->codes->clear();
    // At the other inlets `clear` is a word like any other.
    t_atom word;
    atom_setsym(&word, selector);
    atoi_any(&x->header, {symbols().symbol, 1, &word, 0});
}

void atoi_utf8(t_atoi* x, double on) { x->utf8 = on != 0; }

void* atoi_new() {
    auto* x = static_cast<t_atoi*>(newobject(atoi_class));
    x->proxies = make_proxies(x, kCodeInlets);
    x->outlet = outlet_new(x, "list");
    x->codes = new std::vector<t_atom>();
    return x;
}

void atoi_free(t_atoi* x) {
    free_proxies(x->proxies, kCodeInlets);
    delete x->codes;
}

int atoi_main() {
    setup(&atoi_class, (creator_fn)atoi_new, (method)atoi_free, sizeof(t_atoi), nullptr, 0);
    add_every_message<atoi_any>();
    addmess((method)atoi_clear, "clear", A_GIMME, 0);
    addmess((method)atoi_utf8, "utf8", A_DEFFLOAT, 0);
    return 0;
}

// ---- spell: one code at a time; each item filled to the least length
// after its own codes.

void spell_item(t_spell* x, const t_atom& item) {
    char buffer[64];
    int32_t sent = 0;
    for_each_code(atom_text_into(item, buffer), false, [&](int32_t code) {
        outlet_int(x->outlet, code);
        ++sent;
    });
    for (; sent < x->min_length; ++sent) outlet_int(x->outlet, x->fill);
}

// An int or a symbol is spelled; in a list only the ints are, in a message
// starting with a word its words and ints; a space between items.
void spell_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_spell*>(object);
    if (in.selector == symbols().bang) return error("spell: doesn't understand \"bang\"");
    if (in.selector == symbols().float_) {
        t_atom whole;
        set_int_atom(&whole, to_int(in.number));
        return spell_item(x, whole);
    }
    bool words = selector_is_item(in) || in.selector == symbols().symbol;
    bool first = true;
    for (long i = 0, count = item_count(in); i < count; ++i) {
        t_atom item = item_at(in, i);
        if (item.a_type == A_FLOAT || (item.a_type == A_SYM && !words)) continue;
        if (!first) outlet_int(x->outlet, kSpace);
        first = false;
        spell_item(x, item);
    }
}

// spell LENGTH FILL: a negative fill fills with 0.
void* spell_new(t_symbol*, long argc, t_atom* argv) {
    auto* x = static_cast<t_spell*>(newobject(spell_class));
    x->outlet = outlet_new(x, "int");
    x->min_length = argc > 0 ? std::max(0, to_int(atom_getfloat(&argv[0]))) : 0;
    x->fill = argc > 1 ? to_int(atom_getfloat(&argv[1])) : kSpace;
    if (x->fill < 0) x->fill = 0;
    return x;
}

int spell_main() {
    setup(&spell_class, (creator_fn)spell_new, nullptr, sizeof(t_spell), nullptr, A_GIMME, 0);
    add_every_message<spell_any>();
    return 0;
}

const ClassEntry entries[] = {{"itoa", itoa_main}, {"atoi", atoi_main}, {"spell", spell_main}};

}  // namespace

std::span<const ClassEntry> character_classes() { return entries; }

}  // namespace sprung::objects
