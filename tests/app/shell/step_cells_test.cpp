// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Heap map's words for the cells a step of a film took from the free list or gave back.
#include "shell/step_cells.h"

#include <gtest/gtest.h>

namespace {

TEST(StepCellWords, SayWhichCellsAStepTookAndGaveBack) {
    EXPECT_EQ(shell::StepCellWords(3, {{2, 812, true}}),
              "Step 3 took cell 812 from the free list.");
    EXPECT_EQ(shell::StepCellWords(5, {{4, 40, false}, {4, 41, false}}),
              "Step 5 gave cells 40, 41 back to the free list.");
    EXPECT_EQ(shell::StepCellWords(1, {}), "");
}

} // namespace
