// Messages that reach a running patch from other threads (OSC, standard
// input, MIDI): a bounded lock-free queue of fixed-size slots, filled by any
// number of threads and drained by the one thread that runs the patch,
// between steps or clock instants, in the order the messages arrived.
// Neither side allocates per message; a message that does not fit a slot, or
// that finds every slot taken, is refused at once and counted.
#pragma once

#include "host_api.h"
#include "sprung/runner.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

namespace sprung {

// One item of a message as a producer has it: symbols are texts, made
// symbols only on the run's side (gensym is not thread-safe).
struct LiveAtom {
    enum class Kind : std::uint8_t { integer, real, symbol };
    Kind kind = Kind::integer;
    double number = 0;          // integer or real
    std::string_view text = {};  // symbol

    static LiveAtom of_int(long value) { return {Kind::integer, static_cast<double>(value), {}}; }
    static LiveAtom of_float(double value) { return {Kind::real, value, {}}; }
    static LiveAtom of_symbol(std::string_view text) { return {Kind::symbol, 0, text}; }
};

// Called on the run's thread for a message addressed to a function rather
// than a box or a name (a udpreceive object's outlet). `items` is the
// message as a message box holds it: a leading symbol is its selector.
using LiveDeliver = void (*)(void* context, std::span<const t_atom> items);

// MIDI between the run and a MIDI port: complete messages (a status byte
// and its data). The input objects (notein, ctlin, midiin, ...) add
// themselves as they are made; what comes from the port is delivered to them
// on the run's thread. What the output objects (noteout, ctlout, midiout,
// ...) write goes through a ring that the port's thread reads, each message
// stamped with the frame of the block the run was at.
class MidiBus {
public:
    using Input = void (*)(void* object, std::span<const unsigned char> message);
    static constexpr std::size_t kMostBytes = 58;
    static constexpr std::size_t kSlots = 1024;

    MidiBus();
    ~MidiBus();

    // The run's thread, as objects are made and freed.
    void add_input(void* object, Input input);
    void remove_input(void* object);
    // The run's thread: a message from the port to every input, in the order
    // they were made.
    void deliver(std::span<const unsigned char> message);
    // The run's thread: a message for the port; false when the ring is full
    // or the message longer than kMostBytes.
    bool write(std::span<const unsigned char> message);
    // The run's thread: the frame within the current block, stamped on what
    // is written from now on.
    void set_frame(std::uint32_t frame) { frame_ = frame; }
    // The port's thread: calls each(frame, message) for every message written
    // since, in order.
    template <typename Each>
    void read(Each each);

private:
    struct Slot {
        std::uint32_t frame;
        std::uint16_t size;
        unsigned char bytes[kMostBytes];
    };
    struct Taker {
        void* object;
        Input input;
    };
    std::unique_ptr<Slot[]> slots_;
    alignas(64) std::atomic<std::size_t> written_{0};
    alignas(64) std::atomic<std::size_t> read_{0};
    std::uint32_t frame_ = 0;
    std::unique_ptr<Taker[]> inputs_;
    std::size_t input_count_ = 0, input_room_ = 0;
};

template <typename Each>
void MidiBus::read(Each each) {
    const std::size_t end = written_.load(std::memory_order_acquire);
    std::size_t at = read_.load(std::memory_order_relaxed);
    for (; at != end; ++at) {
        const Slot& slot = slots_[at % kSlots];
        each(slot.frame, std::span<const unsigned char>(slot.bytes, slot.size));
    }
    read_.store(at, std::memory_order_release);
}

class LiveQueue {
public:
    static constexpr std::size_t kDefaultCapacity = 1024;
    static constexpr std::size_t kMostItems = 32;
    static constexpr std::size_t kMostText = 256;  // every name and symbol, each with its 0

    enum class Pushed { queued, full, too_long };

    // `capacity` is rounded up to a power of two.
    explicit LiveQueue(std::size_t capacity = kDefaultCapacity);
    ~LiveQueue();
    LiveQueue(const LiveQueue&) = delete;
    LiveQueue& operator=(const LiveQueue&) = delete;

    // Any thread. `items` as a message box holds them: nothing is a bang,
    // one number an int or a float, several starting with a number a list, a
    // leading symbol the message's name.
    Pushed push_to_box(std::size_t box, int inlet, std::span<const LiveAtom> items);
    // To the objects bound to `name` (receive NAME, a named mass).
    Pushed push_to_name(std::string_view name, std::span<const LiveAtom> items);
    // `wake` false: the run is not woken if it waits (it looks again within
    // a few milliseconds); for producers that must take no lock, such as a
    // MIDI port's callback.
    Pushed push_to(LiveDeliver deliver, void* context, std::span<const LiveAtom> items, bool wake = true);

    // The run's thread only. Delivers every message queued when it was
    // called, each as an event of its own (what waits for the end of an
    // event runs after it), and returns how many. `unknown` is called with
    // each name that reached no object; the message changed nothing.
    using Unknown = void (*)(void* context, std::string_view name);
    std::size_t drain(Runner& runner, Unknown unknown = nullptr, void* context = nullptr) {
        return drain(runner.kernel(), &runner.boxes(), unknown, context);
    }
    // The same for a kernel without a runner; `boxes` may be null.
    std::size_t drain(Kernel& kernel, const std::deque<PatchBox>* boxes, Unknown unknown = nullptr,
                      void* context = nullptr);
    // For a queue the run fills for another thread to send on (messages out
    // of an audio callback, which makes no system call): calls `send` with
    // each message queued to a function, its items as queued; symbols are
    // not made. Any one thread.
    using LiveSend = void (*)(void* context, std::span<const LiveAtom> items);
    std::size_t drain_sends();

    // Where the run's thread puts what objects send out (udpsend), when it
    // must not send itself; null: they send at once.
    void set_outbound(LiveQueue* outbound) { outbound_ = outbound; }
    LiveQueue* outbound() const { return outbound_; }
    Pushed push_send(LiveSend send, void* context, std::span<const LiveAtom> items);

    // The run's thread only: waits until a message is queued or `deadline`
    // passes; true when one is queued. Not for an audio callback.
    bool wait_until(std::chrono::steady_clock::time_point deadline);

    bool empty() const;
    std::size_t capacity() const { return mask_ + 1; }
    // Messages refused because every slot was taken, or because they did not
    // fit one.
    std::uint64_t dropped_full() const { return dropped_full_.load(std::memory_order_relaxed); }
    std::uint64_t dropped_too_long() const { return dropped_too_long_.load(std::memory_order_relaxed); }
    // The MIDI of this run, for the objects made in it.
    MidiBus& midi() { return midi_; }

    struct Slot;

private:
    enum class Target : std::uint8_t { box, name, function, send };
    Pushed push(Target target, std::size_t box, int inlet, std::string_view name, LiveDeliver deliver,
                void* context, std::span<const LiveAtom> items, bool wake = true);
    void notify();

    std::unique_ptr<Slot[]> slots_;
    std::size_t mask_;
    alignas(64) std::atomic<std::size_t> tail_{0};  // the next slot a producer claims
    alignas(64) std::size_t head_ = 0;              // the next slot the run reads
    std::atomic<std::uint64_t> dropped_full_{0}, dropped_too_long_{0};
    // Wakes a run that waits for the wall clock; producers take it only when
    // the run says it waits.
    std::atomic<bool> waiting_{false};
    std::mutex wake_mutex_;
    std::condition_variable wake_;
    MidiBus midi_;
    LiveQueue* outbound_ = nullptr;
};

// Sends `items` as a message box sends its contents: nothing is a bang, one
// number an int or a float, several starting with a number a list, a leading
// symbol the message's name. To the object at `inlet`, or to every object
// bound to `name` (false when there is none).
void send_items(Kernel& kernel, t_object_info* to, int inlet, std::span<const t_atom> items);
bool send_items_to_name(Kernel& kernel, t_symbol* name, std::span<const t_atom> items);

// The queue of the run whose kernel is `kernel`, for objects made in it
// (udpreceive, the MIDI inputs) to deliver through; null when the kernel runs
// no live queue. Set at the runner's making, cleared at its end.
LiveQueue* live_queue_of(const Kernel* kernel);
void set_live_queue(const Kernel* kernel, LiveQueue* queue);

}  // namespace sprung

namespace sprung {

// Runs a patch by the frames of a sound card: at the start of each block the
// queue is drained; each frame then takes one step (when the run goes by
// steps) and a frame's time of the patch's clocks, so that metro and delay
// keep the audio clock; each channel is the latest value its outlet sent,
// times the gain. Allocates nothing, takes no lock and makes no system
// call once made: it is meant for an audio callback.
class FrameRenderer {
public:
    struct Source {
        std::size_t box;  // index into boxes()
        int outlet = 0;
        int atom = 0;  // of a list
    };
    // `frames` in all: the run's end; past it, blocks are silent. Throws
    // std::invalid_argument for an outlet the box does not have.
    FrameRenderer(Runner& runner, LiveQueue& queue, std::vector<Source> sources, double sample_rate,
                  bool steps_per_frame, float gain, std::uint64_t frames);
    ~FrameRenderer();  // takes its taps off the outlets
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // A MIDI message from the port, at a frame of the block.
    struct MidiEvent {
        std::uint32_t frame;
        std::span<const unsigned char> bytes;
    };
    // Fills `frames` samples of each channel (one a source); false once the
    // run is over (or failed) and the block was filled with silence past it.
    // `midi`, in the order of their frames, reach the MIDI inputs before the
    // step of their frame.
    bool render(std::size_t frames, float* const* channels, std::span<const MidiEvent> midi = {});
    std::uint64_t frames_done() const { return done_; }
    std::size_t channels() const { return sources_.size(); }

private:
    Runner& runner_;
    LiveQueue& queue_;
    std::vector<Source> sources_;
    std::vector<double> latest_;
    std::vector<t_object_info*> taps_;  // one a source, cords from its outlet
    double frame_ms_;
    double start_ms_ = 0;
    bool steps_per_frame_;
    float gain_;
    std::uint64_t frames_, done_ = 0;
};

}  // namespace sprung
