// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli exercise: the exercises for a teacher, without a window.
//
//   exercise fault --seed S [--order N] [--keys K] [--json] [--answer]
//       A tree of order N (default 2) and K keys (5 to 40, default 15) that breaks exactly one
//       B-tree rule at one page, the same for the same S, N and K (exercise/fault_maker.h): as
//       text, one line per level from the root (pages separated by " | "), or with --json one
//       object {"order": N, "tree": PAGE}, PAGE being {"keys": [...], "children": [PAGE, ...]}.
//       --answer adds the fault: its rule and the path of child indices (from 0) from the root
//       to the faulty page ("fault": {"kind": KIND, "path": [...]} in JSON).
//   exercise predict FILE insert|extract KEY [--json]
//       The questions Predict mode asks about that operation on FILE's tree, each with its answer
//       (exercise/questions.h), one line each or one JSON object a line; FILE is left as it was.
//
//   exit 0  done
//   exit 1  FILE could not be read, or KEY makes no exercise (already in the tree for insert,
//           not in it for extract, or the tree is empty)
//   exit 2  usage: a bad or missing argument
// Messages go to `err`, each prefixed "korvel-cli: ".
#pragma once

#include "cli/arguments.h"

class QTextStream;

namespace cli {

// exercise fault: no operands. exercise predict: FILE, insert or extract, KEY.
int RunExerciseFault(const Arguments& args, QTextStream& out, QTextStream& err);
int RunExercisePredict(const Arguments& args, QTextStream& out, QTextStream& err);

} // namespace cli
