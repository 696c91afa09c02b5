// The shape of a whole tree, pages only, gathered by one pre-order page traversal without moving
// the level cursor: what the breadcrumb and the minimap show. Valid until the tree changes.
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

    // The pages from the root down to the current page.
    std::vector<std::size_t> PathToCurrent() const;
    // One past the last page of the subtree under page `i` (pre-order keeps a subtree together).
    std::size_t SubtreeEnd(std::size_t i) const;
};

// The map of `tree` (empty for an empty tree, or while one of its scans runs).
PageMap MapPages(CKorvelTree& tree);

// Makes the page holding `key` the current page of `doc`'s tree and updates its views.
void ShowPageOf(CKorvelDoc& doc, const NodZALT* key);
