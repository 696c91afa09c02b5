// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys as text, the form korvel-cli reads and prints, by the rows of key_types.h: integers in
// decimal, colours as #RRGGBB, images as their stored names.
#pragma once

#include <QString>
#include <memory>

class CNod;

namespace nodes {

// A new key of node type `nodType` holding `text`; null and `*error` set when the text is no key
// of that type. An image key is stored exactly as given, its bitmap flag following the extension.
std::unique_ptr<CNod> ParseKey(int nodType, const QString& text, QString* error);
// Empty for a key whose class has no row.
QString FormatKey(const CNod& key);

// "int", "color", "image" for the node-type codes 0, 1, 2; -1 / empty for anything else.
int NodTypeFromName(const QString& name);
QString NodTypeName(int nodType);

// Every type's name in code order, `lastSeparator` before the last one and `separator` between
// the others: "int|color|image", "int, color or image".
QString NodTypeNames(const QString& separator, const QString& lastSeparator);
// How each type's keys are written, in code order: "integers in decimal, colours as #RRGGBB, ...".
QString KeyForms();

} // namespace nodes
