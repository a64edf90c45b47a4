#include "audio_run.h"

#include "live_run.h"

#include <CLI/CLI.hpp>

#include <jack/jack.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

namespace sprung::command {
namespace {

struct Session {
    std::optional<FrameRenderer> renderer;
    std::vector<jack_port_t*> ports;
    std::vector<float*> buffers;  // one a port, filled in each callback
    std::atomic<bool> over{false};
    std::atomic<std::uint64_t> xruns{0};
};

int process(jack_nframes_t frames, void* data) {
    auto* session = static_cast<Session*>(data);
    for (std::size_t i = 0; i < session->ports.size(); ++i)
        session->buffers[i] = static_cast<float*>(jack_port_get_buffer(session->ports[i], frames));
    if (!session->renderer->render(frames, session->buffers.data())) session->over.store(true, std::memory_order_relaxed);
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
    run.add_option("--connect", options.connect,
                   "Connect the next --audio channel to the JACK port PORT (repeatable; the last serves the rest)")
        ->type_name("PORT")
        ->allow_extra_args(false)
        ->needs(audio);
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
    const std::uint64_t frames = plan.steps ? static_cast<std::uint64_t>(*plan.steps)
                                            : static_cast<std::uint64_t>(std::llround(*plan.duration * rate / 1000));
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
    session.buffers.resize(channels);
    jack_set_process_callback(client, process, &session);
    jack_set_xrun_callback(client, note_xrun, &session);
    jack_on_shutdown(client, note_shutdown, &session);
    if (jack_activate(client) != 0) {
        err << "sprung: --audio: JACK would not start the run\n";
        jack_client_close(client);
        return 1;
    }
    int result = 0;
    for (std::size_t i = 0; i < channels && !options.connect.empty(); ++i) {
        const std::string& to = options.connect[std::min(i, options.connect.size() - 1)];
        int connected = jack_connect(client, jack_port_name(session.ports[i]), to.c_str());
        if (connected != 0 && connected != EEXIST) {
            err << "sprung: --connect " << to << ": cannot connect " << jack_port_name(session.ports[i])
                << " to it (jack_lsp lists the ports)\n";
            result = 1;
        }
    }
    while (!session.over.load() && !stop_requested() && result == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    jack_deactivate(client);
    jack_client_close(client);
    const std::uint64_t xruns = session.xruns.load();
    err << "sprung: " << xruns << (xruns == 1 ? " underrun" : " underruns") << " in "
        << session.renderer->frames_done() << " frames at " << rate << " Hz\n";
    return result;
}

}  // namespace sprung::command
