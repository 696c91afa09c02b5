#include "view/tree_painter.h"

#include "document/korvel_tree.h"
#include "nodes/nod.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <algorithm>

CTreePainter::CTreePainter()
    : m_bSepLine(1), m_bEllipse(0), m_bVertical(0), m_bOnDemand(0), m_nLevelGap(150),
      m_nPageGap(15), m_nLink(linkNatural), m_nNodeSize(35), m_nEllipse(50) {}

unsigned CTreePainter::Layout(CKorvelTree& tree, unsigned& width, unsigned& height) {
    m_pTree = &tree;
    unsigned w = MaxExtent;
    unsigned h = MaxExtent;
    // The key side is both the node width and the level height; keys are one pixel apart.
    const unsigned depth =
        tree.PreDraw(m_nNodeSize, m_nNodeSize, m_nPageGap, m_nLevelGap, w, h, 0, 1);
    m_bDrawable = depth != 0 ? 1 : 0;
    if (depth != 0) {
        width = w;
        height = h;
    }
    return depth;
}

void CTreePainter::SelectDefaults(QPainter& painter) {
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap); // a line ends before its last point
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void CTreePainter::DrawTree(QPainter& painter, CKorvelTree* tree, CNod* node, QPoint scroll) {
    m_pTree = tree;
    if (!tree || tree->IsVoid() || !m_bDrawable || !node) return;
    m_pDC = &painter;
    node->BeginDraw(painter.device());
    m_ptOrg = scroll;
    painter.save();
    painter.setBrush(Qt::NoBrush); // frames and ellipses are outlines only
    tree->SetComBuff(m_page);
    tree->Draw(*this);
    painter.restore();
    node->EndDraw();
    m_pDC = nullptr;
}

void CTreePainter::PaintPage(QPainter& painter, const tagPageInfo& page, QPoint from, QPoint corner,
                             const QList<const CNod*>& keys, QPoint scroll, bool keyPictures) {
    m_pDC = &painter;
    m_ptOrg = scroll;
    m_page = page;
    m_pPageKeys = &keys;
    m_bKeyPictures = keyPictures;
    OnDrawZALT(unsigned(from.x()), unsigned(from.y()), unsigned(corner.x()), unsigned(corner.y()));
    m_pPageKeys = nullptr;
    m_bKeyPictures = true;
    m_pDC = nullptr;
}

void CTreePainter::OnDrawZALT(unsigned x1, unsigned y1, unsigned x2, unsigned y2) {
    // Layout coordinates stay below MaxExtent, so they are exact as ints.
    QPoint from(int(x1), int(y1) + Margin);
    QPoint corner(int(x2), int(y2) + Margin);
    if (m_bVertical) {
        from = from.transposed();
        corner = corner.transposed();
    }
    from -= m_ptOrg;
    corner -= m_ptOrg;

    const unsigned keys = m_page.size;
    const int length = int(keys * (m_nNodeSize + 1) + 1);
    const QPoint frame = corner - QPoint(1, 1);
    drawKeys(corner, keys);
    drawFrame(frame, length);
    if (m_page.maxpos != 0) drawLink(from, frame, length);
}

void CTreePainter::drawKeys(QPoint corner, unsigned keys) {
    const int side = int(m_nNodeSize);
    // Boxes follow each other along the page, each one pixel longer than the key side, so that
    // neighbours share the column (or row) of their separation line.
    const QSize box = m_bVertical ? QSize(side, side + 1) : QSize(side + 1, side);
    const QPoint step = m_bVertical ? QPoint(0, side + 1) : QPoint(side + 1, 0);
    const QPoint first = m_bVertical ? corner - QPoint(0, 1) : corner - QPoint(1, 0);
    const bool sourceCopy =
        m_pDC->paintEngine() && m_pDC->paintEngine()->hasFeature(QPaintEngine::PorterDuff);
    for (unsigned i = 1; i <= keys; ++i) {
        auto* key = const_cast<CNod*>(m_pPageKeys ? m_pPageKeys->value(int(i) - 1)
                                                  : static_cast<const CNod*>((*m_pTree)[i]));
        if (!key) continue;
        m_rcNod = CRect(0, 0, side, side);
        const QImage* surface = key->DrawNod(&m_rcNod);
        const QPoint topLeft = first + step * int(i - 1);
        key->m_xBox = topLeft.x() + m_ptOrg.x();
        key->m_yBox = topLeft.y() + m_ptOrg.y();
        if (m_pBoxRecord) m_pBoxRecord->insert(key, QPoint(key->m_xBox, key->m_yBox));
        if (surface && m_bKeyPictures) {
            // The picture is cut out first: not every paint engine honours a source rectangle
            // (the SVG generator draws the whole image).
            const QImage picture = surface->copy(m_rcNod.ToQRect());
            if (sourceCopy) m_pDC->setCompositionMode(QPainter::CompositionMode_Source);
            m_pDC->drawImage(QRect(topLeft, box), picture);
            if (sourceCopy) m_pDC->setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        if (m_bSepLine && i >= 2 && m_bKeyPictures) {
            const QPoint end = m_bVertical ? topLeft + QPoint(side, 0) : topLeft + QPoint(0, side);
            m_pDC->drawLine(topLeft, end);
        }
    }
}

void CTreePainter::drawFrame(QPoint frame, int length) {
    const int thickness = int(m_nNodeSize) + 2;
    const int w = m_bVertical ? thickness : length;
    const int h = m_bVertical ? length : thickness;
    if (!m_bEllipse) {
        // A one-pixel outline of w x h pixels, as four lines. Each is drawn towards growing
        // coordinates, the direction in which its end point is the one left out, and unlike a
        // drawn rectangle the lines keep every pixel in place when the window's edge cuts them.
        const int x = frame.x();
        const int y = frame.y();
        m_pDC->drawLine(x, y, x + w, y);
        m_pDC->drawLine(x, y + h - 1, x + w, y + h - 1);
        m_pDC->drawLine(x, y, x, y + h);
        m_pDC->drawLine(x + w - 1, y, x + w - 1, y + h);
        return;
    }
    // The frame takes P percent of the ellipse's box in each direction, centred on it.
    const unsigned percent = std::clamp(m_nEllipse, 1u, 100u);
    const int ex = int((100 - percent) * unsigned(w) / percent);
    const int ey = int((100 - percent) * unsigned(h) / percent);
    m_pDC->drawEllipse(frame.x() - ex / 2, frame.y() - ey / 2, w + 2 * (ex / 2) - 1,
                       h + 2 * (ey / 2) - 1);
}

void CTreePainter::drawLink(QPoint from, QPoint frame, int length) {
    unsigned offset = 0;
    switch (m_nLink) {
    case linkLeft:
        offset = 0;
        break;
    case linkRight:
        offset = unsigned(length);
        break;
    case linkCenter:
        offset = unsigned(length) / 2;
        break;
    default: // natural: the first child hangs at its frame's start, the last at its end
        offset = m_page.pos * unsigned(length) / m_page.maxpos;
        break;
    }
    const QPoint to = m_bVertical ? frame + QPoint(0, int(offset)) : frame + QPoint(int(offset), 0);
    m_pDC->drawLine(from, to);
}
