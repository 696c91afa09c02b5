// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson player without a window: the tree before every operation is exactly the one the
// lesson's lines make, however the lesson is moved through or the tree changed by hand; each key
// is a change of the history; a walk hands every operation over with its remark and its films.
#include "history/tree_history.h"
#include "lesson/lesson_walk.h"
#include "lesson_fixture.h"
#include "nodes/key_text.h"
#include "nodes/nod.h"
#include "playback/operation_film.h"

namespace {

using lesson::LessonPlayer;
using lesson_test::DocStage;
using lesson_test::Pages;

const QByteArray kStory = "tree order 1 pointers int\n"
                          "insert 50 20 80\n"
                          "insert 10 30 60 90\n"
                          "extract 20\n"
                          "random 6 seed 3\n"
                          "extract 50 80\n"
                          "search 30\n";

class Player : public lesson_test::LessonFolder {
protected:
    // The pages after each operation of `text`, played once in order.
    std::vector<QStringList> PlayedInOrder(const QByteArray& text) {
        DocStage stage;
        LessonPlayer player(Read(text), stage);
        std::vector<QStringList> pages;
        for (int i = 0; i < int(player.Operations().size()); ++i) {
            EXPECT_TRUE(player.Play(i));
            pages.push_back(Pages(player.Document(0)));
        }
        return pages;
    }
};

TEST_F(Player, EveryOperationPlayedInAnyOrderFindsTheTreeItsLinesMake) {
    const std::vector<QStringList> inOrder = PlayedInOrder(kStory);
    DocStage stage;
    LessonPlayer player(Read(kStory), stage);
    for (int i : {5, 1, 4, 0, 2, 2, 5, 3}) { // jumps back, forward, and to the same place
        ASSERT_TRUE(player.Play(i));
        EXPECT_EQ(player.Current(), i);
        EXPECT_EQ(Pages(player.Document(0)), inOrder[std::size_t(i)]) << "operation " << i;
    }
    ASSERT_TRUE(player.Rewind());
    EXPECT_EQ(player.Current(), -1);
    EXPECT_TRUE(Pages(player.Document(0)).isEmpty());
    EXPECT_EQ(stage.docs.size(), 1u); // one tree line, one document, however often replayed
}

TEST_F(Player, ATreeChangedByHandIsBuiltAgainBeforeTheNextOperation) {
    const std::vector<QStringList> inOrder = PlayedInOrder(kStory);
    DocStage stage;
    LessonPlayer player(Read(kStory), stage);
    ASSERT_TRUE(player.Play(0));
    CKorvelDoc& doc = *player.Document(0);
    QString error;
    const std::unique_ptr<CNod> key = nodes::ParseKey(0, QStringLiteral("77"), &error);
    ASSERT_EQ(doc.InsertKeys({key.get()}).changed, 1u); // by hand, between two operations
    ASSERT_TRUE(player.Play(1));
    EXPECT_EQ(Pages(&doc), inOrder[1]);
    doc.OnEditUndo(); // and Undo, between two others
    ASSERT_TRUE(player.Play(2));
    EXPECT_EQ(Pages(&doc), inOrder[2]);
}

// As the commands record them: a change per key inserted or extracted, one per random run,
// none for a refusal or a search; Undo takes the last one back.
TEST_F(Player, TheHistorySeesEachOperationAsTheCommandItStandsFor) {
    DocStage stage;
    LessonPlayer player(Read("tree order 1 pointers int\n"
                             "insert 5 6 7 6\n"
                             "random 4 seed 9\n"
                             "extract 6 99\n"
                             "search 5\n"),
                       stage);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(player.Play(i));
    const history::TreeHistory& history = player.Document(0)->History();
    ASSERT_EQ(history.Changes(), 5u);
    EXPECT_FALSE(history.ChangeAt(2).kind.IsRandom());
    EXPECT_TRUE(history.ChangeAt(3).kind.IsRandom());
    EXPECT_EQ(history.ChangeAt(3).drawn, 4u);
    EXPECT_EQ(history.ChangeAt(4).kind.op, TreeOp::extract);
    const QStringList before = Pages(player.Document(0));
    player.Document(0)->OnEditUndo();
    EXPECT_NE(Pages(player.Document(0)), before);
    EXPECT_TRUE(player.Document(0)->m_pTree->Search(*nodes::ParseKey(0, "6", nullptr)));
}

TEST_F(Player, RemarksGoWithTheNextOperationAndPausesWithTheOneBefore) {
    DocStage stage;
    LessonPlayer player(Read("pause\n"
                             "say First.\n"
                             "tree order 1 pointers int\n"
                             "say Second line.\n"
                             "insert 1\n"
                             "pause\n"
                             "pause\n"
                             "insert 2\n"
                             "tree order 2 pointers int\n"
                             "search 3\n"
                             "say The end.\n"),
                       stage);
    ASSERT_EQ(player.Operations().size(), 3u);
    EXPECT_TRUE(player.PausesFirst());
    const LessonPlayer::Operation& first = player.Operations()[0];
    EXPECT_EQ(first.remark, "First.\nSecond line.");
    EXPECT_TRUE(first.pauseAfter);
    EXPECT_FALSE(player.Operations()[1].pauseAfter);
    EXPECT_EQ(player.Operations()[2].tree, 1);
    EXPECT_EQ(player.Ending(), "The end.");
}

// The handout's walk: each operation in order with its remark, what it did and its films, the
// same films the Steps panel plays (one per key, a refusal filmed too).
TEST_F(Player, AWalkHandsOverEveryOperationWithItsRemarkAndFilms) {
    lesson::LessonWalk walk(Read("tree order 1 pointers int\n"
                                 "say Three keys, one twice.\n"
                                 "insert 1 2 3 2\n"
                                 "search 9\n"
                                 "tree order 1 pointers int\n"
                                 "random 3 seed 4\n"));
    struct Seen {
        int line;
        QString remark;
        int films;
        TreeOp op;
        unsigned changed;
    };
    std::vector<Seen> seen;
    ASSERT_TRUE(walk.Run([&seen](const lesson::PlayedOperation& played) {
        seen.push_back({played.line.line, played.remark, int(played.take.films.size()),
                        played.take.films.isEmpty() ? TreeOp::search : played.take.films[0]->op(),
                        played.outcome.changed});
    }));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].line, 3);
    EXPECT_EQ(seen[0].remark, "Three keys, one twice.");
    EXPECT_EQ(seen[0].films, 4);
    EXPECT_EQ(seen[0].op, TreeOp::insert);
    EXPECT_EQ(seen[0].changed, 3u);
    EXPECT_EQ(seen[1].films, 1);
    EXPECT_EQ(seen[1].op, TreeOp::search);
    EXPECT_EQ(seen[2].remark, "");
    EXPECT_EQ(seen[2].films, 3);
    ASSERT_NE(walk.LastTree(), nullptr);
    EXPECT_EQ(walk.LastTree()->m_pTree->Card(), 3u);
}

} // namespace
