// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The level list of a tree: one LevelRec per tree level between two sentinels.
//
//   head <-> root level (number = levels) <-> ... <-> leaf level (number = 1) <-> tail
//
// `crtlev` is the level cursor. The records from the root level down to crtlev describe the path
// from the root to the current page: on each of them `parent` is the current page of the record
// above (none on the root level) and `maxpos` that page's key count. Records below crtlev hold
// stale positions; every operation that descends rewrites the record it descends into.
// Grep, walk and drawing temporarily set `head` to the record above the current level, which
// confines every move to the subtree under the current page.
#pragma once

#include "zalt.h"

struct LevelRec {
    std::uint32_t number = 0; // 1 for the leaf level, `levels` for the root level
    std::uint32_t pos = 0;    // index of this level's current page among its parent's children
    std::uint32_t maxpos = 0; // keys of that parent, the last valid pos
    std::uint32_t npages = 0; // pages counted at this level by the last grep
    std::uint32_t nkeys = 0;  // keys counted at this level by the last grep
    tagTImplPag parent{std::uintptr_t{0}}; // parent of the current page; null on the root level
    LevelRec* next = nullptr; // towards the leaves (tail after the leaf level)
    LevelRec* prev = nullptr; // towards the root (head before the root level)
};
