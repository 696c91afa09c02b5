// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How operations of the documents become films: FilmHub, once made, is the documents' operation
// watcher (document/operation_watch.h); it has a Filming record each watched operation and
// gathers the films of one turn of the event loop (a command, a random run, a double-click)
// into a take for the Steps panel.
//
// A take holds at most MaxFilms films; operations beyond them run unrecorded and are counted.
// Nothing is recorded while playback is switched off or a Statistic run owns the trees.
//
// The hub keeps each document's tree mirror from one film to the next, so that a film costs
// what its operation changed; a document's mirror goes with the document. A mirror whose tree
// changed unwatched (playback off, Undo, a Statistic run) is read again by the next film.
#pragma once

#include "document/operation_watch.h"
#include "playback/operation_film.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <memory>

class CDocument;

namespace playback {

struct Take {
    const CDocument* doc = nullptr;
    QList<FilmPtr> films;
    int unrecorded = 0; // operations of the take beyond MaxFilms
    // The change of the document's history that the take's operations made (a command that
    // changed the tree) or replayed (Replay Film); -1 for none (a search, a refusal).
    int historyChange = -1;
};

class FilmHub : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxFilms = 1000;

    static FilmHub& Instance();

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Whether an operation of `doc` starting now is to be recorded. Counts the ones refused for
    // a full take.
    bool Admit(const CDocument* doc);
    // A recorded film of `doc`'s; joins the take of this turn of the event loop.
    void Deliver(const CDocument* doc, std::unique_ptr<OperationFilm> film);
    // The films `doc` has just delivered are those of its history change `change`, taken again.
    void NoteReplayed(const CDocument* doc, unsigned change);
    // Hands the take gathered so far to takeReady now rather than when the turn of the event
    // loop ends: for a caller that makes several takes in one turn (a lesson played windowless).
    void SealNow() { seal(); }
    // Where `doc`'s tree mirror is kept between its films (FilmRecorder).
    std::shared_ptr<TreeMirror>* MirrorOf(const CDocument* doc);

signals:
    // A take is complete: the event loop finished the turn that made it.
    void takeReady(const playback::Take& take);

private:
    FilmHub(); // installs itself as the documents' operation watcher
    void seal();

    bool enabled_ = true;
    bool sealPending_ = false;
    Take take_;
    int pointBefore_ = -1; // where the take's document stood in its history at its first film
    QHash<const CDocument*, std::shared_ptr<TreeMirror>> mirrors_;
};

// Records the operation that runs while it lives, when the hub admits it: it sets a recorder as
// `tree`'s step receiver (unless the tree has one already) and, on leaving scope, clears it and
// delivers the film. `doc` and `tree` must outlive it; `key` is the operation's argument.
class Filming : public WatchedOperation {
public:
    Filming(const CDocument* doc, ZALT& tree, TreeOp op, const NodZALT& key);
    ~Filming() override;
    Filming(const Filming&) = delete;
    Filming& operator=(const Filming&) = delete;

private:
    const CDocument* doc_;
    ZALT& tree_;
    std::unique_ptr<FilmRecorder> recorder_; // null: not recording
};

} // namespace playback
