// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the breadcrumb and the minimap read of a tree: the path from the root to the current page,
// climbed along the level cursor (the path's pages alone), and the shape of the whole tree, pages
// only, gathered by one pre-order page traversal. Neither moves the level cursor for good; both
// hold keys of the tree, valid until it changes.
#pragma once

#include <zalt.h>

#include <vector>

class CKorvelDoc;
class CKorvelTree;

struct PageMapEntry {
    unsigned level;         // 1 for the root
    unsigned keys;          // key count
    const NodZALT* first;   // the page's first key (owned by the tree)
};

struct PageMap {
    std::vector<PageMapEntry> pages; // pre-order: each page before its subtree
    std::size_t current = 0;         // index of the level cursor's page; pages.size(): none
    unsigned levels = 0;

    // One past the last page of the subtree under page `i` (pre-order keeps a subtree together).
    std::size_t SubtreeEnd(std::size_t i) const;
};

// The map of `tree` (empty for an empty tree, or while one of its scans runs).
PageMap MapPages(CKorvelTree& tree);

// The first key of each page from the root down to the current page: up the level cursor from
// the current page, reading each page, then down again to it. Empty for an empty tree, or while
// one of its scans runs.
std::vector<const NodZALT*> PathToCurrentPage(CKorvelTree& tree);

// Makes the page holding `key` the current page of `doc`'s tree and updates its views; nothing
// while a statistics run owns the trees.
void ShowPageOf(CKorvelDoc& doc, const NodZALT* key);
