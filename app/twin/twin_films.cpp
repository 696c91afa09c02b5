// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twin/twin_films.h"

#include "document/korvel_doc.h"
#include "playback/film_view.h"
#include "playback/step_text.h"
#include "playback/steps_panel.h"
#include "twin/twin.h"
#include "twin/twin_words.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace twin {

namespace {

int framesOf(const playback::OperationFilm& film) {
    return int(film.Steps().size()) + 1; // the tree before, then one a step
}

} // namespace

TwinFilms* TwinFilms::AddTo(playback::StepsPanel& panel) {
    auto* films = new TwinFilms;
    // The callback keeps a bare pointer to the companion, so it may be called only while the
    // companion lives.
    panel.SetCompanion(films, [films](const CDocument* doc, int film, int frame, int glideMs) {
        films->Follow(doc, film, frame, glideMs);
    });
    return films;
}

TwinFilms::TwinFilms(QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), view_(new playback::FilmView),
      caption_(new QLabel(this)) {
    setObjectName(QStringLiteral("twinFilms"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    auto* scroll = new QScrollArea(this);
    // The scroll area takes ownership of the view, which was created without a parent.
    scroll->setWidget(view_);
    scroll->setBackgroundRole(QPalette::Base);
    caption_->setWordWrap(true);
    column->addWidget(title_);
    column->addWidget(scroll, 1);
    column->addWidget(caption_);
    hide();
    // Takes are collected from construction on, even while the widget is hidden, so a partner's
    // film can already be there when Follow first asks for it.
    connect(&playback::FilmHub::Instance(), &playback::FilmHub::takeReady, this, &TwinFilms::keep);
}

QString TwinFilms::Title() const {
    return title_->text();
}

QString TwinFilms::Caption() const {
    return caption_->text();
}

// Only the halves' takes are kept, the newest of each; a half's take goes with its document.
void TwinFilms::keep(const playback::Take& take) {
    if (!Twin::Of(take.doc)) return;
    // Connected only when the document has no take yet; otherwise each new take would add another
    // connection. The lambda uses the pointer as a key alone, since the document is already being
    // destroyed when it runs.
    if (!takes_.contains(take.doc))
        connect(take.doc, &QObject::destroyed, this,
                [this, doc = take.doc] { takes_.remove(doc); });
    takes_.insert(take.doc, take);
    // The other half's take of a command comes after the first half's film started.
    if (Twin* twin = Twin::Of(doc_); twin && twin->Other(doc_) == take.doc) showPartner(0);
}

void TwinFilms::Follow(const CDocument* doc, int film, int frame, int glideMs) {
    // The position is remembered, not just shown, because keep has to show it again when the
    // partner's take arrives later.
    doc_ = doc;
    film_ = film;
    frame_ = frame;
    showPartner(glideMs);
}

int TwinFilms::besideFrame(int frame, int followedFrames, int frames) {
    // The last followed frame jumps to the partner's last, whatever the lengths. With 5 frames
    // followed and 8 beside, frame 3 gives 3 and frame 4 gives 7; with only 3 beside, frames 2, 3
    // and 4 all give 2.
    if (frame >= followedFrames - 1) return frames - 1; // the end beside the end
    return std::min(frame, frames - 1);
}

void TwinFilms::showPartner(int glideMs) {
    Twin* twin = Twin::Of(doc_);
    const CKorvelDoc* other = twin ? twin->Other(doc_) : nullptr;
    setVisible(other != nullptr);
    // Reset before the early returns, so Film and Frame report -1 whenever no film is shown.
    shownFilm_ = shownFrame_ = -1;
    if (!other) return;
    title_->setText(HalfName(*other));
    const auto mine = takes_.constFind(doc_);
    const auto theirs = takes_.constFind(other);
    // The followed half's own take is needed too, for its frame count. An empty partner take must
    // stop here, or the index below would become -1.
    if (mine == takes_.constEnd() || theirs == takes_.constEnd() || theirs->films.isEmpty() ||
        film_ >= mine->films.size()) {
        view_->Clear();
        caption_->setText(tr("No film of this command yet."));
        return;
    }
    // The two takes may hold different numbers of films: when film 2 is followed and the partner
    // has a single film, film 0 is shown.
    shownFilm_ = std::min(film_, int(theirs->films.size()) - 1);
    const playback::FilmPtr& film = theirs->films[shownFilm_];
    shownFrame_ = besideFrame(frame_, framesOf(*mine->films[film_]), framesOf(*film));
    view_->Show(film, shownFrame_, glideMs);
    // Frame 0 has no step, so frame n is captioned by step index n - 1: the last of 5 frames reads
    // "Step 4 of 4" and takes caption 3. The caption is filled in last, so a percent marker inside
    // it is not replaced.
    caption_->setText(shownFrame_ == 0
                          ? tr("%1: the tree before the operation").arg(playback::FilmTitle(*film))
                          : tr("Step %1 of %2: %3")
                                .arg(shownFrame_)
                                .arg(framesOf(*film) - 1)
                                .arg(playback::Caption(*film, shownFrame_ - 1)));
}

} // namespace twin
