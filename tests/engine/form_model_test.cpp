// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The min-degree and B+ forms against the independent models of form_model.h: seeded random runs
// of insertions, extractions and searches (duplicates and absent keys among them) over degrees
// 2..4 and orders 1..4. After every operation the tree has the model's pages, counts and
// counters, passes the validator, and a tree built from its page list is the same tree.
#include "form_fixture.h"
#include "form_model.h"
#include "step_recorder.h"

#include <random>
#include <set>

namespace {

using namespace form_model;

struct ModelCase {
    int form;
    unsigned ord;
};

class FormModel : public FormTest, public ::testing::WithParamInterface<ModelCase> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (GetParam().form == formMinDegree)
            model = std::make_unique<DegModel>(GetParam().ord);
        else
            model = std::make_unique<PlusModel>(GetParam().ord);
    }

    void ExpectLikeModel(const ZALT& t, const std::set<int>& keys) {
        ASSERT_EQ(LevelsText(t), model->Text());
        EXPECT_EQ(t.Card(), keys.size());
        EXPECT_EQ(t.NoPages(), model->Pages());
        EXPECT_EQ(t.NoLevels(), model->Levels());
        const ModelCounts& c = model->counts;
        EXPECT_EQ(Restructures(t), std::to_string(c.splits) + " " + std::to_string(c.merges) + " " +
                                       std::to_string(c.leftBorrows) + " " +
                                       std::to_string(c.rightBorrows));
        EXPECT_EQ(ValueOf(t.Min()), keys.empty() ? -1 : *keys.begin());
        EXPECT_EQ(ValueOf(t.Max()), keys.empty() ? -1 : *keys.rbegin());
        EXPECT_SOUND(t);
    }

    // PageLevels names each leaf's successor in the chain, and nothing else.
    static void ExpectChainInOrder(const ZALT& t) {
        const auto levels = t.PageLevels();
        for (std::size_t l = 0; l < levels.size(); ++l)
            for (std::size_t j = 0; j < levels[l].size(); ++j) {
                const bool chained = t.Form() == formBPlus && l + 1 == levels.size();
                const std::uintptr_t next =
                    chained && j + 1 < levels[l].size() ? levels[l][j + 1].id : 0;
                EXPECT_EQ(levels[l][j].next, next) << "level " << l << " page " << j;
            }
    }

    // `copy` is rebuilt from t's page list: the same pages, and copy's old keys come back in
    // the order its own page list gave them.
    static void ExpectRoundTrip(const ZALT& t, ZALT& copy) {
        tagPagesZALT list;
        std::vector<const NodZALT*> keys;
        ASSERT_EQ(t.GetPages(list, keys), 1);
        tagPagesZALT before;
        std::vector<const NodZALT*> beforeKeys;
        ASSERT_EQ(copy.GetPages(before, beforeKeys), 1);
        const std::vector<int> was = ValuesOf(beforeKeys);

        std::vector<NodZALT*> fresh = Clones(keys);
        std::vector<NodZALT*> old;
        ASSERT_EQ(copy.RebuildPages(list, fresh.data(), unsigned(fresh.size()), &old), 1);
        EXPECT_EQ(ValuesOf(old), was);
        DestroyAll(old);
        EXPECT_EQ(LevelsText(copy), LevelsText(t));
        EXPECT_EQ(copy.Card(), t.Card());
        EXPECT_EQ(copy.NoPages(), t.NoPages());
        EXPECT_EQ(copy.NoLevels(), t.NoLevels());
        EXPECT_SOUND(copy);

        tagPagesZALT again;
        std::vector<const NodZALT*> againKeys;
        copy.GetPages(again, againKeys);
        EXPECT_EQ(again.shape.sizes, list.shape.sizes);
        EXPECT_EQ(again.chain, list.chain);
        EXPECT_EQ(ValuesOf(againKeys), ValuesOf(keys));
    }

    std::unique_ptr<ModelTree> model;
};

TEST_P(FormModel, EveryOperationLeavesTheModelsTree) {
    const ModelCase c = GetParam();
    constexpr int Operations = 500;
    const int range = 40 + 40 * int(c.ord); // enough keys for three or four levels
    std::mt19937 rng(7000u + 10u * c.ord + unsigned(c.form));
    std::uniform_int_distribution<int> keyOf(0, range - 1);
    std::uniform_int_distribution<int> opOf(0, 99);

    ZALT& t = FormTree(c.form, c.ord);
    ZALT& copy = FormTree(c.form, c.ord);
    std::set<int> keys;
    unsigned inserts = 0, extracts = 0, hits = 0, misses = 0;
    for (int step = 0; step < Operations; ++step) {
        const int key = keyOf(rng);
        const int op = opOf(rng);
        if (op < 50) {
            const int inserted = InsertAll(t, {key});
            ASSERT_EQ(inserted, model->Insert(key) ? 1 : 0) << "insert " << key;
            keys.insert(key);
            inserts += unsigned(inserted);
        } else if (op < 80) {
            const int extracted = ExtractValue(t, key);
            ASSERT_EQ(extracted, model->Extract(key) ? 1 : 0) << "extract " << key;
            keys.erase(key);
            extracts += unsigned(extracted);
        } else {
            const int found = SearchFor(t, key);
            ASSERT_EQ(found, model->Contains(key) ? 1 : 0) << "search " << key;
            if (found)
                ++hits;
            else if (t.Card() != 0) // as in the classic form, an empty tree counts no search
                ++misses;
        }
        SCOPED_TRACE(::testing::Message() << "after step " << step << " (key " << key << ")");
        ASSERT_NO_FATAL_FAILURE(ExpectLikeModel(t, keys));
        ExpectChainInOrder(t);
        ASSERT_NO_FATAL_FAILURE(ExpectRoundTrip(t, copy));
    }
    tagStatus st{};
    ASSERT_EQ(t.GetStatus(&st), 1);
    EXPECT_EQ(st.inserts, inserts);
    EXPECT_EQ(st.extracts, extracts);
    EXPECT_EQ(st.hit_searches, hits);
    EXPECT_EQ(st.missed_searches, misses);
    EXPECT_GE(model->Levels(), 3u) << "the run should reach three levels";
}

std::vector<ModelCase> Cases() {
    std::vector<ModelCase> cases;
    for (unsigned t : {2u, 3u, 4u})
        cases.push_back({formMinDegree, t});
    for (unsigned n : {1u, 2u, 3u, 4u})
        cases.push_back({formBPlus, n});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, FormModel, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return std::string(FormLabel(info.param.form)) + std::to_string(info.param.ord);
});

} // namespace
