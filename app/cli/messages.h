// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How korvel-cli speaks on standard error: every message a line of its own beginning with
// "korvel-cli: "; a usage error that line and the one that says where the usage is.
//   exit 0 done, 1 refused or failed, 2 a command line that could not be understood
#pragma once

#include <QString>

class QTextStream;

namespace cli {

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kMisused = 2;

// Writes "korvel-cli: MESSAGE" on `err`, its lines joined into one, and gives kFailed.
int Fail(QTextStream& err, const QString& message);
// Writes "korvel-cli: MESSAGE" and "Try 'korvel-cli HELP' for more information." on `err` and
// gives kMisused.
int Misuse(QTextStream& err, const QString& message,
           const QString& help = QStringLiteral("--help"));

} // namespace cli
