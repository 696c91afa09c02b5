// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/tree_text.h"

#include "document/korvel_tree.h"
#include "nodes/key_text.h"
#include "nodes/key_types.h"
#include "nodes/nod.h"

#include <QJsonArray>

#include <vector>

namespace cli {

using nodes::FormatKey;

namespace {

using Page = std::vector<const CNod*>;

// Collects a tree's keys or pages through the engine's traversal callbacks, then writes them as
// lines or JSON. The collectors store pointers to the tree's own nodes, not copies, so each public
// function turns them into text before it returns. Both traversals start with RootLevel, which
// moves the tree's level cursor; that is why the functions take a tree they may change.
class KeyCollector : public UserZALT {
public:
    Page keys;

protected:
    void OnNodeZALT(const NodZALT* node) override {
        keys.push_back(static_cast<const CNod*>(node));
    }
};

// A pre-order page traversal meets the pages of each level from left to right.
class PageCollector : public UserZALT {
public:
    explicit PageCollector(const CKorvelTree& tree) : m_tree(tree) {}
    std::vector<std::vector<Page>> levels; // pages of level i + 1

protected:
    void OnPageZALT(int) override {
        const tagPageInfo* page = m_tree.GetComBuff();
        // Levels count from 1, so level 0 has no place in `levels` and the index below would fall
        // outside it.
        if (!page || page->level == 0) return;
        Page keys;
        // The keys of a page sit in places 1 to size, not from 0.
        for (unsigned i = 1; i <= page->size; ++i)
            if (const NodZALT* key = m_tree[i]) keys.push_back(static_cast<const CNod*>(key));
        // Grows the list to reach this level: level 3 needs three entries, whatever is there
        // already.
        if (levels.size() < page->level) levels.resize(page->level);
        levels[page->level - 1].push_back(std::move(keys));
    }

private:
    const CKorvelTree& m_tree;
};

// The keys stay the tree's: the caller uses them before the tree changes.
Page keysOf(CKorvelTree& tree) {
    KeyCollector collector;
    tree.RootLevel(); // no layout mark: the traversal covers the whole tree
    tree.OnEachNode(collector);
    return collector.keys;
}

std::vector<std::vector<Page>> pagesOf(CKorvelTree& tree) {
    PageCollector collector(tree);
    tree.RootLevel();
    tagPageInfo page{};
    // The buffer is set before the traversal because OnPageZALT reads each page's level and size
    // from it.
    tree.SetComBuff(page);
    tree.OnEachPage(collector, -1);
    return collector.levels;
}

QStringList texts(const Page& keys) {
    QStringList out;
    for (const CNod* key : keys)
        out.append(FormatKey(*key));
    return out;
}

QJsonArray json(const Page& keys) {
    QJsonArray out;
    for (const CNod* key : keys) {
        const nodes::KeyType* type = nodes::KeyTypeOf(*key);
        const QString text = FormatKey(*key);
        // A key without a known type is written as a string, like one whose type is not numeric.
        out.append(type && type->jsonNumber ? QJsonValue(text.toLongLong()) : QJsonValue(text));
    }
    return out;
}

} // namespace

QStringList KeyLines(CKorvelTree& tree) {
    return texts(keysOf(tree));
}

// A root of 30 and 50 over three leaves gives "30 50" and then "10 20 | 40 | 60".
QStringList PageLines(CKorvelTree& tree) {
    QStringList lines;
    for (const std::vector<Page>& level : pagesOf(tree)) {
        QStringList pages;
        for (const Page& page : level)
            pages.append(texts(page).join(u' '));
        lines.append(pages.join(QStringLiteral(" | ")));
    }
    return lines;
}

QJsonObject KeysJson(CKorvelTree& tree) {
    return QJsonObject{{QStringLiteral("keys"), json(keysOf(tree))}};
}

// The tree of two levels shown at PageLines becomes [[[30,50]],[[10,20],[40],[60]]] when its keys
// are integers.
QJsonObject PagesJson(CKorvelTree& tree) {
    QJsonArray levels;
    for (const std::vector<Page>& level : pagesOf(tree)) {
        QJsonArray pages;
        for (const Page& page : level)
            pages.append(json(page));
        levels.append(pages);
    }
    return QJsonObject{{QStringLiteral("levels"), levels}};
}

} // namespace cli
