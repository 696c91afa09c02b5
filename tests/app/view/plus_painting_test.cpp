// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A B+ tree's picture: its separators set apart from its keys, its leaves chained, and a legend
// under it, in the recorded layout and in pixels.
#include "view_fixture.h"

#include <QTemporaryDir>

namespace {

using namespace view_testing;

class PlusPainting : public ColourDocument {};

// A dark grey of the chain's antialiased line: grey, and darker than any key colour.
bool ChainPixel(const QImage& image, int x, int y) {
    const QColor c = Pixel(image, x, y);
    return c.isValid() && c.red() == c.green() && c.green() == c.blue() && c.red() < 170;
}

bool ChainIn(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ChainPixel(image, x, y)) return true;
    return false;
}

bool ChainBetween(const QImage& image, int fromX, int toX, int y) {
    return ChainIn(image, QRect(QPoint(fromX, y), QPoint(toX, y)));
}

// The top edge of a page's frame, whose top-left pixel is `frame`, `length` long: solid, or
// dashed (black and white pixels both).
bool DashedEdge(const QImage& image, QPoint frame, int length) {
    int black = 0;
    for (int x = frame.x(); x < frame.x() + length; ++x)
        if (Pixel(image, x, frame.y()) == kBlack) ++black;
    return black > 0 && black < length;
}

// Order 1 over keys 1, 2, 3: the root [2] over the leaves [1] and [2 3].
TEST_F(PlusPainting, SeparatorsLeavesAndTheirChainAreRecorded) {
    MakeTree(1, {1, 2, 3}, formBPlus);
    TreePainter painter;
    const QImage image = Paint(painter, QSize(400, 300));
    const TreeLayout& layout = painter.LastLayout();
    ASSERT_EQ(layout.pages.size(), 3u);
    const LaidOutPage& root = *layout.TopPage();
    EXPECT_FALSE(root.leaf);
    EXPECT_TRUE(layout.HoldsSeparators(root));
    std::vector<const LaidOutPage*> leaves;
    for (const LaidOutPage& page : layout.pages)
        if (page.leaf) leaves.push_back(&page);
    ASSERT_EQ(leaves.size(), 2u);
    if (leaves[0]->corner.x() > leaves[1]->corner.x()) std::swap(leaves[0], leaves[1]);
    EXPECT_TRUE(leaves[0]->nextLeaf);
    EXPECT_FALSE(leaves[1]->nextLeaf);
    EXPECT_FALSE(layout.HoldsSeparators(*leaves[0]));

    // The picture is the tree's with the legend strip under it.
    const QSize picture = TreePainter::PictureSize(layout);
    EXPECT_EQ(picture.height(),
              layout.size.height() + 2 * TreePainter::Margin + TreePainter::LegendHeight);
    EXPECT_GE(picture.width(), TreePainter::LegendWidth());
}

TEST_F(PlusPainting, ASeparatorIsWashedInADashedFrameAndTheLeavesAreChained) {
    MakeTree(1, {1, 2, 3}, formBPlus);
    TreePainter painter;
    const QImage image = Paint(painter, QSize(400, 300));
    const int side = int(painter.m_settings.nNodeSize);
    // Key 2 is the separator in the root and a key of the second leaf.
    const LaidOutPage& root = *painter.LastLayout().TopPage();
    const QRect separator = TreePainter::KeyBox(painter.m_settings, root.corner, 1);
    const QPoint middle = separator.center();
    EXPECT_NE(Pixel(image, middle.x(), middle.y()), KeyColour(2)) << "washed lighter";
    EXPECT_GT(Pixel(image, middle.x(), middle.y()).lightness(), KeyColour(2).lightness());
    const int length = side + 2; // a page of one key
    EXPECT_TRUE(DashedEdge(image, separator.topLeft() - QPoint(0, 1), length)) << "dashed frame";
    const QRect leafKey(BoxOf(2), QSize(side + 1, side));
    EXPECT_EQ(Pixel(image, leafKey.center().x(), leafKey.center().y()), KeyColour(2));
    EXPECT_FALSE(DashedEdge(image, BoxOf(1) - QPoint(0, 1), length)) << "a leaf's, solid";

    // An arrow in the gap between the two leaves, at their middle height; none after the last.
    const QRect first(BoxOf(1), QSize(side + 1, side));
    const QRect last(BoxOf(3), QSize(side + 1, side));
    const int y = first.center().y();
    EXPECT_TRUE(ChainBetween(image, first.right() + 2, leafKey.left() - 2, y));
    EXPECT_FALSE(ChainBetween(image, last.right() + 3, last.right() + 30, y));
    // The legend below the picture: its sample arrow and words are drawn.
    const QSize picture = TreePainter::PictureSize(painter.LastLayout());
    const QRect legend(0, picture.height() - TreePainter::LegendHeight, picture.width(),
                       TreePainter::LegendHeight);
    EXPECT_TRUE(BoundsOf(image.copy(legend), kBlack).isValid()) << "the legend's words";
}

// A subtree of the first leaf alone: its next leaf lies outside, which a short arrow says.
TEST_F(PlusPainting, ALeafWhoseNextLiesOutsideTheSubtreePointsOut) {
    MakeTree(1, {1, 2, 3}, formBPlus);
    TreePainter painter;
    Tree().RootLevel();
    ASSERT_TRUE(Tree().NextLevel());
    unsigned w = 0;
    unsigned h = 0;
    ASSERT_NE(painter.Layout(Tree(), w, h), 0u);
    QImage image(QSize(200, 120), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    TreePainter::SelectDefaults(p);
    painter.DrawTree(p, m_doc.m_pTree, m_doc.m_pNod, QPoint());
    p.end();
    ASSERT_EQ(painter.LastLayout().pages.size(), 1u);
    EXPECT_TRUE(painter.LastLayout().pages[0].nextLeaf);
    const int side = int(painter.m_settings.nNodeSize);
    const QRect key(BoxOf(1), QSize(side + 1, side));
    EXPECT_TRUE(ChainBetween(image, key.right() + 2, key.right() + 20, key.center().y()));
}

// The printout's header names the form; the exported picture holds the legend under the tree.
TEST_F(PlusPainting, PrintAndExportNameAndDrawTheForm) {
    MakeTree(1, {1, 2, 3}, formBPlus);
    CKorvelView view(&m_doc);
    InitialUpdate(view);
    EXPECT_TRUE(view.PrintHeader().endsWith(QStringLiteral(" \u2014 B+ tree of order 1, Pointers, 3 "
                                                           "keys")))
        << view.PrintHeader().toStdString();
    QTemporaryDir dir;
    const QString png = dir.filePath("whole.png");
    QString message;
    ASSERT_EQ(view.ExportWholeTree(png, &message), 1) << message.toStdString();
    EXPECT_EQ(Tree().CrtLevel(), 1u) << "the level cursor back on the root, a page of separators";
    const QImage picture(png);
    EXPECT_EQ(picture.size(), TreePainter::PictureSize(view.Painter().LastLayout()));
    const QRect legend(0, picture.height() - TreePainter::LegendHeight, picture.width(),
                       TreePainter::LegendHeight);
    EXPECT_TRUE(BoundsOf(picture.copy(legend), kBlack).isValid()) << "the legend's words";
}

// A tree of minimum degree is printed and exported under its own name, as a classic picture:
// no legend under it.
TEST_F(PlusPainting, AMinimumDegreeTreePrintsAndExportsUnderItsName) {
    MakeTree(2, {1, 2, 3, 4, 5, 6, 7}, formMinDegree);
    CKorvelView view(&m_doc);
    InitialUpdate(view);
    EXPECT_TRUE(view.PrintHeader().endsWith(
        QStringLiteral(" \u2014 B-tree of minimum degree 2, Pointers, 7 keys")))
        << view.PrintHeader().toStdString();
    QTemporaryDir dir;
    const QString png = dir.filePath("whole.png");
    QString message;
    ASSERT_EQ(view.ExportWholeTree(png, &message), 1) << message.toStdString();
    const QImage picture(png);
    EXPECT_EQ(picture.size(), TreePainter::PictureSize(view.Painter().LastLayout()));
    EXPECT_TRUE(BoundsOf(picture, kBlack).isValid()) << "the pages drawn";
}

} // namespace
