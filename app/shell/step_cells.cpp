// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/step_cells.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "heapmap/heap_map_dock.h"
#include "playback/steps_panel.h"

#include <QCoreApplication>
#include <QStringList>

namespace shell {

namespace {

// The Steps panel's frames are turned into highlighted cells and a status text on the Heap map. A
// frameShown signal leads to the document's page heap and the film's cell changes for that step;
// the cell numbers go to the map, and StepCellWords makes the sentences from the same changes.
// Nothing is stored between frames, so each signal replaces or clears what the map was told
// before.
QString tr(const char* text) {
    return QCoreApplication::translate("StepCells", text);
}

QStringList cellList(const std::vector<playback::OperationFilm::CellChange>& cells, bool taken) {
    QStringList numbers;
    for (const auto& change : cells)
        if (change.taken == taken) numbers << QString::number(change.cell);
    return numbers;
}

} // namespace

QString StepCellWords(int step, const std::vector<playback::OperationFilm::CellChange>& cells) {
    const QStringList taken = cellList(cells, true);
    const QStringList given = cellList(cells, false);
    const QString comma = QStringLiteral(", ");
    QStringList words;
    // One cell and several have whole sentences of their own, so that a translation can inflect
    // each freely. Cells 40 and 41 are joined as "40, 41".
    if (taken.size() == 1)
        words << tr("Step %1 took cell %2 from the free list.").arg(step).arg(taken.front());
    else if (!taken.isEmpty())
        words << tr("Step %1 took cells %2 from the free list.").arg(step).arg(taken.join(comma));
    if (given.size() == 1)
        words << tr("Step %1 gave cell %2 back to the free list.").arg(step).arg(given.front());
    else if (!given.isEmpty())
        words << tr("Step %1 gave cells %2 back to the free list.").arg(step).arg(given.join(comma));
    // A step that both took and gave cells yields two sentences with a space between; one that did
    // neither yields an empty string.
    return words.join(QLatin1Char(' '));
}

void FollowStepCells(playback::StepsPanel& steps, heapmap::HeapMapDock& map) {
    // The map is the connection's context object: Qt drops the connection when the map is
    // destroyed, so the captured reference is not used after that.
    QObject::connect(&steps, &playback::StepsPanel::frameShown, &map,
                     [&map](const CDocument* doc, const playback::OperationFilm* film, int frame) {
                         const auto* tree = doc ? static_cast<const CKorvelDoc*>(doc)->m_pTree
                                                : nullptr;
                         const HeapPag* heap = tree ? tree->PageHeap() : nullptr;
                         // Frame 0 stands before the first step. The call with a null heap clears
                         // the rings of the frame shown earlier.
                         if (!heap || !film || frame <= 0) {
                             map.HighlightCells(nullptr, {});
                             return;
                         }
                         // Frames count steps from 1 and the film from 0: frame 3 asks for
                         // CellsOfStep(2), while the words say "Step 3".
                         const auto changes = film->CellsOfStep(frame - 1);
                         std::vector<unsigned> cells;
                         for (const auto& change : changes)
                             cells.push_back(change.cell);
                         map.HighlightCells(heap, std::move(cells), StepCellWords(frame, changes));
                     });
}

} // namespace shell
