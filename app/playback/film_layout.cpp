#include "playback/film_layout.h"

#include <algorithm>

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
    QList<int> keyCounts;
    int width = 0;
    for (const auto& level : levels) {
        int keys = 0;
        for (const FilmPage* page : level)
            keys += int(page->keys.size());
        keyCounts.append(keys);
        width = std::max(width, hgap + keys * hnod + int(level.size()) * (hgap - dl));
    }
    layout.size = QSize(width, depth * vl + (depth - 1) * vgap);

    // 2) Each level's pages, its free width shared equally among the gaps around them.
    QList<QList<int>> lefts; // left edge of every page, by level
    for (int l = 0; l < depth; ++l) {
        const auto& level = levels[std::size_t(l)];
        const int pages = int(level.size());
        const int gap = (width - keyCounts[l] * hnod + pages * dl) / (pages + 1);
        QList<int> x(pages);
        if (FromLeft(l + 1, depth)) {
            int edge = 0;
            for (int p = 0; p < pages; ++p) {
                x[p] = edge + gap;
                edge = x[p] + int(level[std::size_t(p)]->keys.size()) * hnod - dl;
            }
        } else {
            int edge = width;
            for (int p = pages - 1; p >= 0; --p) {
                const int w = int(level[std::size_t(p)]->keys.size()) * hnod - dl;
                x[p] = edge - gap - w;
                edge = x[p];
            }
        }
        lefts.append(x);
    }

    // 3) Bottom level first; each page hangs from its parent's anchor for its child index.
    for (int l = depth - 1; l >= 1; --l) {
        const int top = l * (vl + vgap);
        const bool parentFromLeft = FromLeft(l, depth);
        int child = 0;
        const auto& above = levels[std::size_t(l) - 1];
        const auto& row = levels[std::size_t(l)];
        for (int p = 0; p < int(above.size()); ++p) {
            const int k = int(above[std::size_t(p)]->keys.size());
            for (int j = 0; j <= k && child < int(row.size()); ++j, ++child) {
                const FilmPage& page = *row[std::size_t(child)];
                PlacedPage placed;
                placed.page = &page;
                const int anchor = lefts[l - 1][p] + j * hnod - (parentFromLeft ? 0 : dl);
                placed.from = QPoint(anchor, top - vgap);
                placed.corner = QPoint(lefts[l][child], top);
                placed.info = tagPageInfo{unsigned(l + 1), unsigned(k), unsigned(j),
                                          unsigned(page.keys.size())};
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
