// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The archive's primitives: 4-byte values, the three string length-prefix forms, the wide form,
// Windows-1252, and the end-of-file error.
#include "platform/archive.h"
#include "platform/cp1252.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

QByteArray bytes(std::initializer_list<int> list) {
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

QByteArray stored(const std::function<void(CArchive&)>& write) {
    QByteArray data;
    CArchive ar(&data, CArchive::store);
    write(ar);
    return data;
}

QString readString(QByteArray data) {
    CArchive ar(&data, CArchive::load);
    return ar.ReadString();
}

TEST(ArchiveValues, FourByteValuesAreLittleEndian) {
    const QByteArray data = stored([](CArchive& ar) {
        ar << std::uint32_t(0x04030201) << std::int32_t(-2) << std::uint32_t(1);
    });
    EXPECT_EQ(data, bytes({1, 2, 3, 4, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}));

    QByteArray copy = data;
    CArchive ar(&copy, CArchive::load);
    std::uint32_t a, c;
    std::int32_t b;
    ar >> a >> b >> c;
    EXPECT_EQ(a, 0x04030201u);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, 1u);
}

// Length L -> the prefix written in front of L characters.
struct PrefixCase {
    const char* name;
    int length;
    QByteArray prefix;
};

class ArchiveStringPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(ArchiveStringPrefix, WritesTheShortestFormAndReadsItBack) {
    const PrefixCase& c = GetParam();
    const QString text(c.length, u'x');
    const QByteArray data = stored([&](CArchive& ar) { ar << text; });
    ASSERT_EQ(data.size(), c.prefix.size() + c.length);
    EXPECT_EQ(data.left(c.prefix.size()), c.prefix);
    EXPECT_EQ(readString(data), text);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ArchiveStringPrefix,
    ::testing::Values(PrefixCase{"empty", 0, bytes({0})}, PrefixCase{"one", 1, bytes({1})},
                      PrefixCase{"largestShort", 254, bytes({254})},
                      PrefixCase{"smallestLong", 255, bytes({0xFF, 0xFF, 0x00})},
                      PrefixCase{"largestLong", 0xFFFD, bytes({0xFF, 0xFD, 0xFF})},
                      PrefixCase{"smallestHuge", 0xFFFE,
                                 bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0})},
                      PrefixCase{"huge", 0x12345, bytes({0xFF, 0xFF, 0xFF, 0x45, 0x23, 1, 0})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArchiveString, ReadsLongerPrefixFormsThanNeeded) {
    EXPECT_EQ(readString(bytes({0xFF, 3, 0, 'a', 'b', 'c'})), "abc");
    EXPECT_EQ(readString(bytes({0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 'a', 'b', 'c'})), "abc");
}

TEST(ArchiveString, ReadsTheWideForm) {
    // Wide mark, a 1-byte second prefix, UTF-16LE "ab€".
    EXPECT_EQ(readString(bytes({0xFF, 0xFE, 0xFF, 3, 'a', 0, 'b', 0, 0xAC, 0x20})),
              QString::fromUtf8("ab€"));
    // The second prefix in its 2-byte form.
    EXPECT_EQ(readString(bytes({0xFF, 0xFE, 0xFF, 0xFF, 2, 0, 'o', 0, 'k', 0})), "ok");
}

TEST(ArchiveString, Cp1252TextIsWrittenOneBytePerCharacter) {
    const QString text = QString::fromUtf8("é€Œ\u0081");
    const QByteArray data = stored([&](CArchive& ar) { ar << text; });
    EXPECT_EQ(data, bytes({4, 0xE9, 0x80, 0x8C, 0x81}));
    EXPECT_EQ(readString(data), text);
}

TEST(ArchiveString, TextOutsideCp1252IsWrittenInTheWideForm) {
    const QString text = QString::fromUtf8("Ωmega😀");
    const QByteArray data = stored([&](CArchive& ar) { ar << text; });
    EXPECT_EQ(data.left(4), bytes({0xFF, 0xFE, 0xFF, char(text.size())}));
    EXPECT_EQ(data.size(), 4 + 2 * text.size());
    EXPECT_EQ(readString(data), text);
}

TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = platform::DecodeCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(platform::EncodeCp1252(text), all);
    EXPECT_FALSE(platform::EncodeCp1252(QString::fromUtf8("Ω")).has_value());
}

TEST(Cp1252, NamesCompareByCodeValue) {
    using platform::CompareAnsi;
    EXPECT_LT(CompareAnsi("C:\\A.BMP", "C:\\a.bmp"), 0);
    EXPECT_EQ(CompareAnsi("C:\\a.bmp", "C:\\a.bmp"), 0);
    EXPECT_LT(CompareAnsi("ab", "abc"), 0);
    EXPECT_GT(CompareAnsi("abc", "ab"), 0);
    // € is 0x80 in the code page, é 0xE9: € sorts first although its Unicode value is larger.
    EXPECT_LT(CompareAnsi(QString::fromUtf8("€"), QString::fromUtf8("é")), 0);
    // Names the code page cannot hold sort after every name it can.
    EXPECT_LT(CompareAnsi(QString::fromUtf8("ÿ"), QString::fromUtf8("Ω")), 0);
    EXPECT_LT(CompareAnsi(QString::fromUtf8("Ω"), QString::fromUtf8("😀")), 0);
}

TEST(ArchiveEndOfFile, EveryCutOfARecordRaisesTheError) {
    const QByteArray whole = stored([](CArchive& ar) {
        ar << std::uint32_t(7) << QString(300, u'n') << QString::fromUtf8("Ω") << std::uint32_t(1);
    });
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        QByteArray part = whole.left(cut);
        CArchive ar(&part, CArchive::load);
        std::uint32_t a, b;
        QString s, t;
        EXPECT_THROW(ar >> a >> s >> t >> b, CArchiveException) << "cut at " << cut;
    }
    QByteArray full = whole;
    CArchive ar(&full, CArchive::load);
    std::uint32_t a, b;
    QString s, t;
    EXPECT_NO_THROW(ar >> a >> s >> t >> b);
    EXPECT_EQ(CArchiveException::ErrorMessage(), "Unexpected file format.");
}

TEST(ArchiveEndOfFile, OversizePrefixRaisesTheErrorWithoutAllocating) {
    // 4 GiB - 1 plain characters, then 8 GiB of wide ones, announced before 3 bytes of data.
    EXPECT_THROW(readString(bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c'})),
                 CArchiveException);
    EXPECT_THROW(
        readString(bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0})),
        CArchiveException);
    // A wide mark where the wide string's length belongs.
    EXPECT_THROW(readString(bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 1, 'a', 0})),
                 CArchiveException);
}

// Files are read and written in blocks: values that straddle a block edge, a file cut anywhere
// (at a block edge too), and the file position the archive leaves behind.
class ArchiveFile : public ::testing::Test {
protected:
    static constexpr std::uint32_t kValues = 40000; // 160 000 bytes: three blocks and a part

    void SetUp() override {
        ASSERT_TRUE(file.open());
        writeValues();
    }

    void writeValues() {
        file.seek(0);
        CArchive ar(&file, CArchive::store);
        ar << std::uint8_t(1); // every later value starts one byte off the block edges
        for (std::uint32_t v = 0; v < kValues; ++v)
            ar << v;
        ASSERT_FALSE(ar.WriteFailed());
    }

    // Values read from the start until the end-of-file error: how many came out right.
    std::uint32_t valuesRead() {
        file.seek(0);
        CArchive ar(&file, CArchive::load);
        std::uint8_t first = 0;
        std::uint32_t v = 0;
        std::uint32_t n = 0;
        try {
            ar >> first;
            for (; n < kValues; ++n) {
                ar >> v;
                if (v != n) return ~0u;
            }
        } catch (const CArchiveException&) {
        }
        return n;
    }

    QTemporaryFile file;
};

TEST_F(ArchiveFile, WritesEveryValueAndReadsThemBack) {
    EXPECT_EQ(file.size(), 1 + 4 * qint64(kValues));
    EXPECT_EQ(valuesRead(), kValues);
}

TEST_F(ArchiveFile, ACutFileRaisesTheErrorAtTheValueCrossingTheCut) {
    const qint64 whole = file.size();
    for (const qint64 cut : {qint64(0), qint64(1), qint64(3), qint64(65535), qint64(65536),
                             qint64(65537), qint64(131073), whole - 1}) {
        ASSERT_TRUE(file.resize(cut));
        const std::uint32_t expected = cut == 0 ? 0 : std::uint32_t((cut - 1) / 4);
        EXPECT_EQ(valuesRead(), expected) << "cut at " << cut;
        writeValues(); // puts back what the cut took away
    }
}

TEST_F(ArchiveFile, LoadingLeavesTheFileJustAfterTheLastValueRead) {
    file.seek(0);
    {
        CArchive ar(&file, CArchive::load);
        std::uint8_t first = 0;
        std::uint32_t v = 0;
        ar >> first >> v >> v;
        EXPECT_EQ(v, 1u);
    }
    EXPECT_EQ(file.pos(), 9);
}

TEST(ArchiveStoring, AFailedWriteIsReportedNotThrown) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::store);
    EXPECT_FALSE(ar.WriteFailed());
    ar << std::uint32_t(1) << QString("x");
    EXPECT_TRUE(ar.WriteFailed());
}

} // namespace
