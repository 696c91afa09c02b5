// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/window/model_layout.h"

#include <algorithm>

namespace exercise {

namespace {

// Gives the pages of a model tree their places by recursion: SubtreeWidth measures from the leaves
// up, Place centres each page over its children and record appends it to the layout. LayOutModel
// makes the Placer for one call, as it keeps references to the key function and the layout being
// filled. The layout's lists of pages and paths run in step, children before their parent. The
// layout points into the model it was made from, so that model must outlive it.
class Placer {
public:
    Placer(const DisplaySettings& settings, const KeyOf& keyOf, ModelLayout& out)
        : side_(int(settings.nNodeSize)), gap_(int(settings.nPageGap)),
          level_(int(settings.nNodeSize + settings.nLevelGap)), keyOf_(keyOf), out_(out) {}

    // Boxes drawn for a page: its keys, or one empty box.
    static int boxes(const ModelPage& page) { return std::max<int>(1, int(page.keys.size())); }
    // One pixel separates neighbouring boxes: three keys of side 32 give 3 * 33 - 1 = 98.
    int pageWidth(const ModelPage& page) const { return boxes(page) * (side_ + 1) - 1; }

    int SubtreeWidth(const ModelPage& page) {
        int children = 0;
        for (const ModelPage& child : page.children)
            children += SubtreeWidth(child) + gap_;
        // Each child added a gap, one too many. A leaf gives 0 - gap_, so its own width wins;
        // three children of 65 with a gap of 22 give 3 * 87 - 22 = 239.
        return std::max(pageWidth(page), children - gap_);
    }

    // Places the subtree of `page` in [left, left + its width): children first, so the top page
    // is the last one recorded, as the painter expects.
    void Place(const ModelPage& page, PagePath& path, int left, int depth, const tagPageInfo& info,
               QPoint from) {
        const int width = SubtreeWidth(page);
        const QPoint corner(left + (width - pageWidth(page)) / 2, depth * level_);
        int childrenWidth = -gap_;
        for (const ModelPage& child : page.children)
            childrenWidth += SubtreeWidth(child) + gap_;
        int x = left + (width - childrenWidth) / 2;
        const unsigned keys = unsigned(std::max<std::size_t>(1, page.keys.size()));
        for (std::size_t j = 0; j < page.children.size(); ++j) {
            const ModelPage& child = page.children[j];
            // One path vector serves the whole walk, so the child's step must be taken off again
            // before the next child.
            path.push_back(int(j));
            // The link to child j starts at the lower left of box j; with one more child than
            // keys, the last starts just past the last box.
            const QPoint anchor(corner.x() + int(j) * (side_ + 1), corner.y() + side_);
            Place(child, path, x, depth + 1,
                  tagPageInfo{unsigned(depth) + 2, keys, unsigned(j), unsigned(boxes(child))},
                  anchor);
            path.pop_back();
            x += SubtreeWidth(child) + gap_;
        }
        record(page, path, info, from, corner);
    }

private:
    void record(const ModelPage& page, const PagePath& path, const tagPageInfo& info, QPoint from,
                QPoint corner) {
        LaidOutPage laid;
        laid.from = from;
        laid.corner = corner;
        laid.info = info;
        // Read before the boxes are added, so it is the place of this page's first box among all
        // keys.
        laid.first = out_.picture.keys.size();
        for (int s = 0; s < boxes(page); ++s) {
            const CNod* key =
                std::size_t(s) < page.keys.size() ? keyOf_(page.keys[std::size_t(s)]) : nullptr;
            // The painter notes each box in its key; that is all it changes of a key.
            out_.picture.keys.push_back(const_cast<CNod*>(key));
        }
        // Also taken before the push: the size now is the index this page is about to get.
        out_.index.emplace(path, int(out_.paths.size()));
        out_.picture.pages.push_back(laid);
        out_.paths.push_back(path);
        out_.pages.push_back(&page);
    }

    int side_;
    int gap_;
    int level_;
    const KeyOf& keyOf_;
    ModelLayout& out_;
};

int depthOf(const ModelPage& page) {
    int deepest = 0;
    for (const ModelPage& child : page.children)
        deepest = std::max(deepest, depthOf(child));
    return deepest + 1;
}

} // namespace

ModelLayout LayOutModel(const ModelPage& root, const DisplaySettings& settings,
                        const KeyOf& keyOf) {
    ModelLayout layout;
    layout.picture.settings = settings;
    // Placer works out horizontal places alone, so the copy of the settings is forced to match.
    layout.picture.settings.bVertical = 0;
    Placer placer(layout.picture.settings, keyOf, layout);
    const int gap = int(settings.nPageGap);
    const int width = placer.SubtreeWidth(root) + 2 * gap;
    const int depth = depthOf(root);
    const int height = depth * int(settings.nNodeSize) + (depth - 1) * int(settings.nLevelGap);
    PagePath path;
    placer.Place(root, path, gap, 0, tagPageInfo{1, 0, 0, unsigned(Placer::boxes(root))},
                 QPoint(width, height));
    layout.picture.depth = unsigned(depth);
    layout.picture.size = QSize(width, height);
    return layout;
}

QRect ModelLayout::Frame(std::size_t i) const {
    const LaidOutPage& page = picture.pages[i];
    const int side = int(picture.settings.nNodeSize);
    // One pixel around the row of boxes: three of side 32 are 98 wide, the frame 3 * 33 + 1 = 100.
    const int length = int(page.info.size) * (side + 1) + 1;
    return QRect(page.corner + QPoint(-1, TreePainter::Margin - 1), QSize(length, side + 2));
}

QRect ModelLayout::KeyBox(std::size_t i, std::size_t k) const {
    return TreePainter::KeyBox(picture.settings, picture.pages[i].corner, unsigned(k) + 1);
}

int ModelLayout::IndexOf(const PagePath& path) const {
    const auto at = index.find(path);
    return at == index.end() ? -1 : at->second;
}

} // namespace exercise
