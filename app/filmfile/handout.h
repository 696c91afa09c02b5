// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A handout: a PDF of pages in the order given, each an A4 page of its own. A step page shows a
// film's frame with its words: what it belongs to (small, on top), its heading ("Step 3 of 9"),
// the frame's picture, its caption and the pseudocode with the step's line marked. A remark page
// (a teacher's words before an operation's steps) has the heading and the text alone. Every word
// is real text in the PDF, selectable and searchable; the pictures are drawn, not pasted.
#pragma once

#include "filmfile/film_file.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace filmfile {

struct HandoutPage {
    QString title;   // above the heading, small: "Insert 42"; may be empty
    QString heading; // "Step 3 of 9", or the remark's heading
    QString text;    // the step's caption, or the remark
    Still picture;   // a step's frame, in 96-dpi pixels; empty for a remark
    double scale = 1.0; // the picture's scale, made smaller where the page needs it
    QStringList code;   // the pseudocode; empty for a remark
    int codeLine = -1;  // the line of the step, marked; -1 none
};

// Writes `pages` to `path`, titled `title`: 1 when written; kStopped when `progress` (told of
// each page) stopped it; 0 with `*message` set otherwise ("PATH: the system's reason"). The file
// replaces `path` only once complete, so a stopped or failed writing leaves whatever file was
// there as it was.
int WriteHandout(const std::vector<HandoutPage>& pages, const QString& path, const QString& title,
                 QString* message, const Progress& progress = {});

} // namespace filmfile
