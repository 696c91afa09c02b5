#include "heapmap/heap_text.h"

#include "nodes/key_text.h"
#include "nodes/nod.h"

namespace heapmap {

namespace {

QString ownerName(const HeapSnapshot& heap, int owner) {
    return owner >= 0 && std::size_t(owner) < heap.owners.size() ? heap.owners[owner].name
                                                                   : QString();
}

// "1 key cell", "3 key cells".
QString counted(unsigned n, const char* thing) {
    return QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(thing)).arg(n == 1 ? "" : "s");
}

QString keyText(const tagHeapCellZALT& cell, bool withKeys) {
    const auto* key = withKeys ? dynamic_cast<const CNod*>(cell.key) : nullptr;
    const QString text = key ? nodes::FormatKey(*key) : QString();
    return text.isEmpty() ? QStringLiteral("a key") : QStringLiteral("key ") + text;
}

QString childText(unsigned child, const char* what) {
    return child == 0 ? QStringLiteral("%1: none (a leaf)").arg(QLatin1String(what))
                      : QStringLiteral("%1: page %2").arg(QLatin1String(what)).arg(child);
}

QString nextText(unsigned next, const char* last) {
    return next == 0 ? QStringLiteral("next: none (%1)").arg(QLatin1String(last))
                     : QStringLiteral("next: cell %1").arg(next);
}

QString headerText(const HeapSnapshot& heap, const tagHeapCellZALT& cell) {
    return QStringLiteral("header of page %1 of %2, %3; %4; %5")
        .arg(cell.page)
        .arg(ownerName(heap, cell.owner))
        .arg(counted(cell.size, "key"))
        .arg(childText(cell.child, "leftmost child"), nextText(cell.next, "an empty page"));
}

QString keyCellText(const HeapSnapshot& heap, const tagHeapCellZALT& cell, bool withKeys) {
    const unsigned size = heap.look.cells[cell.page].size;
    return QStringLiteral("%1 of page %2 of %3 (key %4 of %5); %6; %7")
        .arg(keyText(cell, withKeys))
        .arg(cell.page)
        .arg(ownerName(heap, cell.owner))
        .arg(cell.place)
        .arg(size)
        .arg(childText(cell.child, "child right of it"), nextText(cell.next, "the page's last key"));
}

} // namespace

QStringList FigureLines(const tagHeapLookZALT& look) {
    return {QStringLiteral("capacity: %1").arg(look.capacity),
            QStringLiteral("free: %1").arg(look.count[cellFree]),
            QStringLiteral("headers: %1").arg(look.count[cellHeader]),
            QStringLiteral("keycells: %1").arg(look.count[cellKey])};
}

QStringList ChainLines(const PageChains& chains) {
    QStringList lines;
    for (const std::vector<std::uint32_t>& chain : chains) {
        QStringList cells;
        for (std::uint32_t c : chain)
            cells.append(QString::number(c));
        lines.append(QStringLiteral("page %1: %2").arg(chain.front()).arg(cells.join(u' ')));
    }
    return lines;
}

QString HeapName(const HeapSnapshot& heap) {
    const QString name = QStringLiteral("Heap %1").arg(heap.index + 1);
    return heap.current ? name + QStringLiteral(" (current)") : name;
}

QString FiguresSentence(const HeapSnapshot& heap) {
    const tagHeapLookZALT& look = heap.look;
    QString text = QStringLiteral("%1 cells: %2 free, %3, %4")
                       .arg(look.capacity)
                       .arg(look.count[cellFree])
                       .arg(counted(look.count[cellHeader], "page header"),
                            counted(look.count[cellKey], "key cell"));
    if (look.count[cellTaken] > 0)
        text += QStringLiteral(", %1 of trees not open").arg(look.count[cellTaken]);
    return text;
}

QString OwnerLine(const HeapOwner& owner) {
    return QStringLiteral("%1: %2, %3")
        .arg(owner.name, counted(owner.pages, "page"), counted(owner.keys, "key"));
}

QString CellText(const HeapSnapshot& heap, unsigned cell, bool withKeys) {
    if (cell >= heap.look.cells.size()) return QString();
    const tagHeapCellZALT& c = heap.look.cells[cell];
    QString what;
    switch (c.role) {
    case cellReserved:
        what = QStringLiteral("never handed out (cell 0 stands for no cell)");
        break;
    case cellFree:
        what = QStringLiteral("free, place %1 on the free list; %2")
                   .arg(c.place)
                   .arg(nextText(c.next, "the last free cell"));
        break;
    case cellHeader:
        what = headerText(heap, c);
        break;
    case cellKey:
        what = keyCellText(heap, c, withKeys);
        break;
    default:
        what = QStringLiteral("taken by a tree that is not open; %1").arg(nextText(c.next, "the end"));
        break;
    }
    return QStringLiteral("Cell %1: %2").arg(cell).arg(what);
}

QString SnapshotText(const HeapSnapshot& heap) {
    QStringList lines{HeapName(heap)};
    lines += FigureLines(heap.look);
    for (const HeapOwner& owner : heap.owners) {
        lines.append(OwnerLine(owner));
        lines += ChainLines(owner.chains);
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace heapmap
