#include "exercise/rules.h"

#include <array>

namespace exercise {

namespace {

constexpr std::array kRules{
    RuleRow{Rule::underfull, "underfull", "Underfull page",
            "Every page but the root holds at least n = %1 keys."},
    RuleRow{Rule::overfull, "overfull", "Overfull page", "No page holds more than 2n = %2 keys."},
    RuleRow{Rule::orderInPage, "order-in-page", "Keys out of order",
            "The keys of a page ascend from left to right."},
    RuleRow{Rule::separator, "separator", "Key on the wrong side",
            "Every key left of a key is smaller than it, every key right of it greater, down to "
            "the leaves."},
    RuleRow{Rule::leafDepth, "leaf-depth", "Leaf on the wrong level",
            "All leaves are on the same level."},
    RuleRow{Rule::childCount, "child-count", "Children miscounted",
            "An inner page has one child more than keys."},
};
constexpr std::size_t kFaults = 5; // the rows an exercise may break

// RowOf reads a rule's row at the rule's own index.
constexpr bool rowsInRuleOrder() {
    for (std::size_t i = 0; i < kRules.size(); ++i)
        if (kRules[i].rule != Rule(i)) return false;
    return true;
}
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
    for (const RuleRow& row : kRules)
        if (name == row.name) return row.rule;
    return std::nullopt;
}

} // namespace exercise
