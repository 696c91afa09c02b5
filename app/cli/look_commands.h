// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli's commands that look at a tree and leave its file as it was (steps unless --save):
//   info FILE [--json]     keys FILE [--json]     pages FILE [--json]
//   render FILE OUT [--whole] [--scale F]
//   steps FILE insert|extract|search KEY [--json] [--save]
// With --json info, keys and pages print one JSON object on one line; steps one a step.
#pragma once

#include "cli/arguments.h"

class QTextStream;

namespace cli {

int RunInfo(const Arguments& args, QTextStream& out, QTextStream& err);
int RunKeys(const Arguments& args, QTextStream& out, QTextStream& err);
int RunPages(const Arguments& args, QTextStream& out, QTextStream& err);
int RunRender(const Arguments& args, QTextStream& out, QTextStream& err);
int RunSteps(const Arguments& args, QTextStream& out, QTextStream& err);

} // namespace cli
