// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli experiment, run as its own process: the CSV it leaves, its progress lines, the
// points it skips, and the arguments it refuses without leaving a file behind.
#include "cli/cli_process.h"
#include "experiment/csv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the experiment command as a child process and judges it by what shows from outside: exit
// status, output streams and the files left in a folder. SetUp gives each test a temporary folder
// and the path of a CSV file in it. Run passes arguments straight to the command, RunShell goes
// through a shell, and StartLongRun leaves the process running so that a test can send it a
// signal. Rows parses the CSV back into measurements and ExpectOnly compares the folder with an
// exact list. Status 2 stands for refused arguments, 1 for a run that failed or was interrupted, 0
// for success, skipped points included.
class ExperimentCli : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // valid folder.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        csv = dir.filePath("points.csv");
    }

    CliResult Run(const QStringList& args) const {
        return RunCli(dir.path(), QStringList{"experiment"} + args, 60000);
    }
    // ASSERT macros need a function returning void, so failures here are recorded with EXPECT and
    // the rows read so far are still returned. Callers check the size before they index.
    std::vector<experiment::Measurement> Rows(const QString& path) const {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        std::stringstream text(f.readAll().toStdString());
        std::vector<experiment::Measurement> rows;
        std::string error;
        EXPECT_TRUE(experiment::ReadCsv(text, &rows, &error)) << error;
        return rows;
    }
    // The folder holds nothing but `names`: no temporary file was left behind.
    void ExpectOnly(const QStringList& names) const {
        // Hidden brings in dot files and System brings in FIFOs and broken links, which a plain
        // Files filter would pass over. Folders are not listed. The comparison is exact, so `{}`
        // means no file at all.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), names);
    }
    // Starts a long run of random pointer trees of `sizes`, each `reps` times, into the CSV file,
    // with progress lines on its standard error, which is then read.
    void StartLongRun(QProcess& process, const char* sizes, const char* reps) const {
        process.start(QStringLiteral(KORVEL_CLI_PATH),
                      {"experiment", "--orders", "1", "--stores", "pointers", "--patterns",
                       "random", "--sizes", sizes, "--reps", reps, "--progress", "--csv", csv});
        ASSERT_TRUE(process.waitForStarted());
        // canReadLine, readLine and waitForReadyRead work on the current read channel, which is
        // standard output by default. The progress lines come on standard error, so the tests'
        // wait loops depend on this switch.
        process.setReadChannel(QProcess::StandardError);
    }
    // Runs `script` with /bin/sh in the folder, korvel-cli as $0: arguments of any bytes,
    // redirections and environments of the script's own.
    CliResult RunShell(const QString& script) const {
        return RunProgram(dir.path(), "/bin/sh", {"-c", script, QStringLiteral(KORVEL_CLI_PATH)});
    }

    QTemporaryDir dir;
    QString csv;
};

TEST_F(ExperimentCli, WritesOneRowPerPointAndRepetitionInPlanOrder) {
    const CliResult r = Run({"--orders", "1,3", "--stores", "both", "--patterns", "zigzag",
                          "--sizes", "10:1000:log10", "--reps", "2", "--seed", "5", "--csv", csv});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const std::vector<experiment::Measurement> rows = Rows(csv);
    // Two orders, two stores, three sizes (10, 100 and 1000, from the log10 range) and two
    // repetitions: 24 rows.
    ASSERT_EQ(rows.size(), 2u * 2 * 3 * 2);
    EXPECT_EQ(rows[0].keys, 10u);
    EXPECT_EQ(rows[0].order, 1u);
    EXPECT_EQ(rows[0].store, experiment::Store::pointers);
    // The repetition changes fastest: the second row is the same point as the first, measured
    // again.
    EXPECT_EQ(rows[1].rep, 2u);
    EXPECT_EQ(rows.back().keys, 1000u);
    EXPECT_EQ(rows.back().store, experiment::Store::cursors);
    ExpectOnly({"points.csv"});
}

TEST_F(ExperimentCli, WithoutAFileTheCsvGoesToStandardOutput) {
    const CliResult r = Run({"--orders", "2", "--stores", "pointers", "--patterns", "ascending",
                          "--sizes", "7"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // The header and one row: without --reps a point is measured once.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], experiment::kCsvHeader);
    EXPECT_TRUE(lines[1].startsWith("2,pointers,ascending,7,1,2,3,")) << lines[1].toStdString();
}

TEST_F(ExperimentCli, ProgressLinesNameEachPointAndCarryItsRow) {
    const CliResult r = Run({"--orders", "1", "--stores", "cursors", "--patterns", "random",
                          "--sizes", "10,40000", "--progress", "--csv", csv});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    // Three lines for two points: the measured one gives a "measuring" and a "point" line, the
    // skipped one a single line.
    ASSERT_EQ(lines.size(), 3) << r.err.toStdString();
    // The two numbers are points done and points planned, so a run starts at 0 of 2. A skipped
    // point counts as done too, which is why the last line reads 2 of 2.
    EXPECT_EQ(lines[0], "measuring 0 2 cursors order 1 random 10 keys rep 1");
    EXPECT_TRUE(lines[1].startsWith("point 1 2 1,cursors,random,10,1,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("skipped 2 2 cursors order 1 random 40000 keys: skipped"))
        << lines[2].toStdString();
    const std::vector<experiment::Measurement> rows = Rows(csv);
    ASSERT_EQ(rows.size(), 1u);
    // What follows the counters must be the row as FormatRow writes it, so the line on standard
    // error and the row in the file agree in every field.
    EXPECT_EQ(lines[1].mid(QStringLiteral("point 1 2 ").size()).toStdString(),
              experiment::FormatRow(rows[0]));
}

TEST_F(ExperimentCli, ACursorsSizeNoHeapHoldsIsNamedAndTheRestMeasured) {
    const CliResult r = Run({"--orders", "1", "--stores", "cursors,pointers", "--patterns",
                          "ascending", "--sizes", "100,100000", "--csv", csv});
    EXPECT_EQ(r.exitCode, 0);
    // At order 1 a page holds at most two keys, so 32768 pages end at 65536 keys, short of 100000.
    // The skip is reported even without --progress, and the status stays 0.
    EXPECT_EQ(r.err.trimmed(), "cursors order 1 ascending 100000 keys: skipped, more than one page "
                               "heap of 32768 cells can hold");
    // Cursors at 100, pointers at 100 and pointers at 100000: skipping a point for one store
    // leaves the other store's point of that size in the plan.
    EXPECT_EQ(Rows(csv).size(), 3u);
}

TEST_F(ExperimentCli, BadArgumentsAreNamedAndLeaveNoFile) {
    struct Case {
        QStringList args;
        const char* says;
    };
    const QList<Case> cases = {
        {{"--orders", "0"}, "--orders: \"0\" is not an order from 1 to 99999"},
        {{"--orders", "100000"}, "--orders: \"100000\" is not an order"},
        {{"--orders", "1,x"}, "--orders: \"x\""},
        {{"--sizes", "0"}, "--sizes: a size must be from 1"},
        {{"--sizes", "10:100"}, "--sizes: \"10:100\" is neither a size nor a range"},
        {{"--sizes=10:100:log"}, "--sizes: the step \"log\""},
        {{"--patterns", "random,sideways"}, "--patterns: unknown pattern \"sideways\""},
        {{"--stores", "arrays"}, "--stores: unknown store \"arrays\""},
        {{"--reps", "0"}, "--reps: \"0\""},
        {{"--extract", "up"}, "--extract: unknown pattern \"up\""},
        {{"--extract", "random-repeats"}, "--extract: random-repeats repeats keys"},
        {{"--loud"}, "--loud: unknown argument"},
        {{"--seed"}, "--seed: a value is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // The case's arguments come last on purpose: "--seed" has to end the command line for its
        // value to be missing. With --csv after it, the next word would follow it.
        const CliResult r = Run(QStringList{"--csv", csv} + c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("korvel-cli experiment --help"));
        EXPECT_TRUE(r.out.isEmpty());
    }
    ExpectOnly({});
}

TEST_F(ExperimentCli, AFileThatCannotBeWrittenFails) {
    const CliResult r = Run({"--sizes", "10", "--csv", dir.filePath("no/such/folder/p.csv")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("cannot write")) << r.err.toStdString();
}

TEST_F(ExperimentCli, AnInterruptStopsTheRunAndLeavesNoFile) {
    QProcess process;
    StartLongRun(process, "1000000", "100");
    // The first line comes as the first repetition starts: the handler is in place by then.
    while (!process.canReadLine())
        ASSERT_TRUE(process.waitForReadyRead(20000));
    // The total counts repetitions: one size measured 100 times is 100 steps.
    ASSERT_TRUE(process.readLine().startsWith("measuring 0 100 "));
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(20000));
    // NormalExit shows that the process caught the signal and ended by itself. Death by an
    // uncaught SIGINT would be reported as CrashExit.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("interrupted; no CSV written"));
    ExpectOnly({});
}

TEST_F(ExperimentCli, AFileThatCannotBeReplacedIsRefusedBeforeTheFirstMeasurement) {
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // The POSIX calls take bytes, hence the encoded folder name. A FIFO makes a telling target:
    // opening one for writing normally blocks until a reader comes, so the command has to look at
    // the file's type first.
    ASSERT_EQ(::mkfifo(folder + "fifo", 0600), 0);
    QFile locked(dir.filePath("locked.csv"));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.write("kept");
    locked.close();
    ::chmod(folder + "locked.csv", 0444);
    // Makes to-fifo, to-locked.csv and to-loop, each pointing at the name after "to-". The targets
    // are relative, so they resolve within the folder. The link made after the loop points back at
    // to-loop and closes the circle.
    for (const char* name : {"fifo", "locked.csv", "loop"})
        ::symlink(name, folder + "to-" + name);
    ::symlink("to-loop", folder + "loop");
    const struct {
        QString target;
        const char* says;
    } cases[] = {{dir.path(), "It is a folder"},
                 {"fifo", "not a regular file"},
                 {"to-fifo", "not a regular file"},
                 {"locked.csv", "The file is read-only."},
                 {"to-locked.csv", "The file is read-only."},
                 {"to-loop", "Too many levels of symbolic links"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        // The plan is long and --progress is on, so a check made too late would show up as a
        // "measuring" line.
        const CliResult r = Run({"--orders", "1,2,16", "--sizes", "10:100000:log10", "--progress",
                                 "--csv", c.target});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.startsWith("korvel-cli: cannot write")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("measuring")) << "refused before measuring";
    }
    // lstat looks at the name itself and not at what it points to, so a FIFO or a link replaced by
    // a regular file would be noticed.
    struct stat st {};
    ASSERT_EQ(::lstat(folder + "fifo", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat(folder + "to-locked.csv", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    // A refusal must also leave the old content alone, not truncate the file before giving up.
    QFile kept(dir.filePath("locked.csv"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

TEST_F(ExperimentCli, TheFileNamedIsWrittenThroughItsLinkUnderItsOwnBytes) {
    // Octal 351 is the byte E9, which on its own is not valid UTF-8. A QString argument could not
    // carry such a name, so the shell makes it and the command reaches it through the link.
    const CliResult r = RunShell(QStringLiteral(R"(name=$(printf '\351t\351.csv')
        ln -s "$name" link.csv &&
        "$0" experiment --orders 2 --stores pointers --patterns ascending --sizes 7 --csv link.csv)"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    struct stat st {};
    ASSERT_EQ(::lstat(folder + "link.csv", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    // A hex escape in C++ takes in every hex digit that follows it. Here `t` and `.` end the two
    // escapes, so each stays the single byte E9.
    ASSERT_EQ(::lstat(folder + "\xE9t\xE9.csv", &st), 0) << "the bytes of the name are kept";
    // Has to come before the unlink below, as the link is read through to its target.
    EXPECT_EQ(Rows(dir.filePath("link.csv")).size(), 1u);
    EXPECT_EQ(::unlink(folder + "\xE9t\xE9.csv"), 0); // QTemporaryDir cannot spell it
}

TEST_F(ExperimentCli, AKilledRunLeavesNoFileBehind) {
    QProcess process;
    // The small size gives a finished row almost at once, and the million-key size keeps the
    // process busy while the signal is on its way.
    StartLongRun(process, "10,1000000", "3");
    // Killed once a row has been written to the file.
    QByteArray seen;
    // Output arrives in pieces that may split a line, so it is gathered before it is searched. The
    // newline in front ties the word to the start of a line, and a "measuring" line always
    // precedes the first "point".
    while (!seen.contains("\npoint "))
        if (process.waitForReadyRead(20000)) seen += process.readAllStandardError();
        else FAIL() << seen.toStdString();
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    ASSERT_TRUE(process.waitForFinished(20000));
    // SIGKILL cannot be caught, so no cleanup runs. The folder can be empty only if the unfinished
    // rows had no name in it when the process died.
    ExpectOnly({});
}

TEST_F(ExperimentCli, RowsThatCannotReachStandardOutputFailTheRun) {
    for (const LostOutput& c : kLostOutputs)
        for (const char* args : {"--sizes 7 --orders 1 --stores pointers --patterns ascending",
                                 "--help"}) {
            SCOPED_TRACE(std::string(args) + ' ' + c.redirection);
            // The two-argument form of arg fills both places in one pass, so a percent sign in the
            // first text is not taken for a place marker.
            const CliResult r = RunShell(QStringLiteral("\"$0\" experiment %1 %2")
                                             .arg(QString::fromUtf8(args), QString::fromUtf8(c.redirection)));
            EXPECT_EQ(r.exitCode, 1);
            // Compared whole, so standard error may carry nothing but this one message. The help
            // text is held to the same rule as the rows.
            EXPECT_EQ(r.err.trimmed(), QStringLiteral("korvel-cli: cannot write to "
                                                      "standard output: ") + c.says);
        }
}

TEST_F(ExperimentCli, NumbersInTheFileDoNotFollowTheLocale) {
    // A comma-decimal locale of the test's own, made where the system has none.
    const CliResult made = RunShell(QStringLiteral(
        "localedef -i de_DE -f UTF-8 \"$PWD/de_DE.UTF-8\" 2>/dev/null; " // a folder: no system change
        "LOCPATH=$PWD LC_ALL=de_DE.UTF-8 locale -k decimal_point"));
    // Looks at what the locale really gives and not at whether localedef succeeded: if the locale
    // cannot be loaded, the decimal point is not a comma and the test would prove nothing.
    if (!made.out.contains("decimal_point=\",\""))
        GTEST_SKIP() << "no de_DE locale can be made here: " << made.err.toStdString();
    const CliResult r = RunShell(QStringLiteral(
        "LOCPATH=$PWD LC_ALL=de_DE.UTF-8 \"$0\" experiment --orders 1 --stores pointers "
        "--patterns ascending --sizes 10 --csv points.csv"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const std::vector<experiment::Measurement> rows = Rows(csv);
    ASSERT_EQ(rows.size(), 1u);
    // Ten ascending keys at order 1 end up in 8 pages with room for 16, and 10 / 16 is 0.625.
    // Written with a comma, the number would split into two CSV fields.
    EXPECT_DOUBLE_EQ(rows[0].fill, 0.625);
}

// --forms: every form's rows end in its name, degrees for min-degree, pointers only for the
// other forms; a form or degree the command cannot take is named, no file written.
TEST_F(ExperimentCli, FormsGiveTheFormColumnAndTheirOwnParameters) {
    const CliResult r = Run({"--forms", "classic,min-degree,plus", "--orders", "3", "--sizes",
                             "100", "--patterns", "random", "--csv", csv});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().trimmed().split('\n');
    // The header and four rows: classic is measured with both stores, min-degree and plus with
    // pointers alone.
    ASSERT_EQ(lines.size(), 5);
    // The form is added as a last column, after the header that a run without --forms writes.
    EXPECT_EQ(lines[0], QByteArray(experiment::kCsvHeader) + ",form");
    for (const auto& [line, form] : {std::pair{1, "classic"}, std::pair{2, "classic"},
                                     std::pair{3, "min-degree"}, std::pair{4, "plus"}})
        EXPECT_TRUE(lines[line].endsWith(QByteArray(",") + form)) << lines[line].toStdString();
    // For min-degree the order column holds the degree, taken from the same --orders list.
    EXPECT_TRUE(lines[3].startsWith("3,pointers,random,100,"));
    const std::vector<experiment::Measurement> rows = Rows(csv);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].form, formMinDegree);

    // The good run's file has to go first, or the check that refused runs leave no file would find
    // it.
    QFile::remove(csv);
    struct Case {
        QStringList args;
        const char* says;
    };
    // An order of 1 is fine for the classic form, but min-degree starts at 2, so the lower limit
    // depends on the forms chosen.
    const Case cases[] = {
        {{"--forms", "oak"}, "--forms: unknown form \"oak\" (classic, min-degree or plus)"},
        {{"--forms", "min-degree", "--orders", "1,2"},
         "--orders: \"1\" is no degree of a B-tree of minimum degree (2 to 99999)"},
        {{"--forms", "plus", "--stores", "cursors"},
         "--forms: a B+ tree uses the pointer store, which --stores leaves out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult bad = Run(c.args + QStringList{"--csv", csv});
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_TRUE(bad.err.contains(QString::fromUtf8(c.says))) << bad.err.toStdString();
        EXPECT_FALSE(QFile::exists(csv));
    }
}

TEST_F(ExperimentCli, HelpDescribesEveryOptionAndColumn) {
    const CliResult r = Run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    // Besides options, the list samples a column name, patterns, the range step and the section on
    // exit status. Renaming one of these in the command means changing it here too.
    for (const char* word :
         {"--orders", "--stores", "--patterns", "--sizes", "--reps", "--seed", "--extract", "--csv",
          "--progress", "levels_min", "zigzag", "random-repeats", "log10", "Exit status", "--forms",
          "min-degree", "form"})
        EXPECT_TRUE(r.out.contains(word)) << word;
}

} // namespace
