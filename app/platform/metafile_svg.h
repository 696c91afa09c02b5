// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Metafiles turned into SVG for QSvgRenderer: enhanced metafiles through libemf2svg, Windows
// metafiles (placeable or not) through libwmf's SVG device. The C converters run isolated in a
// child process (see sandbox.h), so a damaged or hostile file cannot take the program down; the
// input is also checked for a sound header and record chain before it is handed over.
#pragma once

#include "platform/rect.h"

#include <QByteArray>
#include <optional>

namespace platform {

enum class MetafileKind { none, emf, wmf };

struct SvgPicture {
    QByteArray svg;
    CRect bounds; // the picture's bounds as the metafile records them, pixels
};

// Which kind of metafile the bytes hold, from their header alone.
MetafileKind SniffMetafile(const QByteArray& bytes);
// Nothing when the bytes are no sound metafile of that kind or the conversion fails.
std::optional<SvgPicture> EmfToSvg(const QByteArray& bytes);
std::optional<SvgPicture> WmfToSvg(const QByteArray& bytes);

// Largest metafile handed to a converter, bytes.
inline constexpr qsizetype kMaxMetafileBytes = 16 * 1024 * 1024;

} // namespace platform
