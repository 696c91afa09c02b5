// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Our layer's document and document list with tree documents: open, save, Save As, the question
// before closing, and failures that leave files and documents as they were.
#include "doc_fixtures.h"

#include "nodes/nod_factory.h"
#include "platform/doc_manager.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace doc_test;

namespace {

// Runs the document list and its documents against real files in a temporary directory, while a
// scripted seam answers message boxes, file dialogs and modal dialogs. A test queues its answers
// before the call that asks, then reads from the seam what was asked. Most files are written and
// compared as raw words, which pins the format itself. Documents come either from opening a file,
// and then belong to the list, or from Adopt, and then belong to the test.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        DropUnusedHeaps();
        ASSERT_TRUE(dir.isValid());
    }

    QString PathOf(const QString& name) const { return dir.filePath(name); }
    void WriteFile(const QString& name, const QByteArray& bytes) const {
        // The bytes are flushed when this local closes the file, so a document opened next sees
        // all of them. A failed open leaves just this helper, not the calling test.
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadFile(const QString& name) const {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A document the list made, as New would, without the dialog.
    CKorvelDoc* Adopt(std::unique_ptr<CKorvelDoc> doc) {
        // Ownership goes back to the caller as a raw pointer, which the tests wrap in a unique_ptr
        // at once; nothing here enters the document in the list.
        CKorvelDoc* raw = doc.release();
        raw->SetDocTemplate(&docs.GetDocTemplate());
        raw->SetTitle(QStringLiteral("BTree1"));
        return raw;
    }

    testing_seam::ScriptedSeam seam;
    QTemporaryDir dir;
    CDocManager docs{CDocTemplate{&CKorvelDoc::classCKorvelDoc, QStringLiteral("BTree"),
                                  QStringLiteral("BTree Files (*.btr)"), QStringLiteral(".btr")}};
};

TEST_F(Lifecycle, SaveAsWritesTheFileAndNamesTheDocumentAfterIt) {
    std::unique_ptr<CKorvelDoc> doc(Adopt(MakeDoc(2, kPointers, NOD_INT, {"5", "9"})));
    doc->SetModifiedFlag();
    seam.AnswerSaveFile(PathOf("five.btr"));
    EXPECT_TRUE(doc->DoFileSave()); // no file yet: Save As
    ASSERT_EQ(seam.FileRequests().size(), 1u);
    EXPECT_EQ(seam.FileRequests()[0].initialName, "BTree1.btr");
    EXPECT_EQ(seam.FileRequests()[0].nameFilters.value(0), "BTree Files (*.btr)");
    EXPECT_EQ(doc->GetTitle(), "five.btr");
    EXPECT_EQ(doc->GetPathName(), PathOf("five.btr"));
    EXPECT_FALSE(doc->IsModified());
    // The sixth word matches the number of keys after it, here 2, and 9 is written before 5
    // although 5 was given first.
    EXPECT_EQ(ReadFile("five.btr"), Words({0, 2, 1, 2, 1, 2, 9, 5}));
}

TEST_F(Lifecycle, OpenGivesEachFileOneDocument) {
    WriteFile("tree.btr", Words({0, 2, 1, 2, 1, 2, 9, 5}));
    QSignalSpy added(&docs, &CDocManager::documentAdded);
    CDocument* doc = docs.OpenDocumentFile(PathOf("tree.btr"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->GetTitle(), "tree.btr");
    EXPECT_FALSE(doc->IsModified());
    // The path differs as text, through the extra "/./", but names the same file, so the open
    // document is returned and documentAdded stays at one signal.
    EXPECT_EQ(docs.OpenDocumentFile(dir.path() + "/./tree.btr"), doc);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(docs.Documents().size(), 1);
}

TEST_F(Lifecycle, AFileThatCannotBeReadMakesNoDocument) {
    // The sixth word promises two keys but the words end after the 9, so opening the file works
    // and reading it fails; the missing file fails earlier and gets the other message.
    WriteFile("cut.btr", Words({0, 2, 1, 2, 1, 2, 9}));
    EXPECT_FALSE(docs.OpenDocumentFile(PathOf("cut.btr")));
    EXPECT_FALSE(docs.OpenDocumentFile(PathOf("missing.btr")));
    EXPECT_TRUE(docs.Documents().isEmpty());
    ASSERT_EQ(seam.Messages().size(), 2u);
    EXPECT_EQ(seam.Messages()[0].text, "Unexpected file format.");
    EXPECT_TRUE(seam.Messages()[1].text.startsWith("Cannot open"));
    EXPECT_TRUE(seam.Messages()[1].text.contains("No such file or directory"));
}

TEST_F(Lifecycle, ACursorFileOpensOnlyOnAHeapTheUserAgreedTo) {
    // The temporary document lives until the end of this statement and takes its tree with it, so
    // the holder made below is the one cursor tree when the file is opened.
    WriteFile("cursors.btr", Write(*MakeDoc(2, kCursors, NOD_INT, {"1", "2", "3"})));
    ASSERT_TRUE(HeapPag::PrepareHeap());
    ZALT holder(1, 0);          // another cursor tree: opening asks about the heap
    seam.ExpectModal(Click(2)); // Cancel asks again ...
    seam.ExpectModal(Click(2));
    seam.ExpectModal(Click(3)); // ... until "&Current" (or "&New")
    CDocument* doc = docs.OpenDocumentFile(PathOf("cursors.btr"));
    ASSERT_TRUE(doc);
    // Two cancels and one choice make 3 runs: Cancel does not give up opening, unlike New, where
    // it ends the command.
    EXPECT_EQ(seam.ModalRuns(), 3);
    EXPECT_EQ(Keys(*static_cast<CKorvelDoc*>(doc)), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(seam.Messages().empty());
}

TEST_F(Lifecycle, AFailedSaveSaysWhyAndKeepsTheDocumentModified) {
    WriteFile("plain", "not a folder");
    std::unique_ptr<CKorvelDoc> doc(Adopt(MakeDoc(2, kPointers, NOD_INT, {"5"})));
    doc->SetModifiedFlag();
    seam.AnswerSaveFile(PathOf("plain/tree.btr")); // its parent is a file: nothing can go there
    EXPECT_FALSE(doc->DoSave(QString()));
    EXPECT_TRUE(doc->IsModified());
    // The name that failed is not taken over, so the document still counts as having no file.
    EXPECT_TRUE(doc->GetPathName().isEmpty());
    ASSERT_EQ(seam.Messages().size(), 1u);
    const QStringList lines = seam.Messages()[0].text.split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Cannot save"));
    EXPECT_FALSE(lines[1].isEmpty()); // the file's own error text
    EXPECT_EQ(ReadFile("plain"), "not a folder");
}

TEST_F(Lifecycle, SavingOverAFileReplacesItWhole) {
    WriteFile("tree.btr", Words({0, 2, 1, 2, 1, 0}));
    std::unique_ptr<CKorvelDoc> doc(Adopt(MakeDoc(2, kPointers, NOD_INT, {"5", "9"})));
    EXPECT_TRUE(doc->OnSaveDocument(PathOf("tree.btr")));
    EXPECT_EQ(ReadFile("tree.btr"), Words({0, 2, 1, 2, 1, 2, 9, 5}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"tree.btr"}));
}

TEST_F(Lifecycle, SaveModifiedAsksYesNoCancel) {
    std::unique_ptr<CKorvelDoc> doc(Adopt(MakeDoc(2, kPointers, NOD_INT, {"5"})));
    EXPECT_TRUE(doc->SaveModified()); // not modified: nothing asked
    EXPECT_TRUE(seam.Messages().empty());

    doc->SetModifiedFlag();
    seam.AnswerMessage(platform::IDCANCEL);
    // The result says whether closing may go on: false for Cancel, true for No and for a Yes whose
    // save succeeded.
    EXPECT_FALSE(doc->SaveModified());
    seam.AnswerMessage(platform::IDNO);
    EXPECT_TRUE(doc->SaveModified());
    // No leaves the flag set, which is why the next call asks again.
    EXPECT_TRUE(doc->IsModified());
    seam.AnswerMessage(platform::IDYES);
    seam.AnswerSaveFile(PathOf("saved.btr"));
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_FALSE(doc->IsModified());
    ASSERT_EQ(seam.Messages().size(), 3u);
    EXPECT_EQ(seam.Messages()[0].text, "Save changes to BTree1?");
    // The low four bits of the type hold the button set; the mask keeps an icon or other flags out
    // of the comparison.
    EXPECT_EQ(seam.Messages()[0].type & 0x0Fu, platform::MB_YESNOCANCEL);
}

TEST_F(Lifecycle, CloseAllAsksAndCancelKeepsEveryDocument) {
    WriteFile("a.btr", Words({0, 2, 1, 2, 1, 0}));
    WriteFile("b.btr", Words({0, 3, 1, 3, 1, 0}));
    CDocument* a = docs.OpenDocumentFile(PathOf("a.btr"));
    CDocument* b = docs.OpenDocumentFile(PathOf("b.btr"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(docs.Documents(), QList<CDocument*>({a, b}));
    b->SetModifiedFlag();
    seam.AnswerMessage(platform::IDCANCEL);
    // The unmodified a comes first in the list and asks nothing, yet a cancel over b must leave it
    // open too, so no document may close before the questions are done.
    EXPECT_FALSE(docs.CloseAll());
    EXPECT_EQ(docs.Documents().size(), 2);

    QSignalSpy closing(&docs, &CDocManager::documentAboutToClose);
    seam.AnswerMessage(platform::IDNO);
    EXPECT_TRUE(docs.CloseAll());
    EXPECT_TRUE(docs.Documents().isEmpty());
    EXPECT_EQ(closing.count(), 2);
    EXPECT_EQ(seam.Messages().back().text, "Save changes to b.btr?");
}

TEST_F(Lifecycle, ReadingAndWritingBringTheViewsUpToDate) {
    std::unique_ptr<CKorvelDoc> doc(Adopt(MakeDoc(2, kPointers, NOD_INT, {"5"})));
    QSignalSpy updates(doc.get(), &CDocument::updateRequested);
    Write(*doc);
    EXPECT_EQ(updates.count(), 1);
    QSignalSpy modified(doc.get(), &CDocument::modifiedChanged);
    doc->SetModifiedFlag();
    doc->SetModifiedFlag();
    // The signal reports a change of the flag, so the second call, with the flag already set, adds
    // none.
    EXPECT_EQ(modified.count(), 1);
}

} // namespace
