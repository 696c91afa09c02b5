// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of the tree history: the name of a change for the Undo and Redo items, and the line of
// each change in the History window with the figures after it.
#pragma once

#include "history/tree_history.h"

#include <QString>

namespace history {

// A key as the History window and the menus show it: integers in decimal, colours as #RRGGBB,
// images by their file name.
QString KeyLabel(const NodZALT& key);
// The i-th key of a change's list.
QString KeyLabel(const KeyList& keys, std::size_t i);

// "Insert 42", "Delete 17", "Random Insert of 20 keys".
QString ChangeTitle(const Change& change);

// "Insert 42: split, root grew"; "Random Insert: 20 keys drawn, 18 inserted: 3, 17, 9, …,
// 2 duplicates". `before` and `after` are the points around the change.
QString ChangeLine(const Change& change, const Figures& before, const Figures& after);

// "keys 18, pages 7, levels 2".
QString FiguresText(const Figures& figures);

} // namespace history
