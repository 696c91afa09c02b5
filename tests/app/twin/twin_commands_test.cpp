// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands given in a twin's halves: refusals by one store, Undo and Redo of both, the
// double-click, Save, and the broken link.
#include "twin_fixture.h"

#include "command_ids.h"
#include "document/lockstep.h"
#include "history/tree_history.h"

#include <QFile>
#include <QTemporaryDir>

namespace twin_test {
namespace {

using testing_seam::PositiveNumber;

// The twin of an empty order-1 pointer tree on a page heap of `cells` cells, with `keys` given
// to both, each alone; how far the keys went is left to the test.
class FullHeapTest : public TwinTest {
protected:
    void Make(unsigned cells) {
        left = &Source(1, {});
        ASSERT_TRUE(HeapPag::PrepareHeap(cells));
        right = &TwinOf(*left, 3); // "&Current": the small heap
    }
    // The first of 1, 2, ... that the cursor half refused; 0 when none up to `last` was.
    std::uint32_t FillUntilRefused(std::uint32_t last) {
        for (std::uint32_t v = 1; v <= last; ++v) {
            KeyRun run({v});
            const twin::Twin::Inserted done = twin->Insert(run.keys, history::Origin::typed);
            if (done.results[twin::kRight][0] != CKorvelTree::inserted) return v;
        }
        return 0;
    }
    CKorvelDoc* left = nullptr;
    CKorvelDoc* right = nullptr;
};

TEST_F(FullHeapTest, AKeyTheCursorHeapHasNoRoomForGoesIntoThePointerTreeAlone) {
    Make(16);
    const std::uint32_t refused = FillUntilRefused(40);
    ASSERT_NE(refused, 0u) << "the small heap never filled";
    const Picture cursorsBefore = PictureOf(*right->m_pTree);

    seam.ExpectModal(PositiveNumber(QStringLiteral("100")));
    ASSERT_TRUE(left->OnCmdMsg(cmd::ID_BTREE_INSERT));
    const QString said = QStringLiteral("BTree2 (Cursors) refused 100: its page heap has no "
                                        "room for it.\nBTree1 (Pointers) took it.");
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_EQ(seam.Messages()[0].text, said);
    EXPECT_EQ(twin->Note(), said);
    // Each tree is as its store left it: the pointer tree holds every key (1 to `refused`, and
    // 100), the cursor tree stopped where its heap did.
    EXPECT_EQ(left->m_pTree->Card(), refused + 1);
    EXPECT_EQ(PictureOf(*right->m_pTree), cursorsBefore);
    EXPECT_TRUE(right->m_pTree->Verify().empty());
}

TEST_F(FullHeapTest, ARandomRunSaysHowManyKeysTheCursorHalfRefused) {
    Make(16);
    seam.SetShift(true);
    seam.ExpectModal(testing_seam::RandomNodes(QStringLiteral("30"), 1037));
    ASSERT_TRUE(right->OnCmdMsg(cmd::ID_BTREE_INSERT));
    const unsigned took = left->m_pTree->Card(); // random values: a duplicate is possible
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_EQ(seam.Messages()[0].text,
              QStringLiteral("BTree2 (Cursors) refused %1 of the 30 keys drawn: its page heap "
                             "ran out of room.")
                  .arg(took - right->m_pTree->Card()));
    EXPECT_GT(took, right->m_pTree->Card());
}

TEST_F(FullHeapTest, ATwinTooLargeForItsHeapSaysHowManyKeysItHolds) {
    Keys many;
    for (std::uint32_t v = 1; v <= 30; ++v)
        many.push_back(v);
    CKorvelDoc& source = Source(1, many);
    ASSERT_TRUE(HeapPag::PrepareHeap(16));
    CKorvelDoc& made = TwinOf(source, 3);
    EXPECT_EQ(note, QStringLiteral("BTree2 (Cursors) holds only %1 of the 30 keys: its page "
                                   "heap ran out of room.")
                        .arg(made.m_pTree->Card()));
    EXPECT_LT(made.m_pTree->Card(), 30u);
}

TEST_F(TwinTest, AKeyBothHoldIsRefusedWithTheUsualMessage) {
    CKorvelDoc& left = Source(2, {5, 9});
    TwinOf(left);
    seam.ExpectModal(PositiveNumber(QStringLiteral("9")));
    left.OnCmdMsg(cmd::ID_BTREE_INSERT);
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_EQ(seam.Messages()[0].text, QStringLiteral("Requested node already exists!"));
    EXPECT_TRUE(twin->Note().isEmpty());
}

TEST_F(TwinTest, UndoAndRedoMoveBothHalvesTogether) {
    CKorvelDoc& left = Source(1, {1, 2, 3, 4, 5, 6});
    CKorvelDoc& right = TwinOf(left);
    const Picture before[2] = {PictureOf(*left.m_pTree), PictureOf(*right.m_pTree)};
    KeyRun run({7, 8, 9, 10});
    twin->Insert(run.keys, history::Origin::random);
    const Picture after[2] = {PictureOf(*left.m_pTree), PictureOf(*right.m_pTree)};

    right.OnCmdMsg(cmd::ID_EDIT_UNDO); // given in either half
    EXPECT_EQ(PictureOf(*left.m_pTree), before[0]);
    EXPECT_EQ(PictureOf(*right.m_pTree), before[1]);
    left.OnCmdMsg(cmd::ID_EDIT_REDO);
    EXPECT_EQ(PictureOf(*left.m_pTree), after[0]);
    EXPECT_EQ(PictureOf(*right.m_pTree), after[1]);

    // Back to where the link began, and no further: the compared tree's own past is its own.
    left.OnCmdMsg(cmd::ID_EDIT_UNDO);
    CCmdUI undo(cmd::ID_EDIT_UNDO);
    ASSERT_TRUE(left.OnUpdateCmdUI(undo));
    EXPECT_FALSE(undo.m_bEnabled);
    EXPECT_EQ(undo.m_strText, QStringLiteral("&Undo in Both Trees\tCtrl+Z"));
}

TEST_F(TwinTest, AHalfMovedInItsOwnHistoryStartsTheJointHistoryAfresh) {
    CKorvelDoc& left = Source(1, {1, 2, 3});
    TwinOf(left);
    KeyRun first({4});
    KeyRun second({5});
    twin->Insert(first.keys, history::Origin::typed);
    twin->Insert(second.keys, history::Origin::typed);
    left.MoveInHistory(left.History().Current() - 1); // the History window
    EXPECT_FALSE(twin->CanUndo());
    EXPECT_FALSE(twin->CanRedo());
}

TEST_F(TwinTest, ADoubleClickInEitherHalfDeletesTheKeyFromBoth) {
    CKorvelDoc& left = Source(1, {1, 2, 3, 4, 5});
    CKorvelDoc& right = TwinOf(left);
    CNodInt probe(3);
    EXPECT_EQ(right.DeleteKey(probe), 1); // the view's double-click
    EXPECT_EQ(PictureOf(*left.m_pTree).keys, (Keys{1, 2, 4, 5}));
    EXPECT_EQ(PictureOf(*right.m_pTree).keys, (Keys{1, 2, 4, 5}));
    EXPECT_EQ(left.History().ChangeAt(left.History().Current() - 1).kind.origin,
              history::Origin::doubleClick);
    EXPECT_TRUE(twin->CanUndo());
}

TEST_F(TwinTest, SaveInEitherHalfSavesEachTreeToItsOwnFile) {
    QTemporaryDir dir;
    CKorvelDoc& left = Source(1, {4, 8, 15});
    CKorvelDoc& right = TwinOf(left);
    const QString files[2] = {dir.filePath(QStringLiteral("left.btr")),
                              dir.filePath(QStringLiteral("right.btr"))};
    seam.AnswerSaveFile(files[0]); // the left half is asked first
    seam.AnswerSaveFile(files[1]);
    ASSERT_TRUE(right.OnCmdMsg(cmd::ID_FILE_SAVE));
    const int types[2] = {kPointers, kCursors};
    for (int side : {0, 1}) {
        QFile file(files[side]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_EQ(bytes.size(), 24 + 3 * 4);
        EXPECT_EQ(bytes.at(8), char(types[side])); // the implementation type
        EXPECT_EQ(bytes.at(20), char(3));          // the key count
    }
    EXPECT_FALSE(left.IsModified());
    EXPECT_FALSE(right.IsModified());
}

TEST_F(TwinTest, ABrokenLinkLeavesTwoOrdinaryDocuments) {
    CKorvelDoc& left = Source(1, {1, 2});
    CKorvelDoc& right = TwinOf(left);
    twin->Break();
    EXPECT_EQ(left.GetLockstep(), nullptr);
    EXPECT_EQ(right.GetLockstep(), nullptr);
    EXPECT_EQ(twin::Twin::Of(&left), nullptr);
    seam.ExpectModal(PositiveNumber(QStringLiteral("42")));
    left.OnCmdMsg(cmd::ID_BTREE_INSERT);
    EXPECT_EQ(PictureOf(*left.m_pTree).keys, (Keys{1, 2, 42}));
    EXPECT_EQ(PictureOf(*right.m_pTree).keys, (Keys{1, 2}));
    CCmdUI undo(cmd::ID_EDIT_UNDO);
    ASSERT_TRUE(left.OnUpdateCmdUI(undo));
    EXPECT_TRUE(undo.m_strText.startsWith(QStringLiteral("&Undo Insert"))); // its own again
}

TEST_F(TwinTest, ACursorTwinAsksTheHeapQuestionOfEveryNewCursorTree) {
    ASSERT_TRUE(HeapPag::PrepareHeap()); // a heap exists: the question is asked
    CKorvelDoc& source = Source(2, {1, 2, 3});
    seam.ExpectModalCancel(); // "Cursor": Canc&el
    const twin::MadeTwin made = twin::MakeTwin(*docs, source, *twin::PartnerOf(*source.m_pTree));
    EXPECT_EQ(made.doc, nullptr);
    EXPECT_EQ(docs->Documents().size(), 1);
    EXPECT_EQ(seam.ModalRuns(), 2); // the tree type, then the heap question
}

TEST_F(TwinTest, APointerTwinOfACursorTreeAsksNothing) {
    seam.ExpectModal(testing_seam::TreeType(kCursors, 0, QStringLiteral("1")));
    auto* source = qobject_cast<CKorvelDoc*>(docs->OpenNewDocument());
    ASSERT_TRUE(source);
    const int runs = seam.ModalRuns();
    CKorvelDoc& made = TwinOf(*source);
    EXPECT_EQ(seam.ModalRuns(), runs);
    EXPECT_EQ(made.m_pTree->Type(), kPointers);
    EXPECT_TRUE(made.IsModified());
    EXPECT_FALSE(made.History().CanUndo()) << "the keys it starts with are its start";
}

TEST_F(TwinTest, AHalfClosedWhileLinkedLeavesTheOtherAnOrdinaryDocument) {
    CKorvelDoc& left = Source(1, {1, 2});
    CKorvelDoc& right = TwinOf(left);
    docs->CloseDocument(&right);
    EXPECT_FALSE(twin->IsLinked());
    EXPECT_EQ(left.GetLockstep(), nullptr);
    EXPECT_EQ(twin::Twin::Of(&left), nullptr);
}

} // namespace
} // namespace twin_test
