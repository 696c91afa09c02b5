// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twin/twin_store.h"

#include "document/korvel_tree.h"
#include "forms/tree_forms.h"

#include <QCoreApplication>
#include <algorithm>

#include <array>

namespace twin {

namespace {

// The order decides what PartnerOf offers: the first row that is not the tree's own. A classic
// pointer tree is offered Cursors, and a tree of any other row Pointers.
const std::array kStores{
    TwinStore{QT_TRANSLATE_NOOP("twin", "Pointers"), kPointers, formClassic},
    TwinStore{QT_TRANSLATE_NOOP("twin", "Cursors"), kCursors, formClassic},
    TwinStore{QT_TRANSLATE_NOOP("twin", "Minimum degree"), kPointers, formMinDegree},
    TwinStore{QT_TRANSLATE_NOOP("twin", "B+ tree"), kPointers, formBPlus},
};

// The engine settles a pointer tree for any type but kCursors.
int implOf(const ZALT& tree) {
    return tree.Type() == kCursors ? kCursors : kPointers;
}

} // namespace

std::span<const TwinStore> Stores() {
    return kStores;
}

const TwinStore* StoreOf(const ZALT& tree) {
    if (tree.Ord() == 0) return nullptr; // unsettled
    for (const TwinStore& store : kStores)
        if (store.impl == implOf(tree) && store.form == tree.Form()) return &store;
    // A cursor tree of a form other than classic ends here, as no row pairs the two; PartnersOf
    // then returns an empty list.
    return nullptr;
}

std::vector<const TwinStore*> PartnersOf(const ZALT& tree) {
    std::vector<const TwinStore*> partners;
    // StoreOf returns a pointer into kStores itself, so the loop below can leave out the own row
    // by comparing addresses. A copy of the row would not match.
    const TwinStore* own = StoreOf(tree);
    if (!own) return partners;
    for (const TwinStore& store : kStores)
        if (&store != own) partners.push_back(&store);
    return partners;
}

const TwinStore* PartnerOf(const ZALT& tree) {
    const std::vector<const TwinStore*> partners = PartnersOf(tree);
    return partners.empty() ? nullptr : partners.front();
}

unsigned TwinParameter(const ZALT& tree, const TwinStore& store) {
    const forms::TreeForm* own = forms::FormOf(tree.Form());
    const forms::TreeForm* other = forms::FormOf(store.form);
    // The size of the tree's smallest page, the measure both forms share; the other form's offset
    // then turns it back into a parameter, so order 2 becomes minimum degree 3. Signed arithmetic
    // matters: a result below zero must lose to leastParameter, not wrap to a huge unsigned value.
    const long smallest = long(tree.Ord()) + own->smallestPageOffset;
    return unsigned(std::max(long(other->leastParameter), smallest - other->smallestPageOffset));
}

QString StoreName(const TwinStore& store) {
    return QCoreApplication::translate("twin", store.name);
}

} // namespace twin
