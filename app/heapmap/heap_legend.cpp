// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heapmap/heap_legend.h"

#include "heapmap/cell_style.h"
#include "heapmap/heap_text.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace heapmap {

namespace {

// Builds a two-column key to one heap snapshot, each entry being a small picture label beside a
// text label. Show() empties the layout and builds it again on each call: free cells and cell 0
// first, then an entry per owner, then the cells of trees not open and the links where these
// apply. Entries are placed by add() from the running count m_entries, so that count has to go
// back to zero whenever the layout is emptied.
constexpr int kSwatch = 13; // pixels, a swatch's side
constexpr int kColumns = 2; // entries side by side

// Draws one tile per style, left to right with 3 pixels between them. The width takes off the gap
// after the last tile: two styles give 2 * 16 - 3 = 29 pixels, the same as lineSwatch(), and one
// gives 13.
QPixmap swatch(std::initializer_list<int> styles) {
    QPixmap pixmap(int(styles.size()) * (kSwatch + 3) - 3, kSwatch);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    int x = 0;
    for (int style : styles) {
        painter.drawImage(x, 0, CellTile(style, kSwatch));
        x += kSwatch + 3;
    }
    return pixmap;
}

// A line across the swatch, with an arrowhead when `head`.
QPixmap lineSwatch(QColor colour, bool head) {
    QPixmap pixmap(2 * kSwatch + 3, kSwatch);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double y = kSwatch / 2.0;
    painter.setPen(QPen(colour, head ? 2 : 1));
    // With a head the line stops 5 pixels short of the width, at x = 24 of 29. That lies inside
    // the arrowhead, which runs from 22 to 28, so the thick pen does not blunt the tip.
    painter.drawLine(QPointF(1, y), QPointF(pixmap.width() - (head ? 5 : 1), y));
    if (head) {
        QPainterPath tip(QPointF(pixmap.width() - 1, y));
        tip.lineTo(pixmap.width() - 7, y - 4);
        tip.lineTo(pixmap.width() - 7, y + 4);
        tip.closeSubpath();
        painter.fillPath(tip, colour);
    }
    return pixmap;
}

} // namespace

HeapLegend::HeapLegend(QWidget* parent) : QWidget(parent), m_layout(new QGridLayout(this)) {
    m_layout->setContentsMargins(4, 2, 4, 2);
    m_layout->setHorizontalSpacing(6);
    m_layout->setVerticalSpacing(3);
}

void HeapLegend::Show(const HeapSnapshot* heap, bool links, unsigned chainPage) {
    // A layout item does not own its widget, so both are deleted, the widget first because it is
    // reached through the item. takeAt() returns null once the layout is empty, which ends the
    // loop.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_entries = 0;
    if (!heap) return;
    const tagHeapLookZALT& look = heap->look;
    add(swatch({kFreeStyle}),
        QCoreApplication::translate("heapmap", "Free: %1 cells").arg(look.count[cellFree]),
        QCoreApplication::translate("heapmap", "A hollow square: on the free list"));
    add(swatch({kReservedStyle}),
        QCoreApplication::translate("heapmap", "Cell 0: never handed out"),
        QCoreApplication::translate("heapmap", "A crossed square: index 0 means no cell"));
    addTrees(*heap);
    if (look.count[cellTaken] > 0)
        add(swatch({kTakenStyle}),
            QCoreApplication::translate("heapmap", "Trees not open: %1 cells")
                .arg(look.count[cellTaken]),
            QCoreApplication::translate(
                "heapmap", "A hatched grey square: taken by a tree no document shows"));
    if (links) addLinks(chainPage);
    // The text columns, 1 and 3, share the spare width; the swatch columns stay as narrow as their
    // pictures.
    for (int c = 0; c < kColumns; ++c)
        m_layout->setColumnStretch(2 * c + 1, 1);
}

void HeapLegend::addTrees(const HeapSnapshot& heap) {
    for (std::size_t i = 0; i < heap.owners.size(); ++i) {
        const HeapOwner& owner = heap.owners[i];
        // The owner's index in heap.owners picks the tile styles as well as the hue and pattern
        // words, so picture and tooltip agree only while both use the same index.
        const int o = int(i);
        add(swatch({HeaderStyle(o), KeyStyle(o)}), OwnerLine(owner),
            QCoreApplication::translate(
                "heapmap", "%1, %2 (%3): a dark square with a pale centre is a page header, "
                           "the others its key cells")
                .arg(owner.name, HueName(o), PatternName(o)));
    }
}

void HeapLegend::addLinks(unsigned chainPage) {
    add(lineSwatch(QColor(0x8A, 0x90, 0x9A), true),
        QCoreApplication::translate("heapmap", "Free list from its head"),
        QCoreApplication::translate(
            "heapmap", "The cells the next insertions take, in order, from the ringed head of "
                       "the free list; each free cell's place in it is in its description"));
    // Page 0 stands for no chain, so the entry is left out then.
    if (chainPage != 0)
        add(lineSwatch(QColor(0x1D, 0x33, 0x52), true),
            QCoreApplication::translate("heapmap", "Chain of page %1").arg(chainPage),
            QCoreApplication::translate(
                "heapmap", "From the page's header through its key cells; click a cell or press "
                           "Enter to choose another page"));
}

void HeapLegend::add(const QPixmap& picture, const QString& text, const QString& tip) {
    auto* swatchLabel = new QLabel(this);
    swatchLabel->setPixmap(picture);
    auto* textLabel = new QLabel(text, this);
    textLabel->setObjectName(QStringLiteral("legendEntry"));
    swatchLabel->setToolTip(tip);
    textLabel->setToolTip(tip);
    // Each entry takes two grid columns, so the fourth one (m_entries = 3) lands in row 1 with its
    // swatch in column 2 and its text in column 3.
    const int row = m_entries / kColumns;
    const int column = 2 * (m_entries % kColumns);
    m_layout->addWidget(swatchLabel, row, column);
    m_layout->addWidget(textLabel, row, column + 1);
    ++m_entries;
}

// Reads the words back from the labels themselves. The object name given in add() tells text
// labels from swatch labels, which are QLabels too, and the layout keeps its items in the order
// they were added.
QStringList HeapLegend::Entries() const {
    QStringList entries;
    for (int i = 0; i < m_layout->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(m_layout->itemAt(i)->widget());
            label && label->objectName() == u"legendEntry")
            entries.append(label->text());
    return entries;
}

} // namespace heapmap
