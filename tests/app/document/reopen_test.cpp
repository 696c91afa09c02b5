// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A saved tree always opens again: a cursor tree whose file order needs more cells than a fresh
// heap has is built in the order of fewest cells, a save that could not be reopened asks first,
// and a file longer than its keys can be is refused before it is read.
#include "doc_fixtures.h"

#include "nodes/nod_factory.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace doc_test;

namespace {

QStringList Ascending(int count) {
    QStringList keys;
    for (int key = 1; key <= count; ++key)
        keys.append(QString::number(key));
    return keys;
}

class Reopen : public ::testing::Test {
protected:
    void SetUp() override { DropUnusedHeaps(); }
    void TearDown() override { DropUnusedHeaps(); }

    testing_seam::ScriptedSeam seam;
};

TEST_F(Reopen, ACursorTreeThatFitsItsHeapOpensAfterEverySave) {
    // Order 1 in 5461 cells: pre-order file order overflows the heap from about 3 500 keys on,
    // while ascending order fits up to 3 638.
    for (int count : {3503, 3504, 3638}) {
        SCOPED_TRACE(count);
        QByteArray bytes;
        {
            auto doc = MakeDoc(1, kCursors, NOD_INT, Ascending(count));
            ASSERT_EQ(doc->m_pTree->Card(), static_cast<unsigned>(count));
            bytes = Write(*doc);
        }
        DropUnusedHeaps();
        // Read, write, read again: every round trip keeps every key.
        for (int round = 0; round < 2; ++round) {
            auto doc = Read(bytes);
            ASSERT_TRUE(doc) << "round " << round;
            EXPECT_EQ(Keys(*doc), Ascending(count));
            EXPECT_TRUE(doc->m_pTree->Verify().empty());
            bytes = Write(*doc);
            doc.reset();
            DropUnusedHeaps();
        }
    }
    EXPECT_TRUE(seam.Messages().empty());
}

TEST_F(Reopen, SavingATreeAFreshHeapCannotHoldAsksFirst) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.btr");
    ASSERT_TRUE(HeapPag::PrepareHeap(HeapPag::MaxCells));
    seam.ExpectModal(Click(3)); // "&Current": the big heap
    auto doc = MakeDoc(1, kCursors, NOD_INT, Ascending(4000));
    ASSERT_EQ(doc->m_pTree->Card(), 4000u);

    seam.AnswerMessage(platform::IDNO);
    EXPECT_FALSE(doc->OnSaveDocument(path));
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_EQ(seam.Messages().back().text, CKorvelDoc::MsgWontReopen(4000));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(HeapTable[HeapPag::CurrentHeap()]->Capacity(), HeapPag::MaxCells); // still current

    seam.AnswerMessage(platform::IDYES);
    EXPECT_TRUE(doc->OnSaveDocument(path));
    EXPECT_TRUE(QFile::exists(path));

    // A tree a fresh heap holds is saved without a question.
    seam.ExpectModal(Click(3));
    auto small = MakeDoc(1, kCursors, NOD_INT, Ascending(3000)); // in the big heap too
    EXPECT_TRUE(small->OnSaveDocument(dir.filePath("small.btr")));
    EXPECT_EQ(seam.Messages().size(), 2u);
}

TEST_F(Reopen, AFileLongerThanItsKeysIsRefusedBeforeItIsRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sparse.btr");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Words({0, 2, 1, 2, 1, 3, 5, 7, 9}));
        ASSERT_TRUE(file.resize(qint64(2) << 30)); // 2 GB, nearly all of it a hole
    }
    CKorvelDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(path));
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_EQ(seam.Messages().back().text, CKorvelDoc::MsgTooLarge(3));

    // Exactly as long as its records: read.
    QFile file(path);
    ASSERT_TRUE(file.resize(36));
    CKorvelDoc whole;
    EXPECT_TRUE(whole.OnOpenDocument(path));
    EXPECT_EQ(whole.m_pTree->Card(), 3u);
}

TEST_F(Reopen, LeastCellsCountsFullPagesLevelByLevel) {
    struct Case {
        unsigned long long keys;
        unsigned order;
        unsigned long long cells;
    };
    const Case cases[] = {
        {0, 1, 0},     {1, 1, 2},     {2, 1, 3},         {3, 1, 3 + 2 + 1}, {8, 1, 8 + 3 + 1},
        {2, 2, 2 + 1}, {4, 2, 4 + 1}, {5, 2, 5 + 2 + 1}, {5460, 2, 6828},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKorvelTree::LeastCells(c.keys, c.order), c.cells) << c.keys << " keys";
}

} // namespace
