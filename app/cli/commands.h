// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli: a command-line companion over the document and file code, with no window.
// Usage() lists every command; each is one row of the table in commands.cpp, its words declared
// there (cli/arguments.h) and its handler in a file of its own.
//
// Exit: 0 done; 1 refused or failed, the program's message on `err`, FILE left as it was (files
// replace FILE as every writer replaces a file, platform/file_io.h, and only after every key was
// understood), and so for output that cannot be written to `out` (a full disk, a closed standard
// output), whatever the command did; 2 a usage error: one line and where the usage is
// (cli/messages.h). insert, extract and new apply every key they can and name each key the tree
// refused on `err`, giving 1 when there was one; FILE is rewritten only when a key was applied.
#pragma once

#include "cli/arguments.h"

#include <QStringList>

class QTextStream;

namespace cli {

// What a command does with its words, once they were read against its syntax.
using Handler = int (*)(const Arguments& args, QTextStream& out, QTextStream& err);

// One command: its words, its handler, and where its usage is, after "korvel-cli " in the line
// that closes a usage error. A command whose usage is not --help's prints it itself: its handler
// is called with --help.
struct Command {
    Syntax syntax;
    Handler run;
    const char* usage = "--help";
};

// Runs one command; `args` are the arguments after the program name.
int Run(const QStringList& args, QTextStream& out, QTextStream& err);

// The usage text.
QString Usage();

} // namespace cli
