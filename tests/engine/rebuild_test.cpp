// Shapes: a tree read with GetShape and built again with Rebuild has the same pages holding the
// same keys; a shape no B-tree of the order can have, keys out of order, or too little room leave
// the tree exactly as it was; a cursor tree that fills its heap rebuilds in that heap.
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
