// How operations of the documents become films: CFilmHub, once made, is the documents' operation
// watcher (document/operation_watch.h); it has a CFilming record each watched operation and
// gathers the films of one turn of the event loop (a command, a random run, a double-click)
// into a take for the Steps panel.
//
// A take holds at most MaxFilms films; operations beyond them run unrecorded and are counted.
// Nothing is recorded while playback is switched off or a Statistic run owns the trees.
#pragma once

#include "document/operation_watch.h"
#include "playback/operation_film.h"

#include <QList>
#include <QObject>
#include <memory>

class CDocument;

namespace playback {

using FilmPtr = std::shared_ptr<const COperationFilm>;

struct Take {
    const CDocument* doc = nullptr;
    QList<FilmPtr> films;
    int unrecorded = 0; // operations of the take beyond MaxFilms
};

class CFilmHub : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxFilms = 100;

    static CFilmHub& Instance();

    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }

    // Whether an operation of `doc` starting now is to be recorded. Counts the ones refused for
    // a full take.
    bool Admit(const CDocument* doc);
    // A recorded film of `doc`'s; joins the take of this turn of the event loop.
    void Deliver(const CDocument* doc, std::unique_ptr<COperationFilm> film);

signals:
    // A take is complete: the event loop finished the turn that made it.
    void takeReady(const playback::Take& take);

private:
    CFilmHub(); // installs itself as the documents' operation watcher
    void seal();

    bool m_bEnabled = true;
    bool m_bSealPending = false;
    Take m_take;
};

// Records the operation that runs while it lives, when the hub admits it: it sets a recorder as
// `tree`'s step receiver (unless the tree has one already) and, on leaving scope, clears it and
// delivers the film. `doc` and `tree` must outlive it; `key` is the operation's argument.
class CFilming : public CWatchedOperation {
public:
    CFilming(const CDocument* doc, ZALT& tree, Operation op, const NodZALT& key);
    ~CFilming() override;
    CFilming(const CFilming&) = delete;
    CFilming& operator=(const CFilming&) = delete;

private:
    const CDocument* m_pDoc;
    ZALT& m_tree;
    std::unique_ptr<CFilmRecorder> m_pRecorder; // null: not recording
};

} // namespace playback
