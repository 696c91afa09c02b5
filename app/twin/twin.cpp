// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twin/twin.h"

#include "document/korvel_doc.h"
#include "document/lockstep.h"
#include "history/tree_history.h"

#include <QHash>

namespace twin {

namespace {

// Every linked half and its twin.
QHash<const CDocument*, Twin*>& links() {
    static QHash<const CDocument*, Twin*> all;
    return all;
}

} // namespace

// A half's lockstep: what its document is given goes to the twin, named by the side.
class Twin::HalfHook : public Lockstep {
public:
    HalfHook(Twin& twin, int side) : twin_(twin), side_(side) {}
    bool OnCmdMsg(int id) override { return twin_.OnCommand(side_, id); }
    bool OnUpdateCmdUI(CCmdUI& ui) override { return twin_.OnUpdateCommand(side_, ui); }
    int DeleteKey(CNod& key) override { return twin_.OnDeleteKey(side_, key); }

private:
    Twin& twin_;
    int side_;
};

Twin::Twin(CKorvelDoc& left, CKorvelDoc& right) : halves_{&left, &right} {
    for (int side : {kLeft, kRight}) {
        hooks_[side] = std::make_unique<HalfHook>(*this, side);
        halves_[side]->SetLockstep(hooks_[side].get());
        links().insert(halves_[side], this);
        connect(halves_[side], &CKorvelDoc::historyChanged, this, &Twin::followHistories);
        connect(halves_[side], &QObject::destroyed, this, [this, side] { halfGone(side); });
    }
    points_.push_back(pointNow());
}

Twin::~Twin() {
    Break();
}

Twin* Twin::Of(const CDocument* doc) {
    return links().value(doc, nullptr);
}

int Twin::SideOf(const CDocument* doc) const {
    for (int side : {kLeft, kRight})
        if (halves_[side] == doc) return side;
    return -1;
}

CKorvelDoc* Twin::Other(const CDocument* doc) const {
    const int side = SideOf(doc);
    return side < 0 ? nullptr : halves_[1 - side];
}

void Twin::Break() {
    if (!linked_) return;
    linked_ = false;
    for (CKorvelDoc* half : halves_) {
        if (!half) continue; // gone already
        half->SetLockstep(nullptr);
        links().remove(half);
        disconnect(half, nullptr, this, nullptr);
    }
    emit broken();
}

// A half went without the link broken first: the other half is an ordinary document again.
void Twin::halfGone(int side) {
    links().remove(halves_[side]);
    halves_[side] = nullptr;
    Break();
}

void Twin::SetNote(const QString& note) {
    if (note == note_) return;
    note_ = note;
    emit noteChanged(note_);
}

// ---------------------------------------------------------------------------------------------
// The same keys to both halves, the left first

Twin::Inserted Twin::Insert(std::span<CNod* const> keys, history::Origin origin) {
    Inserted done;
    busy_ = true;
    for (int side : {kLeft, kRight})
        done.results[side] = halves_[side]->InsertGiven(keys, origin);
    busy_ = false;
    noteJointChange();
    return done;
}

std::array<std::vector<bool>, 2> Twin::Extract(std::span<CNod* const> keys,
                                               history::Origin origin) {
    std::array<std::vector<bool>, 2> found;
    busy_ = true;
    for (int side : {kLeft, kRight})
        found[side] = halves_[side]->ExtractGiven(keys, origin);
    busy_ = false;
    noteJointChange();
    return found;
}

std::array<bool, 2> Twin::Search(CNod& key) {
    return {halves_[kLeft]->SearchGiven(key) != 0, halves_[kRight]->SearchGiven(key) != 0};
}

bool Twin::SaveBoth() {
    for (CKorvelDoc* half : halves_)
        if (!half->DoFileSave()) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The joint history

Twin::Point Twin::pointNow() const {
    return {halves_[kLeft]->History().Current(), halves_[kRight]->History().Current()};
}

// A command that changed either tree is a joint change; the ones that could be redone go.
void Twin::noteJointChange() {
    const Point now = pointNow();
    if (now == points_[current_]) return;
    points_.resize(current_ + 1);
    points_.push_back(now);
    ++current_;
}

// A half's history moved without the twin (the History window, a history started anew): the
// joint points no longer name its changes, so the joint history starts from here.
void Twin::followHistories() {
    if (busy_ || pointNow() == points_[current_]) return;
    points_.assign(1, pointNow());
    current_ = 0;
}

void Twin::Undo() {
    if (CanUndo()) moveTo(current_ - 1);
}

void Twin::Redo() {
    if (CanRedo()) moveTo(current_ + 1);
}

// The cursor half first: only its heap can refuse a move that memory allows.
void Twin::moveTo(std::size_t index) {
    const int first = halves_[kRight]->m_pTree->Type() == kCursors ? kRight : kLeft;
    const int second = 1 - first;
    const Point target = points_[index];
    const Point before = points_[current_];
    busy_ = true;
    if (moveHalf(first, target[first])) {
        if (moveHalf(second, target[second]))
            current_ = index;
        else
            moveHalf(first, before[first]); // both stay at the command they stood at
    }
    busy_ = false;
    followHistories(); // a half that could not be put back starts the joint history anew
}

// The document tells the user why a move failed.
bool Twin::moveHalf(int side, unsigned point) {
    CKorvelDoc& half = *halves_[side];
    if (half.History().Current() != point) half.MoveInHistory(point);
    return half.History().Current() == point;
}

} // namespace twin
