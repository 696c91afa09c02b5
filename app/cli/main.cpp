// korvel-cli: see cli/commands.h. No window is ever shown, so no display is needed.
#include "cli/commands.h"
#include "document/heap_table.h"
#include "platform/file_io.h"

#include <QApplication>
#include <QTextStream>

namespace {

// Standard error carries the program's own messages; Qt's notes about the environment (a missing
// runtime folder, fonts) would only get in the way of scripts that read it.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) QTextStream(stderr) << message << Qt::endl;
}

} // namespace

int main(int argc, char** argv) {
    // QApplication takes its own options out of argv: keep the command's arguments first.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(platform::DecodeFileName(argv[i]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepSeriousMessages);
    QApplication app(argc, argv);
    CHeapTableStorage heapTable;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return cli::Run(args, out, err);
}
