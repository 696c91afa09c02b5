// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Palettes of our own: the dark one korvel's --theme dark sets with the Fusion style (Qt's Fusion
// has a light palette only), and a high-contrast one (white on black, yellow selection), with
// which the picture's contrast is tested beside Fusion's light palette.
#pragma once

#include <QPalette>

namespace theme {

QPalette DarkFusionPalette();
QPalette HighContrastPalette();

} // namespace theme
