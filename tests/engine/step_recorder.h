// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A step receiver for the engine tests: every step as one line "kind key key ..." (the step's
// keys that are present, by value) and the tree's shape after it, read through PageLevels.
#pragma once

#include "test_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// Every kind by its name, in the engine's order; a kind without one fails to compile here.
inline constexpr std::array kStepNames{
    "finger", "visit",       "found",        "missing", "place",   "remove",    "overflow",
    "split",  "borrow-left", "borrow-right", "merge",   "replace", "root-grow", "root-shrink",
    "split-down", "copy-up", "top-up", "successor", "leaf-borrow-left", "leaf-borrow-right",
    "leaf-merge"};
static_assert(kStepNames.size() == StepKindCountZALT, "every step kind has a name here");

// A kind the engine reports beyond its count is a fault of the test that meets it.
inline const char* StepName(int kind) {
    if (kind >= 0 && kind < StepKindCountZALT) return kStepNames[std::size_t(kind)];
    ADD_FAILURE() << "step kind " << kind << " is beyond StepKindCountZALT";
    return "?";
}

// "(3) / (1 2) (4 5)": the keys of every page, level by level.
inline std::string LevelsText(const ZALT& t) {
    std::string out;
    for (const auto& level : t.PageLevels()) {
        std::string row;
        for (const auto& page : level) {
            std::string keys;
            for (const NodZALT* key : page.keys)
                keys += (keys.empty() ? "" : " ") + std::to_string(ValueOf(key));
            row += (row.empty() ? "(" : " (") + keys + ")";
        }
        out += (out.empty() ? "" : " / ") + row;
    }
    return out;
}

class StepLog : public StepSinkZALT {
public:
    void OnStepZALT(const ZALT& tree, const tagStepZALT& step) override {
        std::string line = StepName(step.kind);
        for (const NodZALT* key : step.keys)
            if (key) line += " " + std::to_string(ValueOf(key));
        if (step.kind == stepFinger) line += step.hit ? " hit" : " miss";
        lines.push_back(line);
        shapes.push_back(LevelsText(tree));
        steps.push_back(step);
    }

    void Clear() {
        lines.clear();
        shapes.clear();
        steps.clear();
    }

    std::vector<std::string> lines;  // one per step
    std::vector<std::string> shapes; // the tree after each step
    std::vector<tagStepZALT> steps;  // as reported (keys valid during the report only)
};
