// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/commands.h"

#include "cli/check.h"
#include "cli/exercise_command.h"
#include "cli/experiment_command.h"
#include "cli/film_command.h"
#include "cli/heap_command.h"
#include "cli/lesson_command.h"
#include "cli/look_commands.h"
#include "cli/messages.h"
#include "cli/tree_commands.h"
#include "cli/version.h"
#include "document/unattended_seam.h"
#include "nodes/key_text.h"
#include "platform/file_io.h"

#include <QTextStream>

namespace cli {

namespace {

// Every command, one row each: its name (a second word for a command of several kinds), the
// options it takes, how many operands, the message for another number of them, and its handler.
// A new command is a row here, a line of Usage() and its entry in the manual page.
// clang-format off
const std::vector<Command>& Commands() {
    // Built at the first call and kept until the program ends, so the pointers to rows that
    // commandNamed() hands out stay good. The inner braces fill Syntax by position: name, options,
    // least, most, few, phrases, many. Left out, most stays -1: insert with {}, 2 takes a FILE and
    // one key or more. heap writes {} for the phrases only to reach many behind them. The kinds of
    // a two-word command are named in its usage error in the order they have here.
    static const std::vector<Command> commands = {
        {{"new", {{"order", "a value"}, {"degree", "a value"}, {"form", "a value"},
                  {"impl", "a value"}, {"type", "a value"}}, 1}, RunNew},
        {{"insert", {}, 2}, RunInsert},
        {{"extract", {}, 2}, RunExtract},
        {{"search", {}, 2, 2}, RunSearch},
        {{"info", {{"json"}}, 1, 1, "info needs one FILE and at most --json."}, RunInfo},
        {{"keys", {{"json"}}, 1, 1}, RunKeys},
        {{"pages", {{"json"}}, 1, 1}, RunPages},
        {{"check", {}, 1, 1, "check needs one FILE and no option.",
          {"%2 needs one FILE and no option, not \"%1\"."}},
         RunCheck},
        {{"render", {{"whole"}, {"scale", "a number"}, {"theme", "light or dark"}}, 2, 2},
         RunRender},
        {{"steps", {{"json"}, {"save"}}, 3, 3, "steps needs FILE, an operation and a key."},
         RunSteps},
        {{"film", {{"out", "a name"}, {"scale", "a number"}, {"glide", "a number"}}, 3, 3,
          "film needs FILE, an operation, a key and --out OUT."},
         RunFilm},
        {{"heap", {{"json"}}, 1, 1, "heap needs a FILE.", {}, "heap takes one FILE."}, RunHeap},
        {{"experiment", ExperimentOptions(), 0, 0, nullptr,
          {"%1: unknown argument", "%1: unknown argument", "%1: a value is missing",
           "%1: takes no value"}},
         RunExperiment, "experiment --help"},
        {{"exercise fault", {{"seed", "a value"}, {"order", "a value"}, {"keys", "a value"},
                             {"json"}, {"answer"}}, 0, 0},
         RunExerciseFault},
        {{"exercise predict", {{"json"}}, 3, 3,
          "exercise predict needs FILE, insert or extract, and a key."},
         RunExercisePredict},
        {{"lesson check", {}, 1, 1, "lesson check needs one LESSON and no option.",
          {"%2 needs one LESSON and no option, not \"%1\"."}},
         RunLessonCheck},
        {{"lesson run", {{"save", "a value"}}, 1, 1,
          "lesson run needs one LESSON and at most --save OUT."},
         RunLessonRun},
        {{"lesson film", {{"out", "a name"}}, 1, 1, "lesson film needs one LESSON and --out OUT.pdf."},
         RunLessonFilm},
    };
    return commands;
}
// clang-format on

} // namespace

QString Usage() {
    // %1 the key types' names, %2 how their keys are written.
    const QString usage = QStringLiteral(
        "Usage:\n"
        "  korvel-cli new FILE --order N --impl pointers|cursors --type %1 [KEY...]\n"
        "  korvel-cli new FILE --form plus --order N --impl pointers --type %1 [KEY...]\n"
        "  korvel-cli new FILE --form min-degree --degree T --impl pointers --type %1 [KEY...]\n"
        "  korvel-cli insert FILE KEY...\n"
        "  korvel-cli extract FILE KEY...\n"
        "  korvel-cli search FILE KEY\n"
        "  korvel-cli info FILE [--json]\n"
        "  korvel-cli keys FILE [--json]\n"
        "  korvel-cli pages FILE [--json]\n"
        "  korvel-cli check FILE\n"
        "  korvel-cli render FILE OUT [--whole] [--scale F] [--theme light|dark]\n"
        "  korvel-cli steps FILE insert|extract|search KEY [--json] [--save]\n"
        "  korvel-cli film FILE insert|extract|search KEY --out OUT [--scale F] [--glide N]\n"
        "  korvel-cli heap FILE [--json]\n"
        "  korvel-cli experiment [OPTION...]   (korvel-cli experiment --help)\n"
        "  korvel-cli exercise fault --seed S [--order N] [--keys K] [--json] [--answer]\n"
        "  korvel-cli exercise predict FILE insert|extract KEY [--json]\n"
        "  korvel-cli lesson check LESSON\n"
        "  korvel-cli lesson run LESSON [--save OUT.btr]\n"
        "  korvel-cli lesson film LESSON --out OUT.pdf\n"
        "  korvel-cli --help | -h | help\n"
        "  korvel-cli --version\n"
        "Keys are %2.\n"
        "Options may come before, between or after the other words, as --OPTION VALUE\n"
        "or --OPTION=VALUE; after -- every word is an operand, even one starting with -.\n"
        "Every command takes --help.\n"
        "\n"
        "new makes a classic B-tree of order n (every page but the root holds n to 2n\n"
        "keys; --form classic says so too) unless --form says min-degree, the B-tree of\n"
        "minimum degree t >= 2 (t-1 to 2t-1 keys; full pages split and minimal ones are\n"
        "topped up on the way down), or plus, the B+ tree of order n (every key in a leaf,\n"
        "copies of keys as separators above, the leaves chained). Both use the pointer\n"
        "store. info names the form on a line \"form:\" (and a minimum degree as\n"
        "\"degree:\"); info --json gives every tree's form and figures. keys\n"
        "lists a B+ tree's leaves; pages shows its separators as they are stored.\n"
        "With --json, info, keys and pages print one JSON object on one line: info's\n"
        "fields are its lines' names, keys gives {\"keys\": [...]} and pages\n"
        "{\"levels\": [[[keys]...]...]}, one array per level, one per page; an integer\n"
        "key is a number, the others text.\n"
        "\n"
        "steps prints every step of one operation on the tree in FILE, one line each:\n"
        "its number from 1, its kind and its caption. FILE is left as it was unless --save\n"
        "is given (then a changed tree is stored). With --json each line is one JSON object:\n"
        "  \"step\"     the number, from 1\n"
        "  \"kind\"     finger, visit, found, missing, place, remove, overflow, split,\n"
        "             borrow-left, borrow-right, merge, replace, root-grow or root-shrink;\n"
        "             a min-degree or B+ tree's also split-down, copy-up, top-up,\n"
        "             successor, leaf-borrow-left, leaf-borrow-right and leaf-merge\n"
        "  \"keys\"     the keys the step compares or moves: finger (sought, finger key),\n"
        "             visit (sought, the page's keys around it), found, missing, place,\n"
        "             remove (the key), split (the key moving up), borrow-left and\n"
        "             borrow-right (the key moving up, the separator coming down), merge\n"
        "             (the separator coming down), replace (the key, its predecessor)\n"
        "  \"levels\"   the tree after the step: one array per level from the root, each\n"
        "             page an array of its keys\n"
        "  \"caption\"  the step in words\n"
        "  \"hit\", \"page\", \"from\"  (finger only) whether the finger found it, the keys of\n"
        "             the finger page, and the place (from 1) of the first of them the\n"
        "             finger looks at (a cursor finger inside its page passes the others)\n"
        "A search, and the search that starts an insertion or extraction, ends with found\n"
        "or missing. A key moved through the parent is borrow-left or borrow-right exactly\n"
        "when the tree counts a left or right borrow for it; every split page gives a split\n"
        "and a new root a root-grow.\n"
        "\n"
        "Messages go to standard error, each beginning \"korvel-cli: \".\n"
        "Exit status: 0 done; 1 refused or failed (a file that cannot be read or\n"
        "written, a key that is no key of the tree's type or that the tree refused, a\n"
        "broken tree, output that could not be written); 2 a usage error (no or an\n"
        "unknown command, an unknown option, a missing or extra argument, a value out\n"
        "of range).");
    // The two-argument arg() fills both places in one pass: every %1 gets the type names, and a
    // percent sign and digit inside them would not be taken for a place. Chained calls would read
    // the text put in by the first one again.
    return usage.arg(nodes::NodTypeNames(QStringLiteral("|"), QStringLiteral("|")),
                     nodes::KeyForms());
}

namespace {

// The row whose name the first words give: one word, or a command and its kind; none after a
// usage message. `taken` is how many words the name took.
const Command* commandNamed(const QStringList& args, qsizetype* taken, QTextStream& err) {
    // Misuse() writes the line, the comma drops its result, and the caller gets null. This test
    // also has to come before args[0] is read below.
    if (args.isEmpty()) return Misuse(err, QStringLiteral("No command given.")), nullptr;
    QStringList kinds;
    for (const Command& command : Commands()) {
        const QStringList name = QString::fromLatin1(command.syntax.name).split(u' ');
        if (name[0] != args[0]) continue;
        // A one-word name matches by its first word alone, and name[1] is read only when there are
        // two. value(1) is an empty string when the user gave one word, so a bare "lesson" matches
        // none of its kinds and goes on to the messages below.
        if (name.size() == 1 || name[1] == args.value(1)) {
            *taken = name.size();
            return &command;
        }
        kinds.append(name[1]);
    }
    if (!kinds.isEmpty() && (args.value(1) == u"--help" || args.value(1) == u"-h")) {
        // The call goes one level deep at most: both words come from a row of the table, so the
        // loop finds that row and returns it. It sets taken to 2, which would make runCommand()
        // cut off the --help; with 1, args.mid(1) still starts with it and Parse() sees it.
        const Command* any = commandNamed({args[0], kinds[0]}, taken, err);
        *taken = 1; // "exercise --help": any of its kinds answers, reading the --help
        return any;
    }
    // For "lesson" the kinds are check, run and film: all but the last are joined with commas and
    // the last is set apart, giving "lesson needs check, run or film." The sentence needs at least
    // two kinds, as both exercise and lesson have.
    if (kinds.isEmpty())
        Misuse(err, QStringLiteral("Unknown command \"%1\".").arg(args[0]));
    else
        Misuse(err, QStringLiteral("%1 needs %2 or %3.")
                        .arg(args[0], kinds.mid(0, kinds.size() - 1).join(QStringLiteral(", ")),
                             kinds.constLast()));
    return nullptr;
}

// Answers the program-wide words first, then finds the row, reads the remaining words against its
// syntax and calls its handler. No handler runs unless both the name and the words were accepted.
int runCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    // value(0) gives an empty string when there are no words; it equals none of the names tested
    // here, and commandNamed() then reports the missing command.
    const QString first = args.value(0); // before a command: whatever follows
    if (first == u"--help" || first == u"-h" || first == u"help") {
        out << Usage() << Qt::endl;
        return kDone;
    }
    if (first == u"--version") {
        out << VersionText() << Qt::endl;
        return kDone;
    }
    qsizetype taken = 0;
    const Command* command = commandNamed(args, &taken, err);
    if (!command) return kMisused;
    QString why;
    // taken is 1 or 2 here, so no word of the name is read as an operand: of "lesson run L --save
    // F" Parse() gets "L --save F". It fills why only when it gives none.
    const std::optional<Arguments> parsed = Parse(command->syntax, args.mid(taken), &why);
    const QString usage = QString::fromLatin1(command->usage);
    if (!parsed) return Misuse(err, why, usage);
    // Parse() returns for --help before it counts operands, so "info --help" gets here without a
    // FILE. A row with a usage of its own, as experiment has, is not answered here: its handler is
    // called with --help set and must look for that before it relies on operands or other options.
    if (parsed->Has(QStringLiteral("help")) && usage == u"--help") {
        out << Usage() << Qt::endl;
        return kDone;
    }
    // A named local, so it lasts until the handler has returned; a temporary would be gone before
    // the call. The function it holds writes through a reference to err, giving a text the same
    // form as the commands' own failures.
    UnattendedSeam seam([&err](const QString& text) { Fail(err, text); });
    return command->run(*parsed, out, err);
}

// Whether everything written to `out` reached it; a message on `err` otherwise.
bool reached(QTextStream& out, QTextStream& err) {
    // QTextStream holds text back in a buffer, so a write can fail as late as this flush; the
    // status tells the whole only after it.
    out.flush();
    if (out.status() == QTextStream::Ok) return true;
    // A stream over a string has no device to ask; the reason then stays empty.
    const QString reason = out.device() ? platform::WriteError(*out.device()) : QString();
    Fail(err, QStringLiteral("Cannot write to standard output: ") + reason);
    return false;
}

} // namespace

// The command has to finish first, since reached() can judge only what was written by then. If
// "keys FILE" gives 0 but the disk behind standard output is full, the flush fails, the message
// goes to err and the result is kFailed.
int Run(const QStringList& args, QTextStream& out, QTextStream& err) {
    const int code = runCommand(args, out, err);
    return reached(out, err) ? code : kFailed; // output lost is a failure, whatever the command did
}

} // namespace cli
