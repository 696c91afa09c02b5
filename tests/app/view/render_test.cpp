// korvel-cli's render command: the picture of a whole tree, as a new view paints it, in a PNG,
// SVG or PDF file; and the files it refuses to write.
#include "cli/render.h"
#include "view_fixture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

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
