// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The integer key of the engine tests, the benchmark worker's tests (tests/tsan) and the
// benchmarks: a NodZALT holding an int, compared by value through the engine's virtual operators.
//
// Its counters are for the tests and benchmarks that look: `live` counts the objects alive (0
// again once every tree and copy is gone, so a test sees a leak); `equals` and `lesses` count the
// comparisons the engine made. They are plain integers: the keys are used by one thread at a
// time (the benchmark worker takes them over with their trees from thread start to join).
// `bInTree` is a shadow copy's mark for the benchmark worker (CRunShadow); a copy starts with 1.
#pragma once

#include "zalt.h"

class IntKey : public NodZALT {
public:
    explicit IntKey(int v) : value(v) { ++live; }
    IntKey(const IntKey& o) : NodZALT(o), value(o.value) { ++live; }
    ~IntKey() override { --live; }

    NodZALT* Clone() const override { return new IntKey(*this); }
    int operator==(const NodZALT& o) const override {
        ++equals;
        return value == static_cast<const IntKey&>(o).value;
    }
    int operator<(const NodZALT& o) const override {
        ++lesses;
        return value < static_cast<const IntKey&>(o).value;
    }

    int value;
    int bInTree = 1;
    static inline int live = 0;
    static inline long equals = 0;
    static inline long lesses = 0;
};
