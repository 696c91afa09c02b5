// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// OperationFilm: the steps of one Search, Insert or Extract as the engine reported them, each with
// the whole tree as it stood after the step. Plain data, made once by FilmRecorder (the engine
// receiver) and shared read-only from then on (FilmPtr); the words about it (captions,
// pseudocode) are made where they are shown, from these data alone.
//
// Keys are numbered by the tree's mirror (FilmKeys): a key object of the tree keeps its number
// for as long as it stays in the tree, so a key can be followed from frame to frame and from one
// film of the tree to the next. The copies are shared by the films that show them and outlive
// the tree's keys (an extracted key, a closed document).
//
// Sharing. A frame is a state of the tree mirror's page table (a position in it): a page is kept
// once for as long as it stays as it is, in every frame and every film of the tree; a step that
// changed one page adds that page and nothing else. A step that changes nothing (finger, visit,
// found, missing, overflow) has the frame of the step before it. A frame's levels (FilmTree) are
// made when they are asked for.
#pragma once

#include "history/tree_op.h"
#include "playback/film_keys.h"
#include "playback/film_page.h"
#include "playback/page_table.h"

#include <zalt.h>

#include <array>
#include <memory>
#include <vector>

class CNod;

namespace playback {

class TreeMirror;

// The tree at one frame: its levels from the root down, each its pages from left to right. An
// empty tree has no levels. Made from a frame when asked for; its pages are the film's.
struct FilmTree {
    std::vector<std::vector<const FilmPage*>> levels;

    int Depth() const { return int(levels.size()); }
    // The level of page `id` from 0 at the root; -1 when the tree has no such page.
    int LevelOf(std::uintptr_t id) const;
    // Page `id`; null when the tree has no such page.
    const FilmPage* Page(std::uintptr_t id) const;
    // The children of page `id` in order (none for a leaf or a page not there).
    std::vector<const FilmPage*> ChildrenOf(std::uintptr_t id) const;
    bool Holds(int number) const; // some page holds key `number`
};

struct FilmStep {
    int kind = stepFinger; // StepKindZALT
    int hit = 0;
    std::uintptr_t page = 0;
    std::uintptr_t other = 0;
    std::uintptr_t parent = 0;
    unsigned pos = 0;
    unsigned size = 0;
    std::array<int, 3> keys{-1, -1, -1}; // the engine's keys as film numbers, in its order; -1 none
    int tree = 0;                        // the tree after the step: an index into the film's trees
};

class OperationFilm;

// One frame as the words about a step read it, without making its levels: the pages the step
// names are found at once, any other page by a walk through the frame.
class FilmFrame {
public:
    int Depth() const;
    // Page `id`; null when the frame has no such page.
    const FilmPage* Page(std::uintptr_t id) const;
    // The level of page `id` from 0 at the root; -1 when the frame has no such page.
    int LevelOf(std::uintptr_t id) const;
    // The children of page `id` in order (none for a leaf or a page not there).
    std::vector<const FilmPage*> ChildrenOf(std::uintptr_t id) const;

private:
    friend class OperationFilm;
    FilmFrame(const OperationFilm& film, int tree, int step) : film_(film), tree_(tree), step_(step) {}
    const FilmPage* at(PageTable::Place place) const;

    const OperationFilm& film_;
    int tree_; // an index into the film's trees
    int step_; // the step whose pages are found at once; -1 none
};

class OperationFilm {
public:
    OperationFilm(TreeOp op, unsigned order, int type);
    ~OperationFilm();
    OperationFilm(const OperationFilm&) = delete;
    OperationFilm& operator=(const OperationFilm&) = delete;

    TreeOp op() const { return op_; }
    unsigned order() const { return order_; }
    int type() const { return type_; } // the tree's implementation type: 0 cursors, else pointers
    int form() const { return form_; } // the tree's FormZALT; order() is a min-degree tree's t
    int sought() const { return sought_; } // the operation's key, as a film number

    const std::vector<FilmStep>& Steps() const { return steps_; }
    // The tree at `frame`: 0 before the first step, i after step i (clamped). Made for the call,
    // so it is kept in a variable by whoever refers into its levels; its pages are the film's.
    FilmTree TreeAt(int frame) const;
    // The tree before the first step (the first step changes nothing).
    FilmTree Before() const { return TreeAt(0); }
    // The tree the film ends with: after its last step, or as it began.
    FilmTree Last() const { return TreeAt(int(steps_.size())); }
    // The tree after step `index` (from 0), and before it.
    FilmTree After(int index) const { return TreeAt(index + 1); }
    FilmTree BeforeStep(int index) const { return TreeAt(index); }
    // What tells the tree at `frame` apart from any other (of this film or another): two frames
    // with the same mark show the same pages.
    struct TreeMark {
        const PageTable* table = nullptr;
        std::uint64_t position = 0;
        PageTable::Place root = PageTable::NoPlace;
        bool operator==(const TreeMark&) const = default;
    };
    TreeMark MarkAt(int frame) const;
    // The frames before and after step `index` (clamped), as the words about the step read them.
    FilmFrame FrameBefore(int index) const;
    FilmFrame FrameAfter(int index) const;

    // Key copy `number`; null for -1 or a number the film does not have.
    const CNod* Key(int number) const;
    // The key copies the film can name: numbers 0 to KeyCount() - 1, its tree's keys and the
    // operation's, shared with the films before it of the same tree.
    int KeyCount() const { return keyCount_; }
    // Distinct trees and pages the film holds (the sharing at work): the pages of the tree
    // before it, and each page a step changed.
    int TreeCount() const { return int(trees_.size()); }
    int PageCount() const { return pageCount_; }

    // A cursor tree's film: the heap cells step `index` (from 0) took from the free list
    // (`taken`) or gave back to it, in the free list's order; none for a pointer tree's film.
    struct CellChange {
        int step;
        std::uint32_t cell;
        bool taken;
    };
    std::vector<CellChange> CellsOfStep(int index) const;

private:
    friend class FilmFrame;
    friend class FilmRecorder;

    // A tree of the film: a state of its page table.
    struct Tree {
        std::uint64_t position = 0;
        PageTable::Place root = PageTable::NoPlace;
        int depth = 0;
    };
    int treeIndex(int frame) const;
    const Tree& treeAt(int index) const { return trees_[std::size_t(index)]; }
    FilmTree treeOf(int index) const;
    const PageTable& pages() const { return pages_.Table(); }

    TreeOp op_;
    unsigned order_;
    int type_;
    int form_ = formClassic;
    int sought_ = -1;
    std::shared_ptr<const FilmKeys> keys_;
    int keyCount_ = 0;
    PageTable::Lease pages_; // from the film's first tree on
    int pageCount_ = 0;
    std::vector<Tree> trees_; // as the steps name them; the first is the tree before the steps
    std::vector<FilmStep> steps_;
    // By step: the places of its page, other and parent (NoPlace for none).
    std::vector<std::array<PageTable::Place, 3>> places_;
    std::vector<CellChange> cells_; // in step order
};

using FilmPtr = std::shared_ptr<const OperationFilm>;

// Records the steps of one operation of `tree` into a film while it is the tree's receiver.
// Set it right before the operation and clear it right after (Filming does both), and take the
// film once the operation is over.
//
// With `kept`, the mirror of the tree kept there is used when it still shows the tree, and the
// one used is kept there for the tree's next film: the film's first tree is the mirror as it
// stands, and each step that changed the tree costs what it changed. Without it, or when the
// mirror no longer holds, the tree is read whole first.
class FilmRecorder : public StepSinkZALT {
public:
    FilmRecorder(TreeOp op, const ZALT& tree, const NodZALT& key,
                 std::shared_ptr<TreeMirror>* kept = nullptr);
    ~FilmRecorder() override;
    void OnStepZALT(const ZALT& tree, const tagStepZALT& step) override;
    // The film so far; the recorder keeps no part of it. Once the operation is over.
    std::unique_ptr<OperationFilm> Take();

private:
    void addTree();
    void noteCells(int step);

    const ZALT& tree_;
    std::shared_ptr<TreeMirror> mirror_;
    std::unique_ptr<OperationFilm> film_;
    // A cursor tree's heap, read after each step: the free cells it had and the first of them.
    // A step takes cells from the head of the free list and gives them back at the head.
    const HeapPag* heap_ = nullptr;
    unsigned freeBefore_ = 0;
    std::array<std::uint32_t, 4> headBefore_{}; // the first free cells, 0 past the list's end
};

} // namespace playback
