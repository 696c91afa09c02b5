// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/tree_painter.h"

#include "document/korvel_tree.h"
#include "nodes/nod.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <algorithm>
#include <cmath>

unsigned TreePainter::Layout(CKorvelTree& tree, unsigned& width, unsigned& height,
                             unsigned extent) {
    const DisplaySettings& s = m_settings;
    unsigned w = extent;
    unsigned h = extent;
    // The key side is both the node width and the level height; keys are one pixel apart.
    const unsigned depth =
        tree.PreDraw(s.nNodeSize, s.nNodeSize, s.nPageGap, s.nLevelGap, w, h, 0, 1);
    m_layout = TreeLayout{};
    m_bDrawable = 0;
    if (depth == 0) return 0;

    m_layout.tree = &tree;
    m_layout.form = tree.Form();
    m_layout.settings = s;
    m_layout.depth = depth;
    m_layout.size =
        QSize(int(std::min(w, unsigned(INT32_MAX))), int(std::min(h, unsigned(INT32_MAX))));
    m_pTree = &tree;
    tree.SetComBuff(m_page);
    const int drawn = tree.Draw(*this);
    m_pTree = nullptr;
    if (!drawn || m_layout.IsEmpty()) {
        m_layout = TreeLayout{};
        return 0;
    }
    m_bDrawable = 1;
    width = w;
    height = h;
    return depth;
}

void TreePainter::ForgetLayout() {
    m_layout = TreeLayout{};
    m_bDrawable = 0;
}

void TreePainter::SetLayout(TreeLayout layout) {
    m_layout = std::move(layout);
    m_bDrawable = m_layout.IsEmpty() ? 0 : 1;
}

// With the margins, in the picture's orientation; no legend.
QSize TreePainter::treeSize(const TreeLayout& layout) {
    const QSize size(layout.size.width(), layout.size.height() + 2 * Margin);
    return layout.settings.bVertical ? size.transposed() : size;
}

QSize TreePainter::PictureSize(const TreeLayout& layout) {
    QSize picture = treeSize(layout);
    if (layout.HasLegend())
        picture = QSize(std::max(picture.width(), LegendWidth()), picture.height() + LegendHeight);
    return picture;
}

void TreePainter::OnDrawZALT(unsigned x1, unsigned y1, unsigned x2, unsigned y2) {
    LaidOutPage page;
    // Layout coordinates of a picture within an int's range are exact as ints.
    page.from = QPoint(int(x1), int(y1));
    page.corner = QPoint(int(x2), int(y2));
    page.info = m_page;
    page.first = m_layout.keys.size();
    page.leaf = m_pTree->PageIsLeaf() != 0; // the page Draw describes
    page.nextLeaf = m_pTree->PageHasNextLeaf() != 0;
    for (unsigned i = 1; i <= m_page.size; ++i)
        m_layout.keys.push_back(const_cast<CNod*>(static_cast<const CNod*>((*m_pTree)[i])));
    m_layout.pages.push_back(page);
}

void TreePainter::SelectDefaults(QPainter& painter) {
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap); // a line ends before its last point
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Keys outside the device draw nothing one could see; their boxes are still recorded.
QRectF TreePainter::visibleArea(const QPainter& painter) {
    const QRectF device = painter.device()
                              ? QRectF(0, 0, painter.device()->width(), painter.device()->height())
                              : QRectF();
    return painter.hasClipping() ? painter.clipBoundingRect()
                                 : painter.transform().inverted().mapRect(device);
}

void TreePainter::DrawTree(QPainter& painter, CKorvelTree* tree, CNod* node, QPoint scroll) {
    if (!tree || tree->IsVoid() || !m_bDrawable || !node || m_layout.IsEmpty()) return;
    if (m_layout.tree != tree) return;
    paintLayout(painter, scroll);
}

void TreePainter::DrawLayout(QPainter& painter, QPoint scroll) {
    if (m_layout.IsEmpty() || m_layout.tree) return;
    paintLayout(painter, scroll);
}

theme::PictureColours TreePainter::Colours() const {
    return m_colours ? *m_colours : theme::PictureColours::FromPalette(QGuiApplication::palette());
}

template <class Paint>
void TreePainter::paintWith(QPainter& painter, const DisplaySettings& settings, QPoint scroll,
                            Paint paint) {
    m_pDC = &painter;
    m_pSet = &settings;
    m_ptOrg = scroll;
    m_visible = visibleArea(painter);
    m_paint = Colours();
    painter.save();
    painter.setBrush(Qt::NoBrush); // frames and ellipses are outlines only
    QPen pen = painter.pen();
    pen.setColor(m_paint.ink);
    painter.setPen(pen);
    {
        const theme::PaintingWith keys(m_paint); // the keys paint in the same colours
        paint();
    }
    painter.restore();
    m_pDC = nullptr;
    m_pSet = nullptr;
}

void TreePainter::paintLayout(QPainter& painter, QPoint scroll) {
    paintWith(painter, m_layout.settings, scroll, [this] {
        for (const LaidOutPage& page : m_layout.pages)
            paintPage(page);
        if (m_layout.HasLegend()) {
            paintLeafChain();
            paintLegend();
        }
    });
}

void TreePainter::PaintPage(QPainter& painter, const tagPageInfo& page, QPoint from, QPoint corner,
                            const QList<const CNod*>& keys, QPoint scroll, bool keyPictures) {
    m_pPageKeys = &keys;
    m_bKeyPictures = keyPictures;
    paintWith(painter, m_settings, scroll, [&] { paintPage(LaidOutPage{from, corner, page, 0}); });
    m_pPageKeys = nullptr;
    m_bKeyPictures = true;
}

void TreePainter::paintPage(const LaidOutPage& page) {
    QPoint from = page.from + QPoint(0, Margin);
    QPoint corner = page.corner + QPoint(0, Margin);
    if (m_pSet->bVertical) {
        from = from.transposed();
        corner = corner.transposed();
    }
    from -= m_ptOrg;
    corner -= m_ptOrg;

    const int length = int(page.info.size * (m_pSet->nNodeSize + 1) + 1);
    const QPoint frame = corner - QPoint(1, 1);
    drawKeys(page);
    if (holdsSeparators(page)) {
        // A page of separators has a dashed frame: told apart from a leaf at any key size.
        m_pDC->save();
        QPen dashed = m_pDC->pen();
        dashed.setDashPattern({3, 2});
        m_pDC->setPen(dashed);
        drawFrame(frame, length);
        m_pDC->restore();
    } else {
        drawFrame(frame, length);
    }
    if (page.info.maxpos != 0) drawLink(page, from, frame, length);
    if (page.info.level == 1 && m_bMarkTopPage) markTopPage(frame, length);
}

const QColor& TreePainter::TopPageColour() {
    static const QColor blue = theme::PictureColours::Light().topPage;
    return blue;
}

const QColor& TreePainter::FoundColour() {
    static const QColor vermilion = theme::PictureColours::Light().found;
    return vermilion;
}

void TreePainter::markTopPage(QPoint frame, int length) {
    const int thickness = int(m_pSet->nNodeSize) + 2;
    const QSize size = m_pSet->bVertical ? QSize(thickness, length) : QSize(length, thickness);
    QPen pen(m_paint.topPage, 2);
    pen.setCosmetic(true);
    pen.setDashPattern({3, 2});
    m_pDC->save();
    m_pDC->setPen(pen);
    m_pDC->setBrush(Qt::NoBrush);
    // The 2-pixel line's middle runs 3 pixels outside the frame's outer edge minus a half.
    m_pDC->drawRect(QRectF(QPointF(frame) - QPointF(2.5, 2.5), QSizeF(size) + QSizeF(4, 4)));
    m_pDC->restore();
}

void TreePainter::markFound(const QRect& box) {
    const QRectF inside = QRectF(box).adjusted(2, 1, -1, -1);
    if (inside.width() < 4 || inside.height() < 4) return;
    m_pDC->save();
    QPen pen(m_paint.found, 2);
    pen.setJoinStyle(Qt::MiterJoin);
    m_pDC->setPen(pen);
    m_pDC->setBrush(Qt::NoBrush);
    m_pDC->drawRect(inside.adjusted(1, 1, -1, -1));
    // The notch: a triangle of ink in the top-right corner, a shape that needs no colour.
    const double n = std::min(inside.width(), inside.height()) / 3.0;
    const QPointF corner = inside.topRight();
    const QPointF notch[3] = {corner, corner - QPointF(n, 0), corner + QPointF(0, n)};
    m_pDC->setPen(Qt::NoPen);
    m_pDC->setBrush(m_paint.ink);
    m_pDC->drawPolygon(notch, 3);
    m_pDC->restore();
}

// Boxes follow each other along the page, each one pixel longer than the key side, so that
// neighbours share the column (or row) of their separation line.
QRect TreePainter::KeyBox(const DisplaySettings& settings, QPoint corner, unsigned i) {
    const bool vertical = settings.bVertical != 0;
    const int side = int(settings.nNodeSize);
    QPoint at = corner + QPoint(0, Margin);
    if (vertical) at = at.transposed();
    const QSize box = vertical ? QSize(side, side + 1) : QSize(side + 1, side);
    const QPoint step = vertical ? QPoint(0, side + 1) : QPoint(side + 1, 0);
    const QPoint first = vertical ? at - QPoint(0, 1) : at - QPoint(1, 0);
    return QRect(first + step * int(i - 1), box);
}

void TreePainter::drawKeys(const LaidOutPage& page) {
    const bool vertical = m_pSet->bVertical != 0;
    const bool separators = holdsSeparators(page);
    const int side = int(m_pSet->nNodeSize);
    for (unsigned i = 1; i <= page.info.size; ++i) {
        // PaintPage's keys, else the recorded layout's.
        CNod* key =
            m_pPageKeys ? const_cast<CNod*>(m_pPageKeys->value(int(i) - 1)) : m_layout.Key(page, i);
        if (!key) continue;
        const QRect where = KeyBox(*m_pSet, page.corner, i).translated(-m_ptOrg);
        const QPoint topLeft = where.topLeft();
        key->m_xBox = topLeft.x() + m_ptOrg.x();
        key->m_yBox = topLeft.y() + m_ptOrg.y();
        if (m_pBoxRecord) m_pBoxRecord->insert(key, QPoint(key->m_xBox, key->m_yBox));
        // The key draws itself at the box's real size on this painter, so it is as sharp as
        // the device: the screen at its pixel ratio, the printer, a vector file.
        if (!m_bKeyPictures || !m_visible.intersects(where)) continue; // nothing of it shows
        key->PaintNod(*m_pDC, QRectF(where));
        if (separators) markSeparator(where);
        if (m_pFound && *key == *m_pFound) markFound(where);
        if (m_pSet->bSepLine && i >= 2) {
            const QPoint end = vertical ? topLeft + QPoint(side, 0) : topLeft + QPoint(0, side);
            m_pDC->drawLine(topLeft, end);
        }
    }
}

void TreePainter::drawFrame(QPoint frame, int length) {
    const int thickness = int(m_pSet->nNodeSize) + 2;
    const int w = m_pSet->bVertical ? thickness : length;
    const int h = m_pSet->bVertical ? length : thickness;
    if (!m_pSet->bEllipse) {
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
    const unsigned percent = std::clamp(m_pSet->nEllipse, 1u, 100u);
    const int ex = int((100 - percent) * unsigned(w) / percent);
    const int ey = int((100 - percent) * unsigned(h) / percent);
    m_pDC->drawEllipse(frame.x() - ex / 2, frame.y() - ey / 2, w + 2 * (ex / 2) - 1,
                       h + 2 * (ey / 2) - 1);
}

void TreePainter::drawLink(const LaidOutPage& page, QPoint from, QPoint frame, int length) {
    unsigned offset = 0;
    switch (m_pSet->nLink) {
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
        offset = page.info.pos * unsigned(length) / page.info.maxpos;
        break;
    }
    const QPoint to =
        m_pSet->bVertical ? frame + QPoint(0, int(offset)) : frame + QPoint(int(offset), 0);
    m_pDC->drawLine(from, to);
}

// ---------------------------------------------------------------------------------------------
// A B+ tree: separators, the leaf chain and the legend

bool TreePainter::holdsSeparators(const LaidOutPage& page) const {
    if (m_pPageKeys) return m_nLeafLevel != 0 && page.info.level < m_nLeafLevel;
    return m_layout.HoldsSeparators(page);
}

// Seven tenths ink, three tenths paper: set back from the frames, yet above 3:1 on any paper
// (about 8:1 on white, 6:1 on the dark palette's).
QColor TreePainter::ChainColour() {
    const theme::PictureColours colours = theme::CurrentPictureColours();
    const auto mix = [](int ink, int paper) { return (7 * ink + 3 * paper + 5) / 10; };
    return QColor(mix(colours.ink.red(), colours.paper.red()),
                  mix(colours.ink.green(), colours.paper.green()),
                  mix(colours.ink.blue(), colours.paper.blue()));
}

// Lighter than a key: a copy, not a key of the tree. The wash leaves a key's text legible (dark
// grey on pale blue-grey); its page's dashed frame says the same without colour.
void TreePainter::markSeparator(const QRect& box) {
    m_pDC->fillRect(box, QColor(0xDD, 0xE7, 0xF2, 120)); // a pale blue-grey wash
}

QRect TreePainter::frameRect(const LaidOutPage& page) const {
    QPoint corner = page.corner + QPoint(0, Margin);
    if (m_pSet->bVertical) corner = corner.transposed();
    const int length = int(page.info.size * (m_pSet->nNodeSize + 1) + 1);
    const int thickness = int(m_pSet->nNodeSize) + 2;
    const QSize size = m_pSet->bVertical ? QSize(thickness, length) : QSize(length, thickness);
    return QRect(corner - m_ptOrg - QPoint(1, 1), size);
}

// The drawn leaves are a run of the chain: a subtree's leaves follow each other in it.
void TreePainter::paintLeafChain() {
    std::vector<const LaidOutPage*> leaves;
    for (const LaidOutPage& page : m_layout.pages)
        if (page.leaf) leaves.push_back(&page);
    if (leaves.empty()) return;
    const bool vertical = m_pSet->bVertical != 0;
    std::sort(leaves.begin(), leaves.end(), [vertical](const LaidOutPage* a, const LaidOutPage* b) {
        return vertical ? a->corner.y() < b->corner.y() : a->corner.x() < b->corner.x();
    });
    std::vector<QRect> frames;
    for (const LaidOutPage* leaf : leaves)
        frames.push_back(frameRect(*leaf));
    PaintChain(*m_pDC, *m_pSet, frames, leaves.back()->nextLeaf);
}

void TreePainter::PaintChain(QPainter& painter, const DisplaySettings& settings,
                             const std::vector<QRect>& leaves, bool lastHasNext) {
    const bool vertical = settings.bVertical != 0;
    // From the middle of one frame's far edge to the middle of the next one's near edge.
    const auto out = [vertical](const QRect& r) {
        return vertical ? QPointF(r.center().x() + 0.5, r.bottom() + 2.0)
                        : QPointF(r.right() + 2.0, r.center().y() + 0.5);
    };
    const auto in = [vertical](const QRect& r) {
        return vertical ? QPointF(r.center().x() + 0.5, r.top() - 1.0)
                        : QPointF(r.left() - 1.0, r.center().y() + 0.5);
    };
    painter.save();
    for (std::size_t i = 0; i + 1 < leaves.size(); ++i)
        paintArrow(painter, out(leaves[i]), in(leaves[i + 1]));
    if (lastHasNext && !leaves.empty()) {
        const QPointF from = out(leaves.back());
        const double gap = std::max(8.0, double(settings.nPageGap));
        paintArrow(painter, from, from + (vertical ? QPointF(0, gap) : QPointF(gap, 0)));
    }
    painter.restore();
}

void TreePainter::paintArrow(QPainter& painter, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    if (length < 2) return;
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    const double head = std::min(6.0, length * 0.6);
    QPen pen(ChainColour(), 1.5);
    pen.setCosmetic(true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen);
    painter.drawLine(from, to - unit * head * 0.5);
    const QPointF tip[3] = {to, to - unit * head + normal * head * 0.5,
                            to - unit * head - normal * head * 0.5};
    painter.setPen(Qt::NoPen);
    painter.setBrush(ChainColour());
    painter.drawPolygon(tip, 3);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

namespace {

// The legend's words, left to right, in the user's language where shown (korvel-cli render, with
// no catalogue, keeps them English).
const char* const kLegendKey = QT_TRANSLATE_NOOP("TreePainter", "key");
const char* const kLegendSeparator =
    QT_TRANSLATE_NOOP("TreePainter", "separator (a copy of a key)");
const char* const kLegendChain = QT_TRANSLATE_NOOP("TreePainter", "next leaf");

QString legendWord(const char* word) {
    return QCoreApplication::translate("TreePainter", word);
}
constexpr int kLegendBox = 18;  // sample key side, pixels
constexpr int kLegendPad = 8;   // before the first sample and after the last word
constexpr int kLegendSpace = 6; // from a sample to its word
constexpr int kLegendGap = 18;  // from a word to the next sample
constexpr int kLegendArrow = 24;

} // namespace

int TreePainter::LegendWidth() {
    const QFontMetrics metrics(QGuiApplication::font());
    int width = 2 * kLegendPad + 2 * kLegendBox + kLegendArrow + 3 * kLegendSpace + 2 * kLegendGap;
    for (const char* word : {kLegendKey, kLegendSeparator, kLegendChain})
        width += metrics.horizontalAdvance(legendWord(word));
    return width;
}

// Below the picture, in picture pixels: a key of the tree as it is painted in a leaf and as a
// separator, and a link of the chain, each with its word.
void TreePainter::paintLegend() {
    const int top = treeSize(m_layout).height() - m_ptOrg.y();
    const QRect strip(-m_ptOrg.x(), top, LegendWidth(), LegendHeight);
    if (!m_visible.intersects(QRectF(strip))) return;
    CNod* sample = m_layout.keys.empty() ? nullptr : m_layout.keys.front();
    const QFontMetrics metrics(QGuiApplication::font());
    const int middle = strip.center().y();
    int x = strip.left() + kLegendPad;
    const auto word = [&](const char* text) {
        x += kLegendSpace;
        m_pDC->setPen(m_paint.ink);
        const QString shown = legendWord(text);
        m_pDC->drawText(QPoint(x, middle + metrics.ascent() / 2 - 1), shown);
        x += metrics.horizontalAdvance(shown) + kLegendGap;
    };
    m_pDC->save();
    m_pDC->setFont(QGuiApplication::font());
    m_pDC->setRenderHint(QPainter::TextAntialiasing, true);
    for (const bool separator : {false, true}) {
        const QRect box(x, middle - kLegendBox / 2, kLegendBox + 1, kLegendBox);
        if (sample) sample->PaintNod(*m_pDC, QRectF(box));
        if (separator) markSeparator(box);
        QPen frame(m_paint.ink, 1);
        frame.setCosmetic(true);
        if (separator) frame.setDashPattern({3, 2});
        m_pDC->setPen(frame);
        m_pDC->setBrush(Qt::NoBrush);
        m_pDC->drawRect(box.adjusted(-1, -1, 0, 0));
        x += box.width();
        word(separator ? kLegendSeparator : kLegendKey);
    }
    paintArrow(*m_pDC, QPointF(x, middle + 0.5), QPointF(x + kLegendArrow, middle + 0.5));
    x += kLegendArrow;
    word(kLegendChain);
    m_pDC->restore();
}
