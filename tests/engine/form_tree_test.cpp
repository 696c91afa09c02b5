// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree object in the min-degree and B+ forms: settling and its refusals, what the tree reads
// back, copies, shapes, the node traversal, Locate, the walk, the drawing and the level cursor
// over the forms' pages, the fields of the forms' own steps, and running out of memory.
#include "alloc_failure.h"
#include "form_fixture.h"
#include "step_recorder.h"
#include "walk_recorders.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Settling

struct SettleCase {
    const char* name;
    unsigned ord;
    int type;
    int form;
    int settled;
};

class Settle : public StoreTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(Settle, AcceptsEachFormOnlyWhereItIsDefined) {
    const SettleCase& c = GetParam();
    if (c.type == 0) {
        ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    }
    ZALT t;
    EXPECT_EQ(t.Form(), formClassic);
    ASSERT_EQ(t.SettleToBe(c.ord, c.type, c.form), c.settled);
    EXPECT_EQ(t.Form(), c.settled ? c.form : formClassic);
    EXPECT_EQ(t.CacheHitRate(), c.settled ? 1.0 : -1.0);
    if (c.settled) {
        EXPECT_EQ(t.Ord(), c.ord);
        EXPECT_EQ(t.SettleToBe(c.ord, c.type, c.form), 0); // settled once only
    }
    EXPECT_SOUND(t);
}

INSTANTIATE_TEST_SUITE_P(
    , Settle,
    ::testing::Values(SettleCase{"MinDegreeTwo", 2, 1, formMinDegree, 1},
                      SettleCase{"MinDegreeOneIsNoBTree", 1, 1, formMinDegree, 0},
                      SettleCase{"MinDegreeZero", 0, 1, formMinDegree, 0},
                      SettleCase{"MinDegreeInTheCursorStore", 2, 0, formMinDegree, 0},
                      SettleCase{"BPlusOrderOne", 1, 1, formBPlus, 1},
                      SettleCase{"BPlusOrderZero", 0, 1, formBPlus, 0},
                      SettleCase{"BPlusInTheCursorStore", 1, 0, formBPlus, 0},
                      SettleCase{"BPlusAboveTheLargestOrder", ZALT::MaxOrder + 1, 1, formBPlus, 0},
                      SettleCase{"BPlusLargestOrder", ZALT::MaxOrder, 1, formBPlus, 1},
                      SettleCase{"ClassicCursors", 3, 0, formClassic, 1},
                      SettleCase{"UnknownForm", 2, 1, 3, 0},
                      SettleCase{"NegativeForm", 2, 1, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class Forms : public FormTest {};

TEST_F(Forms, PageLimitsFollowTheForm) {
    ZALT unsettled;
    EXPECT_EQ(unsettled.MaxKeys(), 0u);
    EXPECT_EQ(FormTree(formClassic, 3).MaxKeys(), 6u);
    EXPECT_EQ(FormTree(formClassic, 3).MinKeys(), 3u);
    EXPECT_EQ(FormTree(formMinDegree, 3).MaxKeys(), 5u);
    EXPECT_EQ(FormTree(formMinDegree, 3).MinKeys(), 2u);
    EXPECT_EQ(FormTree(formBPlus, 3).MaxKeys(), 6u);
    EXPECT_EQ(FormTree(formBPlus, 3).MinKeys(), 3u);
}

// Order 1: (3) / (2) (4) / (1) (2) (3) (4 5); after taking 4 the separator 4 names no key.
TEST_F(Forms, ABPlusTreeCountsItsLeavesKeysAndEveryPage) {
    ZALT& t = FormTree(formBPlus, 1, {1, 2, 3, 4, 5});
    ASSERT_EQ(ExtractValue(t, 4), 1);
    EXPECT_EQ(LevelsText(t), "(3) / (2) (4) / (1) (2) (3) (5)");
    EXPECT_EQ(t.Card(), 4u);
    EXPECT_EQ(t.NoPages(), 7u);
    EXPECT_EQ(t.NoLevels(), 3u);
    EXPECT_EQ(SearchFor(t, 4), 0); // the separator is not a key
    EXPECT_EQ(ValueOf(t.Min()), 1);
    EXPECT_EQ(ValueOf(t.Max()), 5);
    EXPECT_EQ(IntKey::live, 4 + 3); // four keys and three separators
    EXPECT_EQ(t.Void(), 1);
    EXPECT_EQ(IntKey::live, 0);
}

TEST_F(Forms, CopiesKeepTheFormWithKeysAndSeparatorsOfTheirOwn) {
    for (int form : {formMinDegree, formBPlus}) {
        SCOPED_TRACE(FormLabel(form));
        ZALT& src = FormTree(form, 2, Ascending(1, 30));
        ExtractValue(src, 12);
        ZALT copy(src);
        ZALT assigned(5, 1);
        ASSERT_EQ(assigned.Assign(src), 1);
        for (const ZALT* t : {&copy, &assigned}) {
            EXPECT_EQ(t->Form(), form);
            EXPECT_EQ(t->Ord(), 2u);
            EXPECT_EQ(LevelsText(*t), LevelsText(src));
            EXPECT_EQ(Restructures(*t), Restructures(src));
            EXPECT_SOUND(*t); // a copied B+ tree's leaves are chained
        }
        const std::vector<std::vector<tagLevelPageZALT>> a = src.PageLevels();
        const std::vector<std::vector<tagLevelPageZALT>> b = copy.PageLevels();
        EXPECT_NE(a[0][0].keys[0], b[0][0].keys[0]);
        // The copies go on as trees of the form: the same changes give the same pages.
        for (ZALT* t : {&src, &copy}) {
            InsertAll(*t, {12, 31, 32});
            ExtractValue(*t, 1);
            ExtractValue(*t, 2);
        }
        EXPECT_EQ(LevelsText(copy), LevelsText(src));
        EXPECT_SOUND(copy);
    }
}

// Each fault is made in place, shown by the validator, and undone.
TEST_F(Forms, TheValidatorKnowsEachFormsRules) {
    const auto problems = [](const ZALT& t) {
        std::string all;
        for (const std::string& p : t.Verify())
            all += p + "; ";
        return all;
    };
    // B+ order 1: (3) / (2) (4) / (1) (2) (3) (4 5)
    ZALT& plus = FormTree(formBPlus, 1, {1, 2, 3, 4, 5});
    PtrPage* root = ZaltAccess::Store(plus).root.ptr;
    PtrPage* first = root->child(0)->child(0);
    PtrPage** link = reinterpret_cast<PtrPage**>(first->keys() + 3); // after its 2n + 1 key slots
    PtrPage* const next = *link;
    *link = nullptr;
    EXPECT_EQ(problems(plus), "leaf 1 of 4 is chained to the wrong leaf; ");
    *link = next;
    auto& separator = static_cast<IntKey&>(*root->key(1));
    separator.value = 4; // the leaf (3) now lies left of its separator's copy
    EXPECT_EQ(problems(plus), "page at depth 3: key 1 is below the separator on its left; ");
    separator.value = 2; // the keys left of it must lie below it
    EXPECT_EQ(problems(plus), "page at depth 2: key 1 is not below the separator on its right; "
                              "page at depth 3: key 1 is not below the separator on its right; ");
    separator.value = 3; // equal to the first key right of it, as a copy is: sound
    EXPECT_SOUND(plus);

    // Min-degree 3: (3) / (1 2) (4 5 6); a leaf of two keys is sound, of one is not.
    ZALT& deg = FormTree(formMinDegree, 3, {1, 2, 3, 4, 5, 6});
    PtrPage* leaf = ZaltAccess::Store(deg).root.ptr->child(1);
    leaf->n = 2;
    EXPECT_EQ(problems(deg), "pages hold 5 keys, card is 6; ");
    leaf->n = 1;
    EXPECT_EQ(problems(deg),
              "page at depth 2 holds 1 keys, not 2 to 5; pages hold 4 keys, card is 6; ");
    leaf->n = 3;
    EXPECT_SOUND(deg);
}

// ---------------------------------------------------------------------------------------------
// Shapes

TEST_F(Forms, AMinDegreeShapeRebuildsWithinItsOwnFillLimits) {
    ZALT& src = FormTree(formMinDegree, 3, Ascending(1, 40));
    tagShape shape;
    std::vector<const NodZALT*> keys;
    ASSERT_EQ(src.GetShape(shape, &keys), 1);
    ZALT& copy = FormTree(formMinDegree, 3, {99});
    std::vector<NodZALT*> fresh = Clones(keys);
    ASSERT_EQ(copy.Rebuild(shape, fresh.data(), unsigned(fresh.size())), 1);
    EXPECT_EQ(LevelsText(copy), LevelsText(src));
    EXPECT_SOUND(copy);

    // Two keys in one leaf is the least a degree-3 page holds, one too few.
    std::vector<NodZALT*> few{new IntKey(1), new IntKey(2), new IntKey(3), new IntKey(4)};
    const std::string before = ZaltAccess::StateOf(copy);
    EXPECT_EQ(copy.Rebuild(tagShape{2, {1, 2, 1}}, few.data(), 4), 0);
    EXPECT_EQ(copy.Rebuild(tagShape{2, {1, 1, 2}}, few.data(), 4), 0);
    EXPECT_EQ(copy.Rebuild(tagShape{1, {4}}, few.data(), 4), 1); // a root of 1..5 keys
    EXPECT_NE(ZaltAccess::StateOf(copy), before);
    EXPECT_SOUND(copy);
}

TEST_F(Forms, ABPlusShapeGivesTheLeavesKeysAndRebuildRefusesIt) {
    ZALT& t = FormTree(formBPlus, 1, {1, 2, 3, 4, 5});
    tagShape shape;
    std::vector<const NodZALT*> keys;
    ASSERT_EQ(t.GetShape(shape, &keys), 1);
    EXPECT_EQ(shape.levels, 3u);
    EXPECT_EQ(shape.sizes, (std::vector<std::uint32_t>{1, 1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(ValuesOf(keys), (std::vector<int>{1, 2, 3, 4, 5}));

    const std::string before = ZaltAccess::StateOf(t);
    std::vector<NodZALT*> fresh = Clones(keys);
    EXPECT_EQ(t.Rebuild(tagShape{1, {2}}, fresh.data(), 2), 0);
    EXPECT_EQ(ZaltAccess::StateOf(t), before);
    DestroyAll(fresh);
}

// ---------------------------------------------------------------------------------------------
// Traversals, Locate, walk and drawing

TEST_F(Forms, ANodeTraversalOfABPlusTreeVisitsItsLeavesKeysOnly) {
    ZALT& t = FormTree(formBPlus, 1, {1, 2, 3, 4, 5});
    ExtractValue(t, 4);
    NodeRecorder r;
    ASSERT_EQ(t.OnEachNode(r), 1);
    EXPECT_EQ(r.seen, (std::vector<int>{1, 2, 3, 5}));

    ZALT& deg = FormTree(formMinDegree, 2, Ascending(1, 12));
    NodeRecorder all;
    ASSERT_EQ(deg.OnEachNode(all), 1);
    EXPECT_EQ(all.seen, Ascending(1, 12));
}

TEST_F(Forms, LocateFindsABPlusKeyInItsLeafNotInASeparator) {
    ZALT& t = FormTree(formBPlus, 1, {1, 2, 3, 4, 5});
    ASSERT_EQ(t.RootLevel(), 1);
    IntKey three(3);
    ASSERT_EQ(t.Locate(&three), 1);
    EXPECT_EQ(t.CrtLevel(), 3u);
    EXPECT_EQ(KeysRead(t), "[3]");
    ExtractValue(t, 4); // the separator 4 stays, the key goes
    ASSERT_EQ(t.RootLevel(), 1);
    IntKey four(4);
    EXPECT_EQ(t.Locate(&four), 0);
    EXPECT_EQ(t.CrtLevel(), 1u);
}

// Each page of a walk (snake order) and of a page traversal (pre-order) as "keys leaf next": a
// B+ tree's leaves say whether another follows.
TEST_F(Forms, WalksAndPageTraversalsTellLeavesAndTheirChain) {
    struct Case {
        int form;
        const char* walked;
        const char* traversed;
    };
    const Case cases[] = {
        {formBPlus, "[3] 0 0, [4] 0 0, [2] 0 0, [1] 1 1, [2] 1 1, [3] 1 1, [4 5] 1 0",
         "[3] 0 0, [2] 0 0, [1] 1 1, [2] 1 1, [4] 0 0, [3] 1 1, [4 5] 1 0"},
        {formMinDegree, "[2] 0 0, [3 4 5] 1 0, [1] 1 0", "[2] 0 0, [1] 1 0, [3 4 5] 1 0"},
    };
    for (const Case& c : cases) {
        ZALT& t = FormTree(c.form, c.form == formBPlus ? 1 : 2, {1, 2, 3, 4, 5});
        std::string pages;
        const auto note = [&] {
            pages += (pages.empty() ? "" : ", ") + KeysRead(t) + " " +
                     std::to_string(t.PageIsLeaf()) + " " + std::to_string(t.PageHasNextLeaf());
        };
        ASSERT_EQ(t.RootLevel(), 1);
        tagPageInfo buffer{};
        t.SetComBuff(buffer);
        WalkRecorder walk(t);
        walk.also = note;
        EXPECT_EQ(t.WalkOnSnake(walk), 0);
        EXPECT_EQ(pages, c.walked) << FormLabel(c.form);

        pages.clear();
        t.SetComBuff(buffer);
        PageRecorder traversal(t);
        traversal.also = note;
        ASSERT_EQ(t.OnEachPage(traversal, -1), 1);
        EXPECT_EQ(pages, c.traversed) << FormLabel(c.form);
    }
}

TEST_F(Forms, TheLevelCursorAndTheDrawingCoverEveryPage) {
    for (int form : {formMinDegree, formBPlus}) {
        SCOPED_TRACE(FormLabel(form));
        ZALT& t = FormTree(form, 2, Ascending(1, 60));
        ASSERT_EQ(t.RootLevel(), 1);
        // Down the left edge, then along the leaf level.
        while (t.NextLevel()) {
        }
        EXPECT_EQ(t.CrtLevel(), t.NoLevels());
        unsigned leaves = 1;
        while (t.NextPage())
            ++leaves;
        EXPECT_EQ(leaves, t.PageLevels().back().size());

        ASSERT_EQ(t.RootLevel(), 1);
        unsigned width = 100000, height = 100000;
        ASSERT_EQ(t.PreDraw(20, 10, 4, 6, width, height, 0, 2), t.NoLevels());
        tagPageInfo buffer{};
        t.SetComBuff(buffer);
        DrawRecorder r(t);
        unsigned drawnLeaves = 0, withNext = 0;
        r.also = [&] {
            drawnLeaves += unsigned(t.PageIsLeaf());
            withNext += unsigned(t.PageHasNextLeaf());
        };
        ASSERT_EQ(t.Draw(r), 1);
        EXPECT_EQ(r.seen.size(), t.NoPages()); // a link per page but the top, and the top page
        EXPECT_EQ(drawnLeaves, leaves);
        EXPECT_EQ(withNext, form == formBPlus ? leaves - 1 : 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Fields of the forms' own steps

TEST_F(Forms, TheFormsStepsNameTheirPages) {
    // Min-degree 2: (2 4) / (1) (3) (5 6 7); inserting 8 splits (5 6 7), child 2 of the root.
    ZALT& deg = FormTree(formMinDegree, 2, {1, 2, 3, 4, 5, 6, 7});
    const auto before = deg.PageLevels();
    StepLog log;
    deg.SetStepSink(&log);
    InsertAll(deg, {8});
    deg.SetStepSink(nullptr);
    const tagStepZALT& split = log.steps.at(3);
    ASSERT_EQ(log.lines.at(3), "split-down 6");
    EXPECT_EQ(split.page, before[1][2].id);
    EXPECT_EQ(split.parent, before[0][0].id);
    EXPECT_EQ(split.pos, 2u);
    EXPECT_EQ(split.size, 1u);
    EXPECT_EQ(split.other, deg.PageLevels()[1][3].id);

    // Extracting 1 from (2) / (1) (3): the top-up names the child and its parent.
    ZALT& shrink = FormTree(formMinDegree, 2, {1, 2, 3, 4});
    ExtractValue(shrink, 4);
    const auto small = shrink.PageLevels();
    log = StepLog{};
    shrink.SetStepSink(&log);
    ExtractValue(shrink, 1);
    shrink.SetStepSink(nullptr);
    ASSERT_EQ(log.lines.at(2), "top-up");
    EXPECT_EQ(log.steps[2].page, small[1][0].id);
    EXPECT_EQ(log.steps[2].parent, small[0][0].id);
    EXPECT_EQ(log.steps[2].pos, 0u);
    EXPECT_EQ(log.steps[2].size, 1u);
    // Until the extraction ends, the root holds no key above the merged page.
    EXPECT_EQ(log.shapes.at(3), "() / (1 2 3)");
    EXPECT_EQ(log.shapes.at(4), "() / (2 3)");

    // B+ order 1, (2) / (1) (2 3) taking 1: the right leaf lends 2, and the separator becomes a
    // copy of 3, its new first key.
    ZALT& plus = FormTree(formBPlus, 1, {1, 2, 3});
    const auto leaves = plus.PageLevels();
    ASSERT_EQ(LevelsText(plus), "(2) / (1) (2 3)");
    log = StepLog{};
    plus.SetStepSink(&log);
    ExtractValue(plus, 1);
    plus.SetStepSink(nullptr);
    ASSERT_EQ(log.lines.back(), "leaf-borrow-right 2 3 2");
    EXPECT_EQ(log.steps.back().page, leaves[1][0].id);
    EXPECT_EQ(log.steps.back().other, leaves[1][1].id);
    EXPECT_EQ(log.steps.back().parent, leaves[0][0].id);
    EXPECT_EQ(log.shapes.back(), "(3) / (2) (3)");
}

// ---------------------------------------------------------------------------------------------
// Running out of memory

constexpr long Enough = 64;

// Runs `op` with 0, 1, 2, ... allocations allowed until it succeeds; every failure must leave
// the tree as it was. Adds the failures to `failures`.
template <class Op> void UntilItSucceeds(ZALT& t, Op op, int& failures) {
    for (long allowed = 0; allowed <= Enough; ++allowed, ++failures) {
        const std::string before = ZaltAccess::StateOf(t);
        int done = 0;
        {
            allocfail::Scope armed(allowed);
            done = op();
        }
        if (done) return;
        ASSERT_EQ(ZaltAccess::StateOf(t), before) << allowed << " allocations";
        EXPECT_SOUND(t);
    }
    FAIL() << "never succeeded";
}

TEST_F(Forms, RunningOutOfMemoryChangesNothing) {
    for (int form : {formMinDegree, formBPlus}) {
        SCOPED_TRACE(FormLabel(form));
        ZALT& t = FormTree(form, 2);
        int refusedInsertions = 0, refusedExtractions = 0;
        for (int v : Ascending(1, 40)) {
            auto* k = new IntKey(v);
            UntilItSucceeds(
                t, [&] { return t.Insert(k); }, refusedInsertions);
        }
        for (int v = 1; v <= 40; v += 2)
            UntilItSucceeds(
                t, [&] { return ExtractValue(t, v); }, refusedExtractions);
        EXPECT_EQ(t.Card(), 20u);
        EXPECT_SOUND(t);
        EXPECT_GT(refusedInsertions, 4); // chunks of pages, level records, a B+ split's copy
        // Only a B+ leaf's borrow allocates, its new separator.
        EXPECT_EQ(refusedExtractions > 0, form == formBPlus);
    }
}

} // namespace
