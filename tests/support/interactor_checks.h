// Checks that every interactor's tests share: an interactor holds the atoms
// of one message, its setters write atoms and send nothing, and each bang
// sends every atom on its one outlet.
#pragma once

#include "harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sprung::testing {

struct InteractorClass {
    std::string name;
    std::string message;
    std::vector<float> defaults;  // the atoms sent after a creation without arguments
};

// What one bang sends: the message with these atoms on outlet 0.
inline std::vector<Sent> broadcast(const InteractorClass& cls, const std::vector<float>& atoms) {
    std::vector<Value> values(atoms.begin(), atoms.end());
    return {{0, cls.message, values}};
}

inline std::vector<Sent> bang_and_take(Box& box) {
    box.bang();
    return box.take();
}

// Creation arguments after the class name, and the atoms that the first
// bang then sends.
struct CreationCase {
    std::string arguments;
    std::vector<float> atoms;
};

inline void check_creation(const InteractorClass& cls, const std::vector<CreationCase>& cases) {
    Harness h;
    for (const CreationCase& c : cases) {
        std::string text = c.arguments.empty() ? cls.name : cls.name + " " + c.arguments;
        SCOPED_TRACE(text);
        Box box = h.make(text);
        EXPECT_EQ(inlet_count(box.object()), 1);
        EXPECT_EQ(outlet_count(box.object()), 1);
        EXPECT_TRUE(box.take().empty()) << "a creator sends nothing";
        EXPECT_EQ(bang_and_take(box), broadcast(cls, c.atoms));
    }
}

// A setter and the atoms it writes (counted from 1), in argument order.
struct SetterCase {
    std::string message;
    std::vector<int> atoms;
};

// Each setter, given values, writes them into its atoms and nowhere else;
// given nothing after that, it writes 0. Neither sends anything.
inline void check_setters(const InteractorClass& cls, const std::vector<SetterCase>& cases) {
    Harness h;
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<Value> arguments;
        std::vector<float> set = cls.defaults;
        std::vector<float> cleared = cls.defaults;
        for (size_t i = 0; i < c.atoms.size(); ++i) {
            float value = 0.25f + static_cast<float>(c.atoms[i]) + static_cast<float>(i) / 8;
            arguments.emplace_back(value);
            set[c.atoms[i] - 1] = value;
            cleared[c.atoms[i] - 1] = 0;
        }
        auto expect_after = [&](const std::vector<std::vector<Value>>& sends, const std::vector<float>& atoms) {
            Box box = h.make(cls.name);
            for (const std::vector<Value>& values : sends) box.send(c.message, values);
            EXPECT_TRUE(box.take().empty()) << "a setter sends nothing";
            EXPECT_EQ(bang_and_take(box), broadcast(cls, atoms));
        };
        expect_after({arguments}, set);
        expect_after({arguments, {}}, cleared);
    }
}

// The class registers bang, then the setters in the order given.
inline void check_registration(const InteractorClass& cls, const std::vector<SetterCase>& setters) {
    std::vector<std::string> messages{"bang"};
    for (const SetterCase& c : setters) messages.push_back(c.message);
    Harness h;
    EXPECT_EQ(h.kernel().class_info(cls.name).messages, messages);
}

// An interactor and a mass, both from creation texts, and what the mass has
// gathered (its accumulators, in the order `gathered` lists them) after one
// bang of the interactor reached it.
struct MassCase {
    std::string interactor;
    std::string mass;
    std::vector<float> gathered;
};

template <class MassRecord>
void check_reaches_mass(const std::vector<MassCase>& cases,
                        std::vector<float> (*gathered)(const MassRecord&)) {
    for (const MassCase& c : cases) {
        SCOPED_TRACE(c.interactor + " to " + c.mass);
        Harness h;
        Box pusher = h.make(c.interactor);
        Box mass = h.make(c.mass);
        h.connect(pusher, 0, mass, 0);
        pusher.bang();
        EXPECT_EQ(gathered(mass.record<MassRecord>()), c.gathered);
        EXPECT_TRUE(h.take_console().empty()) << "the mass accepts the message";
    }
}

}  // namespace sprung::testing
