// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A cursor tree's film names, step by step, the heap cells the step took from the free list and
// gave back to it: checked against the heap itself, looked at after every step.
#include "film_fixture.h"

#include <random>
#include <set>

namespace {

using namespace playback_test;
using playback::OperationFilm;

// The free cells of the tree's heap after every step, as the heap shows them.
struct FreeCellsAfterEachStep : StepSinkZALT {
    explicit FreeCellsAfterEachStep(const ZALT& tree) : before(freeCells(tree)) {}
    void OnStepZALT(const ZALT& tree, const tagStepZALT&) override {
        after.push_back(freeCells(tree));
    }
    static std::set<std::uint32_t> freeCells(const ZALT& tree) {
        tagHeapLookZALT look;
        EXPECT_EQ(tree.PageHeap()->Look(look), 1);
        std::set<std::uint32_t> cells;
        for (std::uint32_t c = 0; c < look.cells.size(); ++c)
            if (look.cells[c].role == cellFree) cells.insert(c);
        return cells;
    }
    std::set<std::uint32_t> before;
    std::vector<std::set<std::uint32_t>> after;
};

class FilmCells : public FilmOfTree {};

TEST_F(FilmCells, EachStepNamesTheCellsItTookOrGaveBack) {
    for (unsigned order : {1u, 2u}) {
        SCOPED_TRACE(testing::Message() << "order " << order);
        // A small heap, so that looking at every cell after every step stays quick.
        ASSERT_EQ(HeapPag::PrepareHeap(600), 1);
        CKorvelTree tree;
        ASSERT_EQ(tree.SettleToBe(order, 0), 1);
        std::mt19937 random(order);
        int named = 0;
        for (int round = 0; round < 300; ++round) {
            const quint32 value = 1 + random() % 60;
            const TreeOp op = random() % 2 ? TreeOp::insert : TreeOp::extract;
            FreeCellsAfterEachStep heap(tree);
            const std::unique_ptr<OperationFilm> film = Film(tree, op, value, &heap);
            std::set<std::uint32_t> was = heap.before;
            for (std::size_t step = 0; step < heap.after.size(); ++step) {
                std::set<std::uint32_t> taken, given;
                for (const auto& change : film->CellsOfStep(int(step)))
                    (change.taken ? taken : given).insert(change.cell);
                const std::set<std::uint32_t>& now = heap.after[step];
                std::set<std::uint32_t> reallyTaken, reallyGiven;
                for (std::uint32_t c : was)
                    if (!now.contains(c)) reallyTaken.insert(c);
                for (std::uint32_t c : now)
                    if (!was.contains(c)) reallyGiven.insert(c);
                EXPECT_EQ(taken, reallyTaken) << "round " << round << ", step " << step;
                EXPECT_EQ(given, reallyGiven) << "round " << round << ", step " << step;
                named += int(taken.size() + given.size());
                was = now;
            }
        }
        EXPECT_GT(named, 100) << "the runs took and gave back cells";
    }
}

TEST_F(FilmCells, APointerTreesFilmNamesNoCell) {
    CKorvelTree& tree = Tree(1, 1, {1, 2, 3});
    const std::unique_ptr<OperationFilm> film = Film(tree, TreeOp::insert, 4);
    for (int step = 0; step < int(film->Steps().size()); ++step)
        EXPECT_TRUE(film->CellsOfStep(step).empty());
}

} // namespace
