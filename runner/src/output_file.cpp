#include "sprung/runner.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sprung {
namespace {

// The temporaries that a signal must not leave behind. The handler only
// reads this table and unlinks, which is safe in a signal handler.
struct PendingTemporary {
    enum : int { free_slot, claimed, ready };
    std::atomic<int> state{free_slot};
    char path[PATH_MAX];
};
constexpr int max_pending = 32;
PendingTemporary pending[max_pending];

// Every signal whose default action ends the process, but SIGKILL and
// SIGSTOP, which no handler sees. Those a program sends are blocked while a
// temporary is made; those a fault raises (crashes) cannot be.
struct CleanupSignal {
    int number;
    bool sent;  // false: raised by a fault
};
constexpr CleanupSignal cleanup_signals[] = {
    {SIGINT, true},    {SIGTERM, true},   {SIGHUP, true},   {SIGPIPE, true},   {SIGQUIT, true},
    {SIGXFSZ, true},   {SIGXCPU, true},   {SIGUSR1, true},  {SIGUSR2, true},   {SIGALRM, true},
    {SIGVTALRM, true}, {SIGPROF, true},   {SIGIO, true},    {SIGPWR, true},    {SIGSTKFLT, true},
    {SIGABRT, true},   {SIGTRAP, false},  {SIGSYS, false},  {SIGSEGV, false},  {SIGBUS, false},
    {SIGFPE, false},   {SIGILL, false},
};

extern "C" void remove_temporaries_and_stop(int signal_number) {
    for (PendingTemporary& temporary : pending)
        if (temporary.state.load() == PendingTemporary::ready) unlink(temporary.path);
    // The handler was installed with SA_RESETHAND: the signal, raised again,
    // ends the program as it would have.
    raise(signal_number);
}

// Only where the program left the default action: an embedding program's
// own handler, or an ignored signal, stays as it is. The handler runs on a
// stack of its own where the thread has none, so that it runs when the
// stack is used up too.
void install_cleanup_handlers() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        static char handler_stack[1 << 16];
        stack_t current_stack {};
        if (sigaltstack(nullptr, &current_stack) == 0 && (current_stack.ss_flags & SS_DISABLE)) {
            stack_t own {};
            own.ss_sp = handler_stack;
            own.ss_size = sizeof handler_stack;
            sigaltstack(&own, nullptr);
        }
        for (const CleanupSignal& signal : cleanup_signals) {
            struct sigaction current {};
            if (sigaction(signal.number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
            struct sigaction action {};
            action.sa_handler = remove_temporaries_and_stop;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND | SA_ONSTACK;
            sigaction(signal.number, &action, nullptr);
        }
    });
}

// A temporary is named ".NAME.sprung-PID.XXXXXX", so that one left where no
// handler could run (SIGKILL, a crash on a used-up stack) shows whose it
// was. Removes those of `target` whose writer is gone; a live writer's and
// other files stay.
std::string temporary_prefix(const std::filesystem::path& target) { return "." + target.filename().string() + ".sprung-"; }

void remove_stale_temporaries(const std::filesystem::path& target) {
    const std::string prefix = temporary_prefix(target);
    std::error_code ec;
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const std::size_t dot = rest.find('.');
        if (dot == 0 || dot == std::string_view::npos || rest.size() - dot - 1 != 6 ||
            rest.substr(0, dot).find_first_not_of("0123456789") != std::string_view::npos || dot > 9)
            continue;
        const pid_t writer = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dot))));
        if (writer == getpid() || kill(writer, 0) == 0 || errno != ESRCH) continue;
        struct stat status {};
        if (lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid())
            unlink(entry.path().c_str());
    }
}

// Blocks the cleanup signals while in scope, so that a temporary is never
// on disk without being in the table.
class CleanupSignalsBlocked {
public:
    CleanupSignalsBlocked() {
        sigset_t blocked;
        sigemptyset(&blocked);
        for (const CleanupSignal& signal : cleanup_signals)
            if (signal.sent) sigaddset(&blocked, signal.number);
        pthread_sigmask(SIG_BLOCK, &blocked, &previous_);
    }
    ~CleanupSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

private:
    sigset_t previous_;
};

std::runtime_error cannot_write(const std::filesystem::path& path, const std::string& why) {
    return std::runtime_error("cannot write " + path.string() + ": " + why);
}

bool under_proc(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path normal = std::filesystem::absolute(path, ec).lexically_normal();
    auto first = std::next(normal.begin());
    return first != normal.end() && *first == "proc";
}

// Whether `path` names an open descriptor: it lies under /proc, or in a
// folder that is (/dev/fd is /proc/self/fd).
bool names_descriptor(const std::filesystem::path& path) {
    if (under_proc(path)) return true;
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::canonical(std::filesystem::absolute(path, ec).parent_path(), ec);
    return !ec && under_proc(folder);
}

struct Target {
    std::filesystem::path path;
    bool in_place;
};

// `path` with its links followed. Names under /proc are links to open
// descriptors: they are written in place, never replaced.
Target resolve(const std::filesystem::path& path) {
    if (path == "-") return {path, true};
    std::filesystem::path at = path;
    for (int hops = 0; hops < 64; ++hops) {
        if (names_descriptor(at)) return {at, true};
        struct stat status {};
        if (lstat(at.c_str(), &status) != 0) return {at, false};
        if (!S_ISLNK(status.st_mode)) return {at, !S_ISREG(status.st_mode)};
        std::error_code ec;
        std::filesystem::path link = std::filesystem::read_symlink(at, ec);
        if (ec) return {at, false};
        at = link.is_absolute() ? link : at.parent_path() / link;
    }
    return {at, false};
}

}  // namespace

// Writes straight to a descriptor and keeps the reason of the first failed
// write, which a file stream would lose.
class OutputFile::DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : fd_(fd), buffer_(1 << 16) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain() {
        for (const char* at = pbase(); at < pptr() && error_ == 0;) {
            ssize_t written = ::write(fd_, at, static_cast<std::size_t>(pptr() - at));
            if (written >= 0) at += written;
            else if (errno != EINTR) error_ = errno;
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return error_ == 0;
    }

    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
};

OutputFile::OutputFile(std::filesystem::path path) : path_(std::move(path)) {
    struct stat status {};
    if (path_ != "-" && stat(path_.c_str(), &status) != 0 && errno != ENOENT)
        throw cannot_write(path_, std::strerror(errno));
    if (path_ != "-" && S_ISDIR(status.st_mode)) throw cannot_write(path_, "it is a folder");
    const Target target = resolve(path_);
    target_ = target.path;
    if (path_ == "-") {
        fd_ = STDOUT_FILENO;
        out_ = &std::cout;
        return;
    }
    if (target.in_place) {
        // Appending, so that a descriptor's file (/dev/stdout redirected to
        // a file) keeps what others wrote to it.
        fd_ = open(target_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd_ < 0) throw cannot_write(path_, std::strerror(errno));
    } else {
        install_cleanup_handlers();
        remove_stale_temporaries(target_);
        const std::string pattern =
            (target_.parent_path() / (temporary_prefix(target_) + std::to_string(getpid()) + ".XXXXXX")).string();
        if (pattern.size() >= PATH_MAX) throw cannot_write(path_, std::strerror(ENAMETOOLONG));
        CleanupSignalsBlocked blocked;
        for (int slot = 0; slot < max_pending && pending_slot_ < 0; ++slot) {
            int expected = PendingTemporary::free_slot;
            if (pending[slot].state.compare_exchange_strong(expected, PendingTemporary::claimed)) pending_slot_ = slot;
        }
        if (pending_slot_ < 0) throw cannot_write(path_, "too many output files open at once");
        PendingTemporary& temporary = pending[pending_slot_];
        std::memcpy(temporary.path, pattern.c_str(), pattern.size() + 1);
        fd_ = mkostemp(temporary.path, O_CLOEXEC);
        if (fd_ < 0) {
            const int error = errno;
            temporary.state = PendingTemporary::free_slot;
            throw cannot_write(path_, std::strerror(error));
        }
        temporary.state = PendingTemporary::ready;
        temporary_ = temporary.path;
        // mkstemp makes the file private; a replaced file keeps its mode, a
        // new one gets the usual mode.
        if (stat(target_.c_str(), &status) == 0) {
            fchmod(fd_, status.st_mode & 07777);
        } else {
            mode_t mask = umask(0);
            umask(mask);
            fchmod(fd_, 0666 & ~mask);
        }
    }
    buffer_ = std::make_unique<DescriptorBuffer>(fd_);
    file_stream_ = std::make_unique<std::ostream>(buffer_.get());
    out_ = file_stream_.get();
}

OutputFile::~OutputFile() {
    if (committed_) return;
    if (fd_ > STDOUT_FILENO) close(fd_);
    if (pending_slot_ >= 0) {
        unlink(temporary_.c_str());
        pending[pending_slot_].state = PendingTemporary::free_slot;
    }
}

int OutputFile::descriptor() {
    out_->flush();
    return fd_;
}

void OutputFile::commit() {
    if (committed_) return;
    out_->flush();
    int error = buffer_ ? buffer_->error() : 0;
    const bool failed = !out_->good();
    if (fd_ > STDOUT_FILENO && close(fd_) != 0 && error == 0) error = errno;
    fd_ = -1;
    if (error != 0) throw cannot_write(path_, std::strerror(error));
    if (failed) throw cannot_write(path_, "the write failed");
    if (pending_slot_ >= 0) {
        if (std::rename(temporary_.c_str(), target_.c_str()) != 0) throw cannot_write(path_, std::strerror(errno));
        pending[pending_slot_].state = PendingTemporary::free_slot;
    }
    committed_ = true;
}

bool OutputFile::same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
    // Standard output is the file /dev/stdout names.
    auto named = [](const std::filesystem::path& path) {
        return path == "-" ? std::filesystem::path("/dev/stdout") : resolve(path).path;
    };
    const std::filesystem::path first = named(a), second = named(b);
    // By identity where both exist (std::filesystem::equivalent refuses pipes).
    struct stat first_status {}, second_status {};
    if (stat(first.c_str(), &first_status) == 0 && stat(second.c_str(), &second_status) == 0)
        return first_status.st_dev == second_status.st_dev && first_status.st_ino == second_status.st_ino;
    auto spelt = [](const std::filesystem::path& path) {
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(path, ec).lexically_normal();
        std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, ec);
        return ec ? absolute : canonical;
    };
    return spelt(first) == spelt(second);
}

}  // namespace sprung
