/*
 * Turns the argument list into one shell command with its files, printer or error text. Parse
 * makes a single pass, collecting names and noting options, and settles the combination after the
 * loop. Errors end the pass at once.
 */
#include "shell/command_line.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("CCommandLineInfo", text);
}

// Starts from a fresh result, so files and printer gathered before the error are dropped.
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

CCommandLineInfo CCommandLineInfo::Parse(const QStringList& arguments) {
    CCommandLineInfo info;
    bool printing = false;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (arg == QLatin1String("--print") || arg == QLatin1String("--print-to"))) {
            if (printing) return invalid(tr("Only one file can be printed at a time."));
            printing = true;
            if (arg == QLatin1String("--print-to")) {
                // The next argument is taken as the printer whatever it looks like, even if it
                // starts with "-".
                if (++i >= arguments.size()) return invalid(tr("--print-to needs a printer."));
                info.m_strPrinter = arguments.at(i);
                info.m_nShellCommand = FilePrintTo;
            } else {
                info.m_nShellCommand = FilePrint;
            }
        } else if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            return invalid(tr("Unknown option %1.").arg(arg));
        } else {
            info.m_files.append(arg);
        }
    }
    // Checked after the loop because the file may stand before or after the option: "a --print"
    // and "--print a" give the same result.
    if (printing && info.m_files.size() != 1) return invalid(tr("Name exactly one file to print."));
    if (!printing && !info.m_files.isEmpty()) info.m_nShellCommand = FileOpen;
    return info;
}
