// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The random-run protocol shared by integer and colour keys: counts, limits modes, limits.
#include "dialog_scripts.h"
#include "nodes/nod_color.h"
#include "nodes/nod_int.h"
#include "platform/crt_random.h"
#include "scripted_seam.h"

#include <QAbstractButton>
#include <ctime>
#include <gtest/gtest.h>
#include <set>

namespace {

using testing_seam::Ctl;
using testing_seam::PositiveNumber;
using testing_seam::RandomNodes;
using testing_seam::ScriptedSeam;

// Drives AskRandom and NextRandom on integer and colour keys while ScriptedSeam answers the
// dialogs. Answers are queued in the order the dialogs open: count and mode, then the first and
// second limit. Each NextRandom that returns 1 puts a new value into the key itself, and 0 ends
// the run. Radio ids 1037, 1038 and 1039 choose modes 0, 1 and 2: ask for no limits, ask and keep
// them, ask and erase them at the end. AskRandom seeds the shared generator with the time, so
// tests of exact values call Srand after it.
std::vector<std::uint32_t> drawAll(CNodInt& node) {
    std::vector<std::uint32_t> values;
    while (node.NextRandom())
        values.push_back(node.m_dwValue);
    return values;
}

TEST(RandomRun, CountThreeGivesThreeValuesThenEnds) {
    ScriptedSeam seam;
    seam.ExpectModal(RandomNodes("3", 1039));
    // Equal limits leave 5 as the one possible value, whatever the seed.
    seam.ExpectModal(PositiveNumber("5"));
    seam.ExpectModal(PositiveNumber("5"));
    CNodInt node(9);
    ASSERT_EQ(node.AskRandom(), 3u);
    EXPECT_EQ(node.LimitsMode(), 2);
    EXPECT_EQ(node.NextRandom(), 1);
    EXPECT_EQ(node.NextRandom(), 1);
    EXPECT_EQ(node.NextRandom(), 1);
    EXPECT_EQ(node.m_dwValue, 5u);
    // The limits outlive the last value; it is the call returning 0 that erases them.
    ASSERT_NE(node.MinLimit(), nullptr);
    EXPECT_EQ(node.NextRandom(), 0);
    EXPECT_EQ(node.MinLimit(), nullptr) << "mode 2 erases the limits at the end of the run";
    EXPECT_EQ(node.MaxLimit(), nullptr);
    EXPECT_EQ(node.NextRandom(), 0) << "a call after the end must not start a new run";
}

TEST(RandomRun, ModeOneKeepsTheLimitsForALaterRunInModeZero) {
    ScriptedSeam seam;
    CNodInt node(9);
    seam.ExpectModal(RandomNodes("2", 1038));
    seam.ExpectModal(PositiveNumber("3"));
    seam.ExpectModal(PositiveNumber("3"));
    ASSERT_EQ(node.AskRandom(), 2u);
    EXPECT_EQ(drawAll(node), (std::vector<std::uint32_t>{3, 3}));
    // The run is over, yet mode 1 leaves the limits in place for the next one.
    ASSERT_NE(node.MinLimit(), nullptr);
    EXPECT_EQ(static_cast<const CNodInt*>(node.MaxLimit())->m_dwValue, 3u);

    seam.ExpectModal(RandomNodes("4", 1037)); // no limit editors this time
    ASSERT_EQ(node.AskRandom(), 4u);
    // Three dialogs for the first run and one for the second.
    EXPECT_EQ(seam.ModalRuns(), 4);
    EXPECT_EQ(drawAll(node), (std::vector<std::uint32_t>{3, 3, 3, 3}));
    EXPECT_NE(node.MinLimit(), nullptr);
}

TEST(RandomRun, CancelStartsNothing) {
    ScriptedSeam seam;
    CNodInt node(9);
    // Clicks the button with id 2, the dialog's Cancel.
    seam.ExpectModal([](QDialog& d) { Ctl<QAbstractButton>(d, 2)->click(); });
    EXPECT_EQ(node.AskRandom(), 0u);
    EXPECT_EQ(node.LimitsMode(), 1) << "the mode keeps its value on Cancel";
    EXPECT_EQ(node.NextRandom(), 0);
    EXPECT_EQ(seam.ModalRuns(), 1);
    EXPECT_EQ(node.MinLimit(), nullptr);
}

// Whether the generator was seeded with a time from `before` to `after` since its last value.
bool SeededWithTimeBetween(std::time_t before, std::time_t after) {
    // Uses up one value and then reseeds, so it must run before anything else draws, and the
    // generator's earlier state is lost afterwards.
    const int drawn = platform::Rand();
    // Both ends are included, since the clock may move to the next second while AskRandom runs.
    for (std::time_t t = before; t <= after; ++t) {
        platform::Srand(static_cast<unsigned>(t));
        if (platform::Rand() == drawn) return true;
    }
    return false;
}

// A confirmed count of 0 produces no value, but is a run all the same: the generator is seeded,
// the mode is set and, in modes 1 and 2, the limits are asked for.
TEST(RandomRun, ACountOfZeroSeedsSetsTheModeAndAsksTheLimits) {
    const struct {
        int modeId;
        int mode;
        bool limits;
    } cases[] = {{1037, 0, false}, {1038, 1, true}, {1039, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // A fresh seam for each case makes ModalRuns count from zero.
        ScriptedSeam seam;
        CNodInt node(9);
        seam.ExpectModal(RandomNodes("0", c.modeId));
        if (c.limits) {
            seam.ExpectModal(PositiveNumber("3"));
            seam.ExpectModal(PositiveNumber("7"));
        }
        // A known state to start from: if AskRandom did not seed, the next value would be 41, the
        // first one for seed 1.
        platform::Srand(1);
        const std::time_t before = std::time(nullptr);
        EXPECT_EQ(node.AskRandom(), 0u);
        const std::time_t after = std::time(nullptr);
        // Comes first among the checks because it reads the generator's next value.
        EXPECT_TRUE(SeededWithTimeBetween(before, after));
        EXPECT_EQ(node.LimitsMode(), c.mode);
        EXPECT_EQ(seam.ModalRuns(), c.limits ? 3 : 1);
        if (c.limits) {
            ASSERT_NE(node.MinLimit(), nullptr);
            EXPECT_EQ(static_cast<const CNodInt*>(node.MinLimit())->m_dwValue, 3u);
            EXPECT_EQ(static_cast<const CNodInt*>(node.MaxLimit())->m_dwValue, 7u);
        } else {
            EXPECT_EQ(node.MinLimit(), nullptr);
        }
    }
}

// With no limits set, the generator's 0 to 32767 is moved up by one to give 1 to 32768.
TEST(RandomRun, ModeZeroWithoutLimitsDrawsOverTheWholeRange) {
    ScriptedSeam seam;
    CNodInt node(9);
    seam.ExpectModal(RandomNodes("500", 1037));
    ASSERT_EQ(node.AskRandom(), 500u);
    for (std::uint32_t v : drawAll(node)) {
        EXPECT_GE(v, 1u);
        EXPECT_LE(v, 32768u);
    }
}

// One pair of limits as typed into the editors, with the range the values must keep to. The range
// is in ascending order even when the typed limits are not: "10" and "2" give 2 to 10.
struct LimitsCase {
    const char* name;
    const char* lo;
    const char* hi;
    std::uint32_t min, max;
};

class IntegerLimits : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(IntegerLimits, ValuesStayBetweenTheLimits) {
    const LimitsCase& c = GetParam();
    ScriptedSeam seam;
    CNodInt node(9);
    // Enough draws for the narrow ranges, of nine values at most, to show both their ends with
    // near certainty under any seed.
    seam.ExpectModal(RandomNodes("2000", 1039));
    seam.ExpectModal(PositiveNumber(c.lo));
    seam.ExpectModal(PositiveNumber(c.hi));
    ASSERT_EQ(node.AskRandom(), 2000u);
    // The set is sorted, so its first and last elements are the smallest and largest values drawn.
    std::set<std::uint32_t> seen;
    for (std::uint32_t v : drawAll(node)) {
        EXPECT_GE(v, c.min);
        EXPECT_LE(v, c.max);
        seen.insert(v);
    }
    if (c.max - c.min < 100) { // a narrow range is covered to both ends
        EXPECT_EQ(*seen.begin(), c.min);
        EXPECT_EQ(*seen.rbegin(), c.max);
    }
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerLimits,
    ::testing::Values(LimitsCase{"equal", "5", "5", 5, 5}, LimitsCase{"small", "1", "5", 1, 5},
                      LimitsCase{"reversed", "10", "2", 2, 10},
                      // The generator gives at most 32767: a wide range is covered from its start.
                      LimitsCase{"wide", "1", "100000", 1, 32768},
                      LimitsCase{"top", "4294967290", "4294967295", 4294967290u, 4294967295u}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RandomRun, ValuesFollowTheGenerator) {
    ScriptedSeam seam;
    CNodInt node(9);
    seam.ExpectModal(RandomNodes("2", 1039));
    seam.ExpectModal(PositiveNumber("1"));
    seam.ExpectModal(PositiveNumber("100"));
    ASSERT_EQ(node.AskRandom(), 2u);
    // Must follow AskRandom, whose own seeding would otherwise replace this one.
    platform::Srand(1); // generator values 41, 18467
    // The range 1 to 100 has 100 values: 1 + 41 % 100 = 42 and 1 + 18467 % 100 = 68.
    EXPECT_EQ(drawAll(node), (std::vector<std::uint32_t>{42, 68}));
}

// A cancelled editor gives a limit equal to the key's present value. Both limits become 7, so the
// run can give only 7.
TEST(RandomRun, ACancelledLimitEditorKeepsTheWorkingValue) {
    ScriptedSeam seam;
    CNodInt node(7);
    seam.ExpectModal(RandomNodes("3", 1039));
    seam.ExpectModalCancel();
    seam.ExpectModalCancel();
    ASSERT_EQ(node.AskRandom(), 3u);
    EXPECT_EQ(drawAll(node), (std::vector<std::uint32_t>{7, 7, 7}));
}

TEST(RandomRun, ACloneHasNoLimits) {
    ScriptedSeam seam;
    CNodInt node(7);
    seam.ExpectModal(RandomNodes("3", 1038));
    seam.ExpectModal(PositiveNumber("1"));
    seam.ExpectModal(PositiveNumber("2"));
    ASSERT_EQ(node.AskRandom(), 3u);
    // Cloned before any draw, while the key still holds 7. The copy takes that value but neither
    // the limits nor the three values still due, so its NextRandom returns 0 at once.
    std::unique_ptr<CNodInt> copy(node.Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_dwValue, 7u);
    EXPECT_EQ(copy->MinLimit(), nullptr);
    EXPECT_EQ(copy->MaxLimit(), nullptr);
    EXPECT_EQ(copy->NextRandom(), 0);
}

TEST(RandomColors, BlackToWhiteGivesEveryChannelValue) {
    ScriptedSeam seam;
    CNodColor node(0x123456);
    // About 78 draws for each of a channel's 256 values, so one left out by chance is very
    // unlikely.
    seam.ExpectModal(RandomNodes("20000", 1039));
    seam.AnswerColor(QColor(Qt::black));
    seam.AnswerColor(QColor(Qt::white));
    ASSERT_EQ(node.AskRandom(), 20000u);
    std::set<unsigned> reds, greens, blues;
    while (node.NextRandom()) {
        reds.insert(node.m_color & 0xFF);
        greens.insert(node.m_color >> 8 & 0xFF);
        blues.insert(node.m_color >> 16 & 0xFF);
        // The byte above blue must stay 0, as it is in the colour's number.
        EXPECT_EQ(node.m_color >> 24, 0u);
    }
    EXPECT_EQ(reds.size(), 256u);
    EXPECT_EQ(greens.size(), 256u);
    EXPECT_EQ(blues.size(), 256u);
}

TEST(RandomColors, ChannelsAreDrawnBlueGreenRed) {
    ScriptedSeam seam;
    CNodColor node(0);
    seam.ExpectModal(RandomNodes("1", 1039));
    seam.AnswerColor(QColor(Qt::black));
    seam.AnswerColor(QColor(Qt::white));
    ASSERT_EQ(node.AskRandom(), 1u);
    platform::Srand(1); // 41, 18467, 6334: blue 41, green 18467 % 256 = 35, red 6334 % 256 = 190
    ASSERT_EQ(node.NextRandom(), 1);
    // Blue takes the first value though it is the highest channel in the number; drawn red first,
    // 41 would land in the low byte.
    EXPECT_EQ(node.m_color, (41u << 16) | (35u << 8) | 190u);
}

// Limits are put in order channel by channel, so a reversed green does not disturb red and blue,
// which stay fixed at 10 and 30.
TEST(RandomColors, EqualOrReversedLimits) {
    ScriptedSeam seam;
    CNodColor node(0);
    seam.ExpectModal(RandomNodes("50", 1039));
    seam.AnswerColor(QColor(10, 200, 30));
    seam.AnswerColor(QColor(10, 100, 30)); // green reversed: taken as 100..200
    ASSERT_EQ(node.AskRandom(), 50u);
    while (node.NextRandom()) {
        EXPECT_EQ(node.m_color & 0xFF, 10u);
        // Shifted without a mask, so this also fails if the top byte is not 0.
        EXPECT_EQ(node.m_color >> 16, 30u);
        const unsigned green = node.m_color >> 8 & 0xFF;
        EXPECT_GE(green, 100u);
        EXPECT_LE(green, 200u);
    }
}

} // namespace
