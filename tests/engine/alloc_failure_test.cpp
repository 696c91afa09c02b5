// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Running out of memory never corrupts a tree and never throws out of the engine: each operation
// is run with every number of allocations allowed until it succeeds, and each failure must leave
// the tree as it was (insertion) or settled and empty (copy), with no key lost or leaked.
#include "alloc_failure.h"
#include "store_fixture.h"

namespace {

// More allocations than any single operation below needs.
constexpr long Enough = 64;

class OutOfMemory : public EachStore {};
FOR_EACH_STORE(OutOfMemory);

TEST_P(OutOfMemory, InsertionFailsWithoutChangingTheTree) {
    int failures = 0;
    for (unsigned ord : {1u, 2u}) {
        ZALT& t = Tree(ord);
        for (int key : Ascending(1, 30)) {
            SCOPED_TRACE(::testing::Message() << "order " << ord << ", key " << key);
            auto* k = new IntKey(key);
            long allowed = 0;
            for (; allowed <= Enough; ++allowed) {
                const std::string before = ZaltAccess::StateOf(t);
                int inserted = 0;
                {
                    allocfail::Scope armed(allowed);
                    inserted = t.Insert(k);
                }
                if (inserted) break;
                ++failures;
                ASSERT_EQ(ZaltAccess::StateOf(t), before);
                ASSERT_EQ(k->value, key); // still the caller's
                EXPECT_SOUND(t);
            }
            ASSERT_LE(allowed, Enough);
            EXPECT_SOUND(t);
        }
        EXPECT_EQ(t.Card(), 30u);
        trees.clear();
    }
    EXPECT_GT(failures, 4); // new roots need memory in both stores, new pages in the pointer one
}

// Runs `op` with ever more allocations allowed until it succeeds; each failure leaves the tree as
// it was. The failures counted.
template <class Op> int FailuresUntilDone(ZALT& t, Op op) {
    int failures = 0;
    long allowed = 0;
    for (; allowed <= Enough; ++allowed) {
        const std::string before = ZaltAccess::StateOf(t);
        int done = 0;
        {
            allocfail::Scope armed(allowed);
            done = op();
        }
        if (done) break;
        ++failures;
        EXPECT_EQ(ZaltAccess::StateOf(t), before);
        EXPECT_SOUND(t);
    }
    EXPECT_LE(allowed, Enough);
    return failures;
}

// From order 8 a pointer leaf changes its block's size (ptrstore.h): an insertion that moves a
// leaf, and an extraction whose merge needs a larger one, take the block before changing anything.
TEST_P(OutOfMemory, LeavesChangeSizeOnlyWithTheNewBlockInHand) {
    ZALT& t = Tree(8);
    std::vector<int> keys;
    for (int i = 0; i < 300; ++i)
        keys.push_back((i * 97) % 300);
    int failures = 0;
    for (int key : keys) {
        auto* k = new IntKey(key);
        failures += FailuresUntilDone(t, [&] { return t.Insert(k); });
    }
    EXPECT_EQ(t.Card(), 300u);
    int extractionFailures = 0;
    for (int key : keys)
        extractionFailures += FailuresUntilDone(t, [&] { return ExtractValue(t, (key * 7) % 300); });
    EXPECT_EQ(t.Card(), 0u);
    // Blocks come from the pools' chunks, so only a new chunk can fail.
    EXPECT_GT(failures, 0);
    if (GetParam() == 1) {
        EXPECT_GT(extractionFailures, 0) << "a merge into a larger leaf";
    }
}

TEST_P(OutOfMemory, CopyFailsLeavingTheTargetEmpty) {
    ZALT& src = Tree(2, Ascending(1, 25));
    ZALT copy;
    long allowed = 0;
    for (; allowed <= Enough; ++allowed) {
        int copied = 0;
        {
            allocfail::Scope armed(allowed);
            copied = copy.Assign(src);
        }
        if (copied) break;
        ASSERT_EQ(copy.IsVoid(), 1);
        ASSERT_EQ(IntKey::live, 25); // no clone is left over
        EXPECT_SOUND(copy);
    }
    ASSERT_LE(allowed, Enough);
    EXPECT_GT(allowed, 25); // one allocation per cloned key at least
    EXPECT_EQ(ZaltAccess::Shape(copy), ZaltAccess::Shape(src));
    EXPECT_EQ(IntKey::live, 50);
    EXPECT_SOUND(copy);
}

TEST_P(OutOfMemory, SettlingFailsLeavingTheTreeUnsettled) {
    if (GetParam() == 0) {
        ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    }
    ZALT t;
    {
        allocfail::Scope armed(0);
        EXPECT_EQ(t.SettleToBe(2, GetParam()), 0);
    }
    EXPECT_EQ(t.CacheHitRate(), -1.0);
    EXPECT_EQ(t.SettleToBe(2, GetParam()), 1);
    EXPECT_EQ(InsertAll(t, {1}), 1);
}

TEST_P(OutOfMemory, PreparingAHeapFailsCleanly) {
    {
        allocfail::Scope armed(0);
        EXPECT_EQ(HeapPag::PrepareHeap(), 0);
    }
    {
        allocfail::Scope armed(1); // the heap object, not its cells
        EXPECT_EQ(HeapPag::PrepareHeap(), 0);
    }
    EXPECT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap);
}

TEST_P(OutOfMemory, ValidatorNeverThrows) {
    ZALT& t = Tree(1, Ascending(1, 40));
    for (long allowed = 0; allowed <= Enough; ++allowed) {
        std::vector<std::string> problems;
        {
            allocfail::Scope armed(allowed);
            problems = t.Verify();
        }
        if (!problems.empty()) {
            EXPECT_EQ(problems, std::vector<std::string>{"validator ran out of memory"});
        }
    }
    EXPECT_SOUND(t);
}

// Without memory for its level list a tree can never be settled, but it can be destroyed.
TEST_P(OutOfMemory, TreeWithoutItsLevelListRefusesToSettle) {
    if (GetParam() == 0) {
        ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    }
    auto src = std::make_unique<ZALT>(2, GetParam());
    std::unique_ptr<ZALT> t;
    {
        allocfail::Scope armed(1); // the tree object only
        t = std::make_unique<ZALT>();
    }
    EXPECT_EQ(t->SettleToBe(2, GetParam()), 0);
    EXPECT_EQ(t->Assign(*src), 0);
    EXPECT_EQ(t->Void(), 1);
    EXPECT_EQ(t->Verify().size(), 1u);
}

} // namespace
