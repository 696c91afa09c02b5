// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/cp1252.h"

#include <QStringView>
#include <array>

namespace {

// Unicode of the bytes 0x80 to 0x9F; every other byte is the code point of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// The byte of `c`, or -1 when the code page has none.
int byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c) return 0x80 + i;
    return -1;
}

// The code point at *i, advancing *i past it; a lone surrogate counts as itself.
char32_t codePointAt(const QString& s, qsizetype* i) {
    const char16_t hi = s[*i].unicode();
    ++*i;
    if (QChar::isHighSurrogate(hi) && *i < s.size() && QChar::isLowSurrogate(s[*i].unicode()))
        return QChar::surrogateToUcs4(hi, s[(*i)++].unicode());
    return hi;
}

} // namespace

namespace platform {

QString DecodeCp1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

std::optional<QByteArray> EncodeCp1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar ch : text) {
        const int b = byteOf(ch.unicode()); // a surrogate half has no byte either
        if (b < 0) return std::nullopt;
        *out++ = static_cast<char>(b);
    }
    return bytes;
}

unsigned AnsiCodeValue(char32_t codePoint) {
    const int b = byteOf(codePoint);
    return b >= 0 ? unsigned(b) : 0x100u + unsigned(codePoint);
}

int CompareAnsi(const QString& a, const QString& b) {
    // Walks both strings code point by code point without allocating: keys are compared often.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const unsigned ca = AnsiCodeValue(codePointAt(a, &i));
        const unsigned cb = AnsiCodeValue(codePointAt(b, &j));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    return j < b.size() ? -1 : 0;
}

} // namespace platform
