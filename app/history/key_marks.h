// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys of a point of a history from the keys of another: a tree's keys in ascending order,
// with marks saying which keys the changes between put in or took out. Engine only.
#pragma once

#include <zalt.h>

#include <vector>

namespace history {

// `key` is in the tree at the point sought (`there`) or not.
struct KeyMark {
    const NodZALT* key;
    bool there;
};

// `out` := the keys of `present` (ascending, distinct) with `marks` applied: a key marked there is
// in `out`, one marked not there is not, every other key of `present` is. Of marks of equal keys
// the first decides, so `marks` come in the order that makes the first one right (undoing changes:
// the oldest change first; redoing them: the newest first). `out` ascends. Compares keys only with
// operator<: about m log m comparisons for m marks and m log(n / m) more to place them among n
// keys, no comparison for the runs of keys between. May throw std::bad_alloc.
void ApplyMarks(const std::vector<const NodZALT*>& present, std::vector<KeyMark> marks,
                std::vector<const NodZALT*>& out);

} // namespace history
