// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The History window's model following its history: after every kind of change of the history
// its rows read exactly as the rows of a model made afresh from it, and a new change or a move
// reports one row, never the whole list.
#include "history/tree_history.h"
#include "nodes/nod_int.h"
#include "shell/history_model.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Keeps one HistoryModel on a history while the history changes, and checks what Sync makes of it.
// Insert plays a typed command against the bare tree in the order Begin, NoteDrawn, the tree's own
// insert, Note, Commit; the model is brought up to date only when Sync is called. One test
// compares the rows with those of a new model after each step, the other counts the signals that
// views would receive.
class HistoryModelTest : public ::testing::Test {
protected:
    HistoryModelTest() : history(tree) { model.SetHistory(&history); }
    // The body runs before the members are destroyed, so the tree is emptied while the history
    // over it still exists.
    ~HistoryModelTest() override { tree.Void(); }

    void Insert(std::uint32_t value) {
        history.Begin({TreeOp::insert, history::Origin::typed});
        history.NoteDrawn();
        auto* key = new CNodInt(value);
        // The tree takes the key when it accepts it. A duplicate is refused: it is deleted here
        // and never noted, yet Commit still closes what Begin opened.
        if (tree.Insert(key))
            history.Note(*key);
        else
            delete key;
        history.Commit();
    }

    // The rows the model shows after Sync, against a model made afresh: every cell of every role.
    void ExpectSameAsFresh(const char* after) {
        model.Sync();
        // The new model has followed nothing and builds its rows from the history as it stands,
        // which makes it the measure for the one kept in step.
        HistoryModel fresh;
        fresh.SetHistory(&history);
        // One row more than the changes, for Start. A failure leaves only this helper, so the
        // later steps of the test still run.
        ASSERT_EQ(model.rowCount(), int(history.Changes()) + 1) << after;
        ASSERT_EQ(model.rowCount(), fresh.rowCount()) << after;
        for (int row = 0; row < fresh.rowCount(); ++row)
            for (int column = 0; column < HistoryModel::colCount; ++column)
                for (int role : {int(Qt::DisplayRole), int(Qt::FontRole), int(Qt::ToolTipRole),
                                 HistoryModel::PointRole})
                    ASSERT_EQ(model.index(row, column).data(role),
                              fresh.index(row, column).data(role))
                        << after << ": row " << row << ", column " << column << ", role " << role;
    }

    // The order matters: the history is built on the tree and the model is given the history, so
    // each must outlive the next.
    ZALT tree{1, 1};
    history::TreeHistory history;
    HistoryModel model;
};

TEST_F(HistoryModelTest, RowsReadAsAFreshModelsAfterEveryKindOfChange) {
    struct Step {
        const char* what;
        std::function<void()> make;
    };
    // The steps build on one another. Twelve changes, one undone, then a move to point 4 leave
    // eight to redo; inserting 5 replaces those eight, leaving five changes, and inserting 5 again
    // adds none.
    const std::vector<Step> steps = {
        {"changes",
         [&] {
             for (std::uint32_t v = 1; v <= 12; ++v)
                 Insert(v * 10);
         }},
        {"saved", [&] { history.MarkSaved(); }},
        {"undo", [&] { history.Undo(); }},
        {"a move back", [&] { history.MoveTo(4); }},
        {"a change replacing the redo ones", [&] { Insert(5); }},
        {"a duplicate, no change", [&] { Insert(5); }},
        {"a search at the point",
         [&] {
             CNodInt probe(10);
             tree.Search(probe);
             history.Undo();
         }},
        {"the oldest dropped",
         [&] {
             // The new values start at 1001, clear of the earlier ones, so each is a change. Fewer
             // than before + 1150 afterwards proves that the oldest were dropped, which is the
             // case this step is for.
             const unsigned before = history.Changes();
             for (std::uint32_t v = 1; v <= 1150; ++v)
                 Insert(1000 + v);
             EXPECT_LT(history.Changes(), before + 1150) << "the limit dropped changes";
         }},
        {"a move to the new start", [&] { history.MoveTo(0); }},
        {"a restart", [&] { history.Restart(); }},
        {"a change after the restart", [&] { Insert(7); }},
    };
    for (const Step& step : steps) {
        step.make();
        ExpectSameAsFresh(step.what);
    }
}

TEST_F(HistoryModelTest, AChangeOrAMoveReportsItsOwnRowsOnly) {
    for (std::uint32_t v = 1; v <= 30; ++v)
        Insert(v);
    // Synced before the spies are attached, so the first thirty changes are not counted.
    model.Sync();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    Insert(100);
    model.Sync();
    ASSERT_EQ(inserted.size(), 1);
    // Thirty changes fill rows 0 to 30 with Start, so the next one is row 31. Arguments 1 and 2 of
    // the signal are the first and last row.
    EXPECT_EQ(inserted[0][1].toInt(), 31);
    EXPECT_EQ(inserted[0][2].toInt(), 31) << "one row";
    EXPECT_TRUE(removed.isEmpty());

    changed.clear();
    history.Undo();
    model.Sync();
    EXPECT_EQ(inserted.size(), 1) << "a move adds no row";
    EXPECT_TRUE(removed.isEmpty());
    for (const QList<QVariant>& rows : changed)
        EXPECT_EQ(rows[0].toModelIndex().row(), rows[1].toModelIndex().row()) << "one row each";
    EXPECT_LE(changed.size(), 7);
    EXPECT_TRUE(reset.isEmpty());

    // The change that takes the history past its limit drops the oldest block from the front.
    Insert(200);
    // Each pass must add a change or the loop would not end; the value grows with the count, so it
    // is new every time. It stops one change short of the drop, which Insert(300) then sets off.
    while (history.Changes() < history.Limit() + history::TreeHistory::kCheckpointChanges - 1)
        Insert(1000 + history.Changes());
    model.Sync();
    inserted.clear();
    removed.clear();
    Insert(300);
    model.Sync();
    ASSERT_EQ(removed.size(), 1);
    // Row 0 is Start and stays; the dropped block is the kCheckpointChanges rows after it, which
    // leaves Limit() changes.
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), int(history::TreeHistory::kCheckpointChanges));
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), inserted[0][2].toInt()) << "one row";
    EXPECT_TRUE(reset.isEmpty());
}

} // namespace
