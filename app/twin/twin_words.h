// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a twin says: a half named by its document and store, and what each half did with the keys
// it was given where the two differ.
#pragma once

#include "document/korvel_tree.h"

#include <QString>
#include <QStringList>
#include <vector>

class CKorvelDoc;
class CNod;

namespace twin {

// "BTree2 (Cursors)".
QString HalfName(const CKorvelDoc& half);
// Why a store refused a key: "it holds that key already", "its page heap has no room for it".
QString RefusalReason(CKorvelTree::InsertResult result);
// "BTree2 (Cursors) refused 17: its page heap has no room for it."
QString KeyRefused(const CKorvelDoc& half, const CNod& key, CKorvelTree::InsertResult result);
// "BTree1 (Pointers) took it."
QString TookIt(const CKorvelDoc& half);
// "BTree2 (Cursors) refused 5 of the 20 keys drawn: its page heap ran out of room."
QString RunRefused(const CKorvelDoc& half, unsigned refused, unsigned drawn,
                   CKorvelTree::InsertResult why);
// A new twin's half that could not take all the keys of the tree compared:
// "BTree2 (Cursors) holds only 15 of the 20 keys: its page heap ran out of room."
QString KeysLeftOut(const CKorvelDoc& half, unsigned refused, unsigned keys,
                    CKorvelTree::InsertResult why);
// The refusals for want of room among `results` (one per key given to `half`), a line per
// reason: in a random run's words (RunRefused) when `drawn`, else in a new twin's (KeysLeftOut).
QStringList RoomRefusals(const CKorvelDoc& half,
                         const std::vector<CKorvelTree::InsertResult>& results, bool drawn);
// "BTree1 (Pointers) did not hold 17."
QString KeyAbsent(const CKorvelDoc& half, const CNod& key);
// "BTree2 (Cursors) is locked: unlock it to insert or extract keys in both trees."
QString HalfLocked(const CKorvelDoc& half);
// The menu texts of Undo and Redo in a twin.
QString UndoBothText();
QString RedoBothText();

} // namespace twin
