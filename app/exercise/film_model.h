// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A film's frame as the exercises' model: the tree Predict mode asks about, read from the film
// alone (playback::OperationFilm's trees and steps), its keys the film's key numbers.
#pragma once

#include "exercise/page_model.h"
#include "playback/operation_film.h"

#include <cstdint>
#include <optional>

namespace exercise {

// The pages of `tree` below its root; an empty page for an empty tree.
ModelPage ModelOf(const playback::FilmTree& tree);
// The path of page `id` in `tree`; none when the tree has no such page.
std::optional<PagePath> PathOf(const playback::FilmTree& tree, std::uintptr_t id);
// The page of `tree` at `path`; null when there is none.
const playback::FilmPage* FilmPageAt(const playback::FilmTree& tree, const PagePath& path);

} // namespace exercise
