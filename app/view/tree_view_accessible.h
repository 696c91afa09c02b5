// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of a tree view: its name, "Tree", and as its description the page at
// the top of the picture in words (view/page_words.h), read afresh whenever a reader asks. The
// view announces each change of it (a walk, a command, a search) with NotifyTreeViewChanged.
#pragma once

#include <QtGlobal>

class CKorvelView;

namespace view_access {

inline constexpr const char* kTreeViewName = QT_TRANSLATE_NOOP("CKorvelView", "Tree");

// Makes Qt's accessibility ask us for the interface of every CKorvelView; once per process.
void InstallTreeViewAccessible();

// Tells the screen readers that the view's description changed.
void NotifyTreeViewChanged(CKorvelView* view);

// Whoever wants to hear every announcement, whether a reader listens or not (Qt passes the
// events on only while one does): a test. Null: none.
using Listener = void (*)(CKorvelView* view);
void SetListener(Listener listener);

} // namespace view_access
