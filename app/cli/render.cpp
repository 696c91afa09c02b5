#include "cli/render.h"

#include "cli/png_writer.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_factory.h"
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
#include <climits>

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

// Paints the picture of the last layout on `painter` as a new view does, on the background
// filled in `area`.
void paintPicture(QPainter& painter, CTreePainter& tree, CKorvelDoc& doc, QRect area) {
    painter.fillRect(area, QGuiApplication::palette().color(QPalette::Base));
    CTreePainter::SelectDefaults(painter);
    tree.DrawTree(painter, doc.m_pTree, doc.m_pNod, QPoint(0, 0));
}

// Rows written per band: the picture is painted band by band and each band written out, so that
// only one band is ever held (at most 32767 pixels of 3 bytes each per row).
constexpr int kBandRows = 192;

bool isGrey(const QColor& c) {
    return c.red() == c.green() && c.green() == c.blue();
}

// Integer keys are black text and lines on the background: grey levels only while the palette is
// grey. Colours and images need 24 bits.
bool pictureIsGrey(const CKorvelDoc& doc) {
    const QPalette palette = QGuiApplication::palette();
    return doc.m_pTree->m_nNodType == NOD_INT && isGrey(palette.color(QPalette::Base)) &&
           isGrey(palette.color(QPalette::Text));
}

// The painter of one band of rows: a page whose frame, keys and link all lie outside the band is
// not painted at all (horizontal layouts only; a vertical one is painted whole in each band).
class CBandPainter : public CTreePainter {
public:
    // Rows a page with its link spans at most: a link crosses the gap between two levels.
    int Reach() const { return int(m_nLevelGap + m_nNodeSize) + 8; }
    void SetBand(int top, int bottom) {
        m_nTop = top;
        m_nBottom = bottom;
    }

protected:
    void OnDrawZALT(unsigned x1, unsigned y1, unsigned x2, unsigned y2) override {
        if (!m_bVertical) {
            // The link runs from y1 down to the frame at y2, which is one key box high plus its
            // outline; a few rows more on both sides keep the test on the safe side.
            const int first = int(std::min(y1, y2)) + Margin - 4;
            const int last = int(y2) + Margin + int(m_nNodeSize) + 4;
            if (last < m_nTop || first >= m_nBottom) return;
        }
        CTreePainter::OnDrawZALT(x1, y1, x2, y2);
    }

private:
    int m_nTop = INT_MIN; // the whole picture until a band is set
    int m_nBottom = INT_MAX;
};

// Each band's image reaches Reach() rows beyond the band on both sides, so that every page and link
// which crosses the band lies wholly inside the image: a line cut by the image's edge could be
// drawn with other pixels than the whole line, and the bands would not join up.
bool writePng(QSaveFile& file, CBandPainter& tree, CKorvelDoc& doc, QSize size) {
    const bool grey = pictureIsGrey(doc);
    const int rows = std::min(kBandRows, size.height());
    const int reach = tree.m_bVertical ? 0 : tree.Reach();
    QImage band(size.width(), rows + 2 * reach,
                grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (band.isNull()) return false;
    CPngWriter png(&file, size, grey);
    if (!png.Begin()) return false;
    for (int top = 0; top < size.height(); top += rows) {
        const int imageTop = top - reach;
        tree.SetBand(top, top + rows);
        {
            QPainter painter(&band);
            painter.translate(0, -imageTop);
            // Only the rows written need the background.
            paintPicture(painter, tree, doc, QRect(0, top, size.width(), rows));
        }
        const int written = std::min(rows, size.height() - top);
        for (int r = 0; r < written; ++r)
            if (!png.WriteRow(band.constScanLine(reach + r))) return false;
    }
    tree.SetBand(INT_MIN, INT_MAX);
    return png.End();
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
    paintPicture(painter, tree, doc, QRect(QPoint(0, 0), size));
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
    paintPicture(painter, tree, doc, QRect(QPoint(0, 0), size));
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
    CBandPainter painter;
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
