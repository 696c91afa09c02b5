// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/page_map.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod.h"
#include "platform/run_flags.h"

namespace {

class PageCollector : public UserZALT {
public:
    PageCollector(CKorvelTree& tree, PageMap& map, const NodZALT* current)
        : m_tree(tree), m_map(map), m_current(current) {}

    void OnPageZALT(int) override {
        const NodZALT* first = m_tree[1u];
        if (first == m_current) m_map.current = m_map.pages.size();
        m_map.pages.push_back({m_info.level, m_info.size, first});
        m_map.levels = std::max(m_map.levels, m_info.level);
    }

    tagPageInfo m_info{};

private:
    CKorvelTree& m_tree;
    PageMap& m_map;
    const NodZALT* m_current;
};

} // namespace

std::size_t PageMap::SubtreeEnd(std::size_t i) const {
    std::size_t end = i + 1;
    while (end < pages.size() && pages[end].level > pages[i].level)
        ++end;
    return end;
}

PageMap MapPages(CKorvelTree& tree) {
    PageMap map;
    if (tree.IsVoid()) return map;
    map.current = std::size_t(-1);
    // A page traversal covers the subtree a layout marked; from the root level it covers all.
    // The cursor then goes back to its page.
    const NodZALT* current = tree.CurrentPageFirstKey();
    const CKorvelTree::CursorPlace back = tree.TakeCursorPlace();
    tree.RootLevel();
    PageCollector collector(tree, map, current);
    tree.SetComBuff(collector.m_info);
    map.pages.reserve(tree.NoPages());
    const int visited = tree.OnEachPage(collector, -1);
    tree.PutCursorPlace(back);
    if (!visited) return PageMap{};
    if (map.current >= map.pages.size()) map.current = map.pages.size();
    return map;
}

namespace {

class StopAtOnce : public UserZALT {
protected:
    int OnWalkZALT() override { return 1; }
};

// The level cursor's page: its first key and its place among its parent's children.
bool ReadCurrentPage(CKorvelTree& tree, const NodZALT*& first, unsigned& place) {
    tagPageInfo page{};
    tree.SetComBuff(page);
    StopAtOnce stop;
    if (!tree.WalkOnSnake(stop)) return false; // the walk reports the page, then stops there
    first = tree[1u];
    place = page.pos;
    return true;
}

} // namespace

// The level records from the root to the current level hold the path (engine/levels.h): going up
// keeps them, and each page comes back as the child of the page above at the place read.
std::vector<const NodZALT*> PathToCurrentPage(CKorvelTree& tree) {
    const unsigned depth = tree.CrtLevel();
    std::vector<const NodZALT*> path(depth, nullptr);
    std::vector<unsigned> places(depth, 0);
    unsigned level = depth; // the level cursor's
    bool read = depth > 0;
    while (read) {
        read = ReadCurrentPage(tree, path[level - 1], places[level - 1]);
        if (!read || level == 1 || !tree.PrevLevel()) break;
        --level;
    }
    for (; level < depth; ++level) {
        tree.NextLevel();
        for (unsigned k = 0; k < places[level]; ++k)
            tree.NextPage();
    }
    // The current page selected again: tree[i] reads the page the cursor last selected.
    const NodZALT* first = nullptr;
    unsigned place = 0;
    if (depth > 0) ReadCurrentPage(tree, first, place);
    if (!read || !path.front()) return {};
    return path;
}

void ShowPageOf(CKorvelDoc& doc, const NodZALT* key) {
    CKorvelTree& tree = *doc.m_pTree;
    if (!key || RunOwnsTrees() || tree.IsVoid()) return;
    tree.RootLevel();
    tree.Locate(key);
    doc.UpdateAllViews(nullptr);
}
