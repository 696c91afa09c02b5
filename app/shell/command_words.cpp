// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command table's texts in the user's language: the table marks them in context "cmd".
#include "shell/command_table.h"

#include <QCoreApplication>

namespace cmd {

QString tr(const char* text) {
    return QCoreApplication::translate("cmd", text);
}

} // namespace cmd
