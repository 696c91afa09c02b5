// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About and Explain B-trees dialogs, driven through their real widgets.
#include "shell_fixture.h"

#include "shell/about_dlg.h"
#include "command_ids.h"
#include "shell/explain_dlg.h"
#include "shell/main_frame.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace shell_test {
namespace {

using testing_seam::Ctl;

// Explain B-trees: its texts, then closed by `close` (a click on Close, Enter or Esc).
testing_seam::ScriptedSeam::DialogScript ExplainThenClose(std::function<void(QDialog&)> close) {
    // The script runs later, when the seam takes it from its queue, so `close` is captured by
    // value; a reference to the parameter would be dangling by then.
    return [close](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Explain B-trees"));
        // There is a close box if it is asked for outright, or if the dialog does not customise
        // its hints and so keeps the default ones.
        EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::WindowCloseButtonHint) ||
                    !dlg.windowFlags().testFlag(Qt::CustomizeWindowHint));
        const QStringList paragraphs = CExplainDlg::Paragraphs();
        for (int i = 0; i < paragraphs.size(); ++i) {
            // The labels count from 1 and the list from 0: paragraphs.at(0) is shown by
            // "paragraph1".
            auto* label = dlg.findChild<QLabel*>(QStringLiteral("paragraph%1").arg(i + 1));
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text(), paragraphs.at(i));
        }
        close(dlg);
    };
}

// Reads the static text without opening the dialog. The wording is compared exactly, spelling and
// leading tab included.
TEST(ExplainText, FirstParagraphNamesBTreesOf1972) {
    const QString first = CExplainDlg::Paragraphs().first();
    EXPECT_TRUE(first.startsWith(QStringLiteral(
        "\tIn database programs where most information is stored on disks or tapes, the time "
        "penalty for accesing secondary storage can be significantly reduced by the proper "
        "choice of data structures. ")));
    EXPECT_TRUE(first.contains(QStringLiteral("B-trees")));
    EXPECT_TRUE(first.contains(QStringLiteral("1972")));
    EXPECT_EQ(CExplainDlg::Paragraphs().last(),
              QStringLiteral("\tThis program implements B-tree links with pointers and cursors. "
                             "It has been developed for an educational purpose."));
}

class AboutTest : public ShellTest {
protected:
    void SetUp() override {
        // Answers the dialog that a start without files opens. It counts as the first modal run in
        // the total checked at the end of the test.
        m_seam.ExpectModalCancel();
        ASSERT_EQ(Start({}), 1);
    }
};

TEST_F(AboutTest, EscOpensExplainAgainAndAgainAndOnlyOkCloses) {
    bool aboutStayed = true;
    // Only queued here; it runs inside OnCommand below. Capturing by reference works because
    // aboutStayed is still in scope then.
    m_seam.ExpectModal([&](QDialog& about) {
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About Korvel"));
        EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowCloseButtonHint)); // no close box
        auto* ok = Ctl<QPushButton>(about, 1);
        auto* explain = Ctl<QPushButton>(about, 2);
        ASSERT_TRUE(ok && explain);
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_EQ(explain->text(), QStringLiteral("E&xplain"));
        EXPECT_TRUE(ok->isDefault());

        // Each Explain is a modal run nested in this script, so the call returns after that dialog
        // has been closed and the next line can check that About is still showing.
        QTest::keyClick(&about, Qt::Key_Escape); // Explain, closed by its Close button
        // Joined with the earlier value, so one disappearance is remembered to the end even if
        // About were visible again later.
        aboutStayed = aboutStayed && about.isVisible();
        QTest::mouseClick(explain, Qt::LeftButton); // Explain, closed by Esc
        aboutStayed = aboutStayed && about.isVisible();
        QTest::keyClick(&about, Qt::Key_Escape); // Explain, closed by Enter
        aboutStayed = aboutStayed && about.isVisible();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // The seam hands out scripts first in, first out. About comes first, then the three Explain
    // scripts in the order in which About's script opens them: closed by the button, by Esc, by
    // Enter.
    m_seam.ExpectModal(ExplainThenClose(
        [](QDialog& dlg) { QTest::mouseClick(Ctl<QPushButton>(dlg, 1), Qt::LeftButton); }));
    m_seam.ExpectModal(
        ExplainThenClose([](QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }));
    m_seam.ExpectModal(
        ExplainThenClose([](QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Return); }));

    // About's script, with the nested ones, has finished when this returns, so the results can be
    // checked straight after it.
    EXPECT_TRUE(Frame().OnCommand(cmd::ID_APP_ABOUT));
    EXPECT_TRUE(aboutStayed);
    EXPECT_EQ(m_seam.ModalRuns(), 1 + 4); // the start-up's New, About, three Explains
}

} // namespace
} // namespace shell_test
