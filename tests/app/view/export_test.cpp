// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Export Picture: the window's picture and the whole tree, written by the render command's
// writer, and the choice the command asks for; the writer's progress, which changes nothing it
// writes, and Cancel, which leaves no file and keeps an earlier one.
#include "full_disk.h"
#include "scripted_seam.h"
#include "view_window.h"

#include <QDir>
#include <QProgressDialog>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace view_testing;
using testing_seam::ScriptedSeam;

// Exports a tree of nine keys to files in a temporary directory and reads them back to check
// pixels, bytes, or whether a file is there at all. Most tests call the view's two export
// functions, directly or through Export(); the others give the menu command, with the answers to
// its dialogs queued in a ScriptedSeam beforehand. An export returns 1 when the file is written, 0
// with a message when it fails, and kPictureStopped when the progress callback returns false. The
// callback gets the steps done and their total, and its answer decides whether writing goes on.
class ExportPicture : public ViewWindow {
protected:
    void SetUp() override {
        // The base class sets up the view that Open() needs. A fatal failure in here makes
        // GoogleTest skip the test's body.
        ViewWindow::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        Open(1, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // A missing file and an empty one both give an empty array, so callers check for one or the
    // other separately.
    QByteArray Bytes(const char* name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Fails the test only on 0, so a stopped export passes through and its caller compares the
    // result. A failure that is expected has to call the view directly.
    int Export(bool whole, const char* name, const view::PictureProgress& progress = {}) {
        QString message;
        const int written = whole ? m_view->ExportWholeTree(Path(name), &message, progress)
                                  : m_view->ExportWindow(Path(name), &message, progress);
        EXPECT_TRUE(written != 0) << message.toStdString();
        return written;
    }
    // Removes the directory and the files in it when the fixture is destroyed.
    QTemporaryDir m_dir;
};

TEST_F(ExportPicture, TheWindowsPngIsWhatTheWindowPaints) {
    m_view->OnZoomIn();
    // Zoomed and scrolled, so a file drawn from the picture's origin or with the default distances
    // would not match.
    m_view->ScrollToPosition(QPoint(30, 20));
    Settle();
    QString message;
    ASSERT_EQ(m_view->ExportWindow(Path("window.png"), &message), 1) << message.toStdString();
    // A PNG may load in another pixel format, and QImage counts images of different formats as
    // unequal.
    const QImage file = QImage(Path("window.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(file == Painted());
}

TEST_F(ExportPicture, TheWholeTreeStartsAtTheRootAndTheCursorStaysPut) {
    ASSERT_EQ(Tree().NextLevel(), 1); // the window shows a subtree
    m_view->UpdateLayout();
    const std::vector<int> shown = TopPage();
    QString message;
    ASSERT_EQ(m_view->ExportWholeTree(Path("whole.png"), &message), 1) << message.toStdString();
    ASSERT_EQ(Tree().NoLevels(), 3u);
    // Three levels of keys, two gaps and the margins make 415 pixels; the two levels of the
    // subtree shown would give only 230.
    EXPECT_EQ(QImage(Path("whole.png")).height(), 3 * 35 + 2 * 150 + 10) << "every level";
    EXPECT_EQ(TopPage(), shown);
    // The writer has to start at the root, so it must also bring the tree's cursor back to the
    // level it found.
    EXPECT_EQ(Tree().CrtLevel(), 2u);
}

TEST_F(ExportPicture, TheCommandAsksForAFileThenWhatToExport) {
    ScriptedSeam seam;
    seam.AnswerSaveFile(Path("asked.svg"));
    seam.AnswerMessage(platform::IDNO);
    EXPECT_TRUE(m_view->OnCmdMsg(cmd::ID_FILE_EXPORT_PICTURE));
    EXPECT_TRUE(QFile::exists(Path("asked.svg")));
    // One message means that only the question was asked and no error was reported.
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_EQ(seam.Messages()[0].caption, QStringLiteral("Export Picture"));
}

// The dialog's colours: black on white unless Dark is chosen, whatever the desktop's theme.
TEST_F(ExportPicture, TheDialogChoosesTheFilesColours) {
    // The number is an index into the list of choices checked below: 1 is "Dark", while -1 is no
    // entry of it and must give white paper.
    for (const auto& [name, choice, paper] :
         {std::tuple{"plain.png", -1, QColor(Qt::white)},
          std::tuple{"dark.png", 1, theme::PictureColours::Dark().paper}}) {
        ScriptedSeam seam;
        seam.AnswerSaveFile(Path(name), choice);
        seam.AnswerMessage(platform::IDNO);
        EXPECT_TRUE(m_view->OnCmdMsg(cmd::ID_FILE_EXPORT_PICTURE));
        ASSERT_EQ(seam.FileRequests().size(), 1u);
        EXPECT_EQ(seam.FileRequests()[0].choices,
                  QStringList({QStringLiteral("Black on white"), QStringLiteral("Dark")}));
        // The corner pixel lies in the margin, outside every key, so it shows the paper's colour.
        EXPECT_EQ(Pixel(QImage(Path(name)), 0, 0), paper) << name;
    }
}

TEST_F(ExportPicture, ProgressReachesItsTotalAndChangesNoByte) {
    m_view->OnZoomIn(); // the window's picture is then taller than a band too
    Settle();
    // A PDF holds the time it was made: its bytes are compared by the render tests' readers.
    const struct {
        bool whole;
        const char* name;
        bool sameBytes;
        int steps; // at least
    } cases[] = {{true, "whole.png", true, 3},  {false, "window.png", true, 3},
                 {true, "whole.svg", true, 1},  {false, "window.svg", true, 1},
                 {true, "whole.pdf", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray name = QByteArray("plain-") + c.name;
        // The same picture is first written without a callback, under another name, to have bytes
        // to compare with.
        ASSERT_EQ(Export(c.whole, name.constData()), 1);
        std::vector<std::pair<int, int>> told;
        ASSERT_EQ(Export(c.whole, c.name,
                         [&](int done, int total) {
                             told.emplace_back(done, total);
                             return true;
                         }),
                  1);
        ASSERT_FALSE(told.empty());
        const int total = told.front().second;
        EXPECT_GE(total, c.steps);
        EXPECT_EQ(told.front().first, 0);
        EXPECT_EQ(told.back(), std::make_pair(total, total));
        // Zero is reported as well: a total of 3 means four calls, with 0, 1, 2 and 3 done.
        EXPECT_EQ(int(told.size()), total + 1) << "each step once";
        for (std::size_t i = 0; i < told.size(); ++i)
            EXPECT_EQ(told[i], std::make_pair(int(i), total));
        if (c.sameBytes) {
            // Two unreadable files would also compare as equal.
            EXPECT_FALSE(Bytes(c.name).isEmpty());
            EXPECT_TRUE(Bytes(c.name) == Bytes(name.constData()));
        }
    }
}

TEST_F(ExportPicture, StoppingLeavesNoFileAndKeepsTheOneThere) {
    const QByteArray earlier = "an earlier file";
    const struct {
        const char* name;
        int stopAt;
        bool existing;
    } cases[] = {{"first-band.png", 1, false}, {"first-band-over.png", 1, true},
                 {"before.png", 0, true},      {"drawn.svg", 1, true},
                 {"drawn.pdf", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.existing) {
            // The file is closed at the end of this block, so its bytes are on disk before the
            // export starts.
            QFile file(Path(c.name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        int calls = 0;
        EXPECT_EQ(Export(true, c.name,
                         [&](int done, int) {
                             ++calls;
                             // False once `done` reaches stopAt: with 1 the calls for 0 and 1 are
                             // made, with 0 the very first call stops the export.
                             return done < c.stopAt;
                         }),
                  view::kPictureStopped);
        EXPECT_EQ(calls, c.stopAt + 1) << "nothing is written after the stop";
        EXPECT_EQ(QFile::exists(Path(c.name)), c.existing);
        if (c.existing) {
            // The old bytes survive even a stop after the first step, so the target is not touched
            // before the picture is complete.
            EXPECT_EQ(Bytes(c.name), earlier);
        }
    }
    // The three cases that began with an existing file.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 3) << "no temporary file stays";
}

TEST_F(ExportPicture, CancelInTheProgressDialogStopsTheCommandWithoutAMessage) {
    ScriptedSeam seam;
    seam.AnswerSaveFile(Path("cancelled.png"));
    seam.AnswerMessage(platform::IDYES);
    // Runs in the first processing of events between two steps of the writing.
    bool cancelled = false;
    // Queued before the command, which returns only when the export is over. If no events were
    // processed while the dialog existed, `cancelled` would stay false and the test fail.
    QTimer::singleShot(0, m_view.get(), [&] {
        if (auto* dialog = m_view->findChild<QProgressDialog*>()) {
            EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
            dialog->cancel();
            cancelled = true;
        }
    });
    // A cancelled export still counts as a handled command.
    EXPECT_TRUE(m_view->OnCmdMsg(cmd::ID_FILE_EXPORT_PICTURE));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(QFile::exists(Path("cancelled.png")));
    EXPECT_EQ(seam.Messages().size(), 1u) << "only the question, no error box";
}

TEST_F(ExportPicture, AFullDiskKeepsTheOldFileAndSaysSo) {
    // The generators' large writes come back short there: none of them may count as written.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("disk"));
    full_disk::FullDisk disk(Path("disk"));
    const QByteArray earlier = "an earlier file";
    for (const char* name : {"disk/tree.png", "disk/tree.svg", "disk/tree.pdf"}) {
        SCOPED_TRACE(name);
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
        // Closed by hand because `file` lives on through the export: the earlier bytes must be
        // written before the space is taken away.
        file.close();
        disk.Fill(512);
        QString message;
        EXPECT_EQ(m_view->ExportWholeTree(Path(name), &message), 0);
        EXPECT_TRUE(message.endsWith(QStringLiteral(": No space left on device")))
            << message.toStdString();
        EXPECT_EQ(Bytes(name), earlier);
        // The next pass needs room again to write its own earlier file.
        disk.Fill(1 << 20);
    }
    EXPECT_EQ(QDir(Path("disk")).entryList(QDir::Files).size(), 3) << "nothing left beside them";
}

TEST_F(ExportPicture, AnSvgOfManyPagesIsOneDrawingOfEveryKeyOnce) {
    // Written a piece of pages at a time: the pieces join into one document.
    const int keys = 2500; // the fixture's 9 and more
    for (int n = 10; n <= keys; ++n)
        InsertColorRef(n, 0x800000u + std::uint32_t(n));
    InitialUpdate(*m_view);
    std::vector<std::pair<int, int>> told;
    ASSERT_EQ(Export(true, "many.svg",
                     [&](int done, int total) {
                         told.emplace_back(done, total);
                         return true;
                     }),
              1);
    // With a single step nothing would be joined, and the counts below would prove little.
    EXPECT_GE(told.front().second, 2) << "more than one piece";
    const QByteArray svg = Bytes("many.svg");
    EXPECT_EQ(svg.count("<?xml"), 1);
    EXPECT_EQ(svg.count("<svg"), 1);
    EXPECT_TRUE(svg.endsWith("</g>\n</svg>\n"));
    // 2500 keys and one background make 2501. A key drawn by two neighbouring pieces would raise
    // the count, one lost between them would lower it.
    EXPECT_EQ(svg.count("<rect"), keys + 1) << "every key's colour once, and the background";
    // Parses the joined text, which the counts alone do not show to be well formed.
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
}

} // namespace
