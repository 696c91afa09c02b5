// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Twin: two documents in lockstep, the tree compared (the left half) and its twin in another
// store (the right half). While linked, every Insert, Extract (single, random, the view's
// double-click) and Search given in either half is applied to both, the left first, with the same
// keys in the same order: a key is asked or a random run drawn once, in the half the command was
// given in, and both documents get copies. Each document makes its own change of it, its own
// films and its own refusals; where one store refuses a key (a full page heap) the other still
// takes it, and the twin says which refused and why (Note) instead of making the trees agree.
//
// Undo and Redo in a twin move both halves together, over the joint changes made while linked:
// each joint point is the pair of the halves' history points after one command. The halves move
// to the pair before (or after), the cursor half first, since only a heap can refuse; when one
// half cannot move, the other is put back, so the halves never stand at different commands. A
// half that moved in its own history meanwhile (the History window) starts the joint history
// afresh from where both stand.
//
// Save in a twin saves each half to its own file. Breaking the link (Break) leaves two ordinary
// documents with their histories.
#pragma once

#include "document/korvel_tree.h"
#include "platform/cmd_target.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class CDocument;
class CKorvelDoc;
class CNod;
namespace history {
enum class Origin;
}

namespace twin {

enum Side : int { kLeft = 0, kRight = 1 };

class Twin : public QObject {
    Q_OBJECT

public:
    // Links `left` and `right` (settled documents with keys of one node type, which outlive the
    // link or break it first).
    Twin(CKorvelDoc& left, CKorvelDoc& right);
    ~Twin() override; // breaks the link
    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;

    // The twin a document is a half of; null for an ordinary document.
    static Twin* Of(const CDocument* doc);

    // A half; while linked, never null.
    CKorvelDoc& Half(int side) const { return *halves_[side]; }
    // The side of `doc`; -1 when it is no half.
    int SideOf(const CDocument* doc) const;
    // The other half of `doc`'s twin; null for a document that is no half.
    CKorvelDoc* Other(const CDocument* doc) const;
    bool IsLinked() const { return linked_; }
    // The halves become ordinary documents: their commands are their own again.
    void Break();

    // --- the lockstep itself: the same keys to both halves, no dialogs --------------------
    struct Inserted {
        std::array<std::vector<CKorvelTree::InsertResult>, 2> results; // per side, per key
    };
    Inserted Insert(std::span<CNod* const> keys, history::Origin origin);
    // Per side, per key: whether the key was there.
    std::array<std::vector<bool>, 2> Extract(std::span<CNod* const> keys, history::Origin origin);
    // Per side: whether the tree holds `key`.
    std::array<bool, 2> Search(CNod& key);

    bool CanUndo() const { return linked_ && current_ > 0; }
    bool CanRedo() const { return linked_ && current_ + 1 < points_.size(); }
    void Undo();
    void Redo();

    // Saves each half to its own file (asking names for new ones); false once one was not saved.
    bool SaveBoth();

    // What the last command's refusals were, in words; empty when both halves took everything.
    const QString& Note() const { return note_; }
    void SetNote(const QString& note);

    // --- the commands given in a half (twin_commands.cpp) ---------------------------------
    bool OnCommand(int side, int id);
    bool OnUpdateCommand(int side, CCmdUI& ui);
    int OnDeleteKey(int side, CNod& key);

signals:
    void noteChanged(const QString& note);
    void broken();

private:
    class HalfHook;
    using Point = std::array<unsigned, 2>; // the halves' history points

    void halfGone(int side);
    Point pointNow() const;
    void noteJointChange();
    void followHistories();
    void moveTo(std::size_t index);
    bool moveHalf(int side, unsigned point);

    // twin_commands.cpp
    void insertCommand(int side);
    void extractCommand(int side);
    void searchCommand(int side);
    // Both trees take keys: false, with the reason told, when either is locked.
    bool bothUnlocked();
    void insertAndTell(std::span<CNod* const> keys, history::Origin origin);
    QStringList keyRefusals(const Inserted& done, const CNod& key) const;
    // The values of a random run asked in `working`; none when the user cancelled.
    static std::optional<std::vector<std::unique_ptr<CNod>>> drawRandomRun(CNod& working);

    std::array<CKorvelDoc*, 2> halves_;
    std::array<std::unique_ptr<HalfHook>, 2> hooks_;
    std::vector<Point> points_; // the joint points, the link's own first
    std::size_t current_ = 0;
    bool linked_ = true;
    bool busy_ = false; // the twin itself moves the histories
    QString note_;
};

} // namespace twin
