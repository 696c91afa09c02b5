// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/file_order.h"

#include <algorithm>

namespace file_order {

namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFFu; // no rank, no page

// How many of the ranks 0 .. n - 1 were inserted, by prefix: a Fenwick tree, entry i (from 1)
// counting the ranks in (i - lowbit(i), i] shifted by one.
class RankCounts {
public:
    explicit RankCounts(std::size_t n) : m_tree(n + 1, 0) {
        while (m_top * 2 <= n)
            m_top *= 2;
    }
    void Add(std::uint32_t rank) {
        for (std::size_t i = std::size_t(rank) + 1; i < m_tree.size(); i += i & (~i + 1))
            ++m_tree[i];
    }
    // Ranks inserted that are at most `rank`; 0 for kNone, which stands below every rank.
    std::uint32_t Upto(std::uint32_t rank) const {
        std::uint32_t sum = 0;
        if (rank == kNone) return 0;
        for (std::size_t i = std::size_t(rank) + 1; i > 0; i &= i - 1)
            sum += m_tree[i];
        return sum;
    }
    // The k-th smallest rank inserted, k from 1.
    std::uint32_t Kth(std::uint32_t k) const {
        std::size_t at = 0; // ranks below `at` (0-based) number fewer than k
        for (std::size_t step = m_top; step > 0; step /= 2)
            if (at + step < m_tree.size() && m_tree[at + step] < k) {
                at += step;
                k -= m_tree[at];
            }
        return std::uint32_t(at);
    }

private:
    std::vector<std::uint32_t> m_tree;
    std::size_t m_top = 1;
};

// A page of the replay. A leaf is its key count alone; a page above the leaves has its
// separators (ranks, ascending) and children in `inners`.
struct Page {
    std::uint32_t count = 0;
    std::uint32_t inner = kNone; // index in `inners`; kNone for a leaf
};

struct Inner {
    std::vector<std::uint32_t> seps; // its keys' ranks
    std::vector<std::uint32_t> kids; // seps.size() + 1 pages
};

class Replayer {
public:
    Replayer(std::size_t keys, unsigned order, int type)
        : m_full(2 * order), m_cursors(type == 0), m_counts(keys) {}

    void Insert(std::uint32_t rank);
    Built Result(std::uint32_t last) const;

private:
    // A page of the descent and the child it went down to.
    struct Step {
        std::uint32_t page;
        std::uint32_t child;
    };

    std::uint32_t newLeaf(std::uint32_t count);
    std::uint32_t newInner(Inner inner);
    Inner& inner(std::uint32_t page) { return m_inners[m_pages[page].inner]; }
    const Inner& inner(std::uint32_t page) const { return m_inners[m_pages[page].inner]; }
    bool isLeaf(std::uint32_t page) const { return m_pages[page].inner == kNone; }
    std::uint32_t size(std::uint32_t page) const {
        return isLeaf(page) ? m_pages[page].count : std::uint32_t(inner(page).seps.size());
    }
    // Splits `page` (2n + 1 keys) whose keys lie above rank `lower`: the lower n stay, the
    // new page right of it takes the upper n; the middle rank goes to `up`.
    std::uint32_t split(std::uint32_t page, std::uint32_t lower, std::uint32_t& up);
    // The cursor store's move of child `child`'s extra key into a sibling; false when neither
    // sibling has room.
    bool lend(std::uint32_t parent, std::uint32_t child);
    void intoLeft(std::uint32_t parent, std::uint32_t child);
    void intoRight(std::uint32_t parent, std::uint32_t child);
    void growRoot();
    void preorder(std::uint32_t page, std::vector<std::uint32_t>& sizes,
                  std::vector<std::uint32_t>& numbers) const;

    std::uint32_t m_full; // 2n
    bool m_cursors;
    RankCounts m_counts;
    std::vector<Page> m_pages;
    std::vector<Inner> m_inners;
    std::vector<Step> m_path;
    std::uint32_t m_root = kNone;
    std::uint32_t m_levels = 0;
    tagStatus m_status{};
};

std::uint32_t Replayer::newLeaf(std::uint32_t count) {
    m_pages.push_back(Page{count, kNone});
    return std::uint32_t(m_pages.size() - 1);
}

std::uint32_t Replayer::newInner(Inner in) {
    m_inners.push_back(std::move(in));
    m_pages.push_back(Page{0, std::uint32_t(m_inners.size() - 1)});
    return std::uint32_t(m_pages.size() - 1);
}

// 1) Down to the leaf, noting the path and the separator left of it; 2) the key counted there;
// 3) each overflowing page lends a key (cursors) or splits, up to the root.
void Replayer::Insert(std::uint32_t rank) {
    ++m_status.inserts;
    m_counts.Add(rank);
    if (m_root == kNone) {
        m_root = newLeaf(1);
        m_levels = 1;
        return;
    }
    m_path.clear();
    std::uint32_t page = m_root;
    std::uint32_t lower = kNone;
    while (!isLeaf(page)) {
        const std::vector<std::uint32_t>& seps = inner(page).seps;
        const auto child =
            std::uint32_t(std::upper_bound(seps.begin(), seps.end(), rank) - seps.begin());
        if (child > 0) lower = seps[child - 1];
        m_path.push_back(Step{page, child});
        page = inner(page).kids[child];
    }
    if (++m_pages[page].count <= m_full) return;
    for (std::size_t d = m_path.size(); d-- > 0;) {
        const Step step = m_path[d];
        if (m_cursors && lend(step.page, step.child)) return;
        std::uint32_t up = 0;
        const std::uint32_t right = split(page, lower, up);
        Inner& parent = inner(step.page);
        parent.seps.insert(parent.seps.begin() + step.child, up);
        parent.kids.insert(parent.kids.begin() + step.child + 1, right);
        ++m_status.splits;
        if (parent.seps.size() <= m_full) return;
        page = step.page;
    }
    growRoot();
}

std::uint32_t Replayer::split(std::uint32_t page, std::uint32_t lower, std::uint32_t& up) {
    const std::uint32_t half = m_full / 2;
    if (isLeaf(page)) {
        up = m_counts.Kth(m_counts.Upto(lower) + half + 1);
        m_pages[page].count = half;
        return newLeaf(half);
    }
    Inner right;
    {
        Inner& left = inner(page);
        up = left.seps[half];
        right.seps.assign(left.seps.begin() + half + 1, left.seps.end());
        right.kids.assign(left.kids.begin() + half + 1, left.kids.end());
        left.seps.resize(half);
        left.kids.resize(half + 1);
    }
    return newInner(std::move(right));
}

// The root holds 2n + 1 keys: its middle key goes up into a new root over its two halves.
void Replayer::growRoot() {
    std::uint32_t up = 0;
    const std::uint32_t right = split(m_root, kNone, up);
    m_root = newInner(Inner{{up}, {m_root, right}});
    ++m_levels;
    if (!m_cursors) ++m_status.splits; // the cursor store does not count the root's split
}

bool Replayer::lend(std::uint32_t parent, std::uint32_t child) {
    const Inner& a = inner(parent);
    if (child > 0 && size(a.kids[child - 1]) < m_full) {
        intoLeft(parent, child);
        ++m_status.right_borrows;
        return true;
    }
    if (child < a.seps.size() && size(a.kids[child + 1]) < m_full) {
        intoRight(parent, child);
        ++m_status.left_borrows;
        return true;
    }
    return false;
}

// The overflowing child's first key goes up, the separator down to its left sibling's end (with
// the child's leftmost subtree as its right subtree).
void Replayer::intoLeft(std::uint32_t parent, std::uint32_t child) {
    Inner& a = inner(parent);
    std::uint32_t& sep = a.seps[child - 1];
    const std::uint32_t left = a.kids[child - 1];
    const std::uint32_t right = a.kids[child];
    if (isLeaf(right)) {
        ++m_pages[left].count;
        --m_pages[right].count;
        sep = m_counts.Kth(m_counts.Upto(sep) + 1);
        return;
    }
    Inner& l = inner(left);
    Inner& r = inner(right);
    l.seps.push_back(sep);
    l.kids.push_back(r.kids.front());
    sep = r.seps.front();
    r.seps.erase(r.seps.begin());
    r.kids.erase(r.kids.begin());
}

// The overflowing child's last key goes up, the separator down to its right sibling's front
// (with the child's rightmost subtree as the sibling's leftmost).
void Replayer::intoRight(std::uint32_t parent, std::uint32_t child) {
    Inner& a = inner(parent);
    std::uint32_t& sep = a.seps[child];
    const std::uint32_t left = a.kids[child];
    const std::uint32_t right = a.kids[child + 1];
    if (isLeaf(left)) {
        --m_pages[left].count;
        ++m_pages[right].count;
        sep = m_counts.Kth(m_counts.Upto(sep) - 1);
        return;
    }
    Inner& l = inner(left);
    Inner& r = inner(right);
    r.seps.insert(r.seps.begin(), sep);
    r.kids.insert(r.kids.begin(), l.kids.back());
    sep = l.seps.back();
    l.seps.pop_back();
    l.kids.pop_back();
}

void Replayer::preorder(std::uint32_t page, std::vector<std::uint32_t>& sizes,
                        std::vector<std::uint32_t>& numbers) const {
    numbers[page] = std::uint32_t(sizes.size());
    sizes.push_back(size(page));
    if (!isLeaf(page))
        for (std::uint32_t kid : inner(page).kids)
            preorder(kid, sizes, numbers);
}

// The shape in pre-order, the counters, and the finger: the key of rank `last` where it lies,
// and the leftmost leaf, page levels - 1 in pre-order.
Built Replayer::Result(std::uint32_t last) const {
    Built built;
    built.status = m_status;
    if (m_root == kNone) return built;
    built.shape.levels = m_levels;
    std::vector<std::uint32_t> numbers(m_pages.size(), kNone);
    built.shape.sizes.reserve(m_pages.size());
    preorder(m_root, built.shape.sizes, numbers);
    std::uint32_t page = m_root;
    std::uint32_t lower = kNone;
    while (!isLeaf(page)) {
        const std::vector<std::uint32_t>& seps = inner(page).seps;
        const auto at = std::lower_bound(seps.begin(), seps.end(), last);
        const auto child = std::uint32_t(at - seps.begin());
        if (at != seps.end() && *at == last) {
            built.finger.keyPage = numbers[page];
            built.finger.keyPos = child + 1;
            break;
        }
        if (child > 0) lower = seps[child - 1];
        page = inner(page).kids[child];
    }
    if (isLeaf(page)) {
        built.finger.keyPage = numbers[page];
        built.finger.keyPos = m_counts.Upto(last) - m_counts.Upto(lower);
    }
    built.finger.page = m_levels - 1;
    built.finger.cell = 0;
    return built;
}

} // namespace

Built Replay(const std::vector<std::uint32_t>& ranks, unsigned order, int type) {
    Replayer replayer(ranks.size(), order, type);
    for (std::uint32_t rank : ranks)
        replayer.Insert(rank);
    return replayer.Result(ranks.empty() ? 0 : ranks.back());
}

} // namespace file_order
