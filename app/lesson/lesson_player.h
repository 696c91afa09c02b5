// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// LessonPlayer: plays a lesson's operations on documents, one at a time and in any order, so that
// the tree before each operation is exactly the tree the lesson's lines make. Windowless: where
// the documents live is its Stage's business (a window each, or none for korvel-cli).
//
// Each tree line of the lesson has its document, made when an operation of that tree first plays.
// Playing operation i:
//   1. When the document is not where the lesson left it after the operation of its tree before
//      i (the user changed the tree, undid, or the lesson jumps), the tree is replayed from its
//      start: the document's history goes back to the point the tree line made, and the tree's
//      operations before i run again, unfilmed, each a change of the history as usual.
//   2. Operation i runs filmed (the Steps panel's FilmHub records it even while "Play
//      operations" is off), through the document's scripted commands (CKorvelDoc::InsertKeys...).
// So undo and the history see every operation as the command it stands for, and the films are
// the ones any command makes.
#pragma once

#include "lesson/lesson.h"

#include <QPointer>
#include <QString>
#include <vector>

class CKorvelDoc;

namespace lesson {

// Where the documents of a lesson's trees live.
class Stage {
public:
    virtual ~Stage() = default;
    // A new document holding the starting tree of `spec` (MakeTree); null when it cannot be made
    // (the document said why through the seam). The stage owns it; it may go at any time.
    virtual CKorvelDoc* Open(const TreeSpec& spec) = 0;
};

// Gives the new document `doc` the tree of `spec`: an empty tree of the order form, or the tree
// file read. False when refused (the document said why).
bool MakeTree(CKorvelDoc& doc, const TreeSpec& spec);

class LessonPlayer {
public:
    struct Operation {
        int instruction = 0; // its index in the lesson's instructions
        int tree = 0;        // the index of its tree line among the lesson's tree lines
        QString remark;      // the say lines since the operation before, a line each; may be empty
        bool pauseAfter = false; // a pause line stands before the next operation (or the end)
    };
    // What the last operation played did.
    struct Outcome {
        unsigned changed = 0; // keys inserted or extracted
        unsigned refused = 0; // keys the tree refused: duplicates, absent keys, no room
        bool found = false;   // search
    };

    LessonPlayer(Lesson lesson, Stage& stage);
    LessonPlayer(const LessonPlayer&) = delete;
    LessonPlayer& operator=(const LessonPlayer&) = delete;

    const Lesson& Script() const { return lesson_; }
    const std::vector<Operation>& Operations() const { return operations_; }
    // The say lines after the last operation, a line each.
    const QString& Ending() const { return ending_; }
    // Whether a pause line stands before the first operation.
    bool PausesFirst() const { return pausesFirst_; }
    // The operation played last (the current one); -1 before any.
    int Current() const { return current_; }
    const Outcome& LastOutcome() const { return outcome_; }

    // Plays operation `i` (0 to Operations().size() - 1) as described above. False when it could
    // not: the tree could not be made or replayed, or it is locked (the reason was told).
    bool Play(int i);
    // Goes back to the start: the first tree as its line makes it, no operation played.
    bool Rewind();
    // The document of tree `tree`; null before it was made and once it went.
    CKorvelDoc* Document(int tree) const;
    // The document of tree `tree`, made first when it has none; null when it cannot be made.
    CKorvelDoc* OpenTree(int tree);
    int Trees() const { return int(trees_.size()); }

private:
    // A tree line and its document, with where the lesson left it.
    struct Tree {
        int instruction = 0;        // the tree line
        QPointer<CKorvelDoc> doc;   // the stage's
        unsigned start = 0;         // the history point of the tree as its line makes it
        int played = -1;            // the operation of this tree played last; -1 none
        std::uint64_t stamp = 0;    // the tree's change stamp then
        unsigned point = 0;         // its history point then
    };

    void outline();
    CKorvelDoc* documentFor(Tree& tree);
    bool leftAsItWas(const Tree& tree, int before) const;
    bool replay(Tree& tree, int upTo);
    bool run(const Operation& op, CKorvelDoc& doc, bool filmed);
    void leave(Tree& tree, int played);

    Lesson lesson_;
    Stage& stage_;
    std::vector<Operation> operations_;
    std::vector<Tree> trees_;
    QString ending_;
    bool pausesFirst_ = false;
    int current_ = -1;
    Outcome outcome_;
};

} // namespace lesson
