// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/picture_writer.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/key_types.h"
#include "platform/file_io.h"
#include "platform/svg_document.h"
#include "view/png_writer.h"
#include "view/svg_stream.h"
#include "view/tree_painter.h"

#include <QFileInfo>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace view {

namespace {

// The pictures are in screen pixels; an SVG picture or a PDF page is as large as the picture at
// this resolution.
constexpr int kDotsPerInch = platform::kPictureDotsPerInch;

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
// `background` (file pixels; none when empty) with the picture's paper.
void paintPicture(QPainter& painter, TreePainter& tree, CKorvelDoc& doc, const Part& part,
                  QRect background) {
    if (!background.isEmpty()) painter.fillRect(background, tree.Colours().paper);
    TreePainter::SelectDefaults(painter);
    painter.scale(part.scale, part.scale);
    tree.DrawTree(painter, doc.m_pTree, doc.m_pNod, part.area.topLeft());
}

// Rows written per band: the picture is painted band by band and each band written out, so that
// only one band is ever held (at most kMaxPngSide pixels of 4 bytes each per row: the painter's
// own format is the fastest to paint on).
constexpr int kBandRows = 160;
// Every segment the writer compresses on its own is then as high as it can be.
static_assert(kBandRows % PngWriter::kSegmentRows == 0);

// What a writer tells of its steps: whether to go on (true when nobody asked).
bool goOn(const PictureProgress& progress, int done, int total) {
    return !progress || progress(done, total);
}

// How a format's writer ended: written, failed, or stopped by its progress.
enum class Outcome { written, failed, stopped };

// Runs `step(i)` for i = 0 .. total - 1, then `finish()`, telling `progress` of each step; the
// last one only once the file is complete, so that done == total means that nothing but taking
// the name is left.
template <class Step, class Finish>
Outcome inSteps(const PictureProgress& progress, int total, Step step, Finish finish) {
    if (!goOn(progress, 0, total)) return Outcome::stopped;
    for (int i = 0; i < total; ++i) {
        if (!step(i)) return Outcome::failed;
        if (i + 1 < total && !goOn(progress, i + 1, total)) return Outcome::stopped;
    }
    if (!finish()) return Outcome::failed;
    return goOn(progress, total, total) ? Outcome::written : Outcome::stopped;
}

bool isGrey(const QColor& c) {
    return c.red() == c.green() && c.green() == c.blue();
}

// Keys of a grey type (integers: ink text and lines on the paper) give grey levels only while
// paper and ink are grey and no coloured mark is painted. Colours and images need 24 bits.
bool pictureIsGrey(const CKorvelDoc& doc, const TreePainter& tree) {
    const theme::PictureColours colours = tree.Colours();
    const nodes::KeyType* type = nodes::KeyTypeOf(doc.m_pTree->m_nNodType);
    return type && type->greyPicture && !tree.m_pFound && !tree.m_bMarkTopPage &&
           isGrey(colours.paper) && isGrey(colours.ink);
}

// Each band's image reaches `reach` file rows beyond the band on both sides, so that every line,
// frame and key of a horizontal layout which crosses the band lies wholly inside the image: a
// line cut by the image's edge could be drawn with other pixels than the whole line, and the
// bands would not join up. A link runs from its parent's bottom to its child's top, one level gap;
// a page is a key box high; each spans at most the larger of the two, with its outline and marks.
Outcome writePng(QIODevice& file, TreePainter& tree, CKorvelDoc& doc, const Part& part,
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
    PngWriter png(&file, size, grey);
    const auto paintBand = [&](int i) {
        const int top = i * rows;
        const int imageTop = top - reach;
        {
            QPainter painter(&band);
            painter.translate(0, -imageTop);
            paintPicture(painter, tree, doc, part, QRect(0, imageTop, size.width(), band.height()));
        }
        return (i > 0 || png.Begin()) && png.WriteRows(band, reach, std::min(rows, size.height() - top));
    };
    return inSteps(progress, (size.height() + rows - 1) / rows, paintBand, [&] { return png.End(); });
}

// Pages drawn into one piece of an SVG file (svg_stream.h): enough keys that the pieces are
// few, few enough that a piece's document stays small. A page with more keys is a piece alone.
constexpr std::size_t kSvgPieceKeys = 1000;

// The pages of `layout`, in drawing order, cut into pieces: [first, end) of each; at least one.
std::vector<std::pair<std::size_t, std::size_t>> svgPieces(const TreeLayout& layout) {
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    std::size_t first = 0, keys = 0;
    for (std::size_t i = 0; i < layout.pages.size(); ++i) {
        keys += layout.pages[i].info.size;
        if (keys < kSvgPieceKeys && i + 1 < layout.pages.size()) continue;
        pieces.emplace_back(first, i + 1);
        first = i + 1;
        keys = 0;
    }
    if (pieces.empty()) pieces.emplace_back(0, 0); // the background alone
    return pieces;
}

// The pages [first, end) of `whole`, with their keys, as a layout of their own.
TreeLayout pagesOf(const TreeLayout& whole, std::pair<std::size_t, std::size_t> range) {
    TreeLayout part;
    part.tree = whole.tree;
    part.settings = whole.settings;
    part.depth = whole.depth;
    part.size = whole.size;
    for (std::size_t i = range.first; i < range.second; ++i) {
        LaidOutPage page = whole.pages[i];
        const auto keys = whole.keys.begin() + std::ptrdiff_t(page.first);
        page.first = part.keys.size();
        part.keys.insert(part.keys.end(), keys, keys + page.info.size);
        part.pages.push_back(page);
    }
    return part;
}

// One piece of an SVG picture as a whole document of its own; the first piece has the
// background.
bool drawSvgPiece(TreePainter& piece, CKorvelDoc& doc, const Part& part, bool first,
                  QByteArray* document) {
    const QSize size = part.Size();
    return platform::DrawSvgDocument(
        size, QFileInfo(doc.GetPathName()).fileName(),
        [&](QPainter& painter) {
            paintPicture(painter, piece, doc, part, first ? QRect(QPoint(0, 0), size) : QRect());
        },
        document);
}

// An SVG is written a piece of pages at a time, each piece a step.
Outcome writeSvg(QIODevice& file, TreePainter& tree, CKorvelDoc& doc, const Part& part,
                 const PictureProgress& progress) {
    const auto pieces = svgPieces(tree.LastLayout());
    SvgStream svg(file);
    const auto drawPiece = [&](int i) {
        TreePainter piece;
        piece.SetLayout(pagesOf(tree.LastLayout(), pieces[std::size_t(i)]));
        piece.m_bMarkTopPage = tree.m_bMarkTopPage;
        piece.m_pFound = tree.m_pFound;
        piece.m_colours = tree.m_colours;
        QByteArray document;
        return drawSvgPiece(piece, doc, part, i == 0, &document) && svg.Append(document);
    };
    return inSteps(progress, int(pieces.size()), drawPiece, [&] { return svg.Finish(); });
}

bool drawPdf(QIODevice& file, TreePainter& tree, CKorvelDoc& doc, const Part& part) {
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

// A PDF is one drawing that cannot be cut into steps without changing what the file holds: the
// progress is told before and after it.
Outcome writePdf(QIODevice& file, TreePainter& tree, CKorvelDoc& doc, const Part& part,
                 const PictureProgress& progress) {
    return inSteps(progress, 1, [&](int) { return drawPdf(file, tree, doc, part); },
                   [] { return true; });
}

// Why the part `part` of a picture cannot be written as `format`; empty when it can.
QString refusal(Format format, const QString& outPath, const Part& part) {
    if (format == Format::unknown)
        return QCoreApplication::translate(
                   "view", "\"%1\": the picture's name must end in .png, .svg or .pdf.")
            .arg(outPath);
    if (!(part.scale >= kMinScale && part.scale <= kMaxScale))
        return QCoreApplication::translate("view", "The scale must lie between %1 and %2.")
            .arg(kMinScale)
            .arg(kMaxScale);
    const QSize size = part.Size();
    if (format == Format::png && (size.width() > kMaxPngSide || size.height() > kMaxPngSide))
        return QCoreApplication::translate(
                   "view", "The picture would be %1 x %2 pixels, more than %3 on a side: "
                           "choose a smaller scale.")
            .arg(size.width())
            .arg(size.height())
            .arg(kMaxPngSide);
    return QString();
}

} // namespace

bool IsPictureName(const QString& outPath) {
    return formatOf(outPath) != Format::unknown;
}

int WritePicture(TreePainter& painter, CKorvelDoc& doc, QRect area, double scale,
                 const QString& outPath, QString* message, const PictureProgress& progress) {
    const Format format = formatOf(outPath);
    const Part part{area, scale};
    if (QString why = refusal(format, outPath, part); !why.isEmpty()) {
        *message = why;
        return 0;
    }
    platform::CAtomicFile file(outPath);
    QString reason;
    if (!file.Open(&reason)) {
        *message = QStringLiteral("%1: %2").arg(outPath, reason);
        return 0;
    }
    // A file never takes the desktop's colours: black on white unless the painter has its own.
    const std::optional<theme::PictureColours> given = painter.m_colours;
    if (!given) painter.m_colours = theme::PictureColours::Light();
    const struct Restore {
        TreePainter& painter;
        std::optional<theme::PictureColours> colours;
        ~Restore() { painter.m_colours = colours; }
    } restore{painter, given};
    using Writer = Outcome (*)(QIODevice&, TreePainter&, CKorvelDoc&, const Part&,
                               const PictureProgress&);
    const Writer write = format == Format::png   ? writePng
                         : format == Format::svg ? writeSvg
                                                 : writePdf;
    const Outcome outcome = write(file.Device(), painter, doc, part, progress);
    if (outcome == Outcome::stopped) {
        // The file written goes; whatever `outPath` named stays as it was.
        file.Cancel();
        return kPictureStopped;
    }
    if (outcome == Outcome::failed)
        reason = file.Device().Failed() ? platform::WriteError(file.Device())
                                        : QCoreApplication::translate("view", "not written");
    if (outcome == Outcome::failed || !file.Commit(&reason)) {
        file.Cancel();
        *message = QStringLiteral("%1: %2").arg(outPath, reason);
        return 0;
    }
    return 1;
}

} // namespace view
