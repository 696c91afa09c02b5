// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree view in words, for screen readers: the page at the top of the picture (the level
// cursor's page), what it holds and where it is, and the key the last search found.
//   "Page 2 of level 3: 14, 18. Parent: 20."      pages counted from the left, from 1
//   "Page 1 of level 1: 20. The root."
//   "... Found: 14."                               after a search that found 14
//   "The tree is empty."
// Keys are written as korvel-cli writes them (nodes/key_text.h).
#pragma once

#include <QString>

class CKorvelTree;
class CNod;

// Empty while a statistics run owns the trees (nothing of them may be read then).
QString CurrentPageWords(CKorvelTree& tree, const CNod* found);
