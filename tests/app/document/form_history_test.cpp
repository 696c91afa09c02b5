// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree history of the min-degree and B+ forms: random sequences of changes undone one by one
// give back every earlier tree exactly (every page, a B+ tree's separators and chain included,
// with the counters and hit rate), redone give the last one, and a replayed change gives the
// tree back.
#include "doc_fixtures.h"
#include "document/history_keys.h"
#include "history/tree_history.h"
#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>

namespace {

using history::ChangeKind;
using history::MoveResult;
using history::Origin;
using history::TreeHistory;

// Everything of a tree that undo gives back: its page list (keys as values) and figures.
struct Picture {
    tagPagesZALT pages;
    std::vector<std::uint32_t> keys;
    tagStatus status{};
    double hitRate = 0;

    static Picture Of(const ZALT& t) {
        Picture p;
        std::vector<const NodZALT*> keys;
        t.GetPages(p.pages, keys);
        for (const NodZALT* k : keys)
            p.keys.push_back(static_cast<const CNodInt*>(k)->m_dwValue);
        t.GetStatus(&p.status);
        p.hitRate = t.CacheHitRate();
        return p;
    }
};

void ExpectSame(const ZALT& t, const Picture& want) {
    const Picture got = Picture::Of(t);
    EXPECT_EQ(got.pages.shape.levels, want.pages.shape.levels);
    EXPECT_EQ(got.pages.shape.sizes, want.pages.shape.sizes);
    EXPECT_EQ(got.pages.chain, want.pages.chain);
    EXPECT_EQ(got.keys, want.keys) << "every page's keys, separators included";
    EXPECT_EQ(std::memcmp(&got.status, &want.status, sizeof(tagStatus)), 0) << "counters";
    EXPECT_EQ(got.hitRate, want.hitRate);
    EXPECT_TRUE(t.Verify().empty());
}

struct FormCase {
    int form;
    unsigned ord;
    bool words; // keys kept as words, as integer documents keep them, else as copies
};

std::string CaseName(const ::testing::TestParamInfo<FormCase>& info) {
    return std::string(info.param.form == formBPlus ? "BPlus" : "MinDegree") +
           std::to_string(info.param.ord) + (info.param.words ? "Words" : "Copies");
}

class FormSequences : public ::testing::TestWithParam<FormCase> {
protected:
    void SetUp() override {
        tree.emplace(GetParam().ord, kPointers, GetParam().form);
        ASSERT_EQ(tree->Form(), GetParam().form);
        history.emplace(*tree);
        history->SetKeyWords(GetParam().words ? HistoryWordsFor(NOD_INT) : nullptr);
    }

    // One change of `values`, inserted or extracted as the document's commands make it.
    bool Change(TreeOp op, const std::vector<std::uint32_t>& values) {
        history->Begin(ChangeKind{op, values.size() > 1 ? Origin::random : Origin::typed});
        for (std::uint32_t v : values) {
            history->NoteDrawn();
            if (op == TreeOp::insert) {
                auto* key = new CNodInt(v);
                if (tree->Insert(key))
                    history->Note(*key);
                else
                    delete key;
            } else {
                CNodInt key(v);
                if (tree->Extract(key)) history->Note(key);
            }
        }
        return history->Commit() != 0;
    }

    std::optional<ZALT> tree;
    std::optional<TreeHistory> history;
};

// 200 commands over keys 1 to 120, inserts meeting duplicates and extractions absent keys, so
// that a B+ tree's separators come to name keys it no longer holds; searches move the figures.
TEST_P(FormSequences, UndoingEveryChangeGivesBackEveryTreeAndRedoingGivesTheLast) {
    std::mt19937 rng(GetParam().form * 100 + GetParam().ord);
    const auto values = [&](unsigned n) {
        std::vector<std::uint32_t> v;
        while (n-- > 0)
            v.push_back(std::uint32_t(rng() % 120 + 1));
        return v;
    };
    std::vector<Picture> points{Picture::Of(*tree)};
    for (int op = 0; op < 200; ++op) {
        const unsigned what = rng() % 6;
        bool changed = false;
        if (what < 2)
            changed = Change(TreeOp::insert, values(1));
        else if (what == 2)
            changed = Change(TreeOp::extract, values(1));
        else if (what == 3)
            changed = Change(TreeOp::insert, values(rng() % 25 + 1));
        else if (what == 4)
            changed = Change(TreeOp::extract, values(rng() % 25 + 1));
        else {
            CNodInt key(values(1).front());
            tree->Search(key);
        }
        if (changed)
            points.push_back(Picture::Of(*tree));
        else
            points.back() = Picture::Of(*tree);
        ASSERT_EQ(history->Changes() + 1, points.size());
    }
    EXPECT_GT(history->Checkpoints(), 1u) << "the rebuild starts from a later checkpoint too";

    for (unsigned p = history->Changes(); p-- > 0;) {
        SCOPED_TRACE(::testing::Message() << "undone to point " << p);
        ASSERT_EQ(history->Undo(), MoveResult::moved);
        ExpectSame(*tree, points[p]);
        if (HasFailure()) return;
    }
    for (unsigned p = 1; p <= history->Changes(); ++p) {
        SCOPED_TRACE(::testing::Message() << "redone to point " << p);
        ASSERT_EQ(history->Redo(), MoveResult::moved);
        ExpectSame(*tree, points[p]);
        if (HasFailure()) return;
    }
    for (unsigned p : {41u, 0u, history->Changes() - 2, history->Changes()}) {
        SCOPED_TRACE(::testing::Message() << "moved to point " << p);
        ASSERT_EQ(history->MoveTo(p), MoveResult::moved);
        ExpectSame(*tree, points[p]);
    }
    // A change shown again leaves the tree as it is.
    const Picture now = Picture::Of(*tree);
    unsigned watched = 0;
    const history::ChangeWatch watch = [&](ChangeKind, const NodZALT&) {
        ++watched;
        return std::shared_ptr<void>();
    };
    ASSERT_EQ(history->ReplayChange(history->Changes() / 2, watch), MoveResult::moved);
    EXPECT_GT(watched, 0u);
    ExpectSame(*tree, now);
}

INSTANTIATE_TEST_SUITE_P(, FormSequences,
                         ::testing::Values(FormCase{formMinDegree, 2, true},
                                           FormCase{formMinDegree, 3, false},
                                           FormCase{formBPlus, 1, true},
                                           FormCase{formBPlus, 1, false},
                                           FormCase{formBPlus, 3, true}),
                         CaseName);

} // namespace
