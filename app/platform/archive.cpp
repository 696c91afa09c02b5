// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/archive.h"

#include "platform/cp1252.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// Writes and reads little-endian integers and length-prefixed strings through one buffer that
// serves either direction. When storing, the operators end in writeBytes, which fills the buffer
// and lets flush pass it on; the first failed write sticks and is reported by WriteFailed. When
// loading, they end in readBytes, which checks the bytes left and calls refill when the buffer
// runs short. The destructor settles the difference between buffer and device, so the device's
// position is right only after the archive is gone.
constexpr std::uint8_t kLongLength = 0xFF;    // 1-byte prefix: a 2-byte length follows
constexpr std::uint16_t kWideMark = 0xFFFE;   // 2-byte length: a wide string follows
constexpr std::uint16_t kHugeLength = 0xFFFF; // 2-byte length: a 4-byte length follows

} // namespace

CArchive::CArchive(QIODevice* device, Mode mode) : m_mode(mode), m_pDevice(device) {
    // Counted from the device's current position, so an archive may start in the middle of a file.
    // A negative count would turn huge in requireAvailable's unsigned cast, hence the floor of 0.
    if (mode == load && device) m_nLeft = std::max<qint64>(0, device->bytesAvailable());
}

CArchive::CArchive(QByteArray* bytes, Mode mode)
    : m_mode(mode), m_pOwnBuffer(std::make_unique<QBuffer>(bytes)) {
    // Append keeps what the array already holds. The stored bytes do not pass through this
    // QBuffer: writeBytes appends them to m_pBytes itself.
    m_pOwnBuffer->open(mode == store ? QIODevice::WriteOnly | QIODevice::Append
                                     : QIODevice::ReadOnly);
    m_pDevice = m_pOwnBuffer.get();
    if (mode == store)
        m_pBytes = bytes;
    else
        m_nLeft = m_pDevice->bytesAvailable();
}

CArchive::~CArchive() {
    if (m_mode == store) {
        // A failure found here can no longer be asked for; a caller that needs to know calls
        // WriteFailed() before the archive is destroyed.
        flush();
    } else if (m_pDevice && m_nEnd > m_nRead && !m_pDevice->isSequential()) {
        // Takes back the read-ahead: after 10 bytes used of a 100-byte file, the device stands at
        // 100 with 90 unread, and goes back to 10. Sequential devices cannot seek and are left as
        // they are.
        m_pDevice->seek(m_pDevice->pos() - (m_nEnd - m_nRead));
    }
}

// ---------------------------------------------------------------------------------------------
// Storing

void CArchive::writeBytes(const char* data, qint64 size) {
    // After one failure further bytes are dropped, so nothing is written behind a gap.
    if (m_bWriteFailed) return;
    if (m_pBytes) {
        m_pBytes->append(data, size);
        return;
    }
    // With 65530 bytes held, 10 more would make 65540, above the 65536 of a block, so the held
    // bytes go out first. This also keeps the order when a large piece bypasses the buffer below.
    if (m_nEnd + size > kBlock) flush();
    if (size >= kBlock) {
        // Tested again because the flush just above may have failed.
        if (!m_bWriteFailed && (!m_pDevice || m_pDevice->write(data, size) != size))
            m_bWriteFailed = true;
        return;
    }
    if (m_buffer.size() < kBlock) m_buffer.resize(kBlock);
    std::memcpy(m_buffer.data() + m_nEnd, data, static_cast<std::size_t>(size));
    m_nEnd += size;
}

void CArchive::flush() {
    const qint64 size = m_nEnd;
    // Emptied before the tests, so that the buffer has room again even when the write fails.
    m_nEnd = 0;
    if (size == 0 || m_bWriteFailed) return;
    if (!m_pDevice || m_pDevice->write(m_buffer.constData(), size) != size) m_bWriteFailed = true;
}

bool CArchive::WriteFailed() {
    if (m_mode == store) flush();
    return m_bWriteFailed;
}

CArchive& CArchive::operator<<(std::uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    writeBytes(bytes, 4);
    return *this;
}

CArchive& CArchive::operator<<(std::int32_t value) {
    return *this << static_cast<std::uint32_t>(value);
}

CArchive& CArchive::operator<<(std::uint8_t value) {
    const char byte = static_cast<char>(value);
    writeBytes(&byte, 1);
    return *this;
}

CArchive& CArchive::operator<<(std::uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    writeBytes(bytes, 2);
    return *this;
}

// The limits keep the marks unambiguous. 254 is the byte FE; 255 becomes FF, FF 00; 65534 would
// read as the wide mark in two bytes, so it becomes FF, FF FF, FE FF 00 00.
void CArchive::writeLengthPrefix(std::uint32_t length) {
    if (length < kLongLength) {
        *this << static_cast<std::uint8_t>(length);
    } else if (length < kWideMark) {
        *this << kLongLength << static_cast<std::uint16_t>(length);
    } else {
        *this << kLongLength << kHugeLength << length;
    }
}

CArchive& CArchive::operator<<(const QString& text) {
    // Tests whether encoding succeeded, not whether there are bytes: an empty text takes this
    // branch and is stored as a single 0 byte.
    if (const auto ansi = platform::EncodeCp1252(text)) {
        writeLengthPrefix(static_cast<std::uint32_t>(ansi->size()));
        writeBytes(ansi->constData(), ansi->size());
        return *this;
    }
    // Characters outside the code page: the wide form, so the name comes back whole.
    *this << kLongLength << kWideMark;
    // The length counts UTF-16 units, so a character outside the Basic Multilingual Plane counts
    // as two.
    writeLengthPrefix(static_cast<std::uint32_t>(text.size()));
    QByteArray units(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), units.data());
    writeBytes(units.constData(), units.size());
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Loading

void CArchive::requireAvailable(std::uint64_t size) const {
    if (!m_pDevice || static_cast<std::uint64_t>(m_nLeft) < size)
        throw CArchiveException(CArchiveException::endOfFile);
}

void CArchive::refill(qint64 size) {
    // 1) The unread bytes move to the front.
    const qint64 kept = m_nEnd - m_nRead;
    // memmove, because the old and new places of the kept bytes may overlap.
    std::memmove(m_buffer.data(), m_buffer.constData() + m_nRead, static_cast<std::size_t>(kept));
    m_nRead = 0;
    // m_nLeft stays unchanged here: it already includes the buffered bytes and falls only as
    // readBytes hands them out.
    m_nEnd = kept;
    // 2) Room for a whole block, or for `size` when that is more.
    const qint64 room = std::max(size, kBlock);
    if (m_buffer.size() < room) m_buffer.resize(room);
    // 3) Read until `size` bytes are there; a device that ends first is a damaged file.
    while (m_nEnd < size) {
        // Asks for all the free room, not just the missing bytes; this is the read-ahead that
        // spares later device calls. A device may return less, hence the loop.
        const qint64 got = m_pDevice->read(m_buffer.data() + m_nEnd, m_buffer.size() - m_nEnd);
        if (got <= 0) throw CArchiveException(CArchiveException::endOfFile);
        m_nEnd += got;
    }
}

void CArchive::readBytes(char* data, qint64 size) {
    // Comes before any copying, so a read that crosses the end throws with the position and
    // m_nLeft unchanged.
    requireAvailable(static_cast<std::uint64_t>(size));
    if (m_nEnd - m_nRead < size) refill(size);
    std::memcpy(data, m_buffer.constData() + m_nRead, static_cast<std::size_t>(size));
    m_nRead += size;
    m_nLeft -= size;
}

CArchive& CArchive::operator>>(std::uint32_t& value) {
    char bytes[4];
    readBytes(bytes, 4);
    value = qFromLittleEndian<std::uint32_t>(bytes);
    return *this;
}

CArchive& CArchive::operator>>(std::int32_t& value) {
    std::uint32_t raw;
    *this >> raw;
    value = static_cast<std::int32_t>(raw);
    return *this;
}

CArchive& CArchive::operator>>(std::uint8_t& value) {
    char byte;
    readBytes(&byte, 1);
    value = static_cast<std::uint8_t>(byte);
    return *this;
}

CArchive& CArchive::operator>>(std::uint16_t& value) {
    char bytes[2];
    readBytes(bytes, 2);
    value = qFromLittleEndian<std::uint16_t>(bytes);
    return *this;
}

// One length prefix; *wideMark is set (and 0 returned) when the prefix is the wide mark instead.
std::uint32_t CArchive::readLengthPrefix(bool* wideMark) {
    *wideMark = false;
    std::uint8_t length8;
    *this >> length8;
    if (length8 < kLongLength) return length8;
    std::uint16_t length16;
    *this >> length16;
    if (length16 == kWideMark) {
        *wideMark = true;
        return 0;
    }
    if (length16 < kHugeLength) return length16;
    std::uint32_t length32;
    *this >> length32;
    return length32;
}

QString CArchive::ReadString() {
    bool wide = false;
    std::uint32_t length = readLengthPrefix(&wide);
    if (wide) {
        bool wideAgain = false;
        length = readLengthPrefix(&wideAgain);
        // A wide mark where the wide string's length belongs has no meaning in the format.
        if (wideAgain) throw CArchiveException(CArchiveException::endOfFile);
    }
    // Doubled in 64 bits: a length of 0x80000000 would wrap to 0 in 32 bits and slip past the
    // check below.
    const std::uint64_t bytes = wide ? std::uint64_t(length) * 2 : length;
    // Checked before allocating: a damaged prefix must not ask for gigabytes.
    requireAvailable(bytes);
    QByteArray data(static_cast<qsizetype>(bytes), Qt::Uninitialized);
    readBytes(data.data(), data.size());
    if (!wide) return platform::DecodeCp1252(data);
    QString text(static_cast<qsizetype>(length), Qt::Uninitialized);
    qFromLittleEndian<char16_t>(data.constData(), length, text.data());
    return text;
}

CArchive& CArchive::operator>>(QString& text) {
    text = ReadString();
    return *this;
}
