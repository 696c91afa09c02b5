// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The document's Undo and Redo: the items name the change, the modified flag follows the saved
// point, a locked tree refuses them with the lock's message, and every editing command that
// changes keys is one change of the history.
#include "dialog_scripts.h"
#include "doc_fixtures.h"

#include "history/tree_history.h"
#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace doc_test;
using testing_seam::PositiveNumber;
using testing_seam::RandomNodes;
using testing_seam::ScriptedSeam;

namespace {

class HistoryCommands : public ::testing::Test {
protected:
    void SetUp() override {
        DropUnusedHeaps();
        doc = MakeDoc(1, kPointers, NOD_INT);
    }
    void TearDown() override { doc.reset(); }

    // Insert with the value given, as after a question of Extract or Search.
    void Insert(std::uint32_t v) {
        // The cast holds because the fixture's document has integer keys. With m_bAsk at 0 the
        // command takes this value without opening a dialog, for which no script is queued.
        static_cast<CNodInt*>(doc->m_pNod)->m_dwValue = v;
        doc->m_bAsk = 0;
        doc->OnCmdMsg(cmd::ID_BTREE_INSERT);
    }
    // The result is a snapshot of text and state, so it has to be fetched again after each
    // command.
    CCmdUI Update(int id) {
        CCmdUI ui(id);
        EXPECT_TRUE(doc->OnUpdateCmdUI(ui));
        return ui;
    }
    void Save() {
        ASSERT_TRUE(doc->OnSaveDocument(dir.filePath("t.btr")));
        EXPECT_FALSE(doc->IsModified());
    }

    ScriptedSeam seam;
    QTemporaryDir dir;
    std::unique_ptr<CKorvelDoc> doc;
};

TEST_F(HistoryCommands, TheModifiedFlagFollowsTheSavedPoint) {
    for (std::uint32_t v : {4, 2, 6})
        Insert(v);
    EXPECT_TRUE(doc->IsModified());
    // Three inserts put the saved point at 3. One undo leaves it (keys 2 and 4) and one redo
    // returns to it, which clears the modified flag without another save.
    Save();
    doc->OnCmdMsg(cmd::ID_EDIT_UNDO);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Keys(*doc), (QStringList{"2", "4"}));
    doc->OnCmdMsg(cmd::ID_EDIT_REDO);
    EXPECT_FALSE(doc->IsModified()) << "back at the saved point";
    doc->OnCmdMsg(cmd::ID_EDIT_UNDO);
    doc->OnCmdMsg(cmd::ID_EDIT_UNDO);
    doc->OnCmdMsg(cmd::ID_EDIT_UNDO);
    EXPECT_TRUE(Keys(*doc).isEmpty());
    EXPECT_TRUE(doc->IsModified());
    doc->OnCmdMsg(cmd::ID_EDIT_REDO_SECOND_KEY);
    EXPECT_EQ(Keys(*doc), (QStringList{"4"}));
    // A new change where the saved point could still be redone drops it.
    Insert(9);
    doc->OnCmdMsg(cmd::ID_EDIT_UNDO);
    EXPECT_TRUE(doc->IsModified());
    // -1 means there is no saved point. Had it stayed at 3, three new inserts from the empty tree
    // would reach that number with other keys and pass for saved.
    EXPECT_EQ(doc->History().Saved(), -1);
    EXPECT_TRUE(seam.Messages().empty());
}

TEST_F(HistoryCommands, TheItemsNameTheChangeTheyWouldTakeBackOrDoAgain) {
    CCmdUI undo = Update(cmd::ID_EDIT_UNDO);
    EXPECT_EQ(undo.m_strText, "&Undo\tCtrl+Z");
    EXPECT_FALSE(undo.m_bEnabled);
    Insert(42);
    seam.ExpectModal(PositiveNumber("42"));
    doc->OnCmdMsg(cmd::ID_BTREE_EXTRACT);
    undo = Update(cmd::ID_EDIT_UNDO);
    EXPECT_EQ(undo.m_strText, "&Undo Extract 42\tCtrl+Z");
    EXPECT_TRUE(undo.m_bEnabled);
    doc->OnCmdMsg(cmd::ID_EDIT_UNDO);
    EXPECT_EQ(Update(cmd::ID_EDIT_REDO).m_strText, "&Redo Extract 42\tCtrl+Y");
    EXPECT_EQ(Update(cmd::ID_EDIT_UNDO).m_strText, "&Undo Insert 42\tCtrl+Z");

    // A random run of 20 values between 1 and 5: one change, named by the values drawn.
    seam.SetShift(true);
    seam.ExpectModal(RandomNodes("20", 1039));
    seam.ExpectModal(PositiveNumber("1"));
    seam.ExpectModal(PositiveNumber("5"));
    doc->OnCmdMsg(cmd::ID_BTREE_INSERT);
    seam.SetShift(false);
    EXPECT_EQ(Update(cmd::ID_EDIT_UNDO).m_strText, "&Undo Random Insert of 20 keys\tCtrl+Z");
    EXPECT_FALSE(Update(cmd::ID_EDIT_REDO).m_bEnabled);
    doc->OnCmdMsg(cmd::ID_EDIT_UNDO);
    EXPECT_EQ(Keys(*doc), (QStringList{"42"}));
}

// The finger comes back with the pages: after Undo, Redo and a jump the key inserted last is found
// by the finger, which keeps a hit rate of 1.0 exactly (a search from the root would lower it).
// Point 100 holds a checkpoint, so arriving there replays nothing that would set the finger.
TEST_F(HistoryCommands, AfterEachMoveTheKeyInsertedLastIsAFingerHit) {
    for (std::uint32_t v = 1; v <= history::TreeHistory::kCheckpointChanges + 1; ++v)
        Insert(v);
    const struct {
        const char* name;
        int command;       // the move, or 0 for a jump to `point`
        unsigned point;
        std::uint32_t last; // the key inserted last at the point arrived at
    } moves[] = {
        {"undo", cmd::ID_EDIT_UNDO, 0, 100},
        {"redo", cmd::ID_EDIT_REDO, 0, 101},
        {"jump", 0, 100, 100},
        {"jump back", 0, 101, 101},
        {"jump to the first", 0, 1, 1},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        if (move.command)
            doc->OnCmdMsg(move.command);
        else
            doc->MoveInHistory(move.point);
        tagStatus before{};
        doc->m_pTree->GetStatus(&before);
        ASSERT_EQ(doc->m_pTree->CacheHitRate(), 1.0);
        CNodInt last(move.last);
        EXPECT_TRUE(doc->m_pTree->Search(last));
        tagStatus after{};
        doc->m_pTree->GetStatus(&after);
        EXPECT_EQ(after.hit_searches, before.hit_searches + 1);
        EXPECT_EQ(doc->m_pTree->CacheHitRate(), 1.0) << "a finger hit";
    }
}

TEST_F(HistoryCommands, ALockedTreeRefusesUndoAndRedoWithTheLocksMessage) {
    Insert(1);
    Insert(2);
    // Leaves one step to undo and one to redo, so both refusals below come from the lock and not
    // from an empty history.
    doc->OnCmdMsg(cmd::ID_EDIT_UNDO);
    doc->m_pTree->Lock();
    doc->OnCmdMsg(cmd::ID_EDIT_UNDO);
    doc->OnCmdMsg(cmd::ID_EDIT_REDO);
    ASSERT_EQ(seam.Messages().size(), 2u);
    for (const auto& m : seam.Messages()) {
        EXPECT_EQ(m.text, CKorvelDoc::MsgTreeLocked());
        EXPECT_EQ(m.caption, "Secure");
    }
    EXPECT_TRUE(doc->m_pTree->IsLocked()) << "undo never opens a lock";
    EXPECT_EQ(Keys(*doc), (QStringList{"1"}));
    // Neither refused command may move the position: it stays at point 1, after the insert of 1.
    EXPECT_EQ(doc->History().Current(), 1u);
    doc->m_pTree->Unlock();
}

} // namespace
