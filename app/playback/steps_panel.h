// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// StepsPanel: the dockable "Steps" panel of a main window. It plays the take of the active
// document (the films of its last command: one for a single Insert, Extract, Search or
// double-click delete, a list for a random run) frame by frame: first / back / play-pause /
// forward / last, the previous and next operation of a run, a speed, the caption of the frame,
// the operation's pseudocode with the step's line marked, and the step log (one line a step;
// choosing a line jumps there, the log can be copied).
//
// The panel appears with the first take of its window, unless the user has closed it.
//
// Frames are: 0 the tree before the operation, i the tree after step i. Playing moves one frame
// per tick (Qt timer), the keys gliding between frames (Qt animation), and goes on into the next
// operation of a run. The panel only shows copies: what happens to the documents meanwhile cannot
// touch it, and a command jumps to the end first (FinishPlaying). When the document's history
// goes back past the step the take made (Undo), the panel says the take was undone, until the
// history comes forward to it again.
//
// "Step" is the engine's: the panel's own ways through a film are moves.
#pragma once

#include "platform/cmd_target.h"
#include "playback/filming.h"
#include "view/display_settings.h"

#include <QDockWidget>
#include <QFont>
#include <QHash>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

class CDocument;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QListWidget;
class QSplitter;
class QToolButton;

namespace playback {

class FilmLegend;
class FilmView;

class StepsPanel : public QDockWidget, public CCmdTarget {
    Q_OBJECT

public:
    static constexpr int TickMs = 1400; // a frame at 1x
    static constexpr int GlideMs = 600; // a key's move at 1x

    explicit StepsPanel(QWidget* parent = nullptr);

    // The panel shows `doc`'s take (none: empty).
    void Follow(const CDocument* doc);
    // `doc` is closing: its take goes.
    void Forget(const CDocument* doc);
    // Stops playing and shows the end of the take at once.
    void FinishPlaying();
    // Predict mode's hook: `hold` is asked about each take of the followed document as it is
    // about to play; when it answers true the take is kept aside, neither shown nor played (its
    // steps would tell the answers), until Release.
    void SetHold(std::function<bool(const Take&)> hold) { hold_ = std::move(hold); }
    // The take held for `doc` plays from its first frame, the panel shown when it follows `doc`.
    void Release(const CDocument* doc);
    // A twin's hook: `companion` stands beside the film, and `follow` is told of every frame the
    // panel shows: the document it follows (null: none), the film, the frame and the glide (ms).
    using FrameFollower =
        std::function<void(const CDocument* doc, int film, int frame, int glideMs)>;
    void SetCompanion(QWidget* companion, FrameFollower follow);
    bool IsPlaying() const { return timer_.isActive(); }
    // A widget of the caller's shown above the caption and the film (the lesson outline); the
    // panel takes it as its child.
    void SetOutline(QWidget* outline);
    // The display settings of the active document's view: the film follows them.
    void FollowSettings(const DisplaySettings& settings);
    // In front of a class: the caption, the legend and the words in a large face.
    void SetPresenting(bool presenting);
    bool IsPresenting() const { return presenting_; }

    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

    // For the tests and the commands: where the panel stands.
    int Film() const { return film_; }
    int Frame() const { return frame_; }
    int FilmCount() const;
    QString Caption() const;
    QStringList Log() const;
    QStringList Code() const; // the pseudocode as shown, the current line marked
    // What the panel says of the take beyond its frames (it was undone); empty: nothing.
    QString Note() const;
    // What the panel says of the operations the take left unrecorded; empty: none.
    QString LeftOut() const;
    FilmLegend* Legend() const { return legend_; }
    QString SpeedText() const; // "1x"
    FilmView* View() const { return view_; }
    // Shows frame `frame` of film `film` of the take (clamped), gliding when asked.
    void Go(int film, int frame, bool glide = false);

signals:
    // A frame is shown: `film` of `doc`'s take (null for none), frame `frame` (0: the tree
    // before the operation, i: after step i).
    void frameShown(const CDocument* doc, const playback::OperationFilm* film, int frame);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override; // the film's pane resized

private:
    struct Position {
        Take take;
        int film = 0;
        int frame = 0;
    };

    static const CommandEntry<StepsPanel> kCommands[];     // the playback keys and switches
    static void updateHasFilm(StepsPanel& p, CCmdUI& ui);  // enabled with a film to show
    static void updateHasFilms(StepsPanel& p, CCmdUI& ui); // enabled with another film to go to
    static void updateFaster(StepsPanel& p, CCmdUI& ui);
    static void updateSlower(StepsPanel& p, CCmdUI& ui);

    // The panel's parts, top to bottom.
    void build();
    QLayout* buildControls(QWidget* body);
    QWidget* buildRecordSwitch(QWidget* body);
    QWidget* buildFilmChooser(QWidget* body);
    QWidget* buildSpeedChooser(QWidget* body);
    QLabel* buildCaption(QWidget* body);
    QLabel* buildNote(QWidget* body, const char* name);
    QWidget* buildFilmAndWords(QWidget* body);
    QListWidget* buildCode(QWidget* parent);
    QListWidget* buildLog(QWidget* parent);

    void onTake(const Take& take);
    void play(const Take& take);
    void watchHistory(const CDocument* doc);
    void tick();
    void moveBy(int by); // frames, on into the next or previous film at either end
    void togglePlay();
    void changeSpeed(int delta); // by places of the speed box
    void changeFilm(int delta);
    void fillFilm();
    void showFrame(bool glide); // the film's frame, then the companion's
    void showFilmFrame(bool glide);
    void showCode(const OperationFilm& film);
    void showNote();
    int frames() const; // of the current film, the "before" frame included
    qreal speed() const;
    const Take* take() const;
    bool undone() const; // the history went back past the take's step

    QHash<const CDocument*, Position> takes_;
    QHash<const CDocument*, QMetaObject::Connection> historyWatch_; // of the documents with takes
    const CDocument* doc_ = nullptr;
    int film_ = 0;
    int frame_ = 0;
    QTimer timer_;

    FilmView* view_ = nullptr;
    QComboBox* films_ = nullptr;
    QComboBox* speed_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* leftOut_ = nullptr;
    FilmLegend* legend_ = nullptr;
    QFont captionFont_; // as built, before a presentation enlarges it
    std::array<QFont, 2> wordsFonts_; // the pseudocode's and the log's before a presentation
    bool presenting_ = false;
    QLabel* counter_ = nullptr;
    QListWidget* code_ = nullptr;
    QListWidget* log_ = nullptr;
    QToolButton* play_ = nullptr;
    QCheckBox* record_ = nullptr;
    bool dismissed_ = false; // closed by the user: takes do not show it again
    std::function<bool(const Take&)> hold_;
    std::optional<Take> held_; // the take Predict mode holds, of one document
    QSplitter* filmSplit_ = nullptr; // the film, then the words; a companion goes between
    FrameFollower follow_;           // see SetCompanion
};

} // namespace playback
