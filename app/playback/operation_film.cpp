// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/operation_film.h"

#include "nodes/nod.h"

#include <algorithm>

namespace playback {

// --- the tree of a frame -----------------------------------------------------------------------

int FilmTree::LevelOf(std::uintptr_t id) const {
    for (int l = 0; l < Depth(); ++l)
        for (const FilmPage* page : levels[std::size_t(l)])
            if (page->id == id) return l;
    return -1;
}

const FilmPage* FilmTree::Page(std::uintptr_t id) const {
    for (const auto& level : levels)
        for (const FilmPage* page : level)
            if (page->id == id) return page;
    return nullptr;
}

// A level's pages hang from the level above in order, k + 1 under a page of k keys.
std::vector<const FilmPage*> FilmTree::ChildrenOf(std::uintptr_t id) const {
    // The deepest level is left out of the walk because nothing hangs below it, so a leaf falls
    // through to the empty result.
    for (int l = 0; l + 1 < Depth(); ++l) {
        // Index in the level below of the current page's first child. Where a level's pages have
        // 2, 1 and 3 keys, the third page's children start at 3 + 2 = 5 and end before 9.
        std::size_t child = 0;
        for (const FilmPage* page : levels[std::size_t(l)]) {
            const std::size_t children = page->keys.size() + 1;
            if (page->id == id) {
                const auto& below = levels[std::size_t(l) + 1];
                // Both ends are held to the level's size, so a level with fewer pages than the key
                // counts call for gives a shorter or empty run: with 6 pages below, 5 to 9 becomes
                // 5 to 6.
                const std::size_t end = std::min(below.size(), child + children);
                return std::vector<const FilmPage*>(below.begin() + long(std::min(child, end)),
                                                    below.begin() + long(end));
            }
            child += children;
        }
    }
    return {};
}

bool FilmTree::Holds(int number) const {
    for (const auto& level : levels)
        for (const FilmPage* page : level)
            if (std::find(page->keys.begin(), page->keys.end(), number) != page->keys.end())
                return true;
    return false;
}

// --- a frame as the words read it ------------------------------------------------------------

int FilmFrame::Depth() const {
    return film_.treeAt(tree_).depth;
}

const FilmPage* FilmFrame::at(PageTable::Place place) const {
    return film_.pages().At(place, film_.treeAt(tree_).position);
}

// The step recorded where its pages were; a page the frame does not hold there is not in it.
const FilmPage* FilmFrame::Page(std::uintptr_t id) const {
    // A step's unused page fields hold 0, so 0 must not reach the comparison below.
    if (id == 0) return nullptr;
    if (step_ >= 0) {
        const FilmStep& step = film_.steps_[std::size_t(step_)];
        // The order must match that of a row of places_, since k indexes both.
        const std::array<std::uintptr_t, 3> named{step.page, step.other, step.parent};
        for (std::size_t k = 0; k < named.size(); ++k)
            if (named[k] == id) {
                const FilmPage* page = at(film_.places_[std::size_t(step_)][k]);
                // The same places serve the frame before the step and the one after it, so the id
                // decides whether the page found is the one asked for.
                return page && page->id == id ? page : nullptr;
            }
    }
    // The levels made here are temporary, but the page returned belongs to the page table and
    // outlives them.
    return film_.treeOf(tree_).Page(id);
}

int FilmFrame::LevelOf(std::uintptr_t id) const {
    const FilmPage* page = Page(id);
    // Height counts up from the leaves and level down from the root: at depth 3, height 2 is level
    // 0 and height 0 is level 2.
    return page ? Depth() - 1 - page->height : -1;
}

std::vector<const FilmPage*> FilmFrame::ChildrenOf(std::uintptr_t id) const {
    std::vector<const FilmPage*> children;
    if (const FilmPage* page = Page(id))
        for (const PageTable::Place place : page->children)
            if (const FilmPage* child = at(place)) children.push_back(child);
    return children;
}

// --- the film ----------------------------------------------------------------------------------

OperationFilm::OperationFilm(TreeOp op, unsigned order, int type)
    : op_(op), order_(order), type_(type) {}

OperationFilm::~OperationFilm() = default;

std::vector<OperationFilm::CellChange> OperationFilm::CellsOfStep(int index) const {
    std::vector<CellChange> cells;
    for (const CellChange& change : cells_)
        if (change.step == index) cells.push_back(change);
    return cells;
}

int OperationFilm::treeIndex(int frame) const {
    if (frame <= 0 || steps_.empty()) return 0;
    // Frame i shows the tree step i - 1 left. With 5 steps, frame 3 reads steps_[2], and frame 9
    // is held to steps_[4].
    return steps_[std::size_t(std::min(frame, int(steps_.size())) - 1)].tree;
}

FilmTree OperationFilm::TreeAt(int frame) const {
    // treeIndex gives 0 even for a film without trees, so that case has to be caught before treeAt
    // indexes the vector.
    return trees_.empty() ? FilmTree{} : treeOf(treeIndex(frame));
}

// Level by level from the root, each page's children in order, as the page table held them.
FilmTree OperationFilm::treeOf(int index) const {
    FilmTree tree;
    const Tree& at = treeAt(index);
    const PageTable::State state = pages().StateAt(at.position);
    const FilmPage* root = state(at.root);
    if (!root) return tree;
    tree.levels.push_back({root});
    // The first page stands for its whole level, which relies on all leaves being equally deep.
    while (!tree.levels.back().front()->children.empty()) {
        std::vector<const FilmPage*> below;
        for (const FilmPage* page : tree.levels.back())
            for (const PageTable::Place place : page->children)
                if (const FilmPage* child = state(place)) below.push_back(child);
        // An empty level must not be added: the loop condition takes front() of the last one.
        if (below.empty()) break;
        tree.levels.push_back(std::move(below));
    }
    return tree;
}

// A page table's position names one state of it, for as long as a lease holds it.
OperationFilm::TreeMark OperationFilm::MarkAt(int frame) const {
    if (trees_.empty()) return {};
    const Tree& tree = treeAt(treeIndex(frame));
    // The mark carries a bare table pointer and no lease, so it must not be relied on after the
    // films holding that state are gone.
    return TreeMark{&pages(), tree.position, tree.root};
}

FilmFrame OperationFilm::FrameBefore(int index) const {
    // The inner max keeps the upper bound at 0 for a film without steps, as std::clamp needs
    // bounds in order.
    const int step = std::clamp(index, 0, std::max(0, int(steps_.size()) - 1));
    return FilmFrame(*this, treeIndex(step), steps_.empty() ? -1 : step);
}

FilmFrame OperationFilm::FrameAfter(int index) const {
    const int step = std::clamp(index, 0, std::max(0, int(steps_.size()) - 1));
    // The frame keeps a reference to this film, which must outlive it.
    return FilmFrame(*this, treeIndex(step + 1), steps_.empty() ? -1 : step);
}

const CNod* OperationFilm::Key(int number) const {
    // The bound is this film's own count, because the key store is shared with other films of the
    // tree.
    if (!keys_ || number < 0 || number >= keyCount_) return nullptr;
    return keys_->Key(number);
}

} // namespace playback
