// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_fixtures.h"

#include <QFile>
#include <QtEndian>

namespace fixtures {

namespace {

// Builds small EMF, WMF and SVG pictures in memory, each holding one filled box, and writes bytes
// to disk for the tests. The two binary formats are put together field by field in little-endian
// order, with calls chained in the order of the file's layout. Their records are built before the
// header, because the header states the total size. The SVG is plain text with the numbers filled
// in.
class Writer {
public:
    // T fixes how many bytes are written, so callers name it explicitly: a bare literal would go
    // out as an int.
    template <class T> Writer& put(T v) {
        char b[sizeof(T)];
        qToLittleEndian<T>(v, b);
        m_bytes.append(b, sizeof(T));
        return *this;
    }
    // QRect's right() and bottom() are the last column and row inside: a 40 x 20 box at (10, 10)
    // is written as 10, 10, 49, 29.
    Writer& rect32(QRect r) {
        return put<std::int32_t>(r.left())
            .put<std::int32_t>(r.top())
            .put<std::int32_t>(r.right())
            .put<std::int32_t>(r.bottom());
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Red goes into the lowest byte and blue into the third, so pure red is 0x0000FF.
std::uint32_t colorRef(QColor c) {
    return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
}

} // namespace

QByteArray EmfWithRect(QRect bounds, QRect box, QColor fill) {
    Writer records;
    records.put<std::uint32_t>(39)
        .put<std::uint32_t>(24) // EMR_CREATEBRUSHINDIRECT
        .put<std::uint32_t>(1)
        .put<std::uint32_t>(0)
        .put<std::uint32_t>(colorRef(fill))
        .put<std::uint32_t>(0);
    records.put<std::uint32_t>(37).put<std::uint32_t>(12).put<std::uint32_t>(1); // SELECTOBJECT
    // EMR_RECTANGLE: the box, right and bottom exclusive as in GDI.
    records.put<std::uint32_t>(43).put<std::uint32_t>(24).rect32(
        QRect(box.topLeft(), box.size() + QSize(1, 1)));
    records.put<std::uint32_t>(14)
        .put<std::uint32_t>(20) // EMR_EOF
        .put<std::uint32_t>(0)
        .put<std::uint32_t>(16)
        .put<std::uint32_t>(20);
    const QByteArray body = records.bytes();

    // The sum of the header fields written below; adding or removing one means changing this too.
    constexpr std::uint32_t headerSize = 108;
    Writer header;
    header.put<std::uint32_t>(1).put<std::uint32_t>(headerSize).rect32(bounds);
    // Converts pixels at 96 to the inch with integer division: a right edge of 63 gives a width of
    // 1666.
    header.rect32(QRect(0, 0, bounds.right() * 2540 / 96, bounds.bottom() * 2540 / 96)); // .01 mm
    // After the signature and version come the total size in bytes, then 5 records, counting this
    // header, then 2 handles, of which index 0 is reserved and 1 is the brush. A new record above
    // must be counted here.
    header.put<std::uint32_t>(0x464D4520)
        .put<std::uint32_t>(0x10000)
        .put<std::uint32_t>(headerSize + std::uint32_t(body.size()))
        .put<std::uint32_t>(5)
        .put<std::uint16_t>(2)
        .put<std::uint16_t>(0)
        .put<std::uint32_t>(0)
        .put<std::uint32_t>(0)
        .put<std::uint32_t>(0)
        .put<std::int32_t>(1024)
        .put<std::int32_t>(768)
        .put<std::int32_t>(270)
        .put<std::int32_t>(203);
    header.put<std::uint32_t>(0).put<std::uint32_t>(0).put<std::uint32_t>(0); // no pixel format
    header.put<std::int32_t>(270000).put<std::int32_t>(203000);               // micrometres
    return header.bytes() + body;
}

QByteArray WmfWithRect(int width, int height, QRect box, QColor fill) {
    Writer records;
    // WMF sizes are in 16-bit words: two for the size, one for the function, then the parameters,
    // so two parameters make 5.
    auto record = [&records](std::uint16_t function, std::initializer_list<std::int16_t> params) {
        records.put<std::uint32_t>(3 + std::uint32_t(params.size())).put<std::uint16_t>(function);
        for (std::int16_t p : params)
            records.put<std::int16_t>(p);
    };
    record(0x020B, {0, 0});                                      // SETWINDOWORG y, x
    record(0x020C, {std::int16_t(height), std::int16_t(width)}); // SETWINDOWEXT y, x
    // Written by hand because the colour takes 32 bits, which the helper's 16-bit parameters
    // cannot hold; the 7 words include it as two.
    records.put<std::uint32_t>(7)
        .put<std::uint16_t>(0x02FC) // CREATEBRUSHINDIRECT
        .put<std::uint16_t>(0)
        .put<std::uint32_t>(colorRef(fill))
        .put<std::uint16_t>(0);
    record(0x012D, {0}); // SELECTOBJECT
    // Parameters run in reverse of the GDI call, with exclusive right and bottom: 30, 50, 10, 10
    // for the 40 x 20 box at (10, 10).
    record(0x041B, {std::int16_t(box.bottom() + 1), std::int16_t(box.right() + 1),
                    std::int16_t(box.top()), std::int16_t(box.left())}); // RECTANGLE
    record(0x0000, {});                                                  // EOF
    const QByteArray body = records.bytes();

    Writer placeable;
    placeable.put<std::uint32_t>(0x9AC6CDD7)
        .put<std::uint16_t>(0)
        .put<std::int16_t>(0)
        .put<std::int16_t>(0)
        .put<std::int16_t>(std::int16_t(width))
        .put<std::int16_t>(std::int16_t(height))
        .put<std::uint16_t>(96)
        .put<std::uint32_t>(0);
    const QByteArray p = placeable.bytes();
    // XOR of the ten words written so far, which is why the checksum is appended only afterwards.
    std::uint16_t checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<std::uint16_t>(p.constData() + i);
    placeable.put<std::uint16_t>(checksum);

    Writer header;
    // The file size is in words and leaves out the placeable part: 9 for this header plus half the
    // body's bytes. The later 7 is the longest record, shared by the brush and the rectangle.
    header.put<std::uint16_t>(1)
        .put<std::uint16_t>(9)
        .put<std::uint16_t>(0x300)
        .put<std::uint32_t>(9 + std::uint32_t(body.size() / 2))
        .put<std::uint16_t>(1)
        .put<std::uint32_t>(7)
        .put<std::uint16_t>(0);
    return placeable.bytes() + header.bytes() + body;
}

// The box's width and height go in as they are, without the extra one that the GDI formats need.
QByteArray SvgWithRect(int width, int height, QRect box, QColor fill) {
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect x=\"%3\" y=\"%4\" width=\"%5\" height=\"%6\" fill=\"%7\"/></svg>")
        .arg(width)
        .arg(height)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height())
        .arg(fill.name())
        .toUtf8();
}

// An existing file is replaced, and a write that falls short counts as failure.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace fixtures
