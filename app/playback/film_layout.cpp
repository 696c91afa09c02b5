// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/film_layout.h"

#include <algorithm>
#include <vector>

namespace playback {

namespace {

// Levels D (the bottom) and D - 1 are laid out from the left, those above alternately from the
// right and from the left.
bool FromLeft(int level, int depth) {
    const int above = depth - level; // 0 for the bottom level
    return above == 0 || above % 2 == 1;
}

} // namespace

FrameLayout LayOut(const FilmTree& tree, unsigned side, unsigned pageGap, unsigned levelGap) {
    FrameLayout layout;
    const auto& levels = tree.levels;
    const int depth = int(levels.size());
    if (depth == 0) return layout;
    const int dl = 1;
    const int hnod = int(side) + dl;
    const int hgap = int(pageGap);
    const int vl = int(side);
    const int vgap = int(levelGap);

    // 1) The picture is as wide as its widest level: a margin and, per page, its width plus a gap.
    //    Each page's key count is read once: the pages lie wherever they were made.
    std::vector<std::vector<int>> sizes(static_cast<std::size_t>(depth));
    std::vector<int> keyCounts(static_cast<std::size_t>(depth), 0);
    std::size_t total = 0;
    int width = 0;
    for (int l = 0; l < depth; ++l) {
        const auto& level = levels[std::size_t(l)];
        auto& size = sizes[std::size_t(l)];
        size.reserve(level.size());
        for (const FilmPage* page : level)
            size.push_back(int(page->keys.size()));
        for (const int keys : size)
            keyCounts[std::size_t(l)] += keys;
        total += level.size();
        width = std::max(width, hgap + keyCounts[std::size_t(l)] * hnod +
                                    int(level.size()) * (hgap - dl));
    }
    layout.size = QSize(width, depth * vl + (depth - 1) * vgap);

    // 2) Each level's pages, its free width shared equally among the gaps around them.
    std::vector<std::vector<int>> lefts(static_cast<std::size_t>(depth)); // left edge of every page, by level
    for (int l = 0; l < depth; ++l) {
        const auto& size = sizes[std::size_t(l)];
        const int pages = int(size.size());
        const int gap = (width - keyCounts[std::size_t(l)] * hnod + pages * dl) / (pages + 1);
        std::vector<int>& x = lefts[std::size_t(l)];
        x.resize(std::size_t(pages));
        if (FromLeft(l + 1, depth)) {
            int edge = 0;
            for (int p = 0; p < pages; ++p) {
                x[std::size_t(p)] = edge + gap;
                edge = x[std::size_t(p)] + size[std::size_t(p)] * hnod - dl;
            }
        } else {
            int edge = width;
            for (int p = pages - 1; p >= 0; --p) {
                const int w = size[std::size_t(p)] * hnod - dl;
                x[std::size_t(p)] = edge - gap - w;
                edge = x[std::size_t(p)];
            }
        }
    }

    // 3) Bottom level first; each page hangs from its parent's anchor for its child index.
    layout.pages.reserve(qsizetype(total));
    for (int l = depth - 1; l >= 1; --l) {
        const int top = l * (vl + vgap);
        const bool parentFromLeft = FromLeft(l, depth);
        int child = 0;
        const auto& above = sizes[std::size_t(l) - 1];
        const auto& row = levels[std::size_t(l)];
        for (int p = 0; p < int(above.size()); ++p) {
            const int k = above[std::size_t(p)];
            for (int j = 0; j <= k && child < int(row.size()); ++j, ++child) {
                PlacedPage placed;
                placed.page = row[std::size_t(child)];
                const int anchor =
                    lefts[std::size_t(l) - 1][std::size_t(p)] + j * hnod - (parentFromLeft ? 0 : dl);
                placed.from = QPoint(anchor, top - vgap);
                placed.corner = QPoint(lefts[std::size_t(l)][std::size_t(child)], top);
                placed.info = tagPageInfo{unsigned(l + 1), unsigned(k), unsigned(j),
                                          unsigned(sizes[std::size_t(l)][std::size_t(child)])};
                layout.pages.append(placed);
            }
        }
    }
    const FilmPage& root = *levels[0][0];
    PlacedPage top;
    top.page = &root;
    top.from = QPoint(width, layout.size.height());
    top.corner = QPoint(lefts[0][0], 0);
    top.info = tagPageInfo{1, 0, 0, unsigned(root.keys.size())};
    layout.pages.append(top);
    return layout;
}

} // namespace playback
