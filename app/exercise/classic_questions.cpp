// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The classic B-tree's questions (both stores): for an insertion, which leaf takes the key,
// whether a page splits, and which key moves up; for an extraction, whether the key is in a
// leaf and how the leaf that gives up a key is repaired. Each answer is read from the film's
// steps; each explanation tells the film's own facts.
#include "exercise/catalogue.h"
#include "exercise/film_model.h"
#include "exercise/prediction.h"
#include "exercise/prediction_words.h"
#include "exercise/question_steps.h"
#include "exercise/questions.h"
#include "playback/step_text.h"

#include <algorithm>
#include <array>

namespace exercise {

namespace {

using playback::FilmStep;
using playback::KeyText;
using playback::OperationFilm;

// --- insertion: a key placed into a tree that had keys -------------------------------------------

std::optional<Answer> leafTaking(const OperationFilm& film) {
    // The placement's page is looked up in the tree before the operation, the one `whyLeaf` words
    // its page from. Without a placement or a path there is no answer. For a page answer the path
    // is what counts, and the value stays at -1.
    const FilmStep* place = Placed(film);
    std::optional<PagePath> path = place ? PathOf(film.Before(), place->page) : std::nullopt;
    if (!path) return std::nullopt;
    return Answer{*path, -1};
}

QString whyLeaf(const Prediction& p, const Question& q) {
    return tr("From the root down, %1 takes the child between the keys around it, "
              "until it reaches %2, where it belongs.")
        .arg(SoughtText(p), PageWords(*p.Film(), q.answer.page));
}

// Any split in the film makes the answer yes. A leaf that overflows but passes a key to a
// neighbour instead gives no, and `whySplit` explains that case separately.
std::optional<Answer> pageSplits(const OperationFilm& film) {
    if (!Placed(film)) return std::nullopt;
    return YesNo(FirstStep(film, stepSplit) != nullptr);
}

// The case is chosen from the film's steps, not from the answer. The overflow test has to come
// first: a leaf with room has no split step either, and would otherwise be described as full.
QString whySplit(const Prediction& p, const Question&) {
    const OperationFilm& film = *p.Film();
    const std::optional<PagePath> leaf = p.LeafOfStep();
    const playback::FilmPage* page = leaf ? FilmPageAt(film.Before(), *leaf) : nullptr;
    // This is the count before the insertion, so the texts add one for the new key. With n = 2 a
    // page may hold 4: a leaf of 3 grows to 4 and stays whole, a leaf of 4 would reach 5 and
    // overflows.
    const int held = page ? int(page->keys.size()) : 0;
    const unsigned full = 2 * film.order();
    // Each `arg` call fills the lowest-numbered markers still open, so the calls must follow the
    // numbering; the call with two strings fills %2 and %3 together.
    if (!FirstStep(film, stepOverflow))
        return tr("The leaf holds %1 %2: with %3 it holds %4, and a page may hold "
                  "2n = %5. Nothing splits.")
            .arg(held)
            .arg(held == 1 ? tr("key") : tr("keys"), SoughtText(p))
            .arg(held + 1)
            .arg(full);
    if (!FirstStep(film, stepSplit))
        return tr("The leaf is full (2n = %1 keys), but a neighbour has room: the "
                  "Cursors store moves a key through the parent into it instead of "
                  "splitting.")
            .arg(full);
    QString words = tr("The leaf already holds 2n = %1 keys: with %2 it holds %3, "
                       "one too many, so it splits in two.")
                        .arg(full)
                        .arg(SoughtText(p))
                        .arg(full + 1);
    // One split is the leaf's own and is already told; only from the second on is the parent
    // mentioned, and the number given includes the leaf.
    if (const int splits = CountSteps(film, stepSplit); splits > 1)
        words += tr(" The key moving up overfills the parent too: %1 pages split.").arg(splits);
    return words;
}

std::optional<Answer> keyMovingUp(const OperationFilm& film) {
    return KeyUp(film, stepSplit);
}

// The wording relies on `KeyChoices` giving the leaf's keys with the new one among them. With n =
// 2 and the keys 10 20 30 40 50, 30 goes up, 10 and 20 stay, and 40 and 50 make the new page.
QString whyKeyUp(const Prediction& p, const Question& q) {
    const OperationFilm& film = *p.Film();
    return tr("The overfull leaf holds %1: the middle key, %2, goes up to the "
              "parent; the keys left of it stay, those right of it make a new page.")
        .arg(KeysWords(film, p.KeyChoices()), KeyText(film, q.answer.value));
}

// --- extraction: a key taken out
// ------------------------------------------------------------------

const FilmStep* removed(const OperationFilm& film) {
    return FirstStep(film, stepRemove);
}

// A film without a removal gives no answer, even if the key was looked up. A page without children
// in the tree before the operation is a leaf; the later steps may change the tree, so they are not
// consulted.
std::optional<Answer> keyInLeaf(const OperationFilm& film) {
    const FilmStep* found = removed(film) ? FirstStep(film, stepFound) : nullptr;
    if (!found) return std::nullopt;
    return YesNo(film.Before().ChildrenOf(found->page).empty());
}

QString whyInLeaf(const Prediction& p, const Question& q) {
    if (q.answer.value == 1)
        return tr("%1 is in a leaf, so it is simply taken out.").arg(SoughtText(p));
    // The replace step's second key is the predecessor that comes up. If the film has no such
    // step, its place in the sentence is left blank.
    const FilmStep* replace = FirstStep(*p.Film(), stepReplace);
    return tr("%1 is in an inner page. Its predecessor %2, the greatest key left of "
              "it, comes up from a leaf to take its place.")
        .arg(SoughtText(p), replace ? KeyText(*p.Film(), replace->keys[1]) : QString());
}

std::optional<Answer> leafRepair(const OperationFilm& film) {
    return LeafRepair(film, stepBorrowLeft, stepBorrowRight, stepMerge);
}

QString whyRepair(const Prediction& p, const Question& q) {
    const OperationFilm& film = *p.Film();
    const std::optional<PagePath> leaf = p.LeafOfStep();
    // An empty path means the root, which is exempt from the minimum of n keys. It must be handled
    // before the switch: a root leaf left with 1 key at n = 2 needs no repair, yet the last
    // sentence would claim it keeps at least 2.
    if (leaf && leaf->empty())
        return tr("The leaf is the root, which may hold as few as one key: nothing "
                  "to repair.");
    const FilmStep* remove = removed(film);
    const unsigned kept = remove ? remove->size : 0;
    const unsigned n = film.order();
    const QString keeps =
        tr("The leaf keeps %1 %2, ").arg(kept).arg(kept == 1 ? tr("key") : tr("keys"));
    const QString fewer = tr("fewer than n = %1. ").arg(n);
    // The answer's value is a `Repair` stored as a number. With n = 2, a leaf left with 1 key
    // takes one of the first three cases, while one left with 2 falls out through `none` to the
    // closing sentence.
    switch (Repair(q.answer.value)) {
    case Repair::borrowLeft:
        return keeps + fewer +
               tr("Its left neighbour has a key to spare: that key goes up and the "
                  "separator comes down into the leaf.");
    case Repair::borrowRight:
        return keeps + fewer +
               tr("Its left neighbour has none to spare, or there is none; its right "
                  "neighbour has: that key goes up and the separator comes down into "
                  "the leaf.");
    case Repair::merge:
        return keeps + fewer +
               tr("No neighbour has a key to spare: the leaf and a neighbour become "
                  "one page, the separator coming down between them.");
    case Repair::none:
        break;
    }
    return keeps + tr("at least n = %1: nothing to repair.").arg(n);
}

// Each row pairs a question with the function that reads its answer and the one that explains it,
// so the two must agree on what the answer's value means. The macro only marks the text for
// translation, and its context must match the one `tr` uses.
constexpr std::array kRows{
    QuestionRow{QuestionKind::leaf, TreeOp::insert, AnswerForm::page,
                QT_TRANSLATE_NOOP("exercise", "Which leaf receives %1?"), &leafTaking, &whyLeaf},
    QuestionRow{QuestionKind::split, TreeOp::insert, AnswerForm::yesNo,
                QT_TRANSLATE_NOOP("exercise", "Will a page split when %1 goes in?"), &pageSplits,
                &whySplit},
    QuestionRow{QuestionKind::keyUp, TreeOp::insert, AnswerForm::key,
                QT_TRANSLATE_NOOP("exercise", "A page splits when %1 goes in. Which key moves up?"),
                &keyMovingUp, &whyKeyUp},
    QuestionRow{QuestionKind::inLeaf, TreeOp::extract, AnswerForm::yesNo,
                QT_TRANSLATE_NOOP("exercise", "Is %1 in a leaf?"), &keyInLeaf, &whyInLeaf},
    QuestionRow{QuestionKind::repair, TreeOp::extract, AnswerForm::repair,
                QT_TRANSLATE_NOOP(
                    "exercise",
                    "When %1 is taken out, the leaf that gives up a key: does it borrow from the "
                    "left, borrow from the right, merge, or none of these?"),
                &leafRepair, &whyRepair},
};

} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const QuestionRow> ClassicQuestions() {
    return kRows;
}

} // namespace exercise
