// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's words in the user's language: Korvel's own catalogue and Qt's, for the buttons
// and titles of the standard dialogs. English is the source language and needs neither.
#pragma once

#include <QLocale>

class QCoreApplication;

namespace shell {

// Installs into `app` the catalogues of `locale`'s languages (QLocale::uiLanguages: LANGUAGE,
// then LC_ALL, LC_MESSAGES and LANG on a Unix desktop), each only when one exists. Korvel's comes
// from the resource :/i18n/, Qt's from the system's Qt translations folder. Returns whether
// Korvel's own catalogue was found.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

} // namespace shell
