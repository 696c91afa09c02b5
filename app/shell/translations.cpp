// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace shell {

namespace {

// A translator of `app` loaded with catalogue `name` of `locale` from `folder`; none when the
// language has no catalogue there.
bool installCatalogue(QCoreApplication& app, const QLocale& locale, const QString& name,
                      const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

bool InstallTranslations(QCoreApplication& app, const QLocale& locale) {
    installCatalogue(app, locale, QStringLiteral("qtbase"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installCatalogue(app, locale, QStringLiteral("korvel"), QStringLiteral(":/i18n"));
}

} // namespace shell
