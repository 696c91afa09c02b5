// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/film_model.h"

namespace exercise {

namespace {

using playback::FilmPage;
using playback::FilmTree;

// A level's pages hang from the level above in order, k + 1 under a page of k keys; a subtree
// takes the next pages of each level below it, so pre-order reads every level left to right.
// Linear in the pages, however large the tree.
ModelPage modelBelow(const FilmTree& tree, std::size_t level, std::vector<std::size_t>& next) {
    const FilmPage& page = *tree.levels[level][next[level]++];
    ModelPage model{std::vector<int>(page.keys.begin(), page.keys.end()), {}};
    const std::size_t below = level + 1;
    if (below == tree.levels.size()) return model;
    for (std::size_t c = 0; c <= page.keys.size() && next[below] < tree.levels[below].size(); ++c)
        model.children.push_back(modelBelow(tree, below, next));
    return model;
}

// The index on level `level` of the first child of page `index` of the level above.
std::size_t firstChild(const FilmTree& tree, std::size_t level, std::size_t index) {
    std::size_t first = 0;
    for (std::size_t p = 0; p < index; ++p)
        first += tree.levels[level - 1][p]->keys.size() + 1;
    return first;
}

} // namespace

ModelPage ModelOf(const FilmTree& tree) {
    if (tree.levels.empty() || tree.levels.front().empty()) return ModelPage{};
    std::vector<std::size_t> next(tree.levels.size(), 0);
    return modelBelow(tree, 0, next);
}

// Up from the page: on each level above, the parent is the page whose children reach past it.
std::optional<PagePath> PathOf(const FilmTree& tree, std::uintptr_t id) {
    for (std::size_t level = 0; level < tree.levels.size(); ++level)
        for (std::size_t index = 0; index < tree.levels[level].size(); ++index) {
            if (tree.levels[level][index]->id != id) continue;
            PagePath path(level);
            for (std::size_t l = level; l > 0; --l) {
                std::size_t parent = 0;
                std::size_t first = 0;
                while (first + tree.levels[l - 1][parent]->keys.size() + 1 <= index)
                    first += tree.levels[l - 1][parent++]->keys.size() + 1;
                path[l - 1] = int(index - first);
                index = parent;
            }
            return path;
        }
    return std::nullopt;
}

const FilmPage* FilmPageAt(const FilmTree& tree, const PagePath& path) {
    if (tree.levels.empty() || tree.levels.front().empty()) return nullptr;
    std::size_t index = 0;
    for (std::size_t level = 1; level <= path.size(); ++level) {
        const FilmPage& page = *tree.levels[level - 1][index];
        const int child = path[level - 1];
        if (level >= tree.levels.size() || child < 0 || std::size_t(child) > page.keys.size())
            return nullptr;
        index = firstChild(tree, level, index) + std::size_t(child);
        if (index >= tree.levels[level].size()) return nullptr;
    }
    return tree.levels[path.size()][index];
}

} // namespace exercise
