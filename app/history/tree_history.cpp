// The tree history: recording steps, checkpoints, dropping the oldest steps, and the rebuild of a
// point (tree_history.h explains points, checkpoints and room).
#include "history/tree_history.h"

#include <algorithm>
#include <new>
#include <set>

namespace history {

namespace {

std::unique_ptr<NodZALT> CopyOf(const NodZALT& key) {
    try {
        return std::unique_ptr<NodZALT>(key.Clone());
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

struct ByKey {
    bool operator()(const NodZALT* a, const NodZALT* b) const { return *a < *b; }
};

// Cells a cursor tree of these figures takes: a header per page, a cell per key.
std::uint64_t CellsOf(const Figures& f) {
    return std::uint64_t{f.keys} + f.pages;
}

} // namespace

// --- a step's keys --------------------------------------------------------------------------

bool KeyList::Add(const NodZALT& key) {
    try {
        if (m_pWords) {
            std::uint32_t word = 0;
            if (!m_pWords->toWord(key, word)) return false;
            m_values.push_back(word);
            return true;
        }
        std::unique_ptr<NodZALT> copy = CopyOf(key);
        if (!copy) return false;
        m_copies.push_back(std::move(copy));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::unique_ptr<NodZALT> KeyList::Copy(std::size_t i) const {
    if (!m_pWords) return CopyOf(*m_copies[i]);
    try {
        return std::unique_ptr<NodZALT>(m_pWords->fromWord(m_values[i]));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

const NodZALT* KeyList::Get(std::size_t i, std::vector<std::unique_ptr<NodZALT>>& pool) const {
    if (!m_pWords) return m_copies[i].get();
    std::unique_ptr<NodZALT> key = Copy(i);
    if (!key) return nullptr;
    pool.push_back(std::move(key)); // may throw; the callers catch it
    return pool.back().get();
}

std::size_t KeyList::BytesHeld() const {
    return m_values.capacity() * sizeof(std::uint32_t) +
           m_copies.capacity() * sizeof(std::unique_ptr<NodZALT>);
}

// --- figures ---------------------------------------------------------------------------------

Figures FiguresOf(const ZALT& tree) {
    Figures f;
    tree.GetStatus(&f.status);
    f.hitRate = tree.CacheHitRate();
    f.keys = tree.Card();
    f.pages = tree.NoPages();
    f.levels = tree.NoLevels();
    return f;
}

TreeHistory::TreeHistory(ZALT& tree) : m_tree(tree) {
    Restart();
}

void TreeHistory::Restart() {
    m_steps.clear();
    m_points.assign(1, FiguresOf(m_tree));
    m_checkpoints.clear();
    m_current = 0;
    m_saved = -1;
    m_reshaped = false;
    m_pending = Step{};
    m_pendingShape.reset();
    m_pendingLost = false;
    takeCheckpoint(0); // an unsettled tree has an empty shape
}

// --- recording -------------------------------------------------------------------------------

// A tree whose keys changed outside the history (no command of the document does that) starts
// a new history rather than rebuild points it no longer leads to.
bool TreeHistory::followsTree() {
    if (m_tree.Card() == m_points[m_current].keys) return true;
    Restart();
    return false;
}

void TreeHistory::Begin(StepKind kind) {
    followsTree();
    m_pending = Step{kind, KeyList(m_pWords)};
    m_pendingLost = false;
    m_pendingBefore = FiguresOf(m_tree);
    m_pendingShape.reset();
    if (m_reshaped) {
        auto shape = std::make_unique<tagShape>();
        if (m_tree.GetShape(*shape)) m_pendingShape = std::move(shape);
        else m_pendingLost = true;
    }
}

// Without the key the step could not be replayed.
void TreeHistory::Note(const NodZALT& key) {
    if (!m_pendingLost && !m_pending.keys.Add(key)) m_pendingLost = true;
}

int TreeHistory::Commit() {
    if (m_pending.keys.Empty() && !m_pendingLost) {
        m_pending = Step{};
        m_pendingShape.reset();
        return 0;
    }
    if (m_pendingLost) { // the tree changed in a way the history cannot replay
        Restart();
        return 0;
    }
    // The steps that could be redone go; the point before the step gets its latest figures.
    m_steps.resize(m_current);
    m_points.resize(m_current + 1);
    m_checkpoints.erase(m_checkpoints.upper_bound(m_current), m_checkpoints.end());
    if (m_saved > int(m_current)) m_saved = -1;
    m_points[m_current] = m_pendingBefore;
    if (m_pendingShape) {
        m_checkpoints[m_current] = pack(*m_pendingShape);
        m_pendingShape.reset();
        m_reshaped = false;
    }
    try {
        m_steps.push_back(std::move(m_pending));
        m_points.push_back(FiguresOf(m_tree));
    } catch (const std::bad_alloc&) {
        Restart();
        return 0;
    }
    m_pending = Step{};
    ++m_current;

    const unsigned last = checkpointAtOrBefore(m_current);
    std::size_t changed = 0;
    for (unsigned s = last; s < m_current; ++s)
        changed += m_steps[s].keys.Size();
    if (m_current - last >= kCheckpointSteps ||
        changed >= std::max<std::size_t>(1024, m_tree.Card()))
        if (!takeCheckpoint(m_current)) {
            Restart();
            return 0;
        }
    dropOldest();
    return 1;
}

// --- checkpoints and the limit ---------------------------------------------------------------

TreeHistory::Checkpoint TreeHistory::pack(const tagShape& shape) {
    Checkpoint cp;
    cp.levels = shape.levels;
    cp.sizes.reserve(shape.sizes.size());
    for (std::uint32_t k : shape.sizes) {
        for (; k >= 0x80; k >>= 7)
            cp.sizes.push_back(std::uint8_t(0x80 | (k & 0x7F)));
        cp.sizes.push_back(std::uint8_t(k));
    }
    cp.sizes.shrink_to_fit();
    return cp;
}

tagShape TreeHistory::unpack(const Checkpoint& cp) {
    tagShape shape;
    shape.levels = cp.levels;
    std::uint32_t value = 0;
    unsigned shift = 0;
    for (std::uint8_t b : cp.sizes) {
        value |= std::uint32_t(b & 0x7F) << shift;
        if (b & 0x80) {
            shift += 7;
            continue;
        }
        shape.sizes.push_back(value);
        value = 0;
        shift = 0;
    }
    return shape;
}

bool TreeHistory::takeCheckpoint(unsigned point) {
    try {
        tagShape shape;
        m_tree.GetShape(shape);
        m_checkpoints[point] = pack(shape);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

unsigned TreeHistory::checkpointAtOrBefore(unsigned point) const {
    auto it = m_checkpoints.upper_bound(point);
    return std::prev(it)->first; // point 0 always has one
}

void TreeHistory::SetLimit(unsigned limit) {
    m_limit = std::clamp(limit, kMinLimit, kMaxLimit);
    dropOldest();
}

// The new point 0 must hold a checkpoint, so the steps go back to the newest checkpoint that
// leaves at least m_limit steps, and never past the current point.
void TreeHistory::dropOldest() {
    if (Steps() <= m_limit) return;
    const unsigned latest = std::min(Steps() - m_limit, m_current);
    const unsigned cut = checkpointAtOrBefore(latest);
    if (cut == 0) return;
    m_steps.erase(m_steps.begin(), m_steps.begin() + cut);
    m_points.erase(m_points.begin(), m_points.begin() + cut);
    std::map<unsigned, Checkpoint> kept;
    for (auto& [point, cp] : m_checkpoints)
        if (point >= cut) kept.emplace(point - cut, std::move(cp));
    m_checkpoints = std::move(kept);
    m_current -= cut;
    m_saved = m_saved >= int(cut) ? m_saved - int(cut) : -1;
}

std::size_t TreeHistory::BytesHeld() const {
    std::size_t bytes = sizeof(*this) + m_steps.capacity() * sizeof(Step) +
                        m_points.capacity() * sizeof(Figures);
    for (const Step& s : m_steps)
        bytes += s.keys.BytesHeld();
    for (const auto& [point, cp] : m_checkpoints)
        bytes += sizeof(cp) + 4 * sizeof(void*) + cp.sizes.capacity(); // with the map's node
    return bytes;
}

std::size_t TreeHistory::KeyCount() const {
    std::size_t n = 0;
    for (const Step& s : m_steps)
        n += s.keys.Size();
    return n;
}

// --- moving ----------------------------------------------------------------------------------

MoveResult TreeHistory::MoveTo(unsigned point) {
    if (point > Steps() || m_tree.IsLocked() || !followsTree()) return MoveResult::refused;
    if (point == m_current) return MoveResult::moved;
    // Searches made since arriving here are kept for coming back.
    const Figures now = FiguresOf(m_tree);
    m_points[m_current].status = now.status;
    m_points[m_current].hitRate = now.hitRate;
    return rebuild(point);
}

bool TreeHistory::keysAt(unsigned point, std::vector<const NodZALT*>& out,
                         std::vector<std::unique_ptr<NodZALT>>& pool) const {
    try {
        tagShape ignored;
        std::vector<const NodZALT*> present;
        if (!m_tree.GetShape(ignored, &present)) return false;
        std::set<const NodZALT*, ByKey> keys(present.begin(), present.end());
        // Backwards over the steps undone, forwards over the steps redone.
        const auto apply = [&](const Step& step, bool forwards) {
            for (std::size_t i = 0; i < step.keys.Size(); ++i) {
                const NodZALT* key = step.keys.Get(i, pool);
                if (!key) return false;
                if (Inserts(step.kind) == forwards) {
                    keys.insert(key);
                } else {
                    keys.erase(key);
                }
            }
            return true;
        };
        for (unsigned s = m_current; s > point; --s)
            if (!apply(m_steps[s - 1], false)) return false;
        for (unsigned s = m_current; s < point; ++s)
            if (!apply(m_steps[s], true)) return false;
        out.assign(keys.begin(), keys.end());
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

MoveResult TreeHistory::rebuild(unsigned point, const StepWatch* watch, Kept* kept) {
    const unsigned base = checkpointAtOrBefore(watch ? point - 1 : point);

    // 1) Room: every state from the checkpoint to the point must fit where the tree is now.
    const unsigned room = m_tree.HeapRoom();
    if (room != ZALT::NoRoomLimit) {
        const std::uint64_t have = std::uint64_t{room} + m_tree.Card() + m_tree.NoPages();
        for (unsigned p = base; p <= point; ++p)
            if (CellsOf(m_points[p]) > have) return MoveResult::noRoom;
    }

    // 2) Everything the rebuild needs, made before the tree changes: the checkpoint's keys, the
    // keys the replay inserts (new copies) or looks for (probes), the tree's present shape to
    // fall back on.
    std::vector<const NodZALT*> baseKeys;
    std::vector<std::unique_ptr<NodZALT>> pool; // keys decoded from words while this runs
    if (!keysAt(base, baseKeys, pool)) return MoveResult::noMemory;
    std::vector<std::unique_ptr<NodZALT>> owned; // the checkpoint's copies, then the replay's
    std::vector<NodZALT*> laid;
    std::vector<const NodZALT*> probes;
    tagShape shape;
    tagShape present;
    try {
        owned.reserve(baseKeys.size());
        laid.reserve(baseKeys.size());
        for (const NodZALT* key : baseKeys) {
            owned.push_back(CopyOf(*key));
            if (!owned.back()) return MoveResult::noMemory;
            laid.push_back(owned.back().get());
        }
        for (unsigned s = base; s < point; ++s)
            for (std::size_t i = 0; i < m_steps[s].keys.Size(); ++i) {
                if (Inserts(m_steps[s].kind)) {
                    owned.push_back(m_steps[s].keys.Copy(i));
                    if (!owned.back()) return MoveResult::noMemory;
                } else {
                    probes.push_back(m_steps[s].keys.Get(i, pool));
                    if (!probes.back()) return MoveResult::noMemory;
                }
            }
        shape = unpack(m_checkpoints.at(base));
        if (!m_tree.GetShape(present)) return MoveResult::refused;
    } catch (const std::bad_alloc&) {
        return MoveResult::noMemory;
    }

    // 3) Lay the checkpoint out; the tree hands its present keys back for a fall-back.
    const Figures was = FiguresOf(m_tree);
    std::vector<NodZALT*> old;
    if (!m_tree.Rebuild(shape, laid.data(), unsigned(laid.size()), &old))
        return room != ZALT::NoRoomLimit ? MoveResult::noRoom : MoveResult::noMemory;
    std::size_t next = baseKeys.size();
    for (std::size_t i = 0; i < next; ++i)
        owned[i].release(); // the tree's now

    // 4) Replay the steps from the checkpoint to the point.
    bool replayed = true;
    std::size_t probe = 0;
    for (unsigned s = base; s < point && replayed; ++s) {
        const bool watched = watch && s + 1 == point;
        const StepKind kind = m_steps[s].kind;
        for (std::size_t i = 0; i < m_steps[s].keys.Size(); ++i) {
            if (Inserts(kind)) {
                NodZALT* key = owned[next].get();
                const std::shared_ptr<void> watching = watched ? (*watch)(kind, *key) : nullptr;
                if (!m_tree.Insert(key)) {
                    replayed = false;
                    break;
                }
                owned[next++].release();
            } else {
                NodZALT* key = const_cast<NodZALT*>(probes[probe++]); // only compared
                const std::shared_ptr<void> watching = watched ? (*watch)(kind, *key) : nullptr;
                if (!m_tree.Extract(key)) {
                    replayed = false;
                    break;
                }
            }
        }
    }

    // 5) A replay that ran out of memory: the present pages and keys go back.
    if (!replayed) {
        std::vector<NodZALT*> broken;
        const bool back = m_tree.Rebuild(present, old.data(), unsigned(old.size()), &broken) != 0;
        for (NodZALT* key : broken)
            delete key;
        if (!back) {
            for (NodZALT* key : old)
                delete key;
            m_tree.RootLevel();
            Restart();
            return MoveResult::lost;
        }
        m_tree.SetStatus(&was.status);
        m_tree.SetHitRate(was.hitRate);
        m_tree.RootLevel();
        return MoveResult::noMemory;
    }
    if (kept) {
        kept->shape = std::move(present);
        kept->keys = std::move(old);
    } else {
        for (NodZALT* key : old)
            delete key;
    }

    // 6) The point's counters and hit rate; the level cursor on the root.
    m_tree.SetStatus(&m_points[point].status);
    m_tree.SetHitRate(m_points[point].hitRate);
    m_tree.RootLevel();
    m_current = point;
    m_reshaped = false;
    return MoveResult::moved;
}

// --- replaying one step ----------------------------------------------------------------------

namespace {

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

MoveResult TreeHistory::ReplayStep(unsigned step, const StepWatch& watch) {
    if (step >= Steps() || m_tree.IsLocked() || !followsTree()) return MoveResult::refused;
    const Figures was = FiguresOf(m_tree);
    const unsigned current = m_current;
    const bool reshaped = m_reshaped; // the present pages need not be those of a rebuild
    const CursorAt cursor = CursorOf(m_tree);

    // 1) The step again, from the pages of the point before it; the present pages kept.
    Kept kept;
    const MoveResult result = rebuild(step + 1, &watch, &kept);
    if (result != MoveResult::moved) {
        PutCursor(m_tree, cursor);
        return result;
    }

    // 2) The present pages and keys back; the replayed keys go. They fit: the tree held them
    // just now, and a cursor tree's old pages go first.
    std::vector<NodZALT*> replayed;
    const bool back =
        m_tree.Rebuild(kept.shape, kept.keys.data(), unsigned(kept.keys.size()), &replayed) != 0;
    for (NodZALT* key : back ? replayed : kept.keys)
        delete key;
    if (!back) {
        m_tree.RootLevel();
        Restart();
        return MoveResult::lost;
    }
    m_tree.SetStatus(&was.status);
    m_tree.SetHitRate(was.hitRate);
    m_current = current;
    m_reshaped = reshaped;
    PutCursor(m_tree, cursor);
    return MoveResult::moved;
}

} // namespace history
