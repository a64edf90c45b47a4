// The objects of MIDI ports with the host's channel and argument rules: what
// the inputs send for the messages of the run's port, and the bytes the
// outputs write to it.
#include "runner_support.h"
#include "sprung/live.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// One object box of TEXT in a patch of its own, run with a live queue.
struct OnePort {
    sprung::LiveQueue queue{16};
    std::unique_ptr<sprung::Runner> runner;
    std::vector<std::string> sent;  // "OUTLET VALUE", in the order sent

    explicit OnePort(const std::string& text) {
        sprung::RunnerOptions options{sprung::default_plugin_dirs(), [](const sprung::ConsoleLine&) {}};
        options.live_queue = &queue;
        runner = sprung::Runner::from_text(
            R"({"patcher":{"boxes":[{"box":{"id":"x","maxclass":"newobj","text":")" + text + R"("}}]}})",
            "port.maxpat", options);
        runner->observe_sends([this](const sprung::BoxSend& send) {
            sent.push_back(std::to_string(send.outlet) + " " + std::to_string(static_cast<long>(send.number)));
        });
        runner->load();
    }
    std::vector<std::string> hear(const Bytes& message) {
        sent.clear();
        queue.midi().deliver(message);
        return sent;
    }
    std::vector<Bytes> written() {
        std::vector<Bytes> out;
        queue.midi().read([&](std::uint32_t, std::span<const unsigned char> b) { out.emplace_back(b.begin(), b.end()); });
        return out;
    }
};

TEST(MidiPorts, InputsSendWhatTheirChannelAndArgumentsLetThrough) {
    struct Case {
        std::string text;
        int outlets;
        Bytes message;
        std::vector<std::string> sent;  // right to left
    };
    const std::vector<Case> cases = {
        {"notein", 3, {0x92, 60, 100}, {"2 3", "1 100", "0 60"}},
        {"notein", 3, {0x80, 60, 33}, {"2 1", "1 0", "0 60"}},  // note-off: velocity 0
        {"notein 3", 2, {0x92, 61, 5}, {"1 5", "0 61"}},
        {"notein 3", 2, {0x93, 61, 5}, {}},                   // another channel
        {"notein 19", 2, {0x92, 62, 7}, {"1 7", "0 62"}},     // 19 wraps to 3
        {"notein", 3, {0xB0, 7, 1}, {}},                      // not a note
        {"ctlin", 3, {0xB1, 7, 90}, {"2 2", "1 7", "0 90"}},
        {"ctlin 7", 2, {0xB1, 7, 90}, {"1 2", "0 90"}},       // channel kept, controller dropped
        {"ctlin 7", 2, {0xB1, 8, 90}, {}},
        {"ctlin 7 2", 1, {0xB1, 7, 91}, {"0 91"}},
        {"ctlin 7 2", 1, {0xB0, 7, 91}, {}},
        {"bendin", 2, {0xE0, 5, 99}, {"1 1", "0 99"}},        // the high byte
        {"pgmin", 2, {0xC4, 0}, {"1 5", "0 1"}},              // counted from 1
        {"pgmin 5", 1, {0xC4, 127}, {"0 128"}},
        {"touchin", 2, {0xD0, 42}, {"1 1", "0 42"}},
        {"midiin", 1, {0x90, 60, 1}, {"0 144", "0 60", "0 1"}},
    };
    for (const Case& c : cases) {
        OnePort port(c.text);
        EXPECT_EQ(sprung::outlet_count(port.runner->boxes()[0].object()), c.outlets) << c.text;
        EXPECT_EQ(port.hear(c.message), c.sent) << c.text;
    }
    OnePort free_controller("ctlin");
    free_controller.runner->send(0, "set", std::vector<t_atom>(1, [] { t_atom a; atom_setlong(&a, 9); return a; }()));
    EXPECT_EQ(free_controller.hear({0xB0, 8, 1}), std::vector<std::string>{});
    EXPECT_EQ(free_controller.hear({0xB0, 9, 1}).size(), 3u);
}

t_atom number(double value) {
    t_atom atom;
    atom_setfloat(&atom, value);
    return atom;
}

TEST(MidiPorts, OutputsWriteTheirBytesClampedAndOnTheirChannel) {
    struct Step {
        int inlet;
        std::vector<double> values;  // one: a number; more: a list
    };
    struct Case {
        std::string text;
        std::vector<Step> steps;
        std::vector<Bytes> written;
    };
    const std::vector<Case> cases = {
        {"noteout", {{1, {100}}, {0, {60}}}, {{0x90, 60, 100}}},
        {"noteout 2", {{1, {300}}, {0, {61.7}}}, {{0x91, 61, 127}}},     // clamped, float to int
        {"noteout", {{2, {17}}, {0, {62}}}, {{0x90, 62, 0}}},            // 17 wraps to 1
        {"noteout", {{0, {64, 90, 3}}}, {{0x92, 64, 90}}},               // a list
        {"ctlout", {{0, {64}}}, {{0xB0, 1, 64}}},                        // controller 1 by default
        {"ctlout 7 2", {{0, {-5}}}, {{0xB1, 7, 0}}},
        {"bendout", {{1, {16}}, {0, {127}}}, {{0xEF, 0, 127}}},
        {"pgmout", {{0, {1}}, {0, {128}}}, {{0xC0, 0}, {0xC0, 127}}},    // 1 taken off
        {"pgmout", {{0, {5, 3}}}, {{0xC2, 4}}},
        {"midiout", {{0, {0x90, 60, 100}}, {0, {61}}, {0, {0}}}, {{0x90, 60, 100}, {0x90, 61, 0}}},  // running status
        {"midiout", {{0, {0xF8}}, {0, {0xC1, 9}}}, {{0xF8}, {0xC1, 9}}},
        {"midiout", {{0, {0xF0, 1, 2, 0xF7}}}, {{0xF0, 1, 2, 0xF7}}},
    };
    for (const Case& c : cases) {
        OnePort port(c.text);
        for (const Step& step : c.steps) {
            if (step.values.size() == 1) {
                port.runner->send_float(0, step.values[0], step.inlet);
                continue;
            }
            std::vector<t_atom> list;
            for (double v : step.values) list.push_back(number(v));
            port.runner->send(0, "list", list, step.inlet);
        }
        EXPECT_EQ(port.written(), c.written) << c.text;
    }
}

}  // namespace
