// Predict mode's questions on films of real trees of both stores: hand-worked insertions and
// extractions give the answers worked out by hand, the answers agree with what the engine
// counted on many random operations, and answers are graded one by one.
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

constexpr int kCursors = 0;
constexpr int kPointers = 1;

class PredictionTest : public FilmOfTree {
protected:
    Prediction Predict(CKorvelTree& tree, TreeOp op, quint32 key) {
        return Prediction(playback::FilmPtr(Film(tree, op, key)));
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

TEST_F(PredictionTest, HandWorkedOperationsInBothStores) {
    struct Case {
        const char* name;
        int store;
        unsigned order;
        std::vector<quint32> keys;
        TreeOp op;
        quint32 key;
        QStringList answers;
    };
    const auto insert = TreeOp::insert;
    const auto extract = TreeOp::extract;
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
            CKorvelTree& tree = Tree(order, store);
            std::mt19937 random(order * 31 + unsigned(store));
            for (int round = 0; round < 400; ++round) {
                const quint32 key = 1 + random() % 80;
                const TreeOp op = random() % 3 == 0 ? TreeOp::extract : TreeOp::insert;
                tagStatus before{};
                tree.GetStatus(&before);
                const unsigned pages = tree.NoPages();
                const Prediction p = Predict(tree, op, key);
                tagStatus after{};
                tree.GetStatus(&after);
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
                        EXPECT_EQ(v == 1, tree.NoPages() > pages);
                        break;
                    case QuestionKind::inLeaf: {
                        const exercise::ModelPage model = exercise::ModelOf(p.Film()->Before());
                        bool inLeaf = false;
                        for (const auto& page : exercise::PreOrder(model))
                            for (int number : page.page->keys)
                                if (playback_test::ValueOf(p.Film()->Key(number)) == key)
                                    inLeaf = page.page->IsLeaf();
                        EXPECT_EQ(v == 1, inLeaf);
                        break;
                    }
                    case QuestionKind::repair: {
                        const bool merged = after.merges > before.merges;
                        const bool left = after.left_borrows > before.left_borrows;
                        const bool right = after.right_borrows > before.right_borrows;
                        const bool said[] = {left, right, merged, !merged && !left && !right};
                        EXPECT_TRUE(said[v]) << exercise::RepairName(exercise::Repair(v));
                        break;
                    }
                    default:
                        break;
                    }
                }
            }
        }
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
                EXPECT_EQ(exercise::FilmPageAt(tree, *path), page);
                ASSERT_TRUE(exercise::PageAt(model, *path));
                EXPECT_EQ(exercise::PageAt(model, *path)->keys,
                          std::vector<int>(page->keys.begin(), page->keys.end()));
            }
        EXPECT_EQ(int(exercise::PreOrder(model).size()), tree.Depth() == 0 ? 1 : pages);
        EXPECT_EQ(exercise::FilmPageAt(tree, {99}), nullptr);
    });
}

// Answers are graded in order; a key counts by its value; nothing is graded after the last.
TEST_F(PredictionTest, AnswersAreGradedOneByOne) {
    CKorvelTree& tree = Tree(2, kPointers, {10, 20, 40, 50});
    Prediction p = Predict(tree, TreeOp::insert, 30);
    ASSERT_EQ(p.Questions().size(), 3u);
    EXPECT_EQ(p.LeafChoices(), std::vector<exercise::PagePath>{{}});
    const std::vector<int> keys = p.KeyChoices();
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(playback_test::ValueOf(p.Film()->Key(keys[2])), 30u) << "ascending, the new one in";

    EXPECT_TRUE(p.Give(Answer{{}, -1})); // the root is the leaf
    EXPECT_FALSE(p.Give(Answer{{}, 0})); // no split: wrong
    EXPECT_EQ(p.Current(), 2);
    EXPECT_TRUE(p.Give(Answer{{}, keys[2]}));
    EXPECT_TRUE(p.Done());
    EXPECT_FALSE(p.Give(Answer{{}, 1}));
    EXPECT_EQ(p.Right(), 2);
    EXPECT_EQ(exercise::Summary(p), "Insert 30: 2 of 3 right.");
    for (const Question& q : p.Questions())
        EXPECT_FALSE(exercise::Explanation(p, q).isEmpty());
}

} // namespace
