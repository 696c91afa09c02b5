// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree history: recording changes, checkpoints and dropping the oldest changes
// (tree_history.h explains points, checkpoints and room; tree_rebuild.cpp moves the tree).
#include "history/tree_history.h"

#include <algorithm>
#include <new>

namespace history {

std::unique_ptr<NodZALT> CopyOf(const NodZALT& key) {
    try {
        return std::unique_ptr<NodZALT>(key.Clone());
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// --- a change's keys ------------------------------------------------------------------------

bool KeyList::Add(const NodZALT& key) {
    try {
        if (m_words) {
            std::uint32_t word = 0;
            if (!m_words->toWord(key, word)) return false;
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
    if (!m_words) return CopyOf(*m_copies[i]);
    try {
        return std::unique_ptr<NodZALT>(m_words->fromWord(m_values[i]));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

const NodZALT* KeyList::Get(std::size_t i, std::vector<std::unique_ptr<NodZALT>>& pool) const {
    if (!m_words) return m_copies[i].get();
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
    tree.GetFinger(f.finger); // none for an empty tree
    f.keys = tree.Card();
    f.pages = tree.NoPages();
    f.levels = tree.NoLevels();
    return f;
}

TreeHistory::TreeHistory(ZALT& tree) : m_tree(tree) {
    Restart();
}

void TreeHistory::Restart() {
    m_changes.clear();
    m_points.assign(1, FiguresOf(m_tree));
    m_checkpoints.clear();
    m_current = 0;
    m_saved = -1;
    m_reshaped = false;
    m_pending = Change{};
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

void TreeHistory::Begin(ChangeKind kind) {
    followsTree();
    m_pending = Change{kind, KeyList(m_words)};
    m_pendingLost = false;
    m_pendingBefore = FiguresOf(m_tree);
    m_pendingShape.reset();
    if (m_reshaped) {
        auto shape = std::make_unique<Checkpoint>();
        if (capture(*shape)) m_pendingShape = std::move(shape);
        else m_pendingLost = true;
    }
}

// Without the key the change could not be replayed.
void TreeHistory::Note(const NodZALT& key) {
    if (!m_pendingLost && !m_pending.keys.Add(key)) m_pendingLost = true;
}

int TreeHistory::Commit() {
    if (m_pending.keys.Empty() && !m_pendingLost) {
        m_pending = Change{};
        m_pendingShape.reset();
        return 0;
    }
    if (m_pendingLost) { // the tree changed in a way the history cannot replay
        Restart();
        return 0;
    }
    // The changes that could be redone go; the point before the change gets its latest figures.
    m_changes.resize(m_current);
    m_points.resize(m_current + 1);
    m_checkpoints.erase(m_checkpoints.upper_bound(m_current), m_checkpoints.end());
    if (m_saved > int(m_current)) m_saved = -1;
    m_points[m_current] = m_pendingBefore;
    if (m_pendingShape) {
        m_checkpoints[m_current] = std::move(*m_pendingShape);
        m_pendingShape.reset();
        m_reshaped = false;
    }
    m_pending.serial = m_nextSerial++;
    try {
        m_changes.push_back(std::move(m_pending));
        m_points.push_back(FiguresOf(m_tree));
    } catch (const std::bad_alloc&) {
        Restart();
        return 0;
    }
    m_pending = Change{};
    ++m_current;

    const unsigned last = checkpointAtOrBefore(m_current);
    std::size_t changed = 0;
    for (unsigned c = last; c < m_current; ++c)
        changed += m_changes[c].keys.Size();
    if (m_current - last >= kCheckpointChanges ||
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
        Checkpoint cp;
        if (!capture(cp)) return false;
        m_checkpoints[point] = std::move(cp);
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

// The new point 0 must hold a checkpoint, so the changes go back to the newest checkpoint that
// leaves at least m_limit changes, and never past the current point.
void TreeHistory::dropOldest() {
    if (Changes() <= m_limit) return;
    const unsigned latest = std::min(Changes() - m_limit, m_current);
    const unsigned cut = checkpointAtOrBefore(latest);
    if (cut == 0) return;
    m_changes.erase(m_changes.begin(), m_changes.begin() + cut);
    m_points.erase(m_points.begin(), m_points.begin() + cut);
    std::map<unsigned, Checkpoint> kept;
    for (auto& [point, cp] : m_checkpoints)
        if (point >= cut) kept.emplace(point - cut, std::move(cp));
    m_checkpoints = std::move(kept);
    m_current -= cut;
    m_saved = m_saved >= int(cut) ? m_saved - int(cut) : -1;
}

std::size_t TreeHistory::BytesHeld() const {
    std::size_t bytes = sizeof(*this) + m_changes.capacity() * sizeof(Change) +
                        m_points.capacity() * sizeof(Figures);
    for (const Change& c : m_changes)
        bytes += c.keys.BytesHeld();
    for (const auto& [point, cp] : m_checkpoints)
        bytes += sizeof(cp) + 4 * sizeof(void*) + cp.sizes.capacity() + // with the map's node
                 cp.separators.BytesHeld();
    return bytes;
}

std::size_t TreeHistory::KeyCount() const {
    std::size_t n = 0;
    for (const Change& c : m_changes)
        n += c.keys.Size();
    return n;
}

} // namespace history
