// The text of a patch read as JSON events as it streams in, a chunk at a
// time, without a document tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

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

// The events of a JSON text, in the order they come. Each returns true to go
// on; a handler may also throw.
class JsonEvents {
public:
    virtual bool null() = 0;
    virtual bool boolean(bool value) = 0;
    virtual bool number_integer(std::int64_t value) = 0;
    virtual bool number_unsigned(std::uint64_t value) = 0;
    virtual bool number_float(double value) = 0;
    virtual bool string(std::string& value) = 0;
    virtual bool key(std::string& name) = 0;
    virtual bool start_object() = 0;
    virtual bool end_object() = 0;
    virtual bool start_array() = 0;
    virtual bool end_array() = 0;
    virtual bool parse_error(const JsonError& error) = 0;

protected:
    ~JsonEvents() = default;
};

// Parses the whole text, handing its events to `events`; false when the
// text is not JSON or is past the most allowed.
bool parse_json(Source& text, JsonEvents& events);

}  // namespace sprung::patch
