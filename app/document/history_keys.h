// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the history keeps the keys of each node type, as the type's row says (nodes/key_types.h):
// integers and colours as their 32-bit value, images (a name and a picture) as copies.
#pragma once

#include "history/tree_history.h"

// The words of node type `nodType`; null for a type kept as copies or an unknown code.
const history::KeyWords* HistoryWordsFor(int nodType);
