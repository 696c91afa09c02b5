// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Debug builds check a document's tree after every change and stop on a broken rule: the message
// that names the rules, the stop itself, the changes of the document that pass the check (each
// with the tree as it left it), and the Statistic worker's run, during which the check keeps away.
#include "doc_fixtures.h"
#include "tree_check_probe.h"

#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"
#include "platform/run_flags.h"

#include <gtest/gtest.h>

#include <functional>

using namespace doc_test;

namespace {

TEST(TreeCheckMessage, NamesTheDocumentAndEachRuleOnALineOfItsOwn) {
    EXPECT_EQ(tree_check::StopMessage("BTree1", {"root holds 0 keys, not 1 to 2",
                                                 "card is 3, but the pages hold 2 keys"}),
              "the tree of \"BTree1\" breaks 2 rules after a change:\n"
              "  root holds 0 keys, not 1 to 2\n"
              "  card is 3, but the pages hold 2 keys\n");
    EXPECT_EQ(tree_check::StopMessage("", {"level list holds 1 records for 2 levels"}),
              "the tree breaks 1 rule after a change:\n"
              "  level list holds 1 records for 2 levels\n");
}

class TreeCheck : public ::testing::Test {
protected:
    void SetUp() override {
        if (!tree_check::ChecksAfterEveryChange()) GTEST_SKIP() << "release build: no checks";
        DropUnusedHeaps();
        doc = MakeDoc(1, kPointers, NOD_INT, {"4", "2", "6"});
    }
    // Insert with the value given and no question, as after a question of Extract or Search.
    void Insert(std::uint32_t v) {
        static_cast<CNodInt*>(doc->m_pNod)->m_dwValue = v;
        doc->m_bAsk = 0;
        doc->OnCmdMsg(cmd::ID_BTREE_INSERT);
    }

    testing_seam::ScriptedSeam seam;
    std::unique_ptr<CKorvelDoc> doc;
};

using TreeCheckDeathTest = TreeCheck;

TEST_F(TreeCheckDeathTest, ABrokenRuleStopsTheProgramNamingTheRule) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            doc->SetTitle("BTree7");
            CheckProbe probe({"root holds 0 keys, not 1 to 2"});
            Insert(9);
        },
        "the tree of \"BTree7\" breaks 1 rule after a change:.*root holds 0 keys, not 1 to 2");
}

TEST_F(TreeCheck, EveryChangeOfTheDocumentIsCheckedAsItLeftTheTree) {
    struct Case {
        const char* name;
        std::function<void()> change;
        unsigned card; // keys of the tree the change leaves
    };
    const Case cases[] = {
        {"insert", [this] { Insert(9); }, 4},
        {"undo", [this] { doc->OnCmdMsg(cmd::ID_EDIT_UNDO); }, 3},
        {"redo", [this] { doc->OnCmdMsg(cmd::ID_EDIT_REDO); }, 4},
        {"history move", [this] { doc->MoveInHistory(0); }, 3},
        {"replay film", [this] { doc->ReplayChange(0); }, 3},
        {"open", [this] { doc = Read(Write(*doc)); }, 3},
    };
    for (const Case& c : cases) {
        CheckProbe probe;
        c.change();
        ASSERT_TRUE(doc) << c.name;
        ASSERT_FALSE(probe.cards.empty()) << c.name;
        EXPECT_EQ(probe.cards.back(), c.card) << c.name;
        EXPECT_EQ(doc->m_pTree->Card(), c.card) << c.name;
    }
}

TEST_F(TreeCheck, KeepsAwayWhileTheStatisticWorkerRuns) {
    CheckProbe probe({"root holds 0 keys, not 1 to 2"}); // would stop the program if asked
    g_bWorkerActive = 1;
    doc->UpdateAllViews(nullptr);
    g_bWorkerActive = 0;
    EXPECT_TRUE(probe.cards.empty());
}

} // namespace
