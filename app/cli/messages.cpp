// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/messages.h"

#include <QStringList>
#include <QTextStream>

namespace cli {

namespace {

// A message of several lines (the document's "Cannot open F." and the system's reason under it)
// as one: a line that begins with the program's name is one message.
QString oneLine(const QString& message) {
    return message.split(u'\n', Qt::SkipEmptyParts).join(u' ');
}

} // namespace

int Fail(QTextStream& err, const QString& message) {
    err << "korvel-cli: " << oneLine(message) << Qt::endl;
    return kFailed;
}

int Misuse(QTextStream& err, const QString& message, const QString& help) {
    err << "korvel-cli: " << message << '\n'
        << "Try 'korvel-cli " << help << "' for more information." << Qt::endl;
    return kMisused;
}

} // namespace cli
