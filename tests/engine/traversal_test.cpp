// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Page and node traversals: orders, the buffer and operator[] during callbacks, marks, function
// forms, nesting, and what a callback may not do.
#include "walk_recorders.h"

#include <algorithm>

namespace {

// Builds the expected callback lines by recursion over the model. The number before the bar is the
// argument the callback should receive: a negative order gives "1|" before the subtree, a positive
// one gives the order itself after it, and 0 gives both "1|" before and "0|" after, so each page
// then appears twice.
void PreOrder(const ModelPage& p, unsigned level, unsigned maxpos, unsigned pos, int order,
              std::vector<std::string>& out) {
    const std::string here = Described(level, maxpos, pos, p);
    if (order <= 0) out.push_back("1|" + here);
    // A child is described by its parent's key count and its own index from 0: under a page with
    // two keys the children are 2/0, 2/1 and 2/2.
    for (size_t j = 0; j < p.kids.size(); ++j)
        PreOrder(p.kids[j], level + 1, unsigned(p.keys.size()), unsigned(j), order, out);
    if (order >= 0) out.push_back(std::to_string(order) + "|" + here);
}

// The starting page has no parent, so it enters as level 1 at position 0/0.
std::vector<std::string> Expected(const ModelPage& top, int order) {
    std::vector<std::string> out;
    PreOrder(top, 1, 0, 0, order, out);
    return out;
}

// Collects the keys of the first `levels` levels, counting down to 0. A leaf has no kids, so
// asking for more levels than there are just ends the recursion early.
std::vector<int> KeysOfTopLevels(const ModelPage& p, unsigned levels) {
    std::vector<int> out;
    if (levels == 0) return out;
    out = p.keys;
    for (const ModelPage& c : p.kids) {
        const std::vector<int> below = KeysOfTopLevels(c, levels - 1);
        out.insert(out.end(), below.begin(), below.end());
    }
    // A page's own keys are taken before those of its children, so [4 8] over [2] [6] [10] is
    // collected as 4 8 2 6 10 and needs sorting to match an ascending traversal.
    std::sort(out.begin(), out.end());
    return out;
}

// Plain-function receivers write here.
ZALT* fnTree = nullptr;
// These vectors outlive a single test, so a test must clear the one it uses before starting a
// traversal.
std::vector<std::string> fnPages;
std::vector<int> fnNodes;
// A plain function has no receiver object to hold the tree, so the test must set fnTree first. The
// page data is read from the buffer registered with that tree, which must still be registered
// while the callback runs.
void PageFn(int arg) {
    fnPages.push_back(std::to_string(arg) + "|" + Described(*fnTree, fnTree->GetComBuff()));
}
void NodeFn(const NodZALT* k) {
    fnNodes.push_back(ValueOf(k));
}

} // namespace

// The example of a root R over P, Q, S over two leaves each, in pre-order: R P p1 p2 Q q1 q2 S s1
// s2, each page with its buffer and its keys through operator[].
TEST(PageTraversalExample, PreOrderOfThreeLevelPointerTree) {
    // Order 1 with the keys 1 to 11 in ascending order gives three levels and ten pages, few
    // enough to write out by hand.
    TestTree t(1, 1);
    InsertAll(t, Range(1, 11));
    tagPageInfo buf{};
    t.SetComBuff(buf);
    PageRecorder r(t);
    ASSERT_EQ(t.OnEachPage(r, -1), 1);
    // These literals check the format and the order without the model. "1|2:2/1 [6]" reads as
    // argument 1, level 2, position 1 of 0 to 2, key 6.
    EXPECT_EQ(r.seen,
              (std::vector<std::string>{"1|1:0/0 [4 8]", "1|2:2/0 [2]", "1|3:1/0 [1]",
                                        "1|3:1/1 [3]", "1|2:2/1 [6]", "1|3:1/0 [5]", "1|3:1/1 [7]",
                                        "1|2:2/2 [10]", "1|3:1/0 [9]", "1|3:1/1 [11]"}));
}

class PageTraversal : public BothStores {};
BOTH_STORES(PageTraversal);

// order < 0: pre-order, all 1; > 0: post-order, all `order`; 0: 1 before the subtree, 0 after.
TEST_P(PageTraversal, OrdersMatchTheTreesPages) {
    TestTree& t = Tree(1, Scattered());
    // Four levels make sure that there are inner pages below the root's children, so the recursion
    // is tested beyond a root and its leaves.
    ASSERT_GE(t.NoLevels(), 4u);
    const ModelPage model = ModelOf(t);
    // -1 and -7 must give the same lines, because the size of a negative order does not matter. 1
    // and 2 visit in the same sequence but differ in the argument: "1|" against "2|".
    for (int order : {-1, -7, 0, 1, 2}) {
        SCOPED_TRACE(order);
        tagPageInfo buf{};
        // Registered anew for each order, because a finished traversal forgets its buffer.
        t.SetComBuff(buf);
        PageRecorder r(t);
        ASSERT_EQ(t.OnEachPage(r, order), 1);
        EXPECT_EQ(r.seen, Expected(model, order));
        EXPECT_EQ(t.GetComBuff(), nullptr) << "the buffer is forgotten";
    }
}

TEST_P(PageTraversal, FunctionFormReportsLikeTheReceiver) {
    TestTree& t = Tree(1, Scattered());
    tagPageInfo buf{};
    t.SetComBuff(buf);
    fnTree = &t;
    fnPages.clear();
    // The function travels as a void pointer, so the compiler cannot check its signature: PageFn
    // must take an int and NodeFn a key pointer. Order 0 covers both argument values in one run.
    ASSERT_EQ(t.OnEachPage(reinterpret_cast<void*>(&PageFn), 0), 1);
    EXPECT_EQ(fnPages, Expected(ModelOf(t), 0));
}

TEST_P(PageTraversal, RefusedWithoutBufferTwiceOrWithoutFunction) {
    TestTree& t = Tree(1, Range(1, 9));
    PageRecorder r(t);
    EXPECT_EQ(t.OnEachPage(r, -1), 0) << "no buffer registered";

    tagPageInfo buf{};
    t.SetComBuff(buf);
    EXPECT_EQ(t.OnEachPage(nullptr, -1), 0) << "null function";
    EXPECT_EQ(t.GetComBuff(), &buf) << "a refusal keeps the buffer";
    ASSERT_EQ(t.OnEachPage(r, -1), 1);
    // The count is kept to show that the refused second call makes no callback, not only that it
    // returns 0.
    const size_t once = r.seen.size();
    EXPECT_EQ(t.OnEachPage(r, -1), 0) << "the first traversal forgot the buffer";
    EXPECT_EQ(r.seen.size(), once);

    ZALT unsettled;
    // With a buffer registered, the refusal can only come from the tree being unsettled.
    unsettled.SetComBuff(buf);
    EXPECT_EQ(unsettled.OnEachPage(r, -1), 0);
}

TEST_P(PageTraversal, NestedInAnotherTreeOfTheSameStoreBothComplete) {
    TestTree& a = Tree(1, Scattered());
    // The key ranges do not overlap (1 to 40 against 100 to 130), so a page read from the wrong
    // tree shows up in the recorded lines.
    TestTree& b = Tree(1, Range(100, 130));
    const std::vector<std::string> wantB = Expected(ModelOf(b), -1);
    tagPageInfo bufA{}, bufB{};
    a.SetComBuff(bufA);
    PageRecorder ra(a);
    int inner = 0;
    ra.also = [&] {
        PageRecorder rb(b);
        // The inner buffer is registered in each callback, since each complete inner traversal
        // forgets it.
        b.SetComBuff(bufB);
        // A failed ASSERT leaves only the lambda, not the test. The counter is then not raised,
        // and the comparison with the number of outer callbacks fails as well.
        ASSERT_EQ(b.OnEachPage(rb, -1), 1);
        EXPECT_EQ(rb.seen, wantB);
        ++inner;
    };
    ASSERT_EQ(a.OnEachPage(ra, 0), 1);
    EXPECT_EQ(ra.seen, Expected(ModelOf(a), 0));
    EXPECT_EQ(inner, int(ra.seen.size()));
}

// A callback may move the level cursor or grep; the running traversal keeps its depth limit.
TEST_P(PageTraversal, KeepsItsDepthWhenACallbackMovesTheCursor) {
    TestTree& t = Tree(1, Scattered());
    GrepRecorder two(t, 3);
    // This grep covers two levels and leaves them as the mark that limits the traversal below.
    ASSERT_EQ(t.GrepSubTree(two), 2u);
    tagPageInfo buf{};
    t.SetComBuff(buf);
    PageRecorder r(t);
    // The callback first drops the mark and then sets a deeper one. Neither may widen the
    // traversal that is already running.
    r.also = [&] {
        EXPECT_EQ(t.RootLevel(), 1); // depth limit := levels, mark cleared
        GrepRecorder all(t);
        t.GrepSubTree(all); // a new mark of every level
    };
    ASSERT_EQ(t.OnEachPage(r, -1), 1);
    // Two levels are the root page and its direct children, hence one plus the number of kids.
    EXPECT_EQ(r.seen.size(), 1 + ModelOf(t).kids.size()) << "two levels, as marked at the start";
}

// Combines a moved cursor with a mark: the traversal must begin at the cursor's page and stop at
// the mark's depth instead of covering the whole tree.
TEST_P(PageTraversal, StartsAtTheMarkedRootWithinTheMarksDepth) {
    TestTree& t = Tree(1, Scattered());
    const ModelPage model = ModelOf(t);
    ASSERT_EQ(t.NextLevel(), 1);
    ASSERT_EQ(t.NextPage(), 1); // the root's second child
    GrepRecorder two(t, 3);
    ASSERT_EQ(t.GrepSubTree(two), 2u);
    tagPageInfo buf{};
    t.SetComBuff(buf);
    PageRecorder r(t);
    ASSERT_EQ(t.OnEachPage(r, 1), 1);
    std::vector<std::string> want;
    const ModelPage& top = model.kids[1];
    // Order 1 is post-order, so the children come before the marked page. Levels count from the
    // marked page: it is reported as 1:0/0 although it lies on the tree's second level, and its
    // children as level 2.
    for (size_t j = 0; j < top.kids.size(); ++j)
        want.push_back("1|" + Described(2, unsigned(top.keys.size()), unsigned(j), top.kids[j]));
    want.push_back("1|" + Described(1, 0, 0, top));
    EXPECT_EQ(r.seen, want);
}

// Trees of many pages, whose pointer store lists its visits before it makes them: the whole tree
// in pre-order, then the pages within a mark of three levels under the root's last child.
TEST_P(PageTraversal, PreOrderOfManyPagesWholeAndWithinAMark) {
    std::vector<int> keys;
    for (int i = 1; i <= 3000; ++i)
        keys.push_back(i * 1237 % 3001);
    TestTree& t = Tree(1, keys);
    ASSERT_GE(t.NoLevels(), 6u);
    const ModelPage model = ModelOf(t);
    tagPageInfo buf{};
    t.SetComBuff(buf);
    PageRecorder whole(t);
    ASSERT_EQ(t.OnEachPage(whole, -1), 1);
    EXPECT_EQ(whole.seen, Expected(model, -1));

    ASSERT_EQ(t.NextLevel(), 1);
    while (t.NextPage()) {
    }
    GrepRecorder three(t, 4);
    ASSERT_EQ(t.GrepSubTree(three), 3u);
    t.SetComBuff(buf);
    PageRecorder marked(t);
    ASSERT_EQ(t.OnEachPage(marked, -1), 1);
    ModelPage top = model.kids.back();
    for (ModelPage& child : top.kids)
        for (ModelPage& grandchild : child.kids)
            grandchild.kids.clear(); // below the mark
    EXPECT_EQ(marked.seen, Expected(top, -1));
}

class NodeTraversal : public BothStores {};
BOTH_STORES(NodeTraversal);

TEST_P(NodeTraversal, DeliversEveryKeyOnceInAscendingOrder) {
    TestTree& t = Tree(1, Scattered());
    tagPageInfo buf{};
    t.SetComBuff(buf);
    NodeRecorder r;
    ASSERT_EQ(t.OnEachNode(r), 1);
    // Comparing the whole sequence catches a missing key, a repeated key and a wrong order at
    // once.
    EXPECT_EQ(r.seen, Range(1, 40));
    EXPECT_EQ(t.GetComBuff(), &buf) << "a node traversal leaves the buffer registered";

    fnNodes.clear();
    ASSERT_EQ(t.OnEachNode(reinterpret_cast<void*>(&NodeFn)), 1);
    EXPECT_EQ(fnNodes, Range(1, 40));
    EXPECT_EQ(t.OnEachNode(nullptr), 0) << "null function";
}

// Deeper subtrees are skipped, but the keys of the two marked levels must still arrive in
// ascending order, which is why the expected list is sorted.
TEST_P(NodeTraversal, WithinAMarkGivesTheMarkedLevelsKeys) {
    TestTree& t = Tree(1, Scattered());
    GrepRecorder two(t, 3);
    ASSERT_EQ(t.GrepSubTree(two), 2u);
    NodeRecorder r;
    ASSERT_EQ(t.OnEachNode(r), 1);
    EXPECT_EQ(r.seen, KeysOfTopLevels(ModelOf(t), 2));
}

// A page traversal from a node callback resets the store's depth limit; the node traversal
// still reaches every key, and nothing below the leaves.
TEST_P(NodeTraversal, SurvivesAPageTraversalInItsCallback) {
    TestTree& t = Tree(1, Scattered());
    NodeRecorder r;
    int nested = 0;
    r.also = [&] {
        // The buffer is local to one callback. That works because the page traversal forgets it
        // before the callback returns.
        tagPageInfo buf{};
        t.SetComBuff(buf);
        PageRecorder pages(t);
        EXPECT_EQ(t.OnEachPage(pages, -1), 1);
        // The same recorder can be passed here because the call is refused: it adds nothing to
        // r.seen, which must end as exactly 1 to 40.
        EXPECT_EQ(t.OnEachNode(r), 0) << "no second node traversal";
        ++nested;
    };
    ASSERT_EQ(t.OnEachNode(r), 1);
    EXPECT_EQ(r.seen, Range(1, 40));
    EXPECT_EQ(nested, 40);
}

// An empty tree is not a refusal: both traversals return 1 and simply make no callback. The page
// traversal gets a buffer, since without one it would return 0.
TEST_P(NodeTraversal, EmptyTreeCallsNothingBack) {
    TestTree& t = Tree(1, {});
    tagPageInfo buf{};
    t.SetComBuff(buf);
    PageRecorder pages(t);
    NodeRecorder nodes;
    EXPECT_EQ(t.OnEachPage(pages, 0), 1);
    EXPECT_EQ(t.OnEachNode(nodes), 1);
    EXPECT_TRUE(pages.seen.empty());
    EXPECT_TRUE(nodes.seen.empty());
}

// ---------------------------------------------------------------------------------------------
// What a callback may do to the tree it is called from

namespace {

// The operations that call back into user code. The tests below loop over them to check that the
// same guards hold during each one.
enum class Scan { Pages, Nodes, Grep, Walk, Draw };

const char* ScanName(Scan s) {
    switch (s) {
    case Scan::Pages:
        return "page traversal";
    case Scan::Nodes:
        return "node traversal";
    case Scan::Grep:
        return "grep";
    case Scan::Walk:
        return "walk";
    case Scan::Draw:
        return "drawing";
    }
    // Reached only for a value outside the enumerators; it gives the function a result on that
    // path too.
    return "";
}

// Runs one scan of `t` with `hook` inside every callback; returns how many callbacks ran.
int RunScan(Scan s, TestTree& t, const std::function<void()>& hook) {
    tagPageInfo buf{};
    unsigned w = 32767, h = 32767;
    switch (s) {
    case Scan::Pages: {
        PageRecorder r(t);
        r.also = hook;
        t.SetComBuff(buf);
        // Order 0 runs the hook twice per page, both before and after the page's subtree is
        // visited.
        EXPECT_EQ(t.OnEachPage(r, 0), 1);
        return int(r.seen.size());
    }
    case Scan::Nodes: {
        NodeRecorder r;
        r.also = hook;
        EXPECT_EQ(t.OnEachNode(r), 1);
        return int(r.seen.size());
    }
    case Scan::Grep: {
        GrepRecorder r(t);
        r.also = hook;
        EXPECT_NE(t.GrepSubTree(r), 0u);
        return int(r.seen.size());
    }
    case Scan::Walk: {
        WalkRecorder r(t);
        r.also = hook;
        t.SetComBuff(buf);
        // A walk reports success with 0, unlike the other scans here, so the caller must look at
        // the callback count to know that it ran.
        EXPECT_EQ(t.WalkOnSnake(r), 0);
        return int(r.seen.size());
    }
    case Scan::Draw: {
        DrawRecorder r(t);
        r.also = hook;
        // PreDraw has to come first, because it leaves the mark that Draw works on.
        EXPECT_NE(t.PreDraw(35, 35, 15, 150, w, h, 0, 1), 0u);
        t.SetComBuff(buf);
        EXPECT_EQ(t.Draw(r), 1);
        return int(r.seen.size());
    }
    }
    return 0;
}

} // namespace

class Callbacks : public BothStores {};
BOTH_STORES(Callbacks);

// Key 50 is not in the tree and key 7 is, so outside a scan both the insertion and the extraction
// would succeed. A result of 0 therefore comes from the running scan.
TEST_P(Callbacks, CannotModifyTheTree) {
    for (Scan s : {Scan::Pages, Scan::Nodes, Scan::Grep, Scan::Walk, Scan::Draw}) {
        SCOPED_TRACE(ScanName(s));
        TestTree& t = Tree(1, Range(1, 20));
        IntKey present(7);
        const int calls = RunScan(s, t, [&] {
            auto* k = new IntKey(50);
            EXPECT_EQ(t.Insert(k), 0);
            // A refused key still belongs to the caller, so it must be freed here. The key
            // accepted after the scan belongs to the tree.
            delete k;
            EXPECT_EQ(t.Extract(present), 0);
            EXPECT_EQ(t.Extract(&present), 0);
            EXPECT_EQ(t.Void(), 0);
        });
        EXPECT_GT(calls, 0);
        EXPECT_EQ(t.Card(), 20u);
        EXPECT_SOUND(t);
        auto* k = new IntKey(50);
        EXPECT_EQ(t.Insert(k), 1) << "modifications allowed again after the scan";
    }
}

// A scan blocks modifications while it runs, but its end must not lift a lock that the user set
// before. Unlock returning 1 confirms that the lock was still in place.
TEST_P(Callbacks, LockedTreeStaysLockedAfterAScan) {
    for (Scan s : {Scan::Pages, Scan::Nodes, Scan::Grep, Scan::Walk, Scan::Draw}) {
        SCOPED_TRACE(ScanName(s));
        TestTree& t = Tree(1, Range(1, 20));
        ASSERT_EQ(t.Lock(), 1);
        RunScan(s, t, [] {});
        IntKey k(50);
        EXPECT_EQ(t.Insert(k), 0);
        ASSERT_EQ(t.Unlock(), 1);
    }
}

// Grep, walk and drawing callbacks cannot move the cursor or start another of these scans; a
// page traversal's callback cannot start a walk, a Locate or a drawing, which would read the
// traversal's page through operator[] instead of theirs.
TEST_P(Callbacks, CannotStartWhatTheStateForbids) {
    struct Row {
        Scan scan;
        // True where the callback is also refused cursor moves, greps and PreDraw. A page
        // traversal allows moves and greps, as the test of its depth limit relies on.
        bool movesRefused;
    };
    for (Row row : {Row{Scan::Grep, true}, Row{Scan::Walk, true}, Row{Scan::Draw, true},
                    Row{Scan::Pages, false}}) {
        SCOPED_TRACE(ScanName(row.scan));
        TestTree& t = Tree(1, Range(1, 20));
        unsigned w = 32767, h = 32767;
        ASSERT_NE(t.PreDraw(35, 35, 15, 150, w, h, 0, 1), 0u) << "a mark, so that Draw could run";
        IntKey present(7);
        tagPageInfo other{}; // registered from the callback: a buffer for every scan tried there
        RunScan(row.scan, t, [&] {
            t.SetComBuff(other);
            WalkRecorder walk(t);
            DrawRecorder draw(t);
            EXPECT_EQ(t.WalkOnSnake(walk), 0);
            EXPECT_EQ(t.Locate(&present), 0);
            EXPECT_EQ(t.Draw(draw), 0);
            // A refused walk returns 0 just as a completed one does, so the empty recorders are
            // the real proof that nothing was started.
            EXPECT_TRUE(walk.seen.empty() && draw.seen.empty());
            if (!row.movesRefused) return;
            GrepRecorder grep(t);
            EXPECT_EQ(t.GrepSubTree(grep), 0u);
            EXPECT_EQ(t.PreDraw(35, 35, 15, 150, w, h, 0, 1), 0u);
            EXPECT_EQ(t.RootLevel(), 0);
            EXPECT_EQ(t.PrevLevel(), 0);
            EXPECT_EQ(t.NextLevel(), 0);
            EXPECT_EQ(t.PrevPage(), 0);
            EXPECT_EQ(t.NextPage(), 0);
        });
        EXPECT_SOUND(t);
    }
}
