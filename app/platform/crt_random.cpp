// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/crt_random.h"

#include <cstdint>
#include <ctime>

namespace {

std::uint32_t g_randState = 1; // the C run-time's state before any srand

} // namespace

namespace platform {

void Srand(unsigned seed) {
    g_randState = seed;
}

int Rand() {
    g_randState = g_randState * 214013u + 2531011u;
    return static_cast<int>((g_randState >> 16) & 0x7FFFu);
}

void SrandFromTime() {
    Srand(static_cast<unsigned>(std::time(nullptr)));
}

} // namespace platform
