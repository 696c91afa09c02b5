// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/worker/run_progress.h"

#include <algorithm>
#include <limits>

// Scales the usage bars and carries a run's progress between two threads through separate atomics,
// without a lock. Post writes the values and then raises the unread mark, while Take lowers the
// mark and then reads them.
std::int32_t UsageRange(const std::int32_t usage[2][3]) {
    std::int64_t m = 0;
    for (int k = 0; k < 2; ++k)
        for (int op = 0; op < 3; ++op)
            m = std::max<std::int64_t>(m, usage[k][op]);
    // Worked out in 64 bits because m * 10 can exceed int32. For m = 250 the range is 250 + 2500 /
    // 100 = 275; below 10 the tenth rounds to 0.
    const std::int64_t range = m + m * 10 / 100;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(range, std::numeric_limits<std::int32_t>::max()));
}

bool ProgressMailbox::Post(const CRunProgress& progress) {
    m_nIterations.store(progress.iterations);
    m_nDone.store(progress.done);
    m_nUsageRange.store(progress.usageRange);
    for (int k = 0; k < 2; ++k)
        for (int op = 0; op < 3; ++op)
            m_usage[k][op].store(progress.usage[k][op]);
    // Stored after the values: a reader that clears the mark before it reads sees them.
    return !m_bUnread.exchange(true);
}

CRunProgress ProgressMailbox::Take() {
    // Cleared before the loads: cleared after them, it could wipe out the mark of a post that
    // arrived in between.
    m_bUnread.store(false);
    CRunProgress progress;
    progress.iterations = m_nIterations.load();
    progress.done = m_nDone.load();
    progress.usageRange = m_nUsageRange.load();
    for (int k = 0; k < 2; ++k)
        for (int op = 0; op < 3; ++op)
            progress.usage[k][op] = m_usage[k][op].load();
    return progress;
}
