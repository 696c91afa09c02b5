// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The page rows of a cursor tree: each page's cells, keys and children in chain order, side by
// side in arrays, so that a scan reads one contiguous row instead of following `next` from cell
// to cell (the cells of a page lie anywhere in the heap, a cache miss each).
//
// The rows are a copy of the chains, never their source: the heap's cells stay exactly as the
// store lays them out, and every change of a page's chain is followed here by the store
// (cur_algo.cpp, cur_store.cpp, rebuild.cpp). The row of page a, header cell a:
//
//   position   0                1           2                 t
//   cell       a                key cell 1  key cell 2  ...   key cell t
//   key        (unused)         key 1       key 2             key t
//   child      leftmost child   C1          C2                Ct
//
// so position j of the row is the cell reached after j steps along the chain. A row holds up to
// `width` = 2n + 2 positions (the header and 2n + 1 keys of an overflowing page), at most one per
// cell of the heap.
//
// Invariant while `on()`: exactly the tree's pages have rows, each equal to its chain (the
// validator compares them). Memory running out turns the rows off for good; the store then
// scans the chains, as it does for a cell it cannot place in a row.
#pragma once

#include "zalt.h"

#include <cstdint>
#include <string>
#include <vector>

class PageRows {
public:
    // Rows for pages in a heap of `capacity` cells, each of up to `width` positions; off when
    // memory runs out.
    void start(unsigned capacity, unsigned width) noexcept;
    void off() noexcept; // frees every row; the store scans chains from here on
    bool on() const { return on_; }
    void clear() noexcept; // no page has a row (the tree is empty)

    // Page a's row, or npos when a is no header with a row.
    static constexpr unsigned npos = ~0u;
    unsigned rowof(unsigned a) const { return on_ && a < slot_.size() ? slot_[a] - 1 : npos; }
    unsigned count(unsigned row) const { return count_[row]; }
    NodZALT* const* keys(unsigned row) const { return &keys_[std::size_t{row} * width_]; }
    const std::uint32_t* cells(unsigned row) const { return &cells_[std::size_t{row} * width_]; }
    const std::uint32_t* children(unsigned row) const {
        return &children_[std::size_t{row} * width_];
    }
    // Position of cell c in the row, npos when it is not there.
    unsigned place(unsigned row, unsigned c) const;

    // --- following the chains: a is the page's header cell ---------------------------------
    // Reads page a's row from its chain (a new page, or one restructured).
    void load(const HeapCell* cells, unsigned a) noexcept;
    // Loads every page of the subtree of a.
    void loadtree(const HeapCell* cells, unsigned a) noexcept;
    void drop(unsigned a) noexcept; // cell a heads no page any more
    // A cell holding `key` with child `child` was linked right after cell `after` of page a.
    void inserted(unsigned a, unsigned after, unsigned cell, NodZALT* key, unsigned child) noexcept;
    void removed(unsigned a, unsigned after) noexcept; // the cell after `after` left page a
    // Key cell `cell` of page a now holds `key` and has the child `child`.
    void changed(unsigned a, unsigned cell, NodZALT* key, unsigned child) noexcept;
    // SplitPage(a) left page a its first h keys and made the cell after them the header of the
    // page of the rest.
    void split(unsigned a, unsigned h) noexcept;
    // MergePages appended R, its header turned into the key cell of `separator`, to page L. R's
    // row goes.
    void merged(unsigned L, unsigned R, NodZALT* separator) noexcept;

    // LeftBorrow: L's last key cell became R's header, R's old header the key cell of the
    // separator's key `separator`, first in R.
    void leftborrowed(unsigned L, unsigned R, NodZALT* separator) noexcept;
    // RightBorrow: R's first key cell became its header, R's old header the key cell of the
    // separator's key `separator`, last in L.
    void rightborrowed(unsigned L, unsigned R, NodZALT* separator) noexcept;
    // Page a's last cell and the cell before it, as the heap operations take them: 0 when a has
    // no row.
    unsigned last(unsigned a) const {
        const unsigned row = rowof(a);
        return row == npos ? 0 : cells(row)[count_[row]];
    }
    unsigned beforelast(unsigned a) const {
        const unsigned row = rowof(a);
        return row == npos || count_[row] == 0 ? 0 : cells(row)[count_[row] - 1];
    }

    // Problems of the rows against the tree's chains from `root` (none while off).
    void verify(const HeapCell* cells, unsigned root, unsigned levels,
                std::vector<std::string>& out) const;

private:
    unsigned take() noexcept; // a free row, npos when memory ran out (the rows are off then)
    void fail() noexcept { off(); }
    // Moves positions [from, from + n) of all three arrays to [to, to + n); the ranges may overlap.
    void shift(std::size_t from, std::size_t n, std::size_t to) noexcept;
    // The rows of pages L and R; false, and the rows off, when either has none.
    bool pairof(unsigned L, unsigned R, unsigned& left, unsigned& right) noexcept;

    bool on_ = false;
    unsigned width_ = 0;
    std::vector<std::uint32_t> slot_;     // header cell -> row + 1; 0 for every other cell
    std::vector<std::uint32_t> spare_;    // rows free for new pages
    std::vector<std::uint32_t> count_;    // keys of each row's page
    std::vector<NodZALT*> keys_;          // row r: positions [r * width, (r + 1) * width)
    std::vector<std::uint32_t> cells_;    // likewise
    std::vector<std::uint32_t> children_; // likewise
};
