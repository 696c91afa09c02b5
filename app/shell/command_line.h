// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: file names to open, or one file to print.
//
//   korvel [FILE...]                 opens each file; no file starts a new document
//   korvel --print FILE              prints FILE on the default printer and ends
//   korvel --print-to PRINTER FILE   prints FILE on PRINTER and ends (--print-to=PRINTER too)
//   korvel --help | --version        prints the usage or the version and ends, without a window
//   korvel --theme light|dark ...    Qt's Fusion style with its light palette or our dark one
//
// Options may come before or after the files; "--" ends them, so that a file whose name starts
// with "-" can be named.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct CCommandLineInfo {
    enum Shell { FileNew, FileOpen, FilePrint, FilePrintTo, ShowHelp, ShowVersion, Invalid };

    Shell m_nShellCommand = FileNew;
    QStringList m_files;  // FileOpen: every file; printing: the one file
    QString m_strPrinter; // FilePrintTo
    QString m_strError;   // Invalid: what is wrong, for the user
    QString m_strTheme;   // "light" or "dark" from --theme; empty: the desktop's own look

    // `arguments` without the program's own name.
    static CCommandLineInfo Parse(const QStringList& arguments);
    // How to start the program, for the error message.
    static QString Usage();
    // What --help prints: the usage, each option and the exit status.
    static QString Help();
    // --help and --version print their text on standard output and give the exit status; every
    // other command line gives none. No window is needed, so this may run before the toolkit.
    std::optional<int> AnswerAtOnce() const;
    // Puts the look --theme asked for on the running application; nothing without --theme.
    void ApplyTheme() const;
};
