// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Page lists: a tree read with GetPages and built again with RebuildPages has the same pages with
// the same keys, in every form and both stores, and a B+ tree's separators that name no key
// survive; a damaged list is refused and changes nothing.
#include "form_fixture.h"
#include "step_recorder.h"

#include <algorithm>
#include <random>

namespace {

// One tree configuration for the round trip. Only type 0 is told apart: it picks the cursor store,
// and form then serves just to decide what the test expects of the chain.
struct ListSetup {
    const char* name;
    int type;
    int form;
    unsigned ord;
};

class RoundTrip : public FormTest, public ::testing::WithParamInterface<ListSetup> {
protected:
    // Type 0 goes through Tree, which takes no form, so a cursor setup must name formClassic for
    // the chain check to hold; other types go through FormTree.
    ZALT& Make(const std::vector<int>& values) {
        const ListSetup& s = GetParam();
        if (s.type == 0) return Tree(0, s.ord, values);
        return FormTree(s.form, s.ord, values);
    }
};

TEST_P(RoundTrip, GivesBackTheSamePagesInAnotherTree) {
    std::vector<int> values = Ascending(1, 200);
    std::shuffle(values.begin(), values.end(), std::mt19937(5));
    ZALT& src = Make(values);
    // Takes out 2, 5, ... 200, which is 67 keys, and leaves 133.
    for (int v = 2; v <= 200; v += 3)
        ASSERT_EQ(ExtractValue(src, v), 1); // pages of every fill, stale separators
    tagPagesZALT list;
    std::vector<const NodZALT*> keys;
    ASSERT_EQ(src.GetPages(list, keys), 1);
    EXPECT_EQ(list.shape.levels, src.NoLevels());
    EXPECT_EQ(list.shape.sizes.size(), src.NoPages());
    // A B+ list has one chain entry for each page, inner pages included; the other forms leave the
    // chain empty.
    EXPECT_EQ(list.chain.size(), GetParam().form == formBPlus ? src.NoPages() : 0u);

    // The copy starts with keys of its own so that the rebuild has something to replace and hand
    // back.
    ZALT& copy = Make({7, 8, 9});
    tagPagesZALT was;
    std::vector<const NodZALT*> wasKeys;
    ASSERT_EQ(copy.GetPages(was, wasKeys), 1);
    // src still owns the objects in keys, so the copy needs objects of its own; it adopts them
    // when the rebuild succeeds.
    std::vector<NodZALT*> fresh = Clones(keys);
    std::vector<NodZALT*> old;
    ASSERT_EQ(copy.RebuildPages(list, fresh.data(), unsigned(fresh.size()), &old), 1);
    EXPECT_EQ(ValuesOf(old), ValuesOf(wasKeys)); // page after page, separators included
    // The replaced keys now belong to the caller. wasKeys points at the copy's former keys, so the
    // comparison above has to come before they are destroyed.
    DestroyAll(old);
    EXPECT_EQ(LevelsText(copy), LevelsText(src));
    EXPECT_EQ(copy.Card(), src.Card());
    EXPECT_EQ(copy.NoPages(), src.NoPages());
    EXPECT_EQ(copy.RootLevel(), 1);
    EXPECT_SOUND(copy);
    // The rebuilt tree goes on like the first: the same changes give the same pages.
    for (ZALT* t : {&src, &copy}) {
        // 2 and 101 were extracted above and come back, and 500 lies beyond the largest key; 1 and
        // 100 are still present, so both extractions remove something.
        InsertAll(*t, {2, 101, 500});
        ExtractValue(*t, 1);
        ExtractValue(*t, 100);
    }
    EXPECT_EQ(LevelsText(copy), LevelsText(src));
    EXPECT_SOUND(copy);

    // An empty list empties the tree.
    ASSERT_EQ(copy.RebuildPages(tagPagesZALT{}, nullptr, 0), 1);
    EXPECT_EQ(copy.Card(), 0u);
    EXPECT_EQ(copy.NoPages(), 0u);
    EXPECT_SOUND(copy);
}

INSTANTIATE_TEST_SUITE_P(, RoundTrip,
                         ::testing::Values(ListSetup{"ClassicCursors", 0, formClassic, 2},
                                           ListSetup{"ClassicPointers", 1, formClassic, 2},
                                           ListSetup{"MinDegree", 1, formMinDegree, 2},
                                           ListSetup{"BPlus", 1, formBPlus, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Order 1: (3) / (2) (4) / (1) (2) (3) (5): the separator 4 names no key of the tree.
TEST_F(FormTest, ABPlusListCarriesSeparatorsThatNameNoKey) {
    // Pages are listed depth first, a parent before its children: page 0 is the root (3), 1 is (2)
    // with leaves 2 and 3, and 4 is (4) with leaves 5 and 6. The chain may be left empty, even for
    // a B+ tree.
    tagPagesZALT list{tagShape{3, {1, 1, 1, 1, 1, 1, 1}}, {}};
    std::vector<NodZALT*> keys;
    for (int v : {3, 2, 1, 2, 4, 3, 5})
        keys.push_back(new IntKey(v));
    ZALT& t = FormTree(formBPlus, 1);
    ASSERT_EQ(t.RebuildPages(list, keys.data(), unsigned(keys.size())), 1);
    EXPECT_EQ(LevelsText(t), "(3) / (2) (4) / (1) (2) (3) (5)");
    // Seven key objects went in, but only the four in the leaves count as keys; the separators do
    // not.
    EXPECT_EQ(t.Card(), 4u);
    EXPECT_EQ(SearchFor(t, 4), 0);
    EXPECT_SOUND(t);
    tagPagesZALT again;
    std::vector<const NodZALT*> back;
    ASSERT_EQ(t.GetPages(again, back), 1);
    constexpr std::uint32_t None = tagPagesZALT::NoLink;
    // Though the list came without a chain, the tree linked its leaves: 2 to 3, 3 to 5, 5 to 6,
    // skipping inner page 4. Inner pages and the last leaf have no link.
    EXPECT_EQ(again.chain, (std::vector<std::uint32_t>{None, None, 3, 5, None, 6, None}));
}

// ---------------------------------------------------------------------------------------------
// Damaged lists

constexpr std::uint32_t None = tagPagesZALT::NoLink;

// A list with a defect, and the form and order of the tree that must refuse it. An empty chain is
// no defect in itself.
struct Damaged {
    const char* name;
    int form;
    unsigned ord;
    tagShape shape;
    std::vector<int> keys; // 0: a null key; -k: the same object as key k - 1 (from 1)
    std::vector<std::uint32_t> chain;
};

class Refused : public FormTest, public ::testing::WithParamInterface<Damaged> {};

TEST_P(Refused, ChangesNothing) {
    const Damaged& d = GetParam();
    ZALT& t = FormTree(d.form, d.ord, {50, 60, 70});
    const std::string before = ZaltAccess::StateOf(t);
    // Counted after the tree is built and before the list's keys exist, so the later difference
    // covers only objects made by this test.
    const int live = IntKey::live;
    std::vector<NodZALT*> keys;
    // Holds each new object once, leaving out nulls and repeats, so that the cleanup deletes
    // nothing twice.
    std::vector<NodZALT*> owned;
    for (int v : d.keys) {
        if (v < 0) {
            keys.push_back(keys.at(std::size_t(-v - 1)));
        } else {
            keys.push_back(v == 0 ? nullptr : new IntKey(v));
            if (v != 0) owned.push_back(keys.back());
        }
    }
    // One key is already in old, so a refusal that cleared the vector or appended to it would show
    // in its size.
    std::vector<NodZALT*> old{new IntKey(1)};
    const tagPagesZALT list{d.shape, d.chain};
    EXPECT_EQ(t.RebuildPages(list, keys.data(), unsigned(keys.size()), &old), 0);
    EXPECT_EQ(ZaltAccess::StateOf(t), before);
    EXPECT_EQ(old.size(), 1u);
    // The extra one is the key placed in old.
    EXPECT_EQ(IntKey::live, live + int(owned.size()) + 1); // nothing destroyed or adopted
    DestroyAll(owned);
    DestroyAll(old);
}

// Keys are read depth first, as many for each page as its size says. In
// KeyBelowTheSeparatorAboveItsParent the leaf (2) is rightly left of its parent's 4 but also lies
// right of the root's 3, so checking against the parent alone would miss it. In OneObjectTwice, -1
// repeats the first object, giving the values 2, 1, 2: a valid B+ order, so only the sharing is
// wrong. ChainSkippingALeaf links page 1 to 3 past leaf 2.
INSTANTIATE_TEST_SUITE_P(
    , Refused,
    ::testing::Values(
        Damaged{"SeparatorsOutOfOrder", formBPlus, 1, {2, {2, 1, 1, 2}}, {5, 3, 1, 3, 5, 6}, {}},
        Damaged{"LeafKeyLeftOfItsSeparator", formBPlus, 1, {2, {1, 1, 2}}, {3, 1, 2, 4}, {}},
        Damaged{"KeyEqualToTheSeparatorOnItsRight", formBPlus, 1, {2, {1, 2, 1}}, {3, 1, 3, 4}, {}},
        Damaged{"KeyBelowTheSeparatorAboveItsParent",
                formBPlus,
                1,
                {3, {1, 1, 1, 1, 1, 1, 1}},
                {3, 2, 1, 2, 4, 2, 5},
                {}},
        Damaged{"LeafOfTooFewKeys", formBPlus, 2, {2, {2, 2, 1, 2}}, {3, 5, 1, 2, 3, 5, 6}, {}},
        Damaged{"PageOfTooManyKeys", formBPlus, 1, {1, {3}}, {1, 2, 3}, {}},
        Damaged{"LeavesAtDifferentDepths", formBPlus, 1, {3, {1, 1, 1, 1, 1}}, {3, 2, 1, 2, 3}, {}},
        Damaged{"KeysOfTheWrongCount", formBPlus, 1, {2, {1, 1, 2}}, {3, 1, 3}, {}},
        Damaged{"ChainSkippingALeaf",
                formBPlus,
                1,
                {2, {2, 1, 1, 1}},
                {2, 3, 1, 2, 3},
                {None, 3, None, None}},
        Damaged{"ChainOfTheWrongLength", formBPlus, 1, {2, {1, 1, 1}}, {2, 1, 2}, {None, 2}},
        Damaged{"ChainOfAnotherForm", formMinDegree, 2, {1, {2}}, {1, 2}, {None}},
        Damaged{"NullKey", formBPlus, 1, {2, {1, 1, 1}}, {2, 0, 2}, {}},
        Damaged{"OneObjectTwice", formBPlus, 1, {2, {1, 1, 1}}, {2, 1, -1}, {}},
        Damaged{"MinDegreeChildOfTooFewKeys", formMinDegree, 3, {2, {1, 2, 1}}, {3, 1, 2, 4}, {}},
        Damaged{"MinDegreeKeysOutOfOrderAcrossTheRoot",
                formMinDegree,
                2,
                {2, {1, 1, 1}},
                {2, 3, 1},
                {}},
        Damaged{
            "MinDegreeKeyRepeatedAsASeparator", formMinDegree, 2, {2, {1, 1, 1}}, {2, 2, 3}, {}},
        Damaged{"ClassicPageOfTooManyKeys", formClassic, 1, {1, {3}}, {1, 2, 3}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same list and key objects are refused under the lock and accepted after it, so the lock
// alone is the cause. Reusing fresh works because a refused rebuild leaves the keys with the
// caller.
TEST_F(FormTest, ALockedTreeRefusesAPageList) {
    ZALT& t = FormTree(formBPlus, 1, {1, 2, 3});
    tagPagesZALT list;
    std::vector<const NodZALT*> keys;
    ASSERT_EQ(t.GetPages(list, keys), 1);
    std::vector<NodZALT*> fresh = Clones(keys);
    ASSERT_EQ(t.Lock(), 1);
    EXPECT_EQ(t.RebuildPages(list, fresh.data(), unsigned(fresh.size())), 0);
    ASSERT_EQ(t.Unlock(), 1);
    EXPECT_EQ(t.RebuildPages(list, fresh.data(), unsigned(fresh.size())), 1);
    EXPECT_SOUND(t);
}

} // namespace
