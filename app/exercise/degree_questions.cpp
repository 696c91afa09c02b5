// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The minimum-degree tree's questions: for an insertion, which leaf the key falls into, whether
// a full page splits on the way down, which full page splits first and, when that is the leaf,
// which key moves up; for an extraction, whether the key is in a leaf and whether a page is
// topped up on the way down. A full page holds 2t - 1 keys, a minimal one t - 1; the film's
// order is t. Each answer is read from the film's steps: the descent looks the key up first
// (visit, then found or missing) on the tree before the operation, and reports its repairs
// afterwards (split-down, top-up).
#include "exercise/catalogue.h"
#include "exercise/film_model.h"
#include "exercise/prediction_words.h"
#include "exercise/question_steps.h"

#include <array>

namespace exercise {

namespace {

using playback::FilmStep;
using playback::KeyText;
using playback::OperationFilm;

// The leaf the look-up ended in, in the tree before: where the key falls (a split on the way
// down may give it one of that leaf's halves).
std::optional<PagePath> fallsInto(const OperationFilm& film) {
    if (film.Before().Depth() == 0 || !FirstStep(film, stepPlace)) return std::nullopt;
    const FilmStep* missing = FirstStep(film, stepMissing);
    return missing ? PathOf(film.Before(), missing->page) : std::nullopt;
}

std::optional<Answer> leafTaking(const OperationFilm& film) {
    const std::optional<PagePath> path = fallsInto(film);
    if (!path) return std::nullopt;
    return Answer{*path, -1};
}

QString whyLeaf(const Prediction& p, const Question& q) {
    QString words = tr("From the root down, %1 takes the child between the keys "
                       "around it, until it reaches %2, where it belongs.")
                        .arg(SoughtText(p), PageWords(*p.Film(), q.answer.page));
    if (FirstStep(*p.Film(), stepSplitDown))
        words += tr(" Full pages on the way split before the descent enters them, "
                    "so the key goes into that leaf or into one of its halves.");
    return words;
}

std::optional<Answer> fullPageSplits(const OperationFilm& film) {
    if (!fallsInto(film)) return std::nullopt;
    return YesNo(FirstStep(film, stepSplitDown) != nullptr);
}

QString whySplit(const Prediction& p, const Question& q) {
    const OperationFilm& film = *p.Film();
    const unsigned full = 2 * film.order() - 1;
    if (q.answer.value == 0)
        return tr("No page on the way from the root to the leaf holds 2t-1 = %1 "
                  "keys: none is full, so nothing splits and %2 goes into its leaf.")
            .arg(full)
            .arg(SoughtText(p));
    QString words = tr("A page on the way down holds 2t-1 = %1 keys, as many as a "
                       "page may: it is split before the descent enters it, even if "
                       "the key would not overfill it.")
                        .arg(full);
    if (const int splits = CountSteps(film, stepSplitDown); splits > 1)
        words += tr(" %1 full pages lie on the way: each splits in turn.").arg(splits);
    return words;
}

// The split-down's page is the left half, the page itself before the split.
std::optional<Answer> firstFullPage(const OperationFilm& film) {
    const FilmStep* split = fallsInto(film) ? FirstStep(film, stepSplitDown) : nullptr;
    const std::optional<PagePath> path = split ? PathOf(film.Before(), split->page) : std::nullopt;
    if (!path) return std::nullopt;
    return Answer{*path, -1};
}

QString whyFirstFull(const Prediction& p, const Question& q) {
    const OperationFilm& film = *p.Film();
    return tr("Going down from the root towards %1, %2 is the first page that holds "
              "2t-1 = %3 keys: it splits before the descent enters it, its middle key "
              "moving up to its parent%4.")
        .arg(SoughtText(p), PageWords(film, q.answer.page))
        .arg(2 * film.order() - 1)
        .arg(q.answer.page.empty() ? tr(", a new root") : QString());
}

// Asked when the first page to split is the leaf itself, so that its keys are the choices.
std::optional<Answer> keyMovingUp(const OperationFilm& film) {
    const FilmStep* split = FirstStep(film, stepSplitDown);
    const FilmStep* missing = FirstStep(film, stepMissing);
    if (!fallsInto(film) || !split || !missing || split->page != missing->page ||
        split->keys[0] < 0)
        return std::nullopt;
    return Answer{{}, split->keys[0]};
}

QString whyKeyUp(const Prediction& p, const Question& q) {
    const OperationFilm& film = *p.Film();
    const std::optional<PagePath> leaf = fallsInto(film);
    const playback::FilmPage* page = leaf ? FilmPageAt(film.Before(), *leaf) : nullptr;
    return tr("The leaf is full before %1 goes in: it holds %2. Its middle key, %3, "
              "moves up to the parent; the keys left of it stay, those right of it "
              "make a new page, and only then does %1 go into one of the halves.")
        .arg(SoughtText(p), page ? KeysWords(film, page->keys) : QString(),
             KeyText(film, q.answer.value));
}

// --- extraction
// -----------------------------------------------------------------------------------

std::optional<Answer> keyInLeaf(const OperationFilm& film) {
    const FilmStep* found = FirstStep(film, stepRemove) ? FirstStep(film, stepFound) : nullptr;
    if (!found) return std::nullopt;
    return YesNo(film.Before().ChildrenOf(found->page).empty());
}

QString whyInLeaf(const Prediction& p, const Question& q) {
    if (q.answer.value == 1)
        return tr("%1 is in a leaf: the descent reaches it and takes it out there.")
            .arg(SoughtText(p));
    const OperationFilm& film = *p.Film();
    if (const FilmStep* s = FirstStep(film, stepReplace))
        return tr("%1 is in an inner page. The child left of it holds t keys or "
                  "more, so its predecessor %2 takes its place.")
            .arg(SoughtText(p), KeyText(film, s->keys[1]));
    if (const FilmStep* s = FirstStep(film, stepSuccessor))
        return tr("%1 is in an inner page. The child right of it holds t keys or "
                  "more, so its successor %2 takes its place.")
            .arg(SoughtText(p), KeyText(film, s->keys[1]));
    return tr("%1 is in an inner page whose children around it hold t-1 = %2 each: "
              "they merge, %1 coming down into the merged page, and it is taken out "
              "further down.")
        .arg(SoughtText(p), KeysCount(film.order() - 1));
}

std::optional<Answer> pageToppedUp(const OperationFilm& film) {
    if (!FirstStep(film, stepRemove)) return std::nullopt;
    return YesNo(FirstStep(film, stepTopUp) != nullptr);
}

QString whyTopUp(const Prediction& p, const Question& q) {
    const OperationFilm& film = *p.Film();
    const QString least = KeysCount(film.order() - 1);
    if (q.answer.value == 0)
        return tr("No child the descent enters holds as few as t-1 = %1: each can "
                  "give up a key, so nothing is topped up.")
            .arg(least);
    const FilmStep* topUp = FirstStep(film, stepTopUp);
    const std::size_t from = After(film, topUp);
    const FilmStep* borrow = FirstStep(film, stepBorrowLeft, from);
    if (const FilmStep* right = FirstStep(film, stepBorrowRight, from);
        right && (!borrow || right < borrow))
        borrow = right;
    const FilmStep* merge = FirstStep(film, stepMerge, from);
    const bool borrowed = borrow && (!merge || borrow < merge);
    return tr("A child on the way down holds t-1 = %1, the fewest a page may hold: "
              "before the descent enters it, it %2.")
        .arg(least, borrowed ? tr("takes a key from a sibling through the parent")
                             : tr("merges with a sibling, a key of the parent "
                                  "coming down between them"));
}

constexpr std::array kRows{
    QuestionRow{QuestionKind::leaf, TreeOp::insert, AnswerForm::page,
                QT_TRANSLATE_NOOP("exercise", "Which leaf receives %1?"), &leafTaking, &whyLeaf},
    QuestionRow{
        QuestionKind::split, TreeOp::insert, AnswerForm::yesNo,
        QT_TRANSLATE_NOOP("exercise", "Will a full page split on the way down when %1 goes in?"),
        &fullPageSplits, &whySplit},
    QuestionRow{
        QuestionKind::splitFirst, TreeOp::insert, AnswerForm::page,
        QT_TRANSLATE_NOOP("exercise", "Which full page splits first on the way down to %1?"),
        &firstFullPage, &whyFirstFull, true},
    QuestionRow{
        QuestionKind::keyUp, TreeOp::insert, AnswerForm::key,
        QT_TRANSLATE_NOOP("exercise", "The leaf splits before %1 goes in. Which key moves up?"),
        &keyMovingUp, &whyKeyUp},
    QuestionRow{QuestionKind::inLeaf, TreeOp::extract, AnswerForm::yesNo,
                QT_TRANSLATE_NOOP("exercise", "Is %1 in a leaf?"), &keyInLeaf, &whyInLeaf},
    QuestionRow{QuestionKind::topUp, TreeOp::extract, AnswerForm::yesNo,
                QT_TRANSLATE_NOOP("exercise", "Will a page be topped up on the way down to %1?"),
                &pageToppedUp, &whyTopUp},
};

} // namespace

std::span<const QuestionRow> DegreeQuestions() {
    return kRows;
}

} // namespace exercise
