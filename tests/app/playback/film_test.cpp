// Films of operations on real trees: the last frame is the tree after the operation, page by
// page, and a frame is laid out where the view's painter draws the same tree; the captions read
// as the panel shows them.
#include "document/heap_table.h"
#include "document/korvel_tree.h"
#include "nodes/nod_int.h"
#include "playback/film_layout.h"
#include "playback/operation_film.h"
#include "playback/step_text.h"
#include "view/tree_painter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>

namespace {

using playback::COperationFilm;
using playback::FilmLevels;
using playback::Operation;

// The tree's pages by key value, level by level, from the engine itself.
QList<QList<QList<quint32>>> TreePages(const ZALT& tree) {
    // The nesting is level, page, key, with the root level first. A root page holding 30 and 50
    // gives {{30, 50}} as element 0.
    QList<QList<QList<quint32>>> levels;
    for (const auto& level : tree.PageLevels()) {
        auto& row = levels.emplace_back();
        for (const auto& page : level) {
            auto& keys = row.emplace_back();
            // The cast is valid because the tests put nothing but CNodInt keys into their trees.
            for (const NodZALT* key : page.keys)
                keys.append(static_cast<const CNodInt*>(key)->m_dwValue);
        }
    }
    return levels;
}

// A frame names its keys by number and the film resolves the numbers. The result has the same
// shape as that of TreePages, so the two compare with ==. Values are compared and not pointers,
// since the film holds copies of the keys.
QList<QList<QList<quint32>>> FramePages(const COperationFilm& film, const FilmLevels& frame) {
    QList<QList<QList<quint32>>> levels;
    for (const auto& level : frame) {
        auto& row = levels.emplace_back();
        for (const auto& page : level) {
            auto& keys = row.emplace_back();
            for (int number : page.keys)
                keys.append(static_cast<const CNodInt*>(film.Key(number))->m_dwValue);
        }
    }
    return levels;
}

class FilmOfTree : public ::testing::Test {
protected:
    void SetUp() override { m_storage = std::make_unique<CHeapTableStorage>(); }
    // The order matters: the trees go first, then the heaps that no tree uses any more, and the
    // storage that was set up before both goes last.
    void TearDown() override {
        m_trees.clear();
        CHeapTableStorage::ReleaseUnusedHeaps();
        m_storage.reset();
    }
    // The reference stays valid when more trees are made, because the vector holds pointers and
    // moves only those. The fixture owns the tree until TearDown.
    CKorvelTree& Tree(unsigned order, int type) {
        if (type == 0) {
            // Type 0 needs a heap prepared before SettleToBe is called. The checks are EXPECT
            // because an ASSERT cannot be used in a function that returns a value.
            EXPECT_EQ(HeapPag::PrepareHeap(HeapPag::MaxCells), 1);
        }
        m_trees.push_back(std::make_unique<CKorvelTree>());
        EXPECT_EQ(m_trees.back()->SettleToBe(order, type), 1);
        return *m_trees.back();
    }
    // Runs one operation with a recorder set; the film it made.
    static std::unique_ptr<COperationFilm> Film(CKorvelTree& tree, Operation op, quint32 value) {
        auto* key = new CNodInt(value);
        // The recorder is built before the operation, while the tree still has its old state, and
        // it is given the key by reference. The key is therefore deleted only after Take.
        playback::CFilmRecorder recorder(op, tree, *key);
        tree.SetStepSink(&recorder);
        // Only an insert that returns nonzero hands the key over to the tree. After a refused
        // insert, and after every extract or search, the key is still ours and is deleted below.
        bool owned = false;
        if (op == Operation::insert)
            owned = tree.Insert(key) != 0;
        else if (op == Operation::extract)
            tree.Extract(key);
        else
            tree.Search(key);
        // The recorder is a local object, so the tree must let go of it before this function
        // returns.
        tree.SetStepSink(nullptr);
        std::unique_ptr<COperationFilm> film = recorder.Take();
        if (!owned) delete key; // the film keeps copies of its own
        return film;
    }

    std::unique_ptr<CHeapTableStorage> m_storage;
    std::vector<std::unique_ptr<CKorvelTree>> m_trees;
};

// Two types, four orders and 300 rounds make 2400 operations. The tree is kept from round to
// round, so each film starts from the state its predecessor left.
TEST_F(FilmOfTree, LastFrameIsTheTreeAfterTheOperation) {
    for (int type : {0, 1})
        for (unsigned order : {1u, 2u, 3u, 5u}) {
            CKorvelTree& tree = Tree(order, type);
            // The seed depends only on order and type, for example 3 * 10 + 1 = 31, so a failing
            // round can be repeated. The raw numbers are used with a modulo because the standard
            // fixes the output of mt19937 but not that of the distributions.
            std::mt19937 random(order * 10 + unsigned(type));
            for (int round = 0; round < 300; ++round) {
                // Only 90 values for 300 rounds make repeated inserts and successful searches and
                // extracts frequent.
                const quint32 value = 1 + random() % 90;
                const unsigned what = random() % 3;
                const Operation op = what == 0   ? Operation::insert
                                     : what == 1 ? Operation::extract
                                                 : Operation::search;
                // Has to be read before Film, which changes the tree.
                const auto before = TreePages(tree);
                const std::unique_ptr<COperationFilm> film = Film(tree, op, value);
                ASSERT_FALSE(film->Steps().isEmpty());
                EXPECT_EQ(FramePages(*film, film->Before()), before);
                // Stops at the first difference, and the message names the type, order and round
                // to look at.
                ASSERT_EQ(FramePages(*film, film->Last()), TreePages(tree))
                    << (type ? "Pointers" : "Cursors") << " order " << order << " round " << round;
            }
        }
}

// The frame's key boxes lie exactly where the view's painter puts the tree's keys.
TEST_F(FilmOfTree, FramesAreLaidOutAsTheViewDrawsTheTree) {
    for (int type : {0, 1}) {
        CKorvelTree& tree = Tree(2, type);
        for (quint32 v : {50u, 20u, 80u, 10u, 30u, 60u, 90u, 40u, 70u, 25u, 35u, 45u, 55u})
            tree.Insert(new CNodInt(v));
        const std::unique_ptr<COperationFilm> film = Film(tree, Operation::insert, 65);
        tree.RootLevel();
        CTreePainter painter;
        unsigned width = 0;
        unsigned height = 0;
        ASSERT_NE(painter.Layout(tree, width, height), 0u);
        // The painter needs a surface, but the pixels are never looked at: what is compared are
        // the box positions the painter records.
        QImage image(int(width) + 10, int(height) + 10, QImage::Format_RGB32);
        QHash<const NodZALT*, QPoint> drawn;
        {
            QPainter p(&image);
            CNodInt any(1);
            painter.m_pBoxRecord = &drawn;
            painter.DrawTree(p, &tree, &any, QPoint());
        }
        const playback::FrameLayout layout = playback::LayOut(
            film->Last(), painter.m_settings.nNodeSize, painter.m_settings.nPageGap, painter.m_settings.nLevelGap);
        EXPECT_EQ(layout.size, QSize(int(width), int(height)));
        // The film's keys are copies with other addresses than the tree's keys, so the two records
        // cannot be matched by pointer. The positions are filed by key value instead.
        QHash<quint32, QPoint> framed;
        {
            QPainter p(&image);
            QHash<const NodZALT*, QPoint> record;
            painter.m_pBoxRecord = &record;
            for (const playback::PlacedPage& page : layout.pages) {
                QList<const CNod*> keys;
                for (int number : page.keys)
                    keys.append(film->Key(number));
                painter.PaintPage(p, page.info, page.from, page.corner, keys, QPoint());
            }
            for (auto it = record.begin(); it != record.end(); ++it)
                framed.insert(static_cast<const CNodInt*>(it.key())->m_dwValue, it.value());
        }
        // Comes before the comparison because value() gives the point (0, 0) for a key that was
        // not painted. It also catches a key painted in excess: 13 inserts and the recorded one
        // make 14.
        ASSERT_EQ(framed.size(), int(tree.Card()));
        for (auto it = drawn.begin(); it != drawn.end(); ++it)
            EXPECT_EQ(framed.value(static_cast<const CNodInt*>(it.key())->m_dwValue), it.value())
                << "key " << static_cast<const CNodInt*>(it.key())->m_dwValue;
    }
}

TEST_F(FilmOfTree, CaptionsSayWhereTheKeyGoes) {
    CKorvelTree& tree = Tree(2, 1);
    // With order 2 a page holds up to 4 keys. 40 overflows 10 20 30 50 and sends 30 up; 70
    // overflows 40 45 50 60 and sends 50 up. With 35 added, the leaves are 10 20, then 35 40 45,
    // then 60 70.
    for (quint32 v : {30u, 50u, 10u, 20u, 40u, 45u, 60u, 70u, 35u})
        tree.Insert(new CNodInt(v));
    // The captions below depend on this root, so the test ends here if the tree has another shape.
    // value(0) gives an empty list for a tree without levels.
    ASSERT_EQ(TreePages(tree).value(0), QList<QList<quint32>>({{30, 50}}));
    const std::unique_ptr<COperationFilm> film = Film(tree, Operation::search, 42);
    QStringList captions;
    for (const playback::FilmStep& step : film->Steps())
        captions.append(step.caption);
    EXPECT_TRUE(
        captions.contains("42 is greater than 30 and less than 50: go down to the middle child"))
        << captions.join('\n').toStdString();
    EXPECT_EQ(film->Steps().back().kind, stepMissing);
    tree.Insert(new CNodInt(38)); // the middle leaf is full: 35 38 40 45

    const std::unique_ptr<COperationFilm> split = Film(tree, Operation::insert, 42);
    QStringList kinds;
    for (const playback::FilmStep& step : split->Steps())
        kinds.append(playback::KindName(step.kind));
    // Comparing everything from the overflow on also shows that the split is the last step: the
    // root takes 40 and holds 30 40 50, still within 4 keys. Without an overflow indexOf gives -1,
    // and this assertion ends the test before that is used as an index.
    ASSERT_EQ(kinds.mid(kinds.indexOf("overflow")), QStringList({"overflow", "split"}));
    EXPECT_EQ(split->Steps()[kinds.indexOf("overflow")].caption,
              "The leaf holds 2n+1 = 5 keys, one more than a page may hold");
    // 42 makes the leaf 35 38 40 42 45. The middle key 40 goes up, 35 38 stay and 42 45 form the
    // new page.
    EXPECT_EQ(split->Steps().back().caption,
              "Split the leaf: 40 moves up to the parent; the keys above it form a new page");
}

} // namespace
