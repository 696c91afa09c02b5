// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule checker of the model: every rule (exercise/rules.h) a tree of order n breaks, and at
// which page. It knows nothing of how a tree was made, so that it can judge the fault generator.
//
// What counts, for each page P:
//   underfull      P is not the root and holds fewer than n keys
//   overfull       P holds more than 2n keys
//   order-in-page  some key of P is not greater than the key before it
//   separator      some key k of P and some ancestor A of P, P below A's child i: k is not
//                  greater than A's key i - 1, or not less than A's key i (those that exist)
//   leaf-depth     P is a leaf off the leaves' level: the level most leaves are on, the deepest
//                  of them when two levels have as many
//   child-count    P has children, but not one more than keys
// A page breaking a rule is named once for that rule, however many of its keys break it.
#pragma once

#include "exercise/page_model.h"
#include "exercise/rules.h"

#include <vector>

namespace exercise {

struct RuleBreak {
    Rule rule;
    PagePath page;
    friend bool operator==(const RuleBreak&, const RuleBreak&) = default;
};

// Every rule broken, pages in pre-order and, within a page, rules in their table's order.
std::vector<RuleBreak> CheckRules(const ModelPage& root, unsigned order);

} // namespace exercise
