// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A PNG file written band by band, so that a picture can be painted and written in bands instead
// of being held whole: 8-bit grey or 24-bit RGB rows, each with the "Sub" filter (the adaptive
// filter choice costs more than the compression itself), compressed at zlib's fastest level.
//
// The image data is one zlib stream cut into segments of kSegmentRows rows, each compressed on
// its own (no match reaches back into an earlier segment) and ended on a byte boundary, so that
// the segments of a band are compressed side by side on several threads and their outputs simply
// follow each other. The file's bytes depend on the rows and where the bands cut them (a band
// starts a segment), never on the number of threads.
// libpng writes the signature, the header and the chunks around the data.
#pragma once

#include <QSize>

#include <cstddef>
#include <cstdint>

class QIODevice;
class QImage;
struct png_struct_def;
struct png_info_def;

class PngWriter {
public:
    static constexpr int kSegmentRows = 16;

    // Rows of `size.width()` pixels, from Format_Grayscale8 images when `grey`, else from
    // Format_RGB32 images (written as red, green, blue).
    PngWriter(QIODevice* device, QSize size, bool grey);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // Each returns false once libpng, zlib, memory or the device has failed; the file is then
    // unusable.
    bool Begin();
    // The picture's next `count` rows: rows first..first + count - 1 of `image`, which is at
    // least as wide as the picture.
    bool WriteRows(const QImage& image, int first, int count);
    // After the picture's last row.
    bool End();

private:
    static void writeData(png_struct_def* png, unsigned char* data, std::size_t size);
    static void flushData(png_struct_def* png);
    bool writeChunk(const char* name, const unsigned char* data, std::size_t size);

    QIODevice* m_pDevice;
    QSize m_size;
    bool m_bGrey;
    bool m_bFailed = false;
    int m_nRowsDone = 0;
    std::uint32_t m_adler = 1; // Adler-32 of the filtered rows so far (zlib's starting value)
    png_struct_def* m_png = nullptr;
    png_info_def* m_info = nullptr;
};
