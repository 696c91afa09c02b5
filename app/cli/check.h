// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli check FILE: reads FILE and lists every rule of the engine's structures that its tree
// breaks (document/tree_check.h: fill limits, key order, equal leaf depth, the counts, the level
// list, heap cells).
//
//   exit 0  sound: one line on `out`, "FILE: sound, keys K, pages P, levels L"
//   exit 1  broken: each rule on `err`, a line each, "korvel-cli: FILE: RULE"; or FILE could not
//           be read (the reader's message on `err`)
//   exit 2  usage: no FILE, more than one, or an option
//
// A classic file cannot hold a broken tree, since reading inserts its keys one by one; a file
// that stores its pages' shape can.
#pragma once

#include "cli/arguments.h"

class QTextStream;

namespace cli {

// The operand is FILE.
int RunCheck(const Arguments& args, QTextStream& out, QTextStream& err);

} // namespace cli
