/*
 * Builds messages from rows of atoms and sends them, turns text into symbols and atoms within the
 * host's limits, makes and frees inlets and outlets, and writes text files. Sending runs through
 * message_of_items, which settles the selector, and then to an outlet or to a name's receivers.
 * Helpers that refuse something post an error line or fill `problem`, and return false or null for
 * the caller to pass on. Nothing here keeps state between calls.
 */
#include "standard_objects/object_tools.h"

#include "sprung/kernel.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace sprung::objects {

Incoming incoming(t_symbol* selector, long argc, t_atom* argv) {
    Incoming message{selector, argc, argv, 0};
    // A number selector without atoms keeps `number` at 0, and argv is not read.
    if (is_number_message(message) && argc > 0) message.number = atom_getfloat(argv);
    return message;
}

bool refuse_outsize_message(long count) {
    error("a message of %ld atoms is not sent: one message carries at most %ld", count, kMostMessageAtoms);
    return false;
}

// The result points into `items` rather than copying them, so they must outlive it. `set 5`
// becomes selector set with one atom; `3 4` becomes a list of two.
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
    // Must come before the cast to short, where 40000 would wrap to -25536.
    if (!fits_one_message(message.argc)) return;
    name_send(name, message.selector, static_cast<short>(message.argc), message.argv);
}

bool fits_in_message(const char* object, long count) {
    if (count <= kMostAtoms) return true;
    error("%s: a message holds %ld items at the most, not %ld; the message is dropped", object, kMostAtoms, count);
    return false;
}

namespace {

bool refuse_long_text(const char* object, const char* what, std::size_t length) {
    error("%s: %s is %zu characters long, more than the %zu a symbol holds; it is dropped", object, what, length,
          kMostSymbolLength);
    return false;
}

// The longest word that parse_atoms would make of `text`: a run of
// characters between spaces, or a quoted word to its closing quote.
std::size_t longest_word(std::string_view text) {
    std::size_t longest = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (is_word_space(text[at])) {
            ++at;
            continue;
        }
        std::size_t start = at;
        // A backslash in a quoted word skips the next character, so an escaped quote does not end
        // it. Lengths are of raw text with the opening quote: `"ab"` counts 3.
        if (text[at] == '"')
            for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\' && at + 1 < text.size();
        else
            while (at < text.size() && !is_word_space(text[at])) ++at;
        longest = std::max(longest, at - start);
        // Steps over the closing quote, which would otherwise be taken as the start of another
        // quoted word.
        at += at < text.size() && text[at] == '"';
    }
    return longest;
}

}  // namespace

t_symbol* symbol_from_data(const char* object, std::string_view text) {
    if (text.size() > kMostSymbolLength) [[unlikely]] {
        refuse_long_text(object, "the text", text.size());
        return nullptr;
    }
    return gensym(std::string(text).c_str());
}

bool atoms_from_data(const char* object, std::string_view text, std::vector<t_atom>& atoms) {
    // No word is longer than its text, so shorter texts skip the scan.
    if (text.size() > kMostSymbolLength) [[unlikely]]
        if (std::size_t longest = longest_word(text); longest > kMostSymbolLength)
            return refuse_long_text(object, "a word of the text", longest);
    atoms = parse_atoms(text);
    return fits_in_message(object, static_cast<long>(atoms.size()));
}

std::string text_start(std::string_view text) {
    constexpr std::size_t kShown = 80;
    if (text.size() <= kShown) return std::string(text);
    return std::string(text.substr(0, kShown)) + "...";
}

void send_list_items(void* outlet, long count, t_atom* items) {
    // Without this, message_of_items would make the lone symbol foo the selector, not send `symbol
    // foo`.
    if (count == 1 && items[0].a_type == A_SYM) return outlet_anything(outlet, symbols().symbol, 1, items);
    send_items(outlet, count, items);
}

void** make_outlets(void* object, long count) {
    auto** outlets = new void*[count];
    for (long i = count - 1; i >= 0; --i) outlets[i] = outlet_new(object, nullptr);
    return outlets;
}

void** make_proxies(void* object, long count) {
    // Inlet 0 is the object's own; the proxy of inlet n sits in slot n-1.
    if (count < 2) return nullptr;
    auto** proxies = new void*[count - 1];
    // Right to left: each new inlet goes left of those made before it.
    for (long inlet = count - 1; inlet >= 1; --inlet) proxies[inlet - 1] = proxy_new(object, inlet, nullptr);
    return proxies;
}

void free_proxies(void** proxies, long count) {
    if (!proxies) return;
    // `count` must be the one given to make_proxies, as the array does not hold its length.
    for (long inlet = 1; inlet < count; ++inlet) freeobject(proxies[inlet - 1]);
    delete[] proxies;
}

bool write_text_file(const char* path, const std::string& text, std::string& problem) {
    std::filesystem::path file(path);
    // Compared part by part: `a..b` passes, while `a/../b` is refused even though it stays inside.
    if (file.empty() || file.is_absolute() || file.has_root_name() ||
        std::any_of(file.begin(), file.end(), [](const std::filesystem::path& part) { return part == ".."; })) {
        problem = "give a file name in the patch's folder or below it";
        return false;
    }
    if (!file.has_filename()) {
        problem = "the name ends with a folder, not a file";
        return false;
    }
    std::filesystem::path part = file;
    // Appends to the name, not as a folder: `a.txt` gives `a.txt.part` in the same folder, so the
    // rename need not cross file systems.
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closed before the test, since buffered text may fail to reach the disk only now.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            problem = "the file cannot be written there";
            return false;
        }
    }
    std::error_code failed;
    // Replaces an existing file of that name; on failure only the partial file is removed.
    std::filesystem::rename(part, file, failed);
    if (failed) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        problem = failed.message();
        return false;
    }
    return true;
}

}  // namespace sprung::objects
