// A PNG file written row by row through libpng, so that a picture can be painted and written in
// bands instead of being held whole: 8-bit grey or 24-bit RGB rows, zlib's fastest level, and
// the "Sub" filter only (the adaptive filter choice costs more than the compression itself).
#pragma once

#include <QSize>

#include <cstddef>

class QIODevice;
struct png_struct_def;
struct png_info_def;

class CPngWriter {
public:
    // Rows of `size.width()` pixels, 1 byte each when `grey`, else 3 (red, green, blue).
    CPngWriter(QIODevice* device, QSize size, bool grey);
    ~CPngWriter();
    CPngWriter(const CPngWriter&) = delete;
    CPngWriter& operator=(const CPngWriter&) = delete;

    // Each returns false once libpng or the device has failed; the file is then unusable.
    bool Begin();
    bool WriteRow(const unsigned char* row);
    bool End();

private:
    static void writeData(png_struct_def* png, unsigned char* data, std::size_t size);
    static void flushData(png_struct_def* png);

    QIODevice* m_pDevice;
    QSize m_size;
    bool m_bGrey;
    bool m_bFailed = false;
    png_struct_def* m_png = nullptr;
    png_info_def* m_info = nullptr;
};
