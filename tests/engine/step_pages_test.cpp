// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a watched tree page by page: the change stamp moves with every change of the keys or
// pages and with nothing else, and the pages a step names read as the tree holds them, with the
// identities they keep after the operation.
#include "form_fixture.h"
#include "step_recorder.h"

#include <map>
#include <random>
#include <set>

namespace {

class ChangeStamp : public EachStore {};
FOR_EACH_STORE(ChangeStamp);

TEST_P(ChangeStamp, MovesByOneWithEveryChangeAndWithNothingElse) {
    ZALT& t = Tree(2, Ascending(1, 20));
    std::uint64_t last = t.ChangeStamp();
    const auto moved = [&](const char* what, std::uint64_t by) {
        EXPECT_EQ(t.ChangeStamp(), last + by) << what;
        last = t.ChangeStamp();
    };
    InsertAll(t, {21});
    moved("an insertion", 1);
    InsertAll(t, {21});
    moved("an insertion refused for an equal key", 0);
    IntKey absent(99), present(5);
    t.Extract(absent);
    moved("an extraction of an absent key", 0);
    t.Extract(present);
    moved("an extraction", 1);
    t.Search(present);
    t.Search(absent);
    t.RootLevel();
    t.NextLevel();
    t.NextPage();
    tagStatus status{};
    t.GetStatus(&status);
    t.SetStatus(&status);
    t.SetHitRate(0.5);
    moved("searches, level moves and counters", 0);

    tagShape shape;
    std::vector<const NodZALT*> kept;
    ASSERT_EQ(t.GetShape(shape, &kept), 1);
    std::vector<NodZALT*> keys;
    for (const NodZALT* key : kept)
        keys.push_back(key->Clone());
    ASSERT_EQ(t.Rebuild(shape, keys.data(), unsigned(keys.size())), 1);
    EXPECT_GT(t.ChangeStamp(), last) << "a rebuild";
    last = t.ChangeStamp();
    ZALT& other = Tree(2, Ascending(1, 5));
    ASSERT_EQ(t.Assign(other), 1);
    EXPECT_GT(t.ChangeStamp(), last) << "an assignment";
    last = t.ChangeStamp();
    ASSERT_EQ(t.Void(), 1);
    EXPECT_GT(t.ChangeStamp(), last) << "Void";
}

// A tree made where another one was never shows a stamp that one had.
TEST_P(ChangeStamp, NamesOneTreeForTheWholeProcess) {
    std::set<std::uint64_t> seen;
    for (int round = 0; round < 3; ++round) {
        ZALT& t = Tree(1);
        EXPECT_TRUE(seen.insert(t.ChangeStamp()).second);
        for (int v = 1; v <= 10; ++v) {
            InsertAll(t, {v});
            EXPECT_TRUE(seen.insert(t.ChangeStamp()).second);
        }
        trees.clear();
    }
}

// Reads, at every step, each page the step names, and checks it against the tree's own levels.
class PageReader : public StepSinkZALT {
public:
    void OnStepZALT(const ZALT& tree, const tagStepZALT& step) override {
        const auto levels = tree.PageLevels();
        for (const std::uintptr_t id : {step.page, step.other, step.parent}) {
            if (id == 0) continue;
            tagStepPageZALT page;
            const bool gone =
                ((step.kind == stepMerge || step.kind == stepLeafMerge) && id == step.other) ||
                (step.kind == stepRootShrink && id == step.page);
            ASSERT_EQ(tree.ReadStepPage(id, page), gone ? 0 : 1) << StepName(step.kind);
            if (gone) {
                read.erase(id);
                continue;
            }
            Expect(levels, page);
            // The walk a store without a way to find its pages falls back on reads the same.
            tagStepPageZALT walked;
            ASSERT_EQ(ZaltAccess::Store(tree).PagImpl::ReadPage(id, walked), 1);
            EXPECT_EQ(walked.keys, page.keys);
            EXPECT_EQ(walked.children, page.children);
            EXPECT_EQ(walked.root, page.root);
            read[id] = page;
        }
        tagStepPageZALT unnamed;
        EXPECT_EQ(tree.ReadStepPage(0, unnamed), 0);
        if (!levels.empty() && !levels.back().empty()) {
            const std::uintptr_t leaf = levels.back().front().id;
            if (leaf != step.page && leaf != step.other && leaf != step.parent) {
                EXPECT_EQ(tree.ReadStepPage(leaf, unnamed), 0) << "a page the step does not name";
            }
        }
        ++steps;
    }

    // The page as the levels hold it: its keys, its children's identities, whether it is the root.
    static void Expect(const std::vector<std::vector<tagLevelPageZALT>>& levels,
                       const tagStepPageZALT& page) {
        for (std::size_t l = 0; l < levels.size(); ++l) {
            std::size_t child = 0;
            for (std::size_t p = 0; p < levels[l].size(); ++p) {
                const tagLevelPageZALT& at = levels[l][p];
                const std::size_t children = l + 1 < levels.size() ? at.keys.size() + 1 : 0;
                if (at.id == page.id) {
                    EXPECT_EQ(page.keys, at.keys);
                    EXPECT_EQ(page.root, l == 0 ? 1 : 0);
                    ASSERT_EQ(page.children.size(), children);
                    for (std::size_t c = 0; c < children; ++c)
                        EXPECT_EQ(page.children[c], levels[l + 1][child + c].id);
                    return;
                }
                child += children;
            }
        }
        ADD_FAILURE() << "page " << page.id << " is not in the tree";
    }

    std::map<std::uintptr_t, tagStepPageZALT> read; // the last read of each page still there
    int steps = 0;
};

// Over random operations on `t`: every page read is the tree's, and once the operation is over
// each page keeps the lasting identity its last read gave (the next operation's steps begin with
// it).
void ReadEveryStep(ZALT& t, unsigned seed) {
    std::mt19937 random(seed);
    PageReader reader;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int value = int(random() % 80);
        reader.read.clear();
        t.SetStepSink(&reader);
        if (random() % 3 == 0) {
            IntKey key(value);
            t.Extract(key);
        } else {
            InsertAll(t, {value});
        }
        t.SetStepSink(nullptr);
        std::map<std::uintptr_t, std::vector<const NodZALT*>> after;
        for (const auto& level : t.PageLevels())
            for (const tagLevelPageZALT& page : level)
                after[page.id] = page.keys;
        for (const auto& [id, page] : reader.read) {
            const auto found = after.find(page.lasting);
            ASSERT_NE(found, after.end()) << "page " << id << " lasting as " << page.lasting;
            EXPECT_EQ(found->second, page.keys);
        }
    }
    EXPECT_GT(reader.steps, 1000);
    EXPECT_SOUND(t);
}

class StepPages : public EachStore {};
FOR_EACH_STORE(StepPages);

TEST_P(StepPages, ReadAsTheTreeHoldsThemWithTheirLastingIdentities) {
    for (unsigned order : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "order " << order);
        ReadEveryStep(Tree(order), order);
    }
}

// The forms' own steps name their pages alike; a leaf merge's right leaf is gone.
class FormStepPages : public FormTest {};

TEST_F(FormStepPages, ReadAsTheTreeHoldsThemWithTheirLastingIdentities) {
    const std::pair<int, unsigned> forms[] = {
        {formMinDegree, 2}, {formMinDegree, 3}, {formBPlus, 1}, {formBPlus, 2}};
    for (const auto& [form, order] : forms) {
        SCOPED_TRACE(testing::Message() << FormLabel(form) << " order " << order);
        ReadEveryStep(FormTree(form, order), order);
    }
}

TEST_P(StepPages, NoneOutsideAReport) {
    ZALT& t = Tree(2, Ascending(1, 10));
    const std::uintptr_t root = t.PageLevels().front().front().id;
    tagStepPageZALT page;
    page.id = 7;
    EXPECT_EQ(t.ReadStepPage(root, page), 0);
    EXPECT_EQ(page.id, 7u) << "untouched";
}

} // namespace

namespace {

// A search that the finger key itself answers reports the page holding the key, found from the
// root by the key's order: in a leaf, and in the root when the key moved up as a middle key.
class FingerFound : public EachStore {};
FOR_EACH_STORE(FingerFound);

TEST_P(FingerFound, NamesThePageHoldingTheKey) {
    struct Case {
        unsigned order;
        std::vector<int> keys; // the last one is the finger key
    };
    for (const Case& c : {Case{2, Ascending(1, 40)}, Case{1, {1, 3, 2}}, Case{1, {10, 30, 20, 5, 25}}}) {
        trees.clear();
        ZALT& t = Tree(c.order, c.keys);
        StepLog log;
        t.SetStepSink(&log);
        IntKey key(c.keys.back());
        ASSERT_EQ(t.Search(key), 1);
        t.SetStepSink(nullptr);
        ASSERT_GE(log.steps.size(), 2u);
        ASSERT_EQ(log.steps[0].kind, stepFinger);
        ASSERT_EQ(log.steps[0].hit, 1);
        const tagStepZALT& found = log.steps[1];
        ASSERT_EQ(found.kind, stepFound);
        bool held = false;
        for (const auto& level : t.PageLevels())
            for (const tagLevelPageZALT& page : level)
                if (page.id == found.page) {
                    ASSERT_GE(found.pos, 1u);
                    ASSERT_LE(found.pos, page.keys.size());
                    EXPECT_EQ(ValueOf(page.keys[found.pos - 1]), c.keys.back());
                    held = true;
                }
        EXPECT_TRUE(held) << "the found step names a page of the tree";
    }
}

} // namespace
