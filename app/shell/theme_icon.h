// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Icons by freedesktop icon-theme name: the desktop's theme draws them where it has the name,
// otherwise our own picture of the same name (":/icons/NAME.svg", drawn on a 16-unit grid so that
// it stays sharp at 16, 22 and 32 px).
//
// Names without a standard meaning begin with "btree-". A theme that lacks a name looks for the
// name without its last "-part" ("btree-lock", then "btree"), so the prefix must not be an icon
// anywhere either: "korvel-lock" would find our installed application icon "korvel".
#pragma once

#include <QIcon>
#include <QString>

inline QIcon ThemeIcon(const QString& name) {
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/%1.svg").arg(name)));
}
