// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress of Export Picture in the window: a picture writer's steps shown in a progress
// dialog, with events processed between two steps so that the windows repaint and Cancel is
// seen. The writing stays on the GUI thread: the engine's layout is process-wide and the painter
// is not shared, so no other thread may paint or lay out.
#pragma once

#include "view/picture_writer.h"

class QProgressDialog;

namespace view {

// Shows each step on `dialog` (its range becomes 0..total), processes the pending events and
// goes on while the dialog was not cancelled. `dialog` must outlive the writing.
PictureProgress ProgressOn(QProgressDialog& dialog);

} // namespace view
