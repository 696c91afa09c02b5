// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared fixture of the view tests: a pointer tree of colour keys in a document, pictures painted
// the way the view paints them, a new view's first update, and pixel helpers.
#pragma once

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_color.h"
#include "nodes/nod_factory.h"
#include "scripted_seam.h"
#include "view/korvel_view.h"
#include "view/tree_painter.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <ostream>

// Readable failures for the geometry types.
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << "(" << s.width() << " x " << s.height() << ")";
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

namespace view_testing {

// The colour of key number `n` (from 1 to 12): keys compare by their colour value, which grows with
// n, and every key is light enough to tell it from the black lines.
inline QColor KeyColour(int n) {
    return QColor(20 * n, 200, 220);
}

inline const QColor kBlack(Qt::black);

// A new view's first update: the layout, then its "Display features" dialog, closed with OK and
// nothing changed.
inline void InitialUpdate(CKorvelView& view) {
    testing_seam::ScriptedSeam seam;
    seam.ExpectModalOk();
    view.OnInitialUpdate();
}

// A document whose pointer tree of `order` holds the colour keys `keys`, inserted in that order.
class ColourDocument : public ::testing::Test {
protected:
    // `form`: a FormZALT.
    void MakeTree(unsigned order, std::initializer_list<int> keys, int form = formClassic) {
        ASSERT_EQ(m_doc.NewTree(order, 1, NOD_COLOR, form), 1);
        for (int n : keys)
            Insert(n);
    }
    void Insert(int n) { InsertColorRef(n, CNodColor::ToColorRef(KeyColour(n))); }
    // Key number `n` with a colour value of its own (for trees of more than 12 keys).
    void InsertColorRef(int n, std::uint32_t colorRef) {
        auto* key = new CNodColor(colorRef);
        ASSERT_EQ(m_doc.m_pTree->InsertKey(key), CKorvelTree::inserted);
        m_keys[n] = key;
        Tree().RootLevel(); // as the document's commands leave the level cursor
    }
    // The box of key `n` as last painted.
    QPoint BoxOf(int n) const { return QPoint(m_keys.at(n)->m_xBox, m_keys.at(n)->m_yBox); }
    CKorvelTree& Tree() { return *m_doc.m_pTree; }

    // Lays the tree out from the root with `painter`'s settings and paints it, with `scroll`
    // subtracted, on a picture of `size` filled with white.
    QImage Paint(TreePainter& painter, QSize size = QSize(260, 260), QPoint scroll = {}) {
        Tree().RootLevel();
        unsigned w = 0;
        unsigned h = 0;
        EXPECT_NE(painter.Layout(Tree(), w, h), 0u);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        TreePainter::SelectDefaults(p);
        painter.DrawTree(p, m_doc.m_pTree, m_doc.m_pNod, scroll);
        return image;
    }

    CKorvelDoc m_doc;
    std::map<int, CNod*> m_keys; // key number -> the key, owned by the tree
};

// Outside the picture: an invalid colour, equal to none.
inline QColor Pixel(const QImage& image, int x, int y) {
    if (!image.valid(x, y)) return QColor();
    return QColor(image.pixel(x, y));
}

// The smallest rectangle holding every pixel of `colour`; null when there is none.
inline QRect BoundsOf(const QImage& image, QColor colour) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Pixel(image, x, y) == colour) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Whether every pixel of `area` has `colour`.
inline bool Filled(const QImage& image, const QRect& area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Pixel(image, x, y) != colour) return false;
    return true;
}

// The four one-pixel edges of `frame` are black.
inline bool HasEdges(const QImage& image, const QRect& frame) {
    return Filled(image, QRect(frame.left(), frame.top(), frame.width(), 1), kBlack) &&
           Filled(image, QRect(frame.left(), frame.bottom(), frame.width(), 1), kBlack) &&
           Filled(image, QRect(frame.left(), frame.top(), 1, frame.height()), kBlack) &&
           Filled(image, QRect(frame.right(), frame.top(), 1, frame.height()), kBlack);
}

// The one-pixel outline of `frame` alone: its edges, and no line through its outer corners.
inline bool IsOutline(const QImage& image, const QRect& frame) {
    return HasEdges(image, frame) && Pixel(image, frame.left() - 1, frame.top() - 1) != kBlack &&
           Pixel(image, frame.right() + 1, frame.bottom() + 1) != kBlack;
}

} // namespace view_testing
