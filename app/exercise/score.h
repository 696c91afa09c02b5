// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score of the exercises since the program started: answers right and asked, per kind of
// question (exercise/questions.h) and in all. Kept in memory only.
#pragma once

#include "exercise/questions.h"

#include <array>

namespace exercise {

class Score {
public:
    void Note(QuestionKind kind, bool right);
    int Right(QuestionKind kind) const { return tally(kind).right; }
    int Asked(QuestionKind kind) const { return tally(kind).asked; }
    int Right() const;
    int Asked() const;

private:
    struct Tally {
        int right = 0;
        int asked = 0;
    };
    const Tally& tally(QuestionKind kind) const { return tallies_[std::size_t(kind)]; }

    std::array<Tally, QuestionKindCount> tallies_{};
};

} // namespace exercise
