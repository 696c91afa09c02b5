// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/rules.h"

#include "exercise/marked_text.h"

#include <array>

namespace exercise {

namespace {

// Holds one row per rule with its name, button title and statement. RowOf indexes the table by the
// rule and FaultRules takes its front part, so both depend on the order of the rows, while
// RuleNamed searches by name. The overfull statement has %2 but no %1: chained QString::arg calls
// fill the lowest marker left, so with n = 2 they would put 2 there instead of 4.
constexpr std::array kRules{
    RuleRow{Rule::underfull, "underfull",
            QT_TRANSLATE_NOOP("exercise::FaultWindow", "Underfull page"),
            QT_TRANSLATE_NOOP("exercise", "Every page but the root holds at least n = %1 keys.")},
    RuleRow{Rule::overfull, "overfull", QT_TRANSLATE_NOOP("exercise::FaultWindow", "Overfull page"),
            QT_TRANSLATE_NOOP("exercise", "No page holds more than 2n = %2 keys.")},
    RuleRow{Rule::orderInPage, "order-in-page",
            QT_TRANSLATE_NOOP("exercise::FaultWindow", "Keys out of order"),
            QT_TRANSLATE_NOOP("exercise", "The keys of a page ascend from left to right.")},
    RuleRow{
        Rule::separator, "separator",
        QT_TRANSLATE_NOOP("exercise::FaultWindow", "Key on the wrong side"),
        QT_TRANSLATE_NOOP(
            "exercise",
            "Every key left of a key is smaller than it, every key right of it greater, down to "
            "the leaves.")},
    RuleRow{Rule::leafDepth, "leaf-depth",
            QT_TRANSLATE_NOOP("exercise::FaultWindow", "Leaf on the wrong level"),
            QT_TRANSLATE_NOOP("exercise", "All leaves are on the same level.")},
    RuleRow{Rule::childCount, "child-count",
            QT_TRANSLATE_NOOP("exercise::FaultWindow", "Children miscounted"),
            QT_TRANSLATE_NOOP("exercise", "An inner page has one child more than keys.")},
};
// Counted from the front of the table, so childCount must stay behind the others; a new rule that
// exercises may break goes before it, with this number raised.
constexpr std::size_t kFaults = 5; // the rows an exercise may break

// RowOf reads a rule's row at the rule's own index.
constexpr bool rowsInRuleOrder() {
    for (std::size_t i = 0; i < kRules.size(); ++i)
        if (kRules[i].rule != Rule(i)) return false;
    return true;
}
// Swapping two rows stops the build here instead of letting RowOf return another rule's row.
static_assert(rowsInRuleOrder());

} // namespace

std::span<const RuleRow> Rules() {
    return kRules;
}

std::span<const RuleRow> FaultRules() {
    return std::span<const RuleRow>(kRules).first(kFaults);
}

const RuleRow& RowOf(Rule rule) {
    return kRules[std::size_t(rule)];
}

std::optional<Rule> RuleNamed(std::string_view name) {
    // Compares the characters, case included; an unknown name gives no rule.
    for (const RuleRow& row : kRules)
        if (name == row.name) return row.rule;
    return std::nullopt;
}

} // namespace exercise
