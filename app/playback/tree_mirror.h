// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TreeMirror: a tree's pages and keys as films show them, kept from one film of the tree to the
// next. The mirror is read whole once; after that it follows the tree step by step: after a step
// that changed the tree only the pages the step names are read again (ZALT::ReadStepPage), and
// a page whose keys or children changed is replaced at its place in the page table. So a film's
// first frame is the mirror as it stands, and each later frame costs what its step changed.
//
// The mirror holds while nobody changed the tree behind its back: its stamp is the tree's
// ChangeStamp as it last followed it. An operation with playback off, an Undo or Redo, a
// Statistic run, opening, Void or an assignment moves the tree's stamp, and the next film reads
// the tree whole into a new mirror; the films of the old one keep it.
//
// Keys. Each key object of the tree has one number (its copy in FilmKeys) for as long as it stays
// in the tree, across films. The tree's key objects are known by address only while the mirror
// holds: a look-up considers only the numbers of pages as they are (and of the pages a step
// just changed, as they were), never a key that has left the tree.
#pragma once

#include "history/tree_op.h"
#include "playback/address_index.h"
#include "playback/film_keys.h"
#include "playback/page_table.h"

#include <zalt.h>

#include <array>
#include <vector>

namespace playback {

class TreeMirror {
public:
    // The tree as it stands, read whole.
    explicit TreeMirror(const ZALT& tree);
    ~TreeMirror();
    TreeMirror(const TreeMirror&) = delete;
    TreeMirror& operator=(const TreeMirror&) = delete;

    // Whether the mirror still shows `tree`: the same tree, unchanged since it last followed it,
    // and not too many copies of keys gone from it (at most as many as it holds, and a few).
    bool Shows(const ZALT& tree) const;
    // Makes the mirror show `tree` again without reading it when all it lacks is room: it shows
    // the tree but holds too many copies of keys gone from it, and no film holds its keys or page
    // states. The keys are numbered afresh level by level, as a read of the whole tree numbers
    // them, and the copies of keys gone from the tree go. Whether it shows the tree now.
    bool Renew(const ZALT& tree);

    const std::shared_ptr<FilmKeys>& Keys() const { return keys_; }
    const std::shared_ptr<PageTable>& Pages() const { return pages_; }
    PageTable::Place Root() const { return root_; } // NoPlace for an empty tree
    int Depth() const;
    std::uint64_t PagesMade() const { return made_; } // by the steps followed, since the read

    // --- following one operation ----------------------------------------------------------------
    // An operation of `op` on `key` starts: the number its key has from now on (the tree's own
    // number when `key` is a key of the tree, as the view's double-click deletes one).
    int Begin(const ZALT& tree, TreeOp op, const NodZALT& key);
    // Takes step `step` of the tree in: the pages it changed are read again and put in place.
    // Whether the tree changed.
    bool Follow(const ZALT& tree, const tagStepZALT& step);
    // The places of the step just followed's page, other and parent (NoPlace for none).
    const std::array<PageTable::Place, 3>& StepPlaces() const { return stepPlaces_; }
    // The number of `key`, a key object of the tree or the operation's key, as the step just
    // followed has it; a new copy at its first appearance. -1 for null, or when no copy can be
    // had.
    int Number(const NodZALT* key);
    // The number of key `k` of step `step`, just followed: as Number, but a visit's keys and the
    // found key are taken from their places in the step's page.
    int StepKey(const tagStepZALT& step, std::size_t k);
    // The operation is over: the pages take the identities they keep between operations, and the
    // mirror shows the tree as it is now, or nothing when the tree changed otherwise than by the
    // steps followed.
    void Settle(const ZALT& tree);

private:
    struct Read; // a page the running step names, read again
    void readWhole(const ZALT& tree);
    void nameStep(const tagStepZALT& step);
    PageTable::Place locate(std::uintptr_t id) const;
    void nearPages();
    bool putInPlace();
    void freePlace(std::uintptr_t id);
    int height(const Read& page) const;
    int nearNumber(const NodZALT* key) const;
    int find(const NodZALT* key) const;
    int copy(const NodZALT* key);

    std::uint64_t stamp_ = 0; // the tree's ChangeStamp as last followed; 0: shows nothing
    std::uint64_t stampBefore_ = 0;
    bool changed_ = false; // the running operation changed the tree

    std::shared_ptr<FilmKeys> keys_;
    std::vector<const NodZALT*> objects_; // by number: the tree's key object it copies
    int sought_ = -1;                     // the running operation's key
    const NodZALT* soughtObject_ = nullptr;
    int lastPlaced_ = -1; // the key last placed, while it is in the tree: the finger's, mostly

    std::shared_ptr<PageTable> pages_;
    AddressIndex placeOf_; // identity -> place
    std::uint64_t made_ = 0;
    PageTable::Place root_ = PageTable::NoPlace;
    // Identities pages of the running operation keep once it is over, where they differ.
    std::vector<std::pair<PageTable::Place, std::uintptr_t>> lasting_;

    // The running step's pages and their keys as they were before it (the near numbers).
    std::array<PageTable::Place, 3> stepPlaces_{PageTable::NoPlace, PageTable::NoPlace,
                                                PageTable::NoPlace};
    std::vector<int> near_;
    bool nearKnown_ = true; // near_ holds the keys of the step's pages as they are
    // The page the descent visited last and the child it went down to.
    std::array<PageTable::Place, 2> walk_{PageTable::NoPlace, PageTable::NoPlace};
    // Kept for their room: the running step's reads (by page, other, parent), the ones it made,
    // and the pages it let go.
    std::vector<tagStepPageZALT> scratch_;
    std::vector<Read> reads_;
    std::vector<Read*> read_;
    std::vector<std::uintptr_t> gone_;
};

} // namespace playback
