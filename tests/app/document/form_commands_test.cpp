// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The editing commands on trees of the min-degree and B+ forms: the document's Undo and Redo
// give back every earlier tree of a random run of commands exactly, a locked tree refuses its
// changes as a classic one does, and Properties names the form's parameter.
#include "dialog_scripts.h"
#include "doc_fixtures.h"

#include "history/tree_history.h"
#include "nodes/key_text.h"
#include "nodes/nod.h"
#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <random>

using namespace doc_test;
using testing_seam::Ctl;
using testing_seam::PositiveNumber;
using testing_seam::RandomNodes;
using testing_seam::ScriptedSeam;

namespace {

// Every page of a tree as GetPages lists it (sizes, a B+ tree's chain, keys and separators as
// text, page after page), and its counters.
struct TreeState {
    unsigned levels = 0;
    std::vector<std::uint32_t> sizes;
    std::vector<std::uint32_t> chain;
    QStringList keys;
    std::vector<std::uint32_t> counters;
    friend bool operator==(const TreeState&, const TreeState&) = default;

    static TreeState Of(const ZALT& tree) {
        tagPagesZALT pages;
        std::vector<const NodZALT*> keys;
        EXPECT_TRUE(tree.GetPages(pages, keys));
        TreeState state{pages.shape.levels, pages.shape.sizes, pages.chain, {}, {}};
        for (const NodZALT* key : keys)
            state.keys.append(nodes::FormatKey(*static_cast<const CNod*>(key)));
        tagStatus status{};
        tree.GetStatus(&status);
        state.counters = {status.inserts, status.extracts,     status.splits,
                          status.merges,  status.left_borrows, status.right_borrows};
        return state;
    }
};

struct FormCase {
    int form;
    unsigned ord;
};

std::string CaseName(const ::testing::TestParamInfo<FormCase>& info) {
    return std::string(info.param.form == formBPlus ? "BPlus" : "MinDegree") +
           std::to_string(info.param.ord);
}

class FormCommands : public ::testing::TestWithParam<FormCase> {
protected:
    void SetUp() override {
        DropUnusedHeaps();
        doc = MakeDoc(GetParam().ord, kPointers, NOD_INT, {}, GetParam().form);
    }
    void TearDown() override { doc.reset(); }

    CKorvelTree& Tree() { return *doc->m_pTree; }
    void Run(int id, bool shift = false) {
        seam.SetShift(shift);
        doc->OnCmdMsg(id);
        seam.SetShift(false);
    }
    // Insert or Extract of `value` as typed; an absent value's question answered No, a present
    // one's refusal acknowledged.
    void Typed(int id, std::uint32_t value) {
        const bool absent = !Keys(*doc).contains(QString::number(value));
        seam.ExpectModal(PositiveNumber(QString::number(value)));
        if (id == cmd::ID_BTREE_EXTRACT && absent) seam.AnswerMessage(platform::IDNO);
        Run(id);
    }
    // A random run of `count` values between `low` and `high`.
    void RandomRun(int id, unsigned count, std::uint32_t low, std::uint32_t high) {
        seam.ExpectModal(RandomNodes(QString::number(count), 1039));
        seam.ExpectModal(PositiveNumber(QString::number(low)));
        seam.ExpectModal(PositiveNumber(QString::number(high)));
        Run(id, true);
    }

    ScriptedSeam seam;
    std::unique_ptr<CKorvelDoc> doc;
};

// 150 commands over keys 1 to 90: single inserts meeting present keys, extractions of absent
// ones, random runs both ways. Undo one by one gives back each tree the commands left, page by
// page (a B+ tree's separators of keys gone and its chain included), Redo the later ones.
TEST_P(FormCommands, UndoAndRedoGiveBackEveryEarlierTree) {
    std::mt19937 random(GetParam().form * 10 + GetParam().ord);
    std::vector<TreeState> points{TreeState::Of(Tree())};
    for (int command = 0; command < 150; ++command) {
        const std::uint32_t value = random() % 90 + 1;
        switch (random() % 5) {
        case 0:
        case 1:
            Typed(cmd::ID_BTREE_INSERT, value);
            break;
        case 2:
            Typed(cmd::ID_BTREE_EXTRACT, value);
            break;
        case 3:
            RandomRun(cmd::ID_BTREE_INSERT, random() % 20 + 1, 1, 90);
            break;
        default:
            RandomRun(cmd::ID_BTREE_EXTRACT, random() % 20 + 1, 1, 90);
            break;
        }
        const TreeState now = TreeState::Of(Tree());
        if (doc->History().Changes() + 1 > points.size()) points.push_back(now);
        ASSERT_EQ(doc->History().Changes() + 1, points.size()) << "command " << command;
        ASSERT_TRUE(now == points.back()) << "a refused command changed nothing";
    }
    ASSERT_GT(points.back().levels, 1u) << "the run grew the tree";

    for (std::size_t p = points.size() - 1; p-- > 0;) {
        SCOPED_TRACE(::testing::Message() << "undone to point " << p);
        Run(cmd::ID_EDIT_UNDO);
        ASSERT_TRUE(TreeState::Of(Tree()) == points[p]);
        ASSERT_TRUE(Tree().Verify().empty());
    }
    for (std::size_t p = 1; p < points.size(); ++p) {
        SCOPED_TRACE(::testing::Message() << "redone to point " << p);
        Run(cmd::ID_EDIT_REDO);
        ASSERT_TRUE(TreeState::Of(Tree()) == points[p]);
    }
    EXPECT_EQ(Tree().Form(), GetParam().form);
}

// A locked tree of either form keeps its keys: Insert and Extract are refused up front, and so
// are Undo and Redo.
TEST_P(FormCommands, ALockedTreeRefusesEveryChange) {
    for (std::uint32_t v : {5u, 1u, 9u, 3u, 7u, 2u, 8u})
        Typed(cmd::ID_BTREE_INSERT, v);
    Typed(cmd::ID_BTREE_EXTRACT, 3);
    Run(cmd::ID_EDIT_UNDO);
    const TreeState before = TreeState::Of(Tree());
    ASSERT_TRUE(Tree().Lock());
    const std::size_t messages = seam.Messages().size();
    for (int id :
         {cmd::ID_BTREE_INSERT, cmd::ID_BTREE_EXTRACT, cmd::ID_EDIT_UNDO, cmd::ID_EDIT_REDO})
        Run(id);
    ASSERT_EQ(seam.Messages().size(), messages + 4);
    for (std::size_t m = messages; m < seam.Messages().size(); ++m)
        EXPECT_EQ(seam.Messages()[m].text, CKorvelDoc::MsgTreeLocked());
    EXPECT_TRUE(TreeState::Of(Tree()) == before);
    Tree().Unlock();
    Run(cmd::ID_EDIT_REDO);
    EXPECT_EQ(Keys(*doc), (QStringList{"1", "2", "5", "7", "8", "9"}));
}

INSTANTIATE_TEST_SUITE_P(, FormCommands,
                         ::testing::Values(FormCase{formMinDegree, 2}, FormCase{formMinDegree, 3},
                                           FormCase{formBPlus, 1}, FormCase{formBPlus, 2}),
                         CaseName);

// The order row's label names the form's parameter; the value is the order or the degree t.
TEST(FormProperties, TheOrderRowNamesTheFormsParameter) {
    DropUnusedHeaps();
    const struct {
        int form;
        unsigned ord;
        const char* label;
    } cases[] = {
        {formClassic, 2, "Order (smallest page):"},
        {formMinDegree, 3, "Minimum degree t (pages t-1 to 2t-1):"},
        {formBPlus, 2, "B+ order (smallest page):"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedSeam seam;
        auto doc =
            MakeDoc(c.ord, kPointers, NOD_INT, {"4", "8", "15", "16", "23", "42", "7"}, c.form);
        seam.ExpectModal([&](QDialog& d) {
            auto* order = Ctl<QLineEdit>(d, 1017);
            ASSERT_TRUE(order);
            EXPECT_EQ(order->text(), QString::number(c.ord));
            QStringList labels;
            for (const QLabel* label : d.findChildren<QLabel*>())
                if (label->buddy() == order) labels.append(label->text());
            EXPECT_EQ(labels, QStringList{c.label});
            EXPECT_EQ(Ctl<QLineEdit>(d, 1020)->text(), "7") << "the keys, not the separators";
            EXPECT_EQ(Ctl<QLineEdit>(d, 1021)->text(), QString::number(doc->m_pTree->NoPages()));
            d.reject();
        });
        EXPECT_TRUE(doc->OnCmdMsg(cmd::ID_BTREE_PROPERTIES));
        EXPECT_EQ(seam.ModalRuns(), 1);
    }
}

} // namespace
