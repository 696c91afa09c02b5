// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The serialization archive of the tree files: 4-byte little-endian values and archive strings over
// a QIODevice. The .btr layout is drawn in document/korvel_doc.h; this class knows only the
// primitives.
//
// Archive string: a length prefix, then the characters.
//   L < 255:            L as 1 byte
//   L < 0xFFFE:         0xFF, L as 2 bytes
//   otherwise:          0xFF, 0xFFFF as 2 bytes, L as 4 bytes
// Plain strings hold one Windows-1252 byte per character. The wide form is 0xFF, 0xFFFE as 2 bytes,
// then a second length prefix, then L UTF-16LE code units; it is written only for a string that
// Windows-1252 cannot hold, so nothing is lost.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <memory>

class QIODevice;
class QBuffer;

// Raised by a read past the end of the data (also by a string whose length prefix announces more
// characters than remain). The only exception of the program: the open step catches it and shows
// ErrorMessage().
class CArchiveException {
public:
    enum Cause { endOfFile = 3 };

    explicit CArchiveException(Cause cause = endOfFile) : m_cause(cause) {}
    static QString ErrorMessage() {
        return QCoreApplication::translate("platform", "Unexpected file format.");
    }

    Cause m_cause;
};

// A device is read and written through a block buffer: one device call per block instead of one
// per value. Loading knows the bytes left from the start, so that the end-of-file error comes at
// the very value that crosses the end, as it would reading value by value; at the end the device
// is put back just after the last byte used. Storing hands the buffer to the device when it is
// full, when WriteFailed() is asked and at the end.
class CArchive {
public:
    enum Mode { load = 0, store = 1 };

    // Reads from or writes to an open random-access device (a file or a buffer: the remaining size
    // must be known), which the caller owns and keeps open.
    CArchive(QIODevice* device, Mode mode);
    // Reads `bytes` (loading) or appends to `*bytes` (storing, at once, with no buffer between);
    // the caller keeps `*bytes` alive.
    CArchive(QByteArray* bytes, Mode mode);
    ~CArchive(); // stores what the buffer holds; a loading archive gives back what it read ahead
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    // Storing. A failed write of the device is remembered, never thrown: see WriteFailed().
    CArchive& operator<<(std::uint32_t value);
    CArchive& operator<<(std::int32_t value);
    CArchive& operator<<(std::uint8_t value);
    CArchive& operator<<(std::uint16_t value);
    CArchive& operator<<(const QString& text);

    // Loading; each throws CArchiveException when the data ends first.
    CArchive& operator>>(std::uint32_t& value);
    CArchive& operator>>(std::int32_t& value);
    CArchive& operator>>(std::uint8_t& value);
    CArchive& operator>>(std::uint16_t& value);
    CArchive& operator>>(QString& text);

    void WriteString(const QString& text) { *this << text; }
    QString ReadString();

    // True once any write to the device fell short (disk full, device closed); first writes out
    // what the buffer holds.
    bool WriteFailed();
    QIODevice* GetFile() const { return m_pDevice; }

private:
    void writeBytes(const char* data, qint64 size);
    void flush(); // the buffer to the device
    void readBytes(char* data, qint64 size);
    void refill(qint64 size); // makes the buffer hold at least `size` unread bytes
    void writeLengthPrefix(std::uint32_t length);
    std::uint32_t readLengthPrefix(bool* wideMark);
    // Throws when fewer than `size` bytes remain, before anything is allocated for them.
    void requireAvailable(std::uint64_t size) const;

    static constexpr qint64 kBlock = 64 * 1024; // bytes per device call

    Mode m_mode;
    QIODevice* m_pDevice;
    std::unique_ptr<QBuffer> m_pOwnBuffer; // set when constructed over a QByteArray
    QByteArray* m_pBytes = nullptr;         // storing over a QByteArray: appended to directly
    bool m_bWriteFailed = false;

    // Loading: m_buffer[m_nRead, m_nEnd) are read from the device and not yet used; m_nLeft is
    // what the data still holds from m_nRead on (buffered bytes included). Storing: m_buffer
    // holds m_nEnd bytes not yet written.
    QByteArray m_buffer;
    qint64 m_nRead = 0;
    qint64 m_nEnd = 0;
    qint64 m_nLeft = 0;
};
