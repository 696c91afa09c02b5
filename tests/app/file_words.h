// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tree files as bytes: every number of a .btr file is a 4-byte little-endian word.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstdint>
#include <initializer_list>

namespace file_words {

inline QByteArray Words(std::initializer_list<std::uint32_t> words) {
    QByteArray bytes;
    for (std::uint32_t word : words) {
        char le[4];
        qToLittleEndian(word, le);
        bytes.append(le, 4);
    }
    return bytes;
}

} // namespace file_words
