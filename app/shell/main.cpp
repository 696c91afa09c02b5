// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvel: the application's entry. The application object exists before anything else (it holds
// the engine's heap table) and goes after everything else.
#include "platform/file_io.h"
#include "shell/command_line.h"
#include "shell/korvel_app.h"
#include "shell/translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    // --help and --version need no display: they are answered before the toolkit starts.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given.append(platform::DecodeFileName(argv[i]));
    if (const std::optional<int> answered = CCommandLineInfo::Parse(given).AnswerAtOnce())
        return *answered;
    QApplication qtApp(argc, argv); // takes the toolkit's own options out of argv
    CCommandLineInfo::Parse(given).ApplyTheme();
    shell::InstallTranslations(qtApp);
    CKorvelApp app;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(platform::DecodeFileName(argv[i]));
    if (!app.InitInstance(arguments)) return app.ExitInstance();
    QApplication::exec();
    return app.ExitInstance();
}
