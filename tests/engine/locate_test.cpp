// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Locate: a walk for the page holding a key, from the current level down within the depth limit.
#include "walk_recorders.h"

#include <map>

namespace {

// Level (from 1 at the root) and page text of every key of the model.
void PlacesOf(const ModelPage& p, unsigned level,
              std::map<int, std::pair<unsigned, std::string>>& out) {
    for (int k : p.keys)
        out[k] = {level, p.Text()};
    for (const ModelPage& c : p.kids)
        PlacesOf(c, level + 1, out);
}

} // namespace

class Locate : public BothStores {};
BOTH_STORES(Locate);

TEST_P(Locate, FindsEveryKeyFromTheRootAndRestsOnItsPage) {
    TestTree& t = Tree(1, Scattered());
    std::map<int, std::pair<unsigned, std::string>> places;
    PlacesOf(ModelOf(t), 1, places);
    ASSERT_EQ(places.size(), 40u);
    tagPageInfo buf{7, 7, 7, 7};
    for (const auto& [key, place] : places) {
        SCOPED_TRACE(key);
        ASSERT_EQ(t.RootLevel(), 1);
        t.SetComBuff(buf);
        IntKey sought(key);
        EXPECT_EQ(t.Locate(&sought), 1);
        EXPECT_EQ(t.CrtLevel(), place.first);
        EXPECT_EQ(CursorPage(t), place.second);
        EXPECT_EQ(t.GetComBuff(), &buf) << "Locate walks with a buffer of its own";
        EXPECT_EQ(buf.level, 7u);
    }
}

TEST_P(Locate, MissesLeaveTheCursorWhereItWas) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    tagPageInfo buf{};
    t.SetComBuff(buf);
    IntKey absent(99);
    EXPECT_EQ(t.Locate(&absent), 0);
    EXPECT_EQ(t.Locate(nullptr), 0);
    EXPECT_EQ(t.GetComBuff(), &buf) << "the caller's buffer stays registered";
    EXPECT_EQ(t.CrtLevel(), 1u);

    // From the root's first child, keys outside its subtree are not found; inside they are.
    ASSERT_EQ(t.NextLevel(), 1);
    IntKey outside(model.keys.back()), inside(model.kids[0].kids[0].keys[0]);
    EXPECT_EQ(t.Locate(&outside), 0);
    EXPECT_EQ(CursorPage(t), model.kids[0].Text());
    EXPECT_EQ(t.Locate(&inside), 1);
    EXPECT_EQ(CursorPage(t), model.kids[0].kids[0].Text());
    EXPECT_EQ(t.CrtLevel(), 3u);
}

// The walk covers the depth limit: under a mark of one level only the top page is searched.
TEST_P(Locate, StaysWithinTheMark) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    GrepRecorder one(t, 2);
    ASSERT_EQ(t.GrepSubTree(one), 1u);
    IntKey leafKey(model.kids[0].kids[0].keys[0]), rootKey(model.keys[0]);
    EXPECT_EQ(t.Locate(&leafKey), 0);
    EXPECT_EQ(t.Locate(&rootKey), 1);
}

TEST_P(Locate, EmptyTreeFindsNothing) {
    TestTree& t = Tree(1, {});
    IntKey k(1);
    EXPECT_EQ(t.Locate(&k), 0);
}
