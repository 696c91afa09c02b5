// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli's render command: the picture of a whole tree as a new view paints it, written to a
// PNG, SVG or PDF file chosen by the output name's extension through the view's WritePicture
// (view/picture_writer.h), as the window's Export Picture writes its files.
#pragma once

#include "theme/picture_colours.h"

#include <QString>

class CKorvelDoc;

namespace cli {

struct RenderOptions {
    // Every level of the tree, however wide (a view stops at 32767 pixels).
    bool whole = false;
    // Output pixels (or, for SVG and PDF, 96-dpi units) per picture pixel.
    double scale = 1.0;
    // Black on white, or dark; never the desktop's theme.
    theme::PictureTheme colours = theme::PictureTheme::light;
};

// 1 when `outPath` was written; 0 with `*message` set otherwise.
int RenderTree(CKorvelDoc& doc, const QString& outPath, QString* message,
               const RenderOptions& options = {});

} // namespace cli
