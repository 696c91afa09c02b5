// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The inputs of an experiment: the key sequences of the patterns and the size lists.
#include "experiment/patterns.h"
#include "experiment/sizes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace experiment {
namespace {

using Keys = std::vector<unsigned>;

// Pins down what an experiment is fed. KeySequence turns a pattern, a count and a seed into a list
// of keys, and ParseSizes turns a text of single sizes and ranges into sorted sizes or a message.
// Small results are compared with lists written by hand, the random ones by properties that hold
// for the whole sequence.
TEST(Patterns, OrderedPatternsByHand) {
    EXPECT_EQ(KeySequence(Pattern::ascending, 4, 1), (Keys{1, 2, 3, 4}));
    EXPECT_EQ(KeySequence(Pattern::descending, 4, 1), (Keys{4, 3, 2, 1}));
    // Lowest and highest remaining key take turns, so an odd count ends on the middle key, 4 of 7.
    EXPECT_EQ(KeySequence(Pattern::zigzag, 7, 1), (Keys{1, 7, 2, 6, 3, 5, 4}));
    EXPECT_EQ(KeySequence(Pattern::zigzag, 6, 1), (Keys{1, 6, 2, 5, 3, 4}));
}

TEST(Patterns, RandomIsAPermutationFixedByItsSeed) {
    Keys a = KeySequence(Pattern::random, 1000, 7);
    EXPECT_EQ(a, KeySequence(Pattern::random, 1000, 7));
    EXPECT_NE(a, KeySequence(Pattern::random, 1000, 8));
    // Sorting destroys the order, so it comes after the comparisons between seeds.
    std::sort(a.begin(), a.end());
    Keys ascending(1000);
    std::iota(ascending.begin(), ascending.end(), 1u);
    EXPECT_EQ(a, ascending);
}

TEST(Patterns, ATenthOfTheRandomRepeatsRepeatAnEarlierKey) {
    const Keys v = KeySequence(Pattern::randomRepeats, 1000, 3);
    ASSERT_EQ(v.size(), 1000u);
    std::vector<bool> seen(1001);
    unsigned repeats = 0;
    for (unsigned k : v) {
        // Must stop the test rather than just record a failure, because k is the index into seen
        // on the next line.
        ASSERT_TRUE(k >= 1 && k <= 900) << k;
        // Read before it is set: a key's first appearance adds 0, each later one 1. So 1000 keys
        // with 100 repeats leave 900 distinct ones.
        repeats += seen[k];
        seen[k] = true;
    }
    EXPECT_EQ(repeats, 100u);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 900);
}

TEST(Patterns, NamesReadBack) {
    for (Pattern p : kAllPatterns)
        EXPECT_EQ(PatternFromName(PatternName(p)), p);
    EXPECT_FALSE(PatternFromName("sideways"));
}

TEST(Sizes, GoodLists) {
    struct Case {
        const char* text;
        Keys sizes;
    };
    // A range stops at the last step not beyond its end: 1:20:log2 gives 16, as 32 is too large.
    // With log10/2 the step is half a power of ten, and 10^1.5 = 31.6 becomes 32. The last case
    // shows the result sorted, with the second 5 dropped.
    for (const Case& c : {Case{"10:100000:log10", {10, 100, 1000, 10000, 100000}},
                          Case{"10:100:log10/2", {10, 32, 100}},
                          Case{"1:20:log2", {1, 2, 4, 8, 16}},
                          Case{"10:35:10", {10, 20, 30}},
                          Case{"7", {7}},
                          Case{"100,5,1:3:1,5", {1, 2, 3, 5, 100}}}) {
        SCOPED_TRACE(c.text);
        Keys sizes;
        std::string error;
        ASSERT_TRUE(ParseSizes(c.text, &sizes, &error)) << error;
        EXPECT_EQ(sizes, c.sizes);
    }
}

TEST(Sizes, MalformedListsSayWhatIsWrong) {
    struct Case {
        const char* text;
        const char* says;
    };
    // 10:0:log10 also runs backwards, but the message about sizes starting from 1 is the one
    // expected.
    for (const Case& c : {Case{"0", "from 1"}, Case{"10:0:log10", "from 1"},
                          Case{"", "not a whole number"}, Case{"ten", "\"ten\""},
                          Case{"10:100", "FROM:TO:STEP"}, Case{"100:10:log10", "backwards"},
                          Case{"10:100:log1", "B >= 2"}, Case{"10:100:logx", "logB"},
                          Case{"10:100:0", "positive whole number"}, Case{"-5", "\"-5\""},
                          Case{"10,,20", "not a whole number"}}) {
        SCOPED_TRACE(c.text);
        Keys sizes;
        std::string error;
        EXPECT_FALSE(ParseSizes(c.text, &sizes, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
} // namespace experiment
