// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/history_keys.h"

#include "nodes/key_types.h"

#include <vector>

const history::KeyWords* HistoryWordsFor(int nodType) {
    // One entry a row, so a code is its entry's index.
    static const std::vector<history::KeyWords> words = [] {
        std::vector<history::KeyWords> all;
        for (const nodes::KeyType& type : nodes::KeyTypes())
            all.push_back({type.toWord, type.fromWord});
        return all;
    }();
    const nodes::KeyType* type = nodes::KeyTypeOf(nodType);
    return type && type->toWord ? &words[static_cast<std::size_t>(type->code)] : nullptr;
}
