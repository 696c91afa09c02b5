// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/fault_words.h"
#include "exercise/catalogue.h"

#include "exercise/model_text.h"

#include <algorithm>

namespace exercise {

namespace {

QString keysWord(std::size_t count) {
    return count == 1 ? tr("1 key") : tr("%1 keys").arg(count);
}

// The first key not greater than the one before it, and that one.
FaultStory outOfOrder(const ModelPage& page) {
    FaultStory story;
    const auto at =
        std::adjacent_find(page.keys.begin(), page.keys.end(), std::greater_equal<int>());
    if (at == page.keys.end()) return story;
    story.here = tr("This page holds %1, and %2 comes before %3, which is smaller.")
                     .arg(QString::fromStdString(PageKeysText(page)))
                     .arg(*at)
                     .arg(*(at + 1));
    story.keys = {*at, *(at + 1)};
    return story;
}

// The key of the page at `path` on the wrong side of an ancestor's key, and that key.
FaultStory wrongSide(const ModelPage& root, const PagePath& path) {
    struct Side {
        bool exists;
        std::size_t bound; // the ancestor's key on this side of the child
        bool above;        // the child's keys must be greater than it
        const char* words; // %1 the ancestor's key, %2 the page's
    };
    const ModelPage& page = *PageAt(root, path);
    const ModelPage* ancestor = &root;
    for (int i : path) {
        const std::size_t child = std::size_t(i);
        const Side sides[] = {
            {child > 0, child - 1, true,
             QT_TRANSLATE_NOOP("exercise",
                               "This page hangs right of %1, so its keys must be greater "
                               "than %1; but it holds %2.")},
            {child < ancestor->keys.size(), child, false,
             QT_TRANSLATE_NOOP("exercise",
                               "This page hangs left of %1, so its keys must be smaller "
                               "than %1; but it holds %2.")},
        };
        for (int key : page.keys)
            for (const Side& side : sides) {
                const int bound = side.exists ? ancestor->keys[side.bound] : 0;
                if (!side.exists || (side.above ? key > bound : key < bound)) continue;
                return {QString(), tr(side.words).arg(bound).arg(key), {key, bound}};
            }
        ancestor = &ancestor->children[child];
    }
    return {};
}

// The leaves' level, from 1 at the root: the level of the first leaf that is not `path`.
int otherLeavesLevel(const ModelPage& root, const PagePath& path) {
    for (const LevelPage& p : PreOrder(root))
        if (p.page->IsLeaf() && p.path != path) return int(p.path.size()) + 1;
    return 0;
}

} // namespace

// Not arg(): a statement names n, 2n, both or neither.
QString RuleStatement(Rule rule, unsigned order) {
    return tr(RowOf(rule).statement)
        .replace(QStringLiteral("%1"), QString::number(order))
        .replace(QStringLiteral("%2"), QString::number(2 * order));
}

FaultStory StoryOf(const FaultTree& tree) {
    const ModelPage& page = *PageAt(tree.root, tree.fault.page);
    const unsigned n = tree.order;
    FaultStory story;
    switch (tree.fault.rule) {
    case Rule::underfull:
        story.here = tr("This page holds %1, fewer than n = %2, and it is not the root.")
                         .arg(keysWord(page.keys.size()))
                         .arg(n);
        break;
    case Rule::overfull:
        story.here =
            tr("This page holds %1, more than 2n = %2.").arg(keysWord(page.keys.size())).arg(2 * n);
        break;
    case Rule::orderInPage:
        story = outOfOrder(page);
        break;
    case Rule::separator:
        story = wrongSide(tree.root, tree.fault.page);
        break;
    case Rule::leafDepth:
        story.here = tr("This leaf is on level %1, the other leaves on level %2.")
                         .arg(tree.fault.page.size() + 1)
                         .arg(otherLeavesLevel(tree.root, tree.fault.page));
        break;
    case Rule::childCount:
        break;
    }
    story.rule = RuleStatement(tree.fault.rule, n);
    return story;
}

} // namespace exercise
