// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Replay Film of the History window: a change's film shows the tree as it was before the change
// and after it, through the same watched engine calls as the command, and the document comes back
// exactly as it was; a locked tree refuses it.
#include "shell_fixture.h"
#include "dialog_scripts.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "history/tree_history.h"
#include "nodes/nod_int.h"
#include "playback/filming.h"
#include "playback/steps_panel.h"
#include "shell/child_frame.h"
#include "shell/history_dock.h"
#include "shell/main_frame.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTreeView>
#include <cstring>

namespace shell_test {
namespace {

using playback::FilmHub;
using playback::FilmTree;
using playback::Take;

// Replays one recorded change from the History dock and compares the document before and after,
// field by field. Build opens a small tree, makes three inserts and selects the middle one,
// keeping the pages around it as text. The replay's film arrives through FilmHub's takeReady
// signal, and the TextOf overloads write the film's trees and the live tree in one form, so they
// compare as strings. DocState takes the snapshot that must come back unchanged, both when the
// replay runs and when a lock refuses it.
std::uint32_t ValueOf(const NodZALT* key) {
    return static_cast<const CNodInt*>(key)->m_dwValue;
}

// "[5] / [3] [8]": the pages level by level from the root.
QString TextOf(const std::vector<std::vector<tagLevelPageZALT>>& levels) {
    // Equal text means the same keys in the same pages on the same levels. A tree without levels
    // gives an empty string.
    QStringList rows;
    for (const auto& level : levels) {
        QStringList pages;
        for (const tagLevelPageZALT& page : level) {
            QStringList keys;
            for (const NodZALT* key : page.keys)
                keys << QString::number(ValueOf(key));
            pages << u'[' + keys.join(u' ') + u']';
        }
        rows << pages.join(u' ');
    }
    return rows.join(QStringLiteral(" / "));
}

// A film's page holds key numbers, not keys, so each is looked up in its film first. The layout is
// that of the overload above, which lets a film be compared with the document's tree.
QString TextOf(const playback::OperationFilm& film, const FilmTree& tree) {
    QStringList rows;
    for (const auto& level : tree.levels) {
        QStringList pages;
        for (const playback::FilmPage* page : level) {
            QStringList keys;
            for (int number : page->keys)
                keys << QString::number(ValueOf(film.Key(number)));
            pages << u'[' + keys.join(u' ') + u']';
        }
        rows << pages.join(u' ');
    }
    return rows.join(QStringLiteral(" / "));
}

// Everything of the document a replay must leave as it found it.
struct DocState {
    QString pages;
    tagStatus status{};
    double hitRate = 0;
    tagFingerZALT finger{};
    unsigned level = 0;
    std::uint32_t pageFirst = 0;
    bool modified = false;
    unsigned current = 0;
    unsigned changes = 0;

    static DocState Of(CKorvelDoc& doc) {
        DocState s;
        CKorvelTree& t = *doc.m_pTree;
        s.pages = TextOf(t.PageLevels());
        t.GetStatus(&s.status);
        s.hitRate = t.CacheHitRate();
        t.GetFinger(s.finger);
        s.level = t.CrtLevel();
        // The level alone does not tell which of its pages is current; the page's first key does.
        s.pageFirst = ValueOf(t.CurrentPageFirstKey());
        s.modified = doc.IsModified();
        s.current = doc.History().Current();
        s.changes = doc.History().Changes();
        return s;
    }
    void ExpectSame(const DocState& was) const {
        EXPECT_EQ(pages, was.pages);
        // Comparing the bytes covers every counter in the structure without naming them.
        EXPECT_EQ(std::memcmp(&status, &was.status, sizeof(tagStatus)), 0) << "counters";
        // Exact equality is meant: the rate has to be put back, not worked out again.
        EXPECT_EQ(hitRate, was.hitRate);
        EXPECT_EQ(std::memcmp(&finger, &was.finger, sizeof(tagFingerZALT)), 0) << "the finger";
        EXPECT_EQ(level, was.level) << "the level cursor";
        EXPECT_EQ(pageFirst, was.pageFirst) << "the level cursor's page";
        EXPECT_EQ(modified, was.modified);
        EXPECT_EQ(current, was.current);
        EXPECT_EQ(changes, was.changes);
    }
};

class HistoryReplayTest : public ShellTest {
protected:
    CKorvelDoc& Doc() { return *ActiveFrame()->GetDocument(); }
    HistoryDock& Dock() { return *Frame().GetHistoryDock(); }
    QPushButton* ReplayButton() { return Dock().findChild<QPushButton*>("historyReplay"); }

    void Insert(quint32 number) {
        // The answer is scripted before the command that asks for it. Processing events afterwards
        // lets whatever the insert posted run before the next step.
        m_seam.ExpectModal(testing_seam::PositiveNumber(QString::number(number)));
        Frame().OnCommand(cmd::ID_BTREE_INSERT);
        QCoreApplication::processEvents();
    }
    // Order 1 (a page splits at 3 keys): Insert 4 fills a leaf, Insert 5 splits it, Insert 6
    // follows; `before` and `after` are the pages around Insert 5 (change 1).
    void Build() {
        // Three keys at order 1 can only be [2] / [1] [3]. Insert 4 makes it [2] / [1] [3 4], and
        // Insert 5 makes it [2 4] / [1] [3] [5], so the pages go from 3 to 4.
        ASSERT_EQ(Start({WriteTree(QStringLiteral("tree.btr"), 0, {"1", "2", "3"}, 1)}), 1);
        Frame().resize(1100, 820);
        ShowActive();
        Insert(4);
        before = TextOf(Doc().m_pTree->PageLevels());
        Insert(5);
        after = TextOf(Doc().m_pTree->PageLevels());
        Insert(6);
        // The keys that came with the file are no changes, so only the three inserts count.
        ASSERT_EQ(Doc().History().Changes(), 3u);
        // Each page opens one bracket, so counting them counts the pages.
        ASSERT_NE(before.count(u'['), after.count(u'[')) << "Insert 5 splits";
        Dock().show();
        // Row 0 is Start and row 1 is change 0, so change 1 is on row 2.
        Dock().Lines()->setCurrentIndex(Dock().Lines()->model()->index(2, 0)); // the line of change 1
    }

    QString before, after;
};

TEST_F(HistoryReplayTest, TheFilmOfASplitGoesFromTheTreeBeforeToTheTreeAfterAndNothingChanges) {
    Build();
    // Counters and hit rate away from a point's, the level cursor off the root, recording off.
    CKorvelTree& t = *Doc().m_pTree;
    // 9 is not in the tree, so this search disturbs the counters without finding a key. Were the
    // document left just as a point has it, a replay that merely reset it to that point would pass
    // unnoticed.
    CNodInt probe(9);
    t.Search(probe);
    ASSERT_TRUE(t.NextLevel());
    ASSERT_TRUE(t.NextPage());
    // Switched off to show that a replay films even so, and that it leaves the switch alone.
    FilmHub::Instance().SetEnabled(false);
    const DocState was = DocState::Of(Doc());

    std::vector<Take> takes;
    // The lambda refers to a local vector and the hub outlives the test, so the connection has to
    // be cut by hand below.
    const auto connection = QObject::connect(&FilmHub::Instance(), &FilmHub::takeReady,
                                             [&](const Take& take) { takes.push_back(take); });
    ASSERT_TRUE(ReplayButton() && ReplayButton()->isEnabled());
    ReplayButton()->click();
    // Pending events are run before the takes are counted, so one that is delivered late is seen.
    QCoreApplication::processEvents();
    QObject::disconnect(connection);

    ASSERT_EQ(takes.size(), 1u);
    ASSERT_EQ(takes[0].films.size(), 1);
    const playback::OperationFilm& film = *takes[0].films[0];
    EXPECT_EQ(takes[0].doc, &Doc());
    EXPECT_EQ(film.op(), TreeOp::insert);
    EXPECT_EQ(ValueOf(film.Key(film.sought())), 5u);
    EXPECT_EQ(TextOf(film, film.Before()), before);
    EXPECT_EQ(TextOf(film, film.Last()), after);
    bool split = false;
    for (const playback::FilmStep& step : film.Steps())
        split = split || step.kind == stepSplit;
    EXPECT_TRUE(split);

    // Compared before the search below, which itself changes the counters and the rate.
    DocState::Of(Doc()).ExpectSame(was);
    EXPECT_TRUE(t.Verify().empty());
    // The key inserted last is still found by the finger.
    const double rate = t.CacheHitRate();
    CNodInt six(6);
    ASSERT_TRUE(t.Search(six));
    // A search that the finger serves moves the rate by exactly this step; from 0.5 it would go to
    // about 0.505. Another result would mean that the finger no longer led to 6.
    EXPECT_EQ(t.CacheHitRate(), (rate + 0.01) * 0.9900990099009901);
    EXPECT_FALSE(FilmHub::Instance().IsEnabled()) << "the switch stays as the user set it";
    // The hub is shared by the whole process, so the switch is put back for the tests that follow.
    FilmHub::Instance().SetEnabled(true);
    playback::StepsPanel& panel = *Frame().GetStepsPanel();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.FilmCount(), 1);
    EXPECT_TRUE(m_seam.Messages().empty());
}

TEST_F(HistoryReplayTest, ALockedTreeRefusesTheReplay) {
    Build();
    CKorvelTree& t = *Doc().m_pTree;
    ASSERT_TRUE(ReplayButton()->isEnabled());
    ASSERT_TRUE(t.Lock());
    // The button takes the lock into account when the frame goes idle, so that is run by hand.
    Frame().OnIdle();
    EXPECT_FALSE(ReplayButton()->isEnabled());
    Dock().Lines()->setCurrentIndex(Dock().Lines()->model()->index(0, 0));
    EXPECT_FALSE(ReplayButton()->isEnabled()) << "Start is no change";

    const DocState was = DocState::Of(Doc());
    int takes = 0;
    const auto connection = QObject::connect(&FilmHub::Instance(), &FilmHub::takeReady,
                                             [&](const Take&) { ++takes; });
    // Called on the document directly, past the disabled button, to show that the document refuses
    // by itself, with one message and no take.
    Doc().ReplayChange(1);
    QCoreApplication::processEvents();
    QObject::disconnect(connection);
    EXPECT_EQ(takes, 0);
    ASSERT_EQ(m_seam.Messages().size(), 1u);
    EXPECT_EQ(m_seam.Messages()[0].text, CKorvelDoc::MsgTreeLocked());
    DocState::Of(Doc()).ExpectSame(was);
    EXPECT_TRUE(t.IsLocked()) << "a replay never opens a lock";
    t.Unlock();
}

} // namespace
} // namespace shell_test
