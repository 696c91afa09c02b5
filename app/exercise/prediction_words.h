// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Predict mode's words, made from the prediction and its film alone: a question as the student
// reads it, an answer in words, a page and a list of keys in words. Why an answer is right is
// its question row's (exercise/questions.h).
#pragma once

#include "exercise/prediction.h"

#include <QString>

#include <span>

namespace exercise {

// "Which leaf receives 25?"
QString QuestionText(const Prediction& prediction, const Question& question);
// "the leaf 20 30", "yes", "25", "borrow from the left".
QString AnswerWords(const Prediction& prediction, const Question& question, const Answer& answer);
// An answer as korvel-cli prints it: a page as its path "[1, 0]", "yes" or "no", a key as text,
// a repair by its name ("borrow-left").
QString AnswerValue(const Prediction& prediction, const Question& question, const Answer& answer);
// The row's explanation of the film's answer.
QString Explanation(const Prediction& prediction, const Question& question);
// "Insert 25: 2 of 3 right."
QString Summary(const Prediction& prediction);

// "the leaf 20 30"; "the root 20 30" for the root; "the page 20 30" for an inner page, of the
// tree before the operation.
QString PageWords(const playback::OperationFilm& film, const PagePath& path);
// "10 20 25": keys by film number.
QString KeysWords(const playback::OperationFilm& film, std::span<const int> keys);

} // namespace exercise
