/*
 * Serves small blocks from a free list for their size, else by moving a pointer through the newest
 * chunk. A returned block's own memory holds its list link. Chunks go back to the heap only when
 * the pool is destroyed.
 */
#include "block_pool.h"

#include <algorithm>
#include <new>

namespace sprung {

BlockPool::~BlockPool() {
    while (chunks_) {
        Chunk* previous = chunks_->previous;
        ::operator delete(chunks_);
        chunks_ = previous;
    }
}

void* BlockPool::allocate(std::size_t size, std::size_t alignment) {
    std::size_t count = granules(size);
    if (count * kGranule > kLargestPooled) return ::operator new(size, std::align_val_t{alignment});
    FreeBlock*& kept = free_[alignment > kGranule][count];
    if (FreeBlock* block = kept) {
        kept = block->next;
        return block;
    }
    return cut(count * kGranule, alignment);
}

void BlockPool::deallocate(void* block, std::size_t size, std::size_t alignment) {
    std::size_t count = granules(size);
    // Size and alignment must match the allocate call, since they alone choose between heap and
    // list.
    if (count * kGranule > kLargestPooled) return ::operator delete(block, std::align_val_t{alignment});
    FreeBlock*& kept = free_[alignment > kGranule][count];
    kept = new (block) FreeBlock{kept};
}

void* BlockPool::cut(std::size_t bytes, std::size_t alignment) {
    auto skip = [&] { return (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment; };
    // The extra alignment bytes cover any gap in the new chunk, where skip is worked out afresh.
    if (!next_ || static_cast<std::size_t>(end_ - next_) < skip() + bytes) start_chunk(bytes + alignment);
    if (std::size_t gap = skip()) {
        keep(next_, gap);
        next_ += gap;
    }
    void* block = next_;
    next_ += bytes;
    return block;
}

// Room left unused (the gap before an aligned block, the end of a chunk)
// serves later blocks of its size.
void BlockPool::keep(char* room, std::size_t bytes) {
    for (std::size_t piece; bytes > 0; room += piece, bytes -= piece) {
        // A piece above 2048 bytes would make deallocate hand part of a chunk to the global heap.
        piece = std::min(bytes, kLargestPooled);
        deallocate(room, piece, kGranule);
    }
}

void BlockPool::start_chunk(std::size_t at_least) {
    // Must come before next_ moves, or the old chunk's rest would serve no block.
    if (next_) keep(next_, static_cast<std::size_t>(end_ - next_));
    std::size_t size = std::max(chunk_size_, at_least + sizeof(Chunk));
    chunk_size_ = std::min(chunk_size_ * 2, kLargestChunk);
    auto* chunk = static_cast<Chunk*>(::operator new(size));
    chunk->previous = chunks_;
    chunks_ = chunk;
    next_ = reinterpret_cast<char*>(chunk) + sizeof(Chunk);
    end_ = reinterpret_cast<char*>(chunk) + size;
}

}  // namespace sprung
