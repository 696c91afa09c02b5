// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Films of operations on real trees: the last frame is the tree after the operation, page by
// page, and a frame is laid out where the view's painter draws the same tree; the captions read
// as the panel shows them.
#include "film_fixture.h"

#include "playback/film_layout.h"
#include "playback/step_text.h"
#include "view/tree_painter.h"

#include <QImage>
#include <QPainter>

namespace {

using namespace playback_test;

// Film runs the operation on the live tree, so the same tree is compared twice: its pages read
// beforehand against the film's Before, and its pages read afterwards against the film's Last.
// Each round works on the tree the previous round left, so splits and merges build up over the
// run.
TEST_F(FilmOfTree, LastFrameIsTheTreeAfterTheOperation) {
    for (int type : {0, 1})
        for (unsigned order : {1u, 2u, 3u, 5u}) {
            CKorvelTree& tree = Tree(order, type);
            // The seed differs for each store and order (order 5 with pointers gives 51) and is
            // fixed, so a failing round comes back on the next run.
            std::mt19937 random(order * 10 + unsigned(type));
            for (int round = 0; round < 300; ++round) {
                const quint32 value = 1 + random() % 90;
                const unsigned what = random() % 3;
                const TreeOp op = what == 0   ? TreeOp::insert
                                  : what == 1 ? TreeOp::extract
                                              : TreeOp::search;
                // Must be read before Film is called, which changes the tree in place.
                const auto before = TreePages(tree);
                const std::unique_ptr<OperationFilm> film = Film(tree, op, value);
                ASSERT_FALSE(film->Steps().empty());
                // Pages are compared by key value because the film holds its own copies of the
                // keys, at other addresses than the tree's.
                EXPECT_EQ(FramePages(*film, film->Before()), before);
                ASSERT_EQ(FramePages(*film, film->Last()), TreePages(tree))
                    << (type ? "Pointers" : "Cursors") << " order " << order << " round " << round;
            }
        }
}

// Every frame is the tree as the engine had it after that step. A step that changes nothing has
// the tree of the step before it, not a copy, and a page that stayed as it was is the same page.
TEST_F(FilmOfTree, EveryFrameIsTheTreeAfterItsStepSharingWhatStayed) {
    // Reads the engine's pages at each step as it happens. Film passes it on as `also`, so it
    // hears the same steps as the recorder, and entry i of `after` belongs to step i of the film.
    struct Shapes : StepSinkZALT {
        void OnStepZALT(const ZALT& tree, const tagStepZALT&) override {
            after.push_back(TreePages(tree));
        }
        std::vector<Pages> after;
    };
    for (int type : {0, 1})
        for (unsigned order : {1u, 2u, 3u}) {
            CKorvelTree& tree = Tree(order, type);
            std::mt19937 random(order * 7 + unsigned(type));
            for (int round = 0; round < 200; ++round) {
                const quint32 value = 1 + random() % 60;
                // Two operations in three insert, so the tree tends to fill up and overflow while
                // extractions still occur.
                const TreeOp op = random() % 3 == 0 ? TreeOp::extract : TreeOp::insert;
                Shapes shapes;
                const std::unique_ptr<OperationFilm> film = Film(tree, op, value, &shapes);
                const auto& steps = film->Steps();
                // Stops here on a mismatch, since the loop below uses one index for both lists.
                ASSERT_EQ(shapes.after.size(), steps.size());
                for (int i = 0; i < int(steps.size()); ++i) {
                    SCOPED_TRACE(testing::Message() << "round " << round << " step " << i + 1);
                    ASSERT_EQ(FramePages(*film, film->After(i)), shapes.after[std::size_t(i)]);
                    const int kind = steps[std::size_t(i)].kind;
                    // The first step has no earlier step in the list to share a tree with.
                    if (i > 0 && !playback::ChangesTree(kind)) {
                        EXPECT_EQ(steps[std::size_t(i)].tree, steps[std::size_t(i) - 1].tree);
                    }
                    for (const auto& level : film->After(i).levels)
                        for (const playback::FilmPage* page : level) {
                            // Looks the page up by id in the frame before this step. It is null
                            // for a page the step created, and a page whose keys differ was
                            // changed, so neither has to be shared.
                            const playback::FilmPage* was = film->BeforeStep(i).Page(page->id);
                            if (was && was->keys == page->keys) {
                                // Compares addresses, not contents: an equal copy of an unchanged
                                // page would fail.
                                EXPECT_EQ(was, page) << "a page that stayed is kept once";
                            }
                        }
                }
            }
        }
}

// The film of one insertion into a large tree holds its pages about once: the pages before it,
// and a new one for each page a step changed.
TEST_F(FilmOfTree, AnInsertionsFilmHoldsTheTreeOnce) {
    for (int type : {0, 1}) {
        std::vector<quint32> keys;
        // Scatters the keys without repeats: 100003 is prime, so the 3000 products leave
        // different, nonzero remainders (i = 1 gives 7919, i = 13 gives 102947 - 100003 = 2944).
        // Tree expects every insertion to succeed, so a duplicate would fail there.
        for (quint32 i = 1; i <= 3000; ++i)
            keys.push_back(i * 7919u % 100003u);
        CKorvelTree& tree = Tree(2, type, keys);
        // Remainders end at 100002, so 100004 is new and greater than every key in the tree.
        const std::unique_ptr<OperationFilm> film = Film(tree, TreeOp::insert, 100004);
        int changed = 0;
        for (const playback::FilmStep& step : film->Steps())
            changed += step.kind == stepPlace || step.kind == stepSplit ||
                       step.kind == stepBorrowLeft || step.kind == stepBorrowRight;
        // Three pages for each change covers a split, the widest case here: the page that keeps
        // the lower keys, the new page and the parent. One placing and one split thus allow 6
        // pages beyond those of the finished tree.
        EXPECT_LE(film->PageCount(), int(tree.NoPages()) + 3 * changed);
        // One tree from before the operation and at most one more for each changing step.
        EXPECT_LE(film->TreeCount(), 1 + changed);
        EXPECT_EQ(film->KeyCount(), int(tree.Card())) << "each key copied once, the new one too";
    }
}

// The frame's key boxes lie exactly where the view's painter puts the tree's keys.
TEST_F(FilmOfTree, FramesAreLaidOutAsTheViewDrawsTheTree) {
    for (int type : {0, 1}) {
        CKorvelTree& tree = Tree(2, type);
        for (quint32 v : {50u, 20u, 80u, 10u, 30u, 60u, 90u, 40u, 70u, 25u, 35u, 45u, 55u})
            tree.Insert(new CNodInt(v));
        const std::unique_ptr<OperationFilm> film = Film(tree, TreeOp::insert, 65);
        tree.RootLevel();
        TreePainter painter;
        unsigned width = 0;
        unsigned height = 0;
        ASSERT_NE(painter.Layout(tree, width, height), 0u);
        // Only gives the painters something to draw on; the test reads the recorded boxes, not the
        // pixels.
        QImage image(int(width) + 10, int(height) + 10, QImage::Format_RGB32);
        QHash<const NodZALT*, QPoint> drawn;
        {
            // The block ends this painter before the next one opens on the same image, as Qt
            // allows one active painter per device.
            QPainter p(&image);
            CNodInt any(1);
            painter.m_pBoxRecord = &drawn;
            painter.DrawTree(p, &tree, &any, QPoint());
        }
        const playback::FrameLayout layout =
            playback::LayOut(film->Last(), painter.m_settings.nNodeSize,
                             painter.m_settings.nPageGap, painter.m_settings.nLevelGap);
        EXPECT_EQ(layout.size, QSize(int(width), int(height)));
        // Keyed by value, the one thing a tree's key and the film's copy of it have in common.
        QHash<quint32, QPoint> framed;
        {
            QPainter p(&image);
            QHash<const NodZALT*, QPoint> record;
            // Recording moves to a second hash so that `drawn` keeps only the view's boxes.
            painter.m_pBoxRecord = &record;
            for (const playback::PlacedPage& page : layout.pages) {
                QList<const CNod*> keys;
                for (int number : page.page->keys)
                    keys.append(film->Key(number));
                painter.PaintPage(p, page.info, page.from, page.corner, keys, QPoint());
            }
            for (auto it = record.begin(); it != record.end(); ++it)
                framed.insert(static_cast<const CNodInt*>(it.key())->m_dwValue, it.value());
        }
        // All 14 keys must be there before the lookups below, because value() answers a missing
        // key with the point (0, 0) instead of failing.
        ASSERT_EQ(framed.size(), int(tree.Card()));
        // The boxes a film's frame works out without painting are those painted.
        for (const playback::PlacedPage& page : layout.pages)
            for (std::size_t i = 0; i < page.page->keys.size(); ++i)
                EXPECT_EQ(TreePainter::KeyBox(painter.m_settings, page.corner, unsigned(i + 1))
                              .topLeft(),
                          framed.value(ValueOf(film->Key(page.page->keys[i]))));
        for (auto it = drawn.begin(); it != drawn.end(); ++it)
            EXPECT_EQ(framed.value(static_cast<const CNodInt*>(it.key())->m_dwValue), it.value())
                << "key " << static_cast<const CNodInt*>(it.key())->m_dwValue;
    }
}

TEST_F(FilmOfTree, CaptionsSayWhereTheKeyGoes) {
    CKorvelTree& tree = Tree(2, 1);
    for (quint32 v : {30u, 50u, 10u, 20u, 40u, 45u, 60u, 70u, 35u})
        tree.Insert(new CNodInt(v));
    // The captions depend on this shape. With at most 4 keys to a page, 40 overflows the first
    // leaf and sends 30 up, then 70 overflows the right one and sends 50 up; 35 joins 40 and 45 in
    // the middle.
    ASSERT_EQ(TreePages(tree).value(0), QList<QList<quint32>>({{30, 50}}));
    const std::unique_ptr<OperationFilm> film = Film(tree, TreeOp::search, 42);
    QStringList captions;
    for (int i = 0; i < int(film->Steps().size()); ++i)
        captions.append(playback::Caption(*film, i));
    EXPECT_TRUE(
        captions.contains("42 is greater than 30 and less than 50: go down to the middle child"))
        << captions.join('\n').toStdString();
    EXPECT_EQ(film->Steps().back().kind, stepMissing);
    tree.Insert(new CNodInt(38)); // the middle leaf is full: 35 38 40 45

    // 42 makes the middle leaf 35 38 40 42 45. Its middle key 40 goes up, and the root then holds
    // 30 40 50, which still fits, so a single split ends the film.
    const std::unique_ptr<OperationFilm> split = Film(tree, TreeOp::insert, 42);
    QStringList kinds;
    for (const playback::FilmStep& step : split->Steps())
        kinds.append(playback::KindName(step.kind));
    // Checks that nothing follows the split, and that "overflow" occurs at all before its index is
    // used for a caption.
    ASSERT_EQ(kinds.mid(kinds.indexOf("overflow")), QStringList({"overflow", "split"}));
    EXPECT_EQ(playback::Caption(*split, int(kinds.indexOf("overflow"))),
              "The leaf holds 2n+1 = 5 keys, one more than a page may hold");
    EXPECT_EQ(playback::Caption(*split, int(split->Steps().size()) - 1),
              "Split the leaf: 40 moves up to the parent; the keys above it form a new page");
}

} // namespace
