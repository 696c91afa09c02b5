// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// PredictPanel: the dockable "Predict" panel of Predict mode. When the film of an Insert or
// Extract is about to play, the panel takes its questions (exercise/prediction.h) and the film
// waits at its first frame: the panel shows the tree as it was before the operation, asks one
// question at a time and grades each answer at once, marking the picture and listing the answers
// with why the right one is right; after the last one the film plays as the explanation.
//
// Answers: a leaf is clicked in the picture or chosen by its number; a key is clicked in the
// picture or on its button (the new key has a button only); yes and no, and the repairs, are
// buttons, with the keys Y and N, and L, R, M and N (none of these). "Play Now" plays the film
// without the questions left. A new take's questions replace those not yet answered.
#pragma once

#include "exercise/prediction.h"
#include "platform/document.h"
#include "playback/filming.h"

#include <QDockWidget>
#include <QPointer>

class QBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace exercise {

class ModelPicture;

class PredictPanel : public QDockWidget {
    Q_OBJECT

public:
    explicit PredictPanel(QWidget* parent = nullptr);

    // Takes the questions of `take` when it is one film with some: true, and the film is to wait
    // until the panel says the answers are in (answered).
    bool Offer(const playback::Take& take);
    bool IsAsking() const { return asking_; }
    const Prediction& Current() const { return prediction_; }
    // Answers the current question as the widgets do.
    void Give(const Answer& answer);
    // Play Now: the questions left are passed over, uncounted, and the film may play.
    void PlayNow();

    // For the tests: the parts as shown.
    ModelPicture* Picture() const { return picture_; }
    QString QuestionShown() const;
    QStringList AnswersShown() const;
    QList<QPushButton*> ChoiceButtons() const { return buttons_; }

signals:
    // Each answer, graded.
    void graded(exercise::QuestionKind kind, bool right);
    // The questions of `doc`'s take are answered (or passed over): its film may play.
    void answered(const CDocument* doc);
    // The user closed the panel: Predict mode ends, and a film held for it plays.
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    QWidget* buildQuestion(QWidget* body);
    QWidget* buildPictureAndAnswers(QWidget* body);
    void showIdle();
    void showTree();
    void ask();
    void addButton(const QString& text, const Answer& answer);
    void offerChoices(const Question& q);
    void noteAnswer(const Question& q);
    void markAnswer(const Question& q);
    void onKeyClicked(int number);

    Prediction prediction_;
    bool asking_ = false; // the film waits for the answers
    QPointer<const CDocument> doc_;
    QMetaObject::Connection docGone_;
    QLabel* title_ = nullptr;
    QLabel* question_ = nullptr;
    QLabel* hint_ = nullptr;
    QBoxLayout* buttonRow_ = nullptr;
    QList<QPushButton*> buttons_;
    QPushButton* playNow_ = nullptr;
    ModelPicture* picture_ = nullptr;
    QListWidget* answers_ = nullptr;
};

} // namespace exercise
