#include "twin/twin_store.h"

#include "document/korvel_tree.h"

#include <array>

namespace twin {

namespace {

const std::array kStores{
    TwinStore{"Pointers", kPointers, formClassic},
    TwinStore{"Cursors", kCursors, formClassic},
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
    return nullptr;
}

const TwinStore* PartnerOf(const ZALT& tree) {
    const TwinStore* own = StoreOf(tree);
    if (!own) return nullptr;
    for (const TwinStore& store : kStores)
        if (&store != own) return &store;
    return nullptr;
}

QString StoreName(const TwinStore& store) {
    return QString::fromLatin1(store.name);
}

} // namespace twin
