// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli's commands that make or change a tree file, and search:
//   new FILE [--form F] --order N | --degree T --impl I --type T [KEY...]
//   insert FILE KEY...     extract FILE KEY...     search FILE KEY
// A key the tree refuses is named on `err` ("korvel-cli: 7: already in the tree") and the others
// applied; FILE is rewritten only when a key was applied (new always writes it).
#pragma once

#include "cli/arguments.h"

class QTextStream;

namespace cli {

int RunNew(const Arguments& args, QTextStream& out, QTextStream& err);
int RunInsert(const Arguments& args, QTextStream& out, QTextStream& err);
int RunExtract(const Arguments& args, QTextStream& out, QTextStream& err);
int RunSearch(const Arguments& args, QTextStream& out, QTextStream& err);

} // namespace cli
