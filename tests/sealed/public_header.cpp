// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled by the sealed-engine test, where it must compile: zalt.h is the engine's interface.
#include "zalt.h"

unsigned MaxOrderSeen() {
    return ZALT::MaxOrder;
}
