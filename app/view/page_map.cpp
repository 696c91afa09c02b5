#include "view/page_map.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod.h"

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

std::vector<std::size_t> PageMap::PathToCurrent() const {
    std::vector<std::size_t> path;
    if (current >= pages.size()) return path;
    // Going back from the current page, the last page seen on each higher level is its ancestor.
    unsigned wanted = pages[current].level;
    for (std::size_t i = current + 1; i-- > 0 && wanted > 0;)
        if (pages[i].level == wanted) {
            path.insert(path.begin(), i);
            --wanted;
        }
    return path;
}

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
    // The cursor then goes back to the page holding its page's first key: the same page.
    const NodZALT* current = tree.CurrentPageFirstKey();
    tree.RootLevel();
    PageCollector collector(tree, map, current);
    tree.SetComBuff(collector.m_info);
    map.pages.reserve(tree.NoPages());
    const int visited = tree.OnEachPage(collector, -1);
    if (current) tree.Locate(current);
    if (!visited) return PageMap{};
    if (map.current >= map.pages.size()) map.current = map.pages.size();
    return map;
}

void ShowPageOf(CKorvelDoc& doc, const NodZALT* key) {
    CKorvelTree& tree = *doc.m_pTree;
    if (!key || tree.IsVoid()) return;
    tree.RootLevel();
    tree.Locate(key);
    doc.UpdateAllViews(nullptr);
}
