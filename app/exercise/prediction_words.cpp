// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/prediction_words.h"
#include "exercise/catalogue.h"

#include "exercise/film_model.h"
#include "exercise/model_text.h"
#include "playback/step_text.h"

#include <QStringList>

namespace exercise {

// Turns a prediction's questions, answers and result into text. The form in a question's row
// decides how an answer is read: as a page path, or as a value that is a key, a yes or no, or a
// repair. Pages are looked up in the film's tree before the operation, and AnswerValue hands the
// forms it does not spell itself to AnswerWords.
QString KeysWords(const playback::OperationFilm& film, std::span<const int> keys) {
    QStringList words;
    for (int key : keys)
        words.append(playback::KeyText(film, key));
    return words.join(QLatin1Char(' '));
}

QString PageWords(const playback::OperationFilm& film, const PagePath& path) {
    const playback::FilmPage* page = FilmPageAt(film.Before(), path);
    if (!page) return tr("no page");
    const bool leaf = film.Before().ChildrenOf(page->id).empty();
    // The root test comes first, so the only page of a one-page tree, which has no children
    // either, is called the root and not the leaf.
    const QString what = path.empty() ? tr("the root") : leaf ? tr("the leaf") : tr("the page");
    return page->keys.empty() ? what : what + QLatin1Char(' ') + KeysWords(film, page->keys);
}

QString QuestionText(const Prediction& prediction, const Question& question) {
    return tr(question.row->text).arg(playback::KeyText(*prediction.Film(), prediction.Sought()));
}

QString AnswerWords(const Prediction& prediction, const Question& question, const Answer& answer) {
    const playback::OperationFilm& film = *prediction.Film();
    switch (question.row->form) {
    case AnswerForm::page:
        return PageWords(film, answer.page);
    case AnswerForm::yesNo:
        return answer.value == 1 ? tr("yes") : tr("no");
    case AnswerForm::key:
        return playback::KeyText(film, answer.value);
    case AnswerForm::repair:
        // The value becomes an index into the table of RepairWords, so it must be 0 to 3.
        return RepairWords(Repair(answer.value));
    }
    return QString();
}

QString AnswerValue(const Prediction& prediction, const Question& question, const Answer& answer) {
    switch (question.row->form) {
    case AnswerForm::page:
        return QString::fromStdString(PathJson(answer.page));
    case AnswerForm::repair:
        return QString::fromLatin1(RepairName(Repair(answer.value)));
    case AnswerForm::yesNo:
    case AnswerForm::key:
        // Yes, no and keys read the same in both functions, so these forms leave the switch for
        // AnswerWords.
        break;
    }
    return AnswerWords(prediction, question, answer);
}

QString Explanation(const Prediction& prediction, const Question& question) {
    return question.row->explain(prediction, question);
}

QString Summary(const Prediction& prediction) {
    // The total is the whole list of questions, those not yet answered included.
    return tr("%1: %2 of %3 right.")
        .arg(playback::FilmTitle(*prediction.Film()))
        .arg(prediction.Right())
        .arg(prediction.Questions().size());
}

} // namespace exercise
