// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/png_writer.h"

#include <QIODevice>
#include <QImage>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <thread>
#include <vector>

// libpng reports its errors by longjmp to the setjmp of the call that failed: every function
// below that calls libpng sets the jump point itself and keeps no object with a destructor.

namespace {

constexpr unsigned char kSubFilter = 1;
constexpr unsigned kMostThreads = 8;
// zlib's header for a deflate stream with a 32 KiB window at the fastest level: 0x7801 is a
// multiple of 31, as the header's check bits require.
constexpr unsigned char kZlibHeader[2] = {0x78, 0x01};

// One segment's rows filtered and compressed: `data` is raw deflate ending on a byte boundary
// (the stream's end after the picture's last row), `adler` the Adler-32 of the `length` filtered
// bytes.
struct Segment {
    int first = 0;
    int count = 0;
    bool last = false;
    std::vector<unsigned char> data;
    std::uint32_t adler = 1;
    std::size_t length = 0;
    bool ok = false;
};

// The filter byte, then each byte minus the one a pixel to its left (0 left of the first pixel).
void subFilter(const QImage& image, int y, int width, bool grey, unsigned char* out) {
    out[0] = kSubFilter;
    unsigned char* o = out + 1;
    if (grey) {
        const uchar* row = image.constScanLine(y);
        unsigned char left = 0;
        for (int x = 0; x < width; ++x) {
            o[x] = static_cast<unsigned char>(row[x] - left);
            left = row[x];
        }
        return;
    }
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    unsigned char r0 = 0, g0 = 0, b0 = 0;
    for (int x = 0; x < width; ++x) {
        const auto r = static_cast<unsigned char>(qRed(row[x]));
        const auto g = static_cast<unsigned char>(qGreen(row[x]));
        const auto b = static_cast<unsigned char>(qBlue(row[x]));
        o[3 * x] = static_cast<unsigned char>(r - r0);
        o[3 * x + 1] = static_cast<unsigned char>(g - g0);
        o[3 * x + 2] = static_cast<unsigned char>(b - b0);
        r0 = r;
        g0 = g;
        b0 = b;
    }
}

// Fills in the segment's data; false when zlib or memory fails.
bool compress(const QImage& image, int width, bool grey, Segment& s) {
    const std::size_t rowBytes = 1 + std::size_t(width) * (grey ? 1 : 3);
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_RLE) != Z_OK) return false;
    bool ok = true;
    try {
        std::vector<unsigned char> row(rowBytes);
        s.data.resize(std::max<std::size_t>(rowBytes / 8, 4096));
        std::size_t used = 0;
        for (int r = 0; r < s.count && ok; ++r) {
            subFilter(image, s.first + r, width, grey, row.data());
            s.adler = std::uint32_t(adler32(s.adler, row.data(), uInt(rowBytes)));
            s.length += rowBytes;
            const bool end = r + 1 == s.count;
            const int flush = !end ? Z_NO_FLUSH : s.last ? Z_FINISH : Z_SYNC_FLUSH;
            z.next_in = row.data();
            z.avail_in = uInt(rowBytes);
            for (;;) {
                if (used == s.data.size()) s.data.resize(s.data.size() * 2);
                z.next_out = s.data.data() + used;
                z.avail_out = uInt(s.data.size() - used);
                const int status = deflate(&z, flush);
                used = s.data.size() - z.avail_out;
                if (status == Z_STREAM_ERROR) {
                    ok = false;
                    break;
                }
                // Done with this row once zlib took all of it and, at a flush, left room over.
                if (z.avail_in == 0 && (flush == Z_NO_FLUSH || z.avail_out > 0)) break;
            }
        }
        s.data.resize(used);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    deflateEnd(&z);
    return ok;
}

// Compresses every segment, on as many threads as there are segments and cores (at most
// kMostThreads); each thread takes the next segment nobody has taken.
void compressAll(const QImage& image, int width, bool grey, std::vector<Segment>& segments) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < segments.size(); i = next++)
            segments[i].ok = compress(image, width, grey, segments[i]);
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto helpers = std::min<std::size_t>(std::min(cores, kMostThreads), segments.size()) - 1;
    std::vector<std::thread> threads;
    try {
        for (std::size_t t = 0; t < helpers; ++t)
            threads.emplace_back(work);
    } catch (...) {
        // Fewer threads than hoped: the ones started and this one share the segments.
    }
    work();
    for (std::thread& t : threads)
        t.join();
}

} // namespace

PngWriter::PngWriter(QIODevice* device, QSize size, bool grey)
    : m_pDevice(device), m_size(size), m_bGrey(grey) {
    m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (m_png) m_info = png_create_info_struct(m_png);
    if (!m_png || !m_info) m_bFailed = true;
}

PngWriter::~PngWriter() {
    if (m_png) png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr);
}

void PngWriter::writeData(png_struct_def* png, unsigned char* data, std::size_t size) {
    auto* self = static_cast<PngWriter*>(png_get_io_ptr(png));
    const auto bytes = static_cast<qint64>(size);
    if (!self->m_bFailed &&
        self->m_pDevice->write(reinterpret_cast<const char*>(data), bytes) != bytes)
        self->m_bFailed = true;
}

void PngWriter::flushData(png_struct_def*) {}

bool PngWriter::writeChunk(const char* name, const unsigned char* data, std::size_t size) {
    if (m_bFailed) return false;
    if (setjmp(png_jmpbuf(m_png))) return !(m_bFailed = true);
    png_write_chunk(m_png, reinterpret_cast<png_const_bytep>(name), data, size);
    return !m_bFailed;
}

bool PngWriter::Begin() {
    if (m_bFailed) return false;
    if (setjmp(png_jmpbuf(m_png))) return !(m_bFailed = true);
    png_set_write_fn(m_png, this, &PngWriter::writeData, &PngWriter::flushData);
    png_set_IHDR(m_png, m_info, png_uint_32(m_size.width()), png_uint_32(m_size.height()), 8,
                 m_bGrey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(m_png, m_info);
    return writeChunk("IDAT", kZlibHeader, sizeof kZlibHeader);
}

bool PngWriter::WriteRows(const QImage& image, int first, int count) {
    if (m_bFailed) return false;
    if (count <= 0 || m_nRowsDone + count > m_size.height() || image.width() < m_size.width() ||
        first < 0 || first + count > image.height() ||
        image.format() != (m_bGrey ? QImage::Format_Grayscale8 : QImage::Format_RGB32))
        return !(m_bFailed = true);
    std::vector<Segment> segments;
    try {
        for (int r = 0; r < count; r += kSegmentRows) {
            Segment s;
            s.first = first + r;
            s.count = std::min(kSegmentRows, count - r);
            s.last = m_nRowsDone + r + s.count == m_size.height();
            segments.push_back(std::move(s));
        }
    } catch (const std::bad_alloc&) {
        return !(m_bFailed = true);
    }
    compressAll(image, m_size.width(), m_bGrey, segments);
    for (const Segment& s : segments) {
        if (!s.ok) return !(m_bFailed = true);
        m_adler = std::uint32_t(adler32_combine(m_adler, s.adler, z_off_t(s.length)));
        if (!writeChunk("IDAT", s.data.data(), s.data.size())) return false;
    }
    m_nRowsDone += count;
    return true;
}

bool PngWriter::End() {
    if (m_bFailed) return false;
    if (m_nRowsDone != m_size.height()) return !(m_bFailed = true);
    // The zlib stream ends with the Adler-32 of everything it holds, most significant byte first.
    const unsigned char adler[4] = {static_cast<unsigned char>(m_adler >> 24),
                                    static_cast<unsigned char>(m_adler >> 16),
                                    static_cast<unsigned char>(m_adler >> 8),
                                    static_cast<unsigned char>(m_adler)};
    return writeChunk("IDAT", adler, sizeof adler) && writeChunk("IEND", nullptr, 0);
}
