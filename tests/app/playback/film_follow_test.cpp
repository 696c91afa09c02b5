// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A film looks like the view it belongs to: its frames are laid out with the view's rotation,
// zoom and display settings, fit the room their pane gives, mark the pages a search visited
// until the operation ends, and never draw a highlight the way the view draws its current page.
#include "film_fixture.h"

#include "nodes/nod_int.h"
#include "playback/film_marks.h"
#include "playback/film_view.h"
#include "view/tree_painter.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <set>

namespace {

using namespace playback_test;

class FilmFollows : public FilmOfTree {
protected:
    // The boxes of the tree's keys by value as the view's painter puts them with `settings`.
    static QHash<quint32, QPoint> ViewBoxes(CKorvelTree& tree, const DisplaySettings& settings) {
        TreePainter painter;
        painter.m_settings = settings;
        unsigned w = 0;
        unsigned h = 0;
        tree.RootLevel();
        EXPECT_GT(painter.Layout(tree, w, h), 0u);
        QHash<const NodZALT*, QPoint> record;
        painter.m_pBoxRecord = &record;
        QImage image(8, 8, QImage::Format_RGB32);
        QPainter on(&image);
        CNodInt node(1);
        painter.DrawTree(on, &tree, &node, QPoint());
        QHash<quint32, QPoint> boxes;
        for (auto at = record.cbegin(); at != record.cend(); ++at)
            boxes.insert(ValueOf(at.key()), at.value());
        return boxes;
    }
    static QHash<quint32, QPoint> FilmBoxes(const playback::FilmView& view,
                                            const OperationFilm& film) {
        QHash<quint32, QPoint> boxes;
        const QHash<int, QPoint> numbered = view.Boxes();
        for (auto at = numbered.cbegin(); at != numbered.cend(); ++at)
            boxes.insert(ValueOf(film.Key(at.key())), at.value() - QPoint(10, 10));
        return boxes;
    }
};

TEST_F(FilmFollows, TheLastFrameIsTheViewsPictureWithTheViewsSettings) {
    DisplaySettings rotated;
    rotated.bVertical = 1;
    DisplaySettings zoomed; // Zoom In three times
    zoomed.nNodeSize += 15;
    zoomed.nPageGap += 15;
    zoomed.nLevelGap += 15;
    DisplaySettings fitted; // Zoom to Fit, turned, elliptic frames
    fitted.nNodeSize = fitted.nPageGap = fitted.nLevelGap = 10;
    fitted.bVertical = 1;
    fitted.bEllipse = 1;
    const std::pair<const char*, DisplaySettings> rows[] = {{"a new view's", DisplaySettings{}},
                                                            {"rotated", rotated},
                                                            {"zoomed in", zoomed},
                                                            {"fitted, turned, ellipses", fitted}};
    CKorvelTree& tree = Tree(1, 1, {10, 20, 30, 40, 50, 60, 70});
    const playback::FilmPtr film(Film(tree, TreeOp::insert, 80));
    for (const auto& [name, settings] : rows) {
        SCOPED_TRACE(name);
        playback::FilmView view;
        view.SetSettings(settings);
        view.Show(film, int(film->Steps().size()), 0);
        EXPECT_EQ(FilmBoxes(view, *film), ViewBoxes(tree, settings));
    }
}

TEST_F(FilmFollows, AFilmFitsItsRoomWithKeysStillLegible) {
    CKorvelTree& small = Tree(1, 1, {10, 20, 30, 40, 50, 60, 70});
    const playback::FilmPtr film(Film(small, TreeOp::insert, 80));
    playback::FilmView view;
    view.Show(film, 0, 0);
    const QSize full = view.sizeHint();
    view.SetRoom(full * 2);
    EXPECT_EQ(view.Scale(), 1.0) << "never larger than the view draws it";
    const QSize room = full * 0.8;
    view.SetRoom(room);
    EXPECT_LT(view.Scale(), 0.8);
    EXPECT_LE(view.sizeHint().width(), room.width());
    EXPECT_LE(view.sizeHint().height(), room.height());
    view.SetRoom(QSize(60, 40));
    EXPECT_EQ(view.Scale(), qreal(playback::FilmView::MinKeySide) / 35) << "keys stay legible";
    const QHash<int, QPoint> boxes = view.Boxes();
    ASSERT_FALSE(boxes.isEmpty());
}

// An insertion that splits: the search marks the root and the leaf it ends in (and the finger's
// page it tried first), and they stay marked through the splits to the film's end; the frame
// before the operation marks nothing.
TEST_F(FilmFollows, TheSearchsPagesStayMarkedUntilTheOperationEnds) {
    CKorvelTree& tree = Tree(1, 1, {10, 20, 30, 40, 50});
    const playback::FilmPtr film(Film(tree, TreeOp::insert, 60));
    playback::FilmView view;
    view.Show(film, 0, 0);
    EXPECT_TRUE(view.Trail().empty());
    int searched = 0; // the frame of the search's last step
    for (int i = 0; i < int(film->Steps().size()); ++i)
        if (film->Steps()[std::size_t(i)].kind <= stepMissing) searched = i + 1;
    ASSERT_GT(searched, 0);
    view.Show(film, searched, 0);
    const std::vector<std::uintptr_t> trail = view.Trail();
    const FilmTree before = film->Before();
    ASSERT_GE(trail.size(), 2u);
    EXPECT_NE(std::find(trail.begin(), trail.end(), before.levels[0][0]->id), trail.end())
        << "the root";
    EXPECT_EQ(before.LevelOf(trail.back()), before.Depth() - 1) << "the leaf last";
    for (int frame = searched; frame <= int(film->Steps().size()); ++frame) {
        view.Show(film, frame, 0);
        EXPECT_EQ(view.Trail(), trail) << "frame " << frame;
    }
    QImage image(view.sizeHint(), QImage::Format_RGB32);
    view.render(&image);
    bool tinted = false;
    for (int y = 0; y < image.height() && !tinted; ++y)
        for (int x = 0; x < image.width() && !tinted; ++x) {
            const QColor c = image.pixelColor(x, y);
            tinted = c.blue() > c.red() + 20 && c.red() > 150; // white under the sky-blue tint
        }
    EXPECT_TRUE(tinted) << "the trail is painted";
}

// The view's current page (the top page, dashed blue) and the film's second page must not look
// alike: neither their colours nor the pattern of their lines.
TEST_F(FilmFollows, TheViewsCurrentPageAndTheFilmsSecondPageLookDifferent) {
    const QRect frame(20, 20, 73, 37); // a page of two keys of 35 pixels
    const auto outline = [&](const std::function<void(QPainter&)>& paint) {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paint(painter);
        return image;
    };
    CKorvelTree& tree = Tree(1, 1, {10, 20});
    const QImage view = outline([&](QPainter& painter) {
        TreePainter top;
        top.m_bMarkTopPage = true;
        tree.RootLevel();
        unsigned w = 0;
        unsigned h = 0;
        ASSERT_GT(top.Layout(tree, w, h), 0u);
        CNodInt node(1);
        top.DrawTree(painter, &tree, &node, QPoint(-6, -15)); // its frame at `frame`
    });
    const QImage film = outline(
        [&](QPainter& painter) { playback::PaintMark(painter, playback::FilmMark::Other, frame); });
    // The colours of the marks (neither white nor black nor the grey of anti-aliasing).
    const auto colours = [](const QImage& image) {
        std::set<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.saturation() > 80) found.insert(c.rgb());
            }
        return found;
    };
    const std::set<QRgb> a = colours(view);
    const std::set<QRgb> b = colours(film);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    for (QRgb c : a)
        EXPECT_FALSE(b.count(c)) << "both use " << std::hex << c;
    // The runs of the line along the top edge, outside the frame: dashes of different lengths.
    const auto runs = [](const QImage& image, int y) {
        std::vector<int> lengths;
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            const bool on = image.pixelColor(x, y).saturation() > 80;
            if (on) ++run;
            if (!on && run) lengths.push_back(std::exchange(run, 0));
        }
        return lengths;
    };
    std::vector<int> viewRuns;
    std::vector<int> filmRuns;
    for (int y = frame.top() - 5; y < frame.top(); ++y) {
        if (viewRuns.size() < runs(view, y).size()) viewRuns = runs(view, y);
        if (filmRuns.size() < runs(film, y).size()) filmRuns = runs(film, y);
    }
    EXPECT_NE(std::set<int>(viewRuns.begin(), viewRuns.end()),
              std::set<int>(filmRuns.begin(), filmRuns.end()));
}

} // namespace
