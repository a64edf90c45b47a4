// Texts kept for as long as their store lasts.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace sprung {

// Packed into blocks of one size, so that what is kept takes little more
// than its own bytes (a buffer that doubles as it grows may hold twice
// them), and a kept text never moves. A text too large to pack well gets a
// block of its own. A text the same as the last one kept is shared, as the
// texts of a row of like boxes are.
class TextStore {
public:
    std::string_view keep(std::string_view text) {
        if (text == last_) return last_;
        return last_ = copy(text);
    }

private:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

    std::string_view copy(std::string_view text) {
        if (text.empty()) return {};
        if (text.size() > kBlockSize / 4) return copy_into(new_block(text.size()), text);
        if (text.size() > room_) {
            next_ = new_block(kBlockSize);
            room_ = kBlockSize;
        }
        std::string_view kept = copy_into(next_, text);
        next_ += text.size();
        room_ -= text.size();
        return kept;
    }
    char* new_block(std::size_t size) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        return blocks_.back().get();
    }
    static std::string_view copy_into(char* room, std::string_view text) {
        std::memcpy(room, text.data(), text.size());
        return {room, text.size()};
    }

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t room_ = 0;  // in the block `next_` points into
    std::string_view last_;
};

}  // namespace sprung
