// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the pages of a model tree go in a picture: each page centred over its subtree, the
// subtrees side by side, every page on the level of its depth (so a leaf above the others stands
// where it hangs). The result is a layout the tree view's painter paints (DrawLayout), with the
// painter's own frames, links and key boxes, in its layout coordinates (view/tree_painter.h).
#pragma once

#include "exercise/page_model.h"
#include "view/tree_painter.h"

#include <QRect>
#include <functional>
#include <map>
#include <vector>

namespace exercise {

// The key a model number stands for, which paints itself in its box; null leaves the box empty.
using KeyOf = std::function<const CNod*(int number)>;

struct ModelLayout {
    TreeLayout picture;                  // for TreePainter::SetLayout; no tree
    std::vector<PagePath> paths;         // of picture.pages, in their order
    std::vector<const ModelPage*> pages; // likewise
    std::map<PagePath, int> index;       // each path's place in them

    // The frame of picture page `i` in picture pixels (the painter's margin applied).
    QRect Frame(std::size_t i) const;
    // The box of key `k` (from 0) of picture page `i`, in picture pixels.
    QRect KeyBox(std::size_t i, std::size_t k) const;
    // The picture page whose path is `path`; -1 for none.
    int IndexOf(const PagePath& path) const;
};

// `settings` must be horizontal; a page without keys gets one empty box.
ModelLayout LayOutModel(const ModelPage& root, const DisplaySettings& settings, const KeyOf& keyOf);

} // namespace exercise
