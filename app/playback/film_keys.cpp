// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/film_keys.h"

#include "nodes/nod.h"

namespace playback {

// Every copy is a Korvel key's own Clone, hence a CNod.
const CNod* FilmKeys::Key(int number) const {
    return dynamic_cast<const CNod*>(Engine(number));
}

} // namespace playback
