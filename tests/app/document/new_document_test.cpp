// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// New documents: the tree-type dialog and its remembered choices, the heap question of cursor
// trees, the Shift copy, and what a document leaves behind when it goes.
#include "doc_fixtures.h"

#include "document/heap_dlg.h"
#include "document/tree_type_dlg.h"
#include "nodes/nod_bmp.h"
#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"
#include "platform/doc_manager.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace doc_test;
using testing_seam::Ctl;

namespace {

// Makes documents through the list's New command, with the modal dialogs answered by scripts in
// the order they were queued. Two globals steer the command: g_dlgTreeType, which keeps the last
// choices as the next proposal, and g_pCopySource, which when set makes New copy that tree instead
// of asking for a type. The fixture resets both and drops unused heaps, because all of these
// outlast a test. Where a test needs the heap question to come up, a cursor tree is already on the
// current heap.
CDocTemplate KorvelTemplate() {
    return {&CKorvelDoc::classCKorvelDoc, QStringLiteral("BTree"),
            QStringLiteral("BTree Files (*.btr)"), QStringLiteral(".btr")};
}

// Dialog script for "B Tree Type": checks what it proposes, then chooses and confirms.
struct TreeType {
    // 0 for cursors and 1 for pointers, as in the tree's Type(); added to 1000 it gives the radio
    // button.
    int impl;
    int nodType;
    QString order;
};

testing_seam::ScriptedSeam::DialogScript ExpectAndChoose(std::optional<TreeType> shown,
                                                         TreeType chosen) {
    // Both values are copied into the script, since it runs later, when the arguments it was made
    // from are gone.
    return [shown, chosen](QDialog& dlg) {
        if (shown) {
            EXPECT_TRUE(Ctl<QRadioButton>(dlg, 1000 + shown->impl)->isChecked());
            EXPECT_TRUE(Ctl<QRadioButton>(dlg, 1002 + shown->nodType)->isChecked());
            EXPECT_EQ(Ctl<QComboBox>(dlg, 1006)->currentText(), shown->order);
        }
        Ctl<QRadioButton>(dlg, 1000 + chosen.impl)->click();
        Ctl<QRadioButton>(dlg, 1002 + chosen.nodType)->click();
        Ctl<QComboBox>(dlg, 1006)->setEditText(chosen.order);
        Click(1)(dlg);
    };
}

class NewDocument : public ::testing::Test {
protected:
    void SetUp() override {
        DropUnusedHeaps();
        g_dlgTreeType = CBTreeTypeDlg(); // the choices at program start
        g_pCopySource = nullptr;
    }
    // The copy source is a bare pointer to a tree owned by a test's local, which is already gone
    // at this point.
    void TearDown() override { g_pCopySource = nullptr; }

    CKorvelDoc* NewDoc() { return static_cast<CKorvelDoc*>(docs.OpenNewDocument()); }

    testing_seam::ScriptedSeam seam;
    CDocManager docs{KorvelTemplate()};
};

TEST_F(NewDocument, TheDialogProposesTheLastChoices) {
    seam.ExpectModal(ExpectAndChoose(TreeType{1, NOD_INT, "1"}, {0, NOD_BMP, "63"}));
    CKorvelDoc* first = NewDoc();
    ASSERT_TRUE(first);
    EXPECT_EQ(seam.ModalRuns(), 1); // the first cursor tree prepares its heap unasked
    EXPECT_EQ(first->GetTitle(), "BTree1");
    EXPECT_EQ(first->m_pTree->Type(), 0);
    EXPECT_EQ(first->m_pTree->Ord(), 63u);
    EXPECT_EQ(first->m_pTree->m_nNodType, NOD_BMP);
    EXPECT_TRUE(dynamic_cast<CNodBMP*>(first->m_pNod));
    EXPECT_FALSE(first->IsModified());

    seam.ExpectModal(ExpectAndChoose(TreeType{0, NOD_BMP, "63"}, {1, NOD_INT, "12"}));
    CKorvelDoc* second = NewDoc();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetTitle(), "BTree2");
    EXPECT_EQ(second->m_pTree->Type(), 1);
    // "12" comes back as typed, not as the listed "127" that starts with it.
    seam.ExpectModal(ExpectAndChoose(TreeType{1, NOD_INT, "12"}, {1, NOD_INT, "12"}));
    EXPECT_TRUE(NewDoc());
    EXPECT_TRUE(seam.Messages().empty());
}

TEST_F(NewDocument, AnOrderThatIsNoPositiveNumberAsksAgain) {
    for (const char* order : {"-5", "abc", "0", ""})
        seam.ExpectModal(ExpectAndChoose(std::nullopt, {1, NOD_INT, order}));
    // The fifth run must show the empty order just refused: the dialog keeps refused choices as
    // well. From " 3rd" the leading 3 is taken.
    seam.ExpectModal(ExpectAndChoose(TreeType{1, NOD_INT, ""}, {1, NOD_INT, " 3rd"}));
    CKorvelDoc* doc = NewDoc();
    ASSERT_TRUE(doc);
    EXPECT_EQ(seam.ModalRuns(), 5);
    EXPECT_EQ(doc->m_pTree->Ord(), 3u);
    EXPECT_TRUE(seam.Messages().empty());
}

TEST_F(NewDocument, LeadingNumberReadsLikeTheRunTime) {
    // A blank in front and a sign are accepted and reading stops at the first character that is no
    // digit, so " 12x" gives 12; a text without a number gives 0, just as "0" does.
    const std::pair<const char*, long long> cases[] = {
        {"1", 1}, {"63", 63}, {" 12x", 12}, {"+7", 7}, {"-3", -3}, {"abc", 0}, {"", 0}, {"0", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(LeadingNumber(QString::fromLatin1(text)), number) << text;
}

TEST_F(NewDocument, CancelMakesNoDocumentAndSaysNothing) {
    seam.ExpectModalCancel();
    EXPECT_FALSE(NewDoc());
    EXPECT_TRUE(docs.Documents().isEmpty());
    EXPECT_TRUE(seam.Messages().empty());
    // Cancelling the heap question gives up too.
    auto holder = MakeDoc(1, kCursors, NOD_INT);
    seam.ExpectModal(ExpectAndChoose(std::nullopt, {0, NOD_INT, "2"}));
    seam.ExpectModal(Click(2));
    EXPECT_FALSE(NewDoc());
    // No number was spent.
    seam.ExpectModal(ExpectAndChoose(std::nullopt, {1, NOD_INT, "2"}));
    ASSERT_TRUE(NewDoc());
    EXPECT_EQ(docs.Documents().constFirst()->GetTitle(), "BTree1");
}

TEST_F(NewDocument, CheckHeapPreparesAsksOrGivesUp) {
    CKorvelDoc doc;
    EXPECT_EQ(doc.CheckHeap(3), 1); // no heap yet: prepared without asking
    EXPECT_EQ(seam.ModalRuns(), 0);
    EXPECT_EQ(HeapPag::CurrentHeap(), 0u);
    ZALT holder(3, 0); // a tree on it, so that it stays

    seam.ExpectModal([](QDialog& dlg) {
        // The dialog shows how many nodes of the asked order, 3, the current heap still has room
        // for.
        EXPECT_EQ(Ctl<QLineEdit>(dlg, 1053)->text(), QString::number(HeapPag::NoFreeNodes(3)));
        Click(3)(dlg); // "&Current"
    });
    EXPECT_EQ(doc.CheckHeap(3), 1);
    EXPECT_EQ(HeapPag::CurrentHeap(), 0u);

    seam.ExpectModal(Click(1054)); // "&New"
    EXPECT_EQ(doc.CheckHeap(3), 1);
    EXPECT_EQ(HeapPag::CurrentHeap(), 1u);
    // 1365 nodes of order 1 at four cells each take 5460 of the 5461 cells.
    EXPECT_EQ(HeapPag::NoFreeNodes(1), 1365u); // a fresh heap of 5461 cells

    seam.ExpectModal(Click(2)); // "Canc&el"
    EXPECT_EQ(doc.CheckHeap(3), 0);
    EXPECT_EQ(HeapPag::CurrentHeap(), 1u);
}

TEST_F(NewDocument, AFullHeapTableIsToldAndTheCurrentHeapServes) {
    std::vector<std::unique_ptr<ZALT>> holders; // one tree keeps each heap alive
    // Ends with heap 49 current, the last of 50. Each round puts a tree on the heap it has just
    // prepared, before the next one is prepared.
    while (HeapPag::CurrentHeap() + 1 < HeapPag::MaxHeaps) {
        ASSERT_TRUE(HeapPag::PrepareHeap());
        holders.push_back(std::make_unique<ZALT>(1, 0));
    }
    seam.ExpectModal(ExpectAndChoose(std::nullopt, {0, NOD_INT, "1"}));
    seam.ExpectModal(Click(1054)); // "&New": the table has no 51st entry
    seam.ExpectModal(Click(3));    // asked again: "&Current"
    CKorvelDoc* doc = NewDoc();
    ASSERT_TRUE(doc);
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_TRUE(seam.Messages()[0].text.contains("all 50 heaps are in use"));
    EXPECT_EQ(HeapPag::CurrentHeap(), HeapPag::MaxHeaps - 1);
    CNodInt key(5);
    EXPECT_TRUE(doc->m_pTree->Insert(key.Clone()));
    // Closed while the holders still live; otherwise the list would keep this tree until the
    // fixture goes, after them.
    docs.CloseDocument(doc);
}

TEST_F(NewDocument, ShiftCopiesTheActiveTree) {
    auto source = MakeDoc(1, kPointers, NOD_INT, {"4", "2", "6", "1", "3", "5", "7"});
    // A locked tree can still be copied, and the copy must not take the lock over, as checked
    // below.
    source->m_pTree->Lock();
    g_pCopySource = source->m_pTree;
    CKorvelDoc* copy = NewDoc();
    ASSERT_TRUE(copy);
    EXPECT_EQ(seam.ModalRuns(), 0);
    // No file holds the copied keys yet, so the copy starts modified, unlike an empty new
    // document.
    EXPECT_TRUE(copy->IsModified());
    EXPECT_EQ(copy->m_pTree->m_nNodType, NOD_INT);
    EXPECT_EQ(copy->m_pTree->Ord(), 1u);
    EXPECT_EQ(copy->m_pTree->Type(), 1);
    EXPECT_EQ(Keys(*copy), Keys(*source));
    EXPECT_EQ(copy->m_pTree->CrtLevel(), 1u);
    EXPECT_FALSE(copy->m_pTree->IsLocked());
    EXPECT_TRUE(dynamic_cast<CNodInt*>(copy->m_pNod));
    source->m_pTree->Unlock();
}

TEST_F(NewDocument, ShiftCopyOfACursorTreeAsksForTheHeapFirst) {
    auto source = MakeDoc(2, kCursors, NOD_COLOR, {"#010101", "#020202", "#030303"});
    g_pCopySource = source->m_pTree;
    seam.ExpectModal(Click(2));
    EXPECT_FALSE(NewDoc());
    EXPECT_TRUE(docs.Documents().isEmpty());

    // The copy source is still set after the cancel, so the second New copies again, this time
    // into the heap the source is on.
    seam.ExpectModal(Click(3));
    CKorvelDoc* copy = NewDoc();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_pTree->Type(), 0);
    EXPECT_EQ(Keys(*copy), Keys(*source));
    EXPECT_TRUE(copy->m_pTree->Verify().empty());
}

TEST_F(NewDocument, ADocumentClosedWhileLockedReleasesItsTree) {
    auto doc = MakeDoc(1, kCursors, NOD_INT, {"1", "2", "3", "4", "5"});
    ASSERT_EQ(HeapPag::CurrentHeap(), 0u);
    // Nothing unlocks the tree before the document goes, so the heap can disappear only if
    // destroying a locked tree still frees it.
    doc->m_pTree->Lock();
    doc.reset();
    // The heap goes with the last tree using it: the tree's store was destroyed.
    EXPECT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap);
}

} // namespace
