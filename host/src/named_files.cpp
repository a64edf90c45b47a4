// Files that a patch names, found only inside the folders the run allows.
#include "internal.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sprung {
namespace {

// Whether `path` is `folder` or lies below it; both are canonical.
bool inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // The comparison goes component by component, not character by character: with folder /a/b,
    // the path /a/b/c uses up the whole folder and passes, while /a/bc stops at "bc" against "b"
    // and fails. A path shorter than the folder leaves folder components over and fails too.
    auto [in_folder, in_path] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    // A folder written with a trailing slash iterates with one last empty component, so a mismatch
    // at that component still counts as inside. The test against end() must come first, since
    // std::next and the dereference need a valid iterator.
    return in_folder == folder.end() || (std::next(in_folder) == folder.end() && in_folder->empty());
}

// The cast to unsigned matters: where char is signed, the bytes of UTF-8 letters are negative and
// would pass for values below 0x20.
bool has_control_character(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

}  // namespace

void Kernel::set_file_folders(std::vector<std::filesystem::path> folders) { impl_->file_folders = std::move(folders); }
const std::vector<std::filesystem::path>& Kernel::file_folders() const { return impl_->file_folders; }

// Folders are tried in order and the first that settles the name wins. Refusals set the third
// field of the result; plain absence leaves it at its default.
NamedFile find_named_file(std::string_view name, const std::vector<std::filesystem::path>& folders) {
    if (name.empty()) return {{}, "the name is empty", true};
    if (has_control_character(name))
        return {{}, "the name holds a control character (NUL, newline, escape, ...), which no file name here has", true};
    const std::filesystem::path named(name);
    bool outside = false;
    for (const std::filesystem::path& folder : folders) {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::canonical(folder, ec);
        // A folder that cannot be resolved is skipped, so it does not spoil the search in the
        // others.
        if (ec) continue;
        // Links are followed before the check, so that none leads out.
        const std::filesystem::path found = std::filesystem::canonical(named.is_absolute() ? named : base / named, ec);
        // canonical also fails when the target does not exist, which here just means trying the
        // next folder.
        if (ec) continue;
        if (!inside(found, base)) {
            // Only noted, because a later folder may still hold the file: for /b/x with folders /a
            // and /b, the first pass sets this and the second finds it.
            outside = true;
            continue;
        }
        struct stat status {};
        if (stat(found.c_str(), &status) != 0) continue;
        // This ends the search at once, even if a later folder has a regular file of the same
        // name.
        if (!S_ISREG(status.st_mode)) return {{}, "it is not a regular file", true};
        return {found, {}};
    }
    if (outside) return {{}, "it lies outside the patch's folder and the --path folders, where files are read from", true};
    return {{}, "there is no such file"};
}

// On failure after opening, the text may hold the part read so far, so callers must go by the
// return value.
bool read_named_file(const std::filesystem::path& file, std::string& text, std::string& problem) {
    // Not blocking, so that a FIFO put in the file's place cannot hold the
    // run; what is opened is checked again, as it may not be what was found.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    struct stat status {};
    bool ok = fstat(fd, &status) == 0;
    if (ok && !S_ISREG(status.st_mode)) problem = "it is not a regular file", ok = false;
    // This spares reading a file already known to be too large; the loop counts again, as the file
    // can grow meanwhile.
    if (ok && static_cast<std::uint64_t>(status.st_size) > kMostNamedFileBytes)
        problem = "it is larger than " + std::to_string(kMostNamedFileBytes) + " bytes, the most read", ok = false;
    text.clear();
    char buffer[1 << 16];
    while (ok) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) problem = std::strerror(errno), ok = false;
        if (got <= 0) break;
        // Checked before appending, so the text never exceeds the limit.
        if (text.size() + static_cast<std::size_t>(got) > kMostNamedFileBytes) {
            problem = "it is larger than " + std::to_string(kMostNamedFileBytes) + " bytes, the most read";
            ok = false;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return ok;
}

}  // namespace sprung

using namespace sprung;

// The caller owns the returned buffer and gives it back with namedfile_free. On failure the result
// is null and the reason stays valid until the next failing call on the same thread.
char* namedfile_read(const char* name, long* size, const char** problem) {
    thread_local std::string why;
    static const std::vector<std::filesystem::path> none;
    Kernel* kernel = Kernel::current();
    // A null name is treated as empty and refused. Without a current kernel there are no folders,
    // so an acceptable name ends as not found.
    NamedFile found = find_named_file(name ? name : "", kernel ? kernel->file_folders() : none);
    std::string text;
    // An empty path means the search failed and its reason is kept; otherwise the read writes its
    // own into the same field.
    if (found.path.empty() || !read_named_file(found.path, text, found.problem)) {
        why = std::move(found.problem);
        if (problem) *problem = why.c_str();
        return nullptr;
    }
    // The extra byte is for the terminator, and it keeps the request above zero for an empty file.
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (!copy) {
        why = "there is not enough memory to read it";
        if (problem) *problem = why.c_str();
        return nullptr;
    }
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    // The terminator is not counted. The text can itself contain NUL bytes, so only this size
    // gives its true length.
    if (size) *size = static_cast<long>(text.size());
    return copy;
}

void namedfile_free(char* text) { std::free(text); }
