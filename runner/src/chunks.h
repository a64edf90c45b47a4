// A sequence held in chunks of one size.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace sprung {

// Grows without moving what it holds or keeping room for twice its size;
// the chunks hold a power of two of elements, so that an index finds its
// element by a shift and a mask (std::deque's blocks hold 512 bytes, whatever
// the element). Elements are default-constructible and copied by value.
template <class T, std::size_t kChunkBits = 10>
class Chunks {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return chunks_[i >> kChunkBits][i & kMask]; }
    const T& operator[](std::size_t i) const { return chunks_[i >> kChunkBits][i & kMask]; }
    T& back() { return (*this)[size_ - 1]; }

    T& emplace_back() { return push_back(T{}); }
    T& push_back(const T& value) {
        if ((size_ >> kChunkBits) == chunks_.size()) chunks_.push_back(std::make_unique<T[]>(kChunkSize));
        T& slot = (*this)[size_++];
        slot = value;
        return slot;
    }
    // Keeps the first `size` elements (no more than there are).
    void shrink_to(std::size_t size) {
        size_ = size;
        chunks_.resize((size + kMask) >> kChunkBits);
    }

private:
    static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkBits;
    static constexpr std::size_t kMask = kChunkSize - 1;

    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t size_ = 0;
};

}  // namespace sprung
