// table and itable: addresses held at the table's ends, sizes, values
// shared by name for as long as a table of that name exists, bit fields,
// and the draws of a bang weighted by the values.
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

#include <set>

using namespace sprung;
using namespace sprung::testing;

namespace {

class Tables : public ::testing::Test {
protected:
    Tables() {
        register_standard_objects(h.kernel());
        seed_random_draws(1);
    }

    // The value at each address, read with `dump`.
    std::vector<long> values(Box& table) {
        table.take();
        table.send("dump");
        std::vector<long> read;
        for (const Sent& sent : table.take()) read.push_back(static_cast<long>(sent.atoms.at(0).number));
        return read;
    }

    Harness h;
};

TEST_F(Tables, AddressesOutsideTheTableAreHeldAtItsEnds) {
    Box table = h.make("table");
    table.send("size", {4});
    table.send("set", {0, 10, 20, 30, 40, 50});  // the last value has no address
    EXPECT_EQ(values(table), (std::vector<long>{10, 20, 30, 40}));
    table.send_int(-3);
    table.send_int(99);
    table.send("list", {99, 7});
    table.send_float(2.9);
    EXPECT_EQ(table.take(), (Sends{int_out(0, 10), int_out(0, 40), int_out(0, 30)}));
    EXPECT_EQ(values(table), (std::vector<long>{10, 20, 30, 7}));
    EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{});
}

TEST_F(Tables, ASizeOutOfRangeIsRefusedAndChangesNothing) {
    Box table = h.make("table");
    table.send("size", {3});
    table.send("const", {5});
    for (double size : {0.0, -1.0, 1e9}) {
        table.send("size", {size});
        EXPECT_EQ(h.take_console().size(), 1u) << size;
    }
    EXPECT_EQ(values(table), (std::vector<long>{5, 5, 5}));
    table.send("size", {5});  // a table grown keeps its values
    EXPECT_EQ(values(table), (std::vector<long>{5, 5, 5, 0, 0}));
}

TEST_F(Tables, TablesOfOneNameShareTheirValuesWhileOneIsLeft) {
    Box first = h.make("table shared");
    Box second = h.make("table shared");
    Box other = h.make("table");
    first.send("list", {3, 42});
    second.send_int(3);
    other.send_int(3);
    EXPECT_EQ(second.take(), (Sends{int_out(0, 42)}));
    EXPECT_EQ(other.take(), (Sends{int_out(0, 0)}));
    h.destroy(first);
    second.send_int(3);
    EXPECT_EQ(second.take(), (Sends{int_out(0, 42)}));
    // refer: the values of another name, and back.
    other.send("refer", {"shared"});
    other.send_int(3);
    EXPECT_EQ(other.take(), (Sends{int_out(0, 42)}));
    h.destroy(second);
    h.destroy(other);
    Box again = h.make("table shared");
    again.send_int(3);
    EXPECT_EQ(again.take(), (Sends{int_out(0, 0)}));
}

TEST_F(Tables, BitFieldsOfAValue) {
    Box table = h.make("table");
    table.send("list", {0, -2147483647 - 1});
    table.send("getbits", {0, 31, 1});
    table.send("setbits", {1, 0, 32, -1});
    table.send("getbits", {1, 0, 32});
    table.send("setbits", {2, 4, 4, 0x1F});  // only the 4 bits asked for
    table.send("getbits", {2, 0, 32});
    table.send("setbits", {3, 32, 1, 1});  // no bit 32: nothing changes
    table.send("getbits", {3, 0, 32});
    EXPECT_EQ(table.take(), (Sends{int_out(0, 1), int_out(0, -1), int_out(0, 0xF0), int_out(0, 0)}));
}

TEST_F(Tables, ABangDrawsAnAddressWeightedByItsValue) {
    Box table = h.make("table");
    table.send("size", {4});
    table.send("set", {0, 0, 1, 0, 3});
    std::multiset<double> drawn;
    for (int i = 0; i < 400; ++i) table.bang();
    for (const Sent& sent : table.take()) drawn.insert(sent.atoms.at(0).number);
    EXPECT_EQ(drawn.count(0) + drawn.count(2), 0u);
    // A quarter of the weight is at address 1.
    EXPECT_GT(drawn.count(1), 60u);
    EXPECT_LT(drawn.count(1), 140u);
}

TEST_F(Tables, TheItableBoxTakesItsSavedValues) {
    Box table(h, create_box_object(h.kernel(), "itable", ""));
    table.send("size", {3});
    table.send("table_data", {7, 8, 9, 10});
    table.send("penciltool");
    EXPECT_EQ(values(table), (std::vector<long>{7, 8, 9}));
    EXPECT_EQ(h.take_console(), std::vector<ConsoleLine>{});
}

}  // namespace
