// udpsend and udpreceive on loopback: what arrives, a bundle's messages in
// order, goes out of udpreceive's outlet once the run drains its queue; what
// udpsend gets goes out typed as the host types it, to where host and port
// say.
#include "runner_support.h"
#include "sprung/live.h"

#include <lo/lo.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Ports of this process's own, so that test runs side by side do not meet.
int port_base() { return 30000 + static_cast<int>(getpid() % 3000) * 8; }

// What a test server has received, in order of arrival. Its address is handed to liblo as the
// handler's user data, so it must outlive the reads from that server.
struct Heard {
    std::vector<std::string> messages;  // "ADDRESS TYPES ARGS"
};

// The liblo handler that turns a message into one line of text. A message without arguments keeps
// the space after its address, as in "/bang ", and floats get six decimals, so 0.25 reads
// "0.250000". An argument type other than i, f or s shows in the type letters alone.
int note_message(const char* path, const char* types, lo_arg** argv, int argc, lo_message, void* data) {
    std::string text = std::string(path) + " " + types;
    // The arguments are aligned to 4 bytes only: read by copy.
    for (int i = 0; i < argc; ++i) {
        int32_t whole = 0;
        float number = 0;
        // The comma expression copies the four bytes and then yields the variable they went into.
        if (types[i] == 'i') text += " " + std::to_string((std::memcpy(&whole, argv[i], 4), whole));
        else if (types[i] == 'f') text += " " + std::to_string((std::memcpy(&number, argv[i], 4), number));
        else if (types[i] == 's') text += std::string(" ") + reinterpret_cast<const char*>(argv[i]);
    }
    static_cast<Heard*>(data)->messages.push_back(text);
    // Zero tells liblo that the message is handled, so it looks for no further method.
    return 0;
}

// A patch loaded and running, with its console lines collected. The runner is declared last and so
// destroyed first, while the queue and the lines it refers to still exist. The console callback
// holds this object's address, so the object must stay where it was built.
struct NetworkPatch {
    sprung::LiveQueue queue{64};
    std::vector<std::string> lines;
    std::unique_ptr<sprung::Runner> runner;

    explicit NetworkPatch(const std::string& patch) {
        sprung::RunnerOptions options{sprung::default_plugin_dirs(),
                                      [this](const sprung::ConsoleLine& line) { lines.push_back(line.text); }};
        // The queue goes into the options before the runner is built from them.
        options.live_queue = &queue;
        runner = sprung::Runner::from_text(patch, "network.maxpat", options);
        // Loading in the constructor means that complaints made at load are already in the lines
        // when a test gets the object.
        runner->load();
    }
};

TEST(Network, UdpreceiveOutputsEachMessageOfABundleInOrder) {
    // The tests take different offsets from the base: 0 here, then 1 and 2, then 3. The base moves
    // in steps of 8, so processes with neighbouring ids do not overlap: 4001 gives 38008 and 4002
    // gives 38016.
    const int port = port_base();
    sprung::runner_testing::PatchText patch;
    patch.object("in", "udpreceive " + std::to_string(port)).object("show", "print udp").cord("in", 0, "show", 0);
    NetworkPatch run(patch.text());
    lo_address to = lo_address_new("127.0.0.1", std::to_string(port).c_str());
    lo_bundle bundle = lo_bundle_new(LO_TT_IMMEDIATE);
    lo_message first = lo_message_new(), second = lo_message_new();
    lo_message_add_int32(first, 1);
    lo_message_add_float(second, 2.5f);
    lo_message_add_string(second, "x");
    lo_bundle_add_message(bundle, "/a", first);
    lo_bundle_add_message(bundle, "/b", second);
    // liblo returns the number of bytes sent, or -1 on failure, so a bundle that never left stops
    // the test here and not at the deadline.
    ASSERT_GT(lo_send_bundle(to, bundle), 0);
    lo_send(to, "/c", "");
    // Nothing goes out until the run drains its queue.
    EXPECT_TRUE(run.lines.empty());
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The datagrams arrive in their own time, so the loop waits up to 10 ms, drains, and looks
    // again. The deadline makes a lost datagram fail the comparison below instead of hanging the
    // test.
    while (run.lines.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        run.queue.wait_until(std::chrono::steady_clock::now() + 10ms);
        run.queue.drain(*run.runner);
    }
    EXPECT_EQ(run.lines, (std::vector<std::string>{"udp: /a 1", "udp: /b 2.5 x", "udp: /c"}));
    // The recursive free takes the two messages along with the bundle, so they must not be freed
    // on their own.
    lo_bundle_free_recursive(bundle);
    lo_address_free(to);
}

TEST(Network, UdpsendTypesWhatItSendsAndFollowsHostAndPort) {
    const int port = port_base() + 1, other = port_base() + 2;
    Heard heard, heard_other;
    lo_server server = lo_server_new(std::to_string(port).c_str(), nullptr);
    lo_server server_other = lo_server_new(std::to_string(other).c_str(), nullptr);
    // liblo gives a null server when it cannot open the port, and the calls below need both.
    ASSERT_TRUE(server && server_other);
    // A null path and null types match any message, so something sent under an unexpected address
    // is recorded too.
    lo_server_add_method(server, nullptr, nullptr, note_message, &heard);
    lo_server_add_method(server_other, nullptr, nullptr, note_message, &heard_other);
    sprung::runner_testing::PatchText patch;
    patch.object("out", "udpsend 127.0.0.1 " + std::to_string(port));
    NetworkPatch run(patch.text());
    // Words are parsed one by one and their atoms joined, so "1" arrives as an int, "2.5" as a
    // float and "bar" as a symbol.
    auto items = [](std::vector<std::string> words) {
        std::vector<t_atom> atoms;
        for (const std::string& word : words) {
            std::vector<t_atom> parsed = sprung::parse_atoms(word);
            atoms.insert(atoms.end(), parsed.begin(), parsed.end());
        }
        return atoms;
    };
    run.runner->send(0, "/foo", items({"1", "2.5", "bar"}));
    run.runner->send_int(0, 5);
    run.runner->send(0, "list", items({"1", "2"}));
    run.runner->send(0, "maxpacketsize", items({"9000"}));  // a setting, not sent
    run.runner->send(0, "name", items({"x"}));
    run.runner->send(0, "port", items({std::to_string(other)}));
    run.runner->send_bang(0);
    run.runner->send(0, "port", items({"0"}));  // refused: stays on the other port
    run.runner->send_float(0, 0.25);
    // One read for each message expected, waiting at most a second. Had maxpacketsize been sent,
    // it would have taken one of the four reads and left /name unread, so the comparison would
    // fail.
    for (int i = 0; i < 4; ++i) lo_server_recv_noblock(server, 1000);
    for (int i = 0; i < 2; ++i) lo_server_recv_noblock(server_other, 1000);
    EXPECT_EQ(heard.messages, (std::vector<std::string>{"/foo ifs 1 2.500000 bar", "/int i 5", "/list ii 1 2",
                                                          "/name s x"}));
    EXPECT_EQ(heard_other.messages, (std::vector<std::string>{"/bang ", "/float f 0.250000"}));
    EXPECT_EQ(run.lines, std::vector<std::string>{"udpsend: port 0: expected a port from 1 to 65535"});
    lo_server_free(server);
    lo_server_free(server_other);
}

// Two boxes ask for the same port, and exactly one of them may complain. The third has no port at
// all. Its line still follows, so one box's failure does not stop the rest of the patch from
// loading.
TEST(Network, UdpreceiveSaysWhyItDoesNotListen) {
    const int port = port_base() + 3;
    sprung::runner_testing::PatchText patch;
    patch.object("a", "udpreceive " + std::to_string(port)).object("b", "udpreceive " + std::to_string(port));
    patch.object("c", "udpreceive");
    NetworkPatch run(patch.text());
    EXPECT_EQ(run.lines, (std::vector<std::string>{
                             "udpreceive: cannot listen on 127.0.0.1 port " + std::to_string(port) + " (is it taken?)",
                             "udpreceive: expected a port from 1 to 65535 to listen on"}));
}

}  // namespace
