// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/fault_maker.h"

#include "exercise/exercise_random.h"
#include "exercise/fault_shape.h"

#include <algorithm>
#include <utility>

namespace exercise {

namespace {

constexpr int kLargestKey = 99;
constexpr int kAttempts = 50; // shapes tried before giving up (none has been needed)
// No tree of 40 keys is taller: at order 1 a sound subtree of h levels holds 2^h - 1 keys at the
// least, so even beside a leaf at depth 1 a tree of 7 levels needs 2^6 + 1.
constexpr int kTallest = 7;

// A place for the fault: the tree's height and its special page.
struct Plan {
    int height;
    SpecialPage special;
};

// Every plan of `rule` for `keys` keys of `order`: each height and place of the special page
// whose trees can hold them.
std::vector<Plan> plansFor(Rule rule, unsigned order, int keys) {
    const int n = int(order);
    std::vector<Plan> plans;
    ExerciseRandom unused(0);
    const ShapeBuilder shapes(order, unused);
    for (int height = 1; height <= kTallest; ++height) {
        std::vector<SpecialPage> specials;
        const int leafDepth = height - 1;
        switch (rule) {
        case Rule::underfull:
            for (int depth = 1; depth < height; ++depth)
                if (n > 1 || depth == leafDepth)
                    specials.push_back({depth, n > 1 ? 1 : 0, n - 1, false});
            break;
        case Rule::overfull:
            for (int depth = 0; depth < height; ++depth)
                specials.push_back({depth, 2 * n + 1, 2 * n + 1, false});
            break;
        case Rule::orderInPage:
            specials.push_back({leafDepth, std::max(2, height == 1 ? 1 : n), 2 * n, false});
            break;
        case Rule::separator:
            if (height >= 2) specials.push_back({leafDepth, n, 2 * n, false});
            break;
        case Rule::leafDepth:
            for (int depth = 1; depth + 1 < height; ++depth)
                specials.push_back({depth, n, 2 * n, true});
            break;
        case Rule::childCount:
            break;
        }
        for (const SpecialPage& special : specials)
            if (special.minKeys <= special.maxKeys && shapes.Keys(height, special).Holds(keys))
                plans.push_back({height, special});
    }
    return plans;
}

// The keys in order, page after page, to number them.
void inOrder(ModelPage& page, std::vector<int*>& slots) {
    for (std::size_t i = 0; i <= page.keys.size(); ++i) {
        if (i < page.children.size()) inOrder(page.children[i], slots);
        if (i < page.keys.size()) slots.push_back(&page.keys[i]);
    }
}

// Ascending values from 1 to at most kLargestKey, neighbours at least 2 apart: a key can always
// be put between two others.
void numberKeys(ModelPage& root, ExerciseRandom& random) {
    std::vector<int*> slots;
    inOrder(root, slots);
    const int count = int(slots.size());
    std::vector<int> steps(std::size_t(count), 2); // the first key's step is from -1
    int spare = random.Between(0, kLargestKey + 1 - 2 * count);
    while (spare-- > 0)
        ++steps[std::size_t(random.Below(count))];
    int value = -1;
    for (int i = 0; i < count; ++i)
        *slots[std::size_t(i)] = value += steps[std::size_t(i)];
}

// The ancestors' keys next to the leaf at `path`: the nearest one left of it and the nearest
// one right of it (0 where there is none).
struct Neighbours {
    int left = 0;
    int right = 0;
};

Neighbours neighboursOf(const ModelPage& root, const PagePath& path) {
    Neighbours n;
    const ModelPage* page = &root;
    for (int i : path) {
        if (i > 0) n.left = page->keys[std::size_t(i) - 1];
        if (std::size_t(i) < page->keys.size()) n.right = page->keys[std::size_t(i)];
        page = &page->children[std::size_t(i)];
    }
    return n;
}

// The greatest key below `bound` anywhere in the tree, and the least above it. An ancestor's key
// has keys on both sides, so both exist for the neighbours of a leaf.
int keyBelow(const ModelPage& page, int bound) {
    int best = 0;
    for (const LevelPage& p : PreOrder(page))
        for (int key : p.page->keys)
            if (key < bound) best = std::max(best, key);
    return best;
}

int keyAbove(const ModelPage& page, int bound) {
    int best = kLargestKey + 1;
    for (const LevelPage& p : PreOrder(page))
        for (int key : p.page->keys)
            if (key > bound) best = std::min(best, key);
    return best;
}

// The first key goes just below the left neighbour, or the last just above the right one.
void moveAcrossSeparator(ModelPage& root, const PagePath& path, ExerciseRandom& random) {
    ModelPage& leaf = *PageAt(root, path);
    const Neighbours n = neighboursOf(root, path);
    const bool left = n.left != 0 && (n.right == 0 || random.Below(2) == 0);
    if (left) {
        const int below = keyBelow(root, n.left);
        leaf.keys.front() = random.Between(below + 1, n.left - 1);
    } else {
        const int above = keyAbove(root, n.right);
        leaf.keys.back() = random.Between(n.right + 1, above - 1);
    }
}

void swapTwoKeys(ModelPage& leaf, ExerciseRandom& random) {
    const int count = int(leaf.keys.size());
    const int first = random.Below(count - 1);
    const int second = random.Between(first + 1, count - 1);
    std::swap(leaf.keys[std::size_t(first)], leaf.keys[std::size_t(second)]);
}

std::optional<FaultTree> attempt(Rule rule, const Plan& plan, unsigned order, int keys,
                                 ExerciseRandom& random) {
    ShapeBuilder shapes(order, random);
    std::optional<ShapeBuilder::Shape> shape = shapes.Build(plan.height, keys, plan.special);
    if (!shape) return std::nullopt;
    numberKeys(shape->root, random);
    if (rule == Rule::orderInPage) swapTwoKeys(*PageAt(shape->root, shape->special), random);
    if (rule == Rule::separator) moveAcrossSeparator(shape->root, shape->special, random);
    FaultTree tree{order, std::move(shape->root), {rule, shape->special}};
    if (CheckRules(tree.root, order) != std::vector<RuleBreak>{tree.fault}) return std::nullopt;
    return tree;
}

} // namespace

std::vector<Rule> PossibleFaults(unsigned order, int keys) {
    std::vector<Rule> rules;
    if (order < 1 || order > MaxFaultOrder || keys < MinFaultKeys || keys > MaxFaultKeys)
        return rules;
    for (const RuleRow& row : FaultRules())
        if (!plansFor(row.rule, order, keys).empty()) rules.push_back(row.rule);
    return rules;
}

std::optional<FaultTree> MakeFaultTree(std::uint64_t seed, unsigned order, int keys) {
    const std::vector<Rule> rules = PossibleFaults(order, keys);
    if (rules.empty()) return std::nullopt;
    ExerciseRandom random(seed);
    const Rule rule = rules[std::size_t(random.Below(int(rules.size())))];
    const std::vector<Plan> plans = plansFor(rule, order, keys);
    for (int i = 0; i < kAttempts; ++i) {
        const Plan& plan = plans[std::size_t(random.Below(int(plans.size())))];
        if (std::optional<FaultTree> tree = attempt(rule, plan, order, keys, random)) return tree;
    }
    return std::nullopt;
}

} // namespace exercise
