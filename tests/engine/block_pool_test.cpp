// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page stores' block pool: blocks that never overlap, a given-back block taken first, memory
// asked for only when a chunk runs out, and given back only when no block is out.
#include "alloc_failure.h"
#include "blockpool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

std::uintptr_t Address(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

TEST(BlockPool, BlocksAreAlignedAndNeverOverlap) {
    for (std::size_t size : {std::size_t{32}, std::size_t{40}, std::size_t{544}}) {
        SCOPED_TRACE(size);
        BlockPool pool;
        pool.setblock(size);
        std::vector<char*> blocks;
        for (int i = 0; i < 2000; ++i) { // several chunks, up to the largest
            char* b = static_cast<char*>(pool.take());
            ASSERT_NE(b, nullptr);
            std::fill(b, b + size, static_cast<char>(i)); // every byte is the block's to use
            blocks.push_back(b);
        }
        EXPECT_EQ(Address(blocks[0]) % BlockPool::kLine, 0u) << "a chunk's first block";
        for (char* b : blocks)
            ASSERT_EQ(Address(b) % 8, 0u);
        for (std::size_t i = 0; i < blocks.size(); ++i)
            ASSERT_EQ(blocks[i][size - 1], static_cast<char>(i)) << "block " << i << " overwritten";
        std::sort(blocks.begin(), blocks.end());
        for (std::size_t i = 1; i < blocks.size(); ++i)
            ASSERT_GE(Address(blocks[i]) - Address(blocks[i - 1]), size);
        for (char* b : blocks)
            pool.give(b);
    }
}

TEST(BlockPool, TheLastBlockGivenBackIsTheFirstTaken) {
    BlockPool pool;
    pool.setblock(48);
    void* a = pool.take();
    void* b = pool.take();
    pool.give(a);
    pool.give(b);
    EXPECT_EQ(pool.take(), b);
    EXPECT_EQ(pool.take(), a);
    pool.give(a);
    pool.give(b);
}

// Memory is asked for only when the newest chunk has no block left, and a null block is all
// that running out does: the pool works on once memory is back.
TEST(BlockPool, RunningOutOfMemoryGivesANullBlockAndNothingElse) {
    BlockPool pool;
    pool.setblock(64);
    std::vector<void*> blocks;
    blocks.reserve(BlockPool::kFirstBlocks + 1); // no allocation of the test's while armed
    {
        allocfail::Scope armed(0);
        EXPECT_EQ(pool.take(), nullptr);
    }
    blocks.push_back(pool.take()); // the first chunk
    {
        allocfail::Scope armed(0);
        for (std::size_t i = 1; i < BlockPool::kFirstBlocks; ++i)
            blocks.push_back(pool.take());
        EXPECT_EQ(allocfail::Refused(), 0) << "the first chunk's blocks need no memory";
        EXPECT_EQ(pool.take(), nullptr);
    }
    blocks.push_back(pool.take());
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), nullptr), 0);
    for (void* b : blocks)
        pool.give(b);
}

TEST(BlockPool, TrimFreesTheChunksOnlyWhenEveryBlockIsBack) {
    BlockPool pool;
    pool.setblock(32);
    void* a = pool.take();
    void* b = pool.take();
    pool.give(a);
    pool.trim(); // b is still out: the chunk stays, and a with it
    {
        allocfail::Scope armed(0);
        EXPECT_EQ(pool.take(), a);
    }
    pool.give(a);
    pool.give(b);
    pool.trim();
    {
        allocfail::Scope armed(0);
        EXPECT_EQ(pool.take(), nullptr) << "no chunk left to take from";
    }
}

} // namespace
