// The kernel's memory for its objects, inlets, outlets and cords.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace sprung {

// Blocks cut one after another from large chunks, so that the pieces of an
// object made together lie together and a step walks memory in the order it
// was made; a block given back is kept for the next of its size. Sizes are
// kept to the multiple of 8 above them, with no other rounding, and chunks
// stop growing at a size that bounds what lies unused at the end of the
// last. Large blocks come from the global heap.
class BlockPool {
public:
    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    // `alignment` is 8 or 16.
    void* allocate(std::size_t size, std::size_t alignment);
    void deallocate(void* block, std::size_t size, std::size_t alignment);

private:
    static constexpr std::size_t kGranule = 8;
    static constexpr std::size_t kLargestPooled = 2048;
    static constexpr std::size_t kFirstChunk = 4096;
    static constexpr std::size_t kLargestChunk = std::size_t{1} << 20;
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Chunk {
        Chunk* previous;
    };
    static std::size_t granules(std::size_t size) { return (size + kGranule - 1) / kGranule; }
    void* cut(std::size_t bytes, std::size_t alignment);
    void keep(char* room, std::size_t bytes);
    void start_chunk(std::size_t at_least);

    // By alignment (8, 16), then by size in granules.
    std::array<std::array<FreeBlock*, kLargestPooled / kGranule + 1>, 2> free_{};
    char* next_ = nullptr;
    char* end_ = nullptr;
    Chunk* chunks_ = nullptr;
    std::size_t chunk_size_ = kFirstChunk;
};

// A short list of plain items with its storage in a BlockPool: two words,
// where a std::vector takes three and a heap block.
template <class T>
class PooledList {
    static_assert(std::is_trivially_copyable_v<T>);
public:
    PooledList() = default;
    PooledList(const PooledList&) = delete;
    PooledList& operator=(const PooledList&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) const { return data_[i]; }
    T& front() const { return data_[0]; }
    T& back() const { return data_[size_ - 1]; }
    T* begin() const { return data_; }
    T* end() const { return data_ + size_; }

    void insert(BlockPool& pool, T* at, T item) {
        std::size_t offset = static_cast<std::size_t>(at - data_);
        if (size_ == capacity_) grow(pool);
        for (std::size_t i = size_; i > offset; --i) data_[i] = data_[i - 1];
        data_[offset] = item;
        ++size_;
    }
    void push_back(BlockPool& pool, T item) { insert(pool, end(), item); }
    void erase(T* at) {
        for (T* i = at; i + 1 < end(); ++i) *i = *(i + 1);
        --size_;
    }
    // Removes the items `remove` holds for; the others keep their order.
    template <class Predicate>
    void erase_if(Predicate remove) {
        size_ = static_cast<std::uint32_t>(std::remove_if(begin(), end(), remove) - data_);
    }
    void release(BlockPool& pool) {
        if (data_) pool.deallocate(data_, capacity_ * sizeof(T), alignof(T));
        data_ = nullptr;
        size_ = capacity_ = 0;
    }

private:
    void grow(BlockPool& pool) {
        std::uint32_t capacity = capacity_ ? capacity_ * 2 : 1;
        auto* grown = static_cast<T*>(pool.allocate(capacity * sizeof(T), alignof(T)));
        for (std::uint32_t i = 0; i < size_; ++i) grown[i] = data_[i];
        std::uint32_t size = size_;
        release(pool);
        data_ = grown;
        size_ = size;
        capacity_ = capacity;
    }

    T* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

}  // namespace sprung
