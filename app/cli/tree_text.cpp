#include "cli/tree_text.h"

#include "nodes/key_text.h"
#include "document/korvel_tree.h"
#include "nodes/nod.h"

#include <vector>

namespace cli {

// Keys as text are the nodes floor's: the view names keys the same way.
using nodes::FormatKey;
using nodes::NodTypeFromName;
using nodes::NodTypeName;
using nodes::ParseKey;

namespace {

class KeyCollector : public UserZALT {
public:
    QStringList lines;

protected:
    void OnNodeZALT(const NodZALT* node) override {
        lines.append(FormatKey(*static_cast<const CNod*>(node)));
    }
};

// A pre-order page traversal meets the pages of each level from left to right.
class PageCollector : public UserZALT {
public:
    explicit PageCollector(const CKorvelTree& tree) : m_tree(tree) {}
    std::vector<QStringList> levels; // pages of level i + 1

protected:
    void OnPageZALT(int) override {
        const tagPageInfo* page = m_tree.GetComBuff();
        if (!page || page->level == 0) return;
        QStringList keys;
        for (unsigned i = 1; i <= page->size; ++i)
            if (const NodZALT* key = m_tree[i])
                keys.append(FormatKey(*static_cast<const CNod*>(key)));
        if (levels.size() < page->level) levels.resize(page->level);
        levels[page->level - 1].append(keys.join(u' '));
    }

private:
    const CKorvelTree& m_tree;
};

} // namespace

QStringList KeyLines(CKorvelTree& tree) {
    KeyCollector collector;
    tree.RootLevel(); // no layout mark: the traversal covers the whole tree
    tree.OnEachNode(collector);
    return collector.lines;
}

QStringList PageLines(CKorvelTree& tree) {
    PageCollector collector(tree);
    tree.RootLevel();
    tagPageInfo page{};
    tree.SetComBuff(page);
    tree.OnEachPage(collector, -1);
    QStringList lines;
    for (const QStringList& level : collector.levels)
        lines.append(level.join(QStringLiteral(" | ")));
    return lines;
}

} // namespace cli
