// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Why an insertion was refused: an equal key stored, or no room (heap cells, memory), told by
// InsertFoundEqual without a search, so that asking moves neither counters, hit rate nor finger.
#include "alloc_failure.h"
#include "store_fixture.h"

namespace {

class InsertRefusal : public EachStore {};
FOR_EACH_STORE(InsertRefusal);

TEST_P(InsertRefusal, AnEqualKeyIsToldAndAskingChangesNothing) {
    ZALT& t = Tree(2, Ascending(1, 20));
    ASSERT_EQ(SearchFor(t, 3), 1); // a rate below 1.0 and a finger away from the last insertion
    const double rate = t.CacheHitRate();
    const std::string before = ZaltAccess::StateOf(t);
    for (int value : {20, 3, 11}) { // the last inserted, the searched, another
        SCOPED_TRACE(value);
        IntKey equal(value);
        EXPECT_EQ(t.Insert(equal), 0);
        EXPECT_EQ(t.InsertFoundEqual(), 1);
        EXPECT_EQ(t.InsertFoundEqual(), 1); // asking twice tells the same
        EXPECT_EQ(t.CacheHitRate(), rate);
        EXPECT_EQ(ZaltAccess::StateOf(t), before);
    }
    EXPECT_EQ(InsertAll(t, {21}), 1);
    EXPECT_EQ(t.InsertFoundEqual(), 0); // a success clears it
}

TEST_P(InsertRefusal, WantOfMemoryIsNotAnEqualKey) {
    ZALT& t = Tree(1, Ascending(1, 10));
    auto* k = new IntKey(11);
    int inserted = 0;
    for (long allowed = 0; allowed <= 64 && !inserted; ++allowed) {
        {
            allocfail::Scope armed(allowed);
            inserted = t.Insert(k);
        }
        if (!inserted) {
            EXPECT_EQ(t.InsertFoundEqual(), 0) << allowed << " allocations";
        }
    }
    ASSERT_EQ(inserted, 1);
    EXPECT_EQ(t.InsertFoundEqual(), 0);
}

TEST_F(StoreTest, AFullHeapIsNotAnEqualKeyNorIsABusyOrUnsettledTree) {
    ZALT& full = Tree(0, 1, {}, 8);
    int next = 0;
    while (InsertAll(full, {next}) == 1)
        ++next;
    EXPECT_EQ(full.InsertFoundEqual(), 0); // key `next` found no free cell
    IntKey equal(0);
    ASSERT_EQ(full.Insert(equal), 0);
    EXPECT_EQ(full.InsertFoundEqual(), 1); // a full heap still knows its keys
    full.Lock();
    IntKey fresh(-5);
    EXPECT_EQ(full.Insert(fresh), 0);
    EXPECT_EQ(full.InsertFoundEqual(), 0); // locked: refused before any comparison
    full.Unlock();

    ZALT unsettled;
    EXPECT_EQ(unsettled.Insert(fresh), 0);
    EXPECT_EQ(unsettled.InsertFoundEqual(), 0);
}

} // namespace
