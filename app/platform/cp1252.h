// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows-1252, the ANSI code page of the tree files. Qt has no codec for it without ICU, so the
// table is ours. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, undefined in the code page, map to the C1
// controls of the same value (as Windows itself does), which makes every byte string round-trip.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

QString DecodeCp1252(const QByteArray& bytes);
// The bytes of `text`, or nothing when one of its characters has no Windows-1252 byte.
std::optional<QByteArray> EncodeCp1252(const QString& text);

// Code value by which names are ordered: the Windows-1252 byte of a character that has one, else
// 0x100 + its Unicode code point (so names the code page cannot hold sort after, consistently).
unsigned AnsiCodeValue(char32_t codePoint);
// Negative, zero or positive as `a` sorts before, equal to or after `b`, character by character by
// AnsiCodeValue (a character outside the Basic Multilingual Plane counts as one).
int CompareAnsi(const QString& a, const QString& b);

} // namespace platform
