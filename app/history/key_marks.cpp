// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/key_marks.h"

#include <algorithm>

namespace history {

namespace {

bool Less(const NodZALT* a, const NodZALT* b) {
    return *a < *b;
}

// The first place from `from` on whose key is not less than `key`: probes at steps doubling from
// `from`, then a binary search within the last step, so a place d keys on costs about 2 log d
// comparisons.
std::size_t PlaceOf(const std::vector<const NodZALT*>& keys, std::size_t from, const NodZALT* key) {
    std::size_t lo = from; // keys[from, lo) are less than `key`
    std::size_t probe = from;
    for (std::size_t step = 1; probe < keys.size() && Less(keys[probe], key); step *= 2) {
        lo = probe + 1;
        probe = lo + step;
    }
    const auto end = keys.begin() + std::ptrdiff_t(std::min(probe, keys.size()));
    return std::size_t(std::lower_bound(keys.begin() + std::ptrdiff_t(lo), end, key, Less) -
                       keys.begin());
}

} // namespace

void ApplyMarks(const std::vector<const NodZALT*>& present, std::vector<KeyMark> marks,
                std::vector<const NodZALT*>& out) {
    std::stable_sort(marks.begin(), marks.end(),
                     [](const KeyMark& a, const KeyMark& b) { return Less(a.key, b.key); });
    out.clear();
    out.reserve(present.size() + marks.size());
    std::size_t next = 0; // present[next, end) are not in `out` yet
    for (std::size_t m = 0; m < marks.size(); ++m) {
        const KeyMark& mark = marks[m];
        if (m > 0 && !Less(marks[m - 1].key, mark.key)) continue; // the first mark decided
        const std::size_t at = PlaceOf(present, next, mark.key);
        out.insert(out.end(), present.begin() + std::ptrdiff_t(next),
                   present.begin() + std::ptrdiff_t(at));
        next = at;
        const bool held = next < present.size() && !Less(mark.key, present[next]);
        if (mark.there) out.push_back(held ? present[next] : mark.key);
        if (held) ++next;
    }
    out.insert(out.end(), present.begin() + std::ptrdiff_t(next), present.end());
}

} // namespace history
