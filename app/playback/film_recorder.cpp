// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FilmRecorder (operation_film.h): the engine's step receiver that makes a film, following the
// tree in its mirror.
#include "playback/operation_film.h"
#include "playback/tree_mirror.h"

namespace playback {

namespace {

// The kept mirror when it still shows the tree (renewed when it lacks only room), else the tree
// read whole; kept for the next film.
std::shared_ptr<TreeMirror> MirrorOf(const ZALT& tree, std::shared_ptr<TreeMirror>* kept) {
    if (kept && *kept && ((*kept)->Shows(tree) || (*kept)->Renew(tree))) return *kept;
    auto mirror = std::make_shared<TreeMirror>(tree);
    if (kept) *kept = mirror;
    return mirror;
}

std::array<std::uint32_t, 4> firstFreeCells(const HeapPag& heap) {
    std::array<std::uint32_t, 4> cells{};
    std::uint32_t cell = heap.FirstFree();
    for (std::uint32_t& c : cells) {
        c = cell;
        if (cell != 0) cell = heap.NextFree(cell);
    }
    return cells;
}

} // namespace

FilmRecorder::FilmRecorder(TreeOp op, const ZALT& tree, const NodZALT& key,
                           std::shared_ptr<TreeMirror>* kept)
    : tree_(tree), mirror_(MirrorOf(tree, kept)),
      film_(std::make_unique<OperationFilm>(op, tree.Ord(), tree.Type())) {
    film_->sought_ = mirror_->Begin(tree, op, key);
    film_->form_ = tree.Form();
    film_->keys_ = mirror_->Keys();
    film_->pages_ = PageTable::Lease(mirror_->Pages());
    film_->pageCount_ = int(mirror_->Pages()->Live());
    // A descent's steps, and its repairs: no growing for most operations.
    film_->steps_.reserve(std::size_t(mirror_->Depth()) + 8);
    film_->places_.reserve(film_->steps_.capacity());
    addTree();
    heap_ = tree.PageHeap(); // null for a pointer tree
    if (heap_) {
        freeBefore_ = heap_->NoFreeCells();
        headBefore_ = firstFreeCells(*heap_);
    }
}

FilmRecorder::~FilmRecorder() = default;

// What the step did to the free list: a shorter list lost its first cells, a longer one gained
// them at its head. A step moves a few cells at most; more than the four read are not named.
void FilmRecorder::noteCells(int step) {
    const unsigned free = heap_->NoFreeCells();
    if (free == freeBefore_) return;
    const std::array<std::uint32_t, 4> head = firstFreeCells(*heap_);
    const bool taken = free < freeBefore_;
    const unsigned moved = taken ? freeBefore_ - free : free - freeBefore_;
    const std::array<std::uint32_t, 4>& cells = taken ? headBefore_ : head;
    for (unsigned i = 0; i < moved && i < cells.size() && cells[i] != 0; ++i)
        film_->cells_.push_back(OperationFilm::CellChange{step, cells[i], taken});
    freeBefore_ = free;
    headBefore_ = head;
}

void FilmRecorder::addTree() {
    film_->trees_.push_back(
        OperationFilm::Tree{mirror_->Pages()->Now(), mirror_->Root(), mirror_->Depth()});
}

void FilmRecorder::OnStepZALT(const ZALT& tree, const tagStepZALT& step) {
    if (!film_) return;
    const std::uint64_t made = mirror_->PagesMade();
    if (mirror_->Follow(tree, step)) {
        film_->pageCount_ += int(mirror_->PagesMade() - made);
        addTree();
    }
    FilmStep& s = film_->steps_.emplace_back();
    s.kind = step.kind;
    s.hit = step.hit;
    s.page = step.page;
    s.other = step.other;
    s.parent = step.parent;
    s.pos = step.pos;
    s.size = step.size;
    s.tree = film_->TreeCount() - 1;
    for (std::size_t k = 0; k < s.keys.size(); ++k)
        s.keys[k] = mirror_->StepKey(step, k);
    film_->places_.push_back(mirror_->StepPlaces());
    if (heap_) noteCells(int(film_->steps_.size()) - 1);
}

std::unique_ptr<OperationFilm> FilmRecorder::Take() {
    if (!film_) return nullptr;
    mirror_->Settle(tree_);
    film_->keyCount_ = mirror_->Keys()->Count();
    return std::move(film_);
}

} // namespace playback
