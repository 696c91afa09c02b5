#include "cli/render.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "view/tree_painter.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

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

// The part of a picture a file shows: `area` in picture pixels, drawn `scale` times as large.
struct Part {
    QRect area;
    double scale = 1.0;
    QSize Size() const {
        return QSize(std::max(1, int(std::ceil(area.width() * scale))),
                     std::max(1, int(std::ceil(area.height() * scale))));
    }
};

// Largest PNG written, pixels per side.
constexpr int kMaxPngSide = 32767;

// Paints the part of the last layout on `painter`, background included, as a view does.
void paintPicture(QPainter& painter, CTreePainter& tree, CKorvelDoc& doc, const Part& part) {
    painter.fillRect(QRect(QPoint(0, 0), part.Size()),
                     QGuiApplication::palette().color(QPalette::Base));
    CTreePainter::SelectDefaults(painter);
    painter.scale(part.scale, part.scale);
    tree.DrawTree(painter, doc.m_pTree, doc.m_pNod, part.area.topLeft());
}

bool writePng(QSaveFile& file, CTreePainter& tree, CKorvelDoc& doc, const Part& part) {
    QImage image(part.Size(), QImage::Format_RGB32);
    if (image.isNull()) return false;
    {
        QPainter painter(&image);
        paintPicture(painter, tree, doc, part);
    }
    return image.save(&file, "PNG");
}

bool writeSvg(QSaveFile& file, CTreePainter& tree, CKorvelDoc& doc, const Part& part) {
    const QSize size = part.Size();
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kDotsPerInch);
    generator.setTitle(QFileInfo(doc.GetPathName()).fileName());
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    paintPicture(painter, tree, doc, part);
    return painter.end();
}

bool writePdf(QSaveFile& file, CTreePainter& tree, CKorvelDoc& doc, const Part& part) {
    const QSize size = part.Size();
    QPdfWriter writer(&file);
    writer.setResolution(kDotsPerInch);
    const QSizeF points = QSizeF(size) * 72.0 / kDotsPerInch;
    writer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    writer.setTitle(QFileInfo(doc.GetPathName()).fileName());
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    paintPicture(painter, tree, doc, part);
    return painter.end();
}

} // namespace

int RenderTree(CKorvelDoc& doc, const QString& outPath, QString* message,
               const RenderOptions& options) {
    if (formatOf(outPath) == Format::unknown) {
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
    const unsigned extent = options.whole ? 0xFFFFFFFFu : CTreePainter::MaxExtent;
    if (painter.Layout(tree, width, height, extent) == 0) {
        *message = QStringLiteral("Not even the root page fits into %1 x %1 pixels.")
                       .arg(CTreePainter::MaxExtent);
        return 0;
    }
    const QRect area(QPoint(0, 0), CTreePainter::PictureSize(painter.LastLayout()));
    return WritePicture(painter, doc, area, options.scale, outPath, message);
}

int WritePicture(CTreePainter& painter, CKorvelDoc& doc, QRect area, double scale,
                 const QString& outPath, QString* message) {
    const Format format = formatOf(outPath);
    if (format == Format::unknown) {
        *message = QStringLiteral("\"%1\": the picture's name must end in .png, .svg or .pdf.")
                       .arg(outPath);
        return 0;
    }
    if (!(scale >= kMinScale && scale <= kMaxScale)) {
        *message = QStringLiteral("The scale must lie between %1 and %2.").arg(kMinScale).arg(kMaxScale);
        return 0;
    }
    const Part part{area, scale};
    const QSize size = part.Size();
    if (format == Format::png && (size.width() > kMaxPngSide || size.height() > kMaxPngSide)) {
        *message = QStringLiteral("The picture would be %1 x %2 pixels, more than %3 on a side: "
                                  "choose a smaller scale.")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(kMaxPngSide);
        return 0;
    }

    QSaveFile file(outPath);
    if (!file.open(QIODevice::WriteOnly)) {
        *message = QStringLiteral("%1: %2").arg(outPath, file.errorString());
        return 0;
    }
    const bool painted = format == Format::png   ? writePng(file, painter, doc, part)
                         : format == Format::svg ? writeSvg(file, painter, doc, part)
                                                 : writePdf(file, painter, doc, part);
    if (!painted || !file.commit()) {
        *message = QStringLiteral("%1: %2").arg(outPath, painted ? file.errorString()
                                                                 : QStringLiteral("not written"));
        return 0;
    }
    return 1;
}

} // namespace cli
