#include "view/png_writer.h"

#include <QIODevice>
#include <png.h>
#include <zlib.h>

// libpng reports its errors by longjmp to the setjmp of the call that failed: every function
// below that calls libpng sets the jump point itself and keeps no object with a destructor.

CPngWriter::CPngWriter(QIODevice* device, QSize size, bool grey)
    : m_pDevice(device), m_size(size), m_bGrey(grey) {
    m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (m_png) m_info = png_create_info_struct(m_png);
    if (!m_png || !m_info) m_bFailed = true;
}

CPngWriter::~CPngWriter() {
    if (m_png) png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr);
}

void CPngWriter::writeData(png_struct_def* png, unsigned char* data, std::size_t size) {
    auto* self = static_cast<CPngWriter*>(png_get_io_ptr(png));
    const auto bytes = static_cast<qint64>(size);
    if (!self->m_bFailed &&
        self->m_pDevice->write(reinterpret_cast<const char*>(data), bytes) != bytes)
        self->m_bFailed = true;
}

void CPngWriter::flushData(png_struct_def*) {}

bool CPngWriter::Begin() {
    if (m_bFailed) return false;
    if (setjmp(png_jmpbuf(m_png))) return !(m_bFailed = true);
    png_set_write_fn(m_png, this, &CPngWriter::writeData, &CPngWriter::flushData);
    png_set_IHDR(m_png, m_info, png_uint_32(m_size.width()), png_uint_32(m_size.height()), 8,
                 m_bGrey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(m_png, 1);
    png_set_compression_strategy(m_png, Z_RLE);
    png_set_filter(m_png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(m_png, m_info);
    return !m_bFailed;
}

bool CPngWriter::WriteRow(const unsigned char* row) {
    if (m_bFailed) return false;
    if (setjmp(png_jmpbuf(m_png))) return !(m_bFailed = true);
    png_write_row(m_png, row);
    return !m_bFailed;
}

bool CPngWriter::End() {
    if (m_bFailed) return false;
    if (setjmp(png_jmpbuf(m_png))) return !(m_bFailed = true);
    png_write_end(m_png, nullptr);
    return !m_bFailed;
}
