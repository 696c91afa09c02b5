// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The key of every experiment tree: a whole number, compared as such. Standard C++ only.
#pragma once

#include <zalt.h>

namespace experiment {

class ExperimentKey : public NodZALT {
public:
    explicit ExperimentKey(unsigned v) : m_nValue(v) {}
    NodZALT* Clone() const override { return new ExperimentKey(*this); }
    // The engine compares only keys of one tree, and every key of an experiment tree is a ExperimentKey.
    int operator==(const NodZALT& o) const override {
        return m_nValue == static_cast<const ExperimentKey&>(o).m_nValue;
    }
    int operator<(const NodZALT& o) const override {
        return m_nValue < static_cast<const ExperimentKey&>(o).m_nValue;
    }

    unsigned m_nValue;
};

} // namespace experiment
