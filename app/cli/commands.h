// korvel-cli: a command-line companion over the document and file code, with no window.
//
//   new FILE --order N --impl pointers|cursors --type int|color|image [KEY...]
//   insert FILE KEY...        extract FILE KEY...        search FILE KEY
//   info FILE                 keys FILE                  pages FILE        render FILE OUT
//   check FILE                (cli/check.h: 2 for bad arguments)
//   steps FILE insert|extract|search KEY [--json] [--save]
//   film FILE insert|extract|search KEY --out OUT   (cli/film_command.h: 2 for bad arguments)
//   experiment [OPTION...]    (app/experiment/command.h: its own exits, 2 for bad arguments)
//
// Success gives 0. Any failure writes the program's message to `err` and gives 1, leaving FILE
// as it was (files replace FILE as every writer replaces a file, platform/file_io.h, and only
// after every key was understood); so does output that cannot be written to `out` (a full disk,
// a closed standard output), whatever the command did. insert, extract and new apply every key they can and name each key the tree refused
// on `err`, giving 1 when there was one; FILE is rewritten only when a key was applied.
#pragma once

#include <QStringList>

class QTextStream;

namespace cli {

// Runs one command; `args` are the arguments after the program name.
int Run(const QStringList& args, QTextStream& out, QTextStream& err);

// The usage text.
QString Usage();

} // namespace cli
