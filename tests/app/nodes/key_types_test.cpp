// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The key-type table: the three types' rows as the program shows them, and every row complete and
// consistent, so that a new type whose row lacks a field, or whose text or record does not read
// back, fails here before it reaches a dialog or a file.
#include "nodes/key_text.h"
#include "nodes/key_types.h"
#include "nodes/nod.h"
#include "nodes/nod_factory.h"
#include "platform/archive.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

using nodes::KeyType;
using nodes::KeyTypes;

// Checks the key-type table from outside, first against literal values for the three known types,
// then with loops over KeyTypes() that a new row joins by itself. Lookups by code, name and key
// object are compared by address, so they must return the table's own row and not a copy. The
// round-trip test takes its texts from kSamples and sends each key through text, archive record
// and, where the row has toWord, a 32-bit word. ASSERT guards stand before the pointers they
// protect are used.
TEST(KeyTypeRows, TheThreeTypesAreTheProgramsOwn) {
    const struct {
        int code;
        const char* cliName;
        const char* dialogLabel;
        const char* textForm;
        const char* className;
        // 0 marks a record without a fixed length, as for images, whose record grows with the
        // name; the round-trip test checks sizes only above 0.
        int recordBytes;
        // Compared with the presence of toWord, since the row has no flag of its own for this in
        // the test.
        bool keptAsWords;
        bool jsonNumber;
        bool greyPicture;
    } expected[] = {
        {NOD_INT, "int", "&Integer", "integers in decimal", "CNodInt", 4, true, true, true},
        {NOD_COLOR, "color", "Co&lor box", "colours as #RRGGBB", "CNodColor", 4, true, false,
         false},
        {NOD_BMP, "image", "Ima&ge", "images as their file names", "CNodBMP", 0, false, false,
         false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.cliName);
        const KeyType* row = nodes::KeyTypeOf(e.code);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->code, e.code);
        EXPECT_STREQ(row->cliName, e.cliName);
        EXPECT_STREQ(row->dialogLabel, e.dialogLabel);
        EXPECT_STREQ(row->textForm, e.textForm);
        EXPECT_STREQ(row->keyClass->m_lpszClassName, e.className);
        EXPECT_EQ(row->recordBytes, e.recordBytes);
        EXPECT_EQ(row->toWord != nullptr, e.keptAsWords);
        EXPECT_EQ(row->jsonNumber, e.jsonNumber);
        EXPECT_EQ(row->greyPicture, e.greyPicture);
    }
    EXPECT_EQ(nodes::KeyTypeOf(-1), nullptr);
    EXPECT_EQ(nodes::KeyTypeNamed("Int"), nullptr) << "names are exact";
}

// The letters after '&' in the tree-type dialog's other controls.
const std::set<QChar> kDialogMnemonics{u'c', u'p', u'o', u'k', u'e'};

TEST(KeyTypeRows, EveryRowHasEveryFieldAndIsFoundByEach) {
    std::set<std::string> names;
    // Starts from the letters of the dialog's other controls, so a label fails if it clashes with
    // one of those as well as with another row.
    std::set<QChar> mnemonics = kDialogMnemonics;
    for (const KeyType& row : KeyTypes()) {
        SCOPED_TRACE(row.code);
        // The pointer is tested before its first character, so a null name and an empty one both
        // fail without a bad read.
        ASSERT_TRUE(row.cliName && *row.cliName);
        ASSERT_TRUE(row.dialogLabel && row.textForm && *row.textForm);
        ASSERT_TRUE(row.keyClass && row.keyClass->m_pfnCreateObject);
        ASSERT_TRUE(row.parse && row.format);
        EXPECT_GE(row.recordBytes, 0);
        // Passes when both converters are null or both are set; one alone fails.
        EXPECT_EQ(row.toWord == nullptr, row.fromWord == nullptr) << "words both ways or copies";
        EXPECT_TRUE(names.insert(row.cliName).second) << "korvel-cli names are unique";
        const QString label = QString::fromLatin1(row.dialogLabel);
        const qsizetype amp = label.indexOf(u'&');
        // Also rejects an empty label and one ending in '&', and keeps the index below in range.
        // "Co&lor box" has amp 2, so its letter is at 3.
        ASSERT_TRUE(amp >= 0 && amp + 1 < label.size()) << "the radio has a mnemonic";
        // Lower-cased to match the set: "&Integer" enters as 'i'.
        EXPECT_TRUE(mnemonics.insert(label[amp + 1].toLower()).second) << "mnemonics are unique";

        // If two rows shared a code, the lookup could match the address of only one, so the other
        // would fail here.
        EXPECT_EQ(nodes::KeyTypeOf(row.code), &row);
        EXPECT_EQ(nodes::KeyTypeNamed(row.cliName), &row);
        EXPECT_EQ(nodes::NodTypeName(row.code), row.cliName);
        std::unique_ptr<CNod> made(CreateNod(row.code));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetRuntimeClass(), row.keyClass);
        EXPECT_EQ(nodes::KeyTypeOf(*made), &row);
        EXPECT_TRUE(made->TypeName() && *made->TypeName());
    }
}

// One good and one bad key text per korvel-cli name; a row without a sample fails the test below.
struct Sample {
    // Must be spelled exactly as FormatKey writes it, because the test expects the same text back.
    const char* good;
    // Must be refused by ParseKey: here zero, a colour with five digits, and an empty file name.
    const char* bad;
};
const std::map<std::string, Sample> kSamples{
    {"int", {"4294967295", "0"}},
    {"color", {"#0A0B0C", "#0A0B0"}},
    {"image", {"/pictures/zoë.png", ""}},
};

// Serialize works both ways: the archive's mode makes it write here and read in readBack.
QByteArray written(CNod& key) {
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    key.Serialize(ar);
    return bytes;
}

// Starts from a blank key made by the factory, so the values compared later can come only from the
// record. The code must be one CreateNod knows, since the key is used at once.
std::unique_ptr<CNod> readBack(int code, QByteArray bytes) {
    std::unique_ptr<CNod> key(CreateNod(code));
    CArchive ar(&bytes, CArchive::load);
    key->Serialize(ar);
    return key;
}

TEST(KeyTypeRows, EveryRowRoundTripsAKeyThroughTextRecordAndWord) {
    for (const KeyType& row : KeyTypes()) {
        SCOPED_TRACE(row.cliName);
        const auto sample = kSamples.find(row.cliName);
        // Stops here for a row without a sample, before the iterator is dereferenced.
        ASSERT_NE(sample, kSamples.end()) << "give the type a sample key here";
        const QString text = QString::fromUtf8(sample->second.good);
        QString error;
        const std::unique_ptr<CNod> key = nodes::ParseKey(row.code, text, &error);
        ASSERT_TRUE(key) << error.toStdString();
        EXPECT_EQ(key->GetRuntimeClass(), row.keyClass);
        EXPECT_EQ(nodes::FormatKey(*key), text);

        const QByteArray record = written(*key);
        if (row.recordBytes > 0) {
            EXPECT_EQ(record.size(), row.recordBytes);
        }
        const std::unique_ptr<CNod> read = readBack(row.code, record);
        EXPECT_TRUE(*read == *key);
        EXPECT_EQ(nodes::FormatKey(*read), text);

        if (row.toWord) {
            std::uint32_t word = 0;
            ASSERT_TRUE(row.toWord(*key, word));
            // The key returned by fromWord is owned by the caller.
            const std::unique_ptr<NodZALT> fromWord(row.fromWord(word));
            ASSERT_TRUE(fromWord);
            EXPECT_TRUE(*fromWord == *key);
        }
        if (row.jsonNumber) {
            EXPECT_TRUE(QRegularExpression("^[0-9]+$").match(text).hasMatch());
        }

        // A refused text must give both a null key and a message.
        EXPECT_FALSE(nodes::ParseKey(row.code, sample->second.bad, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

// A key rebuilt from a word must be of the class the tree held: another row's key is no word.
TEST(KeyTypeRows, AWordIsTakenOnlyFromAKeyOfItsOwnRow) {
    for (const KeyType& row : KeyTypes()) {
        // Only the row under test needs words; image keys still take part as the other side. With
        // three rows this makes four pairs: int and color, each offered the two other classes.
        if (!row.toWord) continue;
        for (const KeyType& other : KeyTypes()) {
            if (&other == &row) continue;
            const std::unique_ptr<CNod> key(CreateNod(other.code));
            std::uint32_t word = 0;
            EXPECT_FALSE(row.toWord(*key, word)) << row.cliName << " from " << other.cliName;
        }
    }
}

} // namespace
