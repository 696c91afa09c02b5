// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stores and forms a twin can be made in: one row each (a new form is one more row). A twin
// is made in any row but the tree's own, with pages of the same smallest size: a classic order n
// has a twin of minimum degree n + 1, a degree t one of order t - 1.
#pragma once

#include <QString>
#include <span>
#include <vector>

class ZALT;

namespace twin {

struct TwinStore {
    // For the user: the implementation as the Properties dialog names it ("Pointers",
    // "Cursors"), a tree of another form by its form ("B+ tree")
    const char* name;
    int impl;         // kCursors or kPointers
    int form;         // FormZALT
};

std::span<const TwinStore> Stores();
// The row of `tree`'s own store; null for a tree of a store no row names (or unsettled).
const TwinStore* StoreOf(const ZALT& tree);
// The rows a twin of `tree` can be made in, the first the one offered first (the other store
// of a classic tree); empty when there is none.
std::vector<const TwinStore*> PartnersOf(const ZALT& tree);
// The first of them; null when there is none.
const TwinStore* PartnerOf(const ZALT& tree);
// The order or degree of `tree`'s twin in `store`: pages of the same smallest size, and never
// below the least the store's form has.
unsigned TwinParameter(const ZALT& tree, const TwinStore& store);
// The row's name, for the user.
QString StoreName(const TwinStore& store);

} // namespace twin
