// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

#include "blockpool.h"

#include <cstdint>
#include <new>

void BlockPool::setblock(std::size_t bytes) {
    size = bytes;
}

// A chunk: its header (the older chunk, its size), padding up to the next line boundary, then the
// blocks. The allocation itself is 16-byte aligned, so a line of slack is enough for the padding.
bool BlockPool::grow() {
    const std::size_t want = blocks == 0 ? kFirstBlocks : blocks * 2;
    const std::size_t most = (kMaxChunkBytes - sizeof(Chunk) - kLine) / size;
    const std::size_t count = want < most ? want : (most > 0 ? most : 1);
    const std::size_t bytes = sizeof(Chunk) + kLine + count * size;
    void* raw = ::operator new(bytes, std::nothrow);
    if (raw == nullptr) return false;
    Chunk* c = static_cast<Chunk*>(raw);
    c->older = chunks;
    c->bytes = bytes;
    chunks = c;
    const std::uintptr_t after = reinterpret_cast<std::uintptr_t>(c + 1);
    const std::uintptr_t first = (after + kLine - 1) & ~std::uintptr_t{kLine - 1};
    next = reinterpret_cast<char*>(raw) + (first - reinterpret_cast<std::uintptr_t>(raw));
    left = count;
    blocks = count;
    BLOCKPOOL_POISON(next, count * size);
    return true;
}

void BlockPool::clear() {
    while (chunks != nullptr) {
        Chunk* c = chunks;
        chunks = c->older;
        BLOCKPOOL_UNPOISON(c, c->bytes);
        ::operator delete(c);
    }
    spare = nullptr;
    next = nullptr;
    left = 0;
    blocks = 0;
}
