// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli: see cli/commands.h. No window is ever shown, so no display is needed.
#include "cli/commands.h"
#include "document/heap_table.h"
#include "platform/file_io.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard stream the caller closed keeps its number taken, by /dev/null opened the wrong way
// round: the next file opened would get the number otherwise, and the command's output would
// go into it. Writing to it fails as writing to a closed stream does ("Bad file descriptor").
void holdClosedStreams() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY); // the lowest free: fd
}

// Standard error carries the program's own messages; Qt's notes about the environment (a missing
// runtime folder, fonts) would only get in the way of scripts that read it.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) QTextStream(stderr) << message << Qt::endl;
}

} // namespace

int main(int argc, char** argv) {
    holdClosedStreams();
    // QApplication takes its own options out of argv: keep the command's arguments first.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(platform::DecodeFileName(argv[i]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepSeriousMessages);
    QApplication app(argc, argv);
    HeapTableStorage heapTable;
    // Standard output unbuffered below the stream, so that each flush of the stream is one write:
    // a reader that stops at the line it looked for (grep -q) must not find the usage cut at
    // stdio's 4 KiB, and the program ended by the write that follows.
    QFile standardOutput;
    standardOutput.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    return cli::Run(args, out, err);
}
