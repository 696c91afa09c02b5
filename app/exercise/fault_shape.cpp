// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/fault_shape.h"

#include <algorithm>

namespace exercise {

namespace {

KeyRange scaled(const KeyRange& range, long times) {
    return {range.lo * times, range.hi * times};
}

KeyRange plus(const KeyRange& a, const KeyRange& b) {
    return {a.lo + b.lo, a.hi + b.hi};
}

// Ranges for neighbouring page sizes overlap or touch, so the union of a page's choices is one
// range (a page of c + 1 keys needs at most c more keys below it than one of c can hold).
KeyRange joined(const KeyRange& a, const KeyRange& b) {
    if (a.lo > a.hi) return b;
    if (b.lo > b.hi) return a;
    return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

// Above 40 keys nothing matters: a cap keeps the products of deep trees small.
constexpr long kCap = 1'000'000;

KeyRange capped(KeyRange range) {
    return {std::min(range.lo, kCap), std::min(range.hi, kCap)};
}

} // namespace

KeyRange ShapeBuilder::pageKeys(bool root) const {
    return root ? KeyRange{1, 2 * order_} : KeyRange{order_, 2 * order_};
}

KeyRange ShapeBuilder::sound(int height, bool root) const {
    const KeyRange page = pageKeys(root);
    if (height <= 1) return page;
    const KeyRange child = sound(height - 1, false);
    KeyRange all;
    for (long c = page.lo; c <= page.hi; ++c)
        all = joined(all, capped(plus({c, c}, scaled(child, c + 1))));
    return all;
}

KeyRange ShapeBuilder::withSpecial(int height, int depth, const SpecialPage& special,
                                   bool root) const {
    if (height < 1 || depth >= height) return {};
    const KeyRange own{special.minKeys, special.maxKeys};
    if (depth == 0 && (special.shallowLeaf || height == 1)) return own;
    const KeyRange child = sound(height - 1, false);
    KeyRange all;
    if (depth == 0) {
        for (long c = own.lo; c <= own.hi; ++c)
            all = joined(all, capped(plus({c, c}, scaled(child, c + 1))));
        return all;
    }
    const KeyRange page = pageKeys(root);
    const KeyRange holder = withSpecial(height - 1, depth - 1, special, false);
    if (holder.lo > holder.hi) return {};
    for (long c = page.lo; c <= page.hi; ++c)
        all = joined(all, capped(plus(plus({c, c}, holder), scaled(child, c))));
    return all;
}

KeyRange ShapeBuilder::Keys(int height, const SpecialPage& special) const {
    return withSpecial(height, special.depth, special, true);
}

std::optional<ShapeBuilder::Shape> ShapeBuilder::Build(int height, int keys,
                                                       const SpecialPage& special) {
    if (!Keys(height, special).Holds(keys)) return std::nullopt;
    Shape shape;
    PagePath path;
    specialPath_.clear();
    if (!build(shape.root, height, keys, &special, special.depth, true, path)) return std::nullopt;
    shape.special = specialPath_;
    return shape;
}

// 1) The page's own key count, among those that leave its children a share they can hold.
// 2) Which child holds the special page, when it is further down.
// 3) The children's shares of the rest, then each child built on its share.
bool ShapeBuilder::build(ModelPage& page, int height, int keys, const SpecialPage* special,
                         int depth, bool root, PagePath& path) {
    const bool here = special && depth == 0;
    if (here) specialPath_ = path;
    const bool leaf = height == 1 || (here && special->shallowLeaf);
    const KeyRange own = here ? KeyRange{special->minKeys, special->maxKeys} : pageKeys(root);
    if (leaf) {
        if (!own.Holds(keys)) return false;
        page.keys.assign(std::size_t(keys), 0);
        return true;
    }
    const SpecialPage* below = here ? nullptr : special;
    const KeyRange soundChild = sound(height - 1, false);
    const KeyRange holderChild =
        below ? withSpecial(height - 1, depth - 1, *below, false) : soundChild;
    auto childRanges = [&](int count, int holder) {
        std::vector<KeyRange> ranges(std::size_t(count) + 1, soundChild);
        if (below) ranges[std::size_t(holder)] = holderChild;
        return ranges;
    };
    std::vector<int> counts; // 1) the counts whose children can hold the rest
    for (long c = own.lo; c <= own.hi; ++c) {
        KeyRange rest{0, 0};
        for (const KeyRange& r : childRanges(int(c), 0))
            rest = plus(rest, r);
        if (rest.Holds(keys - c)) counts.push_back(int(c));
    }
    if (counts.empty()) return false;
    const int count = counts[std::size_t(random_.Below(int(counts.size())))];
    const int holder = below ? random_.Between(0, count) : -1; // 2)
    const std::vector<KeyRange> ranges = childRanges(count, std::max(holder, 0));
    std::vector<int> shares; // 3)
    if (!share(keys - count, ranges, shares)) return false;
    page.keys.assign(std::size_t(count), 0);
    page.children.resize(std::size_t(count) + 1);
    for (int i = 0; i <= count; ++i) {
        path.push_back(i);
        const bool holds = i == holder;
        const bool built = build(page.children[std::size_t(i)], height - 1, shares[std::size_t(i)],
                                 holds ? below : nullptr, holds ? depth - 1 : -1, false, path);
        path.pop_back();
        if (!built) return false;
    }
    return true;
}

bool ShapeBuilder::share(int keys, const std::vector<KeyRange>& ranges, std::vector<int>& shares) {
    shares.clear();
    long left = keys;
    for (const KeyRange& r : ranges) {
        shares.push_back(int(r.lo));
        left -= r.lo;
    }
    // One key at a time to a child with room: the shares come out even, as in a grown tree.
    while (left > 0) {
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < ranges.size(); ++i)
            if (shares[i] < ranges[i].hi) open.push_back(i);
        if (open.empty()) return false;
        ++shares[open[std::size_t(random_.Below(int(open.size())))]];
        --left;
    }
    return left == 0;
}

} // namespace exercise
