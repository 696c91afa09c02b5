// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Running untrusted parsing code (the C metafile converters) in a child process.
#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

namespace platform {

// Runs `job` in a forked child and returns the bytes it produced. Nothing when the job gave
// nothing, crashed, produced more than `maxOutput` bytes or did not finish within `timeoutMs`
// (the child is then killed). The job must not touch Qt objects: it sees a copy of the process
// that only lives until it returns.
std::optional<QByteArray> RunIsolated(const std::function<std::optional<QByteArray>()>& job,
                                      int timeoutMs, qsizetype maxOutput);

} // namespace platform
