/*
 * Folds runs of equal lines: print compares each finished text with the last one and, from the
 * eleventh on, only counts it. A different line, or finish, puts out the count first.
 */
#include "console.h"

#include <ostream>

namespace sprung::command {

std::string grouped(long count) {
    std::string digits = std::to_string(count), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1992, three digits remain at i = 1, so a space goes in there. Testing i > 0 keeps
        // 100 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

std::ostream& ConsolePrinter::stream_of(ConsoleLine::Kind kind) {
    if (kind == ConsoleLine::Kind::error) {
        // Standard output first, so that the two streams read in order.
        posts_.flush();
        return errors_;
    }
    return posts_;
}

void ConsolePrinter::print(const ConsoleLine& line) {
    std::string text = line.text;
    if (line.source && class_name(line.source) != "print") text = "[" + std::string(label(line.source)) + "] " + text;
    if (repeats_ > 0 && line.kind == last_kind_ && text == last_) {
        if (++repeats_ <= kRepeatsShown) stream_of(line.kind) << text << '\n';
        return;
    }
    finish();
    stream_of(line.kind) << text << '\n';
    last_kind_ = line.kind;
    last_ = std::move(text);
    repeats_ = 1;
}

void ConsolePrinter::finish() {
    if (repeats_ > kRepeatsShown)
        stream_of(last_kind_) << "... the line above " << grouped(repeats_ - kRepeatsShown) << " more times\n";
    // With the count at zero, the destructor's finish prints nothing after an explicit call.
    repeats_ = 0;
}

}  // namespace sprung::command
