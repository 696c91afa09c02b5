// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the tree forms, for looking at them: the same 20 keys as a classic B-tree, a B-tree
// of minimum degree 2 and a B+ tree side by side; the film of a minimum-degree insertion that
// splits two full pages on the way down; the film of a B+ extraction that merges two leaves.
// Written only when KORVEL_SHOT_DIR names a folder, otherwise skipped; run under Xvfb
// (QT_QPA_PLATFORM=xcb) each is a picture of the whole screen.
#include "shell_fixture.h"
#include "dialog_scripts.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "playback/steps_panel.h"
#include "shell/child_frame.h"
#include "shell/main_frame.h"
#include "view/korvel_view.h"

#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace shell_test {
namespace {

const QStringList kTwentyKeys{"50", "10", "80", "30", "20", "90", "60", "40", "70", "15",
                              "25", "35", "45", "55", "65", "75", "85", "95", "5",  "100"};

class FormScreenshots : public ShellTest {
protected:
    void SetUp() override {
        m_strFolder = qEnvironmentVariable("KORVEL_SHOT_DIR");
        if (m_strFolder.isEmpty()) GTEST_SKIP() << "KORVEL_SHOT_DIR is not set";
        QDir().mkpath(m_strFolder);
    }
    // The screen as it shows the main window: what a picture of the X screen holds.
    void Save(const char* name) {
        QTest::qWait(200);
        QCoreApplication::processEvents();
        const QString path = QDir(m_strFolder).filePath(QString::fromLatin1(name));
        QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        if (shot.isNull() || shot.width() < 10) shot = Frame().grab(); // no screen to grab
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
    }
    void ShowLarge() {
        Frame().setGeometry(0, 0, 1280, 1024);
        ShowActive();
    }
    // The film of `id` given `key` in the key dialog, paused on its frame `frame`.
    void Film(int id, const char* key, int frame) {
        m_seam.ExpectModal(testing_seam::PositiveNumber(key));
        Frame().OnCommand(id);
        QCoreApplication::processEvents();
        playback::StepsPanel& panel = *Frame().GetStepsPanel();
        if (panel.IsPlaying()) Frame().OnCommand(cmd::ID_STEPS_PLAY);
        panel.Go(0, frame);
    }

    QString m_strFolder;
};

TEST_F(FormScreenshots, TheSameTwentyKeysInTheThreeForms) {
    const QString classic = WriteTree("classic.btr", 0, kTwentyKeys, 2);
    const QString degree = WriteTree("min-degree.btr", 0, kTwentyKeys, 2, formMinDegree);
    const QString plus = WriteTree("plus.btr", 0, kTwentyKeys, 2, formBPlus);
    ASSERT_EQ(Start({classic, degree, plus}), 1);
    ShowLarge();
    const QList<CChildFrame*> frames = Frames();
    ASSERT_EQ(frames.size(), 3);
    const QRect area = Frame().GetMdiArea()->viewport()->rect();
    const int width = area.width() / 3;
    for (int i = 0; i < 3; ++i) {
        frames[i]->setGeometry(i * width, 0, width, area.height());
        Frame().GetMdiArea()->setActiveSubWindow(frames[i]);
        frames[i]->GetActiveView()->OnFitToWindow();
    }
    Frame().OnIdle();
    Save("forms-20-keys-side-by-side.png");
}

// t = 2 over the 20 keys: the root (50) over (20 30) and (60 80 90); inserting 72 splits the
// full (60 80 90), then the full leaf (65 70 75), before 72 goes in.
TEST_F(FormScreenshots, AMinimumDegreeInsertionSplitsOnTheWayDown) {
    ASSERT_EQ(Start({WriteTree("min-degree.btr", 0, kTwentyKeys, 2, formMinDegree)}), 1);
    ShowLarge();
    Frame().GetFrames().first()->showMaximized();
    Film(cmd::ID_BTREE_INSERT, "72", 5);
    Save("min-degree-insert-72-split-down.png");
    Frame().GetStepsPanel()->Go(0, 6);
    Save("min-degree-insert-72-second-split-down.png");
}

// B+ of order 2 over the 20 keys: taking 70 out leaves its leaf (75) short, and neither (60 65)
// nor (80 85) can spare a key: the two leaves merge, the separator between them leaving.
TEST_F(FormScreenshots, ABPlusExtractionMergesTwoLeaves) {
    ASSERT_EQ(Start({WriteTree("plus.btr", 0, kTwentyKeys, 2, formBPlus)}), 1);
    ShowLarge();
    Frame().GetFrames().first()->showMaximized();
    Film(cmd::ID_BTREE_EXTRACT, "70", 5);
    Save("bplus-extract-70-leaf-merge.png");
}

// The "B Tree Type" dialog with the minimum-degree form chosen: the cursor store disabled, the
// order box the degree's.
TEST_F(FormScreenshots, TheTreeTypeDialogWithItsForms) {
    m_seam.ExpectModal([this](QDialog& dlg) {
        testing_seam::Ctl<QAbstractButton>(dlg, 1008)->click();
        dlg.show();
        QTest::qWait(100);
        EXPECT_TRUE(dlg.grab().save(QDir(m_strFolder).filePath("tree-type-dialog-forms.png")));
        dlg.reject();
    });
    ASSERT_EQ(Start({}), 1);
}

} // namespace
} // namespace shell_test
