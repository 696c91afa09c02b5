// TreeHistory: the undoable steps of one tree, and the exact rebuild of the tree at any point of
// them. Knows only the engine (no Qt), so that it can be tested and measured on its own.
//
// Points and steps:
//
//   point 0 --step 0--> point 1 --step 1--> ... --step N-1--> point N
//                                  ^ current
//
// A step is one command that changed the tree's keys: the key changes it made, in the order the
// tree made them (duplicates, absent keys and refusals are not among them, only counted). Every
// point has its figures: the eight counters and the hit rate as the tree had them when it was
// last at that point (so searches made there are kept), and the keys, pages and levels.
//
// Exactness. Inserting a tree's keys again does not give back its pages, so a point is never
// rebuilt by taking keys back out. Instead some points hold a checkpoint, the tree's shape (page
// key counts in pre-order, tagShape); point 0 always does. A point is rebuilt from the nearest
// checkpoint at or before it: the checkpoint's keys (worked out from the tree's present keys and
// the steps between) are laid into its shape, the steps from there to the point are replayed,
// and the point's counters and hit rate are set. The engine is deterministic, so the pages are
// those the tree had. A new checkpoint is taken after kCheckpointSteps steps, or sooner once the
// steps since the last one changed as many keys as the tree holds (so replay never costs much
// more than laying the keys out).
//
// Room. A cursor tree is rebuilt inside its own heap: its old pages go first, and the rebuild is
// refused before anything changes when some state on the way (from the checkpoint to the point)
// needs more cells than the tree now has plus the heap's free cells. So a tree that filled its
// heap can always go back to a point it had, as long as no other tree took the cells since.
// Any failure leaves the tree as it was before the move.
#pragma once

#include <zalt.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace history {

enum class StepKind { Insert, Extract, Delete, RandomInsert, RandomExtract };

// Whether the step's key changes are insertions (else extractions).
inline bool Inserts(StepKind kind) {
    return kind == StepKind::Insert || kind == StepKind::RandomInsert;
}

// A tree at one point.
struct Figures {
    tagStatus status{};
    double hitRate = 1.0;
    unsigned keys = 0;
    unsigned pages = 0;
    unsigned levels = 0;
};
Figures FiguresOf(const ZALT& tree);

// Keys that are one 32-bit word (integers, colours) and back: with them a history keeps 4 bytes
// per key change instead of a key object. Plain functions, so that a table of them can be static.
struct KeyWords {
    bool (*toWord)(const NodZALT& key, std::uint32_t& word); // false: not a key of this kind
    NodZALT* (*fromWord)(std::uint32_t word);                // null when memory runs out
};

// The keys of a step in the tree's order: the history's own copies, or with KeyWords the words.
class KeyList {
public:
    KeyList() = default; // copies
    explicit KeyList(const KeyWords* words) : m_pWords(words) {}
    // False when memory runs out or the key is not of the words' kind.
    bool Add(const NodZALT& key);
    std::size_t Size() const { return m_pWords ? m_values.size() : m_copies.size(); }
    bool Empty() const { return Size() == 0; }
    // A new key equal to the i-th; null when memory runs out.
    std::unique_ptr<NodZALT> Copy(std::size_t i) const;
    // The i-th key to look at: a copy kept here, or one decoded into `pool`; null without memory.
    const NodZALT* Get(std::size_t i, std::vector<std::unique_ptr<NodZALT>>& pool) const;
    std::size_t BytesHeld() const; // the key objects' own size as sizeof counts it

private:
    const KeyWords* m_pWords = nullptr; // null: copies
    std::vector<std::unique_ptr<NodZALT>> m_copies;
    std::vector<std::uint32_t> m_values;
};

struct Step {
    StepKind kind = StepKind::Insert;
    // The keys inserted or extracted, in the tree's order.
    KeyList keys;
    unsigned drawn = 0;   // random runs: values drawn; a single command: 1
    unsigned refused = 0; // random insert: keys refused for want of room (not duplicates)
    // When step playback records films, the step's film belongs here: the keys above replayed on
    // the pages of the point before the step give every picture of it.
};

// Watches one engine call of a replayed step (Insert or Extract of `key`) for as long as the
// object it returns lives; null watches nothing. The document makes its operation watch here.
using StepWatch = std::function<std::shared_ptr<void>(StepKind kind, const NodZALT& key)>;

enum class MoveResult {
    moved,    // the tree is at the point asked for (also when it already was)
    refused,  // locked or busy, or no such point: nothing changed
    noRoom,   // the heap cannot hold some state on the way: nothing changed
    noMemory, // memory ran out: nothing changed
    lost,     // memory ran out twice, the tree could not be put back: the history starts anew
};

class TreeHistory {
public:
    static constexpr unsigned kDefaultLimit = 1000;   // steps kept per document
    static constexpr unsigned kMinLimit = 1000;       // the limit is never set below this
    static constexpr unsigned kMaxLimit = 1000000;
    static constexpr unsigned kCheckpointSteps = 100; // steps between checkpoints at the most

    explicit TreeHistory(ZALT& tree);
    TreeHistory(const TreeHistory&) = delete;
    TreeHistory& operator=(const TreeHistory&) = delete;

    // A history of no steps, starting from the tree as it is now; no saved point.
    void Restart();
    // How the steps from now on keep their keys; null (the default): as copies. `words` must
    // outlive the history.
    void SetKeyWords(const KeyWords* words) { m_pWords = words; }

    // --- recording a step: Begin, then Note for each key change the tree made, then Commit ----
    void Begin(StepKind kind);
    // `key` (or a key equal to it) was just inserted or extracted; the history keeps a copy.
    void Note(const NodZALT& key);
    void NoteDrawn() { ++m_pending.drawn; }
    void NoteRefused() { ++m_pending.refused; }
    // 1 when the step changed keys and is now the newest, the steps that could be redone gone;
    // 0 when it changed nothing and is forgotten.
    int Commit();

    // --- where the history stands ---------------------------------------------------------
    unsigned Steps() const { return unsigned(m_steps.size()); }
    unsigned Current() const { return m_current; }
    bool CanUndo() const { return m_current > 0; }
    bool CanRedo() const { return m_current < Steps(); }
    const Step& StepAt(unsigned i) const { return m_steps[i]; }
    // Figures of point i (0 to Steps()); for the current point as they were on arriving there.
    const Figures& PointAt(unsigned i) const { return m_points[i]; }

    // Puts the tree at `point`, undoing or redoing every step between; the level cursor ends on
    // the root. A locked or busy tree is refused.
    MoveResult MoveTo(unsigned point);
    MoveResult Undo() { return CanUndo() ? MoveTo(m_current - 1) : MoveResult::refused; }
    MoveResult Redo() { return CanRedo() ? MoveTo(m_current + 1) : MoveResult::refused; }

    // Takes step `step` again on the pages it was taken on, each of its engine calls inside
    // `watch`, then lays the tree out as it is now: pages, keys, counters, hit rate and level
    // cursor come back, the history does not change (the finger rests on the root's first key,
    // as after any move). The steps replayed on the way to it are not watched. Refused (nothing
    // changed) like MoveTo; `lost` when the tree could not be put back.
    MoveResult ReplayStep(unsigned step, const StepWatch& watch);

    // The saved point: the point whose tree the document's file holds; none after a copy or
    // once that point is dropped.
    void MarkSaved() { m_saved = int(m_current); }
    void ForgetSaved() { m_saved = -1; }
    bool AtSaved() const { return m_saved == int(m_current); }
    int Saved() const { return m_saved; }

    // Beyond the limit the oldest steps are dropped, a whole block back to a checkpoint at a
    // time: at least `limit` steps stay, at most kCheckpointSteps - 1 more.
    void SetLimit(unsigned limit);
    unsigned Limit() const { return m_limit; }

    // The tree's pages were laid out anew without a change of keys (a Statistic run): the
    // current point is recorded with its new pages when the next step begins.
    void NoteReshaped() { m_reshaped = true; }

    // Bytes held by the history (steps, figures, checkpoints, key words or copies by their
    // sizeof), not counting the allocator's own overhead; `KeyCount` gives the keys kept.
    std::size_t BytesHeld() const;
    std::size_t KeyCount() const;
    unsigned Checkpoints() const { return unsigned(m_checkpoints.size()); }

private:
    // A shape kept compactly: the page sizes as variable-length numbers (one byte below 128).
    struct Checkpoint {
        std::uint32_t levels = 0;
        std::vector<std::uint8_t> sizes;
    };
    static Checkpoint pack(const tagShape& shape);
    static tagShape unpack(const Checkpoint& cp);

    bool followsTree(); // false, and the history restarted, when the tree's keys went elsewhere
    bool takeCheckpoint(unsigned point); // false when memory ran out
    void dropOldest();
    unsigned checkpointAtOrBefore(unsigned point) const;
    // The keys of `point` in ascending order, borrowed from the tree and the steps (decoded
    // keys go to `pool`).
    bool keysAt(unsigned point, std::vector<const NodZALT*>& out,
                std::vector<std::unique_ptr<NodZALT>>& pool) const;
    // The tree before a rebuild, kept to be laid out again (its keys the caller's).
    struct Kept {
        tagShape shape;
        std::vector<NodZALT*> keys;
    };
    // With `watch`, the last step replayed (point - 1) is watched and so is always replayed,
    // never laid out from a checkpoint; with `kept`, the old pages and keys go there.
    MoveResult rebuild(unsigned point, const StepWatch* watch = nullptr, Kept* kept = nullptr);

    ZALT& m_tree;
    std::vector<Step> m_steps;
    std::vector<Figures> m_points; // Steps() + 1 of them
    std::map<unsigned, Checkpoint> m_checkpoints;
    unsigned m_current = 0;
    int m_saved = -1;
    unsigned m_limit = kDefaultLimit;
    bool m_reshaped = false;
    const KeyWords* m_pWords = nullptr;

    // The step being recorded between Begin and Commit.
    Step m_pending;
    Figures m_pendingBefore;
    std::unique_ptr<tagShape> m_pendingShape; // the reshaped pages of the current point
    bool m_pendingLost = false; // a copy of a key could not be made: the history restarts
};

} // namespace history
