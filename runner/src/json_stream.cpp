#include "json_stream.h"

#include <algorithm>

namespace sprung::patch {
namespace {

// The newlines in `text`. Every chunk of a file is counted, so the count
// goes by blocks of a fixed size, a loop the compiler turns into vector
// instructions.
std::size_t count_newlines(std::string_view text) {
    constexpr std::size_t block = 64;
    std::size_t count = 0, at = 0;
    for (; at + block <= text.size(); at += block) {
        unsigned char in_block = 0;
        for (std::size_t i = 0; i < block; ++i) in_block += text[at + i] == '\n';
        count += in_block;
    }
    for (; at < text.size(); ++at) count += text[at] == '\n';
    return count;
}

}  // namespace

std::string Source::place(std::size_t position) const {
    std::size_t offset = position > 0 ? position - 1 : 0;
    std::size_t lines = lines_before_, line_start = line_start_before_;
    if (offset >= chunk_start_) {
        std::string_view seen = chunk_.substr(0, std::min(offset - chunk_start_, chunk_.size()));
        lines += count_newlines(seen);
        if (std::size_t newline = seen.rfind('\n'); newline != std::string_view::npos)
            line_start = chunk_start_ + newline + 1;
    }
    return std::to_string(lines + 1) + ":" + std::to_string(position - std::min(position, line_start));
}

bool Source::next_chunk() {
    if (!in_ || too_large_) return false;
    // Counted before the chunk's room is read into again.
    std::size_t lines = count_newlines(chunk_);
    std::size_t newline = chunk_.rfind('\n');
    std::size_t got = static_cast<std::size_t>(in_->rdbuf()->sgetn(buffer_.data(), buffer_.size()));
    if (got == 0) {  // the last chunk stays, for place()
        chunk_ = std::string_view(buffer_.data(), chunk_.size());
        return false;
    }
    lines_before_ += lines;
    if (newline != std::string_view::npos) line_start_before_ = chunk_start_ + newline + 1;
    chunk_start_ += chunk_.size();
    chunk_ = std::string_view(buffer_.data(), got);
    too_large_ = chunk_start_ + got > max_size_;
    return !too_large_;
}

}  // namespace sprung::patch
