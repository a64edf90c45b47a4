// Runs a patch without the host: loads a patch file (.maxpat) into a kernel,
// sends the load messages, drives the patch by steps or by its own clocks, and
// lets a program send messages to its boxes and see everything they send.
// The `sprung` command is a thin layer over this header.
#pragma once

#include "sprung/kernel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sprung {

class LiveQueue;  // sprung/live.h

// A patch that cannot be loaded. The text is one line that names the file
// and what to fix. Nothing ran.
class PatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One object of the loaded patch. Boxes that make no object (comments,
// subpatcher boxes and their inlet and outlet boxes) are not listed. The
// texts are held by the runner and its kernel, for as long as it lasts.
class PatchBox {
public:
    PatchBox(t_object_info* object, bool is_newobj, std::string_view text, const std::array<double, 4>& patching_rect)
        : object_(object), text_(text.data()), text_size_(text.size()), is_newobj_(is_newobj),
          patching_rect_(patching_rect) {}

    // The box's id in the file; a box inside a subpatcher is named by the
    // path of ids, "obj-7/obj-2". It is the object's label.
    std::string_view id() const { return label(object_); }
    // "newobj", or the class of a standard box: "message", "toggle", ...
    std::string_view maxclass() const { return is_newobj_ ? "newobj" : class_name(); }
    // The class of its object: "body2D", "message", "t".
    std::string_view class_name() const { return sprung::class_name(object_); }
    std::string_view text() const { return {text_, text_size_}; }  // as the file has it
    const std::array<double, 4>& patching_rect() const { return patching_rect_; }  // x, y, width, height
    t_object_info* object() const { return object_; }

private:
    t_object_info* object_;
    const char* text_;
    std::size_t text_size_ : 63;  // no text comes near 2^63 bytes
    bool is_newobj_ : 1;
    std::array<double, 4> patching_rect_;
};

// A cord between two objects, with subpatchers joined through: a cord that
// enters a subpatcher appears as cords to the objects its inlet feeds.
// Listed per outlet in the order the cords fire.
struct PatchCord {
    std::uint32_t from;  // index into boxes()
    std::uint32_t to;
    int outlet;  // counted from 0
    int inlet;
};

// A message that a box sent on an outlet, seen before it is delivered.
// `number` is the value of a float or int send (a float keeps the sender's
// double); `atoms` are those of a list or named message.
struct BoxSend {
    std::size_t box;  // index into boxes()
    int outlet;
    SendEvent::Kind kind;
    t_symbol* message;  // "bang", "float", "int", "list" or the message name
    double number;
    std::span<const t_atom> atoms;
};

// Ten million sends: some thousand times what a step of a 100 x 100 cloth sends.
inline constexpr std::uint64_t default_max_messages = 10'000'000;

struct RunnerOptions {
    // Searched in order for CLASS.so; see default_plugin_dirs.
    std::vector<std::filesystem::path> plugin_dirs;
    // Receives every console line, from loading on. When unset the lines are
    // kept by the kernel (kernel().take_console()).
    std::function<void(const ConsoleLine&)> console;
    // A cord loop that nests deeper than this is stopped; 0: as deep as the
    // stack allows (see Kernel::set_max_depth).
    int max_depth = 0;
    // Loading, a step or a clock instant that sends more messages than this
    // stops the run (a fan-out without end, such as [uzi 2000000000]).
    std::uint64_t max_messages = default_max_messages;
    // Searched, after the folder of the patch that uses it, for an
    // abstraction NAME.maxpat.
    std::vector<std::filesystem::path> abstraction_dirs = {};
    // A patch file of more bytes is refused.
    std::size_t max_patch_size = std::size_t{256} << 20;
    // Seeds the draws of random, drunk and decide, so that a run repeats.
    uint32_t seed = 1;
    // Messages from other threads (OSC, MIDI, standard input) that objects
    // made in this run (udpreceive) put here; the caller drains it between
    // steps (LiveQueue::drain). Unset: such objects receive nothing.
    LiveQueue* live_queue = nullptr;
};

// `first`, then the plug-in folder beside the host library (lib/sprung/plugins
// next to libMaxAPI.so, in a build tree as in an installed one).
std::vector<std::filesystem::path> default_plugin_dirs(std::vector<std::filesystem::path> first = {});

// A class that a runner can make, for listings.
struct ClassSummary {
    std::string name;
    // Of an object made without arguments; -1 when none can be made so.
    int inlets = -1;
    int outlets = -1;
    std::vector<std::string> messages;  // in registration order
    std::string problem;  // why the class cannot be loaded; empty when it can
};

// Every built-in class and every plug-in found in `plugin_dirs`, by name.
std::vector<ClassSummary> list_classes(const std::vector<std::filesystem::path>& plugin_dirs);

class Runner {
public:
    // Loads the patch: creates its objects in file order (a subpatcher's
    // objects where the subpatcher stands) and joins their cords in fan-out
    // order. Throws PatchError; then nothing was sent.
    explicit Runner(const std::filesystem::path& patch_file, RunnerOptions options = {});
    // The same from the text of a patch; `source` names it in errors.
    static std::unique_ptr<Runner> from_text(std::string_view json, std::string_view source,
                                             RunnerOptions options = {});
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // In blocks rather than one array: a large patch's boxes take little
    // more than their records.
    const std::deque<PatchBox>& boxes() const;
    // Listed from the kernel's cords when first asked for.
    const std::vector<PatchCord>& cords() const;
    // The index in boxes() of the box with this id, or -1.
    std::ptrdiff_t find_box(std::string_view id) const;

    // Sends "loadbang" to every object whose class has that message, in file
    // order, then bangs every `loadbang` object, in file order; then what
    // waits for the end of that (defer, delay 0) runs. Step 0.
    void load();
    // The end of the run: sends "closebang", then "freebang", to every
    // object whose class has it, in file order, as the host does when a patch
    // closes; then what waits for the end of that runs.
    void close();
    // One step: bangs every link, spring2D and spring3D, then every pusher,
    // then every mass, body2D and body3D, then every gauge, each group in file
    // order; then what waits for the end of the step runs. Counts steps from 1.
    void step();
    // Runs the patch's clocks for `milliseconds` of logical time; with
    // `realtime` each instant waits for the wall clock to reach it.
    // Every instant at which clocks fire counts as one step.
    void run_for(double milliseconds, bool realtime = false);
    // Starts the host's transport at `tempo` quarter notes a minute; until
    // then it is stopped. Tempo-relative times (metro 4n, delay 8n) pass
    // only while it runs.
    void start_transport(double tempo = 120);
    // True when the patch holds a clock (metro, delay).
    bool has_clock() const;

    long step_number() const;
    double time() const;  // logical milliseconds
    // True once a cord loop was stopped, or a step sent more than
    // max_messages; step() and run_for() then do nothing.
    bool failed() const;
    // True when the run was stopped by max_messages.
    bool message_bound_reached() const;

    // Sends to the object of boxes()[box] at `inlet` (0 = leftmost).
    void send_bang(std::size_t box, int inlet = 0);
    void send_float(std::size_t box, double value, int inlet = 0);
    void send_int(std::size_t box, long value, int inlet = 0);
    void send(std::size_t box, std::string_view message, std::span<const t_atom> atoms, int inlet = 0);
    // To the object bound to `name` (a `mass`, a `receive`); false when none.
    bool send_to_name(std::string_view name, std::string_view message, std::span<const t_atom> atoms);

    // Called for every message a box sends, before it is delivered, in the
    // order sent. Observers are called in the order they were added.
    void observe_sends(std::function<void(const BoxSend&)> observer);
    // Called after loading, after each step and after each clock instant.
    void observe_ticks(std::function<void()> observer);

    Kernel& kernel();

    struct Impl;

private:
    explicit Runner(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// One trace line, without the newline, for a send of `runner`:
// {"step":3,"time":0,"box":"obj-4","class":"body2D","outlet":0,"msg":"position2D","atoms":[1.5,2]}
// Float atoms are written as the shortest decimal that reads back as the
// same single-precision value (a float send is rounded to single precision
// first); a value that is not a number or infinite is written as null.
void append_trace_line(std::string& out, const Runner& runner, const BoxSend& send);

// A file that appears whole or not at all: written to a temporary file next
// to its target, renamed onto the target by commit(), removed when dropped
// uncommitted or when the program is stopped by SIGINT, SIGTERM, SIGHUP or
// SIGPIPE. The target is `path` with symbolic links followed, so a link stays
// and what it points to is replaced. A target that is not a regular file (a
// device, a FIFO, an open descriptor's name under /proc such as /dev/stdout)
// is written in place, as it goes; "-" is standard output.
class OutputFile {
public:
    // Throws std::runtime_error, saying why, when the file cannot be written.
    explicit OutputFile(std::filesystem::path path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Opened by the constructor; closed by commit().
    std::ostream& stream() { return *out_; }
    // The same file as a descriptor, for writers that write through one
    // (after what stream() was given); stays open until commit().
    int descriptor();
    // Throws std::runtime_error, with the system's reason, when writing
    // failed; then the target is unchanged (unless written in place).
    void commit();

    // Whether two output paths name one file, spelt differently or through
    // links, so that one output would replace the other.
    static bool same_file(const std::filesystem::path& a, const std::filesystem::path& b);

private:
    class DescriptorBuffer;

    std::filesystem::path path_;
    std::filesystem::path target_;     // `path_` with links followed
    std::filesystem::path temporary_;  // empty when written in place
    int fd_ = -1;
    int pending_slot_ = -1;  // in the table of temporaries a signal removes
    std::unique_ptr<DescriptorBuffer> buffer_;
    std::unique_ptr<std::ostream> file_stream_;
    std::ostream* out_ = nullptr;
    bool committed_ = false;
};

}  // namespace sprung
