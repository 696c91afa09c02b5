// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/run_flags.h"

std::atomic<int> g_bWorkerActive{0};
std::atomic<int> g_bRunRequested{0};
std::atomic<int> g_bRestorePending{0};
