// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_io.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Lone surrogates U+DC80 to U+DCFF stand for the bytes 0x80 to 0xFF of an undecodable name.
constexpr char16_t kEscapeBase = 0xDC00;

QString tr(const char* text) {
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, or reasonText would not
    // find their translations.
    return QCoreApplication::translate("platform", text);
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Length of the valid UTF-8 sequence at `at` (1 to 4), or 0 when the bytes there are none.
int validSequence(const QByteArray& bytes, qsizetype at, char32_t* code) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons below.
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        *code = lead;
        return 1;
    }
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        // The lead byte gives the length and the top bits; least is the smallest value that needs
        // this length. The bytes C0 AF give 0x2F, below 0x80, and are refused as overlong.
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is refused before the loop could read past it.
    if (at + length > bytes.size()) return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: for C3 A9 the value goes from 3 to 0xC0 | 0x29 =
        // 0xE9.
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are no UTF-8.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *code = value;
    return length;
}

void appendUtf8(QByteArray& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The replacing writer's own reasons (platform/replacing_file.cpp, free of Qt), marked here for
// the catalogue; every other reason is the system's and stays as it comes.
const char* const kWriterReasons[] = {
    QT_TRANSLATE_NOOP("platform", "The file is read-only."),
    QT_TRANSLATE_NOOP("platform", "It is a folder, not a file."),
    QT_TRANSLATE_NOOP("platform", "It is not a regular file (a pipe, a device or a socket)."),
};

QString reasonText(const std::string& reason) {
    // Only an exact match with a marked text is translated, so a reworded reason in the writer
    // must be changed in the table as well.
    for (const char* own : kWriterReasons)
        if (reason == own) return tr(own);
    return QString::fromLocal8Bit(reason);
}

// Why the entry `st` cannot be read as a tree file; empty for a regular file.
QString notRegular(const struct stat& st) {
    return reasonText(NotRegularReason(st.st_mode));
}

} // namespace

// Turns any byte string into a QString that EncodeFileName maps back to the same bytes. A byte
// that starts no valid sequence becomes one lone surrogate, 0xFF giving U+DCFF, and decoding
// resumes at the very next byte.
QString DecodeFileName(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t code = 0;
        const int length = validSequence(bytes, at, &code);
        if (length == 0) {
            name +=
                QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        if (code < 0x10000) {
            name += QChar(static_cast<char16_t>(code));
        } else {
            name += QChar(QChar::highSurrogate(code));
            name += QChar(QChar::lowSurrogate(code));
        }
        at += length;
    }
    return name;
}

QByteArray EncodeFileName(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // Pairs must be tested before escapes, because the low half of a real pair can lie in the
        // escape range: U+1F480 is D83D DC80, and its second unit is no escaped byte.
        if (QChar::isHighSurrogate(unit) && i + 1 < name.size() &&
            QChar::isLowSurrogate(name[i + 1].unicode())) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, name[i + 1].unicode()));
            ++i;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            bytes += static_cast<char>(unit - kEscapeBase);
        } else if (QChar::isSurrogate(unit)) {
            // A lone surrogate outside the escape range stands for no byte, so it is written as
            // the replacement character.
            appendUtf8(bytes, 0xFFFD);
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

bool OpenRegularFile(const QString& path, QFile& file, QString* error) {
    const QByteArray name = EncodeFileName(path);
    struct stat st {};
    // Checked by name first, so that a pipe or device is refused without being opened at all.
    if (::stat(name.constData(), &st) != 0) {
        *error = systemError(errno);
        return false;
    }
    if (QString why = notRegular(st); !why.isEmpty()) {
        *error = why;
        return false;
    }
    // Non-blocking, in case the name now stands for a pipe: checked again on what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *error = systemError(errno);
        return false;
    }
    // The name may have been given to another entry since the first check; fstat looks at what was
    // really opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = notRegular(st);
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From a successful open on, the QFile owns the descriptor and closes it; until then each
    // failure path has to close it by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Saving

CFileWriter::CFileWriter(ReplacingFile& file) : m_file(file) {
    // Unbuffered, so data goes straight to writeData and a failure shows at the write that caused
    // it.
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

CFileWriter::~CFileWriter() = default;

// Reports the whole size or -1, never a partial count; the error text left on the device is what
// WriteError reads later.
qint64 CFileWriter::writeData(const char* data, qint64 size) {
    if (m_file.Write(data, static_cast<std::size_t>(size))) return size;
    m_bFailed = true;
    setErrorString(reasonText(m_file.Error()));
    return -1;
}

// Encoding the path this way lets a file with an undecodable name be saved under its exact bytes.
CAtomicFile::CAtomicFile(const QString& path) : m_file(EncodeFileName(path).toStdString()) {}

bool CAtomicFile::Open(QString* error) {
    // The old device is dropped first, so a failed Open leaves none behind.
    m_device.reset();
    if (!m_file.Open()) {
        *error = reasonText(m_file.Error());
        return false;
    }
    m_device = std::make_unique<CFileWriter>(m_file);
    return true;
}

bool CAtomicFile::Commit(QString* error) {
    if (m_file.Commit()) return true;
    *error = reasonText(m_file.Error());
    return false;
}

void CAtomicFile::Cancel() {
    m_file.Cancel();
}

QString WriteError(const QIODevice& device) {
    const QString reason = device.errorString();
    return reason.isEmpty() ? tr("The file could not be written.") : reason;
}

} // namespace platform
