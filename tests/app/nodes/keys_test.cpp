// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three key types as engine keys and file records: factory, names, order, records.
#include "nodes/nod_bmp.h"
#include "nodes/nod_color.h"
#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"
#include "platform/archive.h"

#include <gtest/gtest.h>

namespace {

// Checks the integer, colour and image keys directly: what the factory makes, the exact bytes of
// their records, their order and their copies. Expected records are spelled out with bytes, while
// record and load run a key's Serialize through an archive in memory. Comparing with literal bytes
// matters because a layout change made to both writing and reading would still pass a plain round
// trip.
QByteArray bytes(std::initializer_list<int> list) {
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

QByteArray record(CNod& node) {
    QByteArray data;
    CArchive ar(&data, CArchive::store);
    node.Serialize(ar);
    return data;
}

// Takes the data by value, so a test can pass a temporary and the archive still gets an array it
// can point to. An exception raised by a short record passes on to the caller.
void load(CNod& node, QByteArray data) {
    CArchive ar(&data, CArchive::load);
    node.Serialize(ar);
}

TEST(NodeFactory, CreatesOneClassPerCode) {
    const struct {
        int code;
        const char* className;
        const char* typeName;
    } types[] = {{NOD_INT, "CNodInt", "Positive number on 16 bits"},
                 {NOD_COLOR, "CNodColor", "RGB color"},
                 {NOD_BMP, "CNodBMP", "BMP image"}};
    for (const auto& t : types) {
        std::unique_ptr<CNod> node(CreateNod(t.code));
        ASSERT_TRUE(node) << t.code;
        EXPECT_STREQ(node->GetRuntimeClass()->m_lpszClassName, t.className);
        EXPECT_EQ(node->GetRuntimeClass()->m_wSchema, 1u);
        EXPECT_STREQ(node->TypeName(), t.typeName);
        // The second way to make a key, through its runtime class, must lead to the same class as
        // the factory code.
        std::unique_ptr<CObject> byRecord(node->GetRuntimeClass()->CreateObject());
        ASSERT_TRUE(byRecord);
        EXPECT_EQ(byRecord->GetRuntimeClass(), node->GetRuntimeClass());
    }
    // Codes outside the table give null rather than a default key.
    EXPECT_EQ(CreateNod(3), nullptr);
    EXPECT_EQ(CreateNod(-1), nullptr);
    std::unique_ptr<CNod> image(CreateNod(NOD_BMP));
    EXPECT_TRUE(static_cast<CNodBMP*>(image.get())->m_strPath.isEmpty());
}

TEST(KeyRecords, IntegerAndColourAreFourBytes) {
    CNodInt one(1);
    EXPECT_EQ(record(one), bytes({1, 0, 0, 0}));
    CNodInt top(4294967295u);
    EXPECT_EQ(record(top), bytes({0xFF, 0xFF, 0xFF, 0xFF}));
    // Red is the lowest byte of the colour number, so it is stored first; blue comes third and the
    // fourth byte is 0.
    CNodColor red(CNodColor::ToColorRef(Qt::red));
    EXPECT_EQ(record(red), bytes({0xFF, 0, 0, 0}));
    CNodColor blue(CNodColor::ToColorRef(Qt::blue));
    EXPECT_EQ(record(blue), bytes({0, 0, 0xFF, 0}));

    CNodInt readInt;
    // Lowest byte first: 0x3039 is 12345.
    load(readInt, bytes({0x39, 0x30, 0, 0}));
    EXPECT_EQ(readInt.m_dwValue, 12345u);
    CNodColor readColor;
    load(readColor, bytes({0x12, 0x34, 0x56, 0}));
    EXPECT_EQ(CNodColor::FromColorRef(readColor.m_color), QColor(0x12, 0x34, 0x56));
}

TEST(KeyRecords, ImageIsNameThenFlag) {
    CNodBMP bitmap("C:\\a.bmp", 1);
    // 8 is the length of the name, and the flag follows the characters as four bytes.
    EXPECT_EQ(record(bitmap), bytes({8, 'C', ':', '\\', 'a', '.', 'b', 'm', 'p', 1, 0, 0, 0}));
    CNodBMP meta("pic.wmf", 0);
    EXPECT_EQ(record(meta), bytes({7, 'p', 'i', 'c', '.', 'w', 'm', 'f', 0, 0, 0, 0}));

    // The third name holds a letter outside Windows-1252, so it takes the archive's wide string
    // form; the other two fit one byte per character.
    for (const QString& name : {QString("C:\\a.bmp"), QString::fromUtf8("/home/zoë/€.bmp"),
                                QString::fromUtf8("/tmp/Ωmega.png")}) {
        CNodBMP written(name, 1);
        CNodBMP read;
        load(read, record(written));
        EXPECT_EQ(read.m_strPath, name);
        EXPECT_EQ(read.m_bBitmap, 1);
    }
}

TEST(KeyRecords, ACutRecordRaisesTheEndOfFileError) {
    CNodInt number;
    EXPECT_THROW(load(number, bytes({1, 0, 0})), CArchiveException);
    // The name is whole here; the cut falls after two of the flag's four bytes.
    CNodBMP image;
    EXPECT_THROW(load(image, bytes({8, 'C', ':', '\\', 'a', '.', 'b', 'm', 'p', 1, 0})),
                 CArchiveException);
}

// Read as signed, 4294967295 would be -1 and sort before 1. Equal keys must be less in neither
// direction.
TEST(KeyOrder, IntegersCompareAsUnsigned) {
    CNodInt small(1), large(4294967295u), same(1);
    EXPECT_TRUE(small < large);
    EXPECT_FALSE(large < small);
    EXPECT_TRUE(small == same);
    EXPECT_FALSE(small < same);
    EXPECT_FALSE(same < small);
}

// Red is 0x0000FF and blue 0xFF0000, so red sorts first.
TEST(KeyOrder, ColoursCompareByTheirNumber) {
    CNodColor red(CNodColor::ToColorRef(Qt::red)), blue(CNodColor::ToColorRef(Qt::blue));
    CNodColor red2(0x0000FF);
    EXPECT_TRUE(red < blue);
    EXPECT_FALSE(blue < red);
    EXPECT_TRUE(red == red2);
    EXPECT_FALSE(red == blue);
}

TEST(KeyOrder, ImagesCompareByNameCaseSensitively) {
    CNodBMP upper("C:\\A.BMP", 1), lower("C:\\a.bmp", 1), lower2("C:\\a.bmp", 0);
    EXPECT_FALSE(upper == lower);
    EXPECT_TRUE(upper < lower);
    EXPECT_TRUE(lower == lower2) << "the flag is not part of the key";
    EXPECT_FALSE(lower < lower2);
}

TEST(KeyCopies, CloneCopiesTheKeyOnly) {
    CNodBMP image("x.wmf", 0);
    // Set to non-zero values so that a Clone which copied them would show below.
    image.m_xBox = 40;
    image.m_bInTree = 1;
    std::unique_ptr<CNodBMP> copy(image.Clone());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(*copy == image);
    EXPECT_EQ(copy->m_bBitmap, 0);
    EXPECT_EQ(copy->m_xBox, 0);
    EXPECT_EQ(copy->m_bInTree, 0);
    // The temporary is gone after this statement, so the clone must be an object of its own.
    std::unique_ptr<CNodColor> color(CNodColor(0x10203).Clone());
    EXPECT_EQ(color->m_color, 0x10203u);
}

} // namespace
