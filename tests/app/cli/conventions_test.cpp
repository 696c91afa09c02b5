// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The conventions every korvel-cli command keeps, as a user of GNU programs expects them: --help
// and --version on standard output, options anywhere and as --name=value, exit 2 and two lines
// for a usage error, "korvel-cli: " before every message, output lost as a failure, and the JSON
// of info, keys and pages.
#include "cli/arguments.h"
#include "cli_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace cli_testing;

// The second line of a usage error, compared whole. The experiment command has a help page of its
// own and ends its errors with another line.
const QString kTry = QStringLiteral("Try 'korvel-cli --help' for more information.");

// Each test starts with two saved trees: tree.btr on pointers, with keys 1 to 7 on three levels,
// and heap.btr on cursors, because the heap command fails on a pointer tree. Both lie in the
// folder the program runs in, so their short names reach them.
class Conventions : public KorvelCli {
protected:
    void SetUp() override {
        KorvelCli::SetUp();
        Lines({"new", file, "--order", "1", "--impl", "pointers", "--type", "int", "4", "2", "6",
               "1", "3", "5", "7"});
        Lines({"new", "heap.btr", "--order", "1", "--impl", "cursors", "--type", "int", "1", "2"});
    }
    // Lines has already checked for exit code 0 and a quiet standard error. If nothing was
    // printed, value(0) gives an empty string, so the parse reports a failure instead of reading
    // past the list, and the caller gets an empty object.
    QJsonObject Json(const QStringList& args) const {
        const QStringList lines = Lines(args);
        EXPECT_EQ(lines.size(), 1) << "one object on one line";
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(lines.value(0).toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << lines.value(0).toStdString();
        return json.object();
    }
};

TEST_F(Conventions, HelpAndVersionGoToStandardOutputAndEndWithZero) {
    // A request for help wins before a command or after it, and without the operands the command
    // would otherwise need: "new -h" names no file and still ends with 0.
    const struct {
        QStringList args;
        const char* starts;
    } cases[] = {
        {{"--help"}, "Usage:\n"},
        {{"-h"}, "Usage:\n"},
        {{"help"}, "Usage:\n"},
        {{"info", "--help"}, "Usage:\n"},
        {{"new", "-h"}, "Usage:\n"},
        {{"exercise", "fault", "--help"}, "Usage:\n"},
        {{"lesson", "--help"}, "Usage:\n"},
        {{"--help", "new"}, "Usage:\n"},
        {{"experiment", "--help"}, "Usage: korvel-cli experiment"},
        {{"--version"}, "korvel-cli (Korvel) " KORVEL_PROJECT_VERSION "\nCopyright (C) 2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result result = Run(c.args);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        EXPECT_TRUE(result.out.startsWith(QString::fromUtf8(c.starts))) << result.out.toStdString();
    }
    EXPECT_TRUE(Run({"--help"}).out.contains("korvel-cli --version"));
}

TEST_F(Conventions, OptionsComeAnywhereAndTakeTheirValueAfterAnEqualsSign) {
    // The keys 4, 2 and 6 are scattered between the options. A word that no option takes as its
    // value stays an operand, and the first operand is the file.
    Lines({"new", "a.btr", "4", "--order=1", "2", "--impl", "pointers", "6", "--type=int"});
    EXPECT_EQ(Lines({"keys", "a.btr"}), QStringList({"2", "4", "6"}));
    EXPECT_EQ(Lines({"info", "--json", file}).size(), 1);
    // Comparing two runs shows that the place of an option does not change the output, without
    // fixing here what steps prints.
    EXPECT_EQ(Lines({"steps", "--json", file, "search", "5"}),
              Lines({"steps", file, "search", "5", "--json"}));
    Lines({"render", file, "--scale=2", "a.png", "--whole"});
    EXPECT_TRUE(QFile::exists(dir.filePath("a.png")));
    EXPECT_EQ(Lines({"exercise", "fault", "--keys=9", "--seed", "3"}),
              Lines({"exercise", "fault", "--seed=3", "--keys", "9"}));
    // After -- a key may begin with a dash; a later value of an option replaces an earlier.
    Lines({"new", "images.btr", "--type", "image", "--order", "9", "--order", "2", "--impl",
           "pointers", "--", "-a.bmp", "--b.wmf"});
    // The second character decides: a dash (byte 2D) sorts before "a" (byte 61).
    EXPECT_EQ(Lines({"keys", "images.btr"}), QStringList({"--b.wmf", "-a.bmp"}));
    EXPECT_EQ(Lines({"info", "images.btr"}).value(2), "order: 2");
}

// Each command's misuse: exit 2, nothing on standard output, no file written, and exactly the
// line that says what is wrong and the line that says where the usage is.
TEST_F(Conventions, EveryUsageErrorExitsTwoWithOneLineAndWhereTheHelpIs) {
    // Arguments are judged before files are opened: a.klesson does not exist, yet the complaint is
    // about --save. One case of "new" gives --order twice, and the second, with nothing after it,
    // is an error although 2 was already set.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{}, "No command given."},
        {{"plant", file}, "Unknown command \"plant\"."},
        {{"new", "b.btr", "--order", "2", "--type", "int"},
         "new needs --order, --impl and --type."},
        {{"new", "b.btr", "--order", "x", "--impl", "pointers", "--type", "int"},
         "The order must be a whole number from 1 to 99999."},
        {{"new", "b.btr", "--order", "2", "--impl", "lists", "--type", "int"},
         "The implementation must be pointers or cursors."},
        {{"new", "b.btr", "--order", "2", "--impl", "pointers", "--type", "int", "--order"},
         "--order needs a value."},
        {{"insert", file}, "Wrong number of arguments for insert."},
        {{"search", file, "1", "2"}, "Wrong number of arguments for search."},
        {{"info", file, "--verbose"}, "Unknown option \"--verbose\" for info."},
        {{"keys", file, "--json=yes"}, "--json takes no value."},
        {{"pages"}, "Wrong number of arguments for pages."},
        {{"check", file, "--json"}, "check needs one FILE and no option, not \"--json\"."},
        {{"render", file}, "Wrong number of arguments for render."},
        {{"render", file, "b.png", "--scale", "big"}, "--scale needs a number."},
        {{"steps", file, "walk", "1"}, "The operation must be insert, extract or search."},
        {{"film", file, "insert", "8"}, "film needs FILE, an operation, a key and --out OUT."},
        {{"heap", file, file}, "heap takes one FILE."},
        {{"exercise", "guess"}, "exercise needs fault or predict."},
        {{"exercise", "fault", "7"}, "Unknown argument \"7\" for exercise fault."},
        {{"exercise", "predict", file, "search", "1"},
         "exercise predict needs FILE, insert or extract, and a key."},
        {{"lesson", "check"}, "lesson check needs one LESSON and no option."},
        {{"lesson", "run", "a.klesson", "--save"}, "--save needs a value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result result = Run(c.args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
        EXPECT_EQ(result.err.split('\n', Qt::SkipEmptyParts),
                  QStringList({"korvel-cli: " + QString::fromUtf8(c.says), kTry}));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("b.btr")));
    EXPECT_FALSE(QFile::exists(dir.filePath("b.png")));
    // Zero repetitions is a usage error too, but its last line points to the command's own help
    // instead of kTry.
    const Result experiment = Run({"experiment", "--reps", "0"});
    EXPECT_EQ(experiment.exitCode, 2);
    EXPECT_TRUE(
        experiment.err.endsWith("\nTry 'korvel-cli experiment --help' for more information.\n"))
        << experiment.err.toStdString();
}

TEST_F(Conventions, EveryMessageBeginsWithTheProgramsName) {
    const QString lesson = dir.filePath("bad.klesson");
    QFile bad(lesson);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("tree order 1 pointers int\ninsert x\nfrobnicate\n");
    bad.close();
    // These commands are well formed and fail on what they are given, so they exit with 1, not 2.
    // The inserts bring 4, 6 or x, none of which can change tree.btr, so the order of the cases
    // does not matter. "insert 4 6" is refused twice and prints two lines.
    const QStringList commands[] = {
        {"info", "missing.btr"},
        {"insert", file, "4", "x"},
        {"insert", file, "4", "6"},
        {"extract", file, "9"},
        {"search", file, "#FF0000"},
        {"render", file, "picture.bmp"},
        {"check", "missing.btr"},
        {"heap", file},
        {"film", file, "insert", "x", "--out", "f.gif"},
        {"exercise", "predict", file, "insert", "4"},
        {"lesson", "check", lesson},
        {"lesson", "run", lesson},
        {"experiment", "--sizes", "7", "--csv", dir.path()},
    };
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Result result = Run(args);
        EXPECT_EQ(result.exitCode, 1);
        const QStringList lines = result.err.split('\n', Qt::SkipEmptyParts);
        // Without this, a command that failed in silence would pass, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(lines.isEmpty());
        for (const QString& line : lines)
            EXPECT_TRUE(line.startsWith("korvel-cli: ")) << line.toStdString();
    }
}

TEST_F(Conventions, OutputThatCannotBeWrittenFailsEveryPrintingCommand) {
    const QString lesson = QStringLiteral(KORVEL_SOURCE_DIR "/examples/lessons/extraction.klesson");
    // Even --help and --version count as failed when their text is lost. The lesson's path is
    // quoted so that the shell keeps it as one word if it holds spaces.
    const QString commands[] = {"--help",
                                "--version",
                                "info tree.btr --json",
                                "keys tree.btr --json",
                                "pages tree.btr --json",
                                "search tree.btr 1",
                                "check tree.btr",
                                "heap heap.btr",
                                "heap heap.btr --json",
                                "steps tree.btr insert 8",
                                "exercise fault --seed 1",
                                "exercise predict tree.btr insert 8",
                                "lesson check '" + lesson + "'",
                                "lesson run '" + lesson + "'",
                                "keys --help"};
    for (const QString& command : commands) {
        SCOPED_TRACE(command.toStdString());
        // /dev/full can be opened, but writes to it fail, so the loss shows up when the text is
        // written out; a program that ignored the result of its last flush would end with 0.
        // Standard error is not redirected, so the message still arrives.
        const Result result = RunShell(dir.path(), "\"$0\" " + command + " > /dev/full");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err.trimmed(),
                  "korvel-cli: Cannot write to standard output: No space left on device");
    }
}

TEST_F(Conventions, InfoKeysAndPagesInJson) {
    EXPECT_EQ(Json({"keys", file, "--json"}),
              QJsonObject({{"keys", QJsonArray({1, 2, 3, 4, 5, 6, 7})}}));
    // The field nests three deep: a level is a list of pages, and a page a list of keys. The root
    // 4 is alone on the first level, then come 2 and 6, then the leaves 1, 3, 5 and 7.
    EXPECT_EQ(
        Json({"pages", file, "--json"}),
        QJsonObject({{"levels", QJsonArray({QJsonArray({QJsonArray({4})}),
                                            QJsonArray({QJsonArray({2}), QJsonArray({6})}),
                                            QJsonArray({QJsonArray({1}), QJsonArray({3}),
                                                        QJsonArray({5}), QJsonArray({7})})})}}));
    // info: one field for every line, under the line's name, numbers as numbers.
    const QJsonObject info = Json({"info", file, "--json"});
    // The plain output serves as the expected value, so a new line of info needs a JSON field of
    // the same name. "order: 1" splits into the name "order" and the value "1". A number is turned
    // back into digits for the comparison, and a missing field reads as empty text and fails.
    for (const QString& line : Lines({"info", file})) {
        const QString name = line.section(": ", 0, 0);
        const QString value = line.section(": ", 1);
        const QJsonValue field = info.value(name);
        EXPECT_EQ(field.isDouble() ? QString::number(field.toInteger()) : field.toString(), value)
            << name.toStdString();
    }
    // The loop finds missing fields; the equal count then rules out a field that no line shows.
    EXPECT_EQ(info.size(), Lines({"info", file}).size());

    // Colours are text, and an empty tree has no levels.
    Lines({"new", "c.btr", "--order", "2", "--impl", "pointers", "--type", "color", "#00FF00",
           "#ff0000"});
    // Red was inserted last but comes first, being the smaller number: 0x0000FF against 0x00FF00.
    EXPECT_EQ(Json({"keys", "c.btr", "--json"}),
              QJsonObject({{"keys", QJsonArray({"#FF0000", "#00FF00"})}}));
    // A page of order 2 has room for both keys, so there is one level with one page, and the
    // nesting stays the same.
    EXPECT_EQ(
        Json({"pages", "c.btr", "--json"}),
        QJsonObject({{"levels", QJsonArray({QJsonArray({QJsonArray({"#FF0000", "#00FF00"})})})}}));
    Lines({"new", "empty.btr", "--order", "2", "--impl", "cursors", "--type", "int"});
    // An empty tree keeps the field and gives it an empty list, so a reader of the JSON need not
    // test whether it is there.
    EXPECT_EQ(Json({"pages", "empty.btr", "--json"}), QJsonObject({{"levels", QJsonArray()}}));
    EXPECT_EQ(Json({"keys", "empty.btr", "--json"}), QJsonObject({{"keys", QJsonArray()}}));
}

// The parser's own edges, in this process.
TEST(Arguments, WordsComeBackAsTheyWere) {
    const cli::Syntax syntax{"demo", {{"out", "a name"}, {"json"}}, 0, -1};
    QString error;
    // A word that begins with the control character 1F has to come back unaltered, like the other
    // operands.
    const QString marked = QChar(0x1F) + QStringLiteral("x");
    // A lone dash and -5 count as operands, --out takes the next word even though it begins with a
    // dash, and -- ends the options. So the first --json is the option, while the second one and
    // -h become operands, five in total.
    const std::optional<cli::Arguments> read = cli::Parse(
        syntax, {"-", "-5", marked, "--out", "-o", "--json", "--", "--json", "-h"}, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->Operands(), QStringList({"-", "-5", marked, "--json", "-h"}));
    EXPECT_EQ(read->Value("out"), "-o");
    EXPECT_TRUE(read->Has("json"));
    EXPECT_FALSE(read->Has("help"));
    // -h is recorded as "help", and the unknown option after it no longer makes the parse fail, so
    // a request for help wins over a mistake in the same command.
    EXPECT_TRUE(cli::Parse(syntax, {"a", "-h", "--frobnicate"}, &error)->Has("help"));
}

} // namespace
