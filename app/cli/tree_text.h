// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A tree's keys and pages as lines of text or as JSON (korvel-cli's keys and pages commands).
#pragma once

#include <QJsonObject>
#include <QStringList>

class CKorvelTree;

namespace cli {

// Every key in ascending order, one a line.
QStringList KeyLines(CKorvelTree& tree);
// One line per level from the root: the level's pages from left to right separated by " | ",
// each page's keys in ascending order separated by a space. None for an empty tree.
QStringList PageLines(CKorvelTree& tree);

// {"keys": [...]}: the keys of KeyLines, a key as a number where its type writes it in digits.
QJsonObject KeysJson(CKorvelTree& tree);
// {"levels": [[[keys]...]...]}: the pages of PageLines, one array per level, one per page.
QJsonObject PagesJson(CKorvelTree& tree);

} // namespace cli
