// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands given in a half of a twin: the key is asked, or the random run drawn, once, in the
// half the command was given in; both halves get it. Refusals that differ between the halves
// are told with the half that refused, and stay in the twin's note until the next command.
#include "twin/twin.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "history/tree_history.h"
#include "nodes/nod.h"
#include "platform/seam.h"
#include "twin/twin_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace twin {

namespace {

QString attention() {
    return CKorvelDoc::MsgAttention();
}

void tell(const QString& text, const QString& title) {
    platform::MessageBox(text, title, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

bool askYes(const QString& text, const QString& title) {
    return platform::MessageBox(text, title, platform::MB_YESNO | platform::MB_ICONQUESTION) ==
           platform::IDYES;
}

std::vector<CNod*> viewOf(const std::vector<std::unique_ptr<CNod>>& keys) {
    std::vector<CNod*> view;
    for (const std::unique_ptr<CNod>& key : keys)
        view.push_back(key.get());
    return view;
}

} // namespace

bool Twin::OnCommand(int side, int id) {
    if (!linked_) return false;
    switch (id) {
    case cmd::ID_BTREE_INSERT:
        if (halves_[side]->m_pNod) insertCommand(side);
        return true;
    case cmd::ID_BTREE_EXTRACT:
        if (halves_[side]->m_pNod) extractCommand(side);
        return true;
    case cmd::ID_BTREE_SEARCH:
        if (halves_[side]->m_pNod) searchCommand(side);
        return true;
    case cmd::ID_EDIT_UNDO:
        Undo();
        return true;
    case cmd::ID_EDIT_REDO:
    case cmd::ID_EDIT_REDO_SECOND_KEY:
        Redo();
        return true;
    case cmd::ID_FILE_SAVE:
        SaveBoth();
        return true;
    default:
        return false;
    }
}

// Undo and Redo are the twin's; the key commands keep the document's update (enabled).
bool Twin::OnUpdateCommand(int, CCmdUI& ui) {
    if (!linked_) return false;
    switch (ui.m_nID) {
    case cmd::ID_EDIT_UNDO:
        ui.SetText(UndoBothText());
        ui.Enable(CanUndo());
        return true;
    case cmd::ID_EDIT_REDO:
        ui.SetText(RedoBothText());
        ui.Enable(CanRedo());
        return true;
    case cmd::ID_EDIT_REDO_SECOND_KEY:
        ui.Enable(CanRedo());
        return true;
    default:
        return false;
    }
}

bool Twin::bothUnlocked() {
    for (CKorvelDoc* half : halves_)
        if (half->m_pTree->IsLocked()) {
            tell(HalfLocked(*half), QCoreApplication::translate("CKorvelDoc", "Secure"));
            return false;
        }
    return true;
}

// The run is drawn whole before either tree takes a key, so both get the same values. Once
// memory runs out the rest of the run is drawn but given to neither.
std::optional<std::vector<std::unique_ptr<CNod>>> Twin::drawRandomRun(CNod& working) {
    if (!working.AskRandom()) return std::nullopt;
    std::vector<std::unique_ptr<CNod>> keys;
    bool copying = true;
    while (working.NextRandom()) {
        if (!copying) continue;
        std::unique_ptr<CNod> copy(working.Clone());
        copying = copy != nullptr;
        if (copy) keys.push_back(std::move(copy));
    }
    return keys;
}

void Twin::insertCommand(int side) {
    CNod& working = *halves_[side]->m_pNod;
    if (!bothUnlocked()) return;
    if (platform::IsShiftDown()) {
        const auto run = drawRandomRun(working);
        if (run) insertAndTell(viewOf(*run), history::Origin::random);
        return;
    }
    if (!working.Edit()) return;
    CNod* key = &working;
    insertAndTell({&key, 1}, history::Origin::typed);
}

// A key both refuse as present is the program's usual message; any other refusal names its half.
void Twin::insertAndTell(std::span<CNod* const> keys, history::Origin origin) {
    const Inserted done = Insert(keys, origin);
    QStringList lines;
    if (origin == history::Origin::random) {
        for (int side : {kLeft, kRight})
            lines << RoomRefusals(*halves_[side], done.results[side], true);
    } else if (done.results[kLeft][0] == CKorvelTree::duplicate &&
               done.results[kRight][0] == CKorvelTree::duplicate) {
        SetNote({});
        tell(CKorvelDoc::MsgDuplicate(),
             attention());
        return;
    } else {
        lines = keyRefusals(done, *keys[0]);
    }
    SetNote(lines.join(u'\n'));
    if (!lines.isEmpty()) tell(note_, attention());
}

// Which half refused one key and why, and which took it; nothing when both took it.
QStringList Twin::keyRefusals(const Inserted& done, const CNod& key) const {
    QStringList refused;
    QStringList took;
    for (int side : {kLeft, kRight}) {
        const CKorvelTree::InsertResult result = done.results[side][0];
        if (result == CKorvelTree::inserted)
            took << TookIt(*halves_[side]);
        else
            refused << KeyRefused(*halves_[side], key, result);
    }
    return refused.isEmpty() ? refused : refused + took;
}

void Twin::extractCommand(int side) {
    CNod& working = *halves_[side]->m_pNod;
    if (!bothUnlocked()) return;
    if (platform::IsShiftDown()) {
        const auto run = drawRandomRun(working);
        if (!run) return;
        Extract(viewOf(*run), history::Origin::random);
        SetNote({});
        return;
    }
    if (!working.Edit()) return;
    CNod* key = &working;
    const auto found = Extract({&key, 1}, history::Origin::typed);
    if (!found[kLeft][0] && !found[kRight][0]) {
        SetNote({});
        if (askYes(CKorvelDoc::MsgAbsent(), attention())) insertAndTell({&key, 1}, history::Origin::typed);
        return;
    }
    QStringList lines;
    for (int s : {kLeft, kRight})
        if (!found[s][0]) lines << KeyAbsent(*halves_[s], working);
    SetNote(lines.join(u'\n'));
}

void Twin::searchCommand(int side) {
    CNod& working = *halves_[side]->m_pNod;
    if (!working.Edit()) return;
    const std::array<bool, 2> found = Search(working);
    QStringList lines;
    for (int s : {kLeft, kRight})
        if (!found[s] && found[1 - s]) lines << KeyAbsent(*halves_[s], working);
    SetNote(lines.join(u'\n'));
    if (found[kLeft] || found[kRight]) {
        if (!askYes(CKorvelDoc::MsgFound(), CKorvelDoc::MsgSuccess())) return;
        for (int s : {kLeft, kRight}) {
            if (!found[s]) continue;
            halves_[s]->m_pTree->RootLevel();
            halves_[s]->m_pTree->Locate(&working); // the level cursor on the page holding it
            halves_[s]->UpdateAllViews(nullptr);
        }
        return;
    }
    CNod* key = &working;
    if (askYes(CKorvelDoc::MsgAbsent(), attention())) insertAndTell({&key, 1}, history::Origin::typed);
}

// The left half first, as every lockstep operation; the view of `side` lays itself out again.
int Twin::OnDeleteKey(int side, CNod& key) {
    int removed = 0;
    bool otherRemoved = false;
    CNod* probe = &key;
    busy_ = true;
    for (int s : {kLeft, kRight}) {
        if (s == side)
            removed = halves_[s]->DeleteOwnKey(key);
        else
            otherRemoved = halves_[s]->ExtractGiven({&probe, 1}, history::Origin::doubleClick)[0];
    }
    busy_ = false;
    noteJointChange();
    QStringList lines;
    if (!removed && otherRemoved) lines << KeyAbsent(*halves_[side], key);
    if (removed && !otherRemoved) lines << KeyAbsent(*halves_[1 - side], key);
    SetNote(lines.join(u'\n'));
    return removed;
}

} // namespace twin
