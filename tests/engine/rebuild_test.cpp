// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shapes: a tree read with GetShape and built again with Rebuild has the same pages holding the
// same keys; a shape no B-tree of the order can have, keys out of order, or too little room leave
// the tree exactly as it was; a cursor tree that fills its heap rebuilds in that heap. The finger,
// read as places in the shape, put on a tree rebuilt in that shape makes its searches count as the
// first tree's do.
#include "store_fixture.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace {

// Fresh keys with the given values, ascending; the caller owns them.
std::vector<NodZALT*> Keys(const std::vector<int>& values) {
    std::vector<NodZALT*> keys;
    for (int v : values)
        keys.push_back(new IntKey(v));
    return keys;
}

std::vector<int> Values(const std::vector<const NodZALT*>& keys) {
    std::vector<int> v;
    for (const NodZALT* k : keys)
        v.push_back(ValueOf(k));
    return v;
}

void Destroy(std::vector<NodZALT*>& keys) {
    for (NodZALT* k : keys)
        delete k;
    keys.clear();
}

// Keys 1..count inserted in a shuffled order, then every third extracted: pages of all fills.
std::vector<int> Shuffled(int count, unsigned seed) {
    std::vector<int> v = Ascending(1, count);
    std::shuffle(v.begin(), v.end(), std::mt19937(seed));
    return v;
}

class Rebuild : public EachStore {};
FOR_EACH_STORE(Rebuild);

TEST_P(Rebuild, AShapeAndItsKeysGiveBackTheSamePagesInAnotherTree) {
    for (unsigned ord : {1u, 2u, 5u}) {
        SCOPED_TRACE(::testing::Message() << "order " << ord);
        ZALT& source = Tree(ord, Shuffled(300, ord));
        for (int v = 3; v <= 300; v += 3) {
            IntKey k(v);
            ASSERT_EQ(source.Extract(k), 1);
        }
        tagShape shape;
        std::vector<const NodZALT*> keys;
        ASSERT_EQ(source.GetShape(shape, &keys), 1);
        EXPECT_EQ(shape.levels, source.NoLevels());
        EXPECT_EQ(shape.sizes.size(), source.NoPages());

        ZALT& copy = Tree(ord, {7, 8, 9}); // whatever it held goes
        std::vector<NodZALT*> fresh = Keys(Values(keys));
        ASSERT_EQ(copy.Rebuild(shape, fresh.data(), unsigned(fresh.size())), 1);
        EXPECT_SOUND(copy);
        tagShape again;
        std::vector<const NodZALT*> keysAgain;
        copy.GetShape(again, &keysAgain);
        EXPECT_EQ(again.sizes, shape.sizes);
        EXPECT_EQ(again.levels, shape.levels);
        EXPECT_EQ(Values(keysAgain), Values(keys));
        EXPECT_EQ(copy.Card(), source.Card());
        EXPECT_EQ(copy.NoPages(), source.NoPages());
        EXPECT_EQ(copy.RootLevel(), 1);
        // The rebuilt tree goes on like any other: the same insertions give the same pages.
        for (int v : {3, 150, 299}) {
            InsertAll(source, {v});
            InsertAll(copy, {v});
        }
        source.GetShape(shape);
        copy.GetShape(again);
        EXPECT_EQ(again.sizes, shape.sizes);
        EXPECT_SOUND(copy);
    }
}

TEST_P(Rebuild, HandsBackTheOldKeysInOrderAndKeepsCountersAndHitRate) {
    ZALT& t = Tree(2, {5, 1, 4, 2, 3, 9});
    IntKey probe(4);
    t.Search(probe);
    tagStatus before{};
    t.GetStatus(&before);
    const double rate = t.CacheHitRate();
    tagShape shape{1, {2}};
    std::vector<NodZALT*> fresh = Keys({10, 20});
    std::vector<NodZALT*> old;
    ASSERT_EQ(t.Rebuild(shape, fresh.data(), 2, &old), 1);
    std::vector<int> oldValues;
    for (NodZALT* k : old)
        oldValues.push_back(ValueOf(k));
    EXPECT_EQ(oldValues, (std::vector<int>{1, 2, 3, 4, 5, 9}));
    Destroy(old);
    tagStatus after{};
    t.GetStatus(&after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(t.CacheHitRate(), rate);
    EXPECT_EQ(t.Card(), 2u);
    EXPECT_SOUND(t);
    ASSERT_EQ(t.SetHitRate(0.25), 1);
    EXPECT_EQ(t.CacheHitRate(), 0.25);
    EXPECT_EQ(t.SetHitRate(1.5), 0);
    // An empty shape empties the tree.
    ASSERT_EQ(t.Rebuild(tagShape{}, nullptr, 0), 1);
    EXPECT_EQ(t.Card(), 0u);
    EXPECT_EQ(t.NoLevels(), 0u);
    EXPECT_SOUND(t);
}

struct BadShape {
    const char* name;
    tagShape shape;
    std::vector<int> keys;
};

TEST_P(Rebuild, RefusesWhatNoTreeOfTheOrderIsAndChangesNothing) {
    const std::vector<BadShape> cases = {
        {"root overfull", {1, {5}}, {1, 2, 3, 4, 5}},
        {"child underfull", {2, {1, 1, 2}}, {1, 2, 3, 4}},
        {"a child missing", {2, {1, 2}}, {1, 2, 3}},
        {"pages left over", {1, {2, 2}}, {1, 2, 3, 4}},
        {"too few keys", {1, {3}}, {1, 2}},
        {"keys out of order", {1, {3}}, {1, 3, 2}},
        {"equal keys", {1, {2}}, {4, 4}},
        {"levels without pages", {1, {}}, {}},
    };
    ZALT& t = Tree(2, {1, 2, 3, 4, 5, 6, 7});
    tagShape was;
    t.GetShape(was);
    for (const BadShape& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<NodZALT*> fresh = Keys(c.keys);
        EXPECT_EQ(t.Rebuild(c.shape, fresh.data(), unsigned(fresh.size())), 0);
        Destroy(fresh);
        tagShape now;
        t.GetShape(now);
        EXPECT_EQ(now.sizes, was.sizes);
        EXPECT_EQ(t.Card(), 7u);
        EXPECT_SOUND(t);
    }
    t.Lock();
    std::vector<NodZALT*> fresh = Keys({1});
    EXPECT_EQ(t.Rebuild(tagShape{1, {1}}, fresh.data(), 1), 0) << "a locked tree";
    Destroy(fresh);
    t.Unlock();
}

tagStatus StatusOf(const ZALT& t) {
    tagStatus s{};
    t.GetStatus(&s);
    return s;
}

// Searches every value from 0 to `to` (0 and those extracted miss), then the given ones again:
// the counters and the hit rate then tell every finger hit from every root hit.
void SearchAround(const ZALT& t, int to, const std::vector<int>& again) {
    for (int v = 0; v <= to; ++v)
        SearchFor(t, v);
    for (int v : again)
        SearchFor(t, v);
}

TEST_P(Rebuild, AFingerPutOnATreeOfTheSameShapeCountsItsSearchesAsTheFirstTreeDoes) {
    for (unsigned ord : {1u, 2u, 5u}) {
        SCOPED_TRACE(::testing::Message() << "order " << ord);
        ZALT& source = Tree(ord, Shuffled(120, ord));
        for (int v = 3; v <= 120; v += 7)
            ASSERT_EQ(ExtractValue(source, v), 1);
        ASSERT_EQ(InsertAll(source, {3}), 1); // the finger key: the key inserted last
        SearchFor(source, 61);                // the finger page: where this search ended
        tagFingerZALT finger;
        ASSERT_EQ(source.GetFinger(finger), 1);
        EXPECT_GE(finger.keyPos, 1u);

        tagShape shape;
        std::vector<const NodZALT*> keys;
        source.GetShape(shape, &keys);
        ZALT& copy = Tree(ord);
        std::vector<NodZALT*> fresh = Keys(Values(keys));
        ASSERT_EQ(copy.Rebuild(shape, fresh.data(), unsigned(fresh.size())), 1);
        const tagStatus counters = StatusOf(source);
        copy.SetStatus(&counters);
        copy.SetHitRate(source.CacheHitRate());
        ASSERT_EQ(copy.SetFinger(finger), 1);
        EXPECT_SOUND(copy);
        tagFingerZALT again;
        ASSERT_EQ(copy.GetFinger(again), 1);
        EXPECT_EQ(std::memcmp(&again, &finger, sizeof finger), 0) << "the same places";

        // The key inserted last is a finger hit in both, and so is every later search alike.
        const unsigned hits = StatusOf(copy).hit_searches;
        const double rate = copy.CacheHitRate();
        SearchFor(copy, 3);
        EXPECT_EQ(StatusOf(copy).hit_searches, hits + 1);
        EXPECT_EQ(copy.CacheHitRate(), (rate + 0.01) * 0.9900990099009901);
        SearchFor(source, 3);
        SearchAround(source, 121, {61, 62, 60, 3, 117});
        SearchAround(copy, 121, {61, 62, 60, 3, 117});
        const tagStatus got = StatusOf(copy);
        const tagStatus want = StatusOf(source);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
        EXPECT_EQ(copy.CacheHitRate(), source.CacheHitRate());
        EXPECT_SOUND(copy);
    }
}

TEST_P(Rebuild, AFingerOnPlacesTheTreeDoesNotHaveIsRefusedAndChangesNothing) {
    ZALT& empty = Tree(2);
    tagFingerZALT finger;
    EXPECT_EQ(empty.GetFinger(finger), 0) << "an empty tree has no finger";
    EXPECT_EQ(empty.SetFinger(tagFingerZALT{0, 1, 0, 0}), 0);

    ZALT& t = Tree(1, Ascending(1, 12)); // a root and its leaves: 3 levels at order 1
    ASSERT_EQ(t.GetFinger(finger), 1);
    tagShape shape;
    t.GetShape(shape);
    const std::uint32_t pages = std::uint32_t(shape.sizes.size());
    const struct {
        const char* name;
        tagFingerZALT at;
    } cases[] = {
        {"no key place", {0, 0, 0, 0}},
        {"key page beyond the last", {pages, 1, 0, 0}},
        {"key beyond its page", {0, shape.sizes[0] + 1, 0, 0}},
        {"finger page beyond the last", {0, 1, pages, 0}},
        {"cell beyond its page", {0, 1, 0, shape.sizes[0] + 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t.SetFinger(c.at), 0);
        tagFingerZALT now;
        ASSERT_EQ(t.GetFinger(now), 1);
        EXPECT_EQ(std::memcmp(&now, &finger, sizeof finger), 0);
    }
    // The pointer store's finger page is a whole page: only a cursor page has cells to start at.
    EXPECT_EQ(t.SetFinger(tagFingerZALT{0, 1, 1, 1}), GetParam() == 0 ? 1 : 0);
    EXPECT_SOUND(t);
}

TEST_F(StoreTest, ACursorTreeThatFilledItsHeapRebuildsInItAndNoLargerShapeFits) {
    ZALT& t = Tree(0, 1, {}, 64);
    HeapPag& heap = ZaltAccess::Heap(t);
    int v = 0;
    while (heap.NoFreeCells() > 0)
        if (InsertAll(t, {++v}) == 0) break;
    // As full as insertions get it (the last refusal may leave a cell or two); built again in place.
    tagShape full;
    std::vector<const NodZALT*> keys;
    t.GetShape(full, &keys);
    std::vector<NodZALT*> fresh = Keys(Values(keys));
    ASSERT_EQ(t.Rebuild(full, fresh.data(), unsigned(fresh.size())), 1);
    EXPECT_SOUND(t);

    // A smaller shape always fits; one cell more than the heap has does not.
    tagShape small{1, {2}};
    fresh = Keys({1, 2});
    ASSERT_EQ(t.Rebuild(small, fresh.data(), 2), 1);
    EXPECT_EQ(heap.NoFreeCells(), 63u - 3u);
    tagShape huge{1, {62}};
    fresh = Keys(Ascending(1, 62));
    ZALT bigger(31, 0); // order 31 admits a root of 62 keys: 63 cells, one more than the heap has
    EXPECT_EQ(bigger.Rebuild(huge, fresh.data(), 62), 0);
    Destroy(fresh);
    EXPECT_EQ(heap.NoFreeCells(), 60u);
    EXPECT_EQ(t.HeapRoom(), 60u);
    EXPECT_EQ(Tree(1, 1).HeapRoom(), ZALT::NoRoomLimit);
    EXPECT_SOUND(t);
}

} // namespace
