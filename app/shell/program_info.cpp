// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program_info.h"

#include <QCoreApplication>

#ifndef KORVEL_VERSION
#error "the build gives KORVEL_VERSION, the project's version"
#endif

namespace program_info {

// The program's fixed texts are built here, each by a function that keeps no state and takes no
// argument. The version enters at compile time and reaches VersionText through Version(), so both
// give the same one. KORVEL_VERSION must expand to a string literal, because QStringLiteral works
// on nothing else.
QString Version() {
    return QStringLiteral(KORVEL_VERSION);
}

QString Copyright() {
    return QStringLiteral("\u00A9 2026 The Korvel developers");
}

QString Licence() {
    // The context name and the English text together are the key into the catalogue; changing
    // either loses the existing translation.
    return QCoreApplication::translate("CAboutDlg",
                                       "Free software under the GNU GPL, version 3 or later; "
                                       "its engine libzalt under the MIT licence.");
}

QString VersionText() {
    return QStringLiteral("korvel %1\n"
                          "Copyright (C) 2026 The Korvel developers\n"
                          "License GPL-3.0-or-later: GNU GPL version 3 or later "
                          "<https://gnu.org/licenses/gpl.html>;\n"
                          "its engine libzalt: MIT License.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.")
        .arg(Version());
}

} // namespace program_info
