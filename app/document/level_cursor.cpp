// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The level cursor's place, as a level and a page's place on it (korvel_tree.h).
#include "document/korvel_tree.h"

CKorvelTree::CursorPlace CKorvelTree::TakeCursorPlace() {
    CursorPlace place{CrtLevel(), 0};
    if (place.level != 0)
        while (PrevPage())
            ++place.page;
    return place;
}

void CKorvelTree::PutCursorPlace(const CursorPlace& place) {
    if (place.level == 0 || !RootLevel()) return;
    for (unsigned level = 1; level < place.level && NextLevel(); ++level) {
    }
    for (unsigned page = 0; page < place.page && NextPage(); ++page) {
    }
}
