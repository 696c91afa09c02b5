// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Films of operations on real trees of both stores, for the playback tests: trees of integer
// keys, one operation filmed at a time, the pages of a tree and of a frame by key value, and
// runs of random operations in every store and order.
#pragma once

#include "document/heap_table.h"
#include "document/korvel_tree.h"
#include "nodes/nod_int.h"
#include "playback/operation_film.h"
#include "playback/tree_mirror.h"

#include <QList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace playback_test {

using playback::FilmTree;
using playback::OperationFilm;
using Pages = QList<QList<QList<quint32>>>; // levels of pages of key values

inline quint32 ValueOf(const NodZALT* key) {
    return static_cast<const CNodInt*>(key)->m_dwValue;
}

// The tree's pages by key value, level by level, from the engine itself.
inline Pages TreePages(const ZALT& tree) {
    Pages levels;
    for (const auto& level : tree.PageLevels()) {
        auto& row = levels.emplace_back();
        for (const auto& page : level) {
            auto& keys = row.emplace_back();
            for (const NodZALT* key : page.keys)
                keys.append(ValueOf(key));
        }
    }
    return levels;
}

inline Pages FramePages(const OperationFilm& film, const FilmTree& frame) {
    Pages levels;
    for (const auto& level : frame.levels) {
        auto& row = levels.emplace_back();
        for (const playback::FilmPage* page : level) {
            auto& keys = row.emplace_back();
            for (int number : page->keys)
                keys.append(ValueOf(film.Key(number)));
        }
    }
    return levels;
}

class FilmOfTree : public ::testing::Test {
protected:
    void SetUp() override { storage_ = std::make_unique<HeapTableStorage>(); }
    void TearDown() override {
        trees_.clear();
        HeapTableStorage::ReleaseUnusedHeaps();
        storage_.reset();
    }
    CKorvelTree& Tree(unsigned order, int type, const std::vector<quint32>& values = {}) {
        if (type == 0) {
            EXPECT_EQ(HeapPag::PrepareHeap(HeapPag::MaxCells), 1);
        }
        trees_.push_back(std::make_unique<CKorvelTree>());
        CKorvelTree& tree = *trees_.back();
        EXPECT_EQ(tree.SettleToBe(order, type), 1);
        for (quint32 v : values)
            EXPECT_EQ(tree.Insert(new CNodInt(v)), 1) << v;
        return tree;
    }
    // A pointer tree of FormZALT `form` (its order a min-degree tree's t) holding `values`.
    CKorvelTree& FormTree(int form, unsigned order, const std::vector<quint32>& values = {}) {
        trees_.push_back(std::make_unique<CKorvelTree>());
        CKorvelTree& tree = *trees_.back();
        EXPECT_EQ(tree.SettleToBe(order, 1, form), 1);
        for (quint32 v : values)
            EXPECT_EQ(tree.Insert(new CNodInt(v)), 1) << v;
        return tree;
    }
    // Runs one operation with a recorder set; the film it made. `also` hears every step too,
    // after the recorder.
    static std::unique_ptr<OperationFilm> Film(CKorvelTree& tree, TreeOp op, quint32 value,
                                               StepSinkZALT* also = nullptr) {
        return std::move(Films(tree, op, value, {nullptr}, also).front());
    }
    // Runs one operation with one recorder for each place a tree mirror is kept in `kept` (null:
    // none, the tree read whole), all hearing every step in that order; their films.
    static std::vector<std::unique_ptr<OperationFilm>>
    Films(CKorvelTree& tree, TreeOp op, quint32 value,
          const std::vector<std::shared_ptr<playback::TreeMirror>*>& kept,
          StepSinkZALT* also = nullptr) {
        auto* key = new CNodInt(value);
        std::vector<std::unique_ptr<playback::FilmRecorder>> recorders;
        for (std::shared_ptr<playback::TreeMirror>* mirror : kept)
            recorders.push_back(std::make_unique<playback::FilmRecorder>(op, tree, *key, mirror));
        struct Tee : StepSinkZALT {
            void OnStepZALT(const ZALT& t, const tagStepZALT& step) override {
                for (StepSinkZALT* sink : sinks)
                    sink->OnStepZALT(t, step);
            }
            std::vector<StepSinkZALT*> sinks;
        } tee;
        for (const auto& recorder : recorders)
            tee.sinks.push_back(recorder.get());
        if (also) tee.sinks.push_back(also);
        tree.SetStepSink(&tee);
        bool owned = false;
        if (op == TreeOp::insert)
            owned = tree.Insert(key) != 0;
        else if (op == TreeOp::extract)
            tree.Extract(key);
        else
            tree.Search(key);
        tree.SetStepSink(nullptr);
        std::vector<std::unique_ptr<OperationFilm>> films;
        for (const auto& recorder : recorders)
            films.push_back(recorder->Take());
        if (!owned) delete key; // the films keep copies of their own
        return films;
    }
    // `rounds` random operations on keys 1 to `range` in a tree of each store and each order,
    // every one filmed and handed to `check` with the tree after it.
    void RandomFilms(int rounds, quint32 range,
                     const std::function<void(const OperationFilm&, const CKorvelTree&)>& check,
                     std::initializer_list<unsigned> orders = {1, 2, 3, 5}) {
        for (int type : {0, 1})
            for (unsigned order : orders) {
                SCOPED_TRACE(testing::Message()
                             << (type ? "Pointers" : "Cursors") << " order " << order);
                randomRounds(Tree(order, type), order * 10 + unsigned(type), rounds, range, check);
            }
    }

    // As RandomFilms, in trees of the min-degree form (t = 2, 3) and the B+ form (n = 1, 2).
    void
    RandomFormFilms(int rounds, quint32 range,
                    const std::function<void(const OperationFilm&, const CKorvelTree&)>& check) {
        const std::pair<int, unsigned> forms[] = {
            {formMinDegree, 2}, {formMinDegree, 3}, {formBPlus, 1}, {formBPlus, 2}};
        for (const auto& [form, order] : forms) {
            SCOPED_TRACE(testing::Message() << "form " << form << " order " << order);
            randomRounds(FormTree(form, order), order * 10 + unsigned(form), rounds, range, check);
        }
    }
    // `rounds` random operations on `tree`, seeded with `seed`.
    static void
    randomRounds(CKorvelTree& tree, unsigned seed, int rounds, quint32 range,
                 const std::function<void(const OperationFilm&, const CKorvelTree&)>& check) {
        std::mt19937 random(seed);
        for (int round = 0; round < rounds; ++round) {
            const quint32 value = 1 + random() % range;
            const unsigned what = random() % 3;
            const TreeOp op = what == 0   ? TreeOp::insert
                              : what == 1 ? TreeOp::extract
                                          : TreeOp::search;
            SCOPED_TRACE(testing::Message() << "round " << round);
            check(*Film(tree, op, value), tree);
        }
    }

    std::unique_ptr<HeapTableStorage> storage_;
    std::vector<std::unique_ptr<CKorvelTree>> trees_;
};

} // namespace playback_test
