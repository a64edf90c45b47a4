/*
 * Two ways of joining a run to JACK meet here. run_audio builds a Session, registers an output
 * port for each channel and a MIDI pair, and lets JACK's thread call process, which renders the
 * patch block by block while the calling thread polls for the end. MidiClient carries MIDI alone:
 * its callback queues incoming bytes for the run's thread, which hands them to the bus. Both
 * callbacks send the bus's output through MidiPorts. What a callback reads must be in place before
 * jack_activate, and callbacks must have stopped before that state is destroyed.
 */
#include "audio_run.h"

#include "live_run.h"

#include <CLI/CLI.hpp>

#include <jack/jack.h>
#include <jack/midiport.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <thread>

#include <sys/mman.h>

namespace sprung::command {
namespace {

// The MIDI a run's client carries both ways.
struct MidiPorts {
    jack_port_t* in = nullptr;
    jack_port_t* out = nullptr;
    bool open(jack_client_t* client) {
        in = jack_port_register(client, "midi_in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        out = jack_port_register(client, "midi_out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        return in && out;
    }
    // What the run wrote since the last block, at the frames it was written.
    void send(MidiBus& bus, jack_nframes_t frames) {
        // JACK wants a MIDI output buffer cleared in every cycle before events are written, even
        // when there is nothing to send.
        void* buffer = jack_port_get_buffer(out, frames);
        jack_midi_clear_buffer(buffer);
        jack_nframes_t last = 0;
        bus.read([&](std::uint32_t frame, std::span<const unsigned char> bytes) {
            // JACK takes events only inside the block and in order of time, so a frame is capped
            // at the block's last one and may not go back. In a block of 256, frames 10, 300 and
            // 40 are written at 10, 255 and 255.
            last = std::max(last, std::min<jack_nframes_t>(frame, frames - 1));
            jack_midi_event_write(buffer, last, bytes.data(), bytes.size());
        });
    }
};

constexpr std::size_t kMostMidiEvents = 512;  // in a block

// Shared by the run's thread and JACK's without a lock: run_audio fills the renderer, ports and
// buffers before activation and does not change them until the client is deactivated. The atomics
// are how the callbacks signal back in the meantime.
struct Session {
    std::optional<FrameRenderer> renderer;
    MidiPorts midi;
    MidiBus* bus = nullptr;
    FrameRenderer::MidiEvent events[kMostMidiEvents];
    std::vector<jack_port_t*> ports;
    std::vector<float*> buffers;  // one a port, filled in each callback
    std::atomic<bool> over{false};
    std::atomic<std::uint64_t> xruns{0};
};

int process(jack_nframes_t frames, void* data) {
    auto* session = static_cast<Session*>(data);
    // JACK may hand out a different buffer in each cycle, so the pointers are fetched anew and
    // hold for this callback only.
    for (std::size_t i = 0; i < session->ports.size(); ++i)
        session->buffers[i] = static_cast<float*>(jack_port_get_buffer(session->ports[i], frames));
    void* in = jack_port_get_buffer(session->midi.in, frames);
    // The fixed array spares the callback an allocation; events past its length in one block are
    // not read.
    const std::size_t count = std::min<std::size_t>(jack_midi_get_event_count(in), kMostMidiEvents);
    for (std::size_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        jack_midi_event_get(&event, in, static_cast<std::uint32_t>(i));
        session->events[i] = {event.time, {event.buffer, event.size}};
    }
    // A false from render ends the run but not this callback, which still sends its MIDI. The loop
    // in run_audio polls the flag every 10 ms and then deactivates the client.
    if (!session->renderer->render(frames, session->buffers.data(), std::span(session->events, count)))
        session->over.store(true, std::memory_order_relaxed);
    session->midi.send(*session->bus, frames);
    return 0;
}

int note_xrun(void* data) {
    static_cast<Session*>(data)->xruns.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

void note_shutdown(void* data) { static_cast<Session*>(data)->over = true; }

}  // namespace

void add_audio_options(CLI::App& run, AudioOptions& options) {
    CLI::Option* audio = run.add_flag("--audio", options.audio,
                                      "Sound the --sample channels live as JACK output ports, one step a frame at "
                                      "the server's rate; --duration is then audio time");
    run.add_option("--gain", options.gain, "Multiply the --audio channels by G (default 1)")
        ->type_name("G")
        ->needs(audio);
    run.add_flag("--midi", options.midi,
                 "Open sprung's JACK MIDI ports midi_in (for notein, ctlin, midiin, ...) and midi_out (for noteout, "
                 "ctlout, midiout, ...); --audio always opens them");
    // Each --connect takes one value, so a word after it is not swallowed as a second port. The
    // order given is the order of the channels.
    run.add_option("--connect", options.connect,
                   "Connect the next --audio channel to the JACK port PORT (repeatable; the last serves the rest)")
        ->type_name("PORT")
        ->allow_extra_args(false)
        ->needs(audio);
}

struct MidiClient::Impl {
    LiveQueue& queue;
    jack_client_t* client = nullptr;
    MidiPorts ports;

    explicit Impl(LiveQueue& q) : queue(q) {}

    // On the run's thread: the bytes back from their atoms, to the inputs.
    static void deliver(void* context, std::span<const t_atom> items) {
        unsigned char bytes[LiveQueue::kMostItems];
        for (std::size_t i = 0; i < items.size(); ++i) bytes[i] = static_cast<unsigned char>(items[i].a_w.w_long);
        static_cast<MidiBus*>(context)->deliver(std::span<const unsigned char>(bytes, items.size()));
    }

    static int process(jack_nframes_t frames, void* data) {
        auto* self = static_cast<Impl*>(data);
        void* in = jack_port_get_buffer(self->ports.in, frames);
        const std::uint32_t count = jack_midi_get_event_count(in);
        for (std::uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            jack_midi_event_get(&event, in, i);
            LiveAtom items[LiveQueue::kMostItems];
            // The cap is the length of items here and of the byte array in deliver, so neither is
            // overrun.
            const std::size_t size = std::min<std::size_t>(event.size, LiveQueue::kMostItems);
            for (std::size_t b = 0; b < size; ++b) items[b] = LiveAtom::of_int(event.buffer[b]);
            // No waking: that would take a lock; the run looks again soon.
            self->queue.push_to(deliver, &self->queue.midi(), std::span<const LiveAtom>(items, size), false);
        }
        self->ports.send(self->queue.midi(), frames);
        return 0;
    }
};

MidiClient::MidiClient(LiveQueue& queue) : impl_(std::make_unique<Impl>(queue)) {
    jack_status_t status{};
    impl_->client = jack_client_open("sprung", JackNoStartServer, &status);
    if (!impl_->client) throw std::runtime_error("--midi: no JACK server to take MIDI from (start one, such as jackd -d alsa)");
    // The ports are opened first because process reads them as soon as activation starts the
    // callbacks.
    if (!impl_->ports.open(impl_->client) || jack_set_process_callback(impl_->client, Impl::process, impl_.get()) != 0 ||
        jack_activate(impl_->client) != 0) {
        // A constructor that throws never reaches the destructor, so the client is closed by hand.
        jack_client_close(impl_->client);
        throw std::runtime_error("--midi: cannot make the JACK MIDI ports");
    }
}

MidiClient::~MidiClient() {
    // Deactivating stops the callbacks, which hold a bare pointer to the Impl that is freed after
    // this body.
    jack_deactivate(impl_->client);
    jack_client_close(impl_->client);
}

int run_audio(Runner& runner, LiveQueue& queue, const AudioOptions& options,
              std::vector<FrameRenderer::Source> sources, const AudioPlan& plan, std::ostream& err) {
    jack_status_t status{};
    jack_client_t* client = jack_client_open("sprung", JackNoStartServer, &status);
    if (!client) {
        err << "sprung: --audio: no JACK server to play through (start one, such as jackd -d alsa, or "
               "jackd -d dummy to try without a sound card)\n";
        return 1;
    }
    Session session;
    const double rate = jack_get_sample_rate(client);
    // A plan without steps must hold a duration, in milliseconds: 500 at 48000 Hz gives 24000
    // frames.
    const std::uint64_t frames = plan.steps ? static_cast<std::uint64_t>(*plan.steps)
                                            : static_cast<std::uint64_t>(std::llround(*plan.duration * rate / 1000));
    // Counted before the move below, which gives the sources away.
    const std::size_t channels = sources.size();
    session.renderer.emplace(runner, queue, std::move(sources), rate, plan.steps_per_frame, options.gain, frames);
    for (std::size_t i = 0; i < channels; ++i) {
        std::string name = "out_" + std::to_string(i + 1);
        jack_port_t* port = jack_port_register(client, name.c_str(), JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        if (!port) {
            err << "sprung: --audio: cannot make the JACK port " << name << '\n';
            jack_client_close(client);
            return 1;
        }
        session.ports.push_back(port);
    }
    // Sized once here, so that process only overwrites entries and never grows the vector.
    session.buffers.resize(channels);
    session.bus = &queue.midi();
    if (!session.midi.open(client)) {
        err << "sprung: --audio: cannot make the JACK MIDI ports\n";
        jack_client_close(client);
        return 1;
    }
    // What the patch sends out (udpsend, --osc-out) waits here for a thread
    // of its own to send, so that the callback makes no system call.
    LiveQueue outbound(LiveQueue::kDefaultCapacity);
    std::atomic<bool> sending{true};
    std::jthread sender([&] {
        while (sending.load(std::memory_order_relaxed)) {
            if (outbound.drain_sends() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One last pass for what was queued after the loop's final drain.
        outbound.drain_sends();
    });
    // The order of declarations matters from here back to outbound. On any return unset goes
    // first, detaching the queue and clearing the flag; then sender's destructor joins a thread
    // that can now finish; outbound, which both used, goes last. Without the flag cleared first,
    // the join would wait for ever.
    queue.set_outbound(&outbound);
    struct Unset {
        LiveQueue& queue;
        std::atomic<bool>& sending;
        ~Unset() {
            queue.set_outbound(nullptr);
            sending = false;
        }
    } unset{queue, sending};
#if !defined(__SANITIZE_ADDRESS__)
    // No page of the run's memory is to be fetched from disk, or first
    // touched, in the callback; without the right to lock, it goes on as it
    // is. (Not under AddressSanitizer, whose shadow memory is too large to
    // lock.)
    mlockall(MCL_CURRENT | MCL_FUTURE);
#endif
    jack_set_process_callback(client, process, &session);
    jack_set_xrun_callback(client, note_xrun, &session);
    jack_on_shutdown(client, note_shutdown, &session);
    if (jack_activate(client) != 0) {
        err << "sprung: --audio: JACK would not start the run\n";
        jack_client_close(client);
        return 1;
    }
    int result = 0;
    // Connecting needs an active client, so it follows jack_activate. With three channels and two
    // --connect ports, channels 0, 1 and 2 go to the first, second and second port.
    for (std::size_t i = 0; i < channels && !options.connect.empty(); ++i) {
        const std::string& to = options.connect[std::min(i, options.connect.size() - 1)];
        int connected = jack_connect(client, jack_port_name(session.ports[i]), to.c_str());
        if (connected != 0 && connected != EEXIST) {
            err << "sprung: --connect " << to << ": cannot connect " << jack_port_name(session.ports[i])
                << " to it (jack_lsp lists the ports)\n";
            // The remaining channels are still tried, but the wait below is skipped and the run
            // closes down with status 1.
            result = 1;
        }
    }
    while (!session.over.load() && !stop_requested() && result == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // No callback runs after this, so the count of frames read below is final and the session can
    // be destroyed.
    jack_deactivate(client);
    jack_client_close(client);
    const std::uint64_t xruns = session.xruns.load();
    err << "sprung: " << xruns << (xruns == 1 ? " underrun" : " underruns") << " in "
        << session.renderer->frames_done() << " frames at " << rate << " Hz\n";
    return result;
}

}  // namespace sprung::command
