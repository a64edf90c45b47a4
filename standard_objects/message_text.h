// The text of a message box, read into items.
#pragma once

#include "host_api.h"

#include <string_view>
#include <vector>

namespace sprung::objects {

struct MessageItem {
    enum class Kind : int16_t { atom, argument, comma, semicolon };
    Kind kind;
    t_atom atom;  // the atom, or for an argument its number n of `$n` as an int
};

// Words split by white space; ',' and ';' stand alone even when a word
// touches them; a backslash takes the next character as it is and double
// quotes keep a symbol with spaces (both give symbols); `$1` … `$9` are
// arguments; other words are atoms as a creation line reads them.
std::vector<MessageItem> parse_message_text(std::string_view text);

}  // namespace sprung::objects
