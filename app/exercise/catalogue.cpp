// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/catalogue.h"

#include <QCoreApplication>

namespace exercise {

QString tr(const char* source) {
    return QCoreApplication::translate("exercise", source);
}

} // namespace exercise
