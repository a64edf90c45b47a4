// Helpers of the runner's tests: patch texts written in a test, a recorder of
// what boxes send, and a way to run the `sprung` command.
#pragma once

#include "sprung/runner.h"
#include "support/harness.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Builds patch JSON in memory, loads it into a Runner and turns what its boxes send into plain
// values a test can compare. A test chains calls on PatchText, passes the result to load, and
// attaches a Recorder before making the runner send, since the recorder learns of sends only
// through the observer it registers. The other route goes through the disk: a TempDir holds the
// files, run_sprung starts the command as a child process, and its output comes back as text or as
// parsed JSON lines.
extern char** environ;

namespace sprung::runner_testing {

using nlohmann::json;

// A patch built in a test; json() gives its file text.
class PatchText {
public:
    PatchText& box(const std::string& id, const std::string& maxclass, const std::string& text, double x = 0,
                   double y = 0) {
        json box = {{"id", id}, {"maxclass", maxclass}, {"patching_rect", {x, y, 100, 22}}};
        // A box without text gets no "text" key at all, rather than an empty one.
        if (!text.empty()) box["text"] = text;
        boxes_.push_back({{"box", box}});
        return *this;
    }
    PatchText& object(const std::string& id, const std::string& text, double x = 0, double y = 0) {
        return box(id, "newobj", text, x, y);
    }
    PatchText& subpatcher(const std::string& id, const std::string& name, const PatchText& inner, double x = 0,
                          double y = 0) {
        box(id, "newobj", "p " + name, x, y);
        // box() has just appended the outer box, so back() is that box. The inner patch is copied
        // as it stands now; boxes added to it later do not reach this one.
        boxes_.back()["box"]["patcher"] = inner.patcher();
        return *this;
    }
    PatchText& cord(const std::string& from, int outlet, const std::string& to, int inlet) {
        // Each end is an [id, index] pair: cord("a", 0, "b", 1) gives source ["a", 0] and
        // destination ["b", 1]. The ids are not checked against the boxes added.
        lines_.push_back({{"patchline", {{"source", {from, outlet}}, {"destination", {to, inlet}}}}});
        return *this;
    }
    json patcher() const { return {{"boxes", boxes_}, {"lines", lines_}}; }
    std::string text() const { return json{{"patcher", patcher()}}.dump(1); }

private:
    // A default json is null, so both members start as arrays: a patch without boxes or cords
    // still writes [].
    json boxes_ = json::array();
    json lines_ = json::array();
};

inline std::unique_ptr<Runner> load(const PatchText& patch) {
    return Runner::from_text(patch.text(), "test.maxpat", {default_plugin_dirs(), {}, 1000});
}

inline std::vector<testing::Value> values(const BoxSend& send) {
    switch (send.kind) {
    case SendEvent::Kind::bang: return {};
    case SendEvent::Kind::float_number: return {send.number};
    // An int also arrives in number, and is cast so that it compares as an integer.
    case SendEvent::Kind::int_number: return {static_cast<long>(send.number)};
    case SendEvent::Kind::anything: break;
    }
    // Atoms that are neither float nor long are read as symbols: 1, 0.5 and foo give a long, a
    // float and the text foo.
    std::vector<testing::Value> out;
    for (const t_atom& atom : send.atoms) {
        // The atoms are packed: their words are read through the host API,
        // never bound by reference.
        if (atom.a_type == A_FLOAT) out.emplace_back(static_cast<float>(atom_getfloat(&atom)));
        else if (atom.a_type == A_LONG) out.emplace_back(atom_getlong(&atom));
        else out.emplace_back(atom_getsym(&atom)->s_name);
    }
    return out;
}

// What one box sent, with the box's id.
struct BoxSent {
    std::string box;
    testing::Sent sent;
    bool operator==(const BoxSent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const BoxSent& sent) { return out << sent.box << " " << sent.sent; }

// Keeps everything the boxes of a runner send, in order.
class Recorder {
public:
    explicit Recorder(Runner& runner) {
        // The callback holds this and a reference to runner, so the recorder must stay alive at
        // the same address for as long as the runner can send.
        runner.observe_sends([this, &runner](const BoxSend& send) {
            sends_.push_back({std::string(runner.boxes()[send.box].id()), {send.outlet, send.message->s_name, values(send)}});
        });
    }
    // Leaves the record empty, so a second call returns only what was sent in between.
    std::vector<BoxSent> take() { return std::exchange(sends_, {}); }
    // Only the sends of one box, kept for the caller.
    std::vector<testing::Sent> of(const std::string& box) const {
        std::vector<testing::Sent> out;
        for (const BoxSent& s : sends_)
            if (s.box == box) out.push_back(s.sent);
        return out;
    }

private:
    std::vector<BoxSent> sends_;
};

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // mkdtemp writes its unique ending over the X's in place, so it needs a writable buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "sprung-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string read_text(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string, not as an error.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void write_text(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the function returns.
    std::ofstream(file, std::ios::binary) << text;
}

inline std::vector<json> read_trace(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::istringstream in(read_text(file));
    // A final newline adds no entry, but an empty line in between makes json::parse throw.
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

struct CommandResult {
    // The exit code, or -1 when the command did not start or was ended by a signal.
    int status;
    std::string out;
    std::string err;
};

// Runs the built `sprung` with `args`, in `dir`, and collects what it wrote.
inline CommandResult run_sprung(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    // Output goes to files rather than pipes, so the child cannot block on a full pipe while
    // waitpid waits. The folder is removed only after the return statement has read them.
    TempDir capture;
    std::filesystem::path out = capture / "stdout", err = capture / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::vector<std::string> words = {SPRUNG_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must be complete before this loop: growing
    // it afterwards could move them.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno. The child gets the test's own
    // environment.
    int spawned = posix_spawn(&pid, SPRUNG_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {-1, "", "cannot start " SPRUNG_BINARY};
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_text(out), read_text(err)};
}

inline std::filesystem::path example(const std::string& name) {
    return std::filesystem::path(SPRUNG_EXAMPLES_DIR) / name;
}

}  // namespace sprung::runner_testing
