// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli film: the PDF handout has a page per step whose text holds the step's caption, the
// folder of SVG frames replaces the earlier frames and no other file, the exit codes tell a bad
// file, key or usage apart, and a writing that fails leaves nothing and keeps the old file.
#include "cli_fixture.h"
#include "full_disk.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using namespace cli_testing;

// Adds to the shared fixture a tree to film and the means to compare a film with the steps of the
// same operation. The tests take their expected number of pages or frames from those steps rather
// than from fixed figures.
class FilmCommand : public KorvelCli {
protected:
    void SetUp() override {
        KorvelCli::SetUp();
        // The root 20 35 over 10 | 30 | 40 50: inserting 45 splits a leaf and the root.
        Lines({"new", file, "--order", "1", "--impl", "pointers", "--type", "int", "10", "20",
               "30", "40", "50", "35"});
    }
    // The captions of `op KEY`'s steps, as korvel-cli steps prints them.
    QStringList Captions(const QString& op, const QString& key) const {
        // Cuts at the first colon and keeps the rest whole, because a caption may hold colons
        // itself: "5 copy-up: Split the leaf: copy 2" gives "Split the leaf: copy 2".
        QStringList captions;
        for (const QString& line : Lines({"steps", file, op, key}))
            captions.append(line.section(u':', 1).trimmed());
        return captions;
    }
    // Hidden entries are listed too, so a temporary file or folder left behind by a writing cannot
    // go unnoticed. The names come sorted and without their folder.
    QStringList Entries(const QString& folder) const {
        return QDir(dir.filePath(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The file is closed when f goes out of scope, so the bytes are on disk before the next
    // command runs. A failed ASSERT leaves this helper but not the test that called it.
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(FilmCommand, TheHandoutHasAPagePerStepWithItsCaptionAsText) {
    // Covers three kinds of operation, one of them a search for a key, 99, that the tree does not
    // hold. Every round writes over the handout of the round before, so a stale file would show as
    // wrong captions.
    for (const auto& [op, key] : {std::pair{"insert", "45"}, {"extract", "30"}, {"search", "99"}}) {
        SCOPED_TRACE(std::string(op) + ' ' + key);
        const QStringList captions = Captions(op, key);
        ASSERT_FALSE(captions.isEmpty());
        Lines({"film", file, op, key, "--out", "handout.pdf"});
        // An ASSERT, because the loop below asks for that many pages. Pages count from 1 and
        // captions from 0, hence the page - 1.
        ASSERT_EQ(Pages("handout.pdf"), captions.size());
        for (int page = 1; page <= captions.size(); ++page) {
            const QString text = PageText("handout.pdf", page);
            EXPECT_TRUE(text.contains(captions[page - 1].simplified()))
                << "page " << page << ": " << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Step %1 of %2").arg(page).arg(captions.size())));
            EXPECT_TRUE(text.contains(QStringLiteral("\u25B6"))) << "the step's line is marked";
        }
    }
}

TEST_F(FilmCommand, TheFramesReplaceTheEarlierOnesInTheirFolderAndNothingElse) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("frames"));
    // The old frames are step-001.svg to step-014.svg. Those numbered beyond the new film's last
    // step are not overwritten by it and have to be removed. The two files written next share just
    // the beginning or just the ending of a frame's name, so matching on one of these alone would
    // delete them.
    for (int i = 1; i <= 14; ++i)
        Write(QStringLiteral("frames/step-%1.svg").arg(i, 3, 10, QLatin1Char('0')), "old");
    Write("frames/step-notes.txt", "mine");
    Write("frames/cover.svg", "mine");
    // The slash at the end asks for a folder of frames instead of a single file.
    Lines({"film", file, "insert", "45", "--out", "frames/"});
    // Filming leaves the tree as it was, so the captions may be asked for afterwards and still
    // describe the same insertion.
    const int steps = Captions("insert", "45").size();
    QStringList frames;
    for (int i = 1; i <= steps; ++i)
        frames.append(QStringLiteral("step-%1.svg").arg(i, 3, 10, QLatin1Char('0')));
    QStringList expected = frames + QStringList{"cover.svg", "step-notes.txt"};
    expected.sort();
    EXPECT_EQ(Entries("frames"), expected);
    // The earlier frames held the word "old", so one that was kept instead of replaced has no <svg
    // and fails here.
    for (const QString& frame : frames)
        EXPECT_TRUE(Bytes(dir.filePath("frames/" + frame)).contains("<svg")) << frame.toStdString();
    EXPECT_EQ(Bytes(dir.filePath("frames/cover.svg")), "mine");
    // A folder not there yet is made.
    Lines({"film", file, "search", "30", "--out", "new/"});
    EXPECT_EQ(Entries("new").size(), Captions("search", "30").size());
}

TEST_F(FilmCommand, ExitCodesTellWrittenBadFileOrKeyAndUsageApart) {
    const QByteArray tree = Bytes(file);
    // Exit code 0 includes operations that change nothing, such as inserting 30 or extracting 31:
    // they are filmed too. 1 is for a missing file, a bad key or a folder that does not exist, 2
    // for a wrong command line. --glide is tried at its upper limit 25 and one past it.
    const struct {
        QStringList args;
        int exit;
        const char* says;
    } cases[] = {
        {{"film", file, "insert", "45", "--out", "a.gif"}, 0, ""},
        {{"film", file, "insert", "30", "--out", "a.gif"}, 0, ""}, // refused: filmed as such
        {{"film", file, "extract", "31", "--out", "a.gif", "--glide", "25"}, 0, ""},
        {{"film", file, "search", "31", "--out", "a.pdf", "--scale", "2"}, 0, ""},
        {{"film", "missing.btr", "insert", "1", "--out", "a.gif"}, 1, ""},
        {{"film", file, "insert", "zero", "--out", "a.gif"}, 1, ""},
        {{"film", file, "insert", "1", "--out", "no-folder/a.gif"}, 1, "No such file"},
        {{"film", file, "insert", "45"}, 2, "--out OUT"},
        {{"film", file, "insert", "--out", "a.gif"}, 2, "--out OUT"},
        {{"film", file, "sort", "45", "--out", "a.gif"}, 2, "insert, extract or search"},
        {{"film", file, "insert", "45", "--out", "a.png"}, 2, ".gif or .pdf"},
        {{"film", file, "insert", "45", "--out", "a.gif", "--glide", "26"}, 2, "0 to 25"},
        {{"film", file, "insert", "45", "--out", "a.gif", "--glide", "x"}, 2, "needs a number"},
        {{"film", file, "insert", "45", "--out", "a.gif", "--scale", "0"}, 2, "scale"},
        {{"film", file, "insert", "45", "--out", "a.gif", "--speed", "2"}, 2, "Unknown option"},
        {{"film", file, "insert", "45", "--out"}, 2, "--out needs a name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result result = Run(c.args);
        EXPECT_EQ(result.exitCode, c.exit) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.says)) << result.err.toStdString();
        // Works in both directions: a success says nothing on standard error and a failure must
        // say something. This also covers the failing rows whose expected text is empty, which the
        // check above accepts with any message.
        EXPECT_EQ(result.exitCode == 0, result.err.isEmpty()) << result.err.toStdString();
        EXPECT_EQ(Bytes(file), tree) << "FILE is left as it was";
    }
}

TEST_F(FilmCommand, AFailedWritingLeavesNothingAndKeepsTheOldFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("disk"));
    full_disk::FullDisk disk(dir.filePath("disk"));
    // Without a real full disk, a limit on file size makes the writing fail. Going over it
    // normally kills the process by the signal XFSZ; with the signal ignored the write returns an
    // error instead, which the program can report. The limit holds for the shell and what it
    // starts, not for the test itself.
    const QString limit = disk.IsReal() ? QString() : QStringLiteral("trap '' XFSZ; ulimit -f 1; ");
    const char* const reason = disk.IsReal() ? "No space left on device" : "File too large";
    ASSERT_TRUE(QDir(dir.filePath("disk")).mkdir("frames"));
    // The old files are written while there is still room, that is before Fill.
    for (const char* old : {"disk/old.gif", "disk/old.pdf", "disk/frames/step-001.svg"})
        Write(old, "old bytes");
    disk.Fill(0);
    // Three outputs have an older version to keep and two do not exist yet, for a GIF, a PDF and a
    // folder of frames.
    for (const char* out : {"disk/old.gif", "disk/old.pdf", "disk/frames/", "disk/new.gif",
                            "disk/new-frames/"}) {
        SCOPED_TRACE(out);
        // exec puts the program in the shell's place, so it inherits the limit and the ignored
        // signal, and the exit code is its own.
        const Result result =
            RunShell(dir.path(), limit + QStringLiteral("exec \"$0\" film tree.btr insert 45 --out ") + out);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(reason)) << result.err.toStdString();
    }
    // Opening the old file for writing directly would have emptied it before the failure, and that
    // would show here.
    for (const char* old : {"disk/old.gif", "disk/old.pdf", "disk/frames/step-001.svg"})
        EXPECT_EQ(Bytes(dir.filePath(old)), "old bytes") << old;
    EXPECT_EQ(Entries("disk/frames"), QStringList{"step-001.svg"}) << "no frame, no hidden folder";
    // new.gif and new-frames must be missing altogether, not present as a part or an empty folder.
    // The filler belongs to the full disk, and removing it from the list does nothing where there
    // is none.
    QStringList left = Entries("disk");
    left.removeAll(".filler");
    EXPECT_EQ(left, (QStringList{"frames", "old.gif", "old.pdf"})) << "nothing beside";
}

} // namespace
