#include "sprung/runner.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace sprung {

OutputFile::OutputFile(std::filesystem::path path) : path_(std::move(path)) {
    // Renaming onto a folder would fail only once the whole run is done.
    std::error_code ignored;
    if (std::filesystem::is_directory(path_, ignored))
        throw std::runtime_error("cannot write " + path_.string() + ": it is a folder");
    std::filesystem::path folder = path_.parent_path();
    std::string pattern = (folder / ("." + path_.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("cannot write " + path_.string() + ": " + std::strerror(errno));
    // mkstemp makes the file private; the output gets the usual mode.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    temporary_ = pattern;
}

OutputFile::~OutputFile() {
    if (committed_) return;
    stream_.close();
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

std::ofstream& OutputFile::stream() {
    if (!stream_.is_open()) stream_.open(temporary_, std::ios::binary | std::ios::trunc);
    return stream_;
}

void OutputFile::commit() {
    bool written = !stream_.fail();
    if (stream_.is_open()) {
        stream_.flush();
        written = written && stream_.good();
        stream_.close();
        written = written && !stream_.fail();
    }
    if (!written) throw std::runtime_error("cannot write " + path_.string());
    std::error_code ec;
    std::filesystem::rename(temporary_, path_, ec);
    if (ec) throw std::runtime_error("cannot write " + path_.string() + ": " + ec.message());
    committed_ = true;
}

}  // namespace sprung
