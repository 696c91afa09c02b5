// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree that inserting keys one by one in a given order into an empty classic tree builds,
// worked out on the keys' ranks alone: its shape, counters and finger, which together with the
// keys in ascending order are that tree (ZALT::Rebuild lays them out, SetStatus and SetFinger put
// the rest). Reading a .btr file inserts its records in file order; this gives the same tree
// without a key comparison per level and without moving a page's keys for every key put in
// front of them.
//
// The replay mirrors the page stores' insertion (engine/ptr_algo.cpp, engine/cur_algo.cpp):
//   - a key goes down to the leaf its rank falls into and the leaf's count grows;
//   - a page of 2n + 1 keys splits: its lower n stay, the middle key goes up, the upper n go to a
//     new page right of it; a full root makes a new root above. The pointer store counts every
//     split, the root's too; the cursor store not the root's;
//   - the cursor store first offers the overflowing page's extra key to a sibling holding fewer
//     than 2n keys: the left one (its first key goes up, the separator down to the left sibling's
//     end, a right borrow) or else the right one (its last key goes up, the separator down to the
//     right sibling's front, a left borrow).
// Pages above the leaves hold their separators' ranks; a leaf is only a key count, its keys being
// the ranks inserted so far between the separators around it, so the middle or end key a split or
// borrow moves up is found in a Fenwick tree of the ranks inserted so far.
//
// Without equal keys neither store's finger page ever moves from the first page, which stays the
// leftmost leaf (splits keep a page's lower half, borrows keep its header): the finger is the
// leftmost leaf, and the finger key the key inserted last.
#pragma once

#include <zalt.h>

#include <cstdint>
#include <vector>

namespace file_order {

// A tree that insertions in a given order build.
struct Built {
    tagShape shape;
    tagStatus status{};     // inserts, splits, left and right borrows
    tagFingerZALT finger{}; // none for an empty tree
};

// The tree inserting keys of ranks `ranks[0]`, `ranks[1]`, ... in that order builds in a classic
// tree of order `order` of the store `type` (kCursors 0, else pointers). `ranks` is a permutation
// of 0 .. n - 1. Throws std::bad_alloc when memory runs out.
Built Replay(const std::vector<std::uint32_t>& ranks, unsigned order, int type);

} // namespace file_order
