// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Find the Fault's trees: from a seed, an order and a number of keys, a tree that breaks exactly
// one rule (exercise/rules.h) at exactly one page. The same three numbers always give the same
// tree (exercise/exercise_random.h), so a teacher can hand an exercise out as its seed.
//
// How: the seed picks one of the faults the order and size allow and a shape for it
// (exercise/fault_shape.h) whose special page is where the fault will be; the keys are numbered
// in order from 1 to at most 99, always at least 2 apart; then the fault is made:
//   underfull      the special page (not the root) holds 1 to n - 1 keys (an empty leaf at n = 1)
//   overfull       the special page holds 2n + 1 keys
//   order-in-page  two keys of the special page, a leaf, change places
//   separator      the first key of the special page, a leaf, moves just below the ancestor's
//                  key left of the page (or its last key just above the one right of it), into
//                  the gap between that key and the one before it
//   leaf-depth     the special page is a leaf one or more levels above the others
// Only a leaf's keys move: a moved key of an inner page would also break its children's bounds.
// Every tree is judged by the rule checker (exercise/rule_check.h) before it is given out.
#pragma once

#include "exercise/page_model.h"
#include "exercise/rule_check.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace exercise {

inline constexpr int MinFaultKeys = 5;
inline constexpr int MaxFaultKeys = 40;
inline constexpr unsigned MaxFaultOrder = 20; // above it, 40 keys fit in one page

struct FaultTree {
    unsigned order = 0;
    ModelPage root;
    RuleBreak fault; // the one rule the tree breaks, and where
};

// The faults a tree of `order` and `keys` keys can be made to break, in the rules' order.
std::vector<Rule> PossibleFaults(unsigned order, int keys);

// None for an order outside 1 to MaxFaultOrder or keys outside MinFaultKeys to MaxFaultKeys.
std::optional<FaultTree> MakeFaultTree(std::uint64_t seed, unsigned order, int keys);

} // namespace exercise
