// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The film files' formats on their own: a GIF frame's colour map (exact up to 256 colours, the
// kept part exact beyond them, a median cut past that), and a handout of remark and step pages
// in the order given, each page's words real text.
#include "filmfile/gif_palette.h"
#include "filmfile/handout.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

using filmfile::IndexColours;
using filmfile::IndexedFrame;

// A frame with `left` colours in its left half and `right` others in its right half, each
// colour a column of its own.
QImage Stripes(int left, int right) {
    QImage image(left + right, 4, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x, y, qRgb(x % 256, x / 256, x < left ? 200 : 50));
    return image;
}

QImage Decoded(const IndexedFrame& frame, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, frame.colours.at(frame.indices.at(std::size_t(y * size.width() + x))));
    return image;
}

TEST(GifPalette, AFrameKeepsItsColoursExactlyWhereAMapCanHoldThem) {
    const struct {
        const char* name;
        int left, right;
        bool exact;     // the whole frame comes back as it was
        bool keptExact; // its left half does
    } cases[] = {
        {"one colour", 1, 0, true, true},
        {"256 colours", 200, 56, true, true},
        {"257, the left half's 200 kept", 200, 57, false, true},
        {"600, the left half's 300 too many to keep", 300, 300, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Stripes(c.left, c.right);
        const QRect left(0, 0, c.left, image.height());
        const IndexedFrame frame = IndexColours(image, left);
        ASSERT_FALSE(frame.colours.empty());
        EXPECT_LE(frame.colours.size(), 256u);
        EXPECT_EQ(frame.exact, c.exact);
        const QImage back = Decoded(frame, image.size());
        EXPECT_EQ(back == image, c.exact);
        EXPECT_EQ(back.copy(left) == image.copy(left), c.keptExact);
    }
}

// A drawing past 256 colours: 256 flat colours and, under 1 % of its pixels, 44 shades of
// smoothed edges. The flat colours stay exact; only the shades take the nearest colour.
TEST(GifPalette, ADrawingKeepsItsCommonestColoursExact) {
    constexpr int flat = 256, wide = 20, shades = 44;
    QImage image(flat * wide + shades, 4, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x, y, x < flat * wide ? qRgb(x / wide, 0, 200) : qRgb(x % 256, 255, 0));
    const IndexedFrame frame = IndexColours(image);
    ASSERT_EQ(frame.colours.size(), 256u);
    const QImage back = Decoded(frame, image.size());
    EXPECT_EQ(back.copy(0, 0, flat * wide, 4), image.copy(0, 0, flat * wide, 4));
    EXPECT_NE(back, image);
}

QString PdfText(const QString& path, int page) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {"-f", QString::number(page), "-l",
                                             QString::number(page), path, "-"});
    EXPECT_TRUE(text.waitForFinished(30000));
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

TEST(Handout, RemarkAndStepPagesComeInTheOrderGivenWithTheirWordsAsText) {
    QTemporaryDir dir;
    const filmfile::Still box{QSize(120, 40), [](QPainter& p) { p.drawRect(0, 0, 119, 39); }};
    const std::vector<filmfile::HandoutPage> pages = {
        {"Lesson 1", "First insertions", "Watch the leaf fill up before it splits.", {}, 1.0, {}, -1},
        {"Insert 5", "Step 1 of 2", "Try the finger first.", box, 1.0, {"insert(key):", "find"}, 1},
        {"Insert 5", "Step 2 of 2", "Place 5 in the leaf.", box, 1.0, {"insert(key):", "place"}, 1},
    };
    const QString path = dir.filePath("lesson.pdf");
    QString message;
    ASSERT_EQ(filmfile::WriteHandout(pages, path, "Lesson 1", &message), 1) << message.toStdString();
    for (int i = 0; i < int(pages.size()); ++i) {
        SCOPED_TRACE(i + 1);
        const QString text = PdfText(path, i + 1);
        const filmfile::HandoutPage& page = pages[std::size_t(i)];
        for (const QString& words : {page.title, page.heading, page.text})
            EXPECT_TRUE(text.contains(words)) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("\u25B6")), !page.code.isEmpty());
    }
    EXPECT_TRUE(PdfText(path, 4).isEmpty()) << "no page more";
}

} // namespace
