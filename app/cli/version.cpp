// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/version.h"

#ifndef KORVEL_VERSION
#error "the build gives KORVEL_VERSION, the project's version"
#endif

namespace cli {

// Joins the version to the fixed text at compile time, so KORVEL_VERSION must be a string literal;
// the last line ends without a newline.
QString VersionText() {
    return QStringLiteral("korvel-cli (Korvel) " KORVEL_VERSION "\n"
                          "Copyright (C) 2026 The Korvel developers\n"
                          "License GPL-3.0-or-later: GNU GPL version 3 or later "
                          "<https://gnu.org/licenses/gpl.html>; its engine libzalt: MIT License.");
}

} // namespace cli
