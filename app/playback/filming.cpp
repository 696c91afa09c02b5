// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/filming.h"

#include "document/korvel_doc.h"
#include "history/tree_history.h"
#include "platform/run_flags.h"

#include <QTimer>

namespace playback {

namespace {

// The current point of `doc`'s history; -1 for a document without one.
int PointOf(const CDocument* doc) {
    const auto* korvel = qobject_cast<const CKorvelDoc*>(doc);
    return korvel ? int(korvel->History().Current()) : -1;
}

} // namespace

FilmHub& FilmHub::Instance() {
    static FilmHub hub;
    return hub;
}

FilmHub::FilmHub() {
    OperationWatch::SetWatcher([](const CDocument* doc, ZALT& tree, TreeOp op,
                                   const NodZALT& key) -> std::unique_ptr<WatchedOperation> {
        return std::make_unique<Filming>(doc, tree, op, key);
    });
}

std::shared_ptr<TreeMirror>* FilmHub::MirrorOf(const CDocument* doc) {
    if (doc && !mirrors_.contains(doc))
        connect(doc, &QObject::destroyed, this, [this, doc] {
            mirrors_.remove(doc);
            if (take_.doc != doc) return;
            take_ = Take{}; // a take of a document gone plays nowhere, and is sealed by nobody
            pointBefore_ = -1;
        });
    return &mirrors_[doc];
}

bool FilmHub::Admit(const CDocument* doc) {
    // From a Statistic run's Start until its trees are restored they are the run's.
    if (!enabled_ || RunOwnsTrees()) return false;
    if (take_.doc == doc && take_.films.size() >= MaxFilms) {
        ++take_.unrecorded;
        return false;
    }
    return true;
}

void FilmHub::Deliver(const CDocument* doc, std::unique_ptr<OperationFilm> film) {
    if (!film || film->Steps().empty()) return; // the tree refused before doing anything
    if (take_.doc != doc && !take_.films.isEmpty()) seal();
    if (take_.films.isEmpty()) pointBefore_ = PointOf(doc); // the command commits after its films
    take_.doc = doc;
    take_.films.append(FilmPtr(std::move(film)));
    if (!sealPending_) {
        sealPending_ = true;
        QTimer::singleShot(0, this, [this] { seal(); });
    }
}

void FilmHub::NoteReplayed(const CDocument* doc, unsigned change) {
    if (take_.doc == doc && !take_.films.isEmpty()) {
        take_.historyChange = int(change);
        pointBefore_ = -1;
    }
}

// A command that changed the tree has made the history's newest step by now.
void FilmHub::seal() {
    sealPending_ = false;
    if (take_.films.isEmpty()) return;
    Take take = take_;
    if (pointBefore_ >= 0 && PointOf(take.doc) == pointBefore_ + 1) take.historyChange = pointBefore_;
    take_ = Take{};
    pointBefore_ = -1;
    emit takeReady(take);
}

Filming::Filming(const CDocument* doc, ZALT& tree, TreeOp op, const NodZALT& key)
    : doc_(doc), tree_(tree) {
    if (tree.GetStepSink() != nullptr || !FilmHub::Instance().Admit(doc)) return;
    recorder_ =
        std::make_unique<FilmRecorder>(op, tree, key, FilmHub::Instance().MirrorOf(doc));
    tree.SetStepSink(recorder_.get());
}

Filming::~Filming() {
    if (!recorder_) return;
    if (tree_.GetStepSink() == recorder_.get()) tree_.SetStepSink(nullptr);
    FilmHub::Instance().Deliver(doc_, recorder_->Take());
}

} // namespace playback
