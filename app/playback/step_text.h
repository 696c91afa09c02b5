// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of a film, made from its data where they are shown (the Steps panel, korvel-cli):
// each step kind's name as korvel-cli prints it and its caption in plain English, one row per
// kind; the operation's name and the film's title. Captions, titles and the pseudocode go
// through `tr`: the Steps panel shows them in the user's language, korvel-cli (which installs no
// catalogue) in English.
#pragma once

#include "history/tree_op.h"
#include "playback/operation_film.h"

#include <QString>

namespace playback {

// "finger", "visit", ..., "root-shrink"; empty for a kind without a row.
QString KindName(int kind);
// Whether a step of `kind` may change the tree; a kind without a row is taken to.
bool ChangesTree(int kind);

// "search", "insert", "extract"; capitalised: "Search", ...
QString OperationName(TreeOp op, bool capitalised = false);
// Key `number` of `film` as text (nodes/key_text.h); empty for none.
QString KeyText(const OperationFilm& film, int number);
// "Insert 42": the operation and its key.
QString FilmTitle(const OperationFilm& film);

// `source`, a text of the films' words (context "playback"), in the user's language.
QString tr(const char* source);

// The caption of step `index` (from 0) of `film`: what the step did, told from its own data and
// the trees before and after it.
QString Caption(const OperationFilm& film, int index);

} // namespace playback
