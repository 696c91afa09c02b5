// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Scripts that answer the program's own dialogs, for every test program that meets them.
#pragma once

#include "scripted_seam.h"

#include <QString>

namespace testing_seam {

// The "Positive number" dialog (the integer keys' editor): `number` typed into its edit box 1013,
// then OK, so the dialog's own validation decides whether it closes.
ScriptedSeam::DialogScript PositiveNumber(const QString& number);
// The random-nodes dialog: `count` typed into box 1035, the limits mode's radio `modeId` (1037
// "Do&n't set limits", 1038 "Set and &leave'em", 1039 "Set and &erase'em") clicked, then OK.
ScriptedSeam::DialogScript RandomNodes(const QString& count, int modeId);
// The "B Tree Type" dialog: the implementation's radio (1000 + `impl`), the node type's (1002 +
// `nodType`), `order` typed into combo box 1006, then OK.
ScriptedSeam::DialogScript TreeType(int impl, int nodType, const QString& order);
// The "Cursor" heap question: its button `id` clicked (1054 "&New", 3 "&Current").
ScriptedSeam::DialogScript HeapAnswer(int id);

} // namespace testing_seam
