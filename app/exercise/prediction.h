// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One prediction: the questions the film of one Insert or Extract raises (exercise/questions.h),
// their answers as the film's steps give them, and the student's answers graded one by one in
// the order they are asked. The questions are about the tree before the operation, the film's
// first frame; a key is judged by its value, so a key clicked in any frame counts.
#pragma once

#include "exercise/questions.h"
#include "playback/operation_film.h"

#include <optional>
#include <vector>

namespace exercise {

struct Question {
    const QuestionRow* row = nullptr;
    Answer answer;               // the film's
    std::optional<Answer> given; // the student's, once answered
    bool right = false;
};

class Prediction {
public:
    Prediction() = default;
    // The questions of `film` for `form` (without it, the film's own form); none for a search,
    // a refused insertion or extraction, or the first key of an empty tree.
    explicit Prediction(playback::FilmPtr film);
    Prediction(playback::FilmPtr film, TreeForm form);

    const playback::FilmPtr& Film() const { return film_; }
    const std::vector<Question>& Questions() const { return questions_; }
    bool IsEmpty() const { return questions_.empty(); }
    // The question to answer next; Questions().size() once all are answered.
    int Current() const;
    bool Done() const { return Current() == int(questions_.size()); }
    // Grades `given` as the answer to the current question: whether it was right. Nothing once
    // all are answered.
    bool Give(const Answer& given);
    int Right() const;
    int Answered() const { return Current(); }

    // The pages a page question can be answered with: the leaves of the tree before.
    std::vector<PagePath> LeafChoices() const;
    // Those of `question`: the leaves, or every page of the tree before in pre-order for a
    // question about any page.
    std::vector<PagePath> PageChoices(const Question& question) const;
    // The keys a key question can be answered with, ascending: the keys of the leaf that takes
    // the sought key, and the sought key itself (which may be the one to move up).
    std::vector<int> KeyChoices() const;
    // The operation's key and the leaf the film places it in (or takes a key from).
    int Sought() const;
    std::optional<PagePath> LeafOfStep() const;

private:
    bool same(const Question& q, const Answer& given) const;

    playback::FilmPtr film_;
    std::vector<Question> questions_;
};

} // namespace exercise
