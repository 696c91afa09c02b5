// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled by the sealed-engine test, where it must fail: the pointer store is the engine's own.
#include "ptrstore.h"
