#include "cli/render.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_factory.h"
#include "view/tree_painter.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace cli {

namespace {

// The pictures are in screen pixels; an SVG picture or a PDF page is as large as the picture at
// this resolution.
constexpr int kDotsPerInch = 96;

enum class Format { png, svg, pdf, unknown };

Format formatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png") return Format::png;
    if (suffix == u"svg") return Format::svg;
    if (suffix == u"pdf") return Format::pdf;
    return Format::unknown;
}

// Paints the picture of the last layout on `painter`, background included, as a new view does.
void paintPicture(QPainter& painter, CTreePainter& tree, CKorvelDoc& doc, QSize size) {
    painter.fillRect(QRect(QPoint(0, 0), size), QGuiApplication::palette().color(QPalette::Base));
    CTreePainter::SelectDefaults(painter);
    tree.DrawTree(painter, doc.m_pTree, doc.m_pNod, QPoint(0, 0));
}

// zlib's fastest level: on a tree's picture, mostly background, it compresses several times
// faster than the default level for a file about a third larger. Qt takes it as a quality of
// 0 to 100, which it maps to the levels 9 to 0 as (100 - quality) * 9 / 91.
constexpr int kPngQuality = 85; // level 1

bool isGrey(const QColor& c) {
    return c.red() == c.green() && c.green() == c.blue();
}

// The narrowest pixel format that holds the picture: integer keys are black text and lines on the
// background, grey levels only while the palette is grey; colours and images need 24 bits.
QImage::Format pictureFormat(const CKorvelDoc& doc) {
    const QPalette palette = QGuiApplication::palette();
    const bool grey = doc.m_pTree->m_nNodType == NOD_INT && isGrey(palette.color(QPalette::Base)) &&
                      isGrey(palette.color(QPalette::Text));
    return grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
}

bool writePng(QSaveFile& file, CTreePainter& tree, CKorvelDoc& doc, QSize size) {
    QImage image(size, pictureFormat(doc));
    if (image.isNull()) return false;
    {
        QPainter painter(&image);
        paintPicture(painter, tree, doc, size);
    }
    QImageWriter writer(&file, "png");
    writer.setQuality(kPngQuality);
    return writer.write(image);
}

bool writeSvg(QSaveFile& file, CTreePainter& tree, CKorvelDoc& doc, QSize size) {
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kDotsPerInch);
    generator.setTitle(QFileInfo(doc.GetPathName()).fileName());
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    paintPicture(painter, tree, doc, size);
    return painter.end();
}

bool writePdf(QSaveFile& file, CTreePainter& tree, CKorvelDoc& doc, QSize size) {
    QPdfWriter writer(&file);
    writer.setResolution(kDotsPerInch);
    const QSizeF points = QSizeF(size) * 72.0 / kDotsPerInch;
    writer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    writer.setTitle(QFileInfo(doc.GetPathName()).fileName());
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    paintPicture(painter, tree, doc, size);
    return painter.end();
}

} // namespace

int RenderTree(CKorvelDoc& doc, const QString& outPath, QString* message) {
    const Format format = formatOf(outPath);
    if (format == Format::unknown) {
        *message = QStringLiteral("\"%1\": the picture's name must end in .png, .svg or .pdf.")
                       .arg(outPath);
        return 0;
    }
    CKorvelTree& tree = *doc.m_pTree;
    if (tree.IsVoid() || !doc.m_pNod) {
        *message = QStringLiteral("The tree holds no keys: there is no picture to write.");
        return 0;
    }

    // A new view: the initial display settings, the whole tree from the root level.
    CTreePainter painter;
    tree.RootLevel();
    unsigned width = 0;
    unsigned height = 0;
    if (painter.Layout(tree, width, height) == 0) {
        *message = QStringLiteral("Not even the root page fits into %1 x %1 pixels.")
                       .arg(CTreePainter::MaxExtent);
        return 0;
    }
    const QSize size(int(width), int(height) + 2 * CTreePainter::Margin);

    QSaveFile file(outPath);
    if (!file.open(QIODevice::WriteOnly)) {
        *message = QStringLiteral("%1: %2").arg(outPath, file.errorString());
        return 0;
    }
    const bool painted = format == Format::png   ? writePng(file, painter, doc, size)
                         : format == Format::svg ? writeSvg(file, painter, doc, size)
                                                 : writePdf(file, painter, doc, size);
    if (!painted || !file.commit()) {
        *message = QStringLiteral("%1: %2").arg(outPath, painted ? file.errorString()
                                                                 : QStringLiteral("not written"));
        return 0;
    }
    return 1;
}

} // namespace cli
