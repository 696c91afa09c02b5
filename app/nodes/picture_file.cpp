// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nodes/picture_file.h"

#include "platform/metafile_svg.h"

#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSvgRenderer>
#include <optional>

namespace nodes {

namespace {

// Picture of a vector file as SVG; svg empty when the file holds no picture we can read.
using CachedPicture = platform::SvgPicture;

constexpr int kCachedFiles = 64;

// An edited file gets a new key and so is converted again; its old entry stays until the cache
// drops it.
QString cacheKey(const QFileInfo& info) {
    return info.absoluteFilePath() + u'\n' + QString::number(info.size()) + u'\n' +
           QString::number(info.lastModified().toMSecsSinceEpoch());
}

// The whole file, or nothing when it cannot be opened or holds more than `limit` bytes. The size
// a file reports is no bound on what it gives (/proc/self/pagemap says 0 and reads on for
// terabytes), so no more than `limit` + 1 bytes are ever read.
std::optional<QByteArray> readAtMost(const QString& path, qsizetype limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit) return std::nullopt;
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit) return std::nullopt;
    return bytes;
}

CachedPicture convert(const QString& path) {
    const std::optional<QByteArray> read = readAtMost(path, platform::kMaxMetafileBytes);
    if (!read) return {};
    const QByteArray& bytes = *read;
    switch (platform::SniffMetafile(bytes)) {
    case platform::MetafileKind::emf:
        return platform::EmfToSvg(bytes).value_or(CachedPicture{});
    case platform::MetafileKind::wmf:
        return platform::WmfToSvg(bytes).value_or(CachedPicture{});
    case platform::MetafileKind::none:
        break;
    }
    QSvgRenderer svg(bytes);
    if (!svg.isValid()) return {};
    const QSize size = svg.defaultSize();
    return {bytes, CRect(0, 0, size.width(), size.height())};
}

} // namespace

QImage LoadRaster(const QString& path, QSize clip, QSize* fullSize) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > kMaxImageSide ||
        size.height() > kMaxImageSide)
        return {};
    // A clip of 100 x 100 on a 40 x 300 picture is cut to 40 x 100, while *fullSize still reports
    // 40 x 300.
    if (!clip.isEmpty()) reader.setClipRect(QRect(QPoint(0, 0), clip.boundedTo(size)));
    QImage image = reader.read(); // null on a damaged file or beyond the reader's memory limit
    if (image.isNull()) return {};
    *fullSize = size;
    return image;
}

VectorPicture LoadVector(const QString& path) {
    static QCache<QString, CachedPicture> cache(kCachedFiles);
    const QFileInfo info(path);
    const QString key = cacheKey(info);
    CachedPicture* picture = cache.object(key);
    if (!picture) {
        // A failed conversion is kept too, as an empty svg, so an unreadable file is not parsed at
        // each paint. The cache owns the entry, so the pointer must not be used after a later
        // insert.
        picture = new CachedPicture(convert(path));
        cache.insert(key, picture);
    }
    VectorPicture result;
    if (picture->svg.isEmpty()) return result;
    auto renderer = std::make_unique<QSvgRenderer>(picture->svg);
    if (!renderer->isValid()) return result;
    result.renderer = std::move(renderer);
    result.bounds = picture->bounds;
    return result;
}

} // namespace nodes
