// The stores (and, with the forms, the forms) a twin can be made in: one row each. A twin of a
// tree is made in the first row that is not the tree's own; a new form is one more row.
#pragma once

#include <QString>
#include <span>

class ZALT;

namespace twin {

struct TwinStore {
    const char* name; // as the Properties dialog names the implementation: "Pointers", "Cursors"
    int impl;         // kCursors or kPointers
    int form;         // FormZALT
};

std::span<const TwinStore> Stores();
// The row of `tree`'s own store; null for a tree of a store no row names (or unsettled).
const TwinStore* StoreOf(const ZALT& tree);
// The row a twin of `tree` is made in; null when there is none.
const TwinStore* PartnerOf(const ZALT& tree);
// The row's name, for the user.
QString StoreName(const TwinStore& store);

} // namespace twin
