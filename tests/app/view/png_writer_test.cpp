// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The PNG writer: rows handed over in bands of any size come back exactly when the file is read,
// in colour and in grey, whatever the cut between bands and compression segments, and bands of
// whole segments leave no trace in the bytes; a file written out of step (too many rows, too few, a band of the wrong format) is refused.
#include "view/png_writer.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Noise, so that every byte of every row counts, with a flat stretch that compresses to runs.
QImage Picture(QSize size, QImage::Format format, unsigned seed) {
    QImage image(size, format);
    std::mt19937 rng(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const bool flat = x > size.width() / 2 && y % 5 != 0;
            const QRgb noise = qRgb(int(rng() % 256), int(rng() % 256), int(rng() % 256));
            image.setPixel(x, y, format == QImage::Format_Grayscale8
                                     ? (flat ? 200u : uint(qGray(noise)))
                                     : (flat ? qRgb(255, 250, 240) : noise));
        }
    return image;
}

// Writes `picture` through bands of the given heights (the last one repeated to the end), each
// band an image that also holds `margin` rows above and below the rows it hands over.
QByteArray Write(const QImage& picture, bool grey, const std::vector<int>& bands, int margin) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PngWriter png(&buffer, picture.size(), grey);
    EXPECT_TRUE(png.Begin());
    std::size_t b = 0;
    for (int top = 0; top < picture.height();) {
        const int rows = std::min(bands[std::min(b++, bands.size() - 1)], picture.height() - top);
        QImage band(picture.width() + 3, rows + 2 * margin, picture.format());
        band.fill(0);
        for (int r = 0; r < rows; ++r)
            std::copy_n(picture.constScanLine(top + r), picture.bytesPerLine(),
                        band.scanLine(margin + r));
        EXPECT_TRUE(png.WriteRows(band, margin, rows));
        top += rows;
    }
    EXPECT_TRUE(png.End());
    return buffer.data();
}

TEST(PngWriter, RowsComeBackExactlyHoweverTheyAreCutIntoBands) {
    const struct {
        bool grey;
        QSize size;
        std::vector<int> bands;
        int margin;
    } cases[] = {
        {false, {37, 70}, {70}, 0},          // one band, a last segment of 6 rows
        {false, {37, 70}, {23, 16, 31}, 4},  // bands cutting segments anywhere
        {false, {1, 1}, {1}, 0},             // a single pixel
        {true, {53, 41}, {1}, 2},            // one row at a time
        {true, {300, 96}, {48}, 0},          // bands of whole segments
        {false, {2000, 200}, {160}, 9},      // several segments per band, side by side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.grey ? "grey " : "colour ") << c.size.width()
                                          << "x" << c.size.height() << ", bands of "
                                          << c.bands.front());
        const QImage picture = Picture(
            c.size, c.grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32, 7);
        const QByteArray file = Write(picture, c.grey, c.bands, c.margin);
        QImage read;
        ASSERT_TRUE(read.loadFromData(file, "PNG"));
        EXPECT_EQ(read.isGrayscale(), c.grey);
        EXPECT_TRUE(read.convertToFormat(picture.format()) == picture);
        // Bands of whole segments give the bytes of one band: the picture's bands do not show.
        const bool wholeSegments = std::all_of(c.bands.begin(), c.bands.end(), [](int rows) {
            return rows % PngWriter::kSegmentRows == 0;
        });
        if (wholeSegments) {
            EXPECT_EQ(file, Write(picture, c.grey, {c.size.height()}, 0));
        }
    }
}

TEST(PngWriter, RefusesRowsOutOfStep) {
    const QImage rgb = Picture({8, 20}, QImage::Format_RGB32, 3);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        PngWriter png(&buffer, rgb.size(), false);
        ASSERT_TRUE(png.Begin());
        ASSERT_TRUE(png.WriteRows(rgb, 0, 10));
        EXPECT_FALSE(png.End()) << "ten rows short";
    }
    {
        PngWriter png(&buffer, rgb.size(), false);
        ASSERT_TRUE(png.Begin());
        ASSERT_TRUE(png.WriteRows(rgb, 0, 20));
        EXPECT_FALSE(png.WriteRows(rgb, 0, 1)) << "a row past the last";
    }
    {
        PngWriter png(&buffer, rgb.size(), true);
        ASSERT_TRUE(png.Begin());
        EXPECT_FALSE(png.WriteRows(rgb, 0, 20)) << "colour rows for a grey file";
        EXPECT_FALSE(png.End()) << "and the file stays refused";
    }
}

} // namespace
