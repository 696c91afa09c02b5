// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/messages.h"

#include <QTextStream>

namespace cli {

int Fail(QTextStream& err, const QString& message) {
    err << "korvel-cli: " << message << Qt::endl;
    return kFailed;
}

int Misuse(QTextStream& err, const QString& message, const QString& help) {
    err << "korvel-cli: " << message << '\n'
        << "Try 'korvel-cli " << help << "' for more information." << Qt::endl;
    return kMisused;
}

} // namespace cli
