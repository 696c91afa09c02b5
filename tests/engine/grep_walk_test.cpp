// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Grep and snake walk: the order in which they scan the subtree under the current page, what they
// report, how they end, and the mark they leave.
#include "walk_recorders.h"

namespace {

// What a grep that accepts every level reports for the subtree of `top`: odd levels are scanned
// left to right, even ones right to left, so the last page scanned alternates sides.
std::vector<std::string> GrepOf(const ModelPage& top) {
    std::vector<std::string> out;
    const auto levels = LevelsOf(top);
    for (size_t l = 0; l < levels.size(); ++l) {
        size_t keys = 0;
        for (const ModelPage* p : levels[l])
            keys += p->keys.size();
        const ModelPage* last = (l % 2 == 0) ? levels[l].back() : levels[l].front();
        out.push_back(std::to_string(l + 1) + ": " + std::to_string(keys) + " keys " +
                      std::to_string(levels[l].size()) + " pages, last " + last->Text());
    }
    return out;
}

ZALT* fnTree = nullptr;
std::vector<std::string> fnSeen;
int GrepFn(unsigned ordinal, unsigned keys, unsigned pages) {
    fnSeen.push_back(std::to_string(ordinal) + ":" + std::to_string(keys) + "/" +
                     std::to_string(pages));
    return ordinal == 2;
}
int WalkFn() {
    fnSeen.push_back(Described(*fnTree, fnTree->GetComBuff()));
    return fnSeen.size() == 3;
}

} // namespace

// In the tree R over P, Q, S over two leaves each: R; then S, Q, P; then p1 ... s2.
TEST(GrepExample, SnakeOverThreeLevelPointerTree) {
    TestTree t(1, 1);
    InsertAll(t, Range(1, 11));
    ASSERT_EQ(t.RootLevel(), 1);
    GrepRecorder g(t);
    EXPECT_EQ(t.GrepSubTree(g), 3u);
    EXPECT_EQ(g.seen, (std::vector<std::string>{"1: 2 keys 1 pages, last [4 8]",
                                                "2: 3 keys 3 pages, last [2]",
                                                "3: 6 keys 6 pages, last [11]"}));
    EXPECT_EQ(t.Marked(), 1);
    EXPECT_EQ(CursorPage(t), "[4 8]") << "the cursor is back on the top page";

    tagPageInfo buf{};
    t.SetComBuff(buf);
    WalkRecorder w(t);
    EXPECT_EQ(t.WalkOnSnake(w), 0);
    EXPECT_EQ(w.seen, (std::vector<std::string>{"1:0/0 [4 8]", "2:2/2 [10]", "2:2/1 [6]",
                                                "2:2/0 [2]", "3:1/0 [1]", "3:1/1 [3]", "3:1/0 [5]",
                                                "3:1/1 [7]", "3:1/0 [9]", "3:1/1 [11]"}));
}

class Grep : public BothStores {};
BOTH_STORES(Grep);

TEST_P(Grep, CountsEveryLevelInSnakeOrder) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    GrepRecorder all(t);
    EXPECT_EQ(t.GrepSubTree(all), t.NoLevels());
    EXPECT_EQ(all.seen, GrepOf(model));
    EXPECT_EQ(t.Marked(), 1);
    EXPECT_EQ(t.MarkDepth(), t.NoLevels());

    // From the root's second child: its subtree only.
    ASSERT_EQ(t.NextLevel(), 1);
    ASSERT_EQ(t.NextPage(), 1);
    GrepRecorder sub(t);
    EXPECT_EQ(t.GrepSubTree(sub), t.NoLevels() - 1);
    EXPECT_EQ(sub.seen, GrepOf(model.kids[1]));
    EXPECT_EQ(CursorPage(t), model.kids[1].Text());
    EXPECT_EQ(t.CrtLevel(), 2u);
}

// The callback's refusal ends the grep; the refused level is not marked. A refusal of the very
// first level keeps what was there: the depth limit as the result, and the mark if there was one.
TEST_P(Grep, RefusalEndsTheScan) {
    struct Row {
        const char* name;
        unsigned earlierMark; // depth of a mark made first (0: none, just after RootLevel)
        unsigned refuseAt;
        bool marked;       // after the grep
        unsigned expected; // the result; 0 stands for NoLevels()
    };
    const Row rows[] = {
        {"second level refused", 0, 2, true, 1},
        {"first level refused on a fresh cursor", 0, 1, false, 0},
        {"first level refused after a mark", 2, 1, true, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestTree& t = Tree(1, Scattered());
        const ModelPage model = ModelOf(t);
        const auto levels = LevelsOf(model);
        if (row.earlierMark) {
            GrepRecorder first(t, row.earlierMark + 1);
            ASSERT_EQ(t.GrepSubTree(first), row.earlierMark);
        }
        GrepRecorder g(t, row.refuseAt);
        const unsigned want = row.expected ? row.expected : t.NoLevels();
        EXPECT_EQ(t.GrepSubTree(g), want);
        EXPECT_EQ(g.seen.size(), size_t(row.refuseAt));
        EXPECT_EQ(t.Marked(), int(row.marked));

        // A page traversal covers the depth limit: the mark's, or every level.
        size_t pagesWithin = 0;
        for (unsigned l = 0; l < want; ++l)
            pagesWithin += levels[l].size();
        tagPageInfo buf{};
        t.SetComBuff(buf);
        PageRecorder pages(t);
        ASSERT_EQ(t.OnEachPage(pages, -1), 1);
        EXPECT_EQ(pages.seen.size(), pagesWithin);

        t.SetComBuff(buf);
        DrawRecorder draw(t);
        EXPECT_EQ(t.Draw(draw), int(row.marked)) << "Draw needs a mark";
    }
}

TEST_P(Grep, FunctionFormAndRefusals) {
    TestTree& t = Tree(1, Scattered());
    fnSeen.clear();
    EXPECT_EQ(t.GrepSubTree(reinterpret_cast<void*>(&GrepFn)), 1u);
    EXPECT_EQ(fnSeen.size(), 2u);
    EXPECT_EQ(t.GrepSubTree(nullptr), 0u) << "null function";

    TestTree& empty = Tree(1, {});
    GrepRecorder g(empty);
    EXPECT_EQ(empty.GrepSubTree(g), 0u);
    ZALT unsettled;
    EXPECT_EQ(unsettled.GrepSubTree(g), 0u);
    EXPECT_TRUE(g.seen.empty());
}

class Walk : public BothStores {};
BOTH_STORES(Walk);

TEST_P(Walk, RunsOverTheSubtreeInSnakeOrder) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    tagPageInfo buf{};
    t.SetComBuff(buf);
    WalkRecorder all(t);
    EXPECT_EQ(t.WalkOnSnake(all), 0);
    EXPECT_EQ(all.seen, SnakeOf(model));
    EXPECT_EQ(t.GetComBuff(), nullptr) << "the buffer is forgotten";
    EXPECT_EQ(t.CrtLevel(), 1u);
    EXPECT_EQ(CursorPage(t), model.Text());

    // From the last page of level 2: the top page is reported as child `pos` of no parent.
    ASSERT_EQ(t.NextLevel(), 1);
    while (t.NextPage()) {
    }
    t.SetComBuff(buf);
    WalkRecorder sub(t);
    EXPECT_EQ(t.WalkOnSnake(sub), 0);
    std::vector<std::string> want = SnakeOf(model.kids.back());
    want.front() = Described(1, 0, unsigned(model.kids.size() - 1), model.kids.back());
    EXPECT_EQ(sub.seen, want);
    EXPECT_EQ(t.CrtLevel(), 2u);
}

// A walk stopped at a page leaves the cursor on it.
TEST_P(Walk, StopsAtAPageAndRestsThere) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    const std::vector<std::string> snake = SnakeOf(model);
    for (size_t at :
         {size_t(0), size_t(1), model.kids.size(), snake.size() / 2, snake.size() - 1}) {
        SCOPED_TRACE(snake[at]);
        ASSERT_EQ(t.RootLevel(), 1);
        tagPageInfo buf{};
        t.SetComBuff(buf);
        WalkRecorder w(t, snake[at]);
        EXPECT_EQ(t.WalkOnSnake(w), 1);
        EXPECT_EQ(w.seen, std::vector<std::string>(snake.begin(), snake.begin() + at + 1));
        EXPECT_EQ(t.GetComBuff(), nullptr);
        EXPECT_EQ(t.CrtLevel(), unsigned(std::stoul(snake[at])));
        EXPECT_EQ(CursorPage(t), snake[at].substr(snake[at].find('[')));
    }
}

// The walk goes no deeper than the mark; stopping moves the mark to the page found, shrinking it.
TEST_P(Walk, FollowsAndMovesTheMark) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    GrepRecorder two(t, 3);
    ASSERT_EQ(t.GrepSubTree(two), 2u);
    tagPageInfo buf{};
    t.SetComBuff(buf);
    WalkRecorder w(t);
    EXPECT_EQ(t.WalkOnSnake(w), 0);
    EXPECT_EQ(w.seen, SnakeOf(model, 2));

    t.SetComBuff(buf);
    WalkRecorder stop(t, SnakeOf(model)[1]); // the root's last child
    ASSERT_EQ(t.WalkOnSnake(stop), 1);
    EXPECT_EQ(t.Marked(), 1);
    EXPECT_EQ(t.MarkDepth(), 1u);
    t.SetComBuff(buf);
    PageRecorder pages(t);
    ASSERT_EQ(t.OnEachPage(pages, -1), 1);
    EXPECT_EQ(pages.seen, (std::vector<std::string>{"1|" + Described(1, 0, 0, model.kids.back())}));
}

TEST_P(Walk, FunctionFormAndRefusals) {
    TestTree& t = Tree(1, Scattered());
    tagPageInfo buf{};
    WalkRecorder w(t);
    EXPECT_EQ(t.WalkOnSnake(w), 0) << "no buffer";
    t.SetComBuff(buf);
    EXPECT_EQ(t.WalkOnSnake(nullptr), 0) << "null function";
    EXPECT_EQ(t.GetComBuff(), &buf) << "a refusal keeps the buffer";
    fnTree = &t;
    fnSeen.clear();
    EXPECT_EQ(t.WalkOnSnake(reinterpret_cast<void*>(&WalkFn)), 1);
    const std::vector<std::string> snake = SnakeOf(ModelOf(t));
    EXPECT_EQ(fnSeen, std::vector<std::string>(snake.begin(), snake.begin() + 3));
    EXPECT_TRUE(w.seen.empty());

    TestTree& empty = Tree(1, {});
    empty.SetComBuff(buf);
    EXPECT_EQ(empty.WalkOnSnake(w), 0);
    EXPECT_TRUE(w.seen.empty());
}
