// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The classic C run-time random generator, process-wide:
//   state = state * 214013 + 2531011 (mod 2^32), value = (state >> 16) & 0x7FFF.
// Only the random runs of the node types draw from it, on the GUI thread.
#pragma once

namespace platform {

inline constexpr int RandMax = 32767;

void Srand(unsigned seed);
// The next value, 0 to RandMax. Before any Srand the state is 1, as in the C run-time.
int Rand();
// Srand with the current time in seconds.
void SrandFromTime();

} // namespace platform
