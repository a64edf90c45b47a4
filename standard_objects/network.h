// Where the network objects listen: the address udpreceive binds to
// (loopback unless the user names another), set before a patch is loaded.
#pragma once

#include "sprung/live.h"

#include <lo/lo.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace sprung::objects {

void set_listen_address(std::string address);
const std::string& listen_address();

// Listens for OSC on ADDRESS:PORT (UDP) on a thread of its own, every
// message, those of a bundle in order, to `handler` on that thread; a packet
// that is not OSC prints one line naming `who`.
class OscListener {
public:
    // Null when it cannot listen there.
    static std::unique_ptr<OscListener> start(const std::string& address, int port, lo_method_handler handler,
                                              void* data, std::string who);
    ~OscListener();
    OscListener(const OscListener&) = delete;
    OscListener& operator=(const OscListener&) = delete;

private:
    struct Parts;
    explicit OscListener(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};
// The arguments of an OSC message as items for the live queue, after
// `address` when it is not empty; SIZE_MAX when they do not fit. Types other
// than numbers, strings and true/false are passed over.
std::size_t osc_items(std::span<LiveAtom, LiveQueue::kMostItems> items, std::string_view address, const char* types,
                      lo_arg** argv, int argc);
// Sends one OSC message.
void send_osc(lo_address to, const char* address, std::span<const LiveAtom> args);
// For an outbound queue's sending thread: `host port address args...`.
void send_osc_items(void* unused, std::span<const LiveAtom> items);
// One line for a message the queue refused; nothing when it was queued.
void report_refused(LiveQueue::Pushed pushed, std::string_view who, std::string_view address);

}  // namespace sprung::objects
