// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The classic pointer store gives a leaf the room its keys need: from order 8, blocks of a few
// sizes from n + 1 to 2n + 1 key slots, a leaf in the smallest with room for one key more than it
// holds after insertion; internal pages and the forms' leaves keep 2n + 1 slots.
#include "form_fixture.h"

#include <algorithm>
#include <random>
#include <set>

namespace {

// Every leaf of a pointer tree, left to right.
std::vector<const PtrPage*> Leaves(const ZALT& t) {
    std::vector<const PtrPage*> out;
    const PagImpl& s = ZaltAccess::Store(t);
    const auto walk = [&](auto& self, tagTImplPag p) -> void {
        if (p.ptr->leaf()) {
            out.push_back(p.ptr);
            return;
        }
        for (unsigned k = 0; k <= p.ptr->count(); ++k)
            self(self, s.ChildAt(p, k));
    };
    if (s.root.ptr != nullptr) walk(walk, s.root);
    return out;
}

std::vector<int> Shuffled(int count, unsigned seed) {
    std::vector<int> v = Ascending(1, count);
    std::mt19937 random(seed);
    std::shuffle(v.begin(), v.end(), random);
    return v;
}

class LeafSize : public FormTest, public ::testing::WithParamInterface<unsigned> {};

// A size step is n / 4 rounded up: after insertions alone no leaf leaves more of its block unused.
TEST_P(LeafSize, InsertionLeavesEachLeafAtMostAStepOfRoom) {
    const unsigned n = GetParam();
    const unsigned step = (n + 3) / 4;
    ZALT& t = Tree(1, n, Shuffled(3000, n));
    std::vector<unsigned> sizes;
    for (const PtrPage* leaf : Leaves(t)) {
        EXPECT_LT(leaf->count(), leaf->slots());
        EXPECT_LE(leaf->slots() - leaf->count(), step);
        EXPECT_GE(leaf->slots(), n + 1);
        EXPECT_LE(leaf->slots(), 2 * n + 1);
        sizes.push_back(leaf->slots());
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_GT(std::unique(sizes.begin(), sizes.end()) - sizes.begin(), 2) << "several sizes";
    EXPECT_SOUND(t);
}

// Extraction merges leaves into blocks of 2n + 1 slots, and the tree keeps agreeing with a model;
// a copy and a rebuild of its shape give each leaf the size its keys need again.
TEST_P(LeafSize, SurvivesExtractionCopyAndRebuild) {
    const unsigned n = GetParam();
    const unsigned step = (n + 3) / 4;
    const std::vector<int> keys = Shuffled(2000, n + 1);
    ZALT& t = Tree(1, n, keys);
    std::set<int> model(keys.begin(), keys.end());
    std::mt19937 random(n);
    for (int round = 0; round < 2000; ++round) {
        const int v = int(random() % 2400) + 1;
        const bool present = model.erase(v) == 1;
        ASSERT_EQ(ExtractValue(t, v), int(present)) << "round " << round;
        if (round % 3 == 0) {
            ASSERT_EQ(InsertAll(t, {v}), 1) << "round " << round;
            model.insert(v);
        }
    }
    EXPECT_SOUND(t);
    tagShape shape;
    std::vector<const NodZALT*> stored;
    ASSERT_EQ(t.GetShape(shape, &stored), 1);
    EXPECT_EQ(ValuesOf(stored), std::vector<int>(model.begin(), model.end()));

    trees.push_back(std::make_unique<ZALT>(n, 1));
    ZALT& copy = *trees.back();
    copy = t;
    EXPECT_EQ(ZaltAccess::Shape(copy), ZaltAccess::Shape(t));
    EXPECT_SOUND(copy);
    for (const PtrPage* leaf : Leaves(copy))
        EXPECT_LE(leaf->slots() - leaf->count(), step);

    std::vector<NodZALT*> fresh = Clones(stored);
    ASSERT_EQ(t.Rebuild(shape, fresh.data(), unsigned(fresh.size())), 1);
    EXPECT_EQ(ZaltAccess::Shape(t), ZaltAccess::Shape(copy));
    EXPECT_SOUND(t);
    for (const PtrPage* leaf : Leaves(t))
        EXPECT_LE(leaf->slots() - leaf->count(), step);
}

INSTANTIATE_TEST_SUITE_P(, LeafSize, ::testing::Values(8u, 9u, 16u, 64u),
                         [](const auto& info) { return "Order" + std::to_string(info.param); });

TEST_F(FormTest, SmallOrdersAndTheFormsKeepLeavesOfOneSize) {
    const std::vector<int> keys = Shuffled(500, 5);
    for (ZALT* t : {&Tree(1, 7, keys), &FormTree(formBPlus, 16, keys),
                    &FormTree(formMinDegree, 16, keys)}) {
        const unsigned slots = 2 * t->Ord() + 1;
        for (const PtrPage* leaf : Leaves(*t))
            EXPECT_EQ(leaf->slots(), slots) << FormLabel(t->Form()) << " order " << t->Ord();
    }
}

} // namespace
