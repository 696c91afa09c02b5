// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lockstep: a command target that a document asks before its own table, and to which it hands
// the view's double-click deletions. A twin links two documents so: each command given in either
// goes to its lockstep, which applies it to both trees. The document owns nothing of it.
#pragma once

#include "platform/cmd_target.h"

class CNod;

class Lockstep : public CCmdTarget {
public:
    // The view's double-click asks the document to delete the stored key equal to `key`: 1 when
    // a key went from that document's tree (the view lays its own picture out again).
    virtual int DeleteKey(CNod& key) = 0;
};
