// Objects that turn messages into text and back: sprintf, tosymbol,
// fromsymbol and regexp.
#include "standard_objects/classes.h"
#include "standard_objects/object_tools.h"

#include "sprung/kernel.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace sprung::objects {
namespace {

// The kind of value a conversion reads. It decides what an inlet holds at the start and how
// sprintf_send converts it; %c counts as an integer.
enum class Code : int16_t { integer, real, text };

// A piece of a regexp substitution: literal text, or the text of a group.
struct Piece {
    std::string text;
    int group = -1;
};

#pragma pack(push, 2)
// The object is allocated by its size alone, so its C++ members are held by pointer: sprintf_new
// makes them and sprintf_free deletes them.
struct t_sprintf {
    t_object header;
    void* outlet;
    void** proxies;
    std::string* format;
    Code* codes;     // one per inlet
    t_atom* values;  // what each inlet was given
    // The length of codes, values and proxies alike; fixed at creation and at least 1.
    int32_t count;
    int16_t symbol_out;
};

// Serves both tosymbol and fromsymbol, which differ only in their message handler.
struct t_tosymbol {
    t_object header;
    void* outlet;
    // Never null once created: a space at first, the empty symbol after a "separator" message
    // without text.
    t_symbol* separator;
};

struct t_regexp {
    t_object header;
    void* substituted_outlet;
    void* groups_outlet;
    void* matched_outlet;
    void* unmatched_outlet;
    void* info_outlet;
    pcre2_code* pattern;  // none: nothing matches
    pcre2_match_data* match;
    pcre2_match_context* limits;
    std::vector<Piece>* substitution;  // none: no substitution
    int16_t as_symbols;  // the tosymbol attribute: 1 the left outlet, 2 every outlet
};
#pragma pack(pop)

t_class* sprintf_class;
t_class* tosymbol_class;
t_class* fromsymbol_class;
t_class* regexp_class;
// Interned once, so that sprintf_new can compare symbols by pointer.
t_symbol* symout_word;
t_symbol* separator_word;

// A message's items as text, joined by `separator`.
std::string text_of(long count, const t_atom* items, std::string_view separator) {
    std::string text;
    for (long i = 0; i < count; ++i) {
        if (i > 0) text += separator;
        text += atom_text(items[i]);
    }
    return text;
}

std::string text_of(const Incoming& in, std::string_view separator) {
    // A bang becomes the word itself, so tosymbol sends the symbol bang and regexp searches that
    // word.
    if (in.selector == symbols().bang) return "bang";
    long count = item_count(in);
    ScratchAtoms items(count);
    for (long i = 0; i < count; ++i) items.data()[i] = item_at(in, i);
    return text_of(count, items.data(), separator);
}

void send_symbol(const char* object, void* outlet, const std::string& text) {
    t_atom symbol;
    t_symbol* made = symbol_from_data(object, text);
    if (!made) return;
    atom_setsym(&symbol, made);
    outlet_anything(outlet, symbols().symbol, 1, &symbol);
}

// Text read as a message, as a message box would read it.
void send_parsed(const char* object, void* outlet, const std::string& text) {
    std::vector<t_atom> atoms;
    if (atoms_from_data(object, text, atoms)) send_items(outlet, static_cast<long>(atoms.size()), atoms.data());
}

// The conversions of a C format, one per value it reads; false with the
// reason when it has one sprintf cannot fill safely.
bool read_codes(const std::string& format, std::vector<Code>& codes, std::string& problem) {
    // strchr also finds the zero that ends the set, so a zero character is excluded first;
    // otherwise a format that breaks off after '%' would pass as an integer conversion.
    auto any_of = [](char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; };
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        std::size_t start = i++;
        // "%%" prints a percent sign and gets no inlet. The index stays on the second '%', which
        // the loop then steps over.
        if (i < format.size() && format[i] == '%') continue;
        // A width or precision: false when it is more than any symbol holds.
        auto read_size = [&] {
            // Held at one above the limit, so that a long run of digits cannot overflow: "99999"
            // goes 9, 99, 999, 2049, 2049. No digits at all gives 0, which fits.
            std::size_t size = 0;
            for (; i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])); ++i)
                size = std::min(size * 10 + static_cast<std::size_t>(format[i] - '0'), kMostSymbolLength + 1);
            return size <= kMostSymbolLength;
        };
        while (i < format.size() && any_of(format[i], "-+ #0")) ++i;
        bool sizes_fit = read_size();
        if (i < format.size() && format[i] == '.') ++i;
        // read_size comes before the && so that the precision is consumed even when the width was
        // too large, and the error can quote the whole conversion.
        sizes_fit = read_size() && sizes_fit;
        while (i < format.size() && any_of(format[i], "hlLqjzt")) ++i;
        if (!sizes_fit) {
            problem = "the width and precision in \"" + format.substr(start, i + 1 - start) + "\" must be at most " +
                      std::to_string(kMostSymbolLength);
            return false;
        }
        // Zero when the format ends too early, as in "50%". A '*' is neither flag nor digit, so it
        // arrives here as the conversion and is refused: its width would need a value that no
        // inlet supplies.
        char conversion = i < format.size() ? format[i] : '\0';
        if (any_of(conversion, "diouxXc"))
            codes.push_back(Code::integer);
        else if (any_of(conversion, "fFeEgGaA"))
            codes.push_back(Code::real);
        else if (conversion == 's')
            codes.push_back(Code::text);
        else {
            // %n and %p end here too.
            problem = "\"" + format.substr(start, i + 1 - start) +
                      "\" is not a conversion it fills (use %s, %d, %ld, %i, %c, %f, %e, %g, %x, %o or %u, with a "
                      "width and precision written as numbers)";
            return false;
        }
    }
    return true;
}

// Each conversion reads the value its inlet holds, converted to its kind;
// the formatter checks every conversion against the values given.
void sprintf_send(t_sprintf* x) {
    fmt::dynamic_format_arg_store<fmt::printf_context> values;
    for (long i = 0; i < x->count; ++i) {
        const t_atom& value = x->values[i];
        switch (x->codes[i]) {
        case Code::integer: values.push_back(static_cast<long long>(atom_getlong(&value))); break;
        case Code::real: values.push_back(atom_getfloat(&value)); break;
        case Code::text:
            if (value.a_type == A_SYM)
                values.push_back(atom_getsym(&value)->s_name);
            else
                values.push_back(atom_text(value));
            break;
        }
    }
    std::string text;
    try {
        text = fmt::vsprintf(fmt::string_view(*x->format), values);
    } catch (const fmt::format_error& problem) {
        return error("sprintf: cannot format \"%s\": %s", x->format->c_str(), problem.what());
    }
    if (x->symbol_out) return send_symbol("sprintf", x->outlet, text);
    send_parsed("sprintf", x->outlet, text);
}

// A message at an inlet fills values from that inlet on; at the left inlet
// the text then goes out.
void sprintf_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_sprintf*>(object);
    long inlet = proxy_getinlet(object);
    // A bang stores nothing: at the left inlet it formats the held values again, at another it has
    // no effect.
    if (in.selector != symbols().bang) {
        // Items beyond the last inlet are dropped. Three items at inlet 1 of three inlets give
        // min(3, 3 - 1) = 2, which fill values 1 and 2.
        long count = std::min(item_count(in), static_cast<long>(x->count) - inlet);
        for (long i = 0; i < count; ++i) x->values[inlet + i] = item_at(in, i);
        // A lone number for a real conversion is stored as a float atom taken from the message,
        // even if it came as an int; the items of a list stay as item_at gives them.
        if (is_number_message(in) && x->codes[inlet] == Code::real) atom_setfloat(&x->values[inlet], in.number);
    }
    if (inlet == 0) sprintf_send(x);
}

// "sprintf [symout] FORMAT WORDS...": the words joined by spaces are the
// format; each conversion is an inlet.
void* sprintf_new(t_symbol*, long argc, t_atom* argv) {
    bool symbol_out = argc > 0 && argv[0].a_type == A_SYM && atom_getsym(&argv[0]) == symout_word;
    if (symbol_out) ++argv, --argc;
    std::string format = text_of(argc, argv, " ");
    std::vector<Code> codes;
    std::string problem;
    if (!read_codes(format, codes, problem)) {
        error("sprintf: %s", problem.c_str());
        return nullptr;
    }
    // Every inlet past the most items a message holds could never be filled
    // by a list, and each costs more to make than the one before.
    if (codes.size() > static_cast<std::size_t>(kMostAtoms)) {
        error("sprintf: the format has %zu conversions, more than the %ld values one message holds", codes.size(),
              kMostAtoms);
        return nullptr;
    }
    auto* x = static_cast<t_sprintf*>(newobject(sprintf_class));
    x->symbol_out = symbol_out;
    x->count = static_cast<int32_t>(std::max<std::size_t>(codes.size(), 1));
    x->format = new std::string(std::move(format));
    x->codes = new Code[x->count];
    x->values = new t_atom[x->count];
    for (long i = 0; i < x->count; ++i) {
        x->codes[i] = i < static_cast<long>(codes.size()) ? codes[i] : Code::integer;
        if (x->codes[i] == Code::text)
            atom_setsym(&x->values[i], symbols().empty);
        else
            atom_setlong(&x->values[i], 0);
    }
    x->proxies = make_proxies(x, x->count);
    x->outlet = outlet_new(x, nullptr);
    return x;
}

void sprintf_free(t_sprintf* x) {
    free_proxies(x->proxies, x->count);
    delete x->format;
    delete[] x->codes;
    delete[] x->values;
}

int sprintf_main() {
    symout_word = gensym("symout");
    setup(&sprintf_class, (creator_fn)sprintf_new, (method)sprintf_free, sizeof(t_sprintf), nullptr, A_GIMME, 0);
    add_every_message<sprintf_any>();
    return 0;
}

// "separator [TEXT]": what joins (tosymbol) or splits (fromsymbol) the
// items; none joins them with nothing between.
void separator_set(t_tosymbol* x, t_symbol*, long argc, t_atom* argv) {
    // Only the first item counts; a number serves by its text.
    x->separator = argc > 0 ? gensym(atom_text(argv[0]).c_str()) : symbols().empty;
}

// tosymbol: any message becomes one symbol of its text.
void tosymbol_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_tosymbol*>(object);
    send_symbol("tosymbol", x->outlet, text_of(in, x->separator->s_name));
}

// fromsymbol: a symbol becomes the message its text reads as; numbers and
// lists pass as they are.
void fromsymbol_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_tosymbol*>(object);
    if (in.selector == symbols().bang || is_number_message(in) || in.selector == symbols().list)
        return send_incoming(x->outlet, in);
    std::string text = text_of(in, " ");
    std::string_view separator = x->separator->s_name;
    // A space needs no replacing, as parsing splits there anyway. An empty separator must be kept
    // out: it is found at every position, and each replacement would lengthen the text, so the
    // loop would not end. With "-", the symbol "a-b-3" becomes "a b 3" and goes out as the word a
    // with the items b and 3.
    if (separator != " " && !separator.empty())
        for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at + 1))
            text.replace(at, separator.size(), " ");
    send_parsed("fromsymbol", x->outlet, text);
}

// The class is a template argument because the creator is not told in its parameters which slot to
// use. Words typed in the box are ignored.
template <t_class** Slot>
void* tosymbol_new(t_symbol*, long, t_atom*) {
    auto* x = static_cast<t_tosymbol*>(newobject(*Slot));
    x->outlet = outlet_new(x, nullptr);
    x->separator = separator_word;
    return x;
}

template <t_class** Slot, IncomingHandler Handler>
int tosymbol_main() {
    separator_word = gensym(" ");
    // No free function: the separator is an interned symbol that the object does not own.
    setup(Slot, (creator_fn)tosymbol_new<Slot>, nullptr, sizeof(t_tosymbol), nullptr, A_GIMME, 0);
    add_every_message<Handler>();
    addmess((method)separator_set, "separator", A_GIMME, 0);
    return 0;
}

// regexp: a message's text searched for the expression (Perl-compatible,
// UTF-8). Right to left: the text when nothing matches, else every match,
// the groups of every match, and with a substitution the text with every
// match replaced. Matching is bounded, so that an expression that
// backtracks without end, or a long text, is refused rather than hangs.
constexpr uint32_t kMostMatchSteps = 1000000;
constexpr uint32_t kMostMatchMemoryKiB = 65536;
// What a substitution may grow a text to.
constexpr std::size_t kMostSubstitutedLength = 1 << 20;

// regexp: a message's text searched for the expression. Right to left: the
// text when nothing matches, else the first match, its groups, and with a
// substitution the text with every match replaced.
std::string box_text_expression(long argc, const t_atom* argv) {
    // The box text doubles backslashes.
    std::string text = text_of(argc, argv, " ");
    // The search resumes after the backslash that was kept, so each pair shrinks once: two become
    // one, four become two.
    for (std::size_t at = text.find("\\\\"); at != std::string::npos; at = text.find("\\\\", at + 1)) text.erase(at, 1);
    return text;
}

// %1…%9 in a substitution are the groups, %% a percent sign.
std::vector<Piece> substitution_pieces(const std::string& text) {
    std::vector<Piece> pieces(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9') {
            pieces.push_back({"", next - '0'});
            pieces.emplace_back();
            ++i;
            continue;
        }
        if (text[i] == '%' && next == '%') ++i;
        pieces.back().text += text[i];
    }
    return pieces;
}

std::string pcre2_message(int code) {
    PCRE2_UCHAR buffer[256];
    int length = pcre2_get_error_message(code, buffer, sizeof buffer);
    return length < 0 ? "error " + std::to_string(code) : std::string(reinterpret_cast<char*>(buffer), length);
}

// The expression compiled, or none with an error.
pcre2_code* compiled(const std::string& expression) {
    int code = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* pattern = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression.data()), expression.size(),
                                        PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &code, &offset, nullptr);
    if (!pattern)
        error("regexp: \"%s\" is not a regular expression: %s (at character %zu)", text_start(expression).c_str(),
              pcre2_message(code).c_str(), static_cast<std::size_t>(offset));
    return pattern;
}

void regexp_set_pattern(t_regexp* x, pcre2_code* pattern) {
    if (x->match) pcre2_match_data_free(x->match);
    if (x->pattern) pcre2_code_free(x->pattern);
    x->pattern = pattern;
    x->match = pattern ? pcre2_match_data_create_from_pattern(pattern, nullptr) : nullptr;
}

void regexp_re(t_regexp* x, t_symbol*, long argc, t_atom* argv) {
    if (pcre2_code* pattern = compiled(box_text_expression(argc, argv))) regexp_set_pattern(x, pattern);
}

void regexp_substitute(t_regexp* x, t_symbol*, long argc, t_atom* argv) {
    delete x->substitution;
    x->substitution = argc > 0 ? new std::vector<Piece>(substitution_pieces(text_of(argc, argv, " "))) : nullptr;
}

// What the matches of one subject make: every part matched, every group,
// and the substituted text.
struct Matches {
    int count = 0;
    std::string parts, groups, substituted;
};

// Every match in `subject`, left to right; false with an error line when
// matching went past a limit, so that nothing is sent.
bool find_matches(t_regexp* x, const std::string& subject, Matches& found) {
    auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
    PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(x->match);
    PCRE2_SIZE at = 0, copied = 0;
    uint32_t options = 0;
    auto append = [](std::string& to, std::string_view piece) {
        if (!to.empty()) to += ' ';
        to += piece;
    };
    while (at <= subject.size()) {
        int groups = pcre2_match(x->pattern, text, subject.size(), at, options, x->match, x->limits);
        if (groups == PCRE2_ERROR_NOMATCH) {
            // After an empty match, try again one character on.
            if (options == 0) break;
            options = 0;
            ++at;
            while (at < subject.size() && (subject[at] & 0xC0) == 0x80) ++at;
            continue;
        }
        if (groups < 0) {
            error("regexp: matching a text of %zu characters went past the limit of its work (%s); the message is "
                  "dropped",
                  subject.size(), pcre2_message(groups).c_str());
            return false;
        }
        // A group the expression does not have (%9 of two groups) is empty.
        auto part = [&](int n) {
            bool set = static_cast<uint32_t>(n) < pcre2_get_ovector_count(x->match) && offsets[2 * n] != PCRE2_UNSET &&
                       offsets[2 * n] <= offsets[2 * n + 1];
            return set ? std::string_view(subject).substr(offsets[2 * n], offsets[2 * n + 1] - offsets[2 * n])
                       : std::string_view{};
        };
        ++found.count;
        append(found.parts, part(0));
        // Groups past the last that took part are unset: empty.
        for (uint32_t n = 1; n < pcre2_get_ovector_count(x->match); ++n) append(found.groups, part(static_cast<int>(n)));
        if (x->substitution) {
            if (offsets[0] > copied) found.substituted.append(subject, copied, offsets[0] - copied);
            for (const Piece& piece : *x->substitution) found.substituted += piece.group < 0 ? piece.text : std::string(part(piece.group));
            copied = std::max(copied, offsets[1]);
            if (found.substituted.size() > kMostSubstitutedLength) {
                error("regexp: the substitution makes a text of more than %zu characters; the message is dropped",
                      kMostSubstitutedLength);
                return false;
            }
        }
        // After an empty match (or one that ends where the search began)
        // the next must not be empty at the same place.
        bool empty = offsets[0] == offsets[1] || offsets[1] <= at;
        at = std::max(at, offsets[1]);
        options = empty ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    }
    if (x->substitution) found.substituted.append(subject, copied);
    return true;
}

// A text out of an outlet: as atoms, or as one symbol when the tosymbol
// attribute says so for that outlet.
void regexp_send(const t_regexp* x, void* outlet, const std::string& text) {
    bool as_symbol = x->as_symbols == 2 || (x->as_symbols == 1 && outlet == x->substituted_outlet);
    if (as_symbol) return send_symbol("regexp", outlet, text);
    send_parsed("regexp", outlet, text);
}

void regexp_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_regexp*>(object);
    std::string subject = text_of(in, " ");
    Matches found;
    if (x->pattern && !find_matches(x, subject, found)) return;
    if (found.count == 0) return regexp_send(x, x->unmatched_outlet, subject);
    regexp_send(x, x->matched_outlet, found.parts);
    if (pcre2_get_ovector_count(x->match) > 1) regexp_send(x, x->groups_outlet, found.groups);
    if (x->substitution) regexp_send(x, x->substituted_outlet, found.substituted);
}

// "tosymbol 0|1|2"
void regexp_tosymbol(t_regexp* x, long mode) {
    if (mode < 0 || mode > 2)
        return error("regexp: tosymbol is 0 (atoms), 1 (the left outlet a symbol) or 2 (every outlet symbols), not %ld",
                     mode);
    x->as_symbols = static_cast<int16_t>(mode);
}

// The order of the outlets for older patches: one order is kept here.
void regexp_legacy_order(t_regexp*, long) {}

void* regexp_new(t_symbol*, long argc, t_atom* argv) {
    pcre2_code* pattern = nullptr;
    if (argc > 0 && !(pattern = compiled(box_text_expression(1, argv)))) return nullptr;
    auto* x = static_cast<t_regexp*>(newobject(regexp_class));
    x->info_outlet = outlet_new(x, nullptr);
    x->unmatched_outlet = outlet_new(x, nullptr);
    x->matched_outlet = outlet_new(x, nullptr);
    x->groups_outlet = outlet_new(x, nullptr);
    x->substituted_outlet = outlet_new(x, nullptr);
    x->limits = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(x->limits, kMostMatchSteps);
    pcre2_set_heap_limit(x->limits, kMostMatchMemoryKiB);
    regexp_set_pattern(x, pattern);
    if (argc > 1) x->substitution = new std::vector<Piece>(substitution_pieces(text_of(argc - 1, argv + 1, " ")));
    return x;
}

void regexp_free(t_regexp* x) {
    regexp_set_pattern(x, nullptr);
    if (x->limits) pcre2_match_context_free(x->limits);
    delete x->substitution;
}

int regexp_main() {
    setup(&regexp_class, (creator_fn)regexp_new, (method)regexp_free, sizeof(t_regexp), nullptr, A_GIMME, 0);
    add_every_message<regexp_any>();
    addmess((method)regexp_re, "re", A_GIMME, 0);
    addmess((method)regexp_substitute, "substitute", A_GIMME, 0);
    addmess((method)regexp_tosymbol, "tosymbol", A_LONG, 0);
    addmess((method)regexp_legacy_order, "legacyoutputorder", A_LONG, 0);
    return 0;
}

const ClassEntry entries[] = {
    {"sprintf", sprintf_main},
    {"tosymbol", tosymbol_main<&tosymbol_class, tosymbol_any>},
    {"fromsymbol", tosymbol_main<&fromsymbol_class, fromsymbol_any>},
    {"regexp", regexp_main},
};

}  // namespace

// The span points into a static array and so stays valid for the whole run.
std::span<const ClassEntry> text_classes() { return entries; }

}  // namespace sprung::objects
