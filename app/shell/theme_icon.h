// Icons by freedesktop icon-theme name: the desktop's theme draws them where it has the name,
// otherwise our own picture of the same name (":/icons/NAME.svg", drawn on a 16-unit grid so that
// it stays sharp at 16, 22 and 32 px). Names of our own begin with "korvel-"; no theme has them.
#pragma once

#include <QIcon>
#include <QString>

inline QIcon ThemeIcon(const QString& name) {
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/%1.svg").arg(name)));
}
