// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pseudocode of the operations, one listing per tree form, operation and store (the classic
// stores differ in insertion only: the cursor store moves a key into a sibling with room before
// it splits; the min-degree and B+ forms have listings of their own, in the pointer store), each
// line with the steps it covers; and the line a step of a film belongs to.
#pragma once

#include "history/tree_op.h"

#include <QStringList>
#include <zalt.h>

#include <vector>

namespace playback {

class OperationFilm;

// When a line covers a step of some kind: always, or only in one situation of the operation.
enum class When {
    always,
    emptyTree,          // the tree was empty before the operation
    fingerHit,          // a found right after a finger that hit
    seekingPredecessor, // after a replace: the descent to the predecessor
    atRoot,             // the step's page was the root before it
    aroundKey,          // the step's first key is the operation's own (a min-degree merge)
};

struct Cover {
    int kind; // StepKindZALT
    When when = When::always;
};

struct CodeLine {
    const char* text;
    std::vector<Cover> covers;
};

// The listing of `op` in a tree of implementation type `type` (0 cursors, else pointers) and
// FormZALT `form`.
const std::vector<CodeLine>& Pseudocode(TreeOp op, int type, int form = formClassic);
QStringList PseudocodeText(TreeOp op, int type, int form = formClassic);
// The listing of the film's operation, store and form.
QStringList PseudocodeText(const OperationFilm& film);
// The line of step `index` (from 0) of `film` in its listing; -1 when no line covers it.
int PseudocodeLine(const OperationFilm& film, int index);

} // namespace playback
