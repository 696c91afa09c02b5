// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/window/exercises.h"

#include "command_ids.h"
#include "exercise/window/fault_window.h"
#include "exercise/window/predict_panel.h"
#include "exercise/window/score_panel.h"
#include "playback/filming.h"
#include "playback/steps_panel.h"

#include <QMainWindow>

namespace exercise {

Exercises::Exercises(QMainWindow& frame, playback::StepsPanel& steps)
    : QObject(&frame), frame_(frame), steps_(&steps), predict_(new PredictPanel(&frame)),
      scorePanel_(new ScorePanel(score_, &frame)) {
    // The question beside the film it holds; the score with the other panels on the right.
    frame.addDockWidget(Qt::BottomDockWidgetArea, predict_);
    frame.splitDockWidget(predict_, &steps, Qt::Horizontal);
    frame.addDockWidget(Qt::RightDockWidgetArea, scorePanel_);
    predict_->hide();
    scorePanel_->hide();
    connect(predict_, &PredictPanel::graded, this, &Exercises::note);
    connect(predict_, &PredictPanel::closed, this, [this] { setPredicting(false); });
    connect(predict_, &PredictPanel::answered, this, [this](const CDocument* doc) {
        if (steps_) steps_->Release(doc);
    });
    steps.SetHold(
        [this](const playback::Take& take) { return predicting_ && predict_->Offer(take); });
}

Exercises::~Exercises() {
    if (steps_) steps_->SetHold({});
}

FaultWindow* Exercises::Fault() {
    if (!fault_) {
        fault_ = new FaultWindow(&frame_);
        connect(fault_, &FaultWindow::graded, this, &Exercises::note);
    }
    return fault_;
}

void Exercises::note(QuestionKind kind, bool right) {
    score_.Note(kind, right);
    scorePanel_->Refresh();
}

// Predict mode needs films: switching it on switches playback on.
void Exercises::setPredicting(bool on) {
    predicting_ = on;
    if (!on) predict_->PlayNow(); // a film held for its questions plays
    if (on && steps_ && !playback::FilmHub::Instance().IsEnabled())
        steps_->OnCmdMsg(cmd::ID_PLAYBACK_RECORD);
    predict_->setVisible(on);
    if (!on) return;
    scorePanel_->show();
    predict_->raise();
    if (!predictSized_ && !predict_->isFloating()) {
        // As the Steps panel does: two fifths of the window's height for the bottom panels, and
        // half their width for the questions beside the film.
        predictSized_ = true;
        frame_.resizeDocks({predict_}, {frame_.height() * 2 / 5}, Qt::Vertical);
        if (steps_ && steps_->isVisible())
            frame_.resizeDocks({predict_, steps_.data()},
                               {frame_.width() / 2, frame_.width() - frame_.width() / 2},
                               Qt::Horizontal);
    }
}

const CommandEntry<Exercises> Exercises::kCommands[] = {
    {cmd::ID_EXERCISE_PREDICT, [](Exercises& e) { e.setPredicting(!e.predicting_); },
     [](Exercises& e, CCmdUI& ui) { ui.SetCheck(e.predicting_); }},
    {cmd::ID_EXERCISE_FIND_FAULT,
     [](Exercises& e) {
         FaultWindow* w = e.Fault();
         w->show();
         w->raise();
         w->activateWindow();
     }},
    {cmd::ID_EXERCISE_SCORE,
     [](Exercises& e) { e.scorePanel_->setVisible(!e.scorePanel_->isVisible()); },
     [](Exercises& e, CCmdUI& ui) { ui.SetCheck(e.scorePanel_->isVisibleTo(&e.frame_)); }},
};

bool Exercises::OnCmdMsg(int id) {
    return RunCommand<Exercises>(*this, kCommands, id);
}

bool Exercises::OnUpdateCmdUI(CCmdUI& ui) {
    return UpdateCommand<Exercises>(*this, kCommands, ui);
}

} // namespace exercise
