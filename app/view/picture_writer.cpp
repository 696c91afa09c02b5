#include "view/picture_writer.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/key_types.h"
#include "view/png_writer.h"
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

namespace view {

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

// Paints the part of the last layout on `painter`, as a view does, over the background filled in
// `background` (file pixels).
void paintPicture(QPainter& painter, CTreePainter& tree, CKorvelDoc& doc, const Part& part,
                  QRect background) {
    painter.fillRect(background, QGuiApplication::palette().color(QPalette::Base));
    CTreePainter::SelectDefaults(painter);
    painter.scale(part.scale, part.scale);
    tree.DrawTree(painter, doc.m_pTree, doc.m_pNod, part.area.topLeft());
}

// Rows written per band: the picture is painted band by band and each band written out, so that
// only one band is ever held (at most kMaxPngSide pixels of 4 bytes each per row: the painter's
// own format is the fastest to paint on).
constexpr int kBandRows = 160;
// Every segment the writer compresses on its own is then as high as it can be.
static_assert(kBandRows % CPngWriter::kSegmentRows == 0);

// What a writer tells of its steps: whether to go on (true when nobody asked).
bool goOn(const PictureProgress& progress, int done, int total) {
    return !progress || progress(done, total);
}

// How a format's writer ended: written, failed, or stopped by its progress.
enum class Outcome { written, failed, stopped };

bool isGrey(const QColor& c) {
    return c.red() == c.green() && c.green() == c.blue();
}

// Keys of a grey type (integers: black text and lines on the background) give grey levels only
// while the palette is grey and no coloured mark is painted. Colours and images need 24 bits.
bool pictureIsGrey(const CKorvelDoc& doc, const CTreePainter& tree) {
    const QPalette palette = QGuiApplication::palette();
    const nodes::KeyType* type = nodes::KeyTypeOf(doc.m_pTree->m_nNodType);
    return type && type->greyPicture && !tree.m_pFound && !tree.m_bMarkTopPage &&
           isGrey(palette.color(QPalette::Base)) && isGrey(palette.color(QPalette::Text));
}

// Each band's image reaches `reach` file rows beyond the band on both sides, so that every line,
// frame and key of a horizontal layout which crosses the band lies wholly inside the image: a
// line cut by the image's edge could be drawn with other pixels than the whole line, and the
// bands would not join up. A link runs from its parent's bottom to its child's top, one level gap;
// a page is a key box high; each spans at most the larger of the two, with its outline and marks.
Outcome writePng(QSaveFile& file, CTreePainter& tree, CKorvelDoc& doc, const Part& part,
                 const PictureProgress& progress) {
    const QSize size = part.Size();
    const DisplaySettings& settings = tree.LastLayout().settings;
    const bool grey = pictureIsGrey(doc, tree);
    const int rows = std::min(kBandRows, size.height());
    const int reach =
        settings.bVertical
            ? 0
            : int(std::ceil((std::max(settings.nLevelGap, settings.nNodeSize) + 8) * part.scale));
    QImage band(size.width(), rows + 2 * reach,
                grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (band.isNull()) return Outcome::failed;
    const int bands = (size.height() + rows - 1) / rows;
    if (!goOn(progress, 0, bands)) return Outcome::stopped;
    CPngWriter png(&file, size, grey);
    if (!png.Begin()) return Outcome::failed;
    for (int top = 0; top < size.height(); top += rows) {
        const int imageTop = top - reach;
        {
            QPainter painter(&band);
            painter.translate(0, -imageTop);
            paintPicture(painter, tree, doc, part, QRect(0, imageTop, size.width(), band.height()));
        }
        const int written = std::min(rows, size.height() - top);
        if (!png.WriteRows(band, reach, written)) return Outcome::failed;
        // The last band is told only once the file is complete, so that done == total means
        // that nothing but taking the name is left.
        const int done = top / rows + 1;
        if (done < bands && !goOn(progress, done, bands)) return Outcome::stopped;
    }
    if (!png.End()) return Outcome::failed;
    return goOn(progress, bands, bands) ? Outcome::written : Outcome::stopped;
}

// An SVG or a PDF is one drawing that cannot be cut into steps without changing what the file
// holds: the progress is told before and after it.
template <class Draw>
Outcome inOneStep(const PictureProgress& progress, Draw draw) {
    if (!goOn(progress, 0, 1)) return Outcome::stopped;
    if (!draw()) return Outcome::failed;
    return goOn(progress, 1, 1) ? Outcome::written : Outcome::stopped;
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
    paintPicture(painter, tree, doc, part, QRect(QPoint(0, 0), size));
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
    paintPicture(painter, tree, doc, part, QRect(QPoint(0, 0), size));
    return painter.end();
}

} // namespace

bool IsPictureName(const QString& outPath) {
    return formatOf(outPath) != Format::unknown;
}

int WritePicture(CTreePainter& painter, CKorvelDoc& doc, QRect area, double scale,
                 const QString& outPath, QString* message, const PictureProgress& progress) {
    const Format format = formatOf(outPath);
    if (format == Format::unknown) {
        *message = QStringLiteral("\"%1\": the picture's name must end in .png, .svg or .pdf.")
                       .arg(outPath);
        return 0;
    }
    if (!(scale >= kMinScale && scale <= kMaxScale)) {
        *message =
            QStringLiteral("The scale must lie between %1 and %2.").arg(kMinScale).arg(kMaxScale);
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
    const Outcome outcome =
        format == Format::png
            ? writePng(file, painter, doc, part, progress)
            : inOneStep(progress, [&] {
                  return format == Format::svg ? writeSvg(file, painter, doc, part)
                                               : writePdf(file, painter, doc, part);
              });
    if (outcome == Outcome::stopped) {
        // The temporary file goes; whatever `outPath` named stays as it was.
        file.cancelWriting();
        return kPictureStopped;
    }
    const bool painted = outcome == Outcome::written;
    if (!painted || !file.commit()) {
        *message = QStringLiteral("%1: %2").arg(outPath, painted ? file.errorString()
                                                                 : QStringLiteral("not written"));
        return 0;
    }
    return 1;
}

} // namespace view
