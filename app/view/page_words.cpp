// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/page_words.h"

#include "document/korvel_tree.h"
#include "nodes/key_text.h"
#include "nodes/nod.h"
#include "platform/run_flags.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

using Level = std::vector<tagLevelPageZALT>;

QString keysOf(const tagLevelPageZALT& page) {
    QStringList keys;
    for (const NodZALT* key : page.keys)
        keys.append(nodes::FormatKey(*static_cast<const CNod*>(key))); // the tree's keys are CNods
    return keys.join(QStringLiteral(", "));
}

// The index on `level` of the page whose first key is `first`; -1 for none.
int indexOf(const Level& level, const NodZALT* first) {
    for (std::size_t i = 0; i < level.size(); ++i)
        if (!level[i].keys.empty() && level[i].keys.front() == first) return int(i);
    return -1;
}

// The parent on `above` of the `child`-th page (from 0) of the level below: a page of k keys has
// k + 1 children, which follow each other from left to right along the level below.
const tagLevelPageZALT* parentOf(const Level& above, int child) {
    int first = 0;
    for (const tagLevelPageZALT& page : above) {
        first += int(page.keys.size()) + 1;
        if (child < first) return &page;
    }
    return nullptr;
}

} // namespace

QString CurrentPageWords(CKorvelTree& tree, const CNod* found) {
    if (RunOwnsTrees()) return {};
    if (tree.IsVoid()) return QCoreApplication::translate("PageWords", "The tree is empty.");
    const std::vector<Level> levels = tree.PageLevels();
    const unsigned level = tree.CrtLevel(); // 1 for the root
    const NodZALT* first = tree.CurrentPageFirstKey();
    if (level == 0 || level > levels.size()) return {};
    const Level& pages = levels[level - 1];
    const int index = indexOf(pages, first);
    if (index < 0) return {};
    QString words = QCoreApplication::translate("PageWords", "Page %1 of level %2: %3.")
                        .arg(index + 1)
                        .arg(level)
                        .arg(keysOf(pages[std::size_t(index)]));
    if (level == 1)
        words += QCoreApplication::translate("PageWords", " The root.");
    else if (const tagLevelPageZALT* parent = parentOf(levels[level - 2], index))
        words += QCoreApplication::translate("PageWords", " Parent: %1.").arg(keysOf(*parent));
    if (found)
        words +=
            QCoreApplication::translate("PageWords", " Found: %1.").arg(nodes::FormatKey(*found));
    return words;
}
