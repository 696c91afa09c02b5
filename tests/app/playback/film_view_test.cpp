// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The film view paints the part of a frame it is asked for: exactly what the whole paint shows
// there (a B+ tree's chain of leaves included), from the pages that reach into it and no others.
#include "film_fixture.h"

#include "playback/film_view.h"
#include "playback/step_text.h"

#include <QImage>

namespace {

using namespace playback_test;

class FilmViewParts : public FilmOfTree {
protected:
    // The pixels of `part` that differ from `whole` otherwise than by a line drawn a pixel
    // aside: a line is drawn from its ends clipped to the part painted, so where it runs may
    // move by a pixel; a page or a key missed or added leaves pixels far from anything drawn.
    static int Unlike(const QImage& part, const QImage& whole) {
        const QRgb blank = whole.pixel(0, 0);
        const auto drawnNear = [&](const QImage& image, int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) != blank)
                        return true;
            return false;
        };
        int unlike = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if (part.pixel(x, y) != whole.pixel(x, y) &&
                    !(drawnNear(part, x, y) && drawnNear(whole, x, y)))
                    ++unlike;
        return unlike;
    }
    // `view`'s paint of `part` (all of it when empty), and the pages it painted.
    static std::pair<QImage, int> Paint(playback::FilmView& view, QRect part = {}) {
        if (part.isEmpty()) part = view.rect();
        QImage image(part.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        view.render(&image, QPoint(), QRegion(part));
        return {image, view.PagesPainted()};
    }
};

TEST_F(FilmViewParts, APartPaintsThePagesThereAndNothingElse) {
    std::vector<quint32> keys;
    for (quint32 v = 1; v <= 400; ++v)
        keys.push_back(v * 7919 % 1009);
    // The classic tree in both stores, and a B+ tree, whose leaves' chain crosses the parts.
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type == 2 ? "B+" : type ? "Pointers" : "Cursors");
        CKorvelTree& tree = type == 2 ? FormTree(formBPlus, 1, keys) : Tree(1, type, keys);
        const playback::FilmPtr film = Film(tree, TreeOp::insert, 2000);
        playback::FilmView view;
        // The frame of the last change, its pages and keys marked, and the tree before the steps.
        int changed = 0;
        for (int i = 0; i < int(film->Steps().size()); ++i)
            if (playback::ChangesTree(film->Steps()[std::size_t(i)].kind)) changed = i + 1;
        ASSERT_GT(changed, 0);
        for (const int frame : {changed, 0}) {
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            view.Show(film, frame, 0);
            const auto [whole, all] = Paint(view);
            int pages = 0;
            for (const auto& level : film->TreeAt(frame).levels)
                pages += int(level.size());
            EXPECT_EQ(all, pages);
            const QRect parts[] = {
                QRect(0, 0, 300, 200),                                        // the top left corner
                QRect(view.width() / 2 - 150, 0, 300, view.height()),          // a column down the middle
                QRect(view.width() - 250, view.height() - 90, 250, 90),        // the bottom right leaves
                QRect(view.width() / 3, view.height() / 2, 37, 11),            // a few pixels
            };
            for (const QRect& part : parts) {
                SCOPED_TRACE(testing::Message() << "part at " << part.x() << "," << part.y());
                const auto [painted, count] = Paint(view, part);
                EXPECT_EQ(Unlike(painted, whole.copy(part)), 0) << "the whole paint's pixels";
                EXPECT_LT(count, pages / 4) << "only the pages there";
            }
        }
        // The leaf the key went into, and nothing far from it.
        const FilmTree last = film->Last();
        const playback::FilmPage* leaf = nullptr;
        for (const playback::FilmPage* page : last.levels.back())
            for (int number : page->keys)
                if (number == film->sought()) leaf = page;
        ASSERT_NE(leaf, nullptr);
        view.Show(film, int(film->Steps().size()), 0);
        const QPoint box = view.Boxes().value(film->sought());
        const auto [near, count] = Paint(view, QRect(box, QSize(5, 5)));
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 3) << "the leaf, and a neighbour whose link may pass";
    }
}

} // namespace
