// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the question rows of every form read a film with: its steps by kind, and the answers and
// words they make of them (exercise/questions.h).
#pragma once

#include "exercise/prediction.h"
#include "exercise/questions.h"
#include "playback/operation_film.h"
#include "playback/step_text.h"

#include <algorithm>

namespace exercise {

// The first step of `kind` from step `from` on, or null.
inline const playback::FilmStep* FirstStep(const playback::OperationFilm& film, int kind,
                                           std::size_t from = 0) {
    const auto& steps = film.Steps();
    for (std::size_t i = from; i < steps.size(); ++i)
        if (steps[i].kind == kind) return &steps[i];
    return nullptr;
}

inline int CountSteps(const playback::OperationFilm& film, int kind) {
    return int(std::count_if(film.Steps().begin(), film.Steps().end(),
                             [kind](const playback::FilmStep& s) { return s.kind == kind; }));
}

// The index of `step`, one of `film`'s steps, plus one: where the steps after it begin.
inline std::size_t After(const playback::OperationFilm& film, const playback::FilmStep* step) {
    return std::size_t(step - film.Steps().data()) + 1;
}

// An insertion's placing of its key into a tree that had keys; null for the first key of a
// tree and for a refused insertion.
inline const playback::FilmStep* Placed(const playback::OperationFilm& film) {
    return film.Before().Depth() > 0 ? FirstStep(film, stepPlace) : nullptr;
}

// The key an insertion's first step of `kind` (a split, a copy-up) sends up, after the key
// was placed: the leaf's, since nothing above it overflows before the leaf is repaired.
inline std::optional<Answer> KeyUp(const playback::OperationFilm& film, int kind) {
    const playback::FilmStep* up = Placed(film) ? FirstStep(film, kind) : nullptr;
    if (!up || up->keys[0] < 0) return std::nullopt;
    return Answer{{}, up->keys[0]};
}

// How the leaf that gave up a key was repaired: the first of the three kinds after the film's
// removal (a merge may leave the page above short, whose repair comes after); none when no
// step of them follows. No answer for a film without a removal.
inline std::optional<Answer> LeafRepair(const playback::OperationFilm& film, int borrowLeft,
                                        int borrowRight, int merge) {
    const playback::FilmStep* remove = FirstStep(film, stepRemove);
    if (!remove) return std::nullopt;
    const std::size_t after = After(film, remove);
    const playback::FilmStep* repair = nullptr;
    for (int kind : {borrowLeft, borrowRight, merge})
        if (const playback::FilmStep* s = FirstStep(film, kind, after);
            s && (!repair || s < repair))
            repair = s;
    const Repair how = !repair                      ? Repair::none
                       : repair->kind == borrowLeft ? Repair::borrowLeft
                       : repair->kind == merge      ? Repair::merge
                                                    : Repair::borrowRight;
    return Answer{{}, int(how)};
}

inline Answer YesNo(bool yes) {
    return Answer{{}, yes ? 1 : 0};
}

inline QString SoughtText(const Prediction& p) {
    return playback::KeyText(*p.Film(), p.Sought());
}

// "1 key", "3 keys".
inline QString KeysCount(unsigned count) {
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("key")
                                                             : QStringLiteral("keys"));
}

} // namespace exercise
