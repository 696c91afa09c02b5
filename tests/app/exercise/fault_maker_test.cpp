// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Find the Fault's trees: for many seeds, orders and sizes, each breaks exactly the rule it
// claims at exactly the page it claims, as the rule checker judges it; the same seed gives the
// same tree, and every fault turns up.
#include "exercise/fault_maker.h"
#include "exercise/fault_words.h"
#include "exercise/model_text.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using exercise::FaultTree;
using exercise::MakeFaultTree;
using exercise::Rule;

TEST(FaultMaker, EveryTreeBreaksExactlyTheRuleItClaimsAtItsPage) {
    std::map<unsigned, std::set<Rule>> seen; // faults by order
    for (unsigned order = 1; order <= 3; ++order)
        for (int keys = exercise::MinFaultKeys; keys <= exercise::MaxFaultKeys; ++keys)
            for (std::uint64_t seed = 0; seed < 40; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << "order " << order << ", " << keys << " keys, seed " << seed);
                const std::optional<FaultTree> tree = MakeFaultTree(seed, order, keys);
                ASSERT_TRUE(tree);
                EXPECT_EQ(tree->order, order);
                EXPECT_EQ(exercise::KeyCount(tree->root), keys);
                ASSERT_EQ(exercise::CheckRules(tree->root, order),
                          std::vector<exercise::RuleBreak>{tree->fault});
                seen[order].insert(tree->fault.rule);
            }
    for (unsigned order = 1; order <= 3; ++order)
        EXPECT_EQ(seen[order].size(), 5u) << "every fault at order " << order;
}

// What a size allows: a page of 2n or fewer keys can only be out of order or overfull.
TEST(FaultMaker, TheFaultsASizeAllows) {
    using V = std::vector<Rule>;
    EXPECT_EQ(exercise::PossibleFaults(5, 5), (V{Rule::orderInPage}));
    EXPECT_EQ(exercise::PossibleFaults(2, 5),
              (V{Rule::underfull, Rule::overfull, Rule::orderInPage, Rule::separator}))
        << "five keys of order 2 stand on two levels at the most";
    EXPECT_EQ(exercise::PossibleFaults(1, 40).size(), 5u);
    for (unsigned order = 1; order <= exercise::MaxFaultOrder; ++order)
        for (int keys = exercise::MinFaultKeys; keys <= exercise::MaxFaultKeys; ++keys) {
            EXPECT_TRUE(MakeFaultTree(7, order, keys)) << order << ", " << keys;
        }
}

TEST(FaultMaker, ASeedAlwaysGivesTheSameTree) {
    const std::optional<FaultTree> first = MakeFaultTree(2024, 2, 20);
    const std::optional<FaultTree> again = MakeFaultTree(2024, 2, 20);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->root, again->root);
    EXPECT_EQ(first->fault, again->fault);
    int differ = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed)
        if (MakeFaultTree(seed, 2, 20)->root != first->root) ++differ;
    EXPECT_GE(differ, 9) << "other seeds, other trees";
    // The generator is ours alone, so this tree is the same with every compiler and library.
    const FaultTree handedOut = *MakeFaultTree(2024, 2, 12);
    EXPECT_EQ(exercise::PageJson(handedOut.root),
              "{\"keys\": [20, 57], \"children\": [{\"keys\": [2, 9, 12], \"children\": []}, "
              "{\"keys\": [27, 35, 42, 45, 50], \"children\": []}, "
              "{\"keys\": [63, 72], \"children\": []}]}");
    EXPECT_EQ(handedOut.fault, (exercise::RuleBreak{Rule::overfull, {1}}));
}

TEST(FaultMaker, OutOfRangeGivesNoTree) {
    EXPECT_FALSE(MakeFaultTree(1, 0, 10));
    EXPECT_FALSE(MakeFaultTree(1, exercise::MaxFaultOrder + 1, 10));
    EXPECT_FALSE(MakeFaultTree(1, 2, 4));
    EXPECT_FALSE(MakeFaultTree(1, 2, 41));
}

// Keys stay readable in a box: whole numbers from 1 to 99.
TEST(FaultMaker, KeysAreSmallWholeNumbers) {
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const FaultTree tree = *MakeFaultTree(seed, 1 + seed % 3, 40);
        for (const exercise::LevelPage& page : exercise::PreOrder(tree.root))
            for (int key : page.page->keys) {
                EXPECT_GE(key, 1);
                EXPECT_LE(key, 99);
            }
    }
}

// Each fault is told with the faulty page's own keys, and the keys at fault are marked: two
// keys of the page out of order, or the page's key and the ancestor's key it lies beyond.
TEST(FaultMaker, EveryFaultIsToldWithItsOwnKeys) {
    std::set<Rule> told;
    for (std::uint64_t seed = 0; seed < 150; ++seed) {
        const FaultTree tree = *MakeFaultTree(seed, 1 + seed % 3, 12 + int(seed % 20));
        const exercise::FaultStory story = exercise::StoryOf(tree);
        const std::vector<int>& page = exercise::PageAt(tree.root, tree.fault.page)->keys;
        const auto holds = [&page](int key) {
            return std::find(page.begin(), page.end(), key) != page.end();
        };
        SCOPED_TRACE(story.here.toStdString());
        EXPECT_FALSE(story.here.isEmpty());
        EXPECT_FALSE(story.rule.isEmpty());
        told.insert(tree.fault.rule);
        switch (tree.fault.rule) {
        case Rule::orderInPage:
            ASSERT_EQ(story.keys.size(), 2u);
            EXPECT_TRUE(holds(story.keys[0]) && holds(story.keys[1]));
            EXPECT_GT(story.keys[0], story.keys[1]);
            break;
        case Rule::separator:
            ASSERT_EQ(story.keys.size(), 2u);
            EXPECT_TRUE(holds(story.keys[0]));
            EXPECT_FALSE(holds(story.keys[1])) << "the ancestor's";
            EXPECT_TRUE(story.here.contains(QString::number(story.keys[1])));
            break;
        default:
            EXPECT_TRUE(story.keys.empty());
            break;
        }
    }
    EXPECT_EQ(told.size(), 5u);
}

} // namespace
