// CStepsPanel: the dockable "Steps" panel of a main window. It plays the take of the active
// document (the films of its last command: one for a single Insert, Extract, Search or
// double-click delete, a list for a random run) frame by frame: first / back / play-pause /
// forward / last, the previous and next operation of a run, a speed, the caption of the frame,
// the operation's pseudocode with the step's line marked, and the step log (one line a step;
// choosing a line jumps there, the log can be copied).
//
// The panel appears with the first take of its window, unless the user has closed it.
//
// Frames are: 0 the tree before the operation, i the tree after step i. Playing advances one
// frame per tick (Qt timer), the keys gliding between frames (Qt animation), and goes on into
// the next operation of a run. The panel only shows copies: what happens to the documents
// meanwhile cannot touch it, and a command jumps to the end first (FinishPlaying).
#pragma once

#include "platform/cmd_target.h"
#include "playback/filming.h"

#include <QDockWidget>
#include <QHash>
#include <QTimer>

class CDocument;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;

namespace playback {

class CFilmView;

class CStepsPanel : public QDockWidget, public CCmdTarget {
    Q_OBJECT

public:
    static constexpr int TickMs = 1400; // a frame at 1x
    static constexpr int GlideMs = 600; // a key's move at 1x

    explicit CStepsPanel(QWidget* parent = nullptr);

    // The panel shows `doc`'s take (none: empty).
    void Follow(const CDocument* doc);
    // `doc` is closing: its take goes.
    void Forget(const CDocument* doc);
    // Stops playing and shows the end of the take at once.
    void FinishPlaying();
    bool IsPlaying() const { return m_timer.isActive(); }

    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

    // For the tests and the commands: where the panel stands.
    int Film() const { return m_nFilm; }
    int Frame() const { return m_nFrame; }
    int FilmCount() const;
    QString Caption() const;
    QStringList Log() const;
    CFilmView* View() const { return m_pView; }
    // Shows frame `frame` of film `film` of the take (clamped), gliding when asked.
    void Go(int film, int frame, bool glide = false);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Position {
        Take take;
        int film = 0;
        int frame = 0;
    };

    static const CommandEntry<CStepsPanel> kCommands[];     // the playback keys and switches
    static void updateHasFilm(CStepsPanel& p, CCmdUI& ui);  // enabled with a film to show
    static void updateHasFilms(CStepsPanel& p, CCmdUI& ui); // enabled with another film to go to

    void build();
    void onTake(const Take& take);
    void tick();
    void step(int delta);
    void togglePlay();
    void changeFilm(int delta);
    void fillFilm();
    void showFrame(bool glide);
    int frames() const; // of the current film, the "before" frame included
    qreal speed() const;
    const Take* take() const;

    QHash<const CDocument*, Position> m_takes;
    const CDocument* m_pDoc = nullptr;
    int m_nFilm = 0;
    int m_nFrame = 0;
    QTimer m_timer;

    CFilmView* m_pView = nullptr;
    QComboBox* m_pFilms = nullptr;
    QComboBox* m_pSpeed = nullptr;
    QLabel* m_pCaption = nullptr;
    QLabel* m_pCounter = nullptr;
    QListWidget* m_pCode = nullptr;
    QListWidget* m_pLog = nullptr;
    QToolButton* m_pPlay = nullptr;
    QCheckBox* m_pRecord = nullptr;
    bool m_bDismissed = false; // closed by the user: takes do not show it again
};

} // namespace playback
