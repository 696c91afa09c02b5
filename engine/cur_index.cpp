// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The page rows of a cursor tree (cur_index.h): kept beside the heap's chains, one row a page.
#include "cur_index.h"

#include <algorithm>
#include <new>
#include <string>

// Only the slot table is allocated here; the row arrays stay empty until take() grows them. The
// width is cut to the capacity, since a chain holds no more cells than the heap, and kept at 1 or
// more so that a header has its position.
void PageRows::start(unsigned capacity, unsigned width) noexcept {
    off();
    width_ = std::max(1u, std::min(width, capacity));
    try {
        slot_.assign(capacity, 0);
    } catch (const std::bad_alloc&) {
        fail();
        return;
    }
    on_ = true;
}

void PageRows::off() noexcept {
    on_ = false;
    // Swapping with an empty vector releases the memory, which clearing alone would not. With on_
    // false, rowof() gives npos, so no method reaches into the emptied arrays.
    std::vector<std::uint32_t>().swap(slot_);
    std::vector<std::uint32_t>().swap(spare_);
    std::vector<std::uint32_t>().swap(count_);
    std::vector<NodZALT*>().swap(keys_);
    std::vector<std::uint32_t>().swap(cells_);
    std::vector<std::uint32_t>().swap(children_);
}

void PageRows::clear() noexcept {
    if (!on_) return;
    std::fill(slot_.begin(), slot_.end(), 0u);
    // Row numbers start again from 0 once count_ is empty, so an old spare number would point past
    // the arrays.
    spare_.clear();
    count_.clear();
    keys_.clear();
    cells_.clear();
    children_.clear();
}

unsigned PageRows::place(unsigned row, unsigned c) const {
    const std::uint32_t* r = cells(row);
    // count_ leaves out the header, so the last key cell sits at position t itself and the scan
    // includes it.
    for (unsigned j = 0, t = count_[row]; j <= t; ++j)
        if (r[j] == c) return j;
    return npos;
}

// Copies forward when moving down and backward when moving up; the other direction would overwrite
// overlapping entries before they are read. The counts are left to the caller.
void PageRows::shift(std::size_t from, std::size_t n, std::size_t to) noexcept {
    const auto move = [&](auto* base) {
        if (to <= from)
            std::copy(base + from, base + from + n, base + to);
        else
            std::copy_backward(base + from, base + from + n, base + to + n);
    };
    move(keys_.data());
    move(cells_.data());
    move(children_.data());
}

bool PageRows::pairof(unsigned L, unsigned R, unsigned& left, unsigned& right) noexcept {
    left = rowof(L);
    right = rowof(R);
    if (left != npos && right != npos) return true;
    fail();
    return false;
}

// A reused row still has its old count and contents, so the caller must set both.
unsigned PageRows::take() noexcept {
    try {
        if (!spare_.empty()) {
            const unsigned row = spare_.back();
            spare_.pop_back();
            return row;
        }
        const std::size_t row = count_.size();
        const std::size_t end = (row + 1) * width_;
        // Keeps room in spare_ for every row in existence, so the push_back in drop() never
        // allocates, where a throw would end the program. Rows 0, 1 and 2 ask for room for 1, 2
        // and 4; row 3 then fits already.
        if (spare_.capacity() < row + 1) // a row given back always finds its place
            spare_.reserve(std::max<std::size_t>(2 * spare_.capacity(), row + 1));
        count_.push_back(0);
        keys_.resize(end);
        cells_.resize(end);
        children_.resize(end);
        return static_cast<unsigned>(row);
    } catch (const std::bad_alloc&) {
        // A throw between the resizes leaves arrays of unequal length; turning the rows off
        // discards them all.
        fail();
        return npos;
    }
}

void PageRows::load(const HeapCell* cells, unsigned a) noexcept {
    if (!on_) return;
    unsigned row = rowof(a);
    if (row == npos) {
        row = take();
        if (row == npos) return;
        slot_[a] = row + 1;
    }
    const std::size_t base = std::size_t{row} * width_;
    unsigned j = 0;
    for (unsigned c = a; c != 0; c = cells[c].next, ++j) {
        if (j == width_) { // longer than any page may be: leave it to the chain scan
            fail();
            return;
        }
        keys_[base + j] = reinterpret_cast<NodZALT*>(cells[c].node);
        cells_[base + j] = c;
        children_[base + j] = cells[c].child;
    }
    // j counted the header too: a header with three key cells ends at j = 4, giving a count of 3.
    count_[row] = j - 1;
}

// Recurses to the leaves, where child 0 ends it. If a load turns the rows off, the remaining calls
// return at once.
void PageRows::loadtree(const HeapCell* cells, unsigned a) noexcept {
    if (!on_ || a == 0) return;
    load(cells, a);
    loadtree(cells, cells[a].child);
    for (unsigned c = cells[a].next; c != 0; c = cells[c].next)
        loadtree(cells, cells[c].child);
}

void PageRows::drop(unsigned a) noexcept {
    const unsigned row = rowof(a);
    if (row == npos) return;
    slot_[a] = 0;
    spare_.push_back(row); // reserved in take()
}

void PageRows::inserted(unsigned a, unsigned after, unsigned cell, NodZALT* key,
                        unsigned child) noexcept {
    const unsigned row = rowof(a);
    if (row == npos) return;
    const unsigned t = count_[row];
    const unsigned at = place(row, after);
    // A row of width 6 has room for 5 keys, so it refuses an insertion at t = 5.
    if (at == npos || t + 1 >= width_) {
        fail();
        return;
    }
    const std::size_t base = std::size_t{row} * width_;
    // Positions at + 1 .. t move one up; the new cell takes at + 1.
    shift(base + at + 1, t - at, base + at + 2);
    keys_[base + at + 1] = key;
    cells_[base + at + 1] = cell;
    children_[base + at + 1] = child;
    count_[row] = t + 1;
}

void PageRows::removed(unsigned a, unsigned after) noexcept {
    const unsigned row = rowof(a);
    if (row == npos) return;
    const unsigned t = count_[row];
    const unsigned at = place(row, after);
    if (at == npos || at >= t) {
        fail();
        return;
    }
    // With t = 4 and at = 1, position 2 goes: positions 3 and 4 move to 2 and 3, and the count
    // becomes 3.
    const std::size_t base = std::size_t{row} * width_;
    // Positions at + 2 .. t move one down over the removed cell at at + 1.
    shift(base + at + 2, t - at - 1, base + at + 1);
    count_[row] = t - 1;
}

void PageRows::changed(unsigned a, unsigned cell, NodZALT* key, unsigned child) noexcept {
    const unsigned row = rowof(a);
    if (row == npos) return;
    const unsigned at = place(row, cell);
    // Position 0 is the header, which has no key to change.
    if (at == npos || at == 0) {
        fail();
        return;
    }
    keys_[std::size_t{row} * width_ + at] = key;
    children_[std::size_t{row} * width_ + at] = child;
}

// With t = 5 and h = 2, positions 3 to 5 move to the new row. Cell m at position 3 becomes its
// header, m's child its leftmost child, and the counts become 2 and 2. m's key counts in neither
// page, and the parent's row is not touched here.
void PageRows::split(unsigned a, unsigned h) noexcept {
    const unsigned left = rowof(a);
    if (left == npos) return;
    const unsigned t = count_[left];
    if (h + 1 > t) {
        fail();
        return;
    }
    const unsigned right = take(); // may move the arrays: positions, not pointers, from here
    if (right == npos) return;
    const std::size_t from = std::size_t{left} * width_ + h + 1; // the middle cell m
    const std::size_t to = std::size_t{right} * width_;
    const std::size_t n = t - h; // m and the keys after it
    shift(from, n, to);
    slot_[cells_[to]] = right + 1;
    count_[right] = t - h - 1;
    count_[left] = h;
}

void PageRows::merged(unsigned L, unsigned R, NodZALT* separator) noexcept {
    unsigned left = 0;
    unsigned right = 0;
    if (!pairof(L, R, left, right)) return;
    const unsigned tl = count_[left];
    const unsigned tr = count_[right];
    // The joined row needs both headers and all keys: tl = 1 and tr = 2 take 5 positions and give
    // a count of 4.
    if (tl + tr + 2 > width_) {
        fail();
        return;
    }
    const std::size_t from = std::size_t{right} * width_;
    const std::size_t to = std::size_t{left} * width_ + tl + 1;
    shift(from, tr + 1, to);
    // The copied header brought its child along, but its key entry meant nothing until now.
    keys_[to] = separator;
    count_[left] = tl + tr + 1;
    drop(R);
}

void PageRows::leftborrowed(unsigned L, unsigned R, NodZALT* separator) noexcept {
    unsigned left = 0;
    unsigned right = 0;
    if (!pairof(L, R, left, right)) return;
    const unsigned t = count_[left];
    const unsigned u = count_[right];
    if (t == 0 || u + 2 > width_) {
        fail();
        return;
    }
    const std::size_t l = std::size_t{left} * width_;
    const std::size_t r = std::size_t{right} * width_;
    const unsigned y = cells_[l + t];
    // R's positions 1 .. u move one up; R's old header takes position 1, y position 0.
    shift(r + 1, u, r + 2);
    keys_[r + 1] = separator;
    cells_[r + 1] = R;
    // R's leftmost child must move to position 1 before y's child overwrites position 0.
    children_[r + 1] = children_[r];
    cells_[r] = y;
    children_[r] = children_[l + t];
    count_[right] = u + 1;
    count_[left] = t - 1;
    // The right page keeps its row but is now headed by y, so only the slot entry moves.
    slot_[R] = 0;
    slot_[y] = right + 1;
}

void PageRows::rightborrowed(unsigned L, unsigned R, NodZALT* separator) noexcept {
    unsigned left = 0;
    unsigned right = 0;
    if (!pairof(L, R, left, right)) return;
    const unsigned t = count_[left];
    const unsigned u = count_[right];
    if (u == 0 || t + 2 > width_) {
        fail();
        return;
    }
    const std::size_t l = std::size_t{left} * width_;
    const std::size_t r = std::size_t{right} * width_;
    const unsigned f = cells_[r + 1];
    // R's old header ends L; f becomes R's header, R's positions 2 .. u moving one down.
    keys_[l + t + 1] = separator;
    cells_[l + t + 1] = R;
    children_[l + t + 1] = children_[r];
    cells_[r] = f;
    // f's child becomes the leftmost child, and must be read before the shift overwrites position
    // 1. With t = 1 and u = 3, positions 2 and 3 then move to 1 and 2, and both counts end at 2.
    children_[r] = children_[r + 1];
    shift(r + 2, u - 1, r + 1);
    count_[left] = t + 1;
    count_[right] = u - 1;
    slot_[R] = 0;
    slot_[f] = right + 1;
}

void PageRows::verify(const HeapCell* cells, unsigned root, unsigned levels,
                      std::vector<std::string>& out) const {
    if (!on_) return;
    unsigned rows = 0;
    const auto page = [&](auto& self, unsigned a, unsigned depth) -> void {
        // The bounds on cell and depth keep a damaged tree from indexing past slot_ or recursing
        // without end.
        if (a == 0 || a >= slot_.size() || depth >= levels) return;
        const unsigned row = rowof(a);
        if (row == npos) {
            out.push_back("page " + std::to_string(a) + " has no row");
        } else {
            ++rows;
            unsigned j = 0;
            bool same = true;
            for (unsigned c = a; c != 0 && same; c = cells[c].next, ++j) {
                same = j < width_ && cells_[std::size_t{row} * width_ + j] == c &&
                       children_[std::size_t{row} * width_ + j] == cells[c].child &&
                       (j == 0 || keys_[std::size_t{row} * width_ + j] ==
                                      reinterpret_cast<NodZALT*>(cells[c].node));
            }
            // The loop stops at the chain's end, so a row with extra keys shows only in its count.
            if (!same || count_[row] + 1 != j)
                out.push_back("row of page " + std::to_string(a) + " differs from its chain");
        }
        self(self, cells[a].child, depth + 1);
        for (unsigned c = cells[a].next; c != 0; c = cells[c].next)
            self(self, cells[c].child, depth + 1);
    };
    page(page, root, 0);
    unsigned headers = 0;
    for (std::uint32_t s : slot_)
        headers += s != 0;
    // Catches what the walk cannot reach: a slot entry left behind for a cell that no longer heads
    // a page.
    if (headers != rows)
        out.push_back(std::to_string(headers) + " cells head a row, " + std::to_string(rows) +
                      " pages of the tree have one");
}
