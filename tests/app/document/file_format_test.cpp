// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The .btr bytes: the worked examples written exactly, read back, and write-read-write round trips
// for every key type in both implementations.
#include "doc_fixtures.h"

#include "nodes/key_text.h"
#include "nodes/nod.h"
#include "nodes/nod_factory.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>

using namespace doc_test;

namespace {

// Heaps left by an earlier test are dropped first, so a cursor document never starts in a partly
// filled one. The seam is a member and so catches messages for the whole test.
class FileFormat : public ::testing::Test {
protected:
    void SetUp() override { DropUnusedHeaps(); }
    testing_seam::ScriptedSeam seam;
};

// Bytes as written in the test, NULs included.
template <std::size_t N> QByteArray Raw(const char (&text)[N]) {
    // N counts the literal's closing NUL, which is left out. The explicit length keeps the inner
    // NULs: "\xFF\0\0\0" has N = 5 and gives 4 bytes.
    return QByteArray(text, N - 1);
}

std::string Hex(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

TEST_F(FileFormat, WorkedExamplesAreWrittenByteForByte) {
    struct Case {
        const char* name;
        unsigned order;
        int nodType;
        QStringList keys;
        QByteArray bytes;
    };
    // Six words of 4 bytes make the 24-byte header. The first tells the key type (0 integer, 1
    // color, 2 image) and the last is the number of keys. The records follow, a page before its
    // children: the order 1 tree has 4 in the root, 2 and 6 below it and 1, 3, 5, 7 as leaves, so
    // it is written as 4, then 2 1 3, then 6 5 7.
    const Case cases[] = {
        {"empty integer tree", 2, NOD_INT, {}, Words({0, 2, 1, 2, 1, 0})},
        {"one page holding 5 and 9", 2, NOD_INT, {"5", "9"}, Words({0, 2, 1, 2, 1, 2, 9, 5})},
        {"pages in pre-order, keys largest first",
         1,
         NOD_INT,
         {"4", "2", "6", "1", "3", "5", "7"},
         Words({0, 1, 1, 1, 1, 7, 4, 2, 1, 3, 6, 5, 7})},
        {"pure red", 2, NOD_COLOR, {"#FF0000"}, Words({1, 2, 1, 2, 1, 1}) + Raw("\xFF\0\0\0")},
        {"bitmap named with 8 characters",
         2,
         NOD_BMP,
         {"C:\\a.bmp"},
         Words({2, 2, 1, 2, 1, 1}) +
             Raw("\x08"
                 "C:\\a.bmp") +
             Words({1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = MakeDoc(c.order, kPointers, c.nodType, c.keys);
        EXPECT_EQ(Hex(Write(*doc)), Hex(c.bytes));
    }
}

TEST_F(FileFormat, WorkedExamplesReadBack) {
    auto tree = Read(Words({0, 1, 1, 1, 1, 7, 4, 2, 1, 3, 6, 5, 7}));
    ASSERT_TRUE(tree);
    EXPECT_EQ(Pages(*tree), QStringList({"4", "2 | 6", "1 | 3 | 5 | 7"}));
    EXPECT_FALSE(tree->IsModified());
    // Loading also gives the document a key object of the file's type, which the commands fill in
    // later.
    ASSERT_TRUE(tree->m_pNod);
    EXPECT_STREQ(tree->m_pNod->TypeName(), "Positive number on 16 bits");

    auto empty = Read(Words({0, 2, 1, 2, 1, 0}));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->m_pTree->Ord(), 2u);
    EXPECT_EQ(empty->m_pTree->Type(), 1);
    EXPECT_TRUE(empty->m_pTree->IsVoid());

    auto red = Read(Words({1, 2, 1, 2, 1, 1}) + Raw("\xFF\0\0\0"));
    ASSERT_TRUE(red);
    EXPECT_EQ(Keys(*red), QStringList({"#FF0000"}));

    auto bitmap = Read(Words({2, 2, 1, 2, 1, 1}) +
                       Raw("\x08"
                           "C:\\a.bmp") +
                       Words({1}));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(Keys(*bitmap), QStringList({"C:\\a.bmp"}));
}

// Records of a file body after the 24-byte header, each as its own byte string.
QSet<QByteArray> Records(const QByteArray& file, int nodType) {
    // A set is used because a reread tree may lay out its pages differently and so write the same
    // records in another order. Keys are unique in a tree, so no record is lost by merging.
    QSet<QByteArray> records;
    for (qsizetype at = 24; at < file.size();) {
        qsizetype size = 4;
        // A length byte, the name, then a 4-byte flag: "C:\a.bmp" takes 1 + 8 + 4 = 13 bytes. The
        // cast keeps a length above 127 from turning negative.
        if (nodType == NOD_BMP) size = 1 + static_cast<unsigned char>(file[at]) + 4; // short names
        records.insert(file.mid(at, size));
        at += size;
    }
    return records;
}

TEST_F(FileFormat, WriteReadWriteKeepsHeaderAndRecords) {
    const QStringList ints = {"50", "3", "77", "12", "9", "41", "8", "100", "64", "1", "23", "5"};
    const QStringList colors = {"#FF0000", "#00FF00", "#0000FF", "#101010", "#FFFFFF",
                                "#123456", "#ABCDEF", "#000001", "#800000"};
    const QStringList images = {"b.bmp", "a.emf",        "pictures/c.png", "d.wmf",
                                "z.svg", "C:\\x\\y.bmp", "m.gif"};
    struct Case {
        int nodType;
        const QStringList* keys;
    };
    for (int impl : {kPointers, kCursors}) {
        for (const Case& c :
             {Case{NOD_INT, &ints}, Case{NOD_COLOR, &colors}, Case{NOD_BMP, &images}}) {
            SCOPED_TRACE(testing::Message() << "impl " << impl << ", node type " << c.nodType);
            QByteArray first;
            QStringList keys;
            {
                // Order 1 splits a page at its third key, so these short lists already give trees
                // of several levels. The document is gone at the end of the block, and the bytes
                // alone carry the tree into Read.
                auto doc = MakeDoc(1, impl, c.nodType, *c.keys);
                keys = Keys(*doc);
                first = Write(*doc);
            }
            auto read = Read(first);
            ASSERT_TRUE(read);
            EXPECT_EQ(Keys(*read), keys);
            const QByteArray second = Write(*read);
            EXPECT_EQ(second.left(24), first.left(24));
            EXPECT_EQ(second.size(), first.size());
            EXPECT_EQ(Records(second, c.nodType), Records(first, c.nodType));
            EXPECT_TRUE(read->m_pTree->Verify().empty());
        }
    }
}

// The file's records as the tree's shape tells them: pages in pre-order, each page's keys
// largest first. The shape and the keys come from a walk of the engine's own, not the page
// traversal that writes the file.
QByteArray RecordsByShape(CKorvelTree& tree) {
    tagShape shape;
    std::vector<const NodZALT*> keys;
    if (!tree.GetShape(shape, &keys)) return {};
    std::vector<QStringList> pages(shape.sizes.size());
    std::size_t page = 0;
    std::size_t key = 0;
    auto nextKey = [&] { return nodes::FormatKey(*static_cast<const CNod*>(keys[key++])); };
    std::function<void(std::uint32_t)> fill = [&](std::uint32_t level) {
        const std::size_t at = page++;
        const std::uint32_t n = shape.sizes[at];
        for (std::uint32_t i = 0; i <= n; ++i) {
            if (level < shape.levels) fill(level + 1);
            if (i < n) pages[at].prepend(nextKey());
        }
    };
    if (shape.levels != 0) fill(1);
    QByteArray records;
    for (const QStringList& p : pages)
        for (const QString& k : p)
            records += Words({k.toUInt()});
    return records;
}

// The pointer store writes its pages through a walk of its own (its pages listed first and fetched
// ahead), the cursor store through the plain recursion: both write what the shape tells, at
// heights from 3 to 11.
TEST_F(FileFormat, TreesOfManyLevelsAreWrittenPageByPageInPreOrder) {
    QStringList keys;
    for (int i = 1; i <= 2000; ++i)
        keys << QString::number(i * 7919 % 65521);
    for (int impl : {kPointers, kCursors}) {
        for (unsigned order : {1u, 2u, 16u}) {
            SCOPED_TRACE(testing::Message() << "impl " << impl << ", order " << order);
            auto doc = MakeDoc(order, impl, NOD_INT, keys);
            const QByteArray file = Write(*doc);
            ASSERT_EQ(file.size(), 24 + 4 * keys.size());
            EXPECT_TRUE(file.mid(24) == RecordsByShape(*doc->m_pTree));
        }
    }
}

TEST_F(FileFormat, ImageFlagsFollowTheExtension) {
    // The upper-case extension must still count as a bitmap.
    auto doc = MakeDoc(2, kPointers, NOD_BMP, {"a.wmf", "b.BMP"});
    // Largest first: "b.BMP" (bitmap, 1) then "a.wmf" (metafile, 0).
    EXPECT_EQ(Hex(Write(*doc).mid(24)), Hex(Raw("\x05"
                                                "b.BMP") +
                                            Words({1}) +
                                            Raw("\x05"
                                                "a.wmf") +
                                            Words({0})));
}

TEST_F(FileFormat, SavingKeepsTheLevelCursorOnItsPage) {
    auto doc = MakeDoc(1, kPointers, NOD_INT, {"4", "2", "6", "1", "3", "5", "7"});
    CKorvelTree& tree = *doc->m_pTree;
    // MakeDoc leaves the level cursor on the root, so one NextLevel reaches the page holding 2 and
    // NextPage the one holding 6.
    ASSERT_TRUE(tree.NextLevel());
    ASSERT_TRUE(tree.NextPage()); // the page holding 6, second level
    // The bytes are not needed here. Writing walks the whole tree, and the checks below would find
    // another level or key if that walk moved the cursor.
    Write(*doc);
    EXPECT_EQ(tree.CrtLevel(), 2u);
    ASSERT_TRUE(tree[1u]);
    EXPECT_EQ(nodes::FormatKey(*static_cast<const CNod*>(tree[1u])), "6");
}

} // namespace
