// The text of a patch read as JSON events as it streams in, a chunk at a
// time, without a document tree: the one place that uses the JSON library,
// through its SAX interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace sprung::patch {

// The text of a patch, whole or read from a stream in chunks. It keeps only
// the current chunk, with enough counts of what went before to name the
// line and column of an error.
class Source {
public:
    Source(std::string_view text, std::size_t max_size) : chunk_(text), max_size_(max_size) {
        too_large_ = text.size() > max_size;
    }
    Source(std::istream& in, std::size_t max_size) : in_(&in), buffer_(1 << 16), max_size_(max_size) {
        next_chunk();
    }

    bool too_large() const { return too_large_; }
    std::size_t max_size() const { return max_size_; }

    // "LINE:COLUMN" of the character before `position` (a count of
    // characters read, as the parser reports it).
    std::string place(std::size_t position) const;

    // The current chunk (none once the text is past the most allowed).
    std::string_view chunk() const { return too_large_ ? std::string_view() : chunk_; }
    // Reads the next chunk into the room of the last; false at the end of
    // the text or past the most allowed.
    [[gnu::noinline]] bool next_chunk();

private:
    std::istream* in_ = nullptr;
    std::vector<char> buffer_;
    std::string_view chunk_;
    std::size_t chunk_start_ = 0;  // characters before the chunk
    std::size_t lines_before_ = 0;  // newlines before the chunk
    std::size_t line_start_before_ = 0;
    std::size_t max_size_;
    bool too_large_ = false;
};

// What a JSON parse error says: where, the token it stopped at, the
// parser's error number and its message without the place.
struct JsonError {
    std::size_t position;
    std::string token;
    int id;
    std::string what;
};

namespace json_detail {

using json = nlohmann::json;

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
template <class Events>
class Forward {
public:
    explicit Forward(Events& events) : events_(events) {}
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
    Events& events_;
};

}  // namespace json_detail

// Parses the whole text, handing its events to `events` in the order they
// come: null(), boolean(bool), number_integer(std::int64_t),
// number_unsigned(std::uint64_t), number_float(double),
// string(std::string&), key(std::string&), start_object(), end_object(),
// start_array(), end_array() and parse_error(const JsonError&), each
// returning true to go on (a handler may also throw). False when the text is
// not JSON or is past the most allowed.
template <class Events>
[[gnu::flatten]] bool parse_json(Source& text, Events& events) {
    json_detail::Forward<Events> forward(events);
    return json_detail::json::sax_parse(json_detail::ChunkIterator(text), json_detail::ChunkIterator(), &forward);
}

}  // namespace sprung::patch
