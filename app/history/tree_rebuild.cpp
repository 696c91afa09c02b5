// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving a tree in its history: the rebuild of a point from its checkpoint, and the replay of one
// change (tree_history.h explains points, checkpoints and room).
#include "history/tree_history.h"

#include "history/key_marks.h"

#include <new>
#include <utility>

namespace history {

namespace {

// Cells a cursor tree of these figures takes: a header per page, a cell per key.
std::uint64_t CellsOf(const Figures& f) {
    return std::uint64_t{f.keys} + f.pages;
}

void DestroyAll(std::vector<NodZALT*>& keys) {
    for (NodZALT* key : keys)
        delete key;
    keys.clear();
}

// Where the level cursor stands: its level (0: nowhere) and its page's place in that level.
struct CursorAt {
    unsigned level = 0;
    unsigned page = 0;
};

CursorAt CursorOf(ZALT& tree) {
    CursorAt at{tree.CrtLevel(), 0};
    if (at.level != 0)
        while (tree.PrevPage())
            ++at.page;
    return at;
}

void PutCursor(ZALT& tree, const CursorAt& at) {
    if (at.level == 0 || !tree.RootLevel()) return;
    unsigned level = 1;
    while (level < at.level && tree.NextLevel())
        ++level;
    unsigned page = 0;
    while (page < at.page && tree.NextPage())
        ++page;
}

} // namespace

// Everything a rebuild needs, made before the tree changes, and what the tree hands back.
// `owned` holds the checkpoint's copies (those `laid` points to) and after them the keys the
// replay inserts, in the order it inserts them; each leaves `owned` when the tree takes it.
struct TreeHistory::Rebuilding {
    unsigned base = 0;                          // the checkpoint the rebuild starts from
    unsigned point = 0;                         // the point it goes to
    std::vector<std::unique_ptr<NodZALT>> pool; // keys decoded from words while it runs
    std::vector<std::unique_ptr<NodZALT>> owned;
    std::vector<NodZALT*> laid;              // the checkpoint's keys, ascending
    std::vector<const NodZALT*> probes;      // the keys the replay extracts, only compared
    tagShape shape;                          // the checkpoint's
    tagPagesZALT present;                    // the tree's now, to fall back on
    std::vector<const NodZALT*> presentKeys; // the tree's keys now, ascending
    Figures was;                             // the tree's now, to fall back on
    std::vector<NodZALT*> old; // the tree's keys, handed back by the layout; destroyed with this

    ~Rebuilding() { DestroyAll(old); }
};

// --- moving ----------------------------------------------------------------------------------

MoveResult TreeHistory::MoveTo(unsigned point) {
    if (point > Changes() || m_tree.IsLocked() || !followsTree()) return MoveResult::refused;
    if (point == m_current) return MoveResult::moved;
    const Figures now = FiguresOf(m_tree);
    keepSearches(now);
    return rebuild(point, now);
}

// The counters, the hit rate and the finger page that searches moved since the tree arrived. The
// finger of a reshaped tree names places in pages a move back does not give (it gives the point's
// recorded pages), so the point keeps the finger it arrived with.
void TreeHistory::keepSearches(const Figures& now) {
    Figures& here = m_points[m_current];
    here.status = now.status;
    here.hitRate = now.hitRate;
    if (!m_reshaped) here.finger = now.finger;
}

// 1) room, 2) the keys and shapes, 3) the checkpoint laid out, 4) the changes from there
// replayed (else the present tree back), 5) the point's figures.
MoveResult TreeHistory::rebuild(unsigned point, const Figures& now, const ChangeWatch* watch,
                                Kept* kept) {
    Rebuilding r;
    r.base = checkpointAtOrBefore(watch ? point - 1 : point);
    r.point = point;
    r.was = now;
    if (!roomFor(r.base, point)) return MoveResult::noRoom;
    if (!readPresent(r.present, r.presentKeys)) return MoveResult::refused;
    if (!prepare(r)) return MoveResult::noMemory;
    if (!layOut(r))
        return m_tree.HeapRoom() != ZALT::NoRoomLimit ? MoveResult::noRoom : MoveResult::noMemory;
    if (!replay(r, watch)) return fallBack(r);
    if (kept) *kept = Kept{std::move(r.present), std::exchange(r.old, {})};
    arrive(point);
    return MoveResult::moved;
}

// Every state from the checkpoint to the point must fit where the tree is now: its own cells and
// the heap's free ones.
bool TreeHistory::roomFor(unsigned base, unsigned point) const {
    const unsigned room = m_tree.HeapRoom();
    if (room == ZALT::NoRoomLimit) return true;
    const std::uint64_t have = std::uint64_t{room} + m_tree.Card() + m_tree.NoPages();
    for (unsigned p = base; p <= point; ++p)
        if (CellsOf(m_points[p]) > have) return false;
    return true;
}

// Marks of the keys the changes between the present point and `point` put in or took out,
// the first mark of a key deciding: undone changes the oldest first, redone ones the newest first.
bool TreeHistory::keysAt(unsigned point, const std::vector<const NodZALT*>& present,
                         std::vector<const NodZALT*>& out,
                         std::vector<std::unique_ptr<NodZALT>>& pool) const {
    try {
        std::vector<KeyMark> marks;
        const auto mark = [&](const Change& change, bool redone) {
            for (std::size_t i = 0; i < change.keys.Size(); ++i) {
                const NodZALT* key = change.keys.Get(i, pool);
                if (!key) return false;
                marks.push_back({key, change.kind.Inserts() == redone});
            }
            return true;
        };
        for (unsigned c = point; c < m_current; ++c)
            if (!mark(m_changes[c], false)) return false;
        for (unsigned c = point; c > m_current; --c)
            if (!mark(m_changes[c - 1], true)) return false;
        ApplyMarks(present, std::move(marks), out);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// The checkpoint's keys as copies of their own, the replay's keys and the checkpoint's shape.
bool TreeHistory::prepare(Rebuilding& r) const {
    std::vector<const NodZALT*> keys;
    if (!keysAt(r.base, r.presentKeys, keys, r.pool)) return false;
    try {
        const Checkpoint& cp = m_checkpoints.at(r.base);
        r.shape = unpack(cp);
        if (!copyLaidKeys(r.shape, cp, keys, r.owned, r.laid)) return false;
        if (!gatherReplayKeys(r)) return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Insertions take new copies (after the checkpoint's in `owned`); extractions only look keys up.
bool TreeHistory::gatherReplayKeys(Rebuilding& r) const {
    for (unsigned c = r.base; c < r.point; ++c) {
        const Change& change = m_changes[c];
        for (std::size_t i = 0; i < change.keys.Size(); ++i) {
            if (change.kind.Inserts()) {
                r.owned.push_back(change.keys.Copy(i));
                if (!r.owned.back()) return false;
            } else {
                r.probes.push_back(change.keys.Get(i, r.pool));
                if (!r.probes.back()) return false;
            }
        }
    }
    return true;
}

// The checkpoint's shape with its keys; the tree hands its present keys back for a fall-back.
bool TreeHistory::layOut(Rebuilding& r) {
    const tagPagesZALT pages{std::move(r.shape), {}}; // a B+ tree's leaves chained in order
    if (!layPages(pages, r.laid.data(), unsigned(r.laid.size()), &r.old)) return false;
    for (std::size_t i = 0; i < r.laid.size(); ++i)
        r.owned[i].release(); // the tree's now
    return true;
}

bool TreeHistory::replay(Rebuilding& r, const ChangeWatch* watch) {
    std::size_t next = r.laid.size(); // the next key to insert in `owned`
    std::size_t probe = 0;
    for (unsigned c = r.base; c < r.point; ++c) {
        const ChangeKind kind = m_changes[c].kind;
        const bool watched = watch && c + 1 == r.point;
        for (std::size_t i = 0; i < m_changes[c].keys.Size(); ++i) {
            NodZALT* key = kind.Inserts() ? r.owned[next].get()
                                          : const_cast<NodZALT*>(r.probes[probe++]); // compared
            const std::shared_ptr<void> watching = watched ? (*watch)(kind, *key) : nullptr;
            if (!(kind.Inserts() ? m_tree.Insert(key) : m_tree.Extract(key))) return false;
            if (kind.Inserts()) r.owned[next++].release(); // the tree's now
        }
    }
    return true;
}

// A replay that ran out of memory: the present pages and keys go back, with their figures.
MoveResult TreeHistory::fallBack(Rebuilding& r) {
    if (!layBack(r.present, r.old)) return lose();
    putFigures(r.was);
    m_tree.RootLevel();
    return MoveResult::noMemory;
}

bool TreeHistory::layBack(const tagPagesZALT& pages, std::vector<NodZALT*>& keys) {
    std::vector<NodZALT*> replaced;
    const bool back = layPages(pages, keys.data(), unsigned(keys.size()), &replaced);
    if (back) keys.clear(); // the tree's now
    DestroyAll(back ? replaced : keys);
    return back;
}

MoveResult TreeHistory::lose() {
    m_tree.RootLevel();
    Restart();
    return MoveResult::lost;
}

void TreeHistory::putFigures(const Figures& figures) {
    m_tree.SetStatus(&figures.status);
    m_tree.SetHitRate(figures.hitRate);
    m_tree.SetFinger(figures.finger); // refused for an empty tree, which has none
}

void TreeHistory::arrive(unsigned point) {
    putFigures(m_points[point]);
    m_tree.RootLevel();
    m_current = point;
    m_reshaped = false;
}

// --- replaying one change --------------------------------------------------------------------

// 1) The change again, from the pages of the point before it, the present pages kept; 2) the
// present pages and keys back, the replayed keys gone. They fit: the tree held them just now, and
// a cursor tree's old pages go first.
MoveResult TreeHistory::ReplayChange(unsigned change, const ChangeWatch& watch) {
    if (change >= Changes() || m_tree.IsLocked() || !followsTree()) return MoveResult::refused;
    const Figures was = FiguresOf(m_tree);
    const unsigned current = m_current;
    const bool reshaped = m_reshaped; // the present pages need not be those of a rebuild
    const CursorAt cursor = CursorOf(m_tree);

    Kept kept;
    const MoveResult result = rebuild(change + 1, was, &watch, &kept);
    if (result != MoveResult::moved) {
        PutCursor(m_tree, cursor);
        return result;
    }
    if (!layBack(kept.pages, kept.keys)) return lose();
    putFigures(was);
    m_current = current;
    m_reshaped = reshaped;
    PutCursor(m_tree, cursor);
    return MoveResult::moved;
}

} // namespace history
