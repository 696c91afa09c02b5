// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heapmap/heap_text.h"

#include "nodes/key_text.h"
#include "nodes/nod.h"

#include <QCoreApplication>

namespace heapmap {

namespace {

// The Heap map's words in the user's language; korvel-cli heap, which installs no catalogue,
// prints them in English.
QString tr(const char* source) {
    // The context must be the one the QT_TRANSLATE_NOOP marks below use, or their texts are not
    // found in the catalogue and come out in English.
    return QCoreApplication::translate("heapmap", source);
}

// An `owner` that is negative or past the end of the owners gives an empty name instead of an
// index out of range.
QString ownerName(const HeapSnapshot& heap, int owner) {
    return owner >= 0 && std::size_t(owner) < heap.owners.size() ? heap.owners[owner].name
                                                                   : QString();
}

// "1 key cell", "3 key cells": `one` and `many` hold the count as %1.
QString counted(unsigned n, const char* one, const char* many) {
    // Zero takes the plural, as in "0 keys".
    return tr(n == 1 ? one : many).arg(n);
}

// Falls back to "a key" when keys may not be read, the cell has no key, the key is no CNod, or its
// text is empty.
QString keyText(const tagHeapCellZALT& cell, bool withKeys) {
    // `withKeys` is tested before the cast because dynamic_cast reads the key object itself, which
    // must not happen once the key may be gone.
    const auto* key = withKeys ? dynamic_cast<const CNod*>(cell.key) : nullptr;
    const QString text = key ? nodes::FormatKey(*key) : QString();
    return text.isEmpty() ? tr("a key") : tr("key ") + text;
}

// `what` and `last` are texts of the catalogue, marked where they are written.
QString childText(unsigned child, const char* what) {
    // Page numbers are header cells, and cell 0 is never handed out, so 0 can mean that there is
    // no child.
    return child == 0 ? tr("%1: none (a leaf)").arg(tr(what))
                      : tr("%1: page %2").arg(tr(what)).arg(child);
}

// `last` says what the end of the chain means for this kind of cell; a `next` of 9 gives "next:
// cell 9" and leaves `last` unused.
QString nextText(unsigned next, const char* last) {
    return next == 0 ? tr("next: none (%1)").arg(tr(last)) : tr("next: cell %1").arg(next);
}

// A header's `size` is its page's key count and its `child` the leftmost child. Its `next` is the
// page's first key cell, so 0 there means a page without keys.
QString headerText(const HeapSnapshot& heap, const tagHeapCellZALT& cell) {
    return tr("header of page %1 of %2, %3; %4; %5")
        .arg(cell.page)
        .arg(ownerName(heap, cell.owner))
        .arg(counted(cell.size, QT_TRANSLATE_NOOP("heapmap", "%1 key"),
                     QT_TRANSLATE_NOOP("heapmap", "%1 keys")))
        .arg(childText(cell.child, QT_TRANSLATE_NOOP("heapmap", "leftmost child")),
             nextText(cell.next, QT_TRANSLATE_NOOP("heapmap", "an empty page")));
}

QString keyCellText(const HeapSnapshot& heap, const tagHeapCellZALT& cell, bool withKeys) {
    // `page` is the index of the page's header cell, and the key count is read from that header.
    // The cell must therefore belong to a page of this look.
    const unsigned size = heap.look.cells[cell.page].size;
    return tr("%1 of page %2 of %3 (key %4 of %5); %6; %7")
        .arg(keyText(cell, withKeys))
        .arg(cell.page)
        .arg(ownerName(heap, cell.owner))
        .arg(cell.place)
        .arg(size)
        .arg(childText(cell.child, QT_TRANSLATE_NOOP("heapmap", "child right of it")),
             nextText(cell.next, QT_TRANSLATE_NOOP("heapmap", "the page's last key")));
}

} // namespace

QStringList FigureLines(const tagHeapLookZALT& look) {
    // Reserved and taken cells get no line, so the three counts need not add up to the capacity:
    // 5449 + 3 + 8 is 5460 of 5461.
    return {tr("capacity: %1").arg(look.capacity), tr("free: %1").arg(look.count[cellFree]),
            tr("headers: %1").arg(look.count[cellHeader]),
            tr("keycells: %1").arg(look.count[cellKey])};
}

QStringList ChainLines(const PageChains& chains) {
    QStringList lines;
    for (const std::vector<std::uint32_t>& chain : chains) {
        QStringList cells;
        for (std::uint32_t c : chain)
            cells.append(QString::number(c));
        // The front of a chain is its header cell, which names the page, so no chain may be empty.
        lines.append(tr("page %1: %2").arg(chain.front()).arg(cells.join(u' ')));
    }
    return lines;
}

QString HeapName(const HeapSnapshot& heap) {
    // The table counts from 0, the names from 1: entry 0 is "Heap 1".
    const QString name = tr("Heap %1").arg(heap.index + 1);
    return heap.current ? name + tr(" (current)") : name;
}

QString FiguresSentence(const HeapSnapshot& heap) {
    const tagHeapLookZALT& look = heap.look;
    QString text =
        tr("%1 cells: %2 free, %3, %4")
            .arg(look.capacity)
            .arg(look.count[cellFree])
            .arg(counted(look.count[cellHeader], QT_TRANSLATE_NOOP("heapmap", "%1 page header"),
                         QT_TRANSLATE_NOOP("heapmap", "%1 page headers")),
                 counted(look.count[cellKey], QT_TRANSLATE_NOOP("heapmap", "%1 key cell"),
                         QT_TRANSLATE_NOOP("heapmap", "%1 key cells")));
    // Cells of trees that are not open are mentioned only when there are some.
    if (look.count[cellTaken] > 0) text += tr(", %1 of trees not open").arg(look.count[cellTaken]);
    return text;
}

QString OwnerLine(const HeapOwner& owner) {
    // The three texts go in with one call, so a title that itself holds "%2" is not taken for a
    // marker.
    return QStringLiteral("%1: %2, %3")
        .arg(owner.name,
             counted(owner.pages, QT_TRANSLATE_NOOP("heapmap", "%1 page"),
                     QT_TRANSLATE_NOOP("heapmap", "%1 pages")),
             counted(owner.keys, QT_TRANSLATE_NOOP("heapmap", "%1 key"),
                     QT_TRANSLATE_NOOP("heapmap", "%1 keys")));
}

QString CellText(const HeapSnapshot& heap, unsigned cell, bool withKeys) {
    // Also covers a look without cells: every cell number then gives an empty text.
    if (cell >= heap.look.cells.size()) return QString();
    const tagHeapCellZALT& c = heap.look.cells[cell];
    QString what;
    // The role decides what the other fields mean: `place` is a position on the free list for a
    // free cell, but the key's position in its page for a key cell.
    switch (c.role) {
    case cellReserved:
        what = tr("never handed out (cell 0 stands for no cell)");
        break;
    case cellFree:
        what = tr("free, place %1 on the free list; %2")
                   .arg(c.place)
                   .arg(nextText(c.next, QT_TRANSLATE_NOOP("heapmap", "the last free cell")));
        break;
    case cellHeader:
        what = headerText(heap, c);
        break;
    case cellKey:
        what = keyCellText(heap, c, withKeys);
        break;
    // Cells in use by no owner of the snapshot come here; only their link to the next cell is
    // told.
    default:
        what = tr("taken by a tree that is not open; %1")
                   .arg(nextText(c.next, QT_TRANSLATE_NOOP("heapmap", "the end")));
        break;
    }
    // `what` goes in last, so a percent sign in a key's text or a title is not replaced by the
    // cell number.
    return tr("Cell %1: %2").arg(cell).arg(what);
}

QString SnapshotText(const HeapSnapshot& heap) {
    QStringList lines{HeapName(heap)};
    lines += FigureLines(heap.look);
    for (const HeapOwner& owner : heap.owners) {
        lines.append(OwnerLine(owner));
        lines += ChainLines(owner.chains);
    }
    // join puts line ends only between the lines; the one added closes the last line.
    return lines.join(u'\n') + u'\n';
}

} // namespace heapmap
