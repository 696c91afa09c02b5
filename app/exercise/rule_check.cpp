// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/rule_check.h"

#include <algorithm>
#include <cstddef>
#include <map>

namespace exercise {

namespace {

// A bound an ancestor's key puts on every key below it: `value` must be passed on `above`'s side.
struct Bound {
    int value;
    bool above; // keys below must be greater than value; else less
};

bool keepsBounds(const ModelPage& page, const std::vector<Bound>& bounds) {
    for (int key : page.keys)
        for (const Bound& b : bounds)
            if (b.above ? key <= b.value : key >= b.value) return false;
    return true;
}

bool ascends(const ModelPage& page) {
    return std::adjacent_find(page.keys.begin(), page.keys.end(), std::greater_equal<int>()) ==
           page.keys.end();
}

class Checker {
public:
    explicit Checker(unsigned order) : order_(order) {}

    void Walk(const ModelPage& page, PagePath& path, std::vector<Bound>& bounds) {
        const std::size_t keys = page.keys.size();
        if (!path.empty() && keys < order_) note(Rule::underfull, path);
        if (keys > 2 * std::size_t(order_)) note(Rule::overfull, path);
        if (!ascends(page)) note(Rule::orderInPage, path);
        if (!keepsBounds(page, bounds)) note(Rule::separator, path);
        if (page.IsLeaf())
            leaves_.push_back(path);
        else if (page.children.size() != keys + 1)
            note(Rule::childCount, path);
        for (std::size_t i = 0; i < page.children.size(); ++i) {
            const std::size_t added = addBounds(page, i, bounds);
            path.push_back(int(i));
            Walk(page.children[i], path, bounds);
            path.pop_back();
            bounds.resize(bounds.size() - added);
        }
    }

    // The leaves off the leaves' level, then every break in pre-order of its page.
    std::vector<RuleBreak> Breaks() {
        noteLeavesOffLevel();
        std::vector<RuleBreak> all;
        for (auto& [page, rules] : byPage_)
            for (Rule rule : rules)
                all.push_back({rule, page.path});
        return all;
    }

private:
    // Pre-order of paths: a page before its children, children left to right; which is the
    // order of paths compared element by element, a prefix first.
    struct PageKey {
        PagePath path;
        bool operator<(const PageKey& other) const { return path < other.path; }
    };

    void note(Rule rule, const PagePath& path) {
        std::vector<Rule>& rules = byPage_[PageKey{path}];
        rules.insert(std::upper_bound(rules.begin(), rules.end(), rule), rule);
    }

    static std::size_t addBounds(const ModelPage& page, std::size_t child,
                                 std::vector<Bound>& bounds) {
        std::size_t added = 0;
        if (child >= 1 && child - 1 < page.keys.size()) {
            bounds.push_back({page.keys[child - 1], true});
            ++added;
        }
        if (child < page.keys.size()) {
            bounds.push_back({page.keys[child], false});
            ++added;
        }
        return added;
    }

    void noteLeavesOffLevel() {
        std::map<std::size_t, int> onLevel; // leaves by depth
        for (const PagePath& leaf : leaves_)
            ++onLevel[leaf.size()];
        std::size_t level = 0;
        int most = 0;
        for (const auto& [depth, count] : onLevel)
            if (count >= most) {
                most = count;
                level = depth; // the deeper one wins a tie: depths come in ascending order
            }
        for (const PagePath& leaf : leaves_)
            if (leaf.size() != level) note(Rule::leafDepth, leaf);
    }

    unsigned order_;
    std::vector<PagePath> leaves_;
    std::map<PageKey, std::vector<Rule>> byPage_;
};

} // namespace

std::vector<RuleBreak> CheckRules(const ModelPage& root, unsigned order) {
    Checker checker(order);
    PagePath path;
    std::vector<Bound> bounds;
    checker.Walk(root, path, bounds);
    return checker.Breaks();
}

} // namespace exercise
