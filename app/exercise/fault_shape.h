// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shapes of Find the Fault's trees: pages and how many keys each holds, every page of order
// n sound (the root 1 to 2n keys, the others n to 2n, an inner page one child more than keys,
// every leaf on the bottom level) but for one special page, which stands at a given depth and
// holds a given number of keys, and may be a leaf above the bottom level. The keys are all 0:
// their values come later, in order (exercise/fault_maker.h).
#pragma once

#include "exercise/exercise_random.h"
#include "exercise/page_model.h"

#include <optional>

namespace exercise {

// The special page: its depth from the root (0), how many keys it may hold, and whether it is a
// leaf above the bottom level (the others of its level being inner pages).
struct SpecialPage {
    int depth = 0;
    int minKeys = 0;
    int maxKeys = 0;
    bool shallowLeaf = false;
};

// A number of keys from lo to hi; lo > hi when there is none.
struct KeyRange {
    long lo = 1;
    long hi = 0;
    bool Holds(long keys) const { return lo <= keys && keys <= hi; }
};

class ShapeBuilder {
public:
    ShapeBuilder(unsigned order, ExerciseRandom& random) : order_(int(order)), random_(random) {}

    // How many keys a tree of `height` levels may hold with `special` in it.
    KeyRange Keys(int height, const SpecialPage& special) const;
    // A tree of `height` levels holding `keys` keys with `special` in it, and the special page's
    // path; none when no such tree was found (`keys` outside Keys()).
    struct Shape {
        ModelPage root;
        PagePath special;
    };
    std::optional<Shape> Build(int height, int keys, const SpecialPage& special);

private:
    KeyRange pageKeys(bool root) const;
    KeyRange sound(int height, bool root) const;
    KeyRange withSpecial(int height, int depth, const SpecialPage& special, bool root) const;
    bool build(ModelPage& page, int height, int keys, const SpecialPage* special, int depth,
               bool root, PagePath& path);
    // Splits `keys` over children of the given ranges, each its share at random; false when
    // the ranges cannot hold them.
    bool share(int keys, const std::vector<KeyRange>& ranges, std::vector<int>& shares);

    int order_;
    ExerciseRandom& random_;
    PagePath specialPath_;
};

} // namespace exercise
