// OperationFilm: the steps of one Search, Insert or Extract as the engine reported them, each with
// the whole tree as it stood after the step. Plain data, made once by FilmRecorder (the engine
// receiver) and shared read-only from then on (FilmPtr); the words about it (captions,
// pseudocode) are made where they are shown, from these data alone.
//
// Keys are numbered by the film (an index into its key copies): a key object of the tree keeps
// its number for the whole operation, so a key can be followed from frame to frame. The film owns
// one copy of every key it shows, so it outlives the tree's keys (an extracted key, a closed
// document).
//
// Sharing. A page is kept once for as long as it stays as it is: the tree of a step that changed
// one page is a new list of the same page objects but one. A step that changes nothing (finger,
// visit, found, missing, overflow) has the tree of the step before it, not a copy.
#pragma once

#include "history/tree_op.h"
#include "playback/address_index.h"

#include <zalt.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class CNod;

namespace playback {

// One page of a frame: its identity (the engine's, stable for the operation) and its keys as film
// numbers, ascending. Never changed once in a film.
struct FilmPage {
    std::uintptr_t id = 0;
    std::vector<int> keys;
};

// The tree at one frame: its levels from the root down, each its pages from left to right. An
// empty tree has no levels.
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
    // The tree at `frame`: 0 before the first step, i after step i (clamped).
    const FilmTree& TreeAt(int frame) const;
    // The tree before the first step (the first step changes nothing).
    const FilmTree& Before() const { return TreeAt(0); }
    // The tree the film ends with: after its last step, or as it began.
    const FilmTree& Last() const { return TreeAt(int(steps_.size())); }
    // The tree after step `index` (from 0), and before it.
    const FilmTree& After(int index) const { return TreeAt(index + 1); }
    const FilmTree& BeforeStep(int index) const { return TreeAt(index); }

    // Key copy `number`; null for -1 or a number the film does not have.
    const CNod* Key(int number) const;
    int KeyCount() const { return int(keys_.size()); }
    // Distinct trees and pages the film holds (the sharing at work).
    int TreeCount() const { return int(trees_.size()); }
    int PageCount() const { return int(pages_.size()); }

private:
    friend class FilmRecorder;

    TreeOp op_;
    unsigned order_;
    int type_;
    int form_ = formClassic;
    int sought_ = -1;
    std::deque<FilmPage> pages_;  // every page of every tree; addresses stay
    std::vector<FilmTree> trees_; // as the steps name them; none before the first step
    std::vector<FilmStep> steps_;
    // The copies, by film number: each a copy of a Korvel key, hence a CNod, made by the key's
    // own Clone and kept by its engine type (no cast per copy while recording).
    std::vector<std::unique_ptr<NodZALT>> keys_;
};

using FilmPtr = std::shared_ptr<const OperationFilm>;

// Records the steps of one operation of `tree` into a film while it is the tree's receiver.
// Set it right before the operation and clear it right after (Filming does both). The tree is
// read whole at the first step and after each step that may change it; pages that stayed as they
// were are taken from the tree before.
class FilmRecorder : public StepSinkZALT {
public:
    FilmRecorder(TreeOp op, const ZALT& tree, const NodZALT& key);
    ~FilmRecorder() override;
    void OnStepZALT(const ZALT& tree, const tagStepZALT& step) override;
    // The film so far; the recorder keeps no part of it.
    std::unique_ptr<OperationFilm> Take();

private:
    // A new copy of `key`: its film number, -1 when no copy can be had.
    int copy(const NodZALT* key);
    // The film number of `key`, copying it at its first appearance; -1 for null, or when no copy
    // can be had.
    int number(const NodZALT* key);
    void nearPages(const tagStepZALT& step);
    // The tree as it is now (`first`: the tree before the operation), sharing the pages that did
    // not change since the last one read.
    void readTree(const ZALT& tree, bool first);
    int firstPage(const tagLevelPageZALT& page);
    int pageOf(const tagLevelPageZALT& page);
    bool unchanged(const FilmPage& kept, const tagLevelPageZALT& page) const;

    std::unique_ptr<OperationFilm> film_;
    // Only while recording: the tree's key objects by film number; the numbers where the keys
    // of the running step are looked for first; the pages of the last tree read by identity (as
    // indices into the film's pages).
    std::vector<const NodZALT*> objects_;
    std::vector<int> near_;
    AddressIndex lastPages_;
};

} // namespace playback
