// Shared fixtures of the engine tests: an integer key that counts its live objects and its
// comparisons, and helpers to build trees from key lists.
#pragma once

#include "zalt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// An integer key. `live` counts objects alive, so a test can check that nothing leaks; the
// comparison counters let a test see which virtual comparisons the engine made.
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
    static inline int live = 0;
    static inline long equals = 0;
    static inline long lesses = 0;
};

inline int ValueOf(const NodZALT* k) { return k ? static_cast<const IntKey*>(k)->value : -1; }

// Inserts each value as a new IntKey; returns how many the tree accepted (refused keys are freed).
inline int InsertAll(ZALT& t, const std::vector<int>& values) {
    int accepted = 0;
    for (int v : values) {
        auto* k = new IntKey(v);
        if (t.Insert(k)) ++accepted;
        else delete k;
    }
    return accepted;
}

// Expects the validator to find nothing; prints every broken invariant otherwise.
#define EXPECT_SOUND(tree)                                                                         \
    do {                                                                                           \
        const std::vector<std::string> problems_ = (tree).Verify();                                \
        std::string all_;                                                                          \
        for (const auto& p_ : problems_) all_ += p_ + "\n";                                        \
        EXPECT_TRUE(problems_.empty()) << all_;                                                    \
    } while (0)
