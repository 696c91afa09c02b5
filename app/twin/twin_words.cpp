// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twin/twin_words.h"

#include "document/korvel_doc.h"
#include "nodes/key_text.h"
#include "twin/twin_store.h"

#include <QCoreApplication>
#include <algorithm>

namespace twin {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("twin", text);
}

// Why a run of keys stopped being taken.
QString runOutReason(CKorvelTree::InsertResult why) {
    // Only heapFull and noMemory belong here, since any other result would read as memory running
    // out. RoomRefusals passes just these two.
    return why == CKorvelTree::heapFull ? tr("its page heap ran out of room")
                                        : tr("memory ran out");
}

} // namespace

QString HalfName(const CKorvelDoc& half) {
    const TwinStore* store = StoreOf(*half.m_pTree);
    // A tree that is unsettled, or whose store has no row, is named by its title alone. Both
    // arguments go into one arg call, so a marker such as %2 inside a title is left as it is.
    return store ? QStringLiteral("%1 (%2)").arg(half.GetTitle(), StoreName(*store))
                 : half.GetTitle();
}

QString RefusalReason(CKorvelTree::InsertResult result) {
    // There is no default case, so a compiler that checks enum switches can point out a result
    // added later. An inserted key has no reason and gives an empty string.
    switch (result) {
    case CKorvelTree::duplicate:
        return tr("it holds that key already");
    case CKorvelTree::heapFull:
        return tr("its page heap has no room for it");
    case CKorvelTree::noMemory:
        return tr("memory ran out");
    case CKorvelTree::inserted:
        break;
    }
    return {};
}

// Meant for refusals only: with inserted the sentence would end without a reason.
// Twin::keyRefusals sends that case to TookIt.
QString KeyRefused(const CKorvelDoc& half, const CNod& key, CKorvelTree::InsertResult result) {
    return tr("%1 refused %2: %3.")
        .arg(HalfName(half), nodes::FormatKey(key), RefusalReason(result));
}

QString TookIt(const CKorvelDoc& half) {
    return tr("%1 took it.").arg(HalfName(half));
}

// The total is the whole run, including keys refused as duplicates, which are not part of the
// refused count.
QString RunRefused(const CKorvelDoc& half, unsigned refused, unsigned drawn,
                   CKorvelTree::InsertResult why) {
    return tr("%1 refused %2 of the %3 keys drawn: %4.")
        .arg(HalfName(half))
        .arg(refused)
        .arg(drawn)
        .arg(runOutReason(why));
}

QString KeysLeftOut(const CKorvelDoc& half, unsigned refused, unsigned keys,
                    CKorvelTree::InsertResult why) {
    return tr("%1 holds only %2 of the %3 keys: %4.")
        .arg(HalfName(half))
        .arg(keys - refused)
        .arg(keys)
        .arg(runOutReason(why));
}

QStringList RoomRefusals(const CKorvelDoc& half,
                         const std::vector<CKorvelTree::InsertResult>& results, bool drawn) {
    QStringList lines;
    // One line for each reason that occurred, the heap first. Duplicates are passed over, since a
    // random run may well repeat a key: 10 results with 3 heapFull and 2 duplicate give one line,
    // "3 of the 10". An empty list means no key was refused for want of room.
    for (CKorvelTree::InsertResult why : {CKorvelTree::heapFull, CKorvelTree::noMemory}) {
        const auto refused = unsigned(std::count(results.begin(), results.end(), why));
        if (refused == 0) continue;
        const auto keys = unsigned(results.size());
        lines << (drawn ? RunRefused(half, refused, keys, why)
                        : KeysLeftOut(half, refused, keys, why));
    }
    return lines;
}

QString KeyAbsent(const CKorvelDoc& half, const CNod& key) {
    return tr("%1 did not hold %2.").arg(HalfName(half), nodes::FormatKey(key));
}

// One locked half stops the command for both, so the text names the half to unlock.
// Twin::bothUnlocked stops at the first locked half, so when both are locked only the left is
// named.
QString HalfLocked(const CKorvelDoc& half) {
    return tr("%1 is locked: unlock it to insert or extract keys in both trees.")
        .arg(HalfName(half));
}

QString UndoBothText() {
    // The part after the tab is the shortcut shown in the menu; translations have to keep the tab
    // and the ampersand that marks the access key.
    return tr("&Undo in Both Trees\tCtrl+Z");
}

QString RedoBothText() {
    return tr("&Redo in Both Trees\tCtrl+Y");
}

} // namespace twin
