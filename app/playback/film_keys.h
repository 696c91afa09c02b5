// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FilmKeys: the copies of a tree's keys that films show, by number. One set per tree mirror,
// shared by the mirror and every film made from it, so that consecutive films share one copy of
// each key and a copy lives as long as the last film that may show it: after the key left the
// tree, after the tree's document closed.
//
// Copies are only ever added: a number, once given, names the same copy for as long as the set
// lives, and a film reads only copies made before it ended. Used on one thread.
#pragma once

#include <zalt.h>

#include <deque>
#include <memory>
#include <span>

class CNod;

namespace playback {

class FilmKeys {
public:
    FilmKeys() = default;
    FilmKeys(const FilmKeys&) = delete;
    FilmKeys& operator=(const FilmKeys&) = delete;

    // A copy of `key` (its own Clone): its number, -1 when no copy can be had.
    int Copy(const NodZALT& key) {
        NodZALT* made = key.Clone();
        if (!made) return -1;
        copies_.emplace_back(made);
        return Count() - 1;
    }
    // Copy `number` as the engine knows it; null for -1 or a number not given.
    const NodZALT* Engine(int number) const {
        return number >= 0 && number < Count() ? copies_[std::size_t(number)].get() : nullptr;
    }
    // Copy `number`, a Korvel key; null for -1 or a number not given.
    const CNod* Key(int number) const;
    int Count() const { return int(copies_.size()); }
    // Keeps only the copies `numbers` names, copy numbers[i] becoming number i; the others go.
    // Only for a set nobody reads but its owner: it breaks the rule that numbers last.
    void Keep(std::span<const int> numbers) {
        std::deque<std::unique_ptr<NodZALT>> kept;
        for (const int number : numbers)
            kept.push_back(std::move(copies_[std::size_t(number)]));
        copies_ = std::move(kept);
    }

private:
    // Kept by their engine type: no cast per copy while recording. A deque never moves them.
    std::deque<std::unique_ptr<NodZALT>> copies_;
};

} // namespace playback
