// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/page_model.h"

#include <cstddef>

namespace exercise {

namespace {

// Finds pages by path and lists a tree's pages by level or in pre-order. One recursive walk fills
// whichever list its caller passes, the other pointer being null. The path is one buffer shared by
// the whole walk, and each entry copies it. Entries point into the caller's tree, so they hold
// only while it lives and its children vectors stay unchanged.
void collect(const ModelPage& page, PagePath& path, std::size_t level,
             std::vector<std::vector<LevelPage>>* levels, std::vector<LevelPage>* pages) {
    if (levels) {
        if (levels->size() <= level) levels->resize(level + 1);
        (*levels)[level].push_back({&page, path});
    }
    if (pages) pages->push_back({&page, path});
    for (std::size_t i = 0; i < page.children.size(); ++i) {
        path.push_back(int(i));
        collect(page.children[i], path, level + 1, levels, pages);
        // Undoes the push, so the next sibling starts again from this page's own path.
        path.pop_back();
    }
}

} // namespace

const ModelPage* PageAt(const ModelPage& root, const PagePath& path) {
    const ModelPage* page = &root;
    for (int i : path) {
        if (i < 0 || std::size_t(i) >= page->children.size()) return nullptr;
        page = &page->children[std::size_t(i)];
    }
    return page;
}

ModelPage* PageAt(ModelPage& root, const PagePath& path) {
    // The cast to const picks the other overload; without it this would call itself without end.
    // Casting const away again is sound because root came in non-const.
    return const_cast<ModelPage*>(PageAt(static_cast<const ModelPage&>(root), path));
}

int KeyCount(const ModelPage& root) {
    int count = int(root.keys.size());
    for (const ModelPage& child : root.children)
        count += KeyCount(child);
    return count;
}

std::vector<std::vector<LevelPage>> Levels(const ModelPage& root) {
    std::vector<std::vector<LevelPage>> levels;
    PagePath path;
    collect(root, path, 0, &levels, nullptr);
    return levels;
}

std::vector<LevelPage> PreOrder(const ModelPage& root) {
    std::vector<LevelPage> pages;
    PagePath path;
    collect(root, path, 0, nullptr, &pages);
    return pages;
}

} // namespace exercise
