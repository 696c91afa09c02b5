// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule checker on hand-made trees: sound ones break nothing, and each rule broken on its own
// is named once, at its page, whatever else the tree holds.
#include "exercise/rule_check.h"

#include <gtest/gtest.h>

namespace {

using exercise::CheckRules;
using exercise::ModelPage;
using exercise::Rule;
using exercise::RuleBreak;

ModelPage Leaf(std::vector<int> keys) {
    return ModelPage{std::move(keys), {}};
}
ModelPage Inner(std::vector<int> keys, std::vector<ModelPage> children) {
    return ModelPage{std::move(keys), std::move(children)};
}

// Order 2, three levels: 40 over 10 20 | 50 60, over leaves of two or three keys.
ModelPage SoundTree() {
    return Inner({40}, {Inner({10, 20}, {Leaf({1, 2}), Leaf({11, 12, 13}), Leaf({21, 22})}),
                        Inner({50, 60}, {Leaf({41, 42}), Leaf({51, 52}), Leaf({61, 62, 63, 64})})});
}

TEST(RuleCheck, SoundTreesBreakNothing) {
    EXPECT_TRUE(CheckRules(SoundTree(), 2).empty());
    EXPECT_TRUE(CheckRules(Leaf({5}), 3).empty()) << "a root may hold a single key";
    EXPECT_TRUE(CheckRules(Inner({2}, {Leaf({1}), Leaf({3})}), 1).empty());
    EXPECT_TRUE(CheckRules(ModelPage{}, 1).empty()) << "an empty tree";
}

TEST(RuleCheck, EachRuleBrokenAloneIsNamedAtItsPage) {
    struct Case {
        const char* name;
        void (*breakIt)(ModelPage&);
        RuleBreak expected;
    };
    const Case cases[] = {
        {"a leaf of one key at order 2",
         [](ModelPage& t) { t.children[1].children[0].keys = {45}; },
         {Rule::underfull, {1, 0}}},
        {"an inner page of one key at order 2",
         [](ModelPage& t) {
             t.children[0] = Inner({20}, {Leaf({1, 2, 11}), Leaf({21, 22})});
         },
         {Rule::underfull, {0}}},
        {"a leaf of five keys at order 2",
         [](ModelPage& t) {
             t.children[1].children[2].keys = {61, 62, 63, 64, 65};
         },
         {Rule::overfull, {1, 2}}},
        {"a root of five keys at order 2",
         [](ModelPage& t) {
             t = Inner({10, 20, 30, 40, 50}, {Leaf({1, 2}), Leaf({11, 12}), Leaf({21, 22}),
                                              Leaf({31, 32}), Leaf({41, 42}), Leaf({51, 52})});
         },
         {Rule::overfull, {}}},
        {"two keys of a leaf swapped",
         [](ModelPage& t) {
             t.children[0].children[1].keys = {11, 13, 12};
         },
         {Rule::orderInPage, {0, 1}}},
        {"a leaf's key below its parent's separator",
         [](ModelPage& t) {
             t.children[1].children[1].keys = {49, 52};
         },
         {Rule::separator, {1, 1}}},
        {"a leaf's key above a separator two levels up",
         [](ModelPage& t) {
             t.children[0].children[2].keys = {21, 45};
         },
         {Rule::separator, {0, 2}}},
        {"a leaf one level above the others",
         [](ModelPage& t) {
             t = Inner({30, 40},
                       {Inner({10, 20}, {Leaf({1, 2}), Leaf({11, 12}), Leaf({21, 22})}),
                        Leaf({31, 32}),
                        Inner({50, 60}, {Leaf({41, 42}), Leaf({51, 52}), Leaf({61, 62})})});
         },
         {Rule::leafDepth, {1}}},
        {"an inner page short of a child",
         [](ModelPage& t) { t.children[1].children.pop_back(); },
         {Rule::childCount, {1}}},
    };
    for (const Case& c : cases) {
        ModelPage tree = SoundTree();
        c.breakIt(tree);
        EXPECT_EQ(CheckRules(tree, 2), std::vector<RuleBreak>{c.expected}) << c.name;
    }
}

// A page that breaks several rules is named for each, once per rule, pages in pre-order.
TEST(RuleCheck, SeveralBreaksComeInPreOrderOncePerPageAndRule) {
    ModelPage tree = SoundTree();
    tree.children[0].children[0].keys = {9, 8, 7, 6, 5}; // overfull and out of order
    tree.children[1].children[2].keys = {30, 31};        // both keys below 40 and 60
    const std::vector<RuleBreak> expected{
        {Rule::overfull, {0, 0}}, {Rule::orderInPage, {0, 0}}, {Rule::separator, {1, 2}}};
    EXPECT_EQ(CheckRules(tree, 2), expected);
}

// A key equal to a separator is on neither side; a key equal to its neighbour is out of order.
TEST(RuleCheck, EqualKeysBreakTheRules) {
    ModelPage tree = SoundTree();
    tree.children[1].children[0].keys = {40, 42};
    tree.children[1].children[1].keys = {51, 51};
    const std::vector<RuleBreak> expected{{Rule::separator, {1, 0}}, {Rule::orderInPage, {1, 1}}};
    EXPECT_EQ(CheckRules(tree, 2), expected);
}

// With leaves on two levels the level most of them share is the leaves' level; the deeper one
// when as many are on each.
TEST(RuleCheck, TheLeavesLevelIsTheOneMostLeavesAreOn) {
    const ModelPage tie =
        Inner({20, 50}, {Leaf({10}), Leaf({30}), Inner({60}, {Leaf({55}), Leaf({70})})});
    const std::vector<RuleBreak> expected{{Rule::leafDepth, {0}}, {Rule::leafDepth, {1}}};
    EXPECT_EQ(CheckRules(tie, 1), expected);
}

} // namespace
