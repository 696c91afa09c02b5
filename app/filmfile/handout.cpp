// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filmfile/handout.h"

#include "platform/file_io.h"
#include "platform/svg_document.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>

#include <algorithm>

namespace filmfile {

namespace {

// The page is laid out in pixels of 1/96 inch, as the pictures are.
constexpr int kDotsPerInch = platform::kPictureDotsPerInch;
constexpr double kMarginMm = 15;
constexpr int kGap = 12;              // pixels between the parts of a page
constexpr double kPictureShare = 0.5; // of the page's height a picture may take at most

// Ligatures would make "fi" one glyph, which the PDF's text gives back as "\uFB01", so that a
// search for "finger" misses it: Qt leaves them out where letters are spaced, and 1/50 of a
// pixel is too little to see.
constexpr qreal kNoLigatures = 0.02;

QFont sized(QFont font, int pixels, bool bold = false) {
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kNoLigatures);
    return font;
}

// Where the next part of a page goes: the page's area and the height taken so far.
struct Column {
    QRect area;
    int y = 0;

    QRect Rest() const { return QRect(area.left(), y, area.width(), area.bottom() - y); }
};

// `text` in `font`, wrapped at the column's width; the column moves below it.
void drawText(QPainter& painter, Column& column, const QFont& font, const QString& text,
              const QColor& colour) {
    if (text.isEmpty()) return;
    painter.setFont(font);
    painter.setPen(colour);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRect used = painter.boundingRect(column.Rest(), flags, text);
    painter.drawText(column.Rest(), flags, text);
    column.y += used.height() + kGap;
}

// The picture centred in the column, as large as its scale asks where the page has room.
void drawPicture(QPainter& painter, Column& column, const HandoutPage& page) {
    if (page.picture.IsEmpty()) return;
    const QSizeF size(page.picture.size);
    const double room = column.area.height() * kPictureShare;
    const double scale = std::min({page.scale, column.area.width() / size.width(),
                                   room / size.height()});
    painter.save();
    painter.translate(column.area.left() + (column.area.width() - size.width() * scale) / 2,
                      column.y);
    painter.scale(scale, scale);
    page.picture.paint(painter);
    painter.restore();
    column.y += int(std::ceil(size.height() * scale)) + kGap;
}

// The listing in a fixed face, one line a row; the step's line has an arrow, bold type and a
// band behind it, so it stands out in print without colour too.
void drawCode(QPainter& painter, Column& column, const HandoutPage& page, const QPalette& palette) {
    const QFont plain = sized(QFontDatabase::systemFont(QFontDatabase::FixedFont), 12);
    const QFont bold = sized(plain, 12, true);
    const int line = QFontMetrics(bold, painter.device()).lineSpacing();
    for (int i = 0; i < page.code.size(); ++i) {
        const bool marked = i == page.codeLine;
        const QRect row(column.area.left(), column.y, column.area.width(), line);
        if (marked) painter.fillRect(row, QColor(0xFF, 0xE8, 0xB0));
        painter.setFont(marked ? bold : plain);
        painter.setPen(palette.color(QPalette::Text));
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                         (marked ? QStringLiteral("\u25B6 ") : QStringLiteral("  ")) + page.code[i]);
        column.y += line;
    }
}

void drawPage(QPainter& painter, const QRect& area, const HandoutPage& page) {
    const QPalette palette = QGuiApplication::palette();
    const QFont face = QGuiApplication::font();
    Column column{area, area.top()};
    drawText(painter, column, sized(face, 11), page.title, palette.color(QPalette::PlaceholderText));
    drawText(painter, column, sized(face, 20, true), page.heading, palette.color(QPalette::Text));
    drawPicture(painter, column, page);
    drawText(painter, column, sized(face, 15), page.text, palette.color(QPalette::Text));
    drawCode(painter, column, page, palette);
}

void setUp(QPdfWriter& writer, const QString& title) {
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Korvel"));
}

// Draws every page; false when the progress stopped it. The pages are only drawn here: whether
// they reached the file is the file's to tell.
bool drawPages(QPdfWriter& writer, const std::vector<HandoutPage>& pages,
               const Progress& progress) {
    QPainter painter(&writer);
    const QRect area = writer.pageLayout().paintRectPixels(kDotsPerInch);
    const int total = int(pages.size());
    bool goOn = GoOn(progress, 0, total + 1); // the last step: the file completed
    for (int i = 0; goOn && i < total; ++i) {
        if (i > 0) writer.newPage();
        drawPage(painter, QRect(QPoint(0, 0), area.size()), pages[std::size_t(i)]);
        goOn = GoOn(progress, i + 1, total + 1);
    }
    painter.end();
    return goOn;
}

} // namespace

int WriteHandout(const std::vector<HandoutPage>& pages, const QString& path, const QString& title,
                 QString* message, const Progress& progress) {
    platform::CAtomicFile file(path);
    QString reason;
    if (!file.Open(&reason)) {
        *message = QStringLiteral("%1: %2").arg(path, reason);
        return 0;
    }
    {
        QPdfWriter writer(&file.Device());
        setUp(writer, title);
        if (!drawPages(writer, pages, progress)) {
            file.Cancel(); // whatever `path` named stays as it was
            return kStopped;
        }
    }
    const int total = int(pages.size()) + 1;
    if (file.Device().Failed()) reason = platform::WriteError(file.Device());
    if (reason.isEmpty() && !GoOn(progress, total, total)) {
        file.Cancel();
        return kStopped;
    }
    if (!reason.isEmpty() || !file.Commit(&reason)) {
        file.Cancel();
        *message = QStringLiteral("%1: %2").arg(path, reason);
        return 0;
    }
    return 1;
}

} // namespace filmfile
