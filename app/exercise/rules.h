// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules a B-tree of order n keeps, one row each, as Find the Fault and korvel-cli name them.
// The first five are the faults an exercise may break; the last one is the shape every picture
// of pages has (a page hanging between two keys), which no exercise breaks but a hand-made model
// may.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace exercise {

enum class Rule {
    underfull,   // a page other than the root holds fewer than n keys
    overfull,    // a page holds more than 2n keys
    orderInPage, // the keys of a page do not ascend
    separator,   // a key lies on the wrong side of a key of one of its page's ancestors
    leafDepth,   // a leaf stands on another level than the other leaves
    childCount,  // an inner page has other than one child more than keys
};

struct RuleRow {
    Rule rule;
    const char* name;      // korvel-cli's: "underfull", ..., "leaf-depth", "child-count"
    const char* title;     // the rule's button: "Underfull page"
    const char* statement; // the rule as a student learns it; %1 stands for n, %2 for 2n
};

// Every row, in the order above.
std::span<const RuleRow> Rules();
// The five rules an exercise breaks, in the order above.
std::span<const RuleRow> FaultRules();
const RuleRow& RowOf(Rule rule);
std::optional<Rule> RuleNamed(std::string_view name);

} // namespace exercise
