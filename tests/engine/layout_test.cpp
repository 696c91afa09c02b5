// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Layout and drawing: the sizes PreDraw finds, the calls Draw makes, and the states in which
// either refuses.
#include "walk_recorders.h"

#include <algorithm>

namespace {

// Reaches the protected layout statics.
struct LayoutProbe : ZALT {
    static void SetSemaphore(int v) { bSemDraw = v; }
};

struct Size {
    unsigned width = 32767, height = 32767;
};

// The view's usual boxes: node width 35, level height 35, gaps 15 and 150, dl 1 (hnod 36).
unsigned Lay(ZALT& t, Size& s, unsigned maxLevels = 0) {
    return t.PreDraw(35, 35, 15, 150, s.width, s.height, maxLevels, 1);
}

std::vector<std::string> Drawn(ZALT& t) {
    tagPageInfo buf{};
    t.SetComBuff(buf);
    DrawRecorder r(t);
    EXPECT_EQ(t.Draw(r), 1);
    EXPECT_EQ(t.GetComBuff(), nullptr) << "the buffer is forgotten";
    return r.seen;
}

std::vector<std::string> fnDrawn;
ZALT* fnTree = nullptr;
void DrawFn(unsigned x1, unsigned y1, unsigned x2, unsigned y2) {
    fnDrawn.push_back("(" + std::to_string(x1) + "," + std::to_string(y1) + ")-(" +
                      std::to_string(x2) + "," + std::to_string(y2) + ") " +
                      Described(*fnTree, fnTree->GetComBuff()));
}

// Width a level of `keys` keys in `pages` pages needs with the usual boxes.
unsigned Need(size_t keys, size_t pages) {
    return unsigned(15 + keys * 36 + pages * 14);
}

} // namespace

class Layout : public BothStores {
protected:
    // A tree of order 1 built by `steps`: a positive value is inserted, a negative one extracted.
    TestTree& Built(const std::vector<int>& steps) {
        TestTree& t = Tree(1, {});
        for (int s : steps) {
            if (s > 0) {
                EXPECT_EQ(InsertAll(t, {s}), 1);
            } else {
                IntKey k(-s);
                EXPECT_EQ(t.Extract(k), 1);
            }
        }
        t.RootLevel();
        return t;
    }
    bool Cursors() const { return GetParam() == 0; }
};
BOTH_STORES(Layout);

// A root of 2 keys over leaves of 1, 2 and 1 keys: levels need 101 and 201 units, the leaves
// start at 15, 65 and 151, the root at 65.
TEST_P(Layout, WorkedExampleCallByCall) {
    TestTree& t = Built(Cursors() ? std::vector<int>{10, 20, 30, 40, 50, 60, -10, 45}
                                  : std::vector<int>{20, 30, 40, 50, 60, 45});
    ASSERT_EQ(SnakeOf(ModelOf(t)), (std::vector<std::string>{"1:0/0 [30 50]", "2:2/2 [60]",
                                                             "2:2/1 [40 45]", "2:2/0 [20]"}));
    Size s;
    EXPECT_EQ(Lay(t, s), 2u);
    EXPECT_EQ(s.width, 201u);
    EXPECT_EQ(s.height, 220u);
    EXPECT_EQ(Drawn(t), (std::vector<std::string>{
                            "(65,35)-(15,185) 2:2/0 [20]", "(101,35)-(65,185) 2:2/1 [40 45]",
                            "(137,35)-(151,185) 2:2/2 [60]", "(201,220)-(65,0) 1:0/0 [30 50]"}));
}

// Three levels, dl 2 (hnod 36, pages of one key 34 wide), width 211: the bottom two levels are
// laid out from the left, the top one from the right, which puts the odd unit of its gaps on
// the left (root at 89, not 88); the middle level's two odd units stay on the right (47, 128).
TEST_P(Layout, ThreeLevelsAlternateTheirSides) {
    TestTree& t =
        Built(Cursors() ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -5, -7, -4, -8}
                        : std::vector<int>{1, 2, 3, 6, 9, 10, 11});
    ASSERT_EQ(SnakeOf(ModelOf(t)),
              (std::vector<std::string>{"1:0/0 [6]", "2:1/1 [10]", "2:1/0 [2]", "3:1/0 [1]",
                                        "3:1/1 [3]", "3:1/0 [9]", "3:1/1 [11]"}));
    Size s;
    EXPECT_EQ(t.PreDraw(34, 35, 15, 150, s.width, s.height, 0, 2), 3u);
    EXPECT_EQ(s.width, 211u);
    EXPECT_EQ(s.height, 405u);
    EXPECT_EQ(Drawn(t), (std::vector<std::string>{
                            "(47,220)-(15,370) 3:1/0 [1]", "(83,220)-(64,370) 3:1/1 [3]",
                            "(128,220)-(113,370) 3:1/0 [9]", "(164,220)-(162,370) 3:1/1 [11]",
                            "(123,35)-(128,185) 2:1/1 [10]", "(87,35)-(47,185) 2:1/0 [2]",
                            "(211,405)-(89,0) 1:0/0 [6]"}));
}

TEST_P(Layout, OnePageTree) {
    TestTree& t = Tree(2, {1, 2, 3});
    Size s;
    EXPECT_EQ(Lay(t, s), 1u);
    EXPECT_EQ(s.width, 2 * 15 + 3 * 36 - 1u);
    EXPECT_EQ(s.height, 35u);
    EXPECT_EQ(Drawn(t), (std::vector<std::string>{"(137,35)-(15,0) 1:0/0 [1 2 3]"}));
}

// Links come level by level from the bottom up, each level in snake order; on every level the
// pages lie an equal gap apart inside the picture (the widest level `hgap` apart), and every link
// starts on its parent's box.
TEST_P(Layout, DeepTreeKeepsOrderAndGeometry) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    const auto levels = LevelsOf(model);
    const unsigned depth = unsigned(levels.size());
    Size s;
    ASSERT_EQ(Lay(t, s), depth);

    tagPageInfo buf{};
    t.SetComBuff(buf);
    struct Box {
        unsigned x1, y1, x2, y2;
        tagPageInfo page;
    };
    struct Boxes : UserZALT {
        void OnDrawZALT(unsigned x1, unsigned y1, unsigned x2, unsigned y2) override {
            seen.push_back({x1, y1, x2, y2, *buf});
        }
        const tagPageInfo* buf = nullptr;
        std::vector<Box> seen;
    } boxes;
    boxes.buf = &buf;
    ASSERT_EQ(t.Draw(boxes), 1);
    ASSERT_EQ(boxes.seen.size(), size_t(t.NoPages()));

    // left edges per level, in the order the pages lie, and each page's parent's left edge
    std::vector<std::vector<unsigned>> left(depth + 1);
    size_t next = 0;
    for (unsigned l = depth; l >= 2; --l) {
        const bool reversed = (depth - l) % 2 == 1;
        std::vector<unsigned> xs;
        for (size_t i = 0; i < levels[l - 1].size(); ++i) {
            const ModelPage& p = *levels[l - 1][reversed ? levels[l - 1].size() - 1 - i : i];
            const Box& b = boxes.seen[next++];
            EXPECT_EQ(b.page.level, l);
            EXPECT_EQ(b.page.size, p.keys.size());
            EXPECT_EQ(b.y1, (l - 2) * 185 + 35);
            EXPECT_EQ(b.y2, (l - 1) * 185);
            xs.push_back(b.x2);
        }
        if (reversed) std::reverse(xs.begin(), xs.end());
        left[l] = xs;
    }
    const Box& top = boxes.seen.back();
    EXPECT_EQ(top.x1, s.width);
    EXPECT_EQ(top.y1, s.height);
    EXPECT_EQ(top.y2, 0u);
    left[1] = {top.x2};

    for (unsigned l = 1; l <= depth; ++l) {
        SCOPED_TRACE(l);
        const auto& pages = levels[l - 1];
        std::vector<unsigned> gaps{left[l].front()};
        for (size_t i = 0; i + 1 < pages.size(); ++i)
            gaps.push_back(left[l][i + 1] -
                           (left[l][i] + unsigned(pages[i]->keys.size()) * 36 - 1));
        gaps.push_back(s.width - (left[l].back() + unsigned(pages.back()->keys.size()) * 36 - 1));
        // The gap between pages, or for a lone page the smaller margin; the remainder of the
        // division goes to one margin and is below the number of gaps.
        const unsigned gap = pages.size() > 1 ? gaps[1] : std::min(gaps.front(), gaps.back());
        for (size_t i = 1; i + 1 < gaps.size(); ++i)
            EXPECT_EQ(gaps[i], gap) << "between pages";
        EXPECT_TRUE(gaps.front() == gap || gaps.back() == gap);
        EXPECT_GE(std::min(gaps.front(), gaps.back()), gap);
        EXPECT_LE(gaps.front() + gaps.back() - 2 * gap, unsigned(pages.size())) << "remainder";
        if (l == depth) {
            EXPECT_EQ(gaps, std::vector<unsigned>(gaps.size(), 15u)) << "the widest level";
        }
    }

    // Each link starts on its parent's box: at the anchor of child `pos`.
    next = 0;
    for (unsigned l = depth; l >= 2; --l) {
        const bool reversed = (depth - l) % 2 == 1;
        const size_t n = levels[l - 1].size();
        size_t parentIndex = 0, childInParent = 0;
        std::vector<size_t> parentOf(n);
        for (size_t i = 0; i < n; ++i) {
            parentOf[i] = parentIndex;
            if (++childInParent == levels[l - 2][parentIndex]->kids.size()) {
                ++parentIndex;
                childInParent = 0;
            }
        }
        const bool parentFromLeft = l - 1 >= depth - 1 || (depth - l) % 2 == 0;
        for (size_t i = 0; i < n; ++i) {
            const Box& b = boxes.seen[next++];
            const size_t at = reversed ? n - 1 - i : i;
            const unsigned parentLeft = left[l - 1][parentOf[at]];
            EXPECT_EQ(b.x1, parentLeft + b.page.pos * 36 - (parentFromLeft ? 0 : 1));
        }
    }
}

// Parameter 7 limits the levels drawn; 0, or more than there are, draws them all.
TEST_P(Layout, LevelLimit) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    const auto levels = LevelsOf(model);
    const unsigned all = t.NoLevels();
    for (unsigned limit : {1u, 2u, 0u, 99u}) {
        SCOPED_TRACE(limit);
        const unsigned want = (limit == 0 || limit > all) ? all : limit;
        size_t pages = 0;
        for (unsigned l = 0; l < want; ++l)
            pages += levels[l].size();
        Size s;
        EXPECT_EQ(Lay(t, s, limit), want);
        EXPECT_EQ(s.height, want * 35 + (want - 1) * 150);
        const std::vector<std::string> calls = Drawn(t);
        EXPECT_EQ(calls.size(), pages);
        EXPECT_EQ(calls.back().substr(calls.back().find(' ') + 1), Described(1, 0, 0, model));
    }
}

// A level that does not fit ends the layout there. When not even the current page fits,
// PreDraw gives 0, leaves its out-parameters alone and clears the earlier mark: Draw then draws
// nothing rather than the earlier mark with the new sizes.
TEST_P(Layout, LimitsTooSmall) {
    TestTree& t = Tree(1, Scattered());
    const auto model = ModelOf(t);
    const auto levels = LevelsOf(model);
    size_t keys2 = 0;
    for (const ModelPage* p : levels[1])
        keys2 += p->keys.size();
    const unsigned rootNeed = Need(model.keys.size(), 1);
    const unsigned twoLevelsWide = Need(keys2, levels[1].size());

    struct Row {
        const char* name;
        Size limits;
        unsigned nodew, hgap, dl;
        unsigned levels; // 0: nothing fits
    };
    const Row rows[] = {
        {"width for two levels", {twoLevelsWide, 32767}, 35, 15, 1, 2},
        {"height for two levels", {32767, 2 * 35 + 150}, 35, 15, 1, 2},
        {"width below the root's", {rootNeed - 1, 32767}, 35, 15, 1, 0},
        {"height below one level", {32767, 34}, 35, 15, 1, 0},
        {"gap narrower than dl", {32767, 32767}, 35, 0, 1, 0},
        {"widths that wrap around", {32767, 32767}, 0xFFFFFFF0u, 15, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Size earlier;
        ASSERT_EQ(Lay(t, earlier), t.NoLevels()) << "an earlier layout and its mark";
        Size s = row.limits;
        EXPECT_EQ(t.PreDraw(row.nodew, 35, row.hgap, 150, s.width, s.height, 0, row.dl),
                  row.levels);
        if (row.levels == 0) {
            EXPECT_EQ(s.width, row.limits.width);
            EXPECT_EQ(s.height, row.limits.height);
            EXPECT_EQ(t.Marked(), 0);
            tagPageInfo buf{};
            t.SetComBuff(buf);
            DrawRecorder r(t);
            EXPECT_EQ(t.Draw(r), 0);
            EXPECT_TRUE(r.seen.empty());
        } else {
            EXPECT_EQ(s.width, twoLevelsWide);
            EXPECT_EQ(s.height, 2 * 35 + 150u);
            EXPECT_EQ(Drawn(t).size(), 1 + levels[1].size());
        }
    }
}

// The layout parameters are shared: a PreDraw of another tree that fits nothing leaves them, and
// with them this tree's drawing, as they were.
TEST_P(Layout, FailedLayoutOfAnotherTreeChangesNothing) {
    TestTree& a = Tree(1, Scattered());
    TestTree& b = Tree(1, Range(1, 10));
    Size s;
    ASSERT_NE(Lay(a, s), 0u);
    const std::vector<std::string> before = Drawn(a);
    Size tiny{10, 10};
    EXPECT_EQ(Lay(b, tiny), 0u);
    EXPECT_EQ(Drawn(a), before);
}

TEST_P(Layout, DrawNeedsAFreshLayoutAndABuffer) {
    TestTree& t = Tree(1, Scattered());
    Size s;
    ASSERT_NE(Lay(t, s), 0u);
    DrawRecorder r(t);
    EXPECT_EQ(t.Draw(r), 0) << "no buffer";
    const std::vector<std::string> first = Drawn(t);
    EXPECT_EQ(t.Draw(r), 0) << "the first Draw forgot the buffer";
    EXPECT_EQ(Drawn(t), first) << "the mark stays until the tree or the cursor changes";

    tagPageInfo buf{};
    t.SetComBuff(buf);
    EXPECT_EQ(t.Draw(nullptr), 0) << "null function";
    fnTree = &t;
    fnDrawn.clear();
    EXPECT_EQ(t.Draw(reinterpret_cast<void*>(&DrawFn)), 1);
    EXPECT_EQ(fnDrawn, first);

    ASSERT_EQ(InsertAll(t, {50}), 1);
    t.SetComBuff(buf);
    EXPECT_EQ(t.Draw(r), 0) << "after an insertion";
    ASSERT_EQ(t.RootLevel(), 1);
    ASSERT_NE(Lay(t, s), 0u);
    IntKey k(50);
    ASSERT_EQ(t.Extract(k), 1);
    EXPECT_EQ(t.Draw(r), 0) << "after an extraction";
    EXPECT_TRUE(r.seen.empty());
}

// With the cursor on an inner page the picture is the subtree under it, with that page on top;
// the cursor stays where it was.
TEST_P(Layout, InnerPageIsTheTopOfThePicture) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    ASSERT_EQ(t.NextLevel(), 1);
    ASSERT_EQ(t.NextPage(), 1);
    const ModelPage& sub = model.kids[1];
    size_t pages = 0;
    for (const auto& level : LevelsOf(sub))
        pages += level.size();
    Size s;
    EXPECT_EQ(Lay(t, s), t.NoLevels() - 1);
    const std::vector<std::string> calls = Drawn(t);
    EXPECT_EQ(calls.size(), pages);
    EXPECT_EQ(calls.back().substr(calls.back().find(' ') + 1), Described(1, 0, 0, sub));
    EXPECT_EQ(t.CrtLevel(), 2u);
    EXPECT_EQ(CursorPage(t), sub.Text());
}

TEST_P(Layout, RefusedWhenNothingCanBeLaidOut) {
    TestTree& empty = Tree(1, {});
    ZALT unsettled;
    Size s{123, 456};
    EXPECT_EQ(Lay(empty, s), 0u);
    EXPECT_EQ(Lay(unsettled, s), 0u);

    // A layout already running (only possible from inside its own grep) is not waited for.
    TestTree& t = Tree(1, Range(1, 10));
    LayoutProbe::SetSemaphore(1);
    EXPECT_EQ(Lay(t, s), 0u);
    LayoutProbe::SetSemaphore(0);
    EXPECT_EQ(s.width, 123u);
    EXPECT_EQ(s.height, 456u);
    EXPECT_EQ(t.Marked(), 0);
    EXPECT_NE(Lay(t, s), 0u);

    tagPageInfo buf{};
    empty.SetComBuff(buf);
    DrawRecorder r(empty);
    EXPECT_EQ(empty.Draw(r), 0);
    EXPECT_TRUE(r.seen.empty());
}
