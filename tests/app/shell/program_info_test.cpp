// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program tells of itself: the About dialog's version (the project's), copyright and
// licence beside its own texts, and --help and --version, answered without a window or even a
// display.
#include "shell_fixture.h"

#include "command_ids.h"
#include "shell/command_line.h"
#include "shell/main_frame.h"
#include "shell/program_info.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>

namespace shell_test {
namespace {

TEST(ProgramInfo, TheVersionIsTheProjectsAndTheLicenceNamesBothParts) {
    EXPECT_EQ(program_info::Version(), QStringLiteral(KORVEL_PROJECT_VERSION));
    EXPECT_TRUE(program_info::VersionText().startsWith(
        QStringLiteral("korvel " KORVEL_PROJECT_VERSION "\n")));
    EXPECT_TRUE(program_info::Licence().contains(QStringLiteral("GPL, version 3 or later")));
    EXPECT_TRUE(program_info::Licence().contains(QStringLiteral("libzalt under the MIT")));
}

TEST(CommandLineInfo, HelpAndVersionWinOverTheRestUnlessAfterTheEndOfOptions) {
    const struct {
        const char* name;
        QStringList arguments;
        CCommandLineInfo::Shell expected;
    } rows[] = {
        {"--help alone", {"--help"}, CCommandLineInfo::ShowHelp},
        {"--version after a file", {"a.btr", "--version"}, CCommandLineInfo::ShowVersion},
        {"--help before a bad option", {"--help", "--frobnicate"}, CCommandLineInfo::ShowHelp},
        {"a file named --help", {"--", "--help"}, CCommandLineInfo::FileOpen},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CCommandLineInfo::Parse(row.arguments).m_nShellCommand, row.expected)
            << row.name;
    EXPECT_FALSE(CCommandLineInfo::Parse({"a.btr"}).AnswerAtOnce());
}

using ProgramInfoStart = ShellTest;

TEST_F(ProgramInfoStart, VersionEndsTheStartAtOnceWithoutAWindowOrAMessage) {
    EXPECT_EQ(Start({"--version"}), 0);
    EXPECT_EQ(App().GetExitCode(), 0);
    EXPECT_EQ(App().GetMainFrame(), nullptr);
    EXPECT_TRUE(m_seam.Messages().empty());
}

TEST_F(ProgramInfoStart, TheAboutDialogShowsVersionCopyrightAndLicenceBesideItsButtons) {
    m_seam.ExpectModalCancel();
    ASSERT_EQ(Start({}), 1);
    m_seam.ExpectModal([](QDialog& about) {
        const auto text = [&](const char* name) {
            auto* label = about.findChild<QLabel*>(QLatin1String(name));
            return label ? label->text() : QString();
        };
        EXPECT_EQ(text("version"), QStringLiteral("Korvel Version " KORVEL_PROJECT_VERSION));
        EXPECT_EQ(text("copyright"), program_info::Copyright());
        EXPECT_EQ(text("licence"), program_info::Licence());
        // Each text is whole in its place: the lines beside the buttons stay left of them, the
        // licence left of the icon, and none needs more lines than its label has room for.
        const int buttons = about.findChild<QPushButton*>(QStringLiteral("id1"))->x();
        const int icon = about.findChild<QLabel*>(QStringLiteral("icon"))->x();
        for (const char* name : {"version", "copyright", "purpose", "licence"}) {
            const QLabel* label = about.findChild<QLabel*>(QLatin1String(name));
            const QRect r = label->geometry();
            EXPECT_LT(r.right(), QByteArray(name) == "licence" ? icon : buttons) << name;
            EXPECT_LE(r.bottom(), about.height()) << name;
            EXPECT_LE(label->heightForWidth(r.width()), r.height()) << name << " is cut off";
        }
        about.accept();
    });
    EXPECT_TRUE(Frame().OnCommand(cmd::ID_APP_ABOUT));
}

// Run as the desktop runs it, but with no display at all: --help and --version still answer.
TEST(ProgramInfoProgram, HelpAndVersionNeedNoDisplay) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    for (const char* option : {"--help", "--version"}) {
        QProcess korvel;
        korvel.setProcessEnvironment(env);
        korvel.start(QStringLiteral(KORVEL_PATH), {QLatin1String(option)});
        ASSERT_TRUE(korvel.waitForFinished(30000)) << option;
        EXPECT_EQ(korvel.exitStatus(), QProcess::NormalExit) << option;
        EXPECT_EQ(korvel.exitCode(), 0) << option;
        const QString out = QString::fromLocal8Bit(korvel.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(QLatin1String(option) == u"--help"
                                       ? QStringLiteral("Usage: korvel [FILE...]\n")
                                       : QStringLiteral("korvel " KORVEL_PROJECT_VERSION "\n")))
            << out.toStdString();
    }
}

} // namespace
} // namespace shell_test
