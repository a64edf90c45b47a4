/*
 * Hands messages from other threads to the thread that runs the kernel, without locking on the way
 * in. Producers claim a slot of a ring, copy the message in and publish it through the slot's
 * sequence number; a single consumer takes the messages in order with `drain` or `drain_sends`,
 * and can sleep in `wait_until` until one comes. Helper functions turn a row of atoms into the
 * bang, number, list or message it stands for. `MidiBus` passes MIDI bytes to its registered
 * inputs and queues outgoing ones in a ring of its own, and a locked registry finds the queue that
 * belongs to a kernel.
 */
#include "sprung/live.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

namespace sprung {

// A message is held whole, texts included, so a producer's own strings may go as soon as the push
// returns, and a push needs no allocation.
struct LiveQueue::Slot {
    struct Item {
        LiveAtom::Kind kind;
        std::uint16_t text;  // offset of a symbol's text
        // Integers travel as doubles too and are cast back in `drain`, so they are exact up to
        // 2^53.
        double number;
    };
    // Vyukov's scheme: equal to the position when free for it, the position
    // plus one once filled.
    std::atomic<std::size_t> sequence{0};
    Target target = Target::box;
    std::uint16_t count = 0;
    int inlet = 0;
    std::size_t box = 0;
    LiveDeliver deliver = nullptr;
    void* context = nullptr;
    Item items[kMostItems];
    char text[kMostText];  // the name first when sent to one, then the symbols
};

// The capacity is rounded up to a power of two so that `& mask_` can stand for the modulo: 100
// gives 128 slots and a mask of 127. At least two are needed: with one slot, "filled at position
// 0" and "free for position 1" would both be sequence 1.
LiveQueue::LiveQueue(std::size_t capacity)
    : slots_(std::make_unique<Slot[]>(std::bit_ceil(std::max<std::size_t>(capacity, 2)))),
      mask_(std::bit_ceil(std::max<std::size_t>(capacity, 2)) - 1) {
    for (std::size_t i = 0; i <= mask_; ++i) slots_[i].sequence.store(i, std::memory_order_relaxed);
}

// Defined here because destroying the array needs the complete `Slot`.
LiveQueue::~LiveQueue() = default;

// Neither the box nor the inlet is checked at this point; `drain` does that, where the boxes are
// at hand.
LiveQueue::Pushed LiveQueue::push_to_box(std::size_t box, int inlet, std::span<const LiveAtom> items) {
    return push(Target::box, box, inlet, {}, nullptr, nullptr, items);
}

LiveQueue::Pushed LiveQueue::push_to_name(std::string_view name, std::span<const LiveAtom> items) {
    return push(Target::name, 0, 0, name, nullptr, nullptr, items);
}

LiveQueue::Pushed LiveQueue::push_to(LiveDeliver deliver, void* context, std::span<const LiveAtom> items, bool wake) {
    return push(Target::function, 0, 0, {}, deliver, context, items, wake);
}

LiveQueue::Pushed LiveQueue::push_send(LiveSend send, void* context, std::span<const LiveAtom> items) {
    // The function is stored under the other pointer type and cast back before it is called; the
    // target tells which type it really has. No waiting consumer is woken for it.
    return push(Target::send, 0, 0, {}, reinterpret_cast<LiveDeliver>(send), context, items, false);
}

std::size_t LiveQueue::drain_sends() {
    // The end is read once, so messages pushed during the drain wait for the next one and a busy
    // producer cannot keep the loop going.
    const std::size_t end = tail_.load(std::memory_order_acquire);
    std::size_t sent = 0;
    LiveAtom items[kMostItems];
    while (head_ != end) {
        Slot& slot = slots_[head_ & mask_];
        if (slot.sequence.load(std::memory_order_acquire) != head_ + 1) break;
        for (std::size_t i = 0; i < slot.count; ++i) {
            const Slot::Item& item = slot.items[i];
            items[i] = {item.kind, item.number,
                        item.kind == LiveAtom::Kind::symbol ? std::string_view(slot.text + item.text) : std::string_view()};
        }
        // The symbols are views into the slot's text, so the slot may be freed only after this
        // call. A message with another target is not delivered here but is still freed and
        // counted.
        if (slot.target == Target::send)
            reinterpret_cast<LiveSend>(slot.deliver)(slot.context, std::span<const LiveAtom>(items, slot.count));
        slot.sequence.store(head_ + mask_ + 1, std::memory_order_release);
        ++head_;
        ++sent;
    }
    return sent;
}

// May run in several threads at once. The message is measured, a position claimed, the slot filled
// and then published, in that order.
LiveQueue::Pushed LiveQueue::push(Target target, std::size_t box, int inlet, std::string_view name,
                                  LiveDeliver deliver, void* context, std::span<const LiveAtom> items, bool wake) {
    // Each text takes one byte more for its terminator, since `drain` reads it as a C string. The
    // name "vol" with the symbol "on" takes 4 + 3 = 7 bytes, the symbol starting at offset 4.
    std::size_t text = target == Target::name ? name.size() + 1 : 0;
    for (const LiveAtom& item : items)
        if (item.kind == LiveAtom::Kind::symbol) text += item.text.size() + 1;
    // Tested before a slot is claimed: a claimed slot that was never filled would stop the
    // consumer there for good.
    if (items.size() > kMostItems || text > kMostText) {
        dropped_too_long_.fetch_add(1, std::memory_order_relaxed);
        return Pushed::too_long;
    }
    std::size_t position = tail_.load(std::memory_order_relaxed);
    Slot* slot;
    for (;;) {
        slot = &slots_[position & mask_];
        std::size_t sequence = slot->sequence.load(std::memory_order_acquire);
        // With 8 slots, position 8 falls on slot 0. Sequence 1 there means position 0 is not
        // drained yet, so the difference is -7 and the queue is full. Sequence 8 means free, and 9
        // means another producer has already filled position 8, so the tail is read again.
        auto ahead = static_cast<std::ptrdiff_t>(sequence - position);
        if (ahead == 0) {
            // On failure the exchange puts the current tail into `position`, and the loop tries
            // again with that. Relaxed order is enough, as the slot's sequence orders the
            // contents.
            if (tail_.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) break;
        } else if (ahead < 0) {
            dropped_full_.fetch_add(1, std::memory_order_relaxed);
            return Pushed::full;
        } else {
            position = tail_.load(std::memory_order_relaxed);
        }
    }
    slot->target = target;
    slot->box = box;
    slot->inlet = inlet;
    slot->deliver = deliver;
    slot->context = context;
    slot->count = static_cast<std::uint16_t>(items.size());
    std::size_t used = 0;
    if (target == Target::name) {
        std::memcpy(slot->text, name.data(), name.size());
        slot->text[name.size()] = '\0';
        used = name.size() + 1;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        slot->items[i] = {items[i].kind, static_cast<std::uint16_t>(used), items[i].number};
        if (items[i].kind != LiveAtom::Kind::symbol) continue;
        std::memcpy(slot->text + used, items[i].text.data(), items[i].text.size());
        slot->text[used + items[i].text.size()] = '\0';
        used += items[i].text.size() + 1;
    }
    // Must come after all writes to the slot: the release pairs with the consumer's acquire, which
    // then sees the whole message.
    slot->sequence.store(position + 1, std::memory_order_release);
    if (wake) notify();
    return Pushed::queued;
}

void LiveQueue::notify() {
    if (!waiting_.load(std::memory_order_seq_cst)) return;
    // `wait_until` holds this mutex from its check of the queue until it sleeps, so the
    // notification cannot fall between the two.
    std::lock_guard lock(wake_mutex_);
    wake_.notify_one();
}

// For the consumer's side, as it goes by `head_`. A slot claimed but not yet filled counts as
// empty.
bool LiveQueue::empty() const {
    return slots_[head_ & mask_].sequence.load(std::memory_order_acquire) != head_ + 1;
}

// Returns at once when a message is already there, and false if the deadline passes with none.
// Wake-ups without a message go back to sleep.
bool LiveQueue::wait_until(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(wake_mutex_);
    waiting_.store(true, std::memory_order_seq_cst);
    bool queued = wake_.wait_until(lock, deadline, [this] { return !empty(); });
    waiting_.store(false, std::memory_order_relaxed);
    return queued;
}

namespace {

struct Selectors {
    t_symbol* bang = gensym("bang");
    t_symbol* int_ = gensym("int");
    t_symbol* float_ = gensym("float");
    t_symbol* list = gensym("list");
};

const Selectors& selectors() {
    static const Selectors made;
    return made;
}

// The selector and the arguments of `items`, as a message box sends them.
std::pair<t_symbol*, std::span<const t_atom>> message_of(std::span<const t_atom> items) {
    // Nothing becomes a bang; `set 5` becomes the selector `set` with the argument 5; `1 2`
    // becomes a list; a lone number keeps itself as the argument. The arguments are a view of the
    // caller's atoms.
    if (items.empty()) return {selectors().bang, items};
    if (items[0].a_type == A_SYM) return {atom_getsym(&items[0]), items.subspan(1)};
    if (items.size() > 1) return {selectors().list, items};
    return {items[0].a_type == A_FLOAT ? selectors().float_ : selectors().int_, items};
}

}  // namespace

void send_items(Kernel& kernel, t_object_info* to, int inlet, std::span<const t_atom> items) {
    if (items.empty()) return kernel.send_bang(to, inlet);
    if (items.size() == 1 && items[0].a_type == A_FLOAT) return kernel.send_float(to, inlet, items[0].a_w.w_float);
    if (items.size() == 1 && items[0].a_type == A_LONG) return kernel.send_int(to, inlet, items[0].a_w.w_long);
    auto [selector, arguments] = message_of(items);
    kernel.send(to, inlet, selector, arguments);
}

bool send_items_to_name(Kernel& kernel, t_symbol* name, std::span<const t_atom> items) {
    auto [selector, arguments] = message_of(items);
    return kernel.send_to_name(name, selector, arguments);
}

// An abort is noticed between messages and leaves the rest queued. Messages pushed by the
// deliveries themselves lie past `end` and wait for the next drain.
std::size_t LiveQueue::drain(Kernel& kernel, const std::deque<PatchBox>* boxes, Unknown unknown, void* context) {
    const std::size_t end = tail_.load(std::memory_order_acquire);
    std::size_t delivered = 0;
    t_atom items[kMostItems];
    while (head_ != end && !kernel.aborted()) {
        Slot& slot = slots_[head_ & mask_];
        // A producer that took this slot has not filled it yet: the rest
        // waits for the next drain, to keep the order.
        if (slot.sequence.load(std::memory_order_acquire) != head_ + 1) break;
        const std::size_t count = slot.count;
        for (std::size_t i = 0; i < count; ++i) {
            const Slot::Item& item = slot.items[i];
            switch (item.kind) {
            case LiveAtom::Kind::integer: atom_setlong(&items[i], static_cast<long>(item.number)); break;
            case LiveAtom::Kind::real: atom_setfloat(&items[i], item.number); break;
            // Symbols are looked up here, on the consumer's side, so that producers need not touch
            // the symbol table.
            case LiveAtom::Kind::symbol: atom_setsym(&items[i], gensym(slot.text + item.text)); break;
            }
        }
        const Target target = slot.target;
        const std::size_t box = slot.box;
        const int inlet = slot.inlet;
        const LiveDeliver deliver = slot.deliver;
        void* const deliver_context = slot.context;
        t_symbol* name = target == Target::name ? gensym(slot.text) : nullptr;
        // A producer may overwrite the slot from here on, so everything needed was copied out
        // above. Freeing it before the delivery gives its room to a receiver that pushes in turn.
        slot.sequence.store(head_ + mask_ + 1, std::memory_order_release);
        ++head_;
        ++delivered;
        const std::span<const t_atom> message(items, count);
        switch (target) {
        case Target::box:
            // A message for a box or inlet that is not there is dropped without a word, though it
            // counts as delivered.
            if (boxes && box < boxes->size() && inlet < inlet_count((*boxes)[box].object()))
                send_items(kernel, (*boxes)[box].object(), inlet, message);
            break;
        case Target::name:
            if (!send_items_to_name(kernel, name, message) && unknown) unknown(context, name->s_name);
            break;
        case Target::function: deliver(deliver_context, message); break;
        case Target::send: break;  // for drain_sends
        }
        // Each message is an event of its own: what waits for its end runs.
        kernel.advance_to(kernel.logical_time());
    }
    return delivered;
}

MidiBus::MidiBus() : slots_(std::make_unique<Slot[]>(kSlots)) {}
MidiBus::~MidiBus() = default;

void MidiBus::add_input(void* object, Input input) {
    if (input_count_ == input_room_) {
        // The room goes 8, 16, 32 and so on; the takers keep their order, which is the order of
        // delivery.
        input_room_ = std::max<std::size_t>(8, input_room_ * 2);
        auto grown = std::make_unique<Taker[]>(input_room_);
        std::copy(inputs_.get(), inputs_.get() + input_count_, grown.get());
        inputs_ = std::move(grown);
    }
    inputs_[input_count_++] = {object, input};
}

void MidiBus::remove_input(void* object) {
    // Drops every entry of the object and keeps the others in order; an object that was never
    // added changes nothing.
    Taker* end = std::remove_if(inputs_.get(), inputs_.get() + input_count_,
                                [object](const Taker& taker) { return taker.object == object; });
    input_count_ = static_cast<std::size_t>(end - inputs_.get());
}

void MidiBus::deliver(std::span<const unsigned char> message) {
    for (std::size_t i = 0; i < input_count_; ++i) inputs_[i].input(inputs_[i].object, message);
}

bool MidiBus::write(std::span<const unsigned char> message) {
    const std::size_t at = written_.load(std::memory_order_relaxed);
    // The counters are not wrapped to the ring, so their difference is the number of messages
    // waiting and all the slots can be used. Loading and storing `written_` without an exchange
    // allows for one writer only.
    if (message.empty() || message.size() > kMostBytes || at - read_.load(std::memory_order_acquire) == kSlots)
        return false;
    Slot& slot = slots_[at % kSlots];
    slot.frame = frame_;
    slot.size = static_cast<std::uint16_t>(message.size());
    std::copy(message.begin(), message.end(), slot.bytes);
    written_.store(at + 1, std::memory_order_release);
    return true;
}

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<const Kernel*, LiveQueue*>> queues;
};

Registry& registry() {
    static Registry made;
    return made;
}

}  // namespace

LiveQueue* live_queue_of(const Kernel* kernel) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (auto& [owner, queue] : r.queues)
        if (owner == kernel) return queue;
    return nullptr;
}

// Replaces any earlier entry, so a kernel has at most one queue; null just removes it. The
// registry does not own the queue, so the entry should go before the queue does.
void set_live_queue(const Kernel* kernel, LiveQueue* queue) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.queues, [kernel](const auto& entry) { return entry.first == kernel; });
    if (queue) r.queues.emplace_back(kernel, queue);
}

}  // namespace sprung
