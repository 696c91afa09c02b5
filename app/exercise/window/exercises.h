// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercises: the Exercise menu's commands and what they show in a main window: Predict mode
// (a switch: the Predict panel takes the questions of each film before the Steps panel plays
// it), the Find the Fault window, and the Score panel that counts every answer since the
// program started. The main frame asks it for its commands as it asks its other targets.
//
// The Steps panel's hold (playback/steps_panel.h) is where Predict mode meets the films: while
// the mode is on, each take of one Insert or Extract with questions waits at its first frame
// until the Predict panel has its answers.
#pragma once

#include "exercise/score.h"
#include "platform/cmd_target.h"

#include <QObject>
#include <QPointer>

class QMainWindow;

namespace playback {
class StepsPanel;
} // namespace playback

namespace exercise {

class FaultWindow;
class PredictPanel;
class ScorePanel;

class Exercises : public QObject, public CCmdTarget {
    Q_OBJECT

public:
    // Adds the Predict and Score panels to `frame` (hidden) and holds `steps`' takes while
    // Predict mode is on.
    Exercises(QMainWindow& frame, playback::StepsPanel& steps);
    ~Exercises() override;

    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

    bool IsPredicting() const { return predicting_; }
    PredictPanel* Predict() const { return predict_; }
    ScorePanel* ScoreDock() const { return scorePanel_; }
    FaultWindow* Fault(); // made at its first use
    const Score& Tally() const { return score_; }

private:
    static const CommandEntry<Exercises> kCommands[];
    void setPredicting(bool on);
    void note(QuestionKind kind, bool right);

    QMainWindow& frame_;
    QPointer<playback::StepsPanel> steps_; // the frame's, which may destroy it first
    Score score_;
    bool predicting_ = false;
    bool predictSized_ = false; // the Predict panel got its first height
    PredictPanel* predict_;
    ScorePanel* scorePanel_;
    FaultWindow* fault_ = nullptr;
};

} // namespace exercise
