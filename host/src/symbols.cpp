// Symbols and atoms. The symbol table lives as long as the process, so that
// symbols that plug-ins keep stay valid whatever kernels come and go.
#include "internal.h"

#include <charconv>
#include <cstring>
#include <deque>
#include <memory_resource>
#include <string_view>

#include <tsl/robin_set.h>

namespace sprung {
namespace {

// A symbol's text lies in the table's text store, ended by a NUL for s_name.
struct SymbolEntry {
    t_symbol symbol;  // first, so that a t_symbol* is a SymbolEntry*
    uint32_t handle;
    uint32_t length;
};

using Entries = std::deque<SymbolEntry>;

// Entries, by their handles, hashed and compared by their texts, and found
// by a text.
struct EntryTexts {
    const Entries* entries;
    std::string_view text_of(std::string_view text) const { return text; }
    std::string_view text_of(uint32_t handle) const {
        const SymbolEntry& entry = (*entries)[handle];
        return {entry.symbol.s_name, entry.length};
    }
};
struct TextHash : EntryTexts {
    using is_transparent = void;
    std::size_t operator()(auto key) const { return std::hash<std::string_view>()(text_of(key)); }
};
struct TextEqual : EntryTexts {
    using is_transparent = void;
    bool operator()(auto a, auto b) const { return text_of(a) == text_of(b); }
};

struct SymbolTable {
    SymbolTable() : by_text(0, TextHash{{&entries}}, TextEqual{{&entries}}) { by_text.max_load_factor(0.8f); }

    Entries entries;  // stable addresses; index = handle
    // The texts one after another, never given back, as the symbols.
    std::pmr::monotonic_buffer_resource texts;
    // Open addressing with each hash kept, so that a look-up among many
    // symbols mostly touches one slot, and a slot is only a handle and a
    // hash; filled to 0.8, since a large patch has a symbol for each named
    // object.
    tsl::robin_set<uint32_t, TextHash, TextEqual, std::allocator<uint32_t>, true> by_text;

    t_symbol* intern(std::string_view text) {
        auto found = by_text.find(text);
        if (found != by_text.end()) return &entries[*found].symbol;
        auto* copy = static_cast<char*>(texts.allocate(text.size() + 1, 1));
        std::memcpy(copy, text.data(), text.size());
        copy[text.size()] = '\0';
        SymbolEntry& entry = entries.emplace_back();
        entry.symbol.s_name = copy;
        entry.symbol.s_thing = nullptr;
        entry.handle = static_cast<uint32_t>(entries.size() - 1);
        entry.length = static_cast<uint32_t>(text.size());
        by_text.insert(entry.handle);
        return &entry.symbol;
    }
};

SymbolTable& table() {
    static SymbolTable* symbols = new SymbolTable;  // never destroyed: plug-ins may outlive statics
    return *symbols;
}

}  // namespace

uint32_t symbol_handle(t_symbol* symbol) { return reinterpret_cast<SymbolEntry*>(symbol)->handle; }

t_symbol* symbol_from_handle(uint32_t handle) {
    auto& entries = table().entries;
    return handle < entries.size() ? &entries[handle].symbol : common_symbols().empty;
}


namespace {

bool is_int_text(std::string_view word) {
    size_t i = (word[0] == '-' || word[0] == '+') ? 1 : 0;
    if (i == word.size()) return false;
    for (; i < word.size(); ++i)
        if (word[i] < '0' || word[i] > '9') return false;
    return true;
}

bool is_decimal_text(std::string_view word) {
    size_t i = (word[0] == '-' || word[0] == '+') ? 1 : 0;
    bool digits = false;
    while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) ++i, digits = true;
    if (i < word.size() && word[i] == '.') {
        ++i;
        while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) ++i, digits = true;
    }
    if (!digits) return false;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        ++i;
        if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
        bool exponent = false;
        while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) ++i, exponent = true;
        if (!exponent) return false;
    }
    return i == word.size();
}

// The double nearest a decimal word, as strtod reads it: std::from_chars,
// several times faster, reads the same nearest double; a word beyond a
// double's range is left to strtod, for its infinity or its zero.
double decimal_value(const std::string& word) {
    const char* first = word.data() + (word[0] == '+');
    const char* last = word.data() + word.size();
    double value = 0;
    if (auto [end, ec] = std::from_chars(first, last, value); ec == std::errc() && end == last) return value;
    return std::strtod(word.c_str(), nullptr);
}

}  // namespace

std::string_view first_word(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && is_word_space(text[start])) ++start;
    size_t end = start;
    while (end < text.size() && !is_word_space(text[end])) ++end;
    return text.substr(start, end - start);
}

std::vector<t_atom> parse_atoms(std::string_view text) {
    std::vector<t_atom> atoms;
    size_t pos = 0;
    std::string word;
    while (pos < text.size()) {
        while (pos < text.size() && is_word_space(text[pos])) ++pos;
        if (pos == text.size()) break;
        t_atom atom;
        if (text[pos] == '"') {
            // To the closing quote, or the end of the text.
            word.clear();
            for (++pos; pos < text.size() && text[pos] != '"'; ++pos) {
                if (text[pos] == '\\' && pos + 1 < text.size() && text[pos + 1] == '"') ++pos;
                word += text[pos];
            }
            if (pos < text.size()) ++pos;
            atom_setsym(&atom, gensym(word.c_str()));
            atoms.push_back(atom);
            continue;
        }
        size_t end = pos;
        while (end < text.size() && !is_word_space(text[end])) ++end;
        word.assign(text.substr(pos, end - pos));
        long value = 0;
        auto [ptr, ec] = std::from_chars(word.data() + (word[0] == '+'), word.data() + word.size(), value);
        if (is_int_text(word) && ec == std::errc() && ptr == word.data() + word.size() &&
            value >= INT32_MIN && value <= INT32_MAX) {
            atom_setlong(&atom, value);
        } else if (is_int_text(word) || is_decimal_text(word)) {
            atom_setfloat(&atom, decimal_value(word));
        } else {
            atom_setsym(&atom, gensym(word.c_str()));
        }
        atoms.push_back(atom);
        pos = end;
    }
    return atoms;
}

std::string atom_text(const t_atom& atom) {
    switch (atom.a_type) {
    case A_LONG: return std::to_string(atom.a_w.w_long);
    case A_FLOAT: {
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, atom.a_w.w_float);
        return std::string(buffer, result.ptr);
    }
    case A_SYM: return atom_getsym(&atom)->s_name;
    default: return "?";
    }
}

}  // namespace sprung

using namespace sprung;

extern "C" {

t_symbol* gensym(const char* text) { return table().intern(text ? text : ""); }

t_symbol* atom_getsym(const t_atom* atom) {
    return atom->a_type == A_SYM ? symbol_from_handle(atom->a_w.w_sym) : common_symbols().empty;
}

long atom_getlong(const t_atom* atom) { return long_of(*atom); }

void atom_setsym(t_atom* atom, t_symbol* symbol) {
    atom->a_type = A_SYM;
    atom->a_w.w_sym = symbol_handle(symbol);
}

}  // extern "C"

// The exported copies of the accessors that the header defines in place.
[[gnu::used]] static const auto exported_getfloat = &atom_getfloat;
[[gnu::used]] static const auto exported_setfloat = &atom_setfloat;
[[gnu::used]] static const auto exported_setlong = &atom_setlong;
