// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Find the Fault's words: the rule a tree breaks told with the faulty page's own keys, and the
// keys a picture marks for it, made from the tree alone.
#pragma once

#include "exercise/fault_maker.h"

#include <QString>
#include <vector>

namespace exercise {

struct FaultStory {
    QString rule;          // the rule as a student learns it: "Every page but the root ..."
    QString here;          // what the faulty page does: "This page holds 1 key, fewer than ..."
    std::vector<int> keys; // the keys at fault, by value: those out of order, the key on the
                           // wrong side and the ancestor's key it should be on the other side of
};

FaultStory StoryOf(const FaultTree& tree);
// The rule as a student learns it, for a tree of `order`.
QString RuleStatement(Rule rule, unsigned order);

} // namespace exercise
