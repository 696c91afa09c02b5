// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged and unusable files: each gives one clear message and no document, never a crash.
#include "doc_fixtures.h"

#include "nodes/nod_factory.h"
#include "platform/archive.h"

#include <gtest/gtest.h>

using namespace doc_test;

namespace {

const QString kBadFormat = QStringLiteral("Unexpected file format.");

class BadInput : public ::testing::Test {
protected:
    void SetUp() override { DropUnusedHeaps(); }

    // Reading `bytes` fails with exactly one message, `expected`.
    void ExpectRefused(const QByteArray& bytes, const QString& expected) {
        const std::size_t before = seam.Messages().size();
        EXPECT_FALSE(Read(bytes));
        ASSERT_EQ(seam.Messages().size(), before + 1);
        EXPECT_EQ(seam.Messages().back().text, expected);
    }

    testing_seam::ScriptedSeam seam;
};

QByteArray ValidFile(int nodType, const QStringList& keys) {
    return Write(*MakeDoc(1, kPointers, nodType, keys));
}

TEST_F(BadInput, AFileCutShortAnywhereIsUnexpected) {
    for (int nodType : {NOD_INT, NOD_COLOR, NOD_BMP}) {
        const QStringList keys = nodType == NOD_INT     ? QStringList{"1", "2", "3", "4"}
                                 : nodType == NOD_COLOR ? QStringList{"#010203", "#0A0B0C"}
                                                        : QStringList{"a.bmp", "long/name.emf"};
        const QByteArray whole = ValidFile(nodType, keys);
        for (qsizetype size = 0; size < whole.size(); ++size) {
            SCOPED_TRACE(testing::Message() << "node type " << nodType << ", " << size << " bytes");
            ExpectRefused(whole.left(size), kBadFormat);
        }
    }
}

TEST_F(BadInput, ImpossibleLeadingValuesAreUnexpected) {
    const QByteArray keys = Words({9, 5});
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"node-type code 3", Words({3, 2, 1, 2, 1, 2}) + keys},
        {"node-type code 0xFFFFFFFF", Words({0xFFFFFFFF, 2, 1, 2, 1, 2}) + keys},
        {"order 0", Words({0, 0, 1, 0, 1, 2}) + keys},
        {"order above the engine's bound",
         Words({0, ZALT::MaxOrder + 1, 1, ZALT::MaxOrder + 1, 1, 2}) + keys},
        {"order 0 in the tree section only", Words({0, 2, 1, 0, 1, 2}) + keys},
        {"tree section with another order", Words({0, 2, 1, 3, 1, 2}) + keys},
        {"tree section with another type", Words({0, 2, 1, 2, 0, 2}) + keys},
        {"two records with equal keys", Words({0, 2, 1, 2, 1, 2, 9, 9})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(c.bytes, kBadFormat);
    }
}

TEST_F(BadInput, AHugeStringLengthIsRefusedBeforeAllocating) {
    // 0xFF, 0xFFFF, then a 4-byte length of nearly 4 GB with six bytes behind it.
    const QByteArray header = Words({2, 2, 1, 2, 1, 1});
    ExpectRefused(header + QByteArray("\xFF\xFF\xFF\xF0\xFF\xFF\xFF"
                                      "abcdef",
                                      13),
                  kBadFormat);
    // The wide form announcing 2 GB characters.
    ExpectRefused(header + QByteArray("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F"
                                      "ab",
                                      12),
                  kBadFormat);
}

TEST_F(BadInput, ACursorTreeTooBigForTheHeapSaysSo) {
    // A fresh heap of 5461 cells holds fewer than 5460 keys: one cell per key plus page headers.
    QByteArray file = Words({0, 2, 0, 2, 0, 5460});
    for (std::uint32_t key = 1; key <= 5460; ++key)
        file += Words({key});
    ExpectRefused(file, CKorvelDoc::MsgHeapFull(5460, 6828, 5460));
    DropUnusedHeaps(); // the failed tree gave its cells back; the heap is unused again
}

TEST_F(BadInput, ANodeTypeWithoutRecordsStillNeedsACode) {
    // An empty tree of an unknown node type is refused too: no working node can be made.
    ExpectRefused(Words({7, 2, 1, 2, 1, 0}), kBadFormat);
}

} // namespace
