// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lessons: the lesson of a main window. File > Open Lesson... and a .klesson opened any other way
// (the command line, a drop, a later start) read the lesson and open its starting tree in a new
// window; the lesson then plays in the Steps panel, which shows the outline (lesson_outline.h)
// above its film. The main frame asks it for its commands as it asks its other targets.
//
// Playing. Each operation is played by the LessonPlayer on its tree's document, whose window is
// made active so that the Steps panel follows it; its take reaches the panel as any command's
// does. Once the take has played to its end (and stood there a moment) the lesson goes on by
// itself to the next operation, unless a pause line stands between them: then it waits for
// Next. A lesson that begins with a pause waits before its first operation. Previous and a row
// of the outline jump to an operation (the tree replayed from its start) and wait there.
//
// One lesson at a time: opening another ends the one before; its windows stay, as End Lesson
// leaves them.
#pragma once

#include "lesson/lesson_player.h"
#include "platform/cmd_target.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class CDocManager;
class CDocument;
class QMainWindow;

namespace playback {
class StepsPanel;
struct Take;
} // namespace playback

namespace lesson {

class LessonOutline;

class Lessons : public QObject, public CCmdTarget {
    Q_OBJECT

public:
    static constexpr int PollMs = 250; // how often a playing lesson looks at the Steps panel
    static constexpr int HoldPolls = 3; // polls a finished film stands before the next one

    // Shows its outline in `steps` (hidden until a lesson is open); opens trees through `docs`,
    // whose new documents `frame` shows in windows of their own.
    Lessons(QMainWindow& frame, CDocManager& docs, playback::StepsPanel& steps);
    ~Lessons() override;

    // Whether `path` names a lesson (its suffix is .klesson).
    static bool IsLessonFile(const QString& path);
    // Reads the lesson at `path` and plays it. Its starting tree's document; null, after a
    // message, when the lesson cannot be read or has bad lines (all of them told), or its first
    // tree cannot be made.
    CDocument* Open(const QString& path);

    // The lesson's moves (also the commands' and the outline's).
    void Next();
    void Previous();
    void Jump(int operation);
    void End();

    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

    // For the tests: the lesson playing (null: none), its outline, whether it goes on by itself.
    const LessonPlayer* Player() const { return player_.get(); }
    LessonOutline* Outline() const { return outline_; }
    bool IsRunning() const { return running_; }

private:
    class WindowStage;
    static const CommandEntry<Lessons> kCommands[];

    void openChosen();
    bool tellProblems(const QString& path, const std::vector<Problem>& problems,
                      const QString& error);
    void begin();
    void play(int operation, bool runOn);
    void activate(CKorvelDoc* doc);
    CKorvelDoc* followed() const;
    void onTake(const playback::Take& take);
    void poll();
    bool filmPlayed() const;
    void showState();

    QMainWindow& frame_;
    CDocManager& docs_;
    QPointer<playback::StepsPanel> steps_; // the frame's, which may destroy it first
    LessonOutline* outline_;               // the Steps panel's child
    std::unique_ptr<WindowStage> stage_;
    std::unique_ptr<LessonPlayer> player_; // refers to stage_
    QString title_;

    QTimer poll_;
    bool running_ = false;  // goes on by itself after the current operation's film
    bool busy_ = false;     // an operation is being played (a new window's dialog may run)
    bool stopped_ = false;  // the last operation could not be played
    bool awaitingTake_ = false; // the hub is handing over the take of the operation just played
    int filmFrames_ = -1;   // the last film of the operation's take: its last frame; -1 none
    int filmCount_ = 0;     // films in that take
    int held_ = 0;          // polls the finished film has stood
};

} // namespace lesson
