// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/render.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "view/picture_writer.h"
#include "view/tree_painter.h"

#include <QRect>

namespace cli {

int RenderTree(CKorvelDoc& doc, const QString& outPath, QString* message,
               const RenderOptions& options) {
    // The name is checked before any layout work, so an unknown kind of picture is refused
    // whatever the tree holds.
    if (!view::IsPictureName(outPath)) {
        *message = QStringLiteral("\"%1\": the picture's name must end in .png, .svg or .pdf.")
                       .arg(outPath);
        return 0;
    }
    CKorvelTree& tree = *doc.m_pTree;
    if (tree.IsVoid() || !doc.m_pNod) {
        *message = QStringLiteral("The tree holds no keys: there is no picture to write.");
        return 0;
    }

    // A new view: the initial display settings, the whole tree from the root level.
    TreePainter painter;
    painter.m_colours = theme::ColoursOf(options.colours);
    tree.RootLevel();
    unsigned width = 0;
    unsigned height = 0;
    // With --whole the limit becomes the largest 32-bit value instead of MaxExtent, so a tree too
    // large for the usual bound can still be laid out.
    const unsigned extent = options.whole ? 0xFFFFFFFFu : TreePainter::MaxExtent;
    // A result of 0 means nothing could be placed. The single arg call fills both %1 marks of the
    // message.
    if (painter.Layout(tree, width, height, extent) == 0) {
        *message = QStringLiteral("Not even the root page fits into %1 x %1 pixels.")
                       .arg(TreePainter::MaxExtent);
        return 0;
    }
    // The size comes from the layout just made, not from width and height, so Layout must have
    // succeeded first. The area starts at the origin and spans the whole picture.
    const QRect area(QPoint(0, 0), TreePainter::PictureSize(painter.LastLayout()));
    return view::WritePicture(painter, doc, area, options.scale, outPath, message);
}

} // namespace cli
