#include "json_stream.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace sprung::patch {
namespace {

using nlohmann::json;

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

// The characters for the JSON parser, a chunk at a time: a pointer range
// within a chunk, so that the parser's hot loop reads plain memory. The end
// is the iterator without a source; comparing with it takes the next chunk
// when the current one is used up.
class ChunkIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    ChunkIterator() = default;
    explicit ChunkIterator(Source& source) : source_(&source) { take_chunk(); }

    reference operator*() const { return *at_; }
    ChunkIterator& operator++() {
        ++at_;
        return *this;
    }
    ChunkIterator operator++(int) {
        ChunkIterator before = *this;
        ++at_;
        return before;
    }
    // Only ever compared with the end.
    bool operator==(const ChunkIterator&) const {
        if (at_ != end_) [[likely]]
            return false;
        return !source_ || !refill();
    }

private:
    [[gnu::noinline]] bool refill() const {
        if (!source_->next_chunk()) return false;
        take_chunk();
        return at_ != end_ || refill();
    }
    void take_chunk() const {
        std::string_view chunk = source_->chunk();
        at_ = chunk.data();
        end_ = at_ + chunk.size();
    }
    Source* source_ = nullptr;
    mutable const char* at_ = nullptr;
    mutable const char* end_ = nullptr;
};

// The parser's events, handed on.
class Forward {
public:
    explicit Forward(JsonEvents& events) : events_(events) {}
    bool null() { return events_.null(); }
    bool boolean(bool value) { return events_.boolean(value); }
    bool number_integer(json::number_integer_t value) { return events_.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return events_.number_unsigned(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return events_.number_float(value); }
    bool string(json::string_t& value) { return events_.string(value); }
    bool binary(json::binary_t&) { return events_.null(); }
    bool key(json::string_t& name) { return events_.key(name); }
    bool start_object(std::size_t) { return events_.start_object(); }
    bool end_object() { return events_.end_object(); }
    bool start_array(std::size_t) { return events_.start_array(); }
    bool end_array() { return events_.end_array(); }
    bool parse_error(std::size_t position, const std::string& token, const json::exception& error) {
        // "[json.exception.parse_error.101] parse error at line 3, column 4: what"
        std::string_view what = error.what();
        if (std::size_t column = what.find(", column "); column != std::string_view::npos)
            if (std::size_t colon = what.find(": ", column); colon != std::string_view::npos)
                what.remove_prefix(colon + 2);
        return events_.parse_error({position, token, error.id, std::string(what)});
    }

private:
    JsonEvents& events_;
};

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

[[gnu::flatten]] bool parse_json(Source& text, JsonEvents& events) {
    Forward forward(events);
    return json::sax_parse(ChunkIterator(text), ChunkIterator(), &forward);
}

}  // namespace sprung::patch
