// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Marks a text of a table for the program's translation catalogue without Qt, for the parts
// that use the standard library only: lupdate reads the mark, the compiler sees the plain text,
// and the window that shows the text translates it in the context named.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
