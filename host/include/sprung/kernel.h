// The kernel: the class registry, plug-in loading, objects, patch cords,
// message delivery and the console. The host operations of host_api.h act on
// the kernel whose entry point runs on the calling thread; several kernels
// may be alive at once, each with its own classes, objects, clocks, names
// and console.
#pragma once

#include "host_api.h"
#include "sprung/class_description.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sprung {

// A refusal of the kernel's own API (unknown class, bad cord, ...). The text
// says what to fix; nothing was changed.
class KernelError : public std::runtime_error {
public:
    // Why a class could not be had, so that callers can word it their way.
    enum class Reason { rejected_name, no_plugin, other };

    explicit KernelError(const std::string& text, Reason reason = Reason::other)
        : std::runtime_error(text), reason_(reason) {}
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

struct ConsoleLine {
    enum class Kind { post, error };
    Kind kind;
    std::string text;
    // The object whose handler or clock wrote the line; null for the
    // kernel's own lines and lines written outside any delivery.
    const t_object_info* source = nullptr;
    // Lines compare by what they say.
    bool operator==(const ConsoleLine& other) const { return kind == other.kind && text == other.text; }
};

// One message as an outlet sent it. `number` holds the double that
// outlet_float was given (unrounded), or the value of outlet_int.
struct SendEvent {
    enum class Kind { bang, float_number, int_number, anything };
    const t_object_info* sender;
    int outlet;  // counted from 0, leftmost first
    Kind kind;
    t_symbol* message;  // "bang", "float", "int", "list" or the message name
    double number;
    std::span<const t_atom> atoms;  // anything and list only
};

// What a class declares, for listings.
struct ClassInfo {
    std::string name;
    std::vector<std::string> messages;  // in registration order
};

class Kernel;

// The characters that part the words of a box's text, for every reader of
// it: space, tab, newline, vertical tab, form feed and carriage return.
constexpr bool is_word_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The first word of a box's text (its class name), "" when there is none.
std::string_view first_word(std::string_view text);

// Parses a line of text into atoms: a whole number becomes an int atom, a
// decimal number a float atom, any other word a symbol atom. A word in
// double quotes is one symbol, spaces and all, without the quotes (`\"`
// inside is a quote); a quoted number stays a symbol.
std::vector<t_atom> parse_atoms(std::string_view text);

// An atom as text, as the console writes it.
std::string atom_text(const t_atom& atom);

// A class name becomes a file name: letters, digits, '_', '-' and '.' only,
// and not "." or ".." alone.
bool is_valid_class_name(std::string_view name);

class Kernel {
public:
    // The most atoms a message or a creation can carry: counts are `short`
    // in the host operations. Longer ones are refused, never cut.
    static constexpr std::size_t kMostAtoms = 32767;

    // `plugin_dirs` are searched in order for CLASS.so.
    explicit Kernel(std::vector<std::filesystem::path> plugin_dirs);
    ~Kernel();
    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;

    // The kernel that plug-ins' host operations act on, on this thread:
    // the one whose entry point (create, destroy, a send, advance_to,
    // require_class, ...) runs now, innermost first; outside any, the newest
    // kernel made on this thread that is still alive; else null.
    static Kernel* current();

    // What code outside the kernel keeps for each kernel (the standard
    // objects' transport, random generator, named values): the state kept
    // under `key`, made by `make` on the first call, destroyed by `destroy`
    // with the kernel once its objects are gone. See kernel_local.
    void* local_state(const void* key, void* (*make)(), void (*destroy)(void*));

    const std::vector<std::filesystem::path>& plugin_dirs() const;

    // A class compiled into the program rather than loaded from a file:
    // `entry` does what a plug-in's main does (setup, addmess, ...).
    void add_builtin_class(const std::string& name, int (*entry)());

    // Loads the class's plug-in when needed. Throws KernelError.
    void require_class(std::string_view name);
    // Every class that is built in or has a plug-in in the search path.
    std::vector<std::string> available_classes() const;
    ClassInfo class_info(std::string_view name);

    // Creates an object. Throws KernelError when the class cannot be had or
    // its creator makes no object.
    t_object_info* create(std::string_view class_name, std::span<const t_atom> args);
    // The same from "CLASS ARG ARG ...".
    t_object_info* create(std::string_view text);
    // Destroyer, then the record is freed and its cords removed.
    void destroy(t_object_info* object);

    // Cords from one outlet fire in the order they were made. Throws
    // KernelError for an outlet or inlet the objects do not have.
    void connect(t_object_info* from, int outlet, t_object_info* to, int inlet);
    // The cords from `outlet` of `from` (which it has), in the order they
    // fire: each one's object and inlet.
    std::vector<std::pair<t_object_info*, int>> cords_from(const t_object_info* from, int outlet) const;

    void send_bang(t_object_info* to, int inlet);
    // A bang into each object's left inlet in turn, as send_bang does, until
    // the kernel stops.
    void send_bangs(std::span<t_object_info* const> objects);
    void send_float(t_object_info* to, int inlet, double value);
    void send_int(t_object_info* to, int inlet, long value);
    void send(t_object_info* to, int inlet, t_symbol* message, std::span<const t_atom> atoms);
    // To the object bound to `name` (its s_thing), then to the name's
    // receivers in the order they were added; false when it reaches none
    // (always while a stopped loop is not cleared).
    bool send_to_name(t_symbol* name, t_symbol* message, std::span<const t_atom> atoms);
    // Adds a receiver of `name` that is no object of this kernel (a program
    // that embeds it), called as receiver_add's handlers are; it must outlive
    // the kernel.
    void add_receiver(t_symbol* name, t_object* receiver, method handler);

    // Logical time in milliseconds, 0 at the start; only advance_to moves it.
    double logical_time() const;
    // Fires every set clock due by `ms`, earliest first, clocks due at the
    // same time in the order they were set, each at its own logical time; a
    // clock set while firing fires too when it is due by `ms`. Then the
    // logical time is `ms` (it never goes back).
    void advance_to(double ms);
    // The time of the earliest set clock; none when no clock is set.
    std::optional<double> next_clock_time() const;
    // Whether any object has a clock, set or not (a metro, a delay, ...).
    bool has_clocks() const;

    // Console lines go to the sink when one is set; otherwise they are kept
    // and can be taken.
    void set_console_sink(std::function<void(const ConsoleLine&)> sink);
    std::vector<ConsoleLine> take_console();
    // A line of the object whose handler or clock is running, if any.
    void console(ConsoleLine::Kind kind, std::string text);
    void console(ConsoleLine::Kind kind, std::string text, const t_object_info* source);

    // Called for every message an outlet sends, before it is delivered.
    void set_send_observer(std::function<void(const SendEvent&)> observer);

    // A cord loop that nests deeper than this is stopped: one error line
    // names the object, and every later delivery is dropped. Without a
    // limit set, nesting is stopped when it has used the thread's stack
    // down to its last kStackReserve bytes (or half a smaller stack).
    void set_max_depth(int depth);
    static constexpr std::size_t kStackReserve = 1 << 20;
    bool aborted() const;
    // At most `sends` more messages sent by outlets, until the next call:
    // the one after them stops the kernel as a loop does, without a console
    // line, and budget_spent() tells. The handlers that were running are
    // left at once (unwound up to the kernel's entry), so that an object
    // sending in a loop of its own stops too. Unbounded until set.
    void set_message_budget(std::uint64_t sends);
    bool budget_spent() const;

    // The folders that files a patch names (an abstraction, a coll's file)
    // are looked for in, in order: the patch's own first, then the search
    // path. None until set: then no such file is found.
    void set_file_folders(std::vector<std::filesystem::path> folders);
    const std::vector<std::filesystem::path>& file_folders() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// Files that a patch names, looked for in a kernel's file folders: found
// only inside one of them (a name with "..", an absolute path elsewhere or a
// link that leads out is not), only a regular file, and read with a size
// limit. A name holding NUL or another control character is refused.
struct NamedFile {
    std::filesystem::path path;  // found: the file, its links followed
    std::string problem;         // otherwise why not, a phrase: "there is no such file"
    bool refused = false;        // there is such a file, or such a name, but it may not be read
};
NamedFile find_named_file(std::string_view name, const std::vector<std::filesystem::path>& folders);
// At most this many bytes are read of a named file.
inline constexpr std::size_t kMostNamedFileBytes = std::size_t{64} << 20;
// Reads a file find_named_file found, whole; false with `problem` set when
// it cannot (it is no longer a regular file, or it is larger than the most).
bool read_named_file(const std::filesystem::path& file, std::string& text, std::string& problem);
// Makes a kernel the current one on this thread while it lives (see
// Kernel::current), for code outside the kernel that calls host operations
// on its behalf; the one before is current again after.
class CurrentKernel {
public:
    explicit CurrentKernel(Kernel& kernel);
    explicit CurrentKernel(Kernel::Impl& kernel);
    ~CurrentKernel();
    CurrentKernel(const CurrentKernel&) = delete;
    CurrentKernel& operator=(const CurrentKernel&) = delete;

private:
    Kernel::Impl& kernel_;
    Kernel::Impl* outer_;
};

// One T for each kernel, made on first use (see Kernel::local_state).
template <class T>
T& kernel_local(Kernel& kernel) {
    static const char key = 0;
    return *static_cast<T*>(kernel.local_state(
        &key, []() -> void* { return new T(); }, [](void* state) { delete static_cast<T*>(state); }));
}

// Accessors of an object made by a kernel.
const std::string& class_name(const t_object_info* object);
// What its class's plug-in tells of it (its step phase, how the view shows
// it); null when the plug-in declares nothing or its class is built in.
const sprung_class_description* class_description(const t_object_info* object);
t_object* record(const t_object_info* object);
int inlet_count(const t_object_info* object);
int outlet_count(const t_object_info* object);
// A name for console lines and traces (a box id); the class name by default.
std::string_view label(const t_object_info* object);
void set_label(t_object_info* object, std::string_view label);
// A number the embedding program keeps with the object (a box's index), so
// that it finds its own record of a sender without a search; SIZE_MAX until
// set. An index is below 2^32 - 1 (KernelError otherwise), or SIZE_MAX.
std::size_t index(const t_object_info* object);
void set_index(t_object_info* object, std::size_t index);

}  // namespace sprung
