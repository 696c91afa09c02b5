// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nodes/key_types.h"

#include "nodes/nod_bmp.h"
#include "nodes/nod_color.h"
#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"

#include <QCoreApplication>

#include <algorithm>
#include <new>
#include <typeinfo>

namespace nodes {

namespace {

// ---------------------------------------------------------------------------------------------
// Keys kept by the history as one word: the class's 32-bit value

template <class Key, std::uint32_t Key::*value>
bool toWord(const NodZALT& key, std::uint32_t& word) {
    // Exactly this class: a key rebuilt from its word must be of the class the tree held.
    if (typeid(key) != typeid(Key)) return false;
    // The class test above makes this unchecked cast valid. On a mismatch `word` keeps its old
    // value, so a caller must look at the result first.
    word = static_cast<const Key&>(key).*value;
    return true;
}

// The nothrow form turns a failed allocation into null instead of an exception, as the row's
// fromWord promises.
template <class Key> NodZALT* fromWord(std::uint32_t word) {
    return new (std::nothrow) Key(word);
}

// ---------------------------------------------------------------------------------------------
// Integers: decimal digits, 1 to 4294967295

std::unique_ptr<CNod> parseInt(const QString& text, QString* error) {
    bool ok = false;
    // Parsed in 64 bits so that a number just too large is still read and then refused by the
    // range test: 4294967296 sets ok but exceeds 0xFFFFFFFF. One beyond 64 bits clears ok.
    const qulonglong value = text.toULongLong(&ok, 10);
    // Digits only: toULongLong would also take a sign or blanks.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    // Leading zeros pass, so "007" makes the key 7, which formatInt writes back as "7".
    if (!ok || !digits || value == 0 || value > 0xFFFFFFFFull) {
        *error = QCoreApplication::translate("nodes",
                                             "\"%1\" is not a positive number (1 to 4294967295).")
                     .arg(text);
        return nullptr;
    }
    return std::make_unique<CNodInt>(static_cast<std::uint32_t>(value));
}

QString formatInt(const CNod& key) {
    // The cast is unchecked: the key must be of this row's class, which holds when the row was
    // found by the key, as FormatKey does. The other two formatters rely on the same.
    return QString::number(static_cast<const CNodInt&>(key).m_dwValue);
}

// ---------------------------------------------------------------------------------------------
// Colours: #RRGGBB, hexadecimal digits of either case

std::unique_ptr<CNod> parseColor(const QString& text, QString* error) {
    // The length is tested first, so an empty text never has its first character read.
    bool ok = text.size() == 7 && text[0] == u'#';
    const std::uint32_t rgb = ok ? text.mid(1).toUInt(&ok, 16) : 0;
    // The digits are checked one by one because toUInt also takes a sign: "#+12345" has the right
    // length and would otherwise pass as a colour.
    const bool hex =
        ok && std::all_of(text.begin() + 1, text.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f');
        });
    if (!hex) {
        *error = QCoreApplication::translate("nodes", "\"%1\" is not a colour of the form #RRGGBB.")
                     .arg(text);
        return nullptr;
    }
    const std::uint32_t red = (rgb >> 16) & 0xFF;
    const std::uint32_t green = (rgb >> 8) & 0xFF;
    const std::uint32_t blue = rgb & 0xFF;
    // The key holds red in its lowest byte, the reverse of the text's order: "#102030" is read as
    // 0x102030 and stored as 0x302010. formatColor takes the bytes out in the same order, so both
    // must change together.
    return std::make_unique<CNodColor>(red | (green << 8) | (blue << 16));
}

QString formatColor(const CNod& key) {
    const std::uint32_t c = static_cast<const CNodColor&>(key).m_color;
    // Each byte is padded to two digits, without which a blue of 5 would shorten the text and
    // parseColor would refuse it. Lower-case input comes back in upper case.
    return QStringLiteral("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QChar(u'0'))
        .arg((c >> 8) & 0xFF, 2, 16, QChar(u'0'))
        .arg((c >> 16) & 0xFF, 2, 16, QChar(u'0'))
        .toUpper();
}

// ---------------------------------------------------------------------------------------------
// Images: the name exactly as stored, its bitmap flag following the extension

std::unique_ptr<CNod> parseImage(const QString& text, QString* error) {
    if (text.isEmpty()) {
        *error = QCoreApplication::translate("nodes", "An image key needs a file name.");
        return nullptr;
    }
    // Any text that is not empty is accepted; whether such a file exists is not checked here.
    return std::make_unique<CNodBMP>(text, CNodBMP::IsBitmapName(text) ? 1 : 0);
}

QString formatImage(const CNod& key) {
    return static_cast<const CNodBMP&>(key).m_strPath;
}

// ---------------------------------------------------------------------------------------------
// The table

constexpr KeyType kKeyTypes[] = {
    {.code = NOD_INT,
     .cliName = "int",
     .dialogLabel = QT_TRANSLATE_NOOP("nodes", "&Integer"),
     .textForm = "integers in decimal",
     .keyClass = &CNodInt::classCNodInt,
     .parse = &parseInt,
     .format = &formatInt,
     .recordBytes = 4,
     .toWord = &toWord<CNodInt, &CNodInt::m_dwValue>,
     .fromWord = &fromWord<CNodInt>,
     .jsonNumber = true,
     .greyPicture = true},
    {.code = NOD_COLOR,
     .cliName = "color",
     .dialogLabel = QT_TRANSLATE_NOOP("nodes", "Co&lor box"),
     .textForm = "colours as #RRGGBB",
     .keyClass = &CNodColor::classCNodColor,
     .parse = &parseColor,
     .format = &formatColor,
     .recordBytes = 4,
     .toWord = &toWord<CNodColor, &CNodColor::m_color>,
     .fromWord = &fromWord<CNodColor>,
     .jsonNumber = false,
     .greyPicture = false},
    {.code = NOD_BMP,
     .cliName = "image",
     .dialogLabel = QT_TRANSLATE_NOOP("nodes", "Ima&ge"),
     .textForm = "images as their file names",
     .keyClass = &CNodBMP::classCNodBMP,
     .parse = &parseImage,
     .format = &formatImage,
     .recordBytes = 0, // an archive string and a 4-byte flag
     .toWord = nullptr,
     .fromWord = nullptr,
     .jsonNumber = false,
     .greyPicture = false},
};

// Evaluated by the compiler, so a row added out of order or with a skipped code stops the build.
// KeyTypeOf(int) depends on this too, since it indexes the table by code without comparing the
// row's own.
constexpr bool codesAreIndices() {
    for (int i = 0; i < int(std::size(kKeyTypes)); ++i)
        if (kKeyTypes[i].code != i) return false;
    return true;
}
static_assert(codesAreIndices(), "row i has code i: the dialog's radio index is the code");

} // namespace

// The table is static, so the span, and the row pointers the lookups below return, stay valid for
// the whole run and are not to be freed.
std::span<const KeyType> KeyTypes() {
    return kKeyTypes;
}

const KeyType* KeyTypeOf(int code) {
    // The range test comes before the indexing, so any int may be passed: with three rows, 2 gives
    // the last row, while -1 and 3 give null.
    return code >= 0 && code < int(std::size(kKeyTypes)) ? &kKeyTypes[code] : nullptr;
}

const KeyType* KeyTypeOf(const CNod& key) {
    const CRuntimeClass* keyClass = key.GetRuntimeClass();
    // Runtime classes are compared by address, without looking at base classes: a key whose class
    // derives from a row's class but has a runtime class of its own finds no row.
    for (const KeyType& type : kKeyTypes)
        if (type.keyClass == keyClass) return &type;
    return nullptr;
}

const KeyType* KeyTypeNamed(const QString& cliName) {
    for (const KeyType& type : kKeyTypes)
        if (cliName == QLatin1StringView(type.cliName)) return &type;
    return nullptr;
}

} // namespace nodes
