// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli lesson: a teacher's lesson (lesson/lesson.h) checked or played without a window.
//
//   lesson check LESSON
//       exit 0: one line on `out`, "LESSON: sound, T trees, O operations, R remarks, P pauses"
//       exit 1: a line on `err` for every bad line, "LESSON:LINE: what is wrong" (LINE counts
//               every line from 1; "LESSON: ..." for the lesson as a whole), or the reason the
//               file cannot be read
//   lesson run LESSON [--save OUT.btr]
//       Plays every operation in order, one line each on `out`, "LINE: INSTRUCTION: what it
//       did"; with --save the last tree goes to OUT.btr (replaced as every writer replaces a
//       file) and a last line tells its keys, pages and levels. Exit 0 played (and saved), 1 a
//       bad lesson (its lines as check gives them), a tree that could not be made or a failed
//       save.
//   lesson film LESSON --out OUT.pdf
//       The handout of the whole lesson: each remark on a page of its own before its
//       operation's steps, a page for every step (playback/film_export.h's pages), the remarks
//       after the last operation on a last page. Exit 0 written, 1 a bad lesson, a tree that
//       could not be made or a failed writing (nothing is left of it; OUT stays as it was).
//   exit 2 for a usage error.
#pragma once

#include "cli/arguments.h"

class QTextStream;

namespace cli {

// The operand is LESSON.
int RunLessonCheck(const Arguments& args, QTextStream& out, QTextStream& err);
int RunLessonRun(const Arguments& args, QTextStream& out, QTextStream& err);
int RunLessonFilm(const Arguments& args, QTextStream& out, QTextStream& err);

} // namespace cli
