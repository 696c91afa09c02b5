// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TwinFilms: the second film of the Steps panel. Beside the panel's film of the half it follows,
// it shows the other half's film of the same command at the same film and frame, so the two
// stores' steps go side by side: step i of one beside step i of the other. A film with fewer
// steps rests on its last frame meanwhile, and the end of one is the end of the other. Hidden
// while the panel follows a document that is no half of a twin.
#pragma once

#include "playback/filming.h"

#include <QHash>
#include <QWidget>

class CDocument;
class QLabel;

namespace playback {
class FilmView;
class StepsPanel;
} // namespace playback

namespace twin {

class TwinFilms : public QWidget {
    Q_OBJECT

public:
    // A companion of `panel`, which owns it.
    static TwinFilms* AddTo(playback::StepsPanel& panel);

    // The panel shows `frame` of film `film` of `doc`'s take.
    void Follow(const CDocument* doc, int film, int frame, int glideMs);

    // For the tests: the other half's film and frame shown (-1: none), and what is said of it.
    int Film() const { return shownFilm_; }
    int Frame() const { return shownFrame_; }
    QString Title() const;
    QString Caption() const;

private:
    explicit TwinFilms(QWidget* parent = nullptr);
    void keep(const playback::Take& take);
    void showPartner(int glideMs);
    // The frame of `film` (frames of its own) beside the panel's frame of a film of `followed`.
    static int besideFrame(int frame, int followedFrames, int frames);

    QHash<const CDocument*, playback::Take> takes_; // the newest of every half
    const CDocument* doc_ = nullptr;
    int film_ = 0;
    int frame_ = 0;
    int shownFilm_ = -1;
    int shownFrame_ = -1;
    QLabel* title_;
    playback::FilmView* view_;
    QLabel* caption_;
};

} // namespace twin
