// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Statistic dialog's bars show of a benchmark run, and how it crosses from the worker
// thread to the GUI thread. Standard library only: the worker core is also built without Qt.
//
// The worker posts its latest progress into a mailbox of atomics; the GUI takes it whenever it
// is told to. Only the first post after a take asks for a wake-up, so a fast run never floods the
// GUI's event queue, and neither side ever waits for the other. A take may mix fields of two
// posts that crossed it; the take after the worker's last post is exact.
#pragma once

#include <atomic>
#include <cstdint>

// Operations of a run, the second index of the usage table.
enum { USAGE_INSERT = 0, USAGE_EXTRACT = 1, USAGE_SEARCH = 2 };

struct CRunProgress {
    unsigned iterations = 0;       // the iteration bar's range: 0 to iterations
    unsigned done = 0;             // repetitions begun so far: the iteration bar's position
    std::int32_t usageRange = 0;   // the six usage bars' range: 0 to usageRange
    std::int32_t usage[2][3] = {}; // their positions, in milliseconds: [0 cursors, 1 pointers][op]
};

// The range of the usage bars for a usage table: the largest time m plus a tenth of it (integer
// division), so that the longest bar fills m / (m + m * 10 / 100) of its length, about 91 %.
// 0 when all six are 0. Clamped to the largest int32 value.
std::int32_t UsageRange(const std::int32_t usage[2][3]);

class ProgressMailbox {
public:
    // Worker: replaces the progress. True when the reader has taken every earlier post and must
    // be told that there is something new.
    bool Post(const CRunProgress& progress);
    // Reader: the latest progress; the next Post asks for a wake-up again.
    CRunProgress Take();

private:
    std::atomic<unsigned> m_nIterations{0};
    std::atomic<unsigned> m_nDone{0};
    std::atomic<std::int32_t> m_nUsageRange{0};
    std::atomic<std::int32_t> m_usage[2][3] = {};
    std::atomic<bool> m_bUnread{false}; // a post that the reader has not taken yet
};
