/*
 * Brings messages from outside into a run, sends watched outlets out by OSC, and holds the run to
 * the wall clock. An OSC callback and a reader thread turn what they get into LiveAtom items and
 * push them to the LiveQueue under a receiver's name; LivePacer drains that queue between steps
 * and clock instants, so a message never enters in the middle of one. The way out is an observer
 * on the runner that builds a message per watched send. A stop signal just sets a flag, which the
 * pacer looks at between pieces of work. LivePacer::start() must come before the first paced call,
 * as every deadline counts from it.
 */
#include "live_run.h"

#include "run_sends.h"

#include "standard_objects/network.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <unordered_map>

#include <poll.h>
#include <unistd.h>

namespace sprung::command {
namespace {

// Set by the handler; read by the run between steps.
volatile std::sig_atomic_t stop_signal = 0;

// A signal handler may do very little; storing to a volatile sig_atomic_t is allowed at any
// moment, so everything else about stopping is left to the run.
extern "C" void note_stop_signal(int) { stop_signal = 1; }

// A step or instant that starts more than this after its time came late.
constexpr std::chrono::duration<double, std::milli> kLate{1};

// A word of a line on standard input as the box text parser reads it: an
// int, a float, or else a symbol.
LiveAtom word_atom(std::string_view word) {
    // The int is tried first because the float parser would take a word such as 3 as well, and the
    // message would then carry 3.0.
    if (std::optional<long> whole = whole_text_number<long>(word)) return LiveAtom::of_int(*whole);
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked too: 1.5x
    // parses as 1.5 with one character left over and becomes a symbol. A number out of double's
    // range, such as 1e999, also becomes a symbol.
    if (ec == std::errc() && end == word.data() + word.size()) return LiveAtom::of_float(value);
    return LiveAtom::of_symbol(word);
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The queue hands back the untyped pointer given to drain(), so the cast here must match what
// LivePacer::drain passes, the address of its std::string. The name is a view without a
// terminating null, hence the printed length.
void report_unknown(void* patch, std::string_view name) {
    std::fprintf(stderr, "sprung: nothing in %s receives %.*s; a message to it changed nothing\n",
                 static_cast<const std::string*>(patch)->c_str(), static_cast<int>(name.size()), name.data());
}

}  // namespace

bool stop_requested() { return stop_signal != 0; }

void stop_on_signals() {
    struct sigaction action {};
    // The braces zero sa_flags, so SA_RESTART is off and a blocking call that a signal interrupts
    // returns early instead of resuming.
    action.sa_handler = note_stop_signal;
    sigemptyset(&action.sa_mask);
    for (int signal_number : {SIGINT, SIGTERM}) sigaction(signal_number, &action, nullptr);
}

void add_live_options(CLI::App& run, LiveOptions& options) {
    run.add_option("--osc-in", options.osc_in,
                   "Listen for OSC on PORT: /NAME args goes to the patch's receive NAME objects, as a message "
                   "box's ; NAME args does")
        ->type_name("PORT")
        ->check(CLI::Range(1, 65535));
    run.add_option("--listen", options.listen,
                   "The address --osc-in and udpreceive objects listen on (default 127.0.0.1, this machine only)")
        ->type_name("ADDRESS");
    CLI::Option* out = run.add_option("--osc-out", options.osc_out,
                                      "Send what each --watch outlet sends by OSC to HOST:PORT, as /BOX/OUTLET "
                                      "selector args")
                           ->type_name("HOST:PORT");
    // Each --watch takes one value, so a patch name that follows it is not swallowed as a second
    // outlet.
    run.add_option("--watch", options.watches, "An outlet whose messages --osc-out sends (repeatable)")
        ->type_name("BOX[:OUTLET]")
        ->allow_extra_args(false)
        ->needs(out);
    run.add_flag("--stdin", options.read_stdin,
                 "Read messages NAME message; from standard input as they come (as pdsend writes them) and send "
                 "each to the receive NAME objects");
}

// The OSC callback and the reader thread both hold this object's address, so it sits on the heap
// at a fixed place and ~LiveInputs ends both before it goes.
struct LiveInputs::Impl {
    LiveQueue& queue;
    std::string patch;
    std::unique_ptr<objects::OscListener> osc_in;
    lo_address osc_out = nullptr;
    std::string out_host;  // --osc-out's, null-terminated for the queue
    int out_port = 0;
    // Per watched box, the address of each outlet watched, empty where not.
    std::unordered_map<std::size_t, std::vector<std::string>> watched;
    std::thread reader;
    std::atomic<bool> stopping{false};

    Impl(LiveQueue& q, std::string_view p) : queue(q), patch(p) {}

    // A static function, since liblo calls back through a plain pointer; data is the Impl given to
    // OscListener::start. Returning 0 tells liblo that the message is dealt with.
    static int osc_message(const char* path, const char* types, lo_arg** argv, int argc, lo_message, void* data) {
        auto* self = static_cast<Impl*>(data);
        std::string_view name = path;
        // Just the first slash goes: /tempo reaches receive tempo, and /a/b reaches a receiver
        // named a/b.
        if (name.starts_with('/')) name.remove_prefix(1);
        LiveAtom items[LiveQueue::kMostItems];
        // SIZE_MAX is the count for arguments that do not fit in items; it must be tested before a
        // span is made from it.
        std::size_t count = objects::osc_items(items, {}, types, argv, argc);
        objects::report_refused(count == SIZE_MAX ? LiveQueue::Pushed::too_long
                                                  : self->queue.push_to_name(name, std::span(items, count)),
                                "--osc-in", path);
        return 0;
    }

    // "NAME message;" parts, split where pdsend ends them, each queued whole.
    void read_lines() {
        // Holds the text after the last semicolon until more comes, so a message split between two
        // reads is put together again.
        std::string pending;
        char buffer[4096];
        while (!stopping.load(std::memory_order_relaxed)) {
            pollfd input{STDIN_FILENO, POLLIN, 0};
            // The timeout of 100 ms lets the thread see `stopping` while the input is silent;
            // without it the join in ~LiveInputs could wait for ever. An interrupted poll returns
            // below zero and is simply tried again.
            int ready = poll(&input, 1, 100);
            if (ready <= 0) continue;
            ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            // Zero is the end of the input and a negative count an error. Either ends this thread
            // but not the run, and a last message without its semicolon is not queued.
            if (got <= 0) return;
            pending.append(buffer, static_cast<std::size_t>(got));
            // With "a 1;b 2;c" pending, this queues "a 1" and "b 2" and leaves "c". The erase
            // comes after queue_message, which reads a view into the same string.
            for (std::size_t end; (end = pending.find(';')) != std::string::npos; pending.erase(0, end + 1))
                queue_message(std::string_view(pending).substr(0, end));
        }
    }

    void queue_message(std::string_view text) {
        // One slot more than a message may hold: the first item too many is stored there and lifts
        // count past kMostItems, which marks the message as too long. Later words are skipped, so
        // count goes no further.
        LiveAtom items[LiveQueue::kMostItems + 1];
        std::size_t count = 0;
        std::string_view name;
        for (std::size_t at = 0; at < text.size();) {
            if (is_space(text[at])) {
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < text.size() && !is_space(text[end])) ++end;
            std::string_view word = text.substr(at, end - at);
            at = end;
            if (name.empty()) name = word;
            else if (count <= LiveQueue::kMostItems) items[count++] = word_atom(word);
        }
        // A blank part, as between two semicolons or after the last line, is no message and is
        // passed over without a report.
        if (name.empty()) return;
        objects::report_refused(count > LiveQueue::kMostItems ? LiveQueue::Pushed::too_long
                                                              : queue.push_to_name(name, std::span(items, count)),
                                "--stdin", name);
    }
};

LiveInputs::LiveInputs(Runner& runner, LiveQueue& queue, const LiveOptions& options, std::string_view patch)
    : impl_(std::make_unique<Impl>(queue, patch)) {
    Impl& im = *impl_;
    for (const std::string& watch : options.watches) {
        // The last colon splits box from outlet: m1:2 is outlet 2 of box m1, and m1 alone means
        // outlet 0.
        std::size_t colon = watch.rfind(':');
        std::optional<int> outlet = colon == std::string::npos ? 0 : whole_text_number<int>(watch.substr(colon + 1));
        std::string id = colon == std::string::npos || !outlet ? watch : watch.substr(0, colon);
        // What follows the colon is no outlet number, so the colon belongs to the box's id: a:b
        // means outlet 0 of a box called a:b.
        if (!outlet || *outlet < 0) outlet = 0, id = watch;
        std::ptrdiff_t box = runner.find_box(id);
        if (box < 0) throw std::invalid_argument("--watch " + watch + ": " + std::string(patch) + " has no box " + id);
        int outlets = outlet_count(runner.boxes()[static_cast<std::size_t>(box)].object());
        if (*outlet >= outlets)
            throw std::invalid_argument("--watch " + watch + ": box " + id + " has " + std::to_string(outlets) +
                                        (outlets == 1 ? " outlet" : " outlets") + ", counted from 0");
        std::vector<std::string>& addresses = im.watched[static_cast<std::size_t>(box)];
        // A second --watch on the same box resizes to the same length, so the addresses set before
        // it stay.
        addresses.resize(static_cast<std::size_t>(outlets));
        addresses[static_cast<std::size_t>(*outlet)] = "/" + id + "/" + std::to_string(*outlet);
    }
    if (!options.osc_out.empty()) {
        // Splitting at the last colon lets the host contain colons itself: ::1:9000 gives host ::1
        // and port 9000. A colon in first place would leave the host empty and is refused.
        std::size_t colon = options.osc_out.rfind(':');
        std::optional<int> port = colon == std::string::npos ? std::nullopt
                                                             : whole_text_number<int>(options.osc_out.substr(colon + 1));
        if (!port || *port < 1 || *port > 65535 || colon == 0)
            throw std::invalid_argument("--osc-out " + options.osc_out + ": expected HOST:PORT, such as 127.0.0.1:9000");
        im.out_host = options.osc_out.substr(0, colon);
        im.out_port = *port;
        im.osc_out = lo_address_new(im.out_host.c_str(), std::to_string(*port).c_str());
        if (!im.osc_out) throw std::runtime_error("--osc-out " + options.osc_out + ": cannot send there");
        runner.observe_sends([&im](const BoxSend& send) {
            auto found = im.watched.find(send.box);
            if (found == im.watched.end() || static_cast<std::size_t>(send.outlet) >= found->second.size()) return;
            const std::string& address = found->second[static_cast<std::size_t>(send.outlet)];
            // The box is watched, but for another of its outlets.
            if (address.empty()) return;
            // host, port, address, then the selector and the arguments.
            LiveAtom items[LiveQueue::kMostItems];
            // Host, port and address fill places 0 to 2 and the selector place 3, so the arguments
            // start at 4. The sending code relies on this order.
            std::size_t count = 0;
            items[count++] = LiveAtom::of_symbol(im.out_host);
            items[count++] = LiveAtom::of_int(im.out_port);
            items[count++] = LiveAtom::of_symbol(address);
            items[count++] = LiveAtom::of_symbol(send.message->s_name);
            if (send.kind == SendEvent::Kind::float_number) items[count++] = LiveAtom::of_float(static_cast<float>(send.number));
            if (send.kind == SendEvent::Kind::int_number) items[count++] = LiveAtom::of_int(static_cast<long>(send.number));
            for (const t_atom& atom : send.atoms) {
                // A message with more atoms than fit is sent cut short, not refused. Atoms that
                // are neither int, float nor symbol are left out.
                if (count == LiveQueue::kMostItems) break;
                if (atom.a_type == A_LONG) items[count++] = LiveAtom::of_int(atom.a_w.w_long);
                else if (atom.a_type == A_FLOAT) items[count++] = LiveAtom::of_float(atom.a_w.w_float);
                else if (atom.a_type == A_SYM) items[count++] = LiveAtom::of_symbol(atom_getsym(&atom)->s_name);
            }
            const std::span<const LiveAtom> message(items, count);
            // With an outbound queue the whole message is pushed there, host and port included.
            // Without one it is sent at once, and subspan(3) drops the three routing items because
            // osc_out and address already hold them.
            if (LiveQueue* out = im.queue.outbound())
                return objects::report_refused(out->push_send(objects::send_osc_items, nullptr, message), "--osc-out",
                                               address);
            objects::send_osc(im.osc_out, address.c_str(), message.subspan(3));
        });
    } else if (!options.watches.empty()) {
        // The command line ties --watch to --osc-out already; this holds the rule for options
        // filled in any other way.
        throw std::invalid_argument("--watch needs --osc-out HOST:PORT to send to");
    }
    if (options.osc_in) {
        im.osc_in = objects::OscListener::start(options.listen, *options.osc_in, Impl::osc_message, &im, "--osc-in");
        if (!im.osc_in)
            throw std::runtime_error("--osc-in " + std::to_string(*options.osc_in) + ": cannot listen on " +
                                     options.listen + " port " + std::to_string(*options.osc_in) + " (is it taken?)");
    }
    // Started last: were anything after it to throw, the members would be destroyed with the
    // thread still joinable, which terminates the program, because ~LiveInputs does not run for a
    // constructor that threw.
    if (options.read_stdin) im.reader = std::thread([&im] { im.read_lines(); });
}

LiveInputs::~LiveInputs() {
    // The flag must be set before the join, or the reader would go on polling. The reader is
    // joinable only when --stdin started it.
    impl_->stopping = true;
    if (impl_->reader.joinable()) impl_->reader.join();
    impl_->osc_in.reset();
    if (impl_->osc_out) lo_address_free(impl_->osc_out);
}

LivePacer::LivePacer(Runner& runner, LiveQueue& queue, bool realtime, double rate, bool stoppable, std::string patch)
    : runner_(runner), queue_(queue), realtime_(realtime), rate_(rate), stoppable_(stoppable), patch_(std::move(patch)) {}

// Ties a moment of the wall clock to a logical time; later deadlines are offsets from this pair.
// Messages already queued enter here, ahead of the first step.
void LivePacer::start() {
    wall_start_ = std::chrono::steady_clock::now();
    logical_start_ = runner_.time();
    drain();
}

// A seen signal is kept in stopped_, while a failed runner stops the run without setting it, so
// stopped() tells the two apart.
bool LivePacer::should_stop() {
    if (stoppable_ && stop_requested()) stopped_ = true;
    return stopped_ || runner_.failed();
}

void LivePacer::drain() {
    queue_.drain(runner_, report_unknown, &patch_);
}

// Each paced step or instant counts, but up to 1 ms of delay is not called late: 0.8 ms raises
// only paced_, while 3 ms also raises late_ and may become the new latest_.
void LivePacer::note_lateness(std::chrono::steady_clock::time_point deadline) {
    ++paced_;
    auto late = std::chrono::steady_clock::now() - deadline;
    if (late <= kLate) return;
    ++late_;
    latest_ = std::max(latest_, std::chrono::duration<double, std::milli>(late));
}

bool LivePacer::before_step(long step) {
    if (should_stop()) return false;
    if (realtime_) {
        // Step N is due N / rate seconds after start(): at 100 steps a second, step 1 is due at 10
        // ms and step 250 at 2.5 s.
        const auto deadline =
            wall_start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(static_cast<double>(step) / rate_));
        while (std::chrono::steady_clock::now() < deadline) {
            // Waits in short pieces, to see a stop soon, and messages that come
            // without waking it (MIDI).
            queue_.wait_until(std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(5)));
            drain();
            if (should_stop()) return false;
        }
        note_lateness(deadline);
    }
    // Takes what came since the last wait, and is the one drain of a run that is not paced. The
    // stop is checked again after it, since a message just delivered can make the runner fail.
    drain();
    return !should_stop();
}

// Each pass goes to the next clock or to `end`, whichever is sooner. With end 100, a clock at 40
// is an instant and the loop goes on; a clock at 120 is beyond it, so the pass runs to 100 and
// returns.
bool LivePacer::run_until(double end) {
    for (;;) {
        if (should_stop()) return false;
        drain();
        // Asked again on each pass, because a drained message or the last instant may have set or
        // cancelled clocks.
        std::optional<double> next = runner_.kernel().next_clock_time();
        const bool instant = next && *next <= end;
        const double target = instant ? *next : end;
        if (realtime_) {
            const auto deadline = wall_start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                    std::chrono::duration<double, std::milli>(target - logical_start_));
            bool arrived = false;
            while (!arrived && std::chrono::steady_clock::now() < deadline) {
                arrived = queue_.wait_until(
                    std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(5)));
                if (should_stop()) return false;
            }
            if (arrived) {
                // A message enters at the logical time of its arrival; it may
                // set a clock sooner than the one waited for.
                std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now() - wall_start_;
                // Capped at the target, so that a message noticed late cannot carry the run past
                // the clock it was waiting for. With a target of 40 and a message at 12.5 ms, the
                // clocks run to 12.5 and the next pass drains it there.
                const double arrival = std::min(target, logical_start_ + now.count());
                // When the run is behind the wall clock or level with it, logical time stays put
                // and the message enters at the present time.
                if (arrival > runner_.time()) runner_.run_for(arrival - runner_.time());
                continue;
            }
            // Reaching `end` without a clock due there is no instant and is not counted.
            if (instant) note_lateness(deadline);
        }
        // A clock due right now is at distance 0 but must still be run, or the next pass would
        // find it again.
        if (target > runner_.time() || instant) runner_.run_for(target - runner_.time());
        if (!instant) return !should_stop();
    }
}

// by_steps changes only the wording; the counts are the same ones for both kinds of run.
std::string LivePacer::lateness(bool by_steps) const {
    if (!realtime_ || paced_ == 0) return {};
    const char* what = by_steps ? "steps" : "clock instants";
    if (late_ == 0) return std::string("no ") + (by_steps ? "step" : "clock instant") + " of " +
                           std::to_string(paced_) + " came late";
    char text[160];
    std::snprintf(text, sizeof text, "%llu of %llu %s came late, by %.3f ms at most",
                  static_cast<unsigned long long>(late_), static_cast<unsigned long long>(paced_), what,
                  latest_.count());
    return text;
}

}  // namespace sprung::command
