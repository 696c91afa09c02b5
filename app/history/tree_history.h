// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TreeHistory: the undoable changes of one tree, and the exact rebuild of the tree at any point of
// them. Knows only the engine (no Qt), so that it can be tested and measured on its own.
//
// Points and changes:
//
//   point 0 --change 0--> point 1 --change 1--> ... --change N-1--> point N
//                                    ^ current
//
// A change is one command that changed the tree's keys: the key changes it made, in the order the
// tree made them (duplicates, absent keys and refusals are not among them, only counted). Every
// point has its figures: the eight counters, the hit rate and the finger as the tree had them when
// it was last at that point (so searches made there are kept), and the keys, pages and levels.
//
// Exactness. Inserting a tree's keys again does not give back its pages, so a point is never
// rebuilt by taking keys back out. Instead some points hold a checkpoint, the tree's shape (page
// key counts in pre-order, tagShape); point 0 always does. A point is rebuilt from the nearest
// checkpoint at or before it: the checkpoint's keys (worked out from the tree's present keys and
// the changes between) are laid into its shape, the changes from there to the point are replayed,
// and the point's counters, hit rate and finger are set. The engine is deterministic, so the pages
// are those the tree had, and its later searches count as they would have. A new checkpoint is
// taken after kCheckpointChanges changes, or sooner once the changes since the last one changed as
// many keys as the tree holds (so replay never costs much more than laying the keys out).
//
// Forms. A min-degree tree's shape and sorted keys fix its pages as a classic tree's do. A B+
// tree's do not: its separators are copies that may name keys no longer in it. Its checkpoints
// keep its separators too (the keys of its pages above the leaves, in pre-order), and its pages
// are laid out from the page list (ZALT::GetPages, RebuildPages): the separators page by page,
// the leaves' keys in order.
//
// Room. A cursor tree is rebuilt inside its own heap: its old pages go first, and the rebuild is
// refused before anything changes when some state on the way (from the checkpoint to the point)
// needs more cells than the tree now has plus the heap's free cells. So a tree that filled its
// heap can always go back to a point it had, as long as no other tree took the cells since.
// Any failure leaves the tree as it was before the move.
#pragma once

#include "history/tree_op.h"

#include <zalt.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace history {

// How the user asked for a change: a key typed or chosen in the command's dialog, a random run of
// keys, or a double-click on a key in a view (which deletes it).
enum class Origin { typed, random, doubleClick };

// What a change did: insertions or extractions (a search changes no key), and how it was asked for.
struct ChangeKind {
    TreeOp op = TreeOp::insert;
    Origin origin = Origin::typed;

    bool Inserts() const { return op == TreeOp::insert; }
    bool IsRandom() const { return origin == Origin::random; }
    friend bool operator==(ChangeKind, ChangeKind) = default;
};

// A tree at one point.
struct Figures {
    tagStatus status{};
    double hitRate = 1.0;
    tagFingerZALT finger{}; // where its searches begin; none for an empty tree
    unsigned keys = 0;
    unsigned pages = 0;
    unsigned levels = 0;
};
Figures FiguresOf(const ZALT& tree);

// A new copy of `key`; null when memory runs out.
std::unique_ptr<NodZALT> CopyOf(const NodZALT& key);

// Keys that are one 32-bit word (integers, colours) and back: with them a history keeps 4 bytes
// per key change instead of a key object. Plain functions, so that a table of them can be static.
struct KeyWords {
    bool (*toWord)(const NodZALT& key, std::uint32_t& word); // false: not a key of this kind
    NodZALT* (*fromWord)(std::uint32_t word);                // null when memory runs out
};

// The keys of a change in the tree's order: the history's own copies, or with KeyWords the words.
class KeyList {
public:
    KeyList() = default; // copies
    explicit KeyList(const KeyWords* words) : m_words(words) {}
    // False when memory runs out or the key is not of the words' kind.
    bool Add(const NodZALT& key);
    std::size_t Size() const { return m_words ? m_values.size() : m_copies.size(); }
    bool Empty() const { return Size() == 0; }
    // A new key equal to the i-th; null when memory runs out.
    std::unique_ptr<NodZALT> Copy(std::size_t i) const;
    // The i-th key to look at: a copy kept here, or one decoded into `pool`; null without memory.
    const NodZALT* Get(std::size_t i, std::vector<std::unique_ptr<NodZALT>>& pool) const;
    std::size_t BytesHeld() const; // the key objects' own size as sizeof counts it

private:
    const KeyWords* m_words = nullptr; // null: copies
    std::vector<std::unique_ptr<NodZALT>> m_copies;
    std::vector<std::uint32_t> m_values;
};

struct Change {
    ChangeKind kind;
    // The keys inserted or extracted, in the tree's order.
    KeyList keys;
    unsigned drawn = 0;   // random runs: values drawn; a single command: 1
    unsigned refused = 0; // random insert: keys refused for want of room (not duplicates)
    // Given on commit: higher for every newer change of the history, never given twice (not even
    // after a restart), so that a list of the changes can tell which of its lines still stand.
    std::uint64_t serial = 0;
};

// Watches one engine call of a replayed change (Insert or Extract of `key`, as `kind.op` says) for
// as long as the object it returns lives; null watches nothing. The document makes its operation
// watch here.
using ChangeWatch = std::function<std::shared_ptr<void>(ChangeKind kind, const NodZALT& key)>;

enum class MoveResult {
    moved,    // the tree is at the point asked for (also when it already was)
    refused,  // locked or busy, or no such point: nothing changed
    noRoom,   // the heap cannot hold some state on the way: nothing changed
    noMemory, // memory ran out: nothing changed
    lost,     // memory ran out twice, the tree could not be put back: the history starts anew
};

class TreeHistory {
public:
    static constexpr unsigned kDefaultLimit = 1000; // changes kept per document
    static constexpr unsigned kMinLimit = 1000;     // the limit is never set below this
    static constexpr unsigned kMaxLimit = 1000000;
    static constexpr unsigned kCheckpointChanges = 100; // changes between checkpoints at the most

    explicit TreeHistory(ZALT& tree);
    TreeHistory(const TreeHistory&) = delete;
    TreeHistory& operator=(const TreeHistory&) = delete;

    // A history of no changes, starting from the tree as it is now; no saved point.
    void Restart();
    // How the changes from now on keep their keys; null (the default): as copies. `words` must
    // outlive the history.
    void SetKeyWords(const KeyWords* words) { m_words = words; }

    // --- recording a change: Begin, then Note for each key change the tree made, then Commit --
    void Begin(ChangeKind kind);
    // `key` (or a key equal to it) was just inserted or extracted; the history keeps a copy.
    void Note(const NodZALT& key);
    void NoteDrawn() { ++m_pending.drawn; }
    void NoteRefused() { ++m_pending.refused; }
    // 1 when the change changed keys and is now the newest, the changes that could be redone
    // gone; 0 when it changed nothing and is forgotten.
    int Commit();

    // --- where the history stands ---------------------------------------------------------
    unsigned Changes() const { return unsigned(m_changes.size()); }
    unsigned Current() const { return m_current; }
    bool CanUndo() const { return m_current > 0; }
    bool CanRedo() const { return m_current < Changes(); }
    const Change& ChangeAt(unsigned i) const { return m_changes[i]; }
    // Figures of point i (0 to Changes()); for the current point as they were on arriving there.
    const Figures& PointAt(unsigned i) const { return m_points[i]; }

    // Puts the tree at `point`, undoing or redoing every change between; the level cursor ends on
    // the root. A locked or busy tree is refused.
    MoveResult MoveTo(unsigned point);
    MoveResult Undo() { return CanUndo() ? MoveTo(m_current - 1) : MoveResult::refused; }
    MoveResult Redo() { return CanRedo() ? MoveTo(m_current + 1) : MoveResult::refused; }

    // Makes change `change` again on the pages it was made on, each of its engine calls inside
    // `watch`, then lays the tree out as it is now: pages, keys, counters, hit rate, finger and
    // level cursor come back, the history does not change. The changes replayed on the way to it
    // are not watched. Refused (nothing changed) like MoveTo; `lost` when the tree could not be
    // put back.
    MoveResult ReplayChange(unsigned change, const ChangeWatch& watch);

    // The saved point: the point whose tree the document's file holds; none after a copy or
    // once that point is dropped.
    void MarkSaved() { m_saved = int(m_current); }
    void ForgetSaved() { m_saved = -1; }
    bool AtSaved() const { return m_saved == int(m_current); }
    int Saved() const { return m_saved; }

    // Beyond the limit the oldest changes are dropped, a whole block back to a checkpoint at a
    // time: at least `limit` changes stay, at most kCheckpointChanges - 1 more.
    void SetLimit(unsigned limit);
    unsigned Limit() const { return m_limit; }

    // The tree's pages were laid out anew without a change of keys (a Statistic run): the
    // current point is recorded with its new pages when the next change begins. Until then a
    // move back to the point gives its recorded pages, and with them the finger it arrived with.
    void NoteReshaped() { m_reshaped = true; }

    // Bytes held by the history (changes, figures, checkpoints, key words or copies by their
    // sizeof), not counting the allocator's own overhead; `KeyCount` gives the keys kept.
    std::size_t BytesHeld() const;
    std::size_t KeyCount() const;
    unsigned Checkpoints() const { return unsigned(m_checkpoints.size()); }

private:
    // A shape kept compactly: the page sizes as variable-length numbers (one byte below 128);
    // for a B+ tree also its separators, pre-order, as the history keeps keys.
    struct Checkpoint {
        std::uint32_t levels = 0;
        std::vector<std::uint8_t> sizes;
        KeyList separators;
    };
    static Checkpoint pack(const tagShape& shape);
    static tagShape unpack(const Checkpoint& cp);
    // The tree as it is now as a checkpoint: its shape (empty while unsettled), a B+ tree's
    // separators. False when memory ran out; may throw it.
    bool capture(Checkpoint& cp) const;

    bool followsTree(); // false, and the history restarted, when the tree's keys went elsewhere
    bool takeCheckpoint(unsigned point); // false when memory ran out
    void dropOldest();
    unsigned checkpointAtOrBefore(unsigned point) const;

    // --- the rebuild of a point (tree_rebuild.cpp) ----------------------------------------
    // The tree before a rebuild, kept to be laid out again (its keys the caller's): its page
    // list, of which a classic or min-degree tree needs only the shape (its keys ascending, as
    // Rebuild hands them back), a B+ tree every page (its keys in list order, as RebuildPages
    // does).
    struct Kept {
        tagPagesZALT pages;
        std::vector<NodZALT*> keys;
    };
    struct Rebuilding; // one rebuild's keys and shapes, made before the tree changes
    // `now`: the tree's figures, to fall back on. With `watch`, the last change replayed
    // (point - 1) is watched and so is always replayed, never laid out from a checkpoint; with
    // `kept`, the old pages and keys go there.
    MoveResult rebuild(unsigned point, const Figures& now, const ChangeWatch* watch = nullptr,
                       Kept* kept = nullptr);
    // Whether the heap holds every state from checkpoint `base` to `point`.
    bool roomFor(unsigned base, unsigned point) const;
    // The keys of `point` in ascending order, borrowed from the tree's keys now (`present`,
    // ascending) and the changes (decoded keys go to `pool`).
    bool keysAt(unsigned point, const std::vector<const NodZALT*>& present,
                std::vector<const NodZALT*>& out,
                std::vector<std::unique_ptr<NodZALT>>& pool) const;
    bool prepare(Rebuilding& r) const;          // false when memory ran out
    bool gatherReplayKeys(Rebuilding& r) const; // false when memory ran out; may throw it
    bool layOut(Rebuilding& r);                 // false, nothing changed, without memory or room
    bool replay(Rebuilding& r, const ChangeWatch* watch); // false when an engine call failed
    MoveResult fallBack(Rebuilding& r);
    // Lays `pages` out with `keys` (the tree's own before), destroying the keys it replaces;
    // false when memory ran out, `keys` destroyed then. `keys` is empty afterwards.
    bool layBack(const tagPagesZALT& pages, std::vector<NodZALT*>& keys);
    // --- the page lists of the forms whose shape is not enough (page_rebuild.cpp) ----------
    // Whether this tree's pages are laid out from page lists: a B+ tree's.
    bool byPageList() const { return m_tree.Form() == formBPlus; }
    // The tree's pages as Kept holds them, and its keys in ascending order (a shape's keys: a
    // B+ tree's leaves'); one walk where the shape is enough. False when unsettled or memory
    // ran out.
    bool readPresent(tagPagesZALT& pages, std::vector<const NodZALT*>& keys) const;
    // Lays `pages` out with `keys`, the old keys to `old` in the order the layout takes them.
    bool layPages(const tagPagesZALT& pages, NodZALT* const* keys, unsigned n,
                  std::vector<NodZALT*>* old);
    // Copies of checkpoint `cp` of `shape`'s keys (`keys`, ascending) into `owned`, and into
    // `laid` in the order layPages takes them: ascending, or a B+ tree's separators and leaves
    // page after page. False when memory ran out; may throw it.
    bool copyLaidKeys(const tagShape& shape, const Checkpoint& cp,
                      const std::vector<const NodZALT*>& keys,
                      std::vector<std::unique_ptr<NodZALT>>& owned,
                      std::vector<NodZALT*>& laid) const;
    MoveResult lose(); // the tree could not be put back: the history starts from it as it is
    void putFigures(const Figures& figures); // counters, hit rate and finger
    void arrive(unsigned point);
    // Keeps what searches changed at the current point (the tree's figures `now`) before the
    // tree leaves it.
    void keepSearches(const Figures& now);

    ZALT& m_tree;
    std::vector<Change> m_changes;
    std::vector<Figures> m_points; // Changes() + 1 of them
    std::map<unsigned, Checkpoint> m_checkpoints;
    unsigned m_current = 0;
    int m_saved = -1;
    unsigned m_limit = kDefaultLimit;
    bool m_reshaped = false;
    const KeyWords* m_words = nullptr;
    std::uint64_t m_nextSerial = 1; // the serial of the next change committed

    // The change being recorded between Begin and Commit.
    Change m_pending;
    Figures m_pendingBefore;
    std::unique_ptr<Checkpoint> m_pendingShape; // the reshaped pages of the current point
    bool m_pendingLost = false; // a copy of a key could not be made: the history restarts
};

} // namespace history
