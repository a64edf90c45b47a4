// Runs a patch without the host: loads a patch file (.maxpat) into a kernel,
// sends the load messages, drives the patch by steps or by its own clocks, and
// lets a program send messages to its boxes and see everything they send.
// The `sprung` command is a thin layer over this header.
#pragma once

#include "sprung/kernel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <functional>
#include <memory>
#include <optional>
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

// A million objects and cords: several times the largest public patch, and
// a 100 000-mass string (see --max-objects).
inline constexpr std::uint64_t default_max_objects = 1'000'000;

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
    // A box refused by design (a sound object `NAME~`, a `jit.` box, a
    // script box such as `js`, a `gen~` with all it holds) loads as a
    // stand-in: an inert box of class "stand-in" with the inlets and outlets
    // the file saved, which takes every message and sends nothing.
    bool stand_ins = false;
    // Loading that reads more boxes and joins more cords than this, counted
    // together, or makes more than 64 bytes a box of text (abstraction and
    // bpatcher files, arguments, labels) is refused: a small file cannot
    // take the machine's memory.
    std::uint64_t max_objects = default_max_objects;
    // Messages from other threads (OSC, MIDI, standard input) that objects
    // made in this run (udpreceive) put here; the caller drains it between
    // steps (LiveQueue::drain). Unset: such objects receive nothing.
    LiveQueue* live_queue = nullptr;
};

// The stand-ins of a run, and the messages they took.
struct StandInCount {
    std::size_t boxes = 0;
    std::uint64_t messages = 0;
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

// What a box last sent on one outlet: `message` is null until it sends.
// `number` is a float or int send's value; `atoms` those of a list or a
// named message.
struct LatestOutput {
    SendEvent::Kind kind = SendEvent::Kind::bang;
    t_symbol* message = nullptr;
    double number = 0;
    std::vector<t_atom> atoms;
    long step = -1;  // the runner's step_number() when it was sent
    bool sent() const { return message != nullptr; }
    // The value that a sound or a plot samples: the number of a float or
    // int send, else atom `atom` read as a float; 0 when there is none.
    double value(int atom = 0) const;
};

// The masses of a run by class, in file order: `mass` on one coordinate,
// body2D on two, body3D on three, each position and velocity as it last sent
// them (0 before it first did), interleaved per mass (x, y, x, y, ...).
struct MassStates {
    std::vector<std::uint32_t> boxes1, boxes2, boxes3;  // indices into boxes()
    std::vector<float> positions1, velocities1;
    std::vector<float> positions2, velocities2;
    std::vector<float> positions3, velocities3;
};

// Where a mass keeps what it last sent on one outlet, so that it is read
// without watching the sends: a float in the record of a `mass`, the atoms
// it sent from in that of a body2D or body3D.
struct KeptOutput {
    const t_object* record = nullptr;
    std::uint16_t offset = 0;  // bytes from the record's start
    std::uint16_t atoms = 0;   // 0 for a float
    // Atom `atom` (or the float) as last sent; 0 past the last atom. The
    // record is packed: its fields are copied out, never referred to.
    float value(int atom = 0) const {
        if (atoms != 0 && (atom < 0 || atom >= atoms)) return 0;
        if (atoms == 0 && atom != 0) return 0;
        const char* at = reinterpret_cast<const char*>(record) + offset +
                         (atoms ? static_cast<std::size_t>(atom) * sizeof(t_atom) + offsetof(t_atom, a_w) : 0);
        float number;
        std::memcpy(&number, at, sizeof number);
        return number;
    }
};

// A message sent to a name that a program receives.
struct NamedMessage {
    t_symbol* name;
    t_symbol* message;  // "bang", "float", "list", or the message's name
    std::span<const t_atom> atoms;
};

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

    // Sends "loadbang" to every object whose class has that message (but a
    // `loadbang` or a `thispatcher`), inner patchers first, then bangs every
    // `loadbang` object in the same order; then what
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
    // True when step() bangs something: a link, spring, pusher, mass or gauge.
    bool has_stepped_objects() const;
    StandInCount stand_ins() const;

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

    // Reading the network as it runs, receiving by name, and the console,
    // for programs that embed the runner.

    // What boxes()[box] last sent on `outlet` (counted from 0). The box is
    // watched from the first call on: what it sent before is not known
    // (the output's `sent()` is false until it sends again). A box nobody
    // asks about costs nothing; a watched one keeps a copy of each send.
    // Throws std::out_of_range for a box or outlet the patch does not have.
    const LatestOutput& latest_output(std::size_t box, int outlet = 0);
    // Every mass, body2D and body3D's position and velocity as it last sent
    // them, read from the objects themselves: nothing is watched and a step
    // does no more work for it. Reuses the arrays of `into`.
    void read_masses(MassStates& into) const;
    MassStates masses() const;
    // Where boxes()[box] keeps what it last sent on `outlet`, when it is a
    // mass: position, force and velocity of a body2D or body3D, position and
    // velocity of a `mass` (whose force is not kept); none otherwise.
    std::optional<KeptOutput> kept_output(std::size_t box, int outlet) const;
    // Calls `callback` with every message sent to `name` (by a `send`, a
    // message box's "; NAME ...", `send_to`), after the name's bound object
    // and its other receivers. It lasts as long as the runner.
    void receive(std::string_view name, std::function<void(const NamedMessage&)> callback);
    // The same as send_to_name: to the object bound to `name`, then to its
    // receivers; false when it reaches none. On the caller's thread, at
    // once: what it sets off runs before it returns.
    bool send_to(std::string_view name, std::string_view message, std::span<const t_atom> atoms);
    // A message written as in a message box ("bang", "0.5", "1 2 3",
    // "dX 0.5") to `name` or to boxes()[box].
    bool send_to(std::string_view name, std::string_view text);
    void send_text(std::size_t box, std::string_view text, int inlet = 0);
    // The same from the words of such a text as atoms (parse_atoms): none is
    // a bang, one number a float or int, several a list, a first word the
    // message's name.
    void send_items(std::size_t box, std::span<const t_atom> items, int inlet = 0);
    // Every console line from now on goes to `callback` (posts, errors, and
    // `print` lines, "NAME: text"), instead of the options' console or the
    // kernel's keeping; a print box's line has that box as its source.
    void on_console(std::function<void(const ConsoleLine&)> callback);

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
// to its target (".NAME.sprung-PID.XXXXXX"), renamed onto the target by
// commit(), removed when dropped uncommitted or when the program is ended by
// a signal whose default action it left (SIGINT, SIGTERM, SIGQUIT, SIGXFSZ,
// SIGALRM, a fault, ...); those of the target that a process ended where
// nothing could run (SIGKILL) left are removed when it is made. The target is
// `path` with symbolic links followed, so a link stays and what it points to
// is replaced. A target that is not a regular file (a device, a FIFO, an open
// descriptor's name such as /dev/stdout, /dev/fd/1 or /proc/self/fd/1) is
// written in place, as it goes; "-" is standard output.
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
