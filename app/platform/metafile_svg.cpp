// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/metafile_svg.h"

#include "platform/sandbox.h"

#include <QtEndian>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstring>

namespace platform {

namespace {

// One conversion may take five seconds and hand back 64 MiB at most; both limits go to RunIsolated
// with the job.
constexpr int kConversionTimeoutMs = 5000;
constexpr qsizetype kMaxSvgBytes = 64 * 1024 * 1024;
// A stop for the record walks. Within kMaxMetafileBytes (16 MiB) the data runs out first: at least
// 8 bytes a record gives 2,097,152 enhanced records, at least 6 bytes gives 2,796,202 Windows
// ones.
constexpr int kMaxRecords = 4'000'000;
constexpr int kCoordinateLimit = 1 << 20; // pixels; keeps rectangle arithmetic within int

// Enhanced metafile: an EMR_HEADER record whose signature is " EMF".
constexpr std::uint32_t kEmrHeader = 1;
constexpr std::uint32_t kEmrEof = 14;
constexpr std::uint32_t kEmfSignature = 0x464D4520;
// Covers every header field read here, the last being the signature at bytes 40 to 43.
constexpr qsizetype kEmfHeaderMin = 88;

// Windows metafile: optionally a 22-byte placeable header, then the 18-byte metafile header.
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableSize = 22;
constexpr qsizetype kWmfHeaderSize = 18;

// Checks no bounds: the caller must have made sure that offset + sizeof(T) lies within the bytes.
// The offset need not be aligned.
template <class T> T at(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Takes 64 bits so that signed and unsigned 32-bit fields both fit: an unsigned 4294967295 becomes
// 1048576, where a plain int would have made it -1.
int clampCoordinate(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, -kCoordinateLimit, kCoordinateLimit));
}

bool isEmfHeader(const QByteArray& b) {
    if (b.size() < kEmfHeaderMin) return false;
    const auto size = at<std::uint32_t>(b, 4);
    return at<std::uint32_t>(b, 0) == kEmrHeader && at<std::uint32_t>(b, 40) == kEmfSignature &&
           size >= kEmfHeaderMin && size % 4 == 0 && size <= std::uint64_t(b.size());
}

// Every record lies inside the data and the chain ends with EMR_EOF.
bool emfRecordsSound(const QByteArray& b) {
    qsizetype offset = 0;
    for (int n = 0; n < kMaxRecords; ++n) {
        if (offset + 8 > b.size()) return false;
        const auto type = at<std::uint32_t>(b, offset);
        const auto size = at<std::uint32_t>(b, offset + 4);
        // The minimum of 8, the type and size fields themselves, also keeps the walk moving: a
        // size of 0 would read the same record again. The sum is made in 64 bits so that it cannot
        // wrap.
        if (size < 8 || size % 4 != 0 || std::uint64_t(offset) + size > std::uint64_t(b.size()))
            return false;
        if (type == kEmrEof) return true;
        offset += size;
    }
    return false;
}

// Offset of the metafile header: after the placeable header when there is one.
qsizetype wmfHeaderOffset(const QByteArray& b) {
    // Tests the key alone, not that a whole placeable header follows; isWmfHeader checks that
    // length and must pass before the fields behind the key are read.
    return b.size() >= 4 && at<std::uint32_t>(b, 0) == kPlaceableKey ? kPlaceableSize : 0;
}

bool isWmfHeader(const QByteArray& b) {
    const qsizetype h = wmfHeaderOffset(b);
    if (b.size() < h + kWmfHeaderSize) return false;
    // The value is a divisor in wmfToSvgInChild, so zero has to be refused here.
    if (h == kPlaceableSize && at<std::uint16_t>(b, 14) == 0) return false; // units per inch
    const auto type = at<std::uint16_t>(b, h);
    // The header gives its own size in 16-bit words: 9 words are the 18 bytes of kWmfHeaderSize.
    return (type == 1 || type == 2) && at<std::uint16_t>(b, h + 2) == 9;
}

// Every record (size in 16-bit words, function) lies inside the data; the chain ends with the
// end record (function 0).
bool wmfRecordsSound(const QByteArray& b) {
    qsizetype offset = wmfHeaderOffset(b) + kWmfHeaderSize;
    for (int n = 0; n < kMaxRecords; ++n) {
        if (offset + 6 > b.size()) return false;
        // Widened before doubling: 0x80000000 words would wrap to 0 bytes in 32 bits.
        const std::uint64_t bytes = std::uint64_t(at<std::uint32_t>(b, offset)) * 2;
        // Six bytes hold the 4-byte size and the 2-byte function, so a smaller record is damaged,
        // and one of 0 would stall the walk.
        if (bytes < 6 || std::uint64_t(offset) + bytes > std::uint64_t(b.size())) return false;
        if (at<std::uint16_t>(b, offset + 4) == 0) return true;
        offset += qsizetype(bytes);
    }
    return false;
}

std::optional<QByteArray> emfToSvgInChild(QByteArray bytes) {
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("svg");
    options.svgDelimiter = true;
    options.emfplus = true;
    char* out = nullptr;
    size_t length = 0;
    const int ok = emf2svg(bytes.data(), size_t(bytes.size()), &out, &length, &options);
    if (!ok || !out || length == 0) return std::nullopt;
    return QByteArray(out, qsizetype(length));
}

// The picture's size in pixels at 96 dpi (two 4-byte values), then the SVG.
std::optional<QByteArray> wmfToSvgInChild(QByteArray bytes) {
    wmfAPI* api = nullptr;
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_svg_function;
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL, &options) != wmf_E_None)
        return std::nullopt;
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    wmfD_Rect bbox{};
    if (wmf_mem_open(api, data, long(bytes.size())) != wmf_E_None ||
        wmf_scan(api, 0, &bbox) != wmf_E_None)
        return std::nullopt;
    // A placeable file maps its whole frame, not only the part drawn on, into the picture.
    if (wmfHeaderOffset(bytes) == kPlaceableSize) {
        // Frame units to points: at 1440 units per inch, a right edge of 2880 becomes 2880 * 72 /
        // 1440 = 144.
        const double toPoints = 72.0 / at<std::uint16_t>(bytes, 14);
        bbox.TL.x = float(at<std::int16_t>(bytes, 6) * toPoints);
        bbox.TL.y = float(at<std::int16_t>(bytes, 8) * toPoints);
        bbox.BR.x = float(at<std::int16_t>(bytes, 10) * toPoints);
        bbox.BR.y = float(at<std::int16_t>(bytes, 12) * toPoints);
    }
    unsigned width = 0, height = 0;
    wmf_display_size(api, &width, &height, 96, 96);
    wmf_svg_t* svg = WMF_SVG_GetData(api);
    // Without a file the stream gathers its output in memory; wmf_stream_destroy below hands over
    // that buffer and its length.
    svg->out = wmf_stream_create(api, nullptr);
    svg->Description = const_cast<char*>("Korvel");
    svg->bbox = bbox;
    svg->width = width;
    svg->height = height;
    if (!svg->out || wmf_play(api, 0, &bbox) != wmf_E_None) return std::nullopt;
    char* out = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(api, svg->out, &out, &length);
    if (!out || length == 0) return std::nullopt;
    // The child returns a single byte array, so the size travels in front of the SVG for WmfToSvg
    // to split off.
    QByteArray result(8, Qt::Uninitialized);
    qToLittleEndian<std::uint32_t>(width, result.data());
    qToLittleEndian<std::uint32_t>(height, result.data() + 4);
    result.append(out, qsizetype(length));
    return result;
}

} // namespace

// No bytes pass both tests: an enhanced header starts with the 32-bit value 1, which leaves 0
// where a Windows header needs its 9. The record chain is not walked here, so a kind reported may
// still fail to convert.
MetafileKind SniffMetafile(const QByteArray& bytes) {
    if (isEmfHeader(bytes)) return MetafileKind::emf;
    if (isWmfHeader(bytes)) return MetafileKind::wmf;
    return MetafileKind::none;
}

std::optional<SvgPicture> EmfToSvg(const QByteArray& bytes) {
    // The header test comes before the walk and also guarantees the bytes of the bounds read
    // below.
    if (bytes.size() > kMaxMetafileBytes || !isEmfHeader(bytes) || !emfRecordsSound(bytes))
        return std::nullopt;
    const std::optional<QByteArray> svg = RunIsolated([&bytes] { return emfToSvgInChild(bytes); },
                                                      kConversionTimeoutMs, kMaxSvgBytes);
    if (!svg) return std::nullopt;
    const CRect bounds(
        clampCoordinate(at<std::int32_t>(bytes, 8)), clampCoordinate(at<std::int32_t>(bytes, 12)),
        clampCoordinate(at<std::int32_t>(bytes, 16)), clampCoordinate(at<std::int32_t>(bytes, 20)));
    return SvgPicture{*svg, bounds};
}

std::optional<SvgPicture> WmfToSvg(const QByteArray& bytes) {
    if (bytes.size() > kMaxMetafileBytes || !isWmfHeader(bytes) || !wmfRecordsSound(bytes))
        return std::nullopt;
    const std::optional<QByteArray> out = RunIsolated([&bytes] { return wmfToSvgInChild(bytes); },
                                                      kConversionTimeoutMs, kMaxSvgBytes);
    // Eight bytes or fewer would be a size without a picture; past this test both size fields can
    // be read.
    if (!out || out->size() <= 8) return std::nullopt;
    const CRect bounds(0, 0, clampCoordinate(at<std::uint32_t>(*out, 0)),
                       clampCoordinate(at<std::uint32_t>(*out, 4)));
    return SvgPicture{out->mid(8), bounds};
}

} // namespace platform
