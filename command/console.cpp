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

void ConsolePrinter::print(const ConsoleLine& line) {
    std::string text = line.text;
    if (line.source && class_name(line.source) != "print") text = "[" + std::string(label(line.source)) + "] " + text;
    // A post is the patch's output, each line of it data; only diagnostics
    // are counted, as a run of them on standard error, which posts between
    // them do not break.
    if (line.kind != ConsoleLine::Kind::error) {
        posts_ << text << '\n';
        return;
    }
    // Standard output first, so that the two streams read in order.
    posts_.flush();
    if (repeats_ > 0 && text == last_) {
        if (++repeats_ <= kRepeatsShown) errors_ << text << '\n';
        return;
    }
    finish();
    errors_ << text << '\n';
    last_ = std::move(text);
    repeats_ = 1;
}

void ConsolePrinter::finish() {
    if (repeats_ > kRepeatsShown) {
        posts_.flush();
        errors_ << "... the line above " << grouped(repeats_ - kRepeatsShown) << " more times\n";
    }
    repeats_ = 0;
}

}  // namespace sprung::command
