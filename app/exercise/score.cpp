// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/score.h"

namespace exercise {

// Keeps a tally for each kind of question, raised as answers are noted, and adds the tallies up
// anew for each total, so no stored sum can disagree.
void Score::Note(QuestionKind kind, bool right) {
    Tally& t = tallies_[std::size_t(kind)];
    ++t.asked;
    if (right) ++t.right;
}

int Score::Right() const {
    int all = 0;
    for (const Tally& t : tallies_)
        all += t.right;
    return all;
}

int Score::Asked() const {
    int all = 0;
    for (const Tally& t : tallies_)
        all += t.asked;
    return all;
}

} // namespace exercise
