// Export Picture: the window's picture and the whole tree, written by the render command's
// writer, and the choice the command asks for.
#include "scripted_seam.h"
#include "view_window.h"

#include <QTemporaryDir>

namespace {

using namespace view_testing;
using testing_seam::ScriptedSeam;

class ExportPicture : public ViewWindow {
protected:
    void SetUp() override {
        ViewWindow::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        Open(1, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

TEST_F(ExportPicture, TheWindowsPngIsWhatTheWindowPaints) {
    m_view->OnZoomIn();
    m_view->ScrollToPosition(QPoint(30, 20));
    Settle();
    QString message;
    ASSERT_EQ(m_view->ExportWindow(Path("window.png"), &message), 1) << message.toStdString();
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
    EXPECT_EQ(QImage(Path("whole.png")).height(), 3 * 35 + 2 * 150 + 10) << "every level";
    EXPECT_EQ(TopPage(), shown);
    EXPECT_EQ(Tree().CrtLevel(), 2u);
}

TEST_F(ExportPicture, TheCommandAsksForAFileThenWhatToExport) {
    ScriptedSeam seam;
    seam.AnswerSaveFile(Path("asked.svg"));
    seam.AnswerMessage(platform::IDNO);
    EXPECT_TRUE(m_view->OnCmdMsg(cmd::ID_FILE_EXPORT_PICTURE));
    EXPECT_TRUE(QFile::exists(Path("asked.svg")));
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_EQ(seam.Messages()[0].caption, QStringLiteral("Export Picture"));
}

} // namespace
