// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The B+ tree's questions: for an insertion, which leaf receives the key (the classic row: a B+
// key goes into its leaf before anything splits), whether the leaf splits and which key its
// split copies up into the parent; for an extraction, how the leaf that gives up the key is
// repaired. Every key lies in a leaf, so whether the key is in one is never asked. Each answer
// is read from the film's steps: place, overflow, copy-up; remove, then leaf-borrow-left,
// leaf-borrow-right or leaf-merge.
#include "exercise/catalogue.h"
#include "exercise/film_model.h"
#include "exercise/prediction_words.h"
#include "exercise/question_steps.h"

#include <vector>

namespace exercise {

namespace {

using playback::FilmStep;
using playback::KeyText;
using playback::OperationFilm;

std::optional<Answer> leafSplits(const OperationFilm& film) {
    if (!Placed(film)) return std::nullopt;
    return YesNo(FirstStep(film, stepCopyUp) != nullptr);
}

// The keys the leaf holds once the key is in, before any split.
unsigned heldAfterPlace(const Prediction& p) {
    const FilmStep* place = Placed(*p.Film());
    return place ? place->size : 0;
}

QString whySplit(const Prediction& p, const Question& q) {
    const unsigned full = 2 * p.Film()->order();
    const unsigned held = heldAfterPlace(p);
    if (q.answer.value == 0)
        return tr("With %1 its leaf holds %2, and a leaf may hold 2n = %3: nothing "
                  "splits.")
            .arg(SoughtText(p), KeysCount(held))
            .arg(full);
    QString words = tr("With %1 the leaf holds 2n+1 = %2 keys, one more than it may: "
                       "it splits in two, and a copy of the new right leaf's first "
                       "key goes up as a separator.")
                        .arg(SoughtText(p))
                        .arg(full + 1);
    if (FirstStep(*p.Film(), stepSplit))
        words += tr(" The separator overfills the parent too, which splits, its "
                    "middle separator moving up.");
    return words;
}

std::optional<Answer> keyCopiedUp(const OperationFilm& film) {
    return KeyUp(film, stepCopyUp);
}

QString whyCopyUp(const Prediction& p, const Question& q) {
    const OperationFilm& film = *p.Film();
    return tr("The overfull leaf holds %1: the first n = %2 keys stay, the others "
              "make a new leaf to its right, and a copy of that leaf's first key, "
              "%3, goes up into the parent as a separator; %3 itself stays in its "
              "leaf, where every key of a B+ tree lies.")
        .arg(KeysWords(film, p.KeyChoices()))
        .arg(film.order())
        .arg(KeyText(film, q.answer.value));
}

std::optional<Answer> leafRepair(const OperationFilm& film) {
    return LeafRepair(film, stepLeafBorrowLeft, stepLeafBorrowRight, stepLeafMerge);
}

QString whyRepair(const Prediction& p, const Question& q) {
    const OperationFilm& film = *p.Film();
    const std::optional<PagePath> leaf = p.LeafOfStep();
    if (leaf && leaf->empty())
        return tr("The leaf is the root, which may hold as few as one key: nothing "
                  "to repair.");
    const FilmStep* remove = FirstStep(film, stepRemove);
    const QString keeps = tr("The leaf keeps %1, ").arg(KeysCount(remove ? remove->size : 0));
    const QString fewer = tr("fewer than n = %1. ").arg(film.order());
    switch (Repair(q.answer.value)) {
    case Repair::borrowLeft:
        return keeps + fewer +
               tr("Its left neighbour has a key to spare: its last key moves over "
                  "into the leaf, and a copy of it replaces the separator between "
                  "them.");
    case Repair::borrowRight:
        return keeps + fewer +
               tr("Its left neighbour has none to spare, or there is none; its right "
                  "neighbour has: its first key moves over, and a copy of the right "
                  "leaf's new first key replaces the separator.");
    case Repair::merge:
        return keeps + fewer +
               tr("No neighbour has a key to spare: the two leaves become one, and "
                  "the separator between them leaves the parent (no key comes "
                  "down: it was a copy).");
    case Repair::none:
        break;
    }
    return keeps + tr("at least n = %1: nothing to repair.").arg(film.order());
}

const std::vector<QuestionRow>& rows() {
    static const std::vector<QuestionRow> all{
        ClassicRow(QuestionKind::leaf),
        QuestionRow{QuestionKind::split, TreeOp::insert, AnswerForm::yesNo,
                    QT_TRANSLATE_NOOP("exercise", "Will the leaf split when %1 goes in?"),
                    &leafSplits, &whySplit},
        QuestionRow{QuestionKind::copyUp, TreeOp::insert, AnswerForm::key,
                    QT_TRANSLATE_NOOP(
                        "exercise",
                        "The leaf splits when %1 goes in. Which key is copied up into the parent?"),
                    &keyCopiedUp, &whyCopyUp},
        QuestionRow{QuestionKind::repair, TreeOp::extract, AnswerForm::repair,
                    QT_TRANSLATE_NOOP(
                        "exercise",
                        "When %1 is taken out of its leaf: does the leaf borrow from the left, "
                        "borrow from the right, merge, or none of these?"),
                    &leafRepair, &whyRepair},
    };
    return all;
}

} // namespace

std::span<const QuestionRow> PlusQuestions() {
    return rows();
}

} // namespace exercise
