// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The small tree model of the exercises: pages of whole-number keys, each with its children, in
// a shape any picture may have, sound or not. A B-tree kept by the engine cannot break a rule;
// the trees of Find the Fault must, so they are built and checked here, never in the engine.
// Predict mode uses the same model for the tree before an operation, its numbers then being a
// film's key numbers instead of key values.
//
// A page holds its keys in the order they are drawn, left to right, and its children in the
// same order: child i hangs between keys i - 1 and i. A sound inner page has one child more than
// keys (exercise/rule_check.h says what else "sound" asks); a leaf has none.
//
// A page is named by its path: the child index (from 0) taken at each page on the way down from
// the root; the root's path is empty.
#pragma once

#include <vector>

namespace exercise {

using PagePath = std::vector<int>;

struct ModelPage {
    std::vector<int> keys;
    std::vector<ModelPage> children;

    bool IsLeaf() const { return children.empty(); }
    friend bool operator==(const ModelPage&, const ModelPage&) = default;
};

// The page at `path` below `root`; null when the path leads nowhere.
const ModelPage* PageAt(const ModelPage& root, const PagePath& path);
ModelPage* PageAt(ModelPage& root, const PagePath& path);

// Every key of the tree, page by page in pre-order.
int KeyCount(const ModelPage& root);

// The tree level by level from the root (level 0), each level's pages from left to right; a
// leaf above the bottom level stands on its own level among the inner pages.
struct LevelPage {
    const ModelPage* page;
    PagePath path;
};
std::vector<std::vector<LevelPage>> Levels(const ModelPage& root);

// Every page with its path, in pre-order (a page before its children, children left to right).
std::vector<LevelPage> PreOrder(const ModelPage& root);

} // namespace exercise
