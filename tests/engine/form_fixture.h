// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fixture for the tests of the min-degree and B+ forms: trees of a form in the pointer store, and
// the key values of a page list or of keys handed back.
#pragma once

#include "store_fixture.h"

inline const char* FormLabel(int form) {
    return form == formMinDegree ? "MinDegree" : form == formBPlus ? "BPlus" : "Classic";
}

class FormTest : public StoreTest {
protected:
    // A pointer tree of `form` and `ord` holding `values` (inserted in that order).
    ZALT& FormTree(int form, unsigned ord, const std::vector<int>& values = {}) {
        trees.push_back(std::make_unique<ZALT>(ord, 1, form));
        ZALT& t = *trees.back();
        EXPECT_EQ(t.Form(), form);
        EXPECT_EQ(InsertAll(t, values), int(values.size()));
        return t;
    }
};

template <class Key> std::vector<int> ValuesOf(const std::vector<Key*>& keys) {
    std::vector<int> v;
    for (const NodZALT* k : keys)
        v.push_back(ValueOf(k));
    return v;
}

// Copies of `keys`, the caller's.
inline std::vector<NodZALT*> Clones(const std::vector<const NodZALT*>& keys) {
    std::vector<NodZALT*> out;
    for (const NodZALT* k : keys)
        out.push_back(k->Clone());
    return out;
}

inline void DestroyAll(std::vector<NodZALT*>& keys) {
    for (NodZALT* k : keys)
        delete k;
    keys.clear();
}

// The counters the forms share with the classic one, as "splits merges left right".
inline std::string Restructures(const ZALT& t) {
    tagStatus st{};
    t.GetStatus(&st);
    return std::to_string(st.splits) + " " + std::to_string(st.merges) + " " +
           std::to_string(st.left_borrows) + " " + std::to_string(st.right_borrows);
}
