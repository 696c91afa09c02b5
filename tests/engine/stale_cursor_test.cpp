// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A modification may release the pages under the level cursor; the cursor and the current page
// are then dropped until RootLevel and the next grep select a page again. Regression: a level move
// after a merging extraction used to read the freed parent page.
#include "store_fixture.h"

class StaleCursor : public EachStore {};
FOR_EACH_STORE(StaleCursor);

TEST_P(StaleCursor, ModificationsDropTheCursorUntilRootLevel) {
    ZALT& t = Tree(1, Ascending(1, 15));
    ASSERT_EQ(t.RootLevel(), 1);
    ASSERT_EQ(t.NextLevel(), 1);
    ASSERT_EQ(t.NextPage(), 1);
    UserZALT silent;
    ASSERT_GT(t.GrepSubTree(silent), 0u); // selects the current page for operator[]
    ASSERT_NE(t[1u], nullptr);

    // Extract enough keys to merge pages and shrink the tree under the cursor.
    for (int v = 1; v <= 8; ++v) {
        IntKey k(v);
        ASSERT_EQ(t.Extract(k), 1);
        EXPECT_EQ(t.CrtLevel(), 0u);
        EXPECT_EQ(t[1u], nullptr);
        for (auto move : {&ZALT::PrevLevel, &ZALT::NextLevel, &ZALT::PrevPage, &ZALT::NextPage})
            EXPECT_EQ((t.*move)(), 0);
        EXPECT_EQ(t.GrepSubTree(silent), 0u);
        EXPECT_SOUND(t);
    }
    ASSERT_EQ(t.RootLevel(), 1);
    EXPECT_EQ(t.CrtLevel(), 1u);
    ASSERT_GT(t.GrepSubTree(silent), 0u);
    EXPECT_NE(t[1u], nullptr);

    IntKey* fresh = new IntKey(100);
    ASSERT_EQ(t.Insert(fresh), 1);
    EXPECT_EQ(t.CrtLevel(), 0u);
    EXPECT_EQ(t[1u], nullptr);
}
