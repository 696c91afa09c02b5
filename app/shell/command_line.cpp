// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/command_line.h"

#include "shell/program_info.h"

#include "theme/palettes.h"
#include "theme/picture_colours.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStyle>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Turns the words of the command line into one CCommandLineInfo and carries out what needs no
// window. Parse settles its questions in a fixed order: help or version, words the parser refused,
// the theme, the number of printings and files, and last the command; the first one that fails
// returns an Invalid result with a message for the user. AnswerAtOnce prints the text for help or
// version, and ApplyTheme puts the theme that Parse kept on the application.
QString tr(const char* text) {
    return QCoreApplication::translate("CCommandLineInfo", text);
}

// Starts from a fresh result, so a theme or files read before the error are dropped with it.
CCommandLineInfo invalid(const QString& error) {
    CCommandLineInfo info;
    info.m_nShellCommand = CCommandLineInfo::Invalid;
    info.m_strError = error;
    return info;
}

} // namespace

QString CCommandLineInfo::Usage() {
    return tr("Usage: korvel [FILE...]\n"
              "       korvel --print FILE\n"
              "       korvel --print-to PRINTER FILE");
}

QString CCommandLineInfo::Help() {
    return Usage() + tr("\n"
                        "Builds B-trees and draws them. Each FILE, a BTree file (.btr), opens in a\n"
                        "window of its own; a lesson (.klesson) opens its starting tree and plays\n"
                        "in the Steps panel; without one a new tree is made. When Korvel runs\n"
                        "already on this display, the files open there.\n"
                        "\n"
                        "  --print FILE              print FILE on the default printer and end\n"
                        "  --print-to PRINTER FILE   print FILE on PRINTER and end\n"
                        "  --theme light|dark        Qt's Fusion style, light or dark, instead of\n"
                        "                            the desktop's look\n"
                        "  --                        what follows are file names, even those\n"
                        "                            starting with -\n"
                        "  --help                    print this text and end\n"
                        "  --version                 print the version and end\n"
                        "\n"
                        "Exit status: 0 ended normally, 1 a file could not be opened or printed,\n"
                        "2 a command line that could not be understood.");
}

std::optional<int> CCommandLineInfo::AnswerAtOnce() const {
    if (m_nShellCommand != ShowHelp && m_nShellCommand != ShowVersion) return std::nullopt;
    const QString text = m_nShellCommand == ShowHelp ? Help() : program_info::VersionText();
    // fputs may only fill the buffer, so a full disk can show up as late as fflush; both have to
    // succeed for status 0.
    const bool written = std::fputs((text + u'\n').toLocal8Bit().constData(), stdout) >= 0 &&
                         std::fflush(stdout) == 0;
    return written ? 0 : 1; // a closed or full standard output is a failure
}

void CCommandLineInfo::ApplyTheme() const {
    if (m_strTheme.isEmpty()) return;
    // The style goes first, because the light palette is asked of the style then in force, which
    // has to be Fusion.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(m_strTheme == QLatin1String("dark")
                                 ? theme::DarkFusionPalette()
                                 : QApplication::style()->standardPalette());
}

namespace {

const QString kTheme = QStringLiteral("theme");
const QString kPrint = QStringLiteral("print");
const QString kPrintTo = QStringLiteral("print-to");

// The options as the user typed them: "--print-to", or "-x" for a letter.
QString typed(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Why `parser` refused the words; its parse failed.
QString refusal(const QCommandLineParser& parser) {
    if (!parser.unknownOptionNames().isEmpty())
        return QCoreApplication::translate("CCommandLineInfo", "Unknown option %1.")
            .arg(typed(parser.unknownOptionNames().constFirst()));
    if (parser.optionNames().contains(kPrintTo))
        return QCoreApplication::translate("CCommandLineInfo", "--print-to needs a printer.");
    if (parser.optionNames().contains(kTheme))
        return QCoreApplication::translate("CCommandLineInfo", "--theme needs light or dark.");
    return parser.errorText(); // --print or --help given a value
}

} // namespace

// Qt's parser reads the words: options before or after the files, "--print-to=PRINTER", "--"
// ending the options.
CCommandLineInfo CCommandLineInfo::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const char* flag : {"help", "version", "print"})
        parser.addOption(QCommandLineOption(QLatin1String(flag)));
    parser.addOption(QCommandLineOption(kPrintTo, QString(), QStringLiteral("PRINTER")));
    parser.addOption(QCommandLineOption(kTheme, QString(), QStringLiteral("THEME")));
    // parse() takes the first word for the program's name and skips it. The arguments come without
    // one, so a name is put in front; otherwise the first file or option would be lost.
    const bool parsed = parser.parse(QStringList{QStringLiteral("korvel")} + arguments);
    CCommandLineInfo info;
    // --help and --version answer whatever else the line says; the first of them wins.
    const qsizetype help = parser.optionNames().indexOf(QStringLiteral("help"));
    const qsizetype version = parser.optionNames().indexOf(QStringLiteral("version"));
    // Checked before the parse result, so that "--help --nonsense" still answers. An option not
    // given has index -1: "--version --help" gives version 0 and help 1, so the version wins, and
    // "--help" alone gives version -1 and shows the help.
    if (help >= 0 || version >= 0) {
        info.m_nShellCommand =
            version < 0 || (help >= 0 && help < version) ? ShowHelp : ShowVersion;
        return info;
    }
    if (!parsed) return invalid(refusal(parser));
    if (parser.isSet(kTheme)) {
        // Only shows that the word is a known theme. The word itself is kept, and ApplyTheme
        // compares it with "dark".
        theme::PictureTheme chosen;
        if (!theme::ParsePictureTheme(parser.value(kTheme), &chosen))
            return invalid(tr("--theme needs light or dark."));
        info.m_strTheme = parser.value(kTheme);
    }
    // Counts occurrences, which isSet could not do: "--print a.btr --print b.btr" gives 2, and so
    // does one option of each kind.
    const qsizetype printings =
        parser.optionNames().count(kPrint) + parser.optionNames().count(kPrintTo);
    if (printings > 1) return invalid(tr("Only one file can be printed at a time."));
    // --print takes no value, so its FILE arrives here like any other file name; with --print-to
    // the PRINTER is the option's value and only the FILE is here.
    info.m_files = parser.positionalArguments();
    if (printings == 1 && info.m_files.size() != 1)
        return invalid(tr("Name exactly one file to print."));
    if (parser.isSet(kPrintTo)) {
        info.m_nShellCommand = FilePrintTo;
        info.m_strPrinter = parser.value(kPrintTo);
    } else if (parser.isSet(kPrint)) {
        info.m_nShellCommand = FilePrint;
    } else if (!info.m_files.isEmpty()) {
        info.m_nShellCommand = FileOpen;
    }
    // With no printing and no files the command is still FileNew, its default.
    return info;
}
