// The text of a message box, read into items.
#pragma once

#include "host_api.h"

#include <string_view>
#include <vector>

namespace sprung::objects {

// An atom as it is, or an argument, comma or semicolon marked by a type no
// atom has (an argument with its number n of `$n` as an int), so that an
// item takes an atom's six bytes.
struct MessageItem {
    enum class Kind : int16_t { atom = 0, argument = -1, comma = -2, semicolon = -3 };
    t_atom atom;
    Kind kind() const { return atom.a_type < 0 ? static_cast<Kind>(atom.a_type) : Kind::atom; }
    static MessageItem of(Kind kind, int32_t number = 0) {
        MessageItem item{};
        item.atom.a_type = static_cast<int16_t>(kind);
        item.atom.a_w.w_long = number;
        return item;
    }
};
static_assert(sizeof(MessageItem) == sizeof(t_atom));

// Words split by white space; ',' and ';' stand alone even when a word
// touches them; a backslash takes the next character as it is and double
// quotes keep a symbol with spaces (both give symbols); `$1` … `$9` are
// arguments; other words are atoms as a creation line reads them.
std::vector<MessageItem> parse_message_text(std::string_view text);

}  // namespace sprung::objects
