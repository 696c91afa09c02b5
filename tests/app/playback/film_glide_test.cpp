// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Frames glide into one another as one motion, forward and back (a step that changed nothing
// changes its marks at once): every key that stays on its page stays inside its page's frame,
// travellers keep to a box of their own, no two keys ever cover each other, and the glide ends
// where the frame's keys stand.
#include "film_fixture.h"

#include "playback/film_view.h"

namespace {

using namespace playback_test;

class FilmGlide : public FilmOfTree {
protected:
    // Glides `view` from frame `from` to frame `to` and checks the keys at every 1/60 of it.
    static void CheckGlide(playback::FilmView& view, const playback::FilmPtr& film, int from,
                           int to) {
        view.Show(film, from, 0);
        view.Show(film, to, 1000);
        if (film->MarkAt(from) == film->MarkAt(to)) { // a step that changed nothing
            EXPECT_FALSE(view.IsGliding()) << "frame " << from << " to " << to;
            return;
        }
        ASSERT_TRUE(view.IsGliding()) << "frame " << from << " to " << to;
        for (int step = 0; step <= 60; ++step) {
            const qreal t = step / 60.0;
            const std::vector<playback::FilmView::KeyAt> keys = view.KeysAt(t);
            for (std::size_t a = 0; a < keys.size(); ++a) {
                EXPECT_TRUE(keys[a].within.contains(keys[a].box))
                    << "key " << keys[a].number << " leaves its box at t = " << t;
                for (std::size_t b = a + 1; b < keys.size(); ++b)
                    EXPECT_FALSE(keys[a].box.intersects(keys[b].box))
                        << "keys " << keys[a].number << " and " << keys[b].number
                        << " meet at t = " << t << ", frame " << from << " to " << to;
            }
            if (::testing::Test::HasFailure()) return;
        }
        // A key held twice (a predecessor come up, not yet gone from its leaf) has two places.
        const QHash<int, QPoint> boxes = view.Boxes();
        const std::vector<playback::FilmView::KeyAt> last = view.KeysAt(1.0);
        QHash<int, int> held;
        for (const auto& level : film->TreeAt(to).levels)
            for (const playback::FilmPage* page : level)
                for (int number : page->keys)
                    ++held[number];
        for (const playback::FilmView::KeyAt& key : last) {
            if (held[key.number] != 1) continue;
            EXPECT_EQ(key.box.topLeft() + QPoint(10, 10), boxes.value(key.number))
                << "key " << key.number << " ends where the frame has it";
        }
        view.Settle();
    }
    static void CheckEveryStep(const playback::FilmPtr& film) {
        playback::FilmView view;
        const int frames = int(film->Steps().size());
        for (int frame = 1; frame <= frames && !::testing::Test::HasFailure(); ++frame) {
            CheckGlide(view, film, frame - 1, frame); // forward
            CheckGlide(view, film, frame, frame - 1); // and back
        }
    }
};

// Splits up to the root, a borrow and a merge, worked by hand on order 1 trees of both stores.
TEST_F(FilmGlide, HandWorkedSplitsBorrowsAndMerges) {
    struct Case {
        const char* what;
        TreeOp op;
        std::vector<quint32> keys;
        quint32 key;
    };
    const Case cases[] = {
        {"a leaf splits, its middle key going up", TreeOp::insert, {10, 20, 30, 40, 50}, 60},
        {"the root splits: one level more", TreeOp::insert, {10, 20}, 30},
        {"a leaf borrows through its parent", TreeOp::extract, {10, 20, 30, 40, 50}, 10},
        {"two leaves merge, the root goes", TreeOp::extract, {10, 20, 30}, 30},
        {"a key without a change of pages", TreeOp::insert, {10, 30}, 20},
    };
    for (const Case& c : cases)
        for (int type : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.what << (type ? ", Pointers" : ", Cursors"));
            CKorvelTree& tree = Tree(1, type, c.keys);
            CheckEveryStep(playback::FilmPtr(Film(tree, c.op, c.key)));
        }
}

// Random operations on trees of every store and several orders: the same rules hold for every
// step of every film.
TEST_F(FilmGlide, EveryStepOfRandomOperations) {
    RandomFilms(40, 60,
                [](const OperationFilm& film, const CKorvelTree&) {
                    // The fixture's film is borrowed: wrap it without taking it.
                    CheckEveryStep(playback::FilmPtr(playback::FilmPtr(), &film));
                },
                {1, 2});
}

} // namespace
