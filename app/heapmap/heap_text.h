// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A page heap in words: korvel-cli heap's figures and page lines, the Heap map's line of figures,
// its description of one cell (tooltip and status line) and its whole text form.
#pragma once

#include "heapmap/heap_snapshot.h"

#include <QString>
#include <QStringList>

namespace heapmap {

// "capacity: 5461", "free: 5449", "headers: 3", "keycells: 8".
QStringList FigureLines(const tagHeapLookZALT& look);
// One line per page, "page 5: 5 6 9": the page named by its header cell, then its whole chain,
// header cell first.
QStringList ChainLines(const PageChains& chains);

// "Heap 1", "Heap 2 (current)".
QString HeapName(const HeapSnapshot& heap);
// "5461 cells: 5449 free, 3 page headers, 8 key cells" (and the cells of trees not open, if any).
QString FiguresSentence(const HeapSnapshot& heap);
// "BTree1: 3 pages, 5 keys".
QString OwnerLine(const HeapOwner& owner);
// What cell `cell` is: its role, its page and key, and the cell after it in its chain. Without
// `withKeys` no key is read (while a statistics run owns the trees they may be gone).
QString CellText(const HeapSnapshot& heap, unsigned cell, bool withKeys = true);
// The heap as text: its name and figures, then each tree's name and page lines.
QString SnapshotText(const HeapSnapshot& heap);

} // namespace heapmap
