// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A recording verifier in the place of ZALT::Verify for as long as it lives
// (tree_check::SetVerifier): each check notes the key count of the tree it was asked about, and
// answers the rules it was given (none: the tree is sound). For the test programs whose library
// links the document floor.
#pragma once

#include "document/tree_check.h"

#include <utility>
#include <vector>

class CheckProbe {
public:
    explicit CheckProbe(tree_check::Rules answer = {}) : m_answer(std::move(answer)) {
        tree_check::SetVerifier([this](const ZALT& tree) {
            cards.push_back(tree.Card());
            return m_answer;
        });
    }
    ~CheckProbe() { tree_check::SetVerifier(nullptr); }
    CheckProbe(const CheckProbe&) = delete;
    CheckProbe& operator=(const CheckProbe&) = delete;

    std::vector<unsigned> cards; // the checked tree's key count, one entry per check

private:
    tree_check::Rules m_answer;
};
