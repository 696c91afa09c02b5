// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The other half of a new twin: a new document of the same order and key type in another store,
// holding the source tree's keys inserted in ascending order (a cursor half asks the page heap
// question first, as every new cursor tree does).
#pragma once

#include <QString>

class CDocManager;
class CKorvelDoc;

namespace twin {

struct TwinStore;

struct MadeTwin {
    CKorvelDoc* doc = nullptr; // the new document, in the document list; null: none made
    QString note;              // the source keys the new tree refused, in words; empty: none
};

// Null document, without a message, when the user cancelled the heap question; with the
// document's message when no tree could be made.
MadeTwin MakeTwin(CDocManager& docs, CKorvelDoc& source, const TwinStore& store);

} // namespace twin
