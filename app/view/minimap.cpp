// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/minimap.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "platform/run_flags.h"
#include "view/tree_painter.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr double kMargin = 4;     // pixels around the map
constexpr double kMinBlock = 2.5; // narrower blocks merge into their level's band, pixels

} // namespace

Minimap::Minimap(QWidget* parent) : QWidget(parent) {
    setMinimumSize(80, 40);
    setAccessibleName(QCoreApplication::translate("Minimap", "Minimap"));
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setToolTip(QCoreApplication::translate(
        "Minimap", "The whole tree, a row per level; the outline marks the part the "
                   "window shows. Click a page to show it."));
}

void Minimap::SetDocument(CKorvelDoc* doc) {
    if (doc == m_doc) return;
    disconnect(m_update);
    m_doc = doc;
    if (doc) m_update = connect(doc, &CDocument::updateRequested, this, &Minimap::Refresh);
    Refresh();
}

void Minimap::Refresh() {
    if (RunOwnsTrees()) return;
    m_stale = !isVisible();
    m_map = m_doc && !m_stale ? MapPages(*m_doc->m_pTree) : PageMap{};
    layOutRows();
    update();
}

void Minimap::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_stale) Refresh();
}

// Each level's pages side by side, as wide as their keys plus one for the gap after each.
void Minimap::layOutRows() {
    const std::size_t n = m_map.pages.size();
    m_start.assign(n, 0);
    m_width.assign(n, 0);
    std::vector<double> total(m_map.levels + 1, 0);
    m_levelPages.assign(m_map.levels + 1, 0);
    for (const PageMapEntry& page : m_map.pages) {
        total[page.level] += page.keys + 1;
        ++m_levelPages[page.level];
    }
    std::vector<double> at(m_map.levels + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const PageMapEntry& page = m_map.pages[i];
        m_start[i] = at[page.level] / total[page.level];
        m_width[i] = page.keys / total[page.level];
        at[page.level] += page.keys + 1;
    }
}

QRectF Minimap::PageRect(std::size_t i, QSizeF size) const {
    if (i >= m_map.pages.size() || m_map.levels == 0) return {};
    const double width = size.width() - 2 * kMargin;
    const double row = (size.height() - 2 * kMargin) / m_map.levels;
    const unsigned level = m_map.pages[i].level;
    // A row holds a block two thirds of its height; the rest is the gap to the next level.
    return QRectF(kMargin + m_start[i] * width, kMargin + (level - 1) * row,
                  std::max(1.0, m_width[i] * width), std::max(1.0, row * 2 / 3));
}

void Minimap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintMap(painter, size());
    if (!hasFocus()) return;
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void Minimap::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void Minimap::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void Minimap::PaintMap(QPainter& painter, QSizeF size) const {
    if (m_map.pages.empty()) return;
    const double width = size.width() - 2 * kMargin;
    const QColor block(0xBB, 0xCC, 0xE4);
    painter.setPen(Qt::NoPen);
    for (unsigned level = 1; level <= m_map.levels; ++level) {
        // A crowded level is one band: its blocks would be thinner than a pixel or two.
        if (m_levelPages[level] * kMinBlock <= width) continue;
        for (std::size_t i = 0; i < m_map.pages.size(); ++i)
            if (m_map.pages[i].level == level) {
                const QRectF first = PageRect(i, size);
                painter.fillRect(QRectF(kMargin, first.top(), width, first.height()), block);
                break;
            }
    }
    painter.setPen(QPen(QColor(0x55, 0x66, 0x80), 0));
    painter.setBrush(block);
    for (std::size_t i = 0; i < m_map.pages.size(); ++i) {
        if (m_levelPages[m_map.pages[i].level] * kMinBlock > width) continue;
        painter.drawRect(PageRect(i, size));
    }
    if (m_map.current >= m_map.pages.size()) return;
    // The shown subtree: from the current page down, the span of its pages on each level.
    const std::size_t end = m_map.SubtreeEnd(m_map.current);
    std::vector<QRectF> span(m_map.levels + 1);
    for (std::size_t i = m_map.current; i < end; ++i)
        span[m_map.pages[i].level] |= PageRect(i, size);
    QPen outline(theme::PictureColours::FromPalette(palette()).topPage, 2);
    outline.setDashPattern({3, 2});
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& r : span)
        if (!r.isNull()) painter.drawRect(r.adjusted(-1.5, -1.5, 1.5, 1.5));
}

void Minimap::mousePressEvent(QMouseEvent* event) {
    if (!m_doc || RunOwnsTrees()) return;
    const QPointF at = event->position();
    for (std::size_t i = 0; i < m_map.pages.size(); ++i)
        if (PageRect(i, size()).adjusted(-1, -1, 1, 1).contains(at)) {
            const NodZALT* key = m_map.pages[i].first;
            ShowPageOf(*m_doc, key); // the map is read again through the update
            return;
        }
}
