// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shell's print verbs run with nobody at the desk: the file is read into a document of its
// own, with no window and so no "Display features" question, printed with a new view's
// settings, and what would have been a message box becomes the reason returned.
#pragma once

#include <QString>

class QPrinter;

// Prints the tree file `path` on `printer`. False with `reason` (the messages the reading gave,
// or why the printer did not start) when nothing was printed.
bool PrintUnattended(const QString& path, QPrinter& printer, QString* reason);
