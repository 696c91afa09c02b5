// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The level cursor: its moves at every edge of the tree, along whole levels across parents, and
// their effect on the mark.
#include "walk_recorders.h"

class Navigation : public BothStores {};
BOTH_STORES(Navigation);

TEST_P(Navigation, EdgesOfTheRootLevel) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    EXPECT_EQ(t.CrtLevel(), 1u);
    EXPECT_EQ(t.PrevLevel(), 0);
    EXPECT_EQ(t.PrevPage(), 0);
    EXPECT_EQ(t.NextPage(), 0);
    EXPECT_EQ(t.CrtLevel(), 1u);
    EXPECT_EQ(CursorPage(t), model.Text());

    ASSERT_EQ(t.NextLevel(), 1);
    EXPECT_EQ(t.CrtLevel(), 2u);
    EXPECT_EQ(CursorPage(t), model.kids.front().Text()) << "the root's leftmost child";
    ASSERT_EQ(t.PrevLevel(), 1);
    EXPECT_EQ(t.CrtLevel(), 1u);
    EXPECT_EQ(CursorPage(t), model.Text());
}

// NextPage runs along a whole level, crossing from a parent's last child to the first child of
// the parent's right neighbour; PrevPage runs back. Neither moves past the ends.
TEST_P(Navigation, AlongEveryLevelBothWays) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    const auto levels = LevelsOf(model);
    for (unsigned l = 1; l <= levels.size(); ++l) {
        SCOPED_TRACE(l);
        ASSERT_EQ(t.RootLevel(), 1);
        for (unsigned d = 1; d < l; ++d)
            ASSERT_EQ(t.NextLevel(), 1);
        std::vector<std::string> want, right, left;
        for (const ModelPage* p : levels[l - 1])
            want.push_back(p->Text());

        right.push_back(CursorPage(t));
        while (t.NextPage())
            right.push_back(CursorPage(t));
        EXPECT_EQ(right, want);
        EXPECT_EQ(CursorPage(t), want.back()) << "NextPage from the last page moves nothing";

        left.push_back(CursorPage(t));
        while (t.PrevPage())
            left.insert(left.begin(), CursorPage(t));
        EXPECT_EQ(left, want);
        EXPECT_EQ(CursorPage(t), want.front());
        EXPECT_EQ(t.CrtLevel(), l);
    }
    EXPECT_EQ(t.NextLevel(), 0) << "already on the leaf level";
    EXPECT_EQ(t.CrtLevel(), unsigned(levels.size()));
}

// PrevLevel returns to the parent of the current page, wherever it is on its level.
TEST_P(Navigation, UpAndDownFollowThePath) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    ASSERT_EQ(t.NextLevel(), 1);
    ASSERT_EQ(t.NextPage(), 1); // the root's child 1
    ASSERT_EQ(t.NextLevel(), 1);
    ASSERT_EQ(t.NextPage(), 1); // child 1 of the root's child 1
    ASSERT_EQ(t.NextLevel(), 1);
    EXPECT_EQ(CursorPage(t), model.kids[1].kids[1].kids[0].Text());
    ASSERT_EQ(t.PrevLevel(), 1);
    EXPECT_EQ(CursorPage(t), model.kids[1].kids[1].Text());
    ASSERT_EQ(t.PrevLevel(), 1);
    EXPECT_EQ(CursorPage(t), model.kids[1].Text());
    EXPECT_EQ(t.CrtLevel(), 2u);
}

// Every move that succeeds clears the mark, so the layout has to be made again before Draw; a
// move that fails keeps it.
TEST_P(Navigation, MovesClearTheMarkOnlyWhenTheyMove) {
    struct Row {
        const char* name;
        int (ZALT::*move)();
    };
    const Row rows[] = {{"RootLevel", &ZALT::RootLevel},
                        {"PrevLevel", &ZALT::PrevLevel},
                        {"NextLevel", &ZALT::NextLevel},
                        {"PrevPage", &ZALT::PrevPage},
                        {"NextPage", &ZALT::NextPage}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestTree& t = Tree(1, Scattered());
        ASSERT_EQ(t.NextLevel(), 1);
        ASSERT_EQ(t.NextLevel(), 1);
        ASSERT_EQ(t.NextPage(), 1); // the second page of level 3: every move can be made
        unsigned w = 32767, h = 32767;
        ASSERT_NE(t.PreDraw(35, 35, 15, 150, w, h, 0, 1), 0u);
        ASSERT_EQ(t.Marked(), 1);
        EXPECT_EQ((t.*row.move)(), 1);
        EXPECT_EQ(t.Marked(), 0);
        tagPageInfo buf{};
        t.SetComBuff(buf);
        DrawRecorder r(t);
        EXPECT_EQ(t.Draw(r), 0);
        EXPECT_TRUE(r.seen.empty());
    }
    TestTree& t = Tree(1, Scattered());
    unsigned w = 32767, h = 32767;
    ASSERT_NE(t.PreDraw(35, 35, 15, 150, w, h, 0, 1), 0u);
    EXPECT_EQ(t.PrevLevel(), 0);
    EXPECT_EQ(t.NextPage(), 0);
    EXPECT_EQ(t.Marked(), 1);
}

// RootLevel sets the depth limit back to all levels: a walk after a shallow mark covers the tree.
TEST_P(Navigation, RootLevelRestoresTheFullDepth) {
    TestTree& t = Tree(1, Scattered());
    GrepRecorder one(t, 2);
    ASSERT_EQ(t.GrepSubTree(one), 1u);
    ASSERT_EQ(t.RootLevel(), 1);
    tagPageInfo buf{};
    t.SetComBuff(buf);
    WalkRecorder r(t);
    EXPECT_EQ(t.WalkOnSnake(r), 0);
    EXPECT_EQ(r.seen.size(), size_t(t.NoPages()));
}

TEST_P(Navigation, EmptyTreeHasNoLevel) {
    TestTree& t = Tree(1, {});
    EXPECT_EQ(t.CrtLevel(), 0u);
    EXPECT_EQ(t.RootLevel(), 0);
    EXPECT_EQ(t.PrevLevel(), 0);
    EXPECT_EQ(t.NextLevel(), 0);
    EXPECT_EQ(t.PrevPage(), 0);
    EXPECT_EQ(t.NextPage(), 0);
}
