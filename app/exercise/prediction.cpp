// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/prediction.h"

#include "exercise/film_model.h"
#include "nodes/nod.h"

#include <algorithm>

namespace exercise {

// Puts questions about one film's operation and marks the answers given. Construction fixes the
// list, each question already holding its right answer; Give() then fills the first open one, so
// answers go in list order, and Current() and Right() are worked out from the list at each call.
// The choices offered come from the tree before the operation. The film is copied here, not moved,
// since the second argument reads it too.
Prediction::Prediction(playback::FilmPtr film)
    : Prediction(film, film ? TreeForm(film->form()) : TreeForm::classic) {}

Prediction::Prediction(playback::FilmPtr film, TreeForm form) : film_(std::move(film)) {
    // The parameter has been moved from, so only film_ may be read from here on. Without a film
    // the list stays empty.
    if (!film_) return;
    for (const QuestionRow& row : QuestionRows(form)) {
        if (row.op != film_->op()) continue;
        // A row whose read() finds no answer in this film asks no question.
        if (std::optional<Answer> answer = row.read(*film_))
            questions_.push_back(Question{&row, *answer, std::nullopt, false});
    }
}

int Prediction::Current() const {
    const auto open = std::find_if(questions_.begin(), questions_.end(),
                                   [](const Question& q) { return !q.given; });
    // With no question open this is the size of the list, which Give() tests before it indexes.
    return int(open - questions_.begin());
}

bool Prediction::same(const Question& q, const Answer& given) const {
    if (q.row->form != AnswerForm::key) return given == q.answer;
    // A key answer is a key number of the film. The keys behind the numbers are compared, so
    // another number with an equal key is right too; a number without a key never is.
    const CNod* want = film_->Key(q.answer.value);
    const CNod* got = film_->Key(given.value);
    return want && got && *want == *got;
}

bool Prediction::Give(const Answer& given) {
    const int current = Current();
    if (current == int(questions_.size())) return false;
    Question& q = questions_[std::size_t(current)];
    q.given = given;
    q.right = same(q, given);
    return q.right;
}

int Prediction::Right() const {
    return int(std::count_if(questions_.begin(), questions_.end(),
                             [](const Question& q) { return q.given && q.right; }));
}

std::vector<PagePath> Prediction::LeafChoices() const {
    std::vector<PagePath> leaves;
    if (!film_) return leaves;
    // The pages listed below point into this model, so it must outlive the loop; the paths are
    // copied out.
    const ModelPage before = ModelOf(film_->Before());
    for (const LevelPage& page : PreOrder(before))
        if (page.page->IsLeaf()) leaves.push_back(page.path);
    return leaves;
}

std::vector<PagePath> Prediction::PageChoices(const Question& question) const {
    if (!question.row->anyPage) return LeafChoices();
    std::vector<PagePath> pages;
    if (!film_) return pages;
    const ModelPage before = ModelOf(film_->Before());
    for (const LevelPage& page : PreOrder(before))
        pages.push_back(page.path);
    return pages;
}

int Prediction::Sought() const {
    return film_ ? film_->sought() : -1;
}

// A min-degree insertion may place the key in the new half of a leaf split on the way down:
// then the leaf is the one its look-up ended in.
std::optional<PagePath> Prediction::LeafOfStep() const {
    if (!film_) return std::nullopt;
    const int kind = film_->op() == TreeOp::insert ? stepPlace : stepRemove;
    for (const playback::FilmStep& step : film_->Steps()) {
        if (step.kind != kind) continue;
        if (std::optional<PagePath> path = PathOf(film_->Before(), step.page)) return path;
        // Only the first such step counts. If its page is not in the tree before, an extraction
        // has no leaf, while an insertion goes on to its stepMissing.
        break;
    }
    if (film_->op() != TreeOp::insert) return std::nullopt;
    for (const playback::FilmStep& step : film_->Steps())
        if (step.kind == stepMissing) return PathOf(film_->Before(), step.page);
    return std::nullopt;
}

std::vector<int> Prediction::KeyChoices() const {
    std::vector<int> keys;
    const std::optional<PagePath> leaf = film_ ? LeafOfStep() : std::nullopt;
    const playback::FilmPage* page = leaf ? FilmPageAt(film_->Before(), *leaf) : nullptr;
    // No film gives no leaf and so no page: past this line film_ is set.
    if (!page) return keys;
    keys.assign(page->keys.begin(), page->keys.end());
    keys.push_back(film_->sought());
    // Sorts the numbers by the keys they stand for. The sought key was added last, so the stable
    // sort leaves it after an equal one: keys 3 and 7 with 5 sought go from 3, 7, 5 to 3, 5, 7.
    std::stable_sort(keys.begin(), keys.end(), [this](int a, int b) {
        const CNod* ka = film_->Key(a);
        const CNod* kb = film_->Key(b);
        return ka && kb && *ka < *kb;
    });
    return keys;
}

} // namespace exercise
