// A step of a network allocates nothing: every operator new while the
// masses and links of a string step is counted.
#include "harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using sprung::testing::Box;
using sprung::testing::Harness;

TEST(Allocation, SteppingAStringAllocatesNothing) {
    Harness h;
    h.kernel().set_send_observer(nullptr);  // the harness's recorder allocates; a run has none
    std::vector<Box> masses, links;
    for (int i = 0; i < 10; ++i) masses.push_back(h.make("mass m" + std::to_string(i) + " 1 " + std::to_string(i)));
    for (int i = 0; i + 1 < 10; ++i) {
        links.push_back(h.make("link 1. 0.1 0.01"));
        h.connect(masses[i], 0, links.back(), 0);
        h.connect(masses[i + 1], 0, links.back(), 1);
        h.connect(links.back(), 0, masses[i], 0);
        h.connect(links.back(), 1, masses[i + 1], 0);
    }
    masses[5].send("dX", {0.5f});
    auto step = [&] {
        for (Box& link : links) link.bang();
        for (Box& mass : masses) mass.bang();
    };
    step();
    long before = allocations;
    for (int i = 0; i < 100; ++i) step();
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
