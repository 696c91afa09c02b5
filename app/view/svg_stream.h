// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An SVG drawing written piece by piece. QSvgGenerator holds a whole document in memory until
// its painter ends (about 3 kB for each integer key of a tree), so a large picture is drawn as
// several documents, each of a group of pages, and their drawings follow each other in one file:
// only one piece is ever held.
//
// A QSvgGenerator document is, in this order: a header (the XML declaration, the <svg> element
// with the size and view box, <title>, <desc>), "<defs>\n" DEFINITIONS "</defs>\n", the opening
// of the top group, the drawing (groups that each carry their whole painter state), and
// "</g>\n</svg>\n". The file is the first piece's header, definitions and top group, every
// piece's drawing (a later piece's definitions with it, their names made its own), and one end.
#pragma once

#include <QByteArray>

class QIODevice;

namespace view {

class SvgStream {
public:
    explicit SvgStream(QIODevice& out) : m_out(out) {}

    // Adds the drawing of `document`, a whole document of QSvgGenerator's with the same size,
    // view box and title as every other piece. False when `document` is not such a document or
    // the device failed.
    bool Append(const QByteArray& document);
    // Ends the drawing; false when the device failed.
    bool Finish();

private:
    bool put(const QByteArray& bytes);

    QIODevice& m_out;
    int m_pieces = 0;
};

} // namespace view
