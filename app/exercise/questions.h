// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The questions of Predict mode, as rows per tree form: which question, what kind of answer it
// takes, how its answer is read from the film of the operation (its steps, with their pages and
// keys; engine/zalt.h's step table), never from a second algorithm, and why that answer is
// right. A question whose answer the steps do not give for a film (the key moving up when
// nothing splits) is not asked.
//
// Each tree form has a file of its rows: the classic B-tree of both stores
// (classic_questions.cpp), the minimum-degree tree (degree_questions.cpp: which full page splits
// first on the way down, whether a page is topped up), the B+ tree (plus_questions.cpp: which
// key is copied up, how a leaf is repaired), each with the classic questions that apply to it;
// a kind of question a row brings is a row of QuestionKinds. The panel, korvel-cli and the score
// read the rows.
#pragma once

#include "exercise/page_model.h"
#include "history/tree_op.h"
#include "playback/operation_film.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <span>

namespace exercise {

class Prediction;
struct Question;

// The engine's forms (FormZALT), as the questions know them.
enum class TreeForm { classic = formClassic, minDegree = formMinDegree, plus = formBPlus };

// Every kind of question the score keeps, Find the Fault's two included.
enum class QuestionKind {
    leaf,
    split,
    keyUp,
    inLeaf,
    repair,
    faultPage,
    faultRule,
    splitFirst, // minimum degree: the first full page the descent splits
    topUp,      // minimum degree: whether a page is topped up on the way down
    copyUp,     // B+: the key a leaf's split copies up
};
// How many kinds there are: one past the last (questions.cpp checks it against the kinds' rows).
inline constexpr std::size_t QuestionKindCount = std::size_t(QuestionKind::copyUp) + 1;

struct KindRow {
    QuestionKind kind;
    const char* name;  // korvel-cli's: "leaf", "split", "key-up", "in-leaf", "repair", ...
    const char* title; // the score panel's row
};
std::span<const KindRow> QuestionKinds();
const KindRow& RowOf(QuestionKind kind);

// What the student gives: a page of the tree before (clicked), yes or no, a key (clicked), or
// one of the ways an underfull page is repaired.
enum class AnswerForm { page, yesNo, key, repair };
enum class Repair { borrowLeft, borrowRight, merge, none };
inline constexpr int RepairCount = 4;
// "borrow-left", "borrow-right", "merge", "none".
const char* RepairName(Repair repair);
// "borrow from the left", "borrow from the right", "merge", "none of these".
QString RepairWords(Repair repair);

// An answer: `page` for a page (its path in the tree before the operation); `value` for the
// others: 1 yes and 0 no, a key as its film number, a Repair.
struct Answer {
    PagePath page;
    int value = -1;
    friend bool operator==(const Answer&, const Answer&) = default;
};

struct QuestionRow {
    QuestionKind kind;
    TreeOp op;
    AnswerForm form;
    const char* text; // %1 stands for the operation's key, which every question names
    // The answer the film's steps give; none when the question does not arise in this film.
    std::optional<Answer> (*read)(const playback::OperationFilm& film);
    // Why the film's answer is right, in a sentence or two of the film's own facts.
    QString (*explain)(const Prediction& prediction, const Question& question);
    // A page question about any page of the tree before, not only its leaves.
    bool anyPage = false;
};

// `form`'s questions, in the order they are asked.
std::span<const QuestionRow> QuestionRows(TreeForm form);
// The rows of each form, in a file of the form's own.
std::span<const QuestionRow> ClassicQuestions();
std::span<const QuestionRow> DegreeQuestions();
std::span<const QuestionRow> PlusQuestions();
// The classic row of `kind`, which another form's rows may take as it is.
const QuestionRow& ClassicRow(QuestionKind kind);

} // namespace exercise
