// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The document's commands through their ids: insert, extract and search with their questions,
// random runs, the level cursor's moves, Root, Redraw, Lock with the "Password" dialog, and
// Properties.
#include "dialog_scripts.h"
#include "doc_fixtures.h"

#include "document/heap_dlg.h"
#include "document/password_dlg.h"
#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace doc_test;
using testing_seam::Ctl;
using testing_seam::PositiveNumber;
using testing_seam::RandomNodes;
using testing_seam::ScriptedSeam;

namespace {

using Doc = CKorvelDoc;

// The texts are compared whole, so their spelling, spacing and punctuation are part of what these
// tests pin down.
const QString kExists = QStringLiteral("Requested node already exists!");
const QString kAbsent = QStringLiteral("Requested node doesn't exist: u wanna insert it?");
const QString kSeeIt = QStringLiteral("Requested node exists: u wanna see it as the root ?");
constexpr unsigned kQuestion = platform::MB_YESNO | platform::MB_ICONQUESTION;

// The random-nodes dialog with a count and limits to be set and erased at the end of the run.
void ExpectRandomRun(ScriptedSeam& seam, const QString& count, const QString& lo,
                     const QString& hi) {
    // The scripts are queued before the command runs, because the dialogs open inside Run and
    // block there. They are listed as count, lower limit, upper limit; another order would type a
    // limit into the wrong dialog.
    seam.ExpectModal(RandomNodes(count, 1039));
    seam.ExpectModal(PositiveNumber(lo));
    seam.ExpectModal(PositiveNumber(hi));
}

// The key is captured by value, since the script runs later, inside the command, when the argument
// given here may be gone.
ScriptedSeam::DialogScript PasswordOk(const QString& key) {
    return [=](QDialog& d) {
        QTest::keyClicks(Ctl<QLineEdit>(d, CPasswordDlg::IDC_KEY), key);
        Ctl<QAbstractButton>(d, 1)->click();
    };
}

// Types `typed` and then leaves with Esc.
ScriptedSeam::DialogScript PasswordEsc(const QString& typed = QString()) {
    // The text goes to the key box but Esc goes to the dialog itself, so the box is filled when
    // the dialog is dismissed. That lets a test tell "typed but not taken" from "nothing typed".
    return [=](QDialog& d) {
        QTest::keyClicks(Ctl<QLineEdit>(d, CPasswordDlg::IDC_KEY), typed);
        QTest::keyClick(&d, Qt::Key_Escape);
    };
}

// Both ends are included, so Range(1, 7) is "1" to "7"; with `from` above `to` the list is empty.
// Tests compare it directly with Keys(), order included.
QStringList Range(int from, int to) {
    QStringList keys;
    for (int k = from; k <= to; ++k)
        keys.append(QString::number(k));
    return keys;
}

// The keys of the page the level cursor selected last.
QStringList CurrentPage(CKorvelTree& tree) {
    // Keys of a page are indexed from 1, and a null pointer ends the page. The cast below holds
    // only for trees of NOD_INT, which is the one type Make builds.
    QStringList keys;
    for (unsigned i = 1; const NodZALT* key = tree[i]; ++i)
        keys.append(QString::number(static_cast<const CNodInt*>(key)->m_dwValue));
    return keys;
}

// Each test queues dialog scripts and message answers on the seam, sends a command id through Run,
// then checks four things: the keys, the cursor level, the modified flag and the number of update
// signals. Anything a command will ask must be queued before Run, as Run returns only when the
// command is over.
class Commands : public ::testing::Test {
protected:
    // A heap left by an earlier test would make the next cursor tree ask which heap to use, and
    // most tests script no answer to that dialog.
    void SetUp() override { DropUnusedHeaps(); }

    // An integer pointer tree of order 1 holding `keys`, its updates counted.
    Doc& Make(const QStringList& keys, unsigned order = 1, int impl = kPointers) {
        // The signals are connected after the tree is filled, so filling it counts no update. The
        // new document is built before the old one is destroyed, and neither counter is reset
        // here: a test that calls Make repeatedly keeps its running totals unless LeaveRoot or the
        // test clears them.
        doc = MakeDoc(order, impl, NOD_INT, keys);
        QObject::connect(doc.get(), &CDocument::updateRequested, [this] { ++updates; });
        QObject::connect(doc.get(), &Doc::redrawRequested, [this] { ++redraws; });
        return *doc;
    }
    // The reference belongs to the current document and dangles after the next Make or
    // doc.reset().
    CKorvelTree& Tree() { return *doc->m_pTree; }
    bool Run(int id) { return doc->OnCmdMsg(id); }
    // The level cursor moved off the root, to tell a return to the root from staying put.
    void LeaveRoot() {
        // Needs a tree of at least two levels; Range(1, 7) at order 1 has three. The tree is moved
        // directly, not by a command, and ends on level 2. A failed ASSERT leaves only this
        // helper, not the calling test.
        ASSERT_TRUE(Tree().NextLevel());
        updates = 0;
    }
    void ExpectMessage(const QString& text, const QString& title, unsigned type = platform::MB_OK) {
        // Exactly one message may have been recorded since the test began. Tests that collect
        // several compare the size before and after and look at back() instead.
        ASSERT_EQ(seam.Messages().size(), 1u);
        EXPECT_EQ(seam.Messages()[0].text, text);
        EXPECT_EQ(seam.Messages()[0].caption, title);
        EXPECT_EQ(seam.Messages()[0].type, type);
    }

    // Declared before `doc`, so it is destroyed after it and is still in place while the document
    // goes away.
    ScriptedSeam seam;
    std::unique_ptr<Doc> doc;
    // Update signals since the counter was last cleared.
    int updates = 0;
    int redraws = 0;
};

// ---------------------------------------------------------------------------------------------
// Insert, extract, search

TEST_F(Commands, InsertOfANewValueAddsItAndReturnsTheCursorToTheRoot) {
    Make(Range(1, 7));
    LeaveRoot();
    seam.ExpectModal(PositiveNumber("42"));
    EXPECT_TRUE(Run(cmd::ID_BTREE_INSERT));
    // The cursor stood on level 2, so level 1 shows that the command itself brought it back.
    EXPECT_EQ(Tree().CrtLevel(), 1u);
    EXPECT_TRUE(Keys(*doc).contains("42"));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(seam.Messages().empty());
}

TEST_F(Commands, InsertOfAPresentValueSaysSoAndChangesNothing) {
    Make(Range(1, 7));
    LeaveRoot();
    // 5 is among the keys 1 to 7, so the insert is refused after the editor closes. The cursor
    // must then stay on level 2, unlike after a successful insert.
    seam.ExpectModal(PositiveNumber("5"));
    Run(cmd::ID_BTREE_INSERT);
    ExpectMessage(kExists, "Atention");
    EXPECT_EQ(Tree().CrtLevel(), 2u);
    EXPECT_EQ(Keys(*doc), Range(1, 7));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(updates, 0);
}

TEST_F(Commands, ACancelledEditorEndsTheCommandWithoutATrace) {
    for (int id : {cmd::ID_BTREE_INSERT, cmd::ID_BTREE_EXTRACT, cmd::ID_BTREE_SEARCH}) {
        Make(Range(1, 7));
        LeaveRoot();
        seam.ExpectModalCancel();
        Run(id);
        EXPECT_TRUE(seam.Messages().empty()) << id;
        EXPECT_EQ(Tree().CrtLevel(), 2u) << id;
        EXPECT_EQ(Keys(*doc), Range(1, 7)) << id;
        EXPECT_FALSE(doc->IsModified()) << id;
        EXPECT_EQ(updates, 0) << id;
        // The flag has to read 1 after every way out of a command, a cancelled editor included, so
        // that the next command starts from the same state.
        EXPECT_EQ(doc->m_bAsk, 1) << id;
    }
}

TEST_F(Commands, ExtractOfAPresentValueRemovesIt) {
    Make(Range(1, 7));
    LeaveRoot();
    // 4 is the only key of the root page in 4 | 2 6 | 1 3 5 7, so this extraction takes a key from
    // an inner page and not from a leaf.
    seam.ExpectModal(PositiveNumber("4"));
    Run(cmd::ID_BTREE_EXTRACT);
    EXPECT_EQ(Tree().CrtLevel(), 1u);
    EXPECT_FALSE(Keys(*doc).contains("4"));
    EXPECT_EQ(Tree().Card(), 6u);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(seam.Messages().empty());
}

// Extract and Search of an absent value ask to insert it. Yes inserts the value entered without
// showing the editor again (even with Shift held: that insert is no random run); No ends Search
// quietly, and Extract as a change that brings the cursor back to the root.
TEST_F(Commands, AnAbsentValueIsOfferedForInsertion) {
    struct Case {
        const char* name;
        int id;
        int answer;
        bool inserted;
        bool modified;
        unsigned level;
    };
    // Extract answered with No is the odd row: the tree keeps its 7 keys, yet the document counts
    // as modified, one update is sent and the cursor goes to level 1. Search answered with No
    // leaves the cursor on level 2, where LeaveRoot put it.
    const Case cases[] = {
        {"extract, yes", cmd::ID_BTREE_EXTRACT, platform::IDYES, true, true, 1},
        {"extract, no", cmd::ID_BTREE_EXTRACT, platform::IDNO, false, true, 1},
        {"search, yes", cmd::ID_BTREE_SEARCH, platform::IDYES, true, true, 1},
        {"search, no", cmd::ID_BTREE_SEARCH, platform::IDNO, false, false, 2},
    };
    for (const Case& c : cases) {
        Make(Range(1, 7));
        LeaveRoot();
        seam.ExpectModal(PositiveNumber("99"));
        seam.AnswerMessage(c.answer);
        // Shift is held for Search only. With Shift, Extract would start a random run and open
        // other dialogs than the one scripted here.
        seam.SetShift(c.id == cmd::ID_BTREE_SEARCH);
        const int modalRuns = seam.ModalRuns();
        // The seam outlives the cases of this loop, so messages and modal runs are counted
        // relative to their values before the command.
        const std::size_t messages = seam.Messages().size();
        Run(c.id);
        ASSERT_EQ(seam.Messages().size(), messages + 1) << c.name;
        EXPECT_EQ(seam.Messages().back().text, kAbsent) << c.name;
        EXPECT_EQ(seam.Messages().back().caption, "Atention") << c.name;
        EXPECT_EQ(seam.Messages().back().type, kQuestion) << c.name;
        EXPECT_EQ(seam.ModalRuns(), modalRuns + 1) << c.name << ": the editor once only";
        EXPECT_EQ(Tree().CrtLevel(), c.level) << c.name;
        EXPECT_EQ(Keys(*doc).contains("99"), c.inserted) << c.name;
        EXPECT_EQ(Tree().Card(), c.inserted ? 8u : 7u) << c.name;
        EXPECT_EQ(doc->IsModified(), c.modified) << c.name;
        EXPECT_EQ(updates, c.modified ? 1 : 0) << c.name;
        EXPECT_EQ(doc->m_bAsk, 1) << c.name;
    }
}

TEST_F(Commands, SearchOfAPresentValueShowsThePageHoldingIt) {
    Make(Range(1, 20));
    seam.ExpectModal(PositiveNumber("13"));
    seam.AnswerMessage(platform::IDYES);
    Run(cmd::ID_BTREE_SEARCH);
    ExpectMessage(kSeeIt, "Success", kQuestion);
    EXPECT_EQ(Tree().CrtLevel(), Tree().NoLevels()) << "13 lies in a leaf";
    EXPECT_TRUE(CurrentPage(Tree()).contains("13"));
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(doc->IsModified());

    // The second search starts from the page the first one left. The update count is not cleared
    // in between, so a total still at 1 and an unchanged level show that No moved nothing.
    seam.ExpectModal(PositiveNumber("14"));
    seam.AnswerMessage(platform::IDNO);
    Run(cmd::ID_BTREE_SEARCH);
    EXPECT_EQ(updates, 1) << "No shows nothing new";
    EXPECT_EQ(Tree().CrtLevel(), Tree().NoLevels());
    EXPECT_FALSE(doc->IsModified());
}
// A refused duplicate leaves the cache hit rate exactly as it was, alone or in a random run that
// draws many, in both stores.
TEST_F(Commands, RefusedDuplicatesLeaveTheHitRateAsItWas) {
    for (int impl : {kPointers, kCursors}) {
        SCOPED_TRACE(impl == kCursors ? "Cursors" : "Pointers");
        Make(Range(1, 9), 1, impl);
        CNodInt probe(3);
        ASSERT_TRUE(Tree().Search(probe)); // a rate below 1.0 and the finger away from 9
        const double rate = Tree().CacheHitRate();
        // A new tree reports a rate of 1, so with a rate of 1 here a reset could not be told from
        // a rate left alone.
        ASSERT_LT(rate, 1.0);

        seam.ExpectModal(PositiveNumber("5"));
        Run(cmd::ID_BTREE_INSERT);
        // Compared exactly, not within a tolerance: the refused insert must leave the very same
        // value.
        EXPECT_EQ(Tree().CacheHitRate(), rate);

        seam.SetShift(true);
        // Of the values 1 to 12 only 10, 11 and 12 are not in the tree yet, so at least 27 of the
        // 30 draws are duplicates whatever the random numbers are. Up to three keys may still go
        // in, hence the lower bound on the size below.
        ExpectRandomRun(seam, "30", "1", "12");
        Run(cmd::ID_BTREE_INSERT);
        // The seam is shared by both rounds; with Shift left down, the single insert of the next
        // round would become a random run.
        seam.SetShift(false);
        EXPECT_EQ(Tree().CacheHitRate(), rate);
        EXPECT_GE(Keys(*doc).size(), 9);
        // The document goes first, because a heap its tree still lives in is not unused and would
        // stay for the next round.
        doc.reset();
        DropUnusedHeaps();
    }
}

// ---------------------------------------------------------------------------------------------
// Random runs

TEST_F(Commands, RandomInsertOfTenValuesFromOneToFiveAddsAtMostFiveSilently) {
    Make({});
    seam.SetShift(true);
    // The count is a number of draws, not of new keys. Ten draws from five values give between one
    // and five distinct keys, so the bounds below hold for any random sequence.
    ExpectRandomRun(seam, "10", "1", "5");
    Run(cmd::ID_BTREE_INSERT);
    const QStringList keys = Keys(*doc);
    EXPECT_GE(keys.size(), 1);
    EXPECT_LE(keys.size(), 5);
    for (const QString& key : keys)
        EXPECT_TRUE(Range(1, 5).contains(key)) << key.toStdString();
    EXPECT_TRUE(seam.Messages().empty()) << "duplicates are skipped without a word";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(doc->m_bAsk, 1);
}

TEST_F(Commands, RandomExtractRemovesOnlyValuesOfTheRun) {
    Make(Range(1, 10));
    LeaveRoot();
    seam.SetShift(true);
    // The first draw always hits, as 3, 4 and 5 are all present, so at least one key goes and at
    // most three do. Later draws of a value already removed are passed over without the offer to
    // insert it.
    ExpectRandomRun(seam, "40", "3", "5");
    Run(cmd::ID_BTREE_EXTRACT);
    EXPECT_EQ(Tree().CrtLevel(), 1u);
    const QStringList keys = Keys(*doc);
    EXPECT_LT(keys.size(), 10);
    for (const QString& kept : QStringList{"1", "2", "6", "7", "8", "9", "10"})
        EXPECT_TRUE(keys.contains(kept)) << kept.toStdString();
    EXPECT_TRUE(seam.Messages().empty());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(updates, 1);
}

TEST_F(Commands, ACancelledRandomRunChangesNothing) {
    for (int id : {cmd::ID_BTREE_INSERT, cmd::ID_BTREE_EXTRACT}) {
        Make(Range(1, 7));
        seam.SetShift(true);
        // One cancellation is queued and no script for the limits, so the run has to end at its
        // first dialog.
        seam.ExpectModalCancel();
        Run(id);
        EXPECT_EQ(Keys(*doc), Range(1, 7)) << id;
        EXPECT_FALSE(doc->IsModified()) << id;
        EXPECT_EQ(updates, 0) << id;
        EXPECT_EQ(doc->m_bAsk, 1) << id;
    }
}

// ---------------------------------------------------------------------------------------------
// A full page heap

class FullHeap : public Commands {
protected:
    // A cursor tree of order 1 in a heap of `cells` cells, filled until the heap refuses a key.
    void MakeFull(unsigned cells) {
        // The heap has to exist before Make: the cursor tree then asks which heap to use, and the
        // script picks this one.
        ASSERT_TRUE(HeapPag::PrepareHeap(cells));
        seam.ExpectModal(Click(CHeapDlg::IDCURRENT));
        Make({}, 1, kCursors);
        // The loop has no end condition of its own; it stops when Insert refuses a key. Filling
        // goes straight to the tree and not through a command, so the document stays unmodified.
        for (std::uint32_t k = 1;; ++k) {
            auto key = std::make_unique<CNodInt>(k);
            if (!Tree().Insert(key.get())) break;
            // The tree owns the key once Insert has accepted it. A refused key stays with the
            // unique_ptr and is freed on the break.
            key.release();
            // Page headers take cells too, so a heap of 40 cells holds fewer than 40 keys. Getting
            // 40 in fails the test instead of looping on.
            ASSERT_LT(k, cells) << "the heap never filled";
        }
        full = Keys(*doc);
        Tree().RootLevel();
    }
    QStringList full;
};

// The heap the tree lives in is full even when a later heap, current now, has room.
TEST_F(FullHeap, AnInsertTheHeapHasNoRoomForSaysSo) {
    MakeFull(40);
    // This larger heap becomes the current one, while the tree stays in its own full heap of 40
    // cells.
    ASSERT_TRUE(HeapPag::PrepareHeap(HeapPag::DefaultCells));
    seam.ExpectModal(PositiveNumber("1000"));
    Run(cmd::ID_BTREE_INSERT);
    ExpectMessage(Doc::MsgKeyHeapFull(), "Atention", platform::MB_ICONEXCLAMATION);
    EXPECT_EQ(Keys(*doc), full);
    EXPECT_FALSE(doc->IsModified());

    // Filling started at 1, so this key is surely present. The duplicate has to be reported as
    // such, not as a lack of room.
    seam.ExpectModal(PositiveNumber("1"));
    Run(cmd::ID_BTREE_INSERT);
    EXPECT_EQ(seam.Messages().back().text, kExists) << "a present key is still a duplicate";
}

TEST_F(FullHeap, ARandomInsertCountsTheKeysRefusedForWantOfRoom) {
    MakeFull(40);
    seam.SetShift(true);
    // The tree's keys are all below 40, so each of the five draws is a new key and is refused. A
    // value drawn twice counts twice, since it never got in, and the five refusals make one
    // message.
    ExpectRandomRun(seam, "5", "1000", "1010");
    Run(cmd::ID_BTREE_INSERT);
    ExpectMessage(Doc::MsgRandomHeapFull(5), "Atention", platform::MB_ICONEXCLAMATION);
    EXPECT_EQ(Keys(*doc), full);
}

// ---------------------------------------------------------------------------------------------
// Walking

TEST_F(Commands, WalkMovesTheCursorAndUpdatesOnlyWhenItMoved) {
    Make(Range(1, 7)); // 4 | 2 6 | 1 3 5 7
    ASSERT_EQ(Tree().NoLevels(), 3u);
    struct Step {
        const char* name;
        int id;
        unsigned level; // after the step
        bool update;
    };
    // Each step starts where the one before it ended, so rows cannot be reordered or removed
    // alone. The cursor goes from 4 to page 2, right to page 6, back to page 2, down to page 1 and
    // up to page 2 again.
    const Step steps[] = {
        {"up on the root", cmd::ID_WALK_UP, 1, false},
        {"left of the root", cmd::ID_WALK_LEFT, 1, false},
        {"right of the root", cmd::ID_WALK_RIGHT, 1, false},
        {"down", cmd::ID_WALK_DOWN, 2, true},
        {"left of the first page", cmd::ID_WALK_LEFT, 2, false},
        {"right", cmd::ID_WALK_RIGHT, 2, true},
        {"left", cmd::ID_WALK_LEFT, 2, true},
        {"down to the leaves", cmd::ID_WALK_DOWN, 3, true},
        {"down below the leaves", cmd::ID_WALK_DOWN, 3, false},
        {"up", cmd::ID_WALK_UP, 2, true},
    };
    for (const Step& step : steps) {
        updates = 0;
        // A command that cannot move the cursor still counts as handled; only the missing update
        // shows that nothing happened.
        EXPECT_TRUE(Run(step.id)) << step.name;
        EXPECT_EQ(Tree().CrtLevel(), step.level) << step.name;
        EXPECT_EQ(updates, step.update ? 1 : 0) << step.name;
    }
    updates = 0;
    Run(cmd::ID_DRAW_ROOT);
    EXPECT_EQ(Tree().CrtLevel(), 1u);
    EXPECT_EQ(updates, 1);
    // Redraw sends both signals: the update count, not cleared since Root, goes from 1 to 2, and
    // the redraw count to 1.
    Run(cmd::ID_DRAW_REDRAW);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(seam.Messages().empty());
}

TEST_F(Commands, OnAnEmptyTreeOnlyRootUpdates) {
    Make({});
    // The ids are taken as one unbroken range, so renumbering them changes what is covered.
    // ID_DRAW_ROOT has to lie outside it, because Root updates even an empty tree.
    for (int id = cmd::ID_WALK_UP; id <= cmd::ID_DRAW_REDRAW; ++id)
        EXPECT_TRUE(Run(id)) << id;
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(redraws, 0);
    Run(cmd::ID_DRAW_ROOT);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(doc->IsModified());
}

// ---------------------------------------------------------------------------------------------
// Lock

TEST_F(Commands, LockTakesAKeyAndOnlyThatKeyUnlocks) {
    Make(Range(1, 7));
    // Each call asks the document afresh, so the text follows the lock state at that moment. The
    // entry must be enabled in both states, or a locked tree could not be unlocked from it.
    auto lockText = [this] {
        CCmdUI ui(cmd::ID_BTREE_LOCK);
        EXPECT_TRUE(doc->OnUpdateCmdUI(ui));
        EXPECT_TRUE(ui.m_bEnabled);
        return ui.m_strText;
    };
    EXPECT_EQ(lockText(), "&Lock\tTab");

    seam.ExpectModal(PasswordOk("Secret 1"));
    Run(cmd::ID_BTREE_LOCK);
    ExpectMessage("This tree is now locked!", "Secure");
    EXPECT_TRUE(Tree().IsLocked());
    EXPECT_EQ(lockText(), "Un&lock\tTab");

    // The key must match exactly: these differ in case, by a trailing space, by a missing end, and
    // by being empty.
    for (const char* wrong : {"secret 1", "Secret 1 ", "Secret", ""}) {
        seam.ExpectModal(PasswordOk(wrong));
        Run(cmd::ID_BTREE_LOCK);
        EXPECT_EQ(seam.Messages().back().text, "Password missmatch!") << wrong;
        EXPECT_EQ(seam.Messages().back().caption, "Buff");
        EXPECT_TRUE(Tree().IsLocked()) << wrong;
    }
    seam.ExpectModal(PasswordEsc("Secret 1")); // Esc reads nothing: an empty key
    Run(cmd::ID_BTREE_LOCK);
    EXPECT_TRUE(Tree().IsLocked());

    const std::size_t messages = seam.Messages().size();
    seam.ExpectModal(PasswordOk("Secret 1"));
    Run(cmd::ID_BTREE_LOCK);
    EXPECT_FALSE(Tree().IsLocked());
    EXPECT_EQ(seam.Messages().size(), messages) << "unlocking says nothing";
    EXPECT_EQ(lockText(), "&Lock\tTab");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(Commands, EscLocksWithAnEmptyKeyThatEscOrAnEmptyBoxUnlocks) {
    Make(Range(1, 7));
    // Each round locks with Esc, fails with the text that was typed before that Esc, which shows
    // it was not stored, and then unlocks with one of the two empty keys. It ends unlocked, so the
    // next round's first command locks again.
    for (auto unlock : {PasswordEsc(), PasswordOk("")}) {
        seam.ExpectModal(PasswordEsc("typed but not taken"));
        Run(cmd::ID_BTREE_LOCK);
        EXPECT_TRUE(Tree().IsLocked());
        seam.ExpectModal(PasswordOk("typed but not taken"));
        Run(cmd::ID_BTREE_LOCK);
        EXPECT_TRUE(Tree().IsLocked());
        seam.ExpectModal(unlock);
        Run(cmd::ID_BTREE_LOCK);
        EXPECT_FALSE(Tree().IsLocked());
    }
}

// A locked tree takes no key and gives none up: the commands say so before asking anything.
TEST_F(Commands, ALockedTreeRefusesInsertAndExtractUpFront) {
    Make(Range(1, 7));
    ASSERT_TRUE(Tree().Lock());
    // Both the single command and the random run are tried, and no dialog is scripted for either.
    for (bool shift : {false, true}) {
        for (int id : {cmd::ID_BTREE_INSERT, cmd::ID_BTREE_EXTRACT}) {
            seam.SetShift(shift);
            const std::size_t messages = seam.Messages().size();
            Run(id);
            ASSERT_EQ(seam.Messages().size(), messages + 1);
            EXPECT_EQ(seam.Messages().back().text, Doc::MsgTreeLocked()) << id << shift;
            EXPECT_EQ(seam.Messages().back().caption, "Secure");
        }
    }
    // No dialog ran at all, so the refusal came before the editor or the count was asked for.
    EXPECT_EQ(seam.ModalRuns(), 0);
    EXPECT_EQ(Keys(*doc), Range(1, 7));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(updates, 0);

    // Search still works; inserting what it did not find is refused the same way.
    seam.SetShift(false);
    seam.ExpectModal(PositiveNumber("50"));
    // The question is still asked on a locked tree; only the insert that follows Yes is refused,
    // which makes the lock message the last one.
    seam.AnswerMessage(platform::IDYES);
    Run(cmd::ID_BTREE_SEARCH);
    EXPECT_EQ(seam.Messages().back().text, Doc::MsgTreeLocked());
    EXPECT_EQ(Tree().Card(), 7u);
    EXPECT_EQ(doc->m_bAsk, 1);
    seam.ExpectModal(PositiveNumber("5"));
    seam.AnswerMessage(platform::IDNO);
    Run(cmd::ID_BTREE_SEARCH);
    EXPECT_EQ(seam.Messages().back().text, kSeeIt);
    Tree().Unlock();
}

TEST(PasswordDialog, MasksTheKeyAndHasOnlyAnOkButton) {
    ScriptedSeam seam;
    // The checks run inside DoModal, while the dialog's controls exist. The script ends by typing
    // the key and clicking OK, which lets DoModal return.
    seam.ExpectModal([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Password");
        ASSERT_EQ(d.findChildren<QLabel*>().size(), 1);
        EXPECT_EQ(d.findChild<QLabel*>()->text(), "Key");
        auto* box = Ctl<QLineEdit>(d, CPasswordDlg::IDC_KEY);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        const QList<QPushButton*> buttons = d.findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons[0]->text(), "O&K");
        PasswordOk("k3y")(d);
    });
    CPasswordDlg dlg;
    EXPECT_EQ(dlg.DoModal(), platform::IDOK);
    EXPECT_EQ(dlg.m_strKey, "k3y");
}

// ---------------------------------------------------------------------------------------------
// Properties and the update handlers

QStringList ShownProperties(ScriptedSeam& seam, Doc& doc, bool checkLayout = false) {
    QStringList values;
    // Capturing by reference is sound here because the dialog opens and closes within the OnCmdMsg
    // call below, before this function returns.
    seam.ExpectModal([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Properties");
        for (int id = 1015; id <= 1023; ++id) {
            auto* box = Ctl<QLineEdit>(d, id);
            EXPECT_TRUE(box && box->isReadOnly()) << id;
            // A missing box adds an empty string, so the list keeps nine entries and the others
            // stay at their positions.
            values.append(box ? box->text() : QString());
        }
        if (checkLayout) {
            QStringList labels;
            for (QLabel* label : d.findChildren<QLabel*>())
                labels.append(label->text());
            EXPECT_EQ(labels,
                      QStringList({"File name:", "Implementation used:", "Order (smallest page):",
                                   "Nodes' type:", "Number of levels:", "Number of nodes:",
                                   "Number of pages:", "Cache Hit Rate:", "Memory usage ( % ):"}));
            const QList<QPushButton*> buttons = d.findChildren<QPushButton*>();
            EXPECT_EQ(buttons.size(), 1);
            EXPECT_EQ(buttons.value(0)->text(), "OK");
            EXPECT_EQ(buttons.value(0)->objectName(), "id2") << "the cancel id";
            // Each value is seen from its beginning, the node type's name whole.
            for (int id = 1015; id <= 1023; ++id) {
                auto* box = Ctl<QLineEdit>(d, id);
                EXPECT_EQ(box->cursorPosition(), 0) << id;
                EXPECT_GT(box->width() - 8, box->fontMetrics().horizontalAdvance(box->text()))
                    << id;
            }
        }
        // The dialog's single button carries id 2, so it is closed through that.
        Click(2)(d);
    });
    EXPECT_TRUE(doc.OnCmdMsg(cmd::ID_BTREE_PROPERTIES));
    return values;
}

TEST_F(Commands, PropertiesOfANewTreeAndOfAFilledOne) {
    Make({}, 3, kPointers);
    doc->SetTitle("BTree1");
    EXPECT_EQ(ShownProperties(seam, *doc, true),
              QStringList({"BTree1", "Pointers", "3", "Positive number on 16 bits", "0", "0", "0",
                           "1", "0"}));

    // Two keys on one cursor page: two cells of three hold keys.
    Make({"5", "9"}, 1, kCursors);
    doc->SetTitle("two.btr");
    CNodInt present(5), absent(7);
    // Both searches come before the hit rate is read, so that the expected text and the dialog use
    // the same value.
    EXPECT_EQ(Tree().Search(present), 1);
    EXPECT_EQ(Tree().Search(absent), 0);
    // Fifteen significant digits, the precision the memory usage shows as well: 2 / 3 * 100 reads
    // 66.6666666666667.
    const QString hitRate = QString::asprintf("%.15g", Tree().CacheHitRate());
    EXPECT_EQ(ShownProperties(seam, *doc),
              QStringList({"two.btr", "Cursors", "1", "Positive number on 16 bits", "1", "2", "1",
                           hitRate, "66.6666666666667"}));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(updates, 0);
}

TEST_F(Commands, EveryDocumentCommandIsEnabledAndOthersPassOn) {
    Make({});
    for (int id : {cmd::ID_BTREE_INSERT, cmd::ID_BTREE_EXTRACT, cmd::ID_BTREE_SEARCH,
                   cmd::ID_BTREE_PROPERTIES, cmd::ID_WALK_UP, cmd::ID_WALK_RIGHT, cmd::ID_WALK_LEFT,
                   cmd::ID_WALK_DOWN, cmd::ID_DRAW_REDRAW, cmd::ID_DRAW_ROOT, cmd::ID_BTREE_LOCK}) {
        CCmdUI ui(id);
        EXPECT_TRUE(doc->OnUpdateCmdUI(ui)) << id;
        EXPECT_TRUE(ui.m_bEnabled && ui.m_bEnableSet) << id;
    }
    // The document must decline both the update query and the command itself, so that another
    // handler can take the id.
    for (int id : {32774, 32778, 57603}) { // zoom in, Statistic, Save: someone else's
        CCmdUI ui(id);
        EXPECT_FALSE(doc->OnUpdateCmdUI(ui)) << id;
        EXPECT_FALSE(doc->OnCmdMsg(id)) << id;
    }
}

} // namespace
