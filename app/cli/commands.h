// korvel-cli: a command-line companion over the document and file code, with no window.
//
//   new FILE --order N --impl pointers|cursors --type int|color|image [KEY...]
//   insert FILE KEY...        extract FILE KEY...        search FILE KEY
//   info FILE                 keys FILE                  pages FILE        render FILE OUT
//   steps FILE insert|extract|search KEY [--json] [--save]
//
// Success gives 0. Any failure writes the program's message to `err` and gives 1, leaving FILE
// as it was (files are written through QSaveFile, and only after every key was understood).
#pragma once

#include <QStringList>

class QTextStream;

namespace cli {

// Runs one command; `args` are the arguments after the program name.
int Run(const QStringList& args, QTextStream& out, QTextStream& err);

// The usage text.
QString Usage();

} // namespace cli
