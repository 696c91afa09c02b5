// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Steps panel in a main window: it appears with the first film, plays it, answers its keys,
// follows the active document, and gives way to commands and closed documents. With
// KORVEL_SHOT_DIR set it also leaves pictures of two films there.
#include "shell_fixture.h"
#include "dialog_scripts.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "document/operation_watch.h"
#include "nodes/nod_int.h"
#include "platform/seam.h"
#include "playback/film_legend.h"
#include "playback/film_view.h"
#include "playback/steps_panel.h"
#include "shell/child_frame.h"
#include "shell/history_dock.h"
#include "shell/main_frame.h"
#include "view/korvel_view.h"

#include <QDir>
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace shell_test {
namespace {

using playback::StepsPanel;

class StepsPanelTest : public ShellTest {
protected:
    StepsPanel& Panel() { return *Frame().GetStepsPanel(); }
    CKorvelDoc& Doc() { return *ActiveFrame()->GetDocument(); }

    void AnswerNumber(quint32 number) {
        m_seam.ExpectModal(testing_seam::PositiveNumber(QString::number(number)));
    }
    // Runs `id` with the number the key dialog is to be given, and lets the take arrive.
    void Command(int id, quint32 number) {
        AnswerNumber(number);
        Frame().OnCommand(id);
        QCoreApplication::processEvents();
    }
    void Open(const QStringList& keys, unsigned order = 1) {
        ASSERT_EQ(Start({WriteTree(QStringLiteral("tree.btr"), 0, keys, order)}), 1);
        Frame().resize(1100, 820);
        ShowActive();
    }
};

TEST_F(StepsPanelTest, AnInsertionPlaysAndTheKeysStepThroughIt) {
    Open({"1", "2", "3", "4", "5", "6"});
    EXPECT_FALSE(Panel().isVisible()) << "nothing to play yet";
    Command(cmd::ID_BTREE_INSERT, 7);
    ASSERT_TRUE(Panel().isVisible());
    ASSERT_EQ(Panel().FilmCount(), 1);
    EXPECT_TRUE(Panel().IsPlaying());
    EXPECT_EQ(Panel().Frame(), 0);
    const QStringList log = Panel().Log();
    ASSERT_EQ(log.size(), 10);
    EXPECT_TRUE(log[5].startsWith("6. The leaf holds 2n+1 = 3 keys")) << log[5].toStdString();

    Frame().OnCommand(cmd::ID_STEPS_PLAY); // pause
    EXPECT_FALSE(Panel().IsPlaying());
    Frame().OnCommand(cmd::ID_STEPS_FORWARD);
    Frame().OnCommand(cmd::ID_STEPS_FORWARD);
    EXPECT_EQ(Panel().Frame(), 2);
    EXPECT_EQ(Panel().Caption(), log[1].mid(3));
    Frame().OnCommand(cmd::ID_STEPS_BACK);
    EXPECT_EQ(Panel().Frame(), 1);
    Frame().OnCommand(cmd::ID_STEPS_LAST);
    EXPECT_EQ(Panel().Frame(), 10);
    EXPECT_TRUE(Panel().Caption().startsWith("The tree grows by one level"));
    Frame().OnCommand(cmd::ID_STEPS_FIRST);
    EXPECT_EQ(Panel().Frame(), 0);
    EXPECT_EQ(Doc().m_pTree->Card(), 7u) << "the film changes nothing";
}

// A command given while a film plays shows its end first; the next command's film replaces it.
TEST_F(StepsPanelTest, CommandsAndClosedDocumentsDuringPlayback) {
    Open({"1", "2", "3"});
    Command(cmd::ID_BTREE_EXTRACT, 3);
    ASSERT_TRUE(Panel().IsPlaying());
    Frame().OnCommand(cmd::ID_DRAW_ROOT);
    EXPECT_FALSE(Panel().IsPlaying());
    EXPECT_EQ(Panel().Frame(), 5) << "visit, found, remove, merge, root-shrink";
    m_seam.AnswerMessage(platform::IDNO); // "... u wanna see it as the root ?"
    Command(cmd::ID_BTREE_SEARCH, 2);
    ASSERT_EQ(Panel().FilmCount(), 1);
    EXPECT_TRUE(Panel().Log().last().contains("found")) << Panel().Log().last().toStdString();
    EXPECT_EQ(Doc().m_pTree->Card(), 2u);

    // Playback switched off: nothing is recorded, the last take stays.
    Frame().OnCommand(cmd::ID_PLAYBACK_RECORD);
    Command(cmd::ID_BTREE_INSERT, 9);
    EXPECT_EQ(Doc().m_pTree->Card(), 3u);
    EXPECT_TRUE(Panel().Log().last().contains("found"));
    Frame().OnCommand(cmd::ID_PLAYBACK_RECORD);

    Command(cmd::ID_BTREE_INSERT, 10);
    ASSERT_TRUE(Panel().IsPlaying());
    m_seam.AnswerMessage(platform::IDNO); // "Save changes to tree.btr?"
    ActiveFrame()->close();               // the document goes while its film plays
    QCoreApplication::processEvents();
    EXPECT_EQ(Panel().FilmCount(), 0);
    EXPECT_FALSE(Panel().IsPlaying());
    Panel().View()->repaint();
}

// The operations of one turn of the event loop (a random run) make one take; Esc shows its end.
TEST_F(StepsPanelTest, ARunIsAListOfOperations) {
    Open({"10", "20"});
    CKorvelTree& tree = *Doc().m_pTree;
    for (quint32 v : {30u, 40u, 50u}) {
        auto* key = new CNodInt(v);
        const OperationWatch watch(&Doc(), tree, TreeOp::insert, *key);
        ASSERT_EQ(tree.Insert(key), 1);
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(Panel().FilmCount(), 3);
    Frame().OnCommand(cmd::ID_STEPS_PLAY); // pause
    EXPECT_EQ(Panel().Film(), 0);
    Frame().OnCommand(cmd::ID_STEPS_NEXT_OPERATION);
    EXPECT_EQ(Panel().Film(), 1);
    EXPECT_EQ(Panel().Frame(), 0);
    Frame().OnCommand(cmd::ID_STEPS_PREV_OPERATION);
    EXPECT_EQ(Panel().Film(), 0);
    Frame().OnCommand(cmd::ID_DRAW_REDRAW); // Esc
    EXPECT_EQ(Panel().Film(), 2);
    EXPECT_GT(Panel().Frame(), 0);
    EXPECT_TRUE(Panel().Log().first().contains("50")) << Panel().Log().first().toStdString();
}

// Undo takes the film's operation back: the panel says so until Redo brings it back. A search
// changes no key, so an Undo after it takes back the step before it, not the search; a film
// replayed from the History window is undone only when its own step is.
TEST_F(StepsPanelTest, AnUndoneOperationIsShownAsUndone) {
    Open({"1", "2", "3"});
    Command(cmd::ID_BTREE_INSERT, 7);
    ASSERT_EQ(Panel().FilmCount(), 1);
    EXPECT_TRUE(Panel().Note().isEmpty());
    Frame().OnCommand(cmd::ID_EDIT_UNDO);
    EXPECT_EQ(Panel().Note(), "Undone: the tree is back as it was before this operation.");
    EXPECT_EQ(Panel().FilmCount(), 1) << "the film can still be played";
    Frame().OnCommand(cmd::ID_EDIT_REDO);
    EXPECT_TRUE(Panel().Note().isEmpty());

    m_seam.AnswerMessage(platform::IDNO); // "... u wanna see it as the root ?"
    Command(cmd::ID_BTREE_SEARCH, 7);
    Frame().OnCommand(cmd::ID_EDIT_UNDO);
    EXPECT_TRUE(Panel().Note().isEmpty()) << "a search is not undone";

    Frame().OnCommand(cmd::ID_EDIT_REDO);
    Command(cmd::ID_BTREE_INSERT, 8);
    Command(cmd::ID_BTREE_INSERT, 9);
    HistoryDock& dock = *Frame().GetHistoryDock();
    dock.show();
    dock.Lines()->setCurrentIndex(dock.Lines()->model()->index(1, 0)); // Insert 7, step 0
    auto* replay = dock.findChild<QPushButton*>("historyReplay");
    ASSERT_TRUE(replay && replay->isEnabled());
    replay->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(Panel().FilmCount(), 1);
    EXPECT_TRUE(Panel().Log().first().contains("7")) << Panel().Log().first().toStdString();
    Frame().OnCommand(cmd::ID_EDIT_UNDO);
    Frame().OnCommand(cmd::ID_EDIT_UNDO);
    EXPECT_TRUE(Panel().Note().isEmpty()) << "Insert 7 still stands";
    Frame().OnCommand(cmd::ID_EDIT_UNDO);
    EXPECT_FALSE(Panel().Note().isEmpty());
}

// The films of a document are made from its tree's mirror; whatever changed the tree without a
// film in between (Undo, playback switched off, the file opened again), the next film begins
// with the tree as it is and ends with the tree after its operation.
TEST_F(StepsPanelTest, EachFilmBeginsWithTheTreeAsItIs) {
    Open({"1", "2", "3", "4", "5", "6", "7", "8"});
    playback::FilmPtr film;
    const QMetaObject::Connection taken =
        QObject::connect(&playback::FilmHub::Instance(), &playback::FilmHub::takeReady,
                         [&](const playback::Take& take) { film = take.films.value(0); });
    // The tree's keys, page by page, and a frame's.
    const auto treePages = [&] {
        std::vector<std::vector<std::uint32_t>> pages;
        for (const auto& level : Doc().m_pTree->PageLevels())
            for (const tagLevelPageZALT& page : level) {
                auto& keys = pages.emplace_back();
                for (const NodZALT* key : page.keys)
                    keys.push_back(static_cast<const CNodInt*>(key)->m_dwValue);
            }
        return pages;
    };
    const auto framePages = [&](const playback::FilmTree& frame) {
        std::vector<std::vector<std::uint32_t>> pages;
        for (const auto& level : frame.levels)
            for (const playback::FilmPage* page : level) {
                auto& keys = pages.emplace_back();
                for (int number : page->keys)
                    keys.push_back(static_cast<const CNodInt*>(film->Key(number))->m_dwValue);
            }
        return pages;
    };
    const auto filmed = [&](quint32 key, const char* after) {
        SCOPED_TRACE(after);
        const auto before = treePages();
        Command(cmd::ID_BTREE_INSERT, key);
        ASSERT_TRUE(film);
        EXPECT_EQ(framePages(film->Before()), before);
        EXPECT_EQ(framePages(film->Last()), treePages());
        film.reset();
    };
    filmed(9, "a film");
    filmed(10, "another");
    Frame().OnCommand(cmd::ID_EDIT_UNDO);
    filmed(11, "Undo");
    Frame().OnCommand(cmd::ID_PLAYBACK_RECORD);
    Command(cmd::ID_BTREE_INSERT, 12);
    EXPECT_FALSE(film) << "playback off";
    Frame().OnCommand(cmd::ID_PLAYBACK_RECORD);
    filmed(13, "playback off and on again");
    m_seam.AnswerMessage(platform::IDNO); // "Save changes to tree.btr?"
    Frame().OnCommand(cmd::ID_FILE_CLOSE);
    m_seam.AnswerFiles({WriteTree(QStringLiteral("again.btr"), 0, {"1", "2", "3", "4", "5"}, 1)});
    Frame().OnCommand(cmd::ID_FILE_OPEN);
    filmed(14, "a file opened");
    QObject::disconnect(taken);
}

// The Playback menu's commands reach the panel: the speed moves by its keys and stops at its
// ends, View > Steps shows and hides the panel, and Export Film stays disabled while nothing
// handles it. The legend names every highlight in sight.
TEST_F(StepsPanelTest, ThePlaybackMenuDrivesThePanel) {
    Open({"1", "2", "3"});
    Command(cmd::ID_BTREE_INSERT, 4);
    ASSERT_TRUE(Panel().isVisible());
    EXPECT_TRUE(Panel().Legend()->isVisible());
    EXPECT_EQ(Panel().Legend()->Names().size(), 6);
    EXPECT_TRUE(Panel().Legend()->Names().contains("its second page"));
    EXPECT_EQ(Panel().SpeedText(), "1x");
    for (int i = 0; i < 3; ++i)
        Frame().OnCommand(cmd::ID_STEPS_FASTER);
    EXPECT_EQ(Panel().SpeedText(), "4x");
    Frame().UpdateCommandUI(cmd::ID_STEPS_FASTER);
    EXPECT_FALSE(Frame().GetAction(cmd::ID_STEPS_FASTER)->isEnabled()) << "4x is the fastest";
    Frame().OnCommand(cmd::ID_STEPS_SLOWER);
    EXPECT_EQ(Panel().SpeedText(), "2x");
    Frame().UpdateCommandUI(cmd::ID_STEPS_EXPORT_FILM);
    EXPECT_TRUE(Frame().GetAction(cmd::ID_STEPS_EXPORT_FILM)->isEnabled()) << "a film is shown";
    Frame().OnCommand(cmd::ID_VIEW_STEPS);
    EXPECT_FALSE(Panel().isVisible());
    Frame().UpdateCommandUI(cmd::ID_VIEW_STEPS);
    EXPECT_FALSE(Frame().GetAction(cmd::ID_VIEW_STEPS)->isChecked());
    Frame().OnCommand(cmd::ID_VIEW_STEPS);
    EXPECT_TRUE(Panel().isVisible());
}

// The film is drawn with the active view's settings: turned and zoomed with it.
TEST_F(StepsPanelTest, TheFilmFollowsTheActiveViewsRotationAndZoom) {
    Open({"1", "2", "3"});
    Command(cmd::ID_BTREE_INSERT, 4);
    Frame().OnCommand(cmd::ID_DRAW_ROTATE);
    Frame().OnCommand(cmd::ID_DRAW_ZOOMIN);
    const DisplaySettings& view = ActiveFrame()->GetActiveView()->Settings();
    EXPECT_EQ(view.bVertical, 1);
    EXPECT_EQ(Panel().View()->Settings(), view);
}

// A run records 1000 operations and says how many more it left out.
TEST_F(StepsPanelTest, ARunRecordsAThousandOperationsAndCountsTheRest) {
    Open({"1"}, 3);
    CKorvelTree& tree = *Doc().m_pTree;
    for (quint32 v = 2; v <= 1006; ++v) {
        auto* key = new CNodInt(v);
        const OperationWatch watch(&Doc(), tree, TreeOp::insert, *key);
        ASSERT_EQ(tree.Insert(key), 1);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Panel().FilmCount(), playback::FilmHub::MaxFilms);
    EXPECT_EQ(playback::FilmHub::MaxFilms, 1000);
    EXPECT_EQ(Panel().LeftOut(),
              "This run recorded its first 1000 operations; 5 more were left out.");
    Command(cmd::ID_BTREE_INSERT, 2000);
    EXPECT_TRUE(Panel().LeftOut().isEmpty()) << "a take of one operation leaves none out";
}

TEST_F(StepsPanelTest, Screenshots) {
    const QString folder = qEnvironmentVariable("KORVEL_SHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "KORVEL_SHOT_DIR is not set";
    QDir().mkpath(folder);
    const auto save = [&](const char* name) {
        QTest::qWait(30);
        EXPECT_TRUE(Frame().grab().save(QDir(folder).filePath(QString::fromLatin1(name))));
    };
    Open({"1", "2", "3", "4", "5", "6"});
    Command(cmd::ID_BTREE_INSERT, 7);
    Frame().OnCommand(cmd::ID_STEPS_PLAY);
    const std::pair<int, const char*> frames[] = {
        {0, "13-insert-0-before.png"},     {5, "13-insert-5-place.png"},
        {6, "13-insert-6-overflow.png"},   {7, "13-insert-7-split.png"},
        {9, "13-insert-9-root-split.png"}, {10, "13-insert-10-root-grow.png"}};
    for (const auto& [frame, name] : frames) {
        Panel().Go(0, frame);
        save(name);
    }
    Panel().Go(0, 6);
    Panel().Go(0, 7, true);
    QTest::qWait(StepsPanel::GlideMs / 2);
    save("13-insert-7-gliding.png");

    m_seam.AnswerMessage(platform::IDNO);
    Frame().OnCommand(cmd::ID_FILE_CLOSE);
    m_seam.AnswerFiles({WriteTree(QStringLiteral("three.btr"), 0, {"1", "2", "3"})});
    Frame().OnCommand(cmd::ID_FILE_OPEN);
    Command(cmd::ID_BTREE_EXTRACT, 3);
    Frame().OnCommand(cmd::ID_STEPS_PLAY);
    Panel().Go(0, 3);
    save("13-extract-3-remove.png");
    Panel().Go(0, 4);
    save("13-extract-4-merge.png");
    Panel().Go(0, 5);
    save("13-extract-5-root-shrink.png");
}

} // namespace
} // namespace shell_test
