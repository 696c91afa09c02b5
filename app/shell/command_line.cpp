#include "shell/command_line.h"

#include "shell/program_info.h"

#include "theme/palettes.h"
#include "theme/picture_colours.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyle>

#include <cstdio>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("CCommandLineInfo", text);
}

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
    const bool written = std::fputs((text + u'\n').toLocal8Bit().constData(), stdout) >= 0 &&
                         std::fflush(stdout) == 0;
    return written ? 0 : 1; // a closed or full standard output is a failure
}

void CCommandLineInfo::ApplyTheme() const {
    if (m_strTheme.isEmpty()) return;
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(m_strTheme == QLatin1String("dark")
                                 ? theme::DarkFusionPalette()
                                 : QApplication::style()->standardPalette());
}

CCommandLineInfo CCommandLineInfo::Parse(const QStringList& arguments) {
    CCommandLineInfo info;
    bool printing = false;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (arg == QLatin1String("--help") || arg == QLatin1String("--version"))) {
            CCommandLineInfo answer; // whatever else the line says
            answer.m_nShellCommand = arg == QLatin1String("--help") ? ShowHelp : ShowVersion;
            return answer;
        } else if (!optionsEnded &&
                   (arg == QLatin1String("--print") || arg == QLatin1String("--print-to"))) {
            if (printing) return invalid(tr("Only one file can be printed at a time."));
            printing = true;
            if (arg == QLatin1String("--print-to")) {
                if (++i >= arguments.size()) return invalid(tr("--print-to needs a printer."));
                info.m_strPrinter = arguments.at(i);
                info.m_nShellCommand = FilePrintTo;
            } else {
                info.m_nShellCommand = FilePrint;
            }
        } else if (!optionsEnded && arg == QLatin1String("--theme")) {
            theme::PictureTheme chosen;
            if (++i >= arguments.size() || !theme::ParsePictureTheme(arguments.at(i), &chosen))
                return invalid(tr("--theme needs light or dark."));
            info.m_strTheme = arguments.at(i);
        } else if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            return invalid(tr("Unknown option %1.").arg(arg));
        } else {
            info.m_files.append(arg);
        }
    }
    if (printing && info.m_files.size() != 1) return invalid(tr("Name exactly one file to print."));
    if (!printing && !info.m_files.isEmpty()) info.m_nShellCommand = FileOpen;
    return info;
}
