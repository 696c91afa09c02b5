// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting one laid-out tree: frames, key boxes, separation lines, elliptic frames, the four link
// styles, vertical orientation and scrolling, checked in pixels.
#include "view_fixture.h"

namespace {

using namespace view_testing;

class Painting : public ColourDocument {};

// One key, default settings: the page's corner is at layout (15, 0), 5 pixels lower on screen.
struct OneKeyCase {
    const char* name;
    int vertical;
    QRect frame;
    QRect box;
};

TEST_F(Painting, OneKeyIsABoxInsideAFrame) {
    const OneKeyCase cases[] = {
        {"horizontal", 0, QRect(14, 4, 37, 37), QRect(14, 5, 36, 35)},
        {"vertical", 1, QRect(4, 14, 37, 37), QRect(5, 14, 35, 36)},
    };
    MakeTree(2, {1});
    for (const OneKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TreePainter painter;
        painter.m_settings.bVertical = c.vertical;
        const QImage image = Paint(painter);
        EXPECT_EQ(BoundsOf(image, kBlack), c.frame) << "the frame is the only line";
        EXPECT_TRUE(IsOutline(image, c.frame));
        // The frame's outline covers the box's first column (row), the rest shows the key.
        EXPECT_TRUE(Filled(image, c.frame.adjusted(1, 1, -1, -1), KeyColour(1)));
        EXPECT_EQ(BoxOf(1), c.box.topLeft());
    }
}

TEST_F(Painting, SeparationLinesStandBetweenNeighbouringKeys) {
    MakeTree(2, {1, 2, 3}); // one page: boxes at x = 14, 50, 86, frame 109 long
    for (int sepLine : {1, 0}) {
        SCOPED_TRACE(sepLine ? "with lines" : "without lines");
        TreePainter painter;
        painter.m_settings.bSepLine = sepLine;
        const QImage image = Paint(painter);
        EXPECT_TRUE(IsOutline(image, QRect(14, 4, 109, 37)));
        for (int x : {50, 86}) {
            EXPECT_EQ(Filled(image, QRect(x, 5, 1, 35), kBlack), sepLine == 1) << x;
        }
        EXPECT_TRUE(Filled(image, QRect(15, 5, 35, 35), KeyColour(1))) << "nothing before key 1";
        EXPECT_TRUE(Filled(image, QRect(51, 5, 35, 35), KeyColour(2)));
        EXPECT_TRUE(Filled(image, QRect(87, 5, 35, 35), KeyColour(3)));
    }
}

TEST_F(Painting, VerticalSeparationLinesRunAcross) {
    MakeTree(2, {1, 2});
    TreePainter painter;
    painter.m_settings.bVertical = 1;
    const QImage image = Paint(painter);
    EXPECT_TRUE(IsOutline(image, QRect(4, 14, 37, 73)));
    EXPECT_TRUE(Filled(image, QRect(5, 50, 35, 1), kBlack));
    EXPECT_TRUE(Filled(image, QRect(5, 51, 35, 35), KeyColour(2)));
}

TEST_F(Painting, EllipseAtHalfIsTwiceTheFrameCentredOnIt) {
    MakeTree(2, {1});
    TreePainter painter;
    painter.m_settings.bEllipse = 1;
    painter.m_settings.nEllipse = 50;
    // Scrolled back by 40 so that the ellipse, 18 pixels beyond the frame, is on the picture.
    const QImage image = Paint(painter, QSize(200, 200), QPoint(-40, -40));
    const QRect frame(54, 44, 37, 37);
    EXPECT_EQ(BoundsOf(image, kBlack), QRect(54 - 18, 44 - 18, 37 + 36, 37 + 36));
    EXPECT_EQ(Pixel(image, frame.left(), frame.top()), QColor(Qt::white)) << "no rectangle";
    EXPECT_TRUE(Filled(image, frame.adjusted(1, 1, -1, -1), KeyColour(1)));

    painter.m_settings.nEllipse = 100;
    const QImage tight = Paint(painter, QSize(200, 200), QPoint(-40, -40));
    EXPECT_EQ(BoundsOf(tight, kBlack), frame) << "100 % is the frame's own box";
}

// Order 1, keys 1 to 6: the root (2, 4) over the leaves (1), (3), (5, 6). Each link is checked
// in the pixel row just above its child's frame, where the line is within a pixel of its end.
struct LinkCase {
    const char* name;
    int style;
    int ends[3]; // offset of each child's link along its frame
};

TEST_F(Painting, LinksMeetTheirChildFramesWhereTheStyleSays) {
    // Child frames are 37, 37 and 73 pixels long.
    const LinkCase cases[] = {
        {"left", TreePainter::linkLeft, {0, 0, 0}},
        {"right", TreePainter::linkRight, {37, 37, 73}},
        {"center", TreePainter::linkCenter, {18, 18, 36}},
        {"natural", TreePainter::linkNatural, {0, 37 / 2, 73}},
    };
    MakeTree(1, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(Tree().NoLevels(), 2u);
    ASSERT_EQ(Tree().NoPages(), 4u);
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        TreePainter painter;
        painter.m_settings.nLink = c.style;
        const QImage image = Paint(painter);
        // Each leaf's box position, stored in its first key, gives its frame.
        const int firstKeys[3] = {1, 3, 5};
        for (int child = 0; child < 3; ++child) {
            const QPoint box = BoxOf(firstKeys[child]);
            const int row = box.y() - 2; // the row above the frame
            const int end = box.x() + c.ends[child];
            bool found = false;
            for (int x = end - 1; x <= end + 1; ++x)
                found = found || Pixel(image, x, row) == kBlack;
            EXPECT_TRUE(found) << "child " << child << " at x " << end;
        }
    }
}

TEST_F(Painting, ScrollingMovesThePictureButNotTheStoredBoxes) {
    MakeTree(1, {1, 2, 3, 4, 5, 6});
    TreePainter painter;
    const QImage still = Paint(painter, QSize(300, 300));
    const QPoint rootBox = BoxOf(2);

    const QImage scrolled = Paint(painter, QSize(200, 260), QPoint(100, 40));
    EXPECT_EQ(BoxOf(2), rootBox);
    for (int y = 0; y < scrolled.height(); ++y)
        for (int x = 0; x < scrolled.width(); ++x)
            ASSERT_EQ(Pixel(scrolled, x, y), Pixel(still, x + 100, y + 40)) << x << "," << y;
}

TEST_F(Painting, NothingWithoutALayoutOrKeys) {
    MakeTree(2, {});
    TreePainter painter;
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.DrawTree(p, m_doc.m_pTree, m_doc.m_pNod, {});
    Insert(1);
    painter.m_bDrawable = 1; // the tree was changed since, so the engine has no layout to draw
    painter.DrawTree(p, m_doc.m_pTree, m_doc.m_pNod, {});
    p.end();
    EXPECT_TRUE(BoundsOf(image, kBlack).isNull());
    EXPECT_EQ(CNod::Surface(), nullptr) << "the surface was released";
}

// The current page and the found key are marked by shape as well as colour: a dashed line
// around the top page's frame, a ring and a black notch inside the found key's box.
TEST_F(Painting, TopPageAndFoundKeyAreMarked) {
    MakeTree(1, {1, 2, 3, 4, 5, 6}); // root (2, 4) at layout x 65
    TreePainter painter;
    const QImage plain = Paint(painter);
    EXPECT_TRUE(BoundsOf(plain, TreePainter::TopPageColour()).isNull()) << "none unasked";

    painter.m_bMarkTopPage = true;
    const CNodColor found(CNodColor::ToColorRef(KeyColour(5)));
    painter.m_pFound = &found;
    const QImage marked = Paint(painter);
    const QRect rootFrame(64, 4, 73, 37);
    const QRect ring = BoundsOf(marked, TreePainter::TopPageColour());
    EXPECT_EQ(ring, rootFrame.adjusted(-3, -3, 3, 3)) << "3 pixels around the root's frame";
    EXPECT_FALSE(Filled(marked, QRect(ring.left(), ring.top(), ring.width(), 1),
                        TreePainter::TopPageColour()))
        << "dashed";
    EXPECT_TRUE(HasEdges(marked, rootFrame)) << "the frame itself unchanged";

    const QPoint box = BoxOf(5);
    const QRect foundRing = BoundsOf(marked, TreePainter::FoundColour());
    EXPECT_TRUE(QRect(box, QSize(36, 35)).contains(foundRing)) << "inside key 5's box";
    EXPECT_GE(foundRing.width(), 28);
    EXPECT_EQ(Pixel(marked, box.x() + 32, box.y() + 3), kBlack) << "the notch";
}

} // namespace
