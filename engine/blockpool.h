// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Blocks of one size for one owner, carved from chunks that the pool holds until every block is
// back (trim) or the pool goes.
//
// A page store asks for thousands of small blocks of the same size and gives them back one by one.
// From the general allocator each would cost an 8-byte chunk header and a rounding up to 16 bytes
// (glibc's malloc takes 48 bytes for 32 and 80 for 64), and blocks taken one after another would
// lie wherever the allocator finds room. Here blocks lie end to end in chunks aligned
// to a cache line, and a block given back is the next one taken.
//
// Under AddressSanitizer every block not taken is poisoned, so that a page used after it was freed
// is caught as it would be with a block of its own.
//
// Chunks come from the nothrow operator new, so that running out of memory shows as a null
// take(), as it would for a block of its own. The first chunk holds kFirstBlocks blocks and each
// later one twice as many as the one before, up to kMaxChunkBytes: a small tree takes little
// memory, a large one few allocations. A pointer store keeps a pool per leaf size, each with a
// newest chunk partly unused; chunks of 16 KiB keep that below 0.5 bytes a key at 10^5 keys.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define BLOCKPOOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLOCKPOOL_ASAN 1
#endif
#endif
#if defined(BLOCKPOOL_ASAN)
#include <sanitizer/asan_interface.h>
#define BLOCKPOOL_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define BLOCKPOOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define BLOCKPOOL_POISON(p, n) ((void)(p), (void)(n))
#define BLOCKPOOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

class BlockPool {
public:
    BlockPool() = default;
    ~BlockPool() { clear(); }
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // The size of every block, in bytes; a multiple of 8. Set while the pool holds no chunk.
    void setblock(std::size_t bytes);

    // An uninitialised block, 8-byte aligned; null when memory runs out.
    void* take() {
        if (spare != nullptr) {
            Link* b = spare;
            BLOCKPOOL_UNPOISON(b, size);
            spare = b->next;
            ++taken;
            return b;
        }
        if (left == 0 && !grow()) return nullptr;
        void* b = next;
        BLOCKPOOL_UNPOISON(b, size);
        next += size;
        --left;
        ++taken;
        return b;
    }
    // A block of this pool, taken and not given back since; it is the next one taken.
    void give(void* b) {
        Link* l = static_cast<Link*>(b);
        l->next = spare;
        spare = l;
        --taken;
        BLOCKPOOL_POISON(b, size);
    }
    // Frees every chunk when every block taken has been given back.
    void trim() {
        if (taken == 0) clear();
    }

    static constexpr std::size_t kLine = 64;            // bytes; a chunk's blocks start at a line
    static constexpr std::size_t kFirstBlocks = 8;      // blocks in the first chunk
    static constexpr std::size_t kMaxChunkBytes = 1 << 14;

private:
    struct Link {
        Link* next;
    };
    struct Chunk {
        Chunk* older;
        std::size_t bytes; // the whole allocation, this header included
    };
    bool grow(); // a new chunk whose blocks are all unused; false when memory runs out
    void clear(); // frees every chunk: every block taken is gone

    std::size_t size = 0;    // bytes per block
    Link* spare = nullptr;   // blocks given back, linked through their first word
    char* next = nullptr;    // the newest chunk's first block never taken
    std::size_t left = 0;    // blocks never taken in the newest chunk
    std::size_t blocks = 0;  // blocks the newest chunk holds
    Chunk* chunks = nullptr; // newest first
    std::size_t taken = 0;   // blocks taken and not given back
};
