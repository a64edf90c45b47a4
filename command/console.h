// How `sprung run` prints the patch's console lines: posts to standard
// output, errors to standard error, each object's line after its box's id
// in brackets ("[obj-3] mass: doesn't understand "foo""; a `print` line is
// as the host shows it, "NAME: text"). Posts are the patch's output and are
// printed every one; an error repeated in a row is printed only ten times,
// the rest counted in one line.
#pragma once

#include "sprung/kernel.h"

#include <iosfwd>
#include <string>

namespace sprung::command {

class ConsolePrinter {
public:
    static constexpr long kRepeatsShown = 10;

    ConsolePrinter(std::ostream& posts, std::ostream& errors) : posts_(posts), errors_(errors) {}
    ~ConsolePrinter() { finish(); }

    void print(const ConsoleLine& line);
    // Counts the repeats of the last error not shown yet; call at the end.
    void finish();

private:
    std::ostream& posts_;
    std::ostream& errors_;
    std::string last_;  // the last error as printed
    long repeats_ = 0;  // how many times in a row it came
};

// 1992 as "1 992": digits in groups of three.
std::string grouped(long count);

}  // namespace sprung::command
