// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Steps panel's Export Film…: the film shown goes to the name chosen (a GIF, a PDF, or a
// folder of SVG frames for any other name), through the button and the command alike; a name
// that cannot be written is told in a message box, and Cancel in the chooser writes nothing.
#include "shell_fixture.h"
#include "dialog_scripts.h"

#include "command_ids.h"
#include "playback/steps_panel.h"
#include "shell/main_frame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QToolButton>

namespace shell_test {
namespace {

class FilmExportCommandTest : public ShellTest {
protected:
    void SetUp() override {
        ASSERT_EQ(Start({WriteTree(QStringLiteral("tree.btr"), 0, {"1", "2", "3", "4", "5", "6"})}), 1);
        ShowActive();
        m_seam.ExpectModal(testing_seam::PositiveNumber(QStringLiteral("7")));
        Frame().OnCommand(cmd::ID_BTREE_INSERT);
        QCoreApplication::processEvents();
        ASSERT_EQ(Panel().FilmCount(), 1);
    }
    playback::StepsPanel& Panel() { return *Frame().GetStepsPanel(); }
    QByteArray Head(const QString& path, int size) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
    }
};

TEST_F(FilmExportCommandTest, TheNameChosenTellsTheFormat) {
    m_seam.AnswerSaveFile(m_dir.filePath("insert.gif"));
    Frame().OnCommand(cmd::ID_STEPS_EXPORT_FILM);
    EXPECT_FALSE(Panel().IsPlaying()) << "the film stops for its export";
    EXPECT_EQ(Head(m_dir.filePath("insert.gif"), 6), "GIF89a");
    ASSERT_EQ(m_seam.FileRequests().size(), 1u);
    EXPECT_EQ(m_seam.FileRequests().back().initialName, "insert-7.gif");

    m_seam.AnswerSaveFile(m_dir.filePath("handout.pdf"));
    Frame().OnCommand(cmd::ID_STEPS_EXPORT_FILM);
    EXPECT_EQ(Head(m_dir.filePath("handout.pdf"), 5), "%PDF-");

    auto* button = Panel().findChild<QToolButton*>(QStringLiteral("exportFilm"));
    ASSERT_TRUE(button);
    m_seam.AnswerSaveFile(m_dir.filePath("frames"));
    button->click();
    EXPECT_EQ(QDir(m_dir.filePath("frames")).entryList(QDir::Files).size(), Panel().Log().size());
    EXPECT_TRUE(m_seam.Messages().empty());
}

TEST_F(FilmExportCommandTest, AFailureIsToldAndCancelWritesNothing) {
    m_seam.AnswerSaveFile(m_dir.filePath("no-folder/insert.gif"));
    Frame().OnCommand(cmd::ID_STEPS_EXPORT_FILM);
    ASSERT_EQ(m_seam.Messages().size(), 1u);
    EXPECT_TRUE(m_seam.Messages().back().text.contains("No such file or directory"))
        << m_seam.Messages().back().text.toStdString();

    const QStringList before = QDir(m_dir.path()).entryList();
    m_seam.AnswerSaveFile(QString());
    Frame().OnCommand(cmd::ID_STEPS_EXPORT_FILM);
    EXPECT_EQ(QDir(m_dir.path()).entryList(), before);
    EXPECT_EQ(m_seam.Messages().size(), 1u);
}

} // namespace
} // namespace shell_test
