// The kernel's memory for its objects, inlets, outlets and cords.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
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

    // `alignment` is at most 16.
    void* allocate(std::size_t size, std::size_t alignment);
    void deallocate(void* block, std::size_t size, std::size_t alignment);

private:
    static constexpr std::size_t kGranule = 8;
    static constexpr std::size_t kLargestPooled = 2048;
    static constexpr std::size_t kFirstChunk = 4096;
    // Not on huge pages: on a machine whose memory is backed as first
    // touched, a huge page's fault costs more than a large network's step
    // gains from it, and loading such a network doubled in time.
    static constexpr std::size_t kLargestChunk = std::size_t{2} << 20;
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Chunk {
        Chunk* previous;
    };
    // At least one, since a block given back holds the link to the next.
    static std::size_t granules(std::size_t size) { return std::max<std::size_t>(1, (size + kGranule - 1) / kGranule); }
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

// A short list of plain items with its storage in a BlockPool, in twelve
// bytes where a std::vector takes 24 and a heap block: its room is its size
// up to four items, since most lists are that short and made once, and the
// power of two at or above its size beyond.
#pragma pack(push, 4)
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
        auto offset = static_cast<std::size_t>(at - data_);
        if (size_ == room(size_)) move_to(pool, room(size_ + 1));
        std::copy_backward(data_ + offset, end(), end() + 1);
        data_[offset] = item;
        ++size_;
    }
    void push_back(BlockPool& pool, T item) { insert(pool, end(), item); }
    void erase(BlockPool& pool, T* at) {
        erase_if(pool, [at](const T& item) { return &item == at; });
    }
    // Removes the items `remove` holds for; the others keep their order.
    template <class Predicate>
    void erase_if(BlockPool& pool, Predicate remove) {
        std::uint32_t had = room(size_);
        size_ = static_cast<std::uint32_t>(std::remove_if(begin(), end(), remove) - data_);
        if (room(size_) < had) move_to(pool, room(size_), had);
    }
    void release(BlockPool& pool) {
        if (data_) pool.deallocate(data_, room(size_) * sizeof(T), alignof(T));
        data_ = nullptr;
        size_ = 0;
    }

private:
    static constexpr std::uint32_t kExactRoom = 4;
    static std::uint32_t room(std::uint32_t size) { return size <= kExactRoom ? size : std::bit_ceil(size); }
    void move_to(BlockPool& pool, std::uint32_t capacity) { move_to(pool, capacity, room(size_)); }
    void move_to(BlockPool& pool, std::uint32_t capacity, std::uint32_t had) {
        T* moved = capacity ? static_cast<T*>(pool.allocate(capacity * sizeof(T), alignof(T))) : nullptr;
        std::copy(begin(), end(), moved);
        if (data_) pool.deallocate(data_, had * sizeof(T), alignof(T));
        data_ = moved;
    }

    T* data_ = nullptr;
    std::uint32_t size_ = 0;
};
#pragma pack(pop)

}  // namespace sprung
