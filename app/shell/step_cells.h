// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Heap map follows the Steps panel: while a frame of a cursor tree's film is shown, the cells
// its step took from the free list or gave back to it are ringed, and the map's status line says
// which (a film of a pointer tree, or the frame before the first step, rings none).
#pragma once

#include "playback/operation_film.h"

#include <QString>

#include <vector>

namespace heapmap {
class HeapMapDock;
}
namespace playback {
class StepsPanel;
}

namespace shell {

// "Step 3 took cell 812 from the free list.", "Step 5 gave cells 40, 41 back to the free list.";
// empty for none.
QString StepCellWords(int step, const std::vector<playback::OperationFilm::CellChange>& cells);

// From now on every frame `steps` shows rings its step's cells in `map`.
void FollowStepCells(playback::StepsPanel& steps, heapmap::HeapMapDock& map);

} // namespace shell
