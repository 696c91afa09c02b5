// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// LessonWalk: a lesson played from its first operation to its last without a window, each tree
// in a document of its own (korvel-cli lesson run, and the handout of a whole lesson). Every
// operation is handed over right after it played, with its remark and its films: the very
// objects the Steps panel would play, made by the same FilmHub.
#pragma once

#include "lesson/lesson_player.h"
#include "playback/filming.h"

#include <functional>
#include <memory>
#include <vector>

namespace lesson {

// One operation of a walk, valid during the visit.
struct PlayedOperation {
    const Instruction& line;               // the lesson's line
    const QString& remark;                 // its say lines, a line each; may be empty
    const LessonPlayer::Outcome& outcome;  // what it did to the tree
    const playback::Take& take;            // its films in order (none for a locked tree);
                                           // take.unrecorded: operations beyond MaxFilms
};

class LessonWalk : public Stage {
public:
    explicit LessonWalk(Lesson lesson) : player_(std::move(lesson), *this) {}

    // Plays every operation in order, `visit` after each; then makes the tree of any tree line
    // no operation used. False, where it stopped, when a tree could not be made or played (the
    // reason went through the seam).
    bool Run(const std::function<void(const PlayedOperation&)>& visit);

    const LessonPlayer& Player() const { return player_; }
    // The last tree line's document after Run; null before.
    CKorvelDoc* LastTree() const { return player_.Document(player_.Trees() - 1); }

    CKorvelDoc* Open(const TreeSpec& spec) override;

private:
    std::vector<std::unique_ptr<CKorvelDoc>> docs_; // before player_, which refers into them
    LessonPlayer player_;
};

} // namespace lesson
