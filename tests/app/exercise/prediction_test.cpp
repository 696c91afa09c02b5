// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Predict mode's questions on films of real trees of both stores: hand-worked insertions and
// extractions give the answers worked out by hand, the answers agree with what the engine
// counted on many random operations, and answers are graded one by one; so for the min-degree
// and B+ forms, whose questions are their own.
#include "playback/film_fixture.h"

#include "exercise/film_model.h"
#include "exercise/prediction.h"
#include "exercise/prediction_words.h"

#include <QStringList>

namespace {

using exercise::Answer;
using exercise::Prediction;
using exercise::Question;
using exercise::QuestionKind;
using playback::OperationFilm;
using playback_test::FilmOfTree;

// These numbers are passed to the fixture as its store argument, and the tests also use them
// directly: the random seeds add the store to the order, and the trace messages read zero as
// Cursors and anything else as Pointers. Renumbering them changes the operations drawn and the
// labels printed.
constexpr int kCursors = 0;
constexpr int kPointers = 1;

// A repair answered `v` (a Repair) moved its counter, and no repair moved none.
void ExpectRepairCounted(int v, const tagStatus& before, const tagStatus& after) {
    // The counters are running totals, so one operation shows only as growth between a status
    // taken before it and one taken after it.
    const bool merged = after.merges > before.merges;
    const bool left = after.left_borrows > before.left_borrows;
    const bool right = after.right_borrows > before.right_borrows;
    // Indexed by the answer's integer value, so the entries must stand in the order of Repair's
    // values: left borrow, right borrow, merge, none. Several of the first three may be true at
    // once, since one extraction can repair more than one level; the test then accepts each of
    // them. The last is true only when no counter moved.
    const bool said[] = {left, right, merged, !merged && !left && !right};
    EXPECT_TRUE(said[v]) << exercise::RepairName(exercise::Repair(v));
}

class PredictionTest : public FilmOfTree {
protected:
    // Filming carries the operation out on the tree, so the tree has already changed when this
    // returns. Anything a test wants to know about the state before it must be read before the
    // call, or from the film's Before().
    Prediction Predict(CKorvelTree& tree, TreeOp op, quint32 key) {
        return Prediction(playback::FilmPtr(Film(tree, op, key)));
    }
    // One random insertion or extraction of a key from 1 to 80, filmed and predicted, with the
    // counters and pages around it.
    struct Round {
        Prediction p;
        tagStatus before{};
        tagStatus after{};
        unsigned pages = 0; // before
    };
    // The key is drawn before the operation, in separate statements, so a seed always gives the
    // same sequence. About one round in three extracts; as both operations draw from the same 80
    // keys, a long run settles at about two thirds of them present, some 53 keys, which leaves
    // room for insertions and extractions that find no work as well as those that do.
    Round RandomRound(CKorvelTree& tree, std::mt19937& random) {
        const quint32 key = 1 + random() % 80;
        const TreeOp op = random() % 3 == 0 ? TreeOp::extract : TreeOp::insert;
        Round r;
        // Status and page count have to be read on this side of Predict, which changes the tree;
        // the second status is read on the other side.
        tree.GetStatus(&r.before);
        r.pages = tree.NoPages();
        r.p = Predict(tree, op, key);
        tree.GetStatus(&r.after);
        return r;
    }
    // "leaf [1]", "split yes", ...: each question's kind and the film's answer as korvel-cli
    // prints it.
    static QStringList Answers(const Prediction& p) {
        QStringList lines;
        for (const Question& q : p.Questions())
            lines.append(QString::fromLatin1(exercise::RowOf(q.row->kind).name) + u' ' +
                         exercise::AnswerValue(p, q, q.answer));
        return lines;
    }
};

// The lists are compared whole, so each case also fixes how many questions are asked and in which
// order: "leaf [2]", "split no" says as well that no key-up question follows. A path counts
// children from zero, the root being [], and refers to the tree before the operation.
TEST_F(PredictionTest, HandWorkedOperationsInBothStores) {
    struct Case {
        const char* name;
        int store;
        unsigned order;
        // Inserted in this order, which shapes the tree. At order 2, 10 20 30 40 50 gives (30) /
        // (10 20) (40 50), and 11 and 12 then fill the left leaf to four keys, so that it can lend
        // when 50 is extracted.
        std::vector<quint32> keys;
        TreeOp op;
        quint32 key;
        QStringList answers;
    };
    const auto insert = TreeOp::insert;
    const auto extract = TreeOp::extract;
    // The stores differ when a leaf overflows at order 1. From (2) / (1) (3 4), inserting 5 in
    // Pointers splits 3 4 5 and sends 4 up; in Cursors the leaf lends to its left neighbour,
    // giving (3) / (1 2) (4 5) with no new page. So 1 to 5 make different trees in the two stores,
    // and 6 goes to a leaf with room in one and to a full leaf beside a full neighbour in the
    // other.
    const Case cases[] = {
        {"the full root splits",
         kPointers,
         2,
         {1, 2, 3, 4},
         insert,
         5,
         {"leaf []", "split yes", "key-up 3"}},
        {"the full root splits",
         kCursors,
         2,
         {1, 2, 3, 4},
         insert,
         5,
         {"leaf []", "split yes", "key-up 3"}},
        {"the new key itself moves up",
         kPointers,
         2,
         {10, 20, 40, 50},
         insert,
         30,
         {"leaf []", "split yes", "key-up 30"}},
        {"a leaf with room", kPointers, 1, {1, 2, 3, 4, 5}, insert, 6, {"leaf [2]", "split no"}},
        {"a full leaf whose neighbour is full too",
         kCursors,
         1,
         {1, 2, 3, 4, 5},
         insert,
         6,
         {"leaf [1]", "split yes", "key-up 5"}},
        {"a full leaf splits",
         kPointers,
         1,
         {1, 2, 3, 4},
         insert,
         5,
         {"leaf [1]", "split yes", "key-up 4"}},
        {"a full leaf lends to its neighbour instead",
         kCursors,
         1,
         {1, 2, 3, 4},
         insert,
         5,
         {"leaf [1]", "split no"}},
        {"both neighbours are thin: merge",
         kPointers,
         1,
         {1, 2, 3, 4, 5},
         extract,
         1,
         {"in-leaf yes", "repair merge"}},
        {"an inner key gives way to its predecessor",
         kPointers,
         1,
         {1, 2, 3, 4, 5},
         extract,
         4,
         {"in-leaf no", "repair merge"}},
        {"an inner key, the leaf keeps enough",
         kCursors,
         1,
         {1, 2, 3, 4, 5},
         extract,
         3,
         {"in-leaf no", "repair none"}},
        {"the right neighbour has keys to spare",
         kPointers,
         2,
         {1, 2, 3, 4, 5, 6, 7},
         extract,
         1,
         {"in-leaf yes", "repair borrow-right"}},
        {"the right neighbour has keys to spare",
         kCursors,
         2,
         {1, 2, 3, 4, 5, 6, 7},
         extract,
         1,
         {"in-leaf yes", "repair borrow-right"}},
        {"the left neighbour has keys to spare",
         kPointers,
         2,
         {10, 20, 30, 40, 50, 11, 12},
         extract,
         50,
         {"in-leaf yes", "repair borrow-left"}},
        {"the left neighbour has keys to spare",
         kCursors,
         2,
         {10, 20, 30, 40, 50, 11, 12},
         extract,
         50,
         {"in-leaf yes", "repair borrow-left"}},
        {"the root as the only leaf",
         kPointers,
         2,
         {1, 2, 3},
         extract,
         2,
         {"in-leaf yes", "repair none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (c.store == kCursors ? " (Cursors)" : ""));
        CKorvelTree& tree = Tree(c.order, c.store, c.keys);
        EXPECT_EQ(Answers(Predict(tree, c.op, c.key)), c.answers);
    }
}

// Nothing to predict: a search, a key already there or absent, the first key of a tree.
TEST_F(PredictionTest, OperationsWithoutQuestions) {
    for (int store : {kCursors, kPointers}) {
        CKorvelTree& tree = Tree(1, store, {1, 2, 3});
        // These three share one tree, which works because none of them changes it: a search, a key
        // already held and a key that is absent all leave 1 2 3 in place.
        EXPECT_TRUE(Predict(tree, TreeOp::search, 2).IsEmpty());
        EXPECT_TRUE(Predict(tree, TreeOp::insert, 2).IsEmpty());
        EXPECT_TRUE(Predict(tree, TreeOp::extract, 9).IsEmpty());
        EXPECT_TRUE(Predict(Tree(1, store), TreeOp::insert, 1).IsEmpty());
    }
}

// On many random operations in both stores and several orders, the answers say what the
// engine counted: a split exactly when pages grew, a borrow or merge exactly as its counter
// moved (the first repair being the leaf's), the key in a leaf exactly when the tree before
// held it in a leaf, the key placed in the leaf chosen.
TEST_F(PredictionTest, AnswersAgreeWithTheEngine) {
    int asked = 0;
    for (int store : {kCursors, kPointers})
        for (unsigned order : {1u, 2u, 3u}) {
            // One tree lives through all 400 rounds, so each operation meets the shape left by
            // those before it. The seeds are 31, 62 and 93 for Cursors and 32, 63 and 94 for
            // Pointers, so no two runs share one.
            CKorvelTree& tree = Tree(order, store);
            std::mt19937 random(order * 31 + unsigned(store));
            for (int round = 0; round < 400; ++round) {
                const Round r = RandomRound(tree, random);
                const Prediction& p = r.p;
                // RandomRound does not hand back the key it drew, so it is read from the film. The
                // film refers to keys by number; Key turns a number into the key object and
                // ValueOf reads its value.
                const quint32 key = playback_test::ValueOf(p.Film()->Key(p.Sought()));
                const tagStatus& before = r.before;
                const tagStatus& after = r.after;
                const unsigned pages = r.pages;
                SCOPED_TRACE(testing::Message() << (store ? "Pointers" : "Cursors") << " order "
                                                << order << " round " << round);
                for (const Question& q : p.Questions()) {
                    ++asked;
                    const int v = q.answer.value;
                    switch (q.row->kind) {
                    case QuestionKind::leaf: {
                        const auto* leaf = exercise::FilmPageAt(p.Film()->Before(), q.answer.page);
                        ASSERT_TRUE(leaf);
                        EXPECT_TRUE(p.Film()->Before().ChildrenOf(leaf->id).empty());
                        break;
                    }
                    case QuestionKind::split:
                        // Equality checks both directions: a yes needs more pages than before, a
                        // no needs none added. A leaf that lends to its neighbour instead of
                        // splitting therefore has to be answered no.
                        EXPECT_EQ(v == 1, tree.NoPages() > pages);
                        break;
                    case QuestionKind::inLeaf: {
                        // The model's pages hold the film's key numbers, not values, hence the
                        // lookup before each comparison. The walk covers the tree before the
                        // extraction, because afterwards the key is gone.
                        const exercise::ModelPage model = exercise::ModelOf(p.Film()->Before());
                        bool inLeaf = false;
                        for (const auto& page : exercise::PreOrder(model))
                            for (int number : page.page->keys)
                                if (playback_test::ValueOf(p.Film()->Key(number)) == key)
                                    inLeaf = page.page->IsLeaf();
                        EXPECT_EQ(v == 1, inLeaf);
                        break;
                    }
                    case QuestionKind::repair:
                        ExpectRepairCounted(v, before, after);
                        break;
                    default:
                        break;
                    }
                }
            }
        }
    // 2 stores, 3 orders and 400 rounds make 2400 operations. Without this bound the test would
    // also pass if the predictions came back without questions, as the loop above would then check
    // nothing.
    EXPECT_GT(asked, 2000);
}

// A frame read as the model: every page's path leads back to it, in the model and the film.
TEST_F(PredictionTest, EveryPageOfAFrameIsFoundByItsPath) {
    RandomFilms(150, 60, [](const OperationFilm& film, const CKorvelTree&) {
        const playback::FilmTree& tree = film.Last();
        const exercise::ModelPage model = exercise::ModelOf(tree);
        int pages = 0;
        for (const auto& level : tree.levels)
            for (const playback::FilmPage* page : level) {
                ++pages;
                const std::optional<exercise::PagePath> path = exercise::PathOf(tree, page->id);
                ASSERT_TRUE(path);
                // Compares pointers, so the path must lead back to this very page, not just to one
                // with equal keys.
                EXPECT_EQ(exercise::FilmPageAt(tree, *path), page);
                ASSERT_TRUE(exercise::PageAt(model, *path));
                EXPECT_EQ(exercise::PageAt(model, *path)->keys,
                          std::vector<int>(page->keys.begin(), page->keys.end()));
            }
        // A film tree of depth 0 has no pages, but its model still has a root page without keys,
        // so the walk finds one page where the film has none.
        EXPECT_EQ(int(exercise::PreOrder(model).size()), tree.Depth() == 0 ? 1 : pages);
        // A path that leads to no child gives null; it does not fall back to a nearby page.
        EXPECT_EQ(exercise::FilmPageAt(tree, {99}), nullptr);
    });
}

// Answers are graded in order; a key counts by its value; nothing is graded after the last.
TEST_F(PredictionTest, AnswersAreGradedOneByOne) {
    // The root 10 20 40 50 is full at order 2 and is the only leaf. With 30 it holds five keys,
    // the middle one being 30 itself, so the right answers are the root, yes and 30.
    CKorvelTree& tree = Tree(2, kPointers, {10, 20, 40, 50});
    Prediction p = Predict(tree, TreeOp::insert, 30);
    ASSERT_EQ(p.Questions().size(), 3u);
    EXPECT_EQ(p.LeafChoices(), std::vector<exercise::PagePath>{{}});
    const std::vector<int> keys = p.KeyChoices();
    // The four keys of the page and the new one. The choices are key numbers, so an answer gives
    // keys[2], not 30.
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(playback_test::ValueOf(p.Film()->Key(keys[2])), 30u) << "ascending, the new one in";

    // A page question is answered by the path and a question of any other kind by the value; the
    // unused half is left empty or at -1.
    EXPECT_TRUE(p.Give(Answer{{}, -1})); // the root is the leaf
    EXPECT_FALSE(p.Give(Answer{{}, 0})); // no split: wrong
    // A wrong answer still moves on to the next question, so the mistake costs one point and does
    // not block the rest.
    EXPECT_EQ(p.Current(), 2);
    EXPECT_TRUE(p.Give(Answer{{}, keys[2]}));
    EXPECT_TRUE(p.Done());
    // With all three answered, a further answer is refused and leaves the count of right ones at
    // 2.
    EXPECT_FALSE(p.Give(Answer{{}, 1}));
    EXPECT_EQ(p.Right(), 2);
    EXPECT_EQ(exercise::Summary(p), "Insert 30: 2 of 3 right.");
    for (const Question& q : p.Questions())
        EXPECT_FALSE(exercise::Explanation(p, q).isEmpty());
}

// --- the min-degree and B+ forms ------------------------------------------------------------

TEST_F(PredictionTest, HandWorkedOperationsOfTheOtherForms) {
    struct Case {
        const char* name;
        int form;
        // Read according to the form: t for min-degree, where a full page holds 2t-1 keys, and n
        // for B+, where a page holds up to 2n.
        unsigned order;
        std::vector<quint32> keys;
        // Needed where insertions alone don't give the wanted shape. For B+ at n = 1, 2 3 4 1 make
        // the leaves (1 2) (3 4); taking out 4 first leaves (3), so that extracting 3 empties the
        // leaf and the left one lends 2.
        std::vector<quint32> extracted; // before the film
        TreeOp op;
        quint32 key;
        QStringList answers;
    };
    const auto insert = TreeOp::insert;
    const auto extract = TreeOp::extract;
    // t = 2 over 10 to 90: (40) / (20) (60) / (10) (30) (50) (70 80 90).
    const std::vector<quint32> nine{10, 20, 30, 40, 50, 60, 70, 80, 90};
    // n = 1 over 1 to 8: (3 5) / (2) (4) (6 7) / (1) (2) (3) (4) (5) (6) (7 8).
    const std::vector<quint32> eight{1, 2, 3, 4, 5, 6, 7, 8};
    // In the min-degree cases the key-up question comes only when the first page to split is the
    // leaf itself. Inserting 9 into (2 4 6) / (1) (3) (5) (7 8) splits the root while the leaf has
    // room, so no such question follows. The B+ extractions ask only about the repair, as every
    // key of a B+ tree is in a leaf.
    const Case cases[] = {
        {"the full root is the leaf",
         formMinDegree,
         2,
         {10, 20, 30},
         {},
         insert,
         40,
         {"leaf []", "split yes", "split-first []", "key-up 20"}},
        {"the full leaf splits on the way down",
         formMinDegree,
         2,
         nine,
         {},
         insert,
         95,
         {"leaf [1, 1]", "split yes", "split-first [1, 1]", "key-up 80"}},
        {"nothing full on the way",
         formMinDegree,
         2,
         nine,
         {},
         insert,
         5,
         {"leaf [0, 0]", "split no"}},
        {"the full root splits first, not the leaf",
         formMinDegree,
         2,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {},
         insert,
         9,
         {"leaf [3]", "split yes", "split-first []"}},
        {"minimal children on the way are topped up",
         formMinDegree,
         2,
         nine,
         {},
         extract,
         50,
         {"in-leaf yes", "top-up yes"}},
        {"the root's key between two minimal children",
         formMinDegree,
         2,
         nine,
         {},
         extract,
         40,
         {"in-leaf no", "top-up no"}},
        {"a leaf overflows and copies up",
         formBPlus,
         1,
         eight,
         {},
         insert,
         9,
         {"leaf [2, 2]", "split yes", "copy-up 8"}},
        {"a leaf with room",
         formBPlus,
         2,
         {1, 2, 3, 4, 5},
         {},
         insert,
         6,
         {"leaf [1]", "split no"}},
        {"the emptied leaf merges", formBPlus, 1, eight, {}, extract, 1, {"repair merge"}},
        {"the leaf keeps enough", formBPlus, 1, eight, {}, extract, 8, {"repair none"}},
        {"the right neighbour lends",
         formBPlus,
         1,
         {1, 2, 3},
         {},
         extract,
         1,
         {"repair borrow-right"}},
        {"the left neighbour lends",
         formBPlus,
         1,
         {2, 3, 4, 1},
         {4},
         extract,
         3,
         {"repair borrow-left"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKorvelTree& tree = FormTree(c.form, c.order, c.keys);
        for (quint32 v : c.extracted) {
            CNodInt key(v);
            ASSERT_TRUE(tree.Extract(key));
        }
        EXPECT_EQ(Answers(Predict(tree, c.op, c.key)), c.answers);
    }
}

// On many random operations: a split exactly when pages grew; the first full page is a full
// page on the way to the leaf that receives the key; the key moving up or copied up is in the
// parent afterwards; a top-up exactly when the engine borrowed or merged on the way down; a B+
// leaf's repair as its counter moved.
TEST_F(PredictionTest, AnswersOfTheOtherFormsAgreeWithTheEngine) {
    std::map<QuestionKind, int> asked;
    // Min-degree starts at 2, since t = 1 would allow pages with no keys; B+ starts at 1.
    const std::pair<int, unsigned> forms[] = {
        {formMinDegree, 2}, {formMinDegree, 3}, {formBPlus, 1}, {formBPlus, 2}};
    for (const auto& [form, order] : forms) {
        CKorvelTree& tree = FormTree(form, order);
        std::mt19937 random(order * 31 + unsigned(form));
        for (int round = 0; round < 400; ++round) {
            const Round r = RandomRound(tree, random);
            const Prediction& p = r.p;
            const tagStatus& before = r.before;
            const tagStatus& after = r.after;
            const unsigned pages = r.pages;
            SCOPED_TRACE(testing::Message()
                         << "form " << form << " order " << order << " round " << round);
            const playback::FilmTree& was = p.Film()->Before();
            const bool borrowed = after.left_borrows + after.right_borrows >
                                  before.left_borrows + before.right_borrows;
            const bool merged = after.merges > before.merges;
            for (const Question& q : p.Questions()) {
                ++asked[q.row->kind];
                const int v = q.answer.value;
                switch (q.row->kind) {
                case QuestionKind::split:
                    EXPECT_EQ(v == 1, tree.NoPages() > pages);
                    break;
                case QuestionKind::splitFirst: {
                    const auto* page = exercise::FilmPageAt(was, q.answer.page);
                    ASSERT_TRUE(page);
                    // Three keys for t = 2 and five for t = 3, counted in the tree before the
                    // insertion.
                    EXPECT_EQ(page->keys.size(), 2 * order - 1) << "full";
                    const std::optional<exercise::PagePath> leaf = p.LeafOfStep();
                    ASSERT_TRUE(leaf);
                    // The page is on the way when its path is a prefix of the leaf's: [] and [1]
                    // both are for the leaf [1, 1]. This form of std::equal reads as many steps of
                    // the leaf's path as the page's path has, so the leaf's must not be the
                    // shorter one; it cannot be, as leaves are on the lowest level.
                    EXPECT_TRUE(
                        std::equal(q.answer.page.begin(), q.answer.page.end(), leaf->begin()))
                        << "on the way to the leaf";
                    break;
                }
                case QuestionKind::keyUp:
                case QuestionKind::copyUp: {
                    bool inParent = false;
                    const auto levels = tree.PageLevels();
                    // Stops short of the last level. A key copied up in a B+ tree stays in its
                    // leaf too, so finding it there would prove nothing. Writing l + 1 on the left
                    // also keeps the unsigned size from wrapping when there are no levels.
                    for (std::size_t l = 0; l + 1 < levels.size(); ++l)
                        for (const auto& page : levels[l])
                            for (const NodZALT* k : page.keys)
                                inParent = inParent || playback_test::ValueOf(k) ==
                                                           playback_test::ValueOf(p.Film()->Key(v));
                    EXPECT_TRUE(inParent) << "above the leaves afterwards";
                    break;
                }
                case QuestionKind::topUp:
                    if (v == 1) {
                        EXPECT_TRUE(borrowed || merged);
                    } else {
                        // Only borrows are ruled out, because a merge can happen with the answer
                        // no: extracting 40 from the root of (40) / (20) (60) / ... merges its two
                        // minimal children around the key, which is not a top-up on the way down.
                        EXPECT_FALSE(borrowed);
                    }
                    break;
                case QuestionKind::repair:
                    ExpectRepairCounted(v, before, after);
                    break;
                default:
                    break;
                }
            }
        }
    }
    // Counted for each kind, so that a kind that is no longer asked fails here instead of leaving
    // its checks above unused.
    for (QuestionKind kind :
         {QuestionKind::leaf, QuestionKind::split, QuestionKind::splitFirst, QuestionKind::keyUp,
          QuestionKind::inLeaf, QuestionKind::topUp, QuestionKind::copyUp, QuestionKind::repair})
        EXPECT_GT(asked[kind], 10) << exercise::RowOf(kind).name;
}

// A question about any page offers every page of the tree before; a leaf question its leaves.
TEST_F(PredictionTest, TheFirstFullPageIsChosenAmongEveryPage) {
    // (2 4 6) / (1) (3) (5) (7 8): the full root splits, and the leaf has room.
    CKorvelTree& tree = FormTree(formMinDegree, 2, {1, 2, 3, 4, 5, 6, 7, 8});
    // Taken before the film because the insertion changes it: the tree has five pages, and
    // splitting the root adds a sibling and a new root, making seven.
    const unsigned pages = tree.NoPages();
    const Prediction p = Predict(tree, TreeOp::insert, 9);
    ASSERT_EQ(p.Questions().size(), 3u);
    const Question& leaf = p.Questions()[0];
    const Question& first = p.Questions()[2];
    ASSERT_EQ(first.row->kind, QuestionKind::splitFirst);
    EXPECT_EQ(p.PageChoices(leaf), p.LeafChoices());
    EXPECT_EQ(p.PageChoices(first).size(), std::size_t(pages)) << "the tree before the split";
    EXPECT_EQ(p.PageChoices(first).front(), exercise::PagePath{}) << "the root first";
    EXPECT_EQ(
        exercise::Explanation(p, first),
        "Going down from the root towards 9, the root 2 4 6 is the first page that holds 2t-1 "
        "= 3 keys: it splits before the descent enters it, its middle key moving up to its "
        "parent, a new root.");
}

} // namespace
