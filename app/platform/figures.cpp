// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/figures.h"

namespace platform {

QLocale FigureLocale() {
    const QLocale user; // the default locale: the system's unless a test or the program set one
    if (user.language() == QLocale::C || user.language() == QLocale::English) return QLocale::c();
    return user;
}

QString Figure(double value) {
    return FigureLocale().toString(value, 'g', 15);
}

} // namespace platform
