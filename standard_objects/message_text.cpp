/*
 * Scans a message box's text once from left to right, turning separators into marker items at once
 * and gathering each other run of characters into a word that is classified when it ends.
 */
#include "standard_objects/message_text.h"

#include "sprung/kernel.h"

#include <cctype>
#include <string>

namespace sprung::objects {
namespace {

// The cast matters because isspace is undefined for a negative char, such as a UTF-8 byte where
// char is signed.
bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool ends_word(char c) { return is_space(c) || c == ',' || c == ';'; }

MessageItem word_item(const std::string& word, bool quoted) {
    // Only a bare two-character word matches, so `$10` and a quoted "$1" do not become arguments.
    if (!quoted && word.size() == 2 && word[0] == '$' && word[1] >= '1' && word[1] <= '9')
        return MessageItem::of(MessageItem::Kind::argument, word[1] - '0');
    MessageItem item{};
    if (quoted)
        atom_setsym(&item.atom, gensym(word.c_str()));
    else
        item.atom = parse_atoms(word).front();
    return item;
}

}  // namespace

std::vector<MessageItem> parse_message_text(std::string_view text) {
    std::vector<MessageItem> items;
    size_t at = 0;
    while (at < text.size()) {
        char c = text[at];
        if (is_space(c)) {
            ++at;
            continue;
        }
        if (c == ',' || c == ';') {
            items.push_back(MessageItem::of(c == ',' ? MessageItem::Kind::comma : MessageItem::Kind::semicolon));
            ++at;
            continue;
        }
        std::string word;
        // Stays true once a quote or escape is seen, while in_quotes toggles: a"b c"d gives the
        // one symbol `ab cd`, and "" still gives an item.
        bool quoted = false;
        bool in_quotes = false;
        while (at < text.size() && (in_quotes || !ends_word(text[at]))) {
            c = text[at++];
            // A backslash that ends the text has nothing to escape and is kept as a plain
            // character.
            if (c == '\\' && at < text.size()) {
                word += text[at++];
                quoted = true;
            } else if (c == '"') {
                in_quotes = !in_quotes;
                quoted = true;
            } else {
                word += c;
            }
        }
        items.push_back(word_item(word, quoted));
    }
    return items;
}

}  // namespace sprung::objects
