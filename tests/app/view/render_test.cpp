// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli's render command: the picture of a whole tree, as a new view paints it, in a PNG,
// SVG or PDF file; and the files it refuses to write.
#include "cli/render.h"
#include "nodes/nod_int.h"
#include "view_fixture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstring>
#include <vector>

namespace {

using namespace view_testing;

class Render : public ColourDocument {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QByteArray Head(const QString& name, int bytes) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(Render, PngIsTheWholeTreeFromTheRoot) {
    MakeTree(1, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(Tree().NextLevel(), 1); // the view of a new window starts at the root whatever
    QString message;
    ASSERT_EQ(cli::RenderTree(m_doc, Path("tree.png"), &message), 1) << message.toStdString();
    const QImage image(Path("tree.png"));
    EXPECT_EQ(image.size(), QSize(201, 230)); // the layout's 201 x 220, 5 more above and below
    EXPECT_TRUE(HasEdges(image, QRect(64, 4, 73, 37))) << "the root's frame";
    EXPECT_TRUE(Filled(image, QRect(65, 5, 35, 35), KeyColour(2)));
    EXPECT_EQ(Pixel(image, 0, 0), QColor(Qt::white));
}

TEST_F(Render, DarkIsAskedForElseBlackOnWhite) {
    MakeTree(1, {1, 2, 3});
    QString message;
    cli::RenderOptions dark;
    dark.colours = theme::PictureTheme::dark;
    ASSERT_EQ(cli::RenderTree(m_doc, Path("dark.png"), &message, dark), 1) << message.toStdString();
    ASSERT_EQ(cli::RenderTree(m_doc, Path("light.png"), &message), 1) << message.toStdString();
    const QImage darkImage(Path("dark.png"));
    const QImage lightImage(Path("light.png"));
    EXPECT_EQ(Pixel(darkImage, 0, 0), theme::PictureColours::Dark().paper);
    EXPECT_EQ(Pixel(lightImage, 0, 0), QColor(Qt::white));
    // The root's frame, one pixel up and left of its first box: ink on each paper.
    const QPoint box = BoxOf(2);
    EXPECT_EQ(Pixel(darkImage, box.x(), box.y() - 1), theme::PictureColours::Dark().ink);
    EXPECT_EQ(Pixel(lightImage, box.x(), box.y() - 1), kBlack);
}

TEST_F(Render, SvgAndPdfAreWrittenToo) {
    MakeTree(1, {1, 2, 3});
    const struct {
        const char* name;
        QByteArray head;
    } cases[] = {{"tree.svg", "<?xml"}, {"tree.PDF", "%PDF-"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        ASSERT_EQ(cli::RenderTree(m_doc, Path(c.name), &message), 1) << message.toStdString();
        EXPECT_EQ(Head(c.name, int(c.head.size())), c.head);
    }
}

TEST_F(Render, SvgShowsEachKeysPictureInItsBox) {
    MakeTree(1, {1, 2, 3, 4, 5, 6});
    QString message;
    ASSERT_EQ(cli::RenderTree(m_doc, Path("tree.svg"), &message), 1) << message.toStdString();
    QSvgRenderer svg(Path("tree.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 201, 230));
    QImage image(201, 230, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    // Only the picture's part of the key's surface, without the surface's black border, fills
    // the root's first box (65, 5) to (99, 39).
    for (QPoint p : {QPoint(67, 7), QPoint(82, 22), QPoint(97, 37)}) {
        const QColor c = Pixel(image, p.x(), p.y());
        const QColor key = KeyColour(2);
        EXPECT_LE(std::abs(c.red() - key.red()) + std::abs(c.green() - key.green()) +
                      std::abs(c.blue() - key.blue()),
                  24)
            << p.x() << "," << p.y() << " is " << c.name().toStdString();
    }
}

TEST_F(Render, ScaleShrinksThePicture) {
    MakeTree(1, {1, 2, 3, 4, 5, 6});
    QString message;
    ASSERT_EQ(cli::RenderTree(m_doc, Path("half.png"), &message, {false, 0.5}), 1)
        << message.toStdString();
    EXPECT_EQ(QImage(Path("half.png")).size(), QSize(101, 115)); // 201 x 230 halved, rounded up
    EXPECT_EQ(cli::RenderTree(m_doc, Path("huge.png"), &message, {false, 1000.0}), 0);
    EXPECT_FALSE(message.isEmpty());
}

TEST_F(Render, OnlyTheWholePictureHoldsARootWiderThanAView) {
    QString message;
    MakeTree(1000, {});
    for (int n = 1; n <= 1000; ++n)
        InsertColorRef(n, 0x800000u + std::uint32_t(n));
    EXPECT_EQ(cli::RenderTree(m_doc, Path("wide.png"), &message), 0);
    ASSERT_EQ(cli::RenderTree(m_doc, Path("wide.svg"), &message, {true, 0.25}), 1)
        << message.toStdString();
    EXPECT_TRUE(QFile::exists(Path("wide.svg")));
}

TEST_F(Render, RefusesWhatItCannotWrite) {
    MakeTree(1, {});
    const struct {
        const char* name;
        QString path;
        bool keys;
    } cases[] = {
        {"empty tree", Path("empty.png"), false},
        {"unknown format", Path("tree.bmp"), true},
        {"missing folder", Path("no/such/folder/tree.png"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.keys && Tree().IsVoid()) Insert(1);
        QString message;
        EXPECT_EQ(cli::RenderTree(m_doc, c.path, &message), 0);
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(QFile::exists(c.path));
    }
}

} // namespace

namespace {

using namespace view_testing;

// The dark pixels of `area` gathered into 8-connected blobs: the glyphs of the text drawn there.
std::vector<QRect> Glyphs(const QImage& image, const QRect& area) {
    std::vector<QRect> glyphs;
    std::vector<char> seen(std::size_t(area.width() * area.height()), 0);
    const auto dark = [&](int x, int y) { return area.contains(x, y) && qGray(image.pixel(x, y)) < 140; };
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            char& mark = seen[std::size_t((y - area.top()) * area.width() + x - area.left())];
            if (mark || !dark(x, y)) continue;
            QRect bounds;
            std::vector<QPoint> todo{QPoint(x, y)};
            mark = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                bounds |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (!dark(q.x(), q.y())) continue;
                        char& m = seen[std::size_t((q.y() - area.top()) * area.width() + q.x() -
                                                   area.left())];
                        if (!m) {
                            m = 1;
                            todo.push_back(q);
                        }
                    }
            }
            glyphs.push_back(bounds);
        }
    return glyphs;
}

// Integer keys at the default size: each number is text one can read, every digit a glyph of
// its own, none stretched flat or squeezed into its neighbours, the long one over two lines.
TEST(RenderLegibility, EveryDigitOfSmallAndLargeKeysIsAGlyphOfItsOwn) {
    QTemporaryDir dir;
    CKorvelDoc doc;
    ASSERT_EQ(doc.NewTree(2, 1, NOD_INT), 1);
    for (std::uint32_t value : {7u, 65535u, 4000000000u})
        ASSERT_EQ(doc.m_pTree->InsertKey(new CNodInt(value)), CKorvelTree::inserted);
    doc.m_pTree->RootLevel();
    const QString path = dir.filePath(QStringLiteral("keys.png"));
    QString message;
    ASSERT_EQ(cli::RenderTree(doc, path, &message), 1) << message.toStdString();
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);

    // One page of three keys: boxes of 36 x 35 from x = 14, y = 5; the inside of each box is
    // where its key draws (the frame and separation lines take the box's first column).
    const struct {
        const char* digits;
        int lines;
    } keys[] = {{"7", 1}, {"65535", 1}, {"4000000000", 2}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(keys[i].digits);
        const QRect inside(14 + 36 * i + 1, 6, 34, 33);
        const std::vector<QRect> glyphs = Glyphs(image, inside);
        ASSERT_EQ(glyphs.size(), std::strlen(keys[i].digits));
        QList<int> rows;
        for (const QRect& g : glyphs) {
            EXPECT_GE(g.height(), 7) << "a digit at least 7 pixels high";
            EXPECT_GE(g.width(), 3) << "and not squeezed";
            EXPECT_LE(g.width(), g.height()) << "nor stretched";
            if (!rows.contains(g.top() / 4)) rows.append(g.top() / 4);
        }
        EXPECT_EQ(rows.size(), keys[i].lines);
    }
}

} // namespace
