// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms whose pages a shape and the sorted keys do not fix (a B+ tree's separators): their
// checkpoints with the separators, and every layout of a tree through its page list
// (tree_history.h, "Forms").
#include "history/tree_history.h"

#include <new>

namespace history {

namespace {

// For each page of `shape` in pre-order, whether it is a leaf.
std::vector<bool> LeafPages(const tagShape& shape) {
    std::vector<bool> leaf;
    leaf.reserve(shape.sizes.size());
    std::size_t page = 0;
    const auto visit = [&](auto& self, unsigned level) -> bool {
        if (page >= shape.sizes.size()) return false;
        const std::uint32_t keys = shape.sizes[page++];
        leaf.push_back(level == 1);
        if (level > 1)
            for (std::uint32_t c = 0; c <= keys; ++c)
                if (!self(self, level - 1)) return false;
        return true;
    };
    if (shape.levels != 0) visit(visit, shape.levels);
    return leaf;
}

} // namespace

bool TreeHistory::capture(Checkpoint& cp) const {
    tagShape shape;
    m_tree.GetShape(shape); // an unsettled tree has an empty shape
    cp = pack(shape);
    cp.separators = KeyList(m_words);
    if (!byPageList()) return true;
    tagPagesZALT pages;
    std::vector<const NodZALT*> keys;
    if (!m_tree.GetPages(pages, keys)) return false;
    const std::vector<bool> leaf = LeafPages(pages.shape);
    std::size_t next = 0;
    for (std::size_t page = 0; page < leaf.size(); ++page)
        for (std::uint32_t i = 0; i < pages.shape.sizes[page]; ++i, ++next)
            if (!leaf[page] && !cp.separators.Add(*keys[next])) return false;
    return true;
}

bool TreeHistory::readPresent(tagPagesZALT& pages, std::vector<const NodZALT*>& keys) const {
    try {
        if (!byPageList()) return m_tree.GetShape(pages.shape, &keys) != 0;
        std::vector<const NodZALT*> inPages; // separators among them
        tagShape leaves;
        return m_tree.GetPages(pages, inPages) != 0 && m_tree.GetShape(leaves, &keys) != 0;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool TreeHistory::layPages(const tagPagesZALT& pages, NodZALT* const* keys, unsigned n,
                           std::vector<NodZALT*>* old) {
    if (byPageList()) return m_tree.RebuildPages(pages, keys, n, old) != 0;
    return m_tree.Rebuild(pages.shape, keys, n, old) != 0;
}

// Leaves take the checkpoint's keys in order; a B+ tree's pages above them its separators.
bool TreeHistory::copyLaidKeys(const tagShape& shape, const Checkpoint& cp,
                               const std::vector<const NodZALT*>& keys,
                               std::vector<std::unique_ptr<NodZALT>>& owned,
                               std::vector<NodZALT*>& laid) const {
    owned.reserve(keys.size() + cp.separators.Size());
    laid.reserve(keys.size() + cp.separators.Size());
    const auto take = [&](std::unique_ptr<NodZALT> copy) {
        if (!copy) return false;
        owned.push_back(std::move(copy));
        laid.push_back(owned.back().get());
        return true;
    };
    std::size_t nextKey = 0;
    const auto takeKeys = [&](std::size_t count) {
        for (; count > 0; --count)
            if (nextKey >= keys.size() || !take(CopyOf(*keys[nextKey++]))) return false;
        return true;
    };
    if (!byPageList()) return takeKeys(keys.size()); // ascending, whatever the shape
    const std::vector<bool> leaf = LeafPages(shape);
    std::size_t nextSeparator = 0;
    for (std::size_t page = 0; page < leaf.size(); ++page) {
        if (leaf[page]) {
            if (!takeKeys(shape.sizes[page])) return false;
            continue;
        }
        for (std::uint32_t i = 0; i < shape.sizes[page]; ++i)
            if (nextSeparator >= cp.separators.Size() || !take(cp.separators.Copy(nextSeparator++)))
                return false;
    }
    return true;
}

} // namespace history
