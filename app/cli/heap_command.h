// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli heap FILE [--json]: the page heap that opening a cursor tree's FILE fills. The tree is
// read as the program opens it, into a fresh heap of the default capacity; then the heap's figures
// are printed, one "name: value" line each (capacity, free, headers, keycells), and one line per
// page in pre-order, "page H: H C C ...", the page named by its header cell and followed by its
// whole chain, header cell first. With --json the same as one object on one line:
//   {"capacity":5461,"free":5454,"headers":3,"keycells":4,
//    "pages":[{"cells":[5,6],"header":5},{"cells":[1,2],"header":1},...]}
// A pointer tree uses no heap: that is said on standard error, and the exit is 1.
#pragma once

#include "cli/arguments.h"

class QTextStream;

namespace cli {

// The operand is FILE. 0 printed; 1 a file that could not be read or holds a pointer tree.
// Messages go to `err`, prefixed "korvel-cli: ".
int RunHeap(const Arguments& args, QTextStream& out, QTextStream& err);

} // namespace cli
