// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The level cursor: a current level (`crtlev`) and, on it, a current page, moved up, down, left
// and right through the level list (engine/levels.h).
//
// The moves are refused while a grep, walk or drawing runs: those scans move the cursor
// themselves and put it back. Every successful move clears the mark, whose layout no longer
// describes the subtree under the cursor.
#include "levels.h"
#include "pagimpl.h"

unsigned ZALT::CrtLevel() const {
    if (card == 0 || !oncursor()) return 0;
    return levels - crtlev->number + 1;
}

int ZALT::RootLevel() {
    if (card == 0 || bWalk || bGrep) return 0;
    crtlev = head->next;
    crtlev->parent = tagTImplPag{std::uintptr_t{0}};
    crtlev->pos = 0; // the root has no parent: report it as the only child of none
    crtlev->maxpos = 0;
    impl->depth = levels;
    bMarked = 0;
    return 1;
}

int ZALT::PrevLevel() {
    if (card == 0 || bWalk || bGrep || !oncursor()) return 0;
    if (crtlev->prev == head) return 0;
    // The record above still describes the parent of the old current page.
    crtlev = crtlev->prev;
    bMarked = 0;
    return 1;
}

int ZALT::NextLevel() {
    if (card == 0 || bWalk || bGrep || !oncursor()) return 0;
    if (crtlev->next == tail) return 0;
    downlevel(0);
    bMarked = 0;
    return 1;
}

int ZALT::PrevPage() {
    if (card == 0 || bWalk || bGrep || !oncursor()) return 0;
    if (!leftpage()) return 0;
    bMarked = 0;
    return 1;
}

int ZALT::NextPage() {
    if (card == 0 || bWalk || bGrep || !oncursor()) return 0;
    if (!rightpage()) return 0;
    bMarked = 0;
    return 1;
}

void ZALT::downlevel(int toLast) {
    const tagTImplPag p = impl->CurrentPage();
    const unsigned keys = impl->CurrentSize();
    crtlev = crtlev->next;
    crtlev->maxpos = keys;
    crtlev->pos = toLast ? keys : 0;
    crtlev->parent = p;
}

// The right neighbour of the current page on its level, possibly under the next parent: climb
// while the page is its parent's last child, step right, then come down along first children.
// The top record (the one after `head`) has a single page, so the climb never passes it; 0 with
// the cursor unchanged when the current page is the last of its level.
int ZALT::rightpage() {
    LevelRec* const top = head->next;
    LevelRec* r = crtlev;
    unsigned climbed = 0;
    while (r != top && r->pos == r->maxpos) {
        r = r->prev;
        ++climbed;
    }
    if (r == top) return 0;
    ++r->pos;
    crtlev = r;
    for (; climbed != 0; --climbed)
        downlevel(0);
    return 1;
}

// The mirror image of rightpage: climb while the page is its parent's first child, step left,
// then come down along last children.
int ZALT::leftpage() {
    LevelRec* const top = head->next;
    LevelRec* r = crtlev;
    unsigned climbed = 0;
    while (r != top && r->pos == 0) {
        r = r->prev;
        ++climbed;
    }
    if (r == top) return 0;
    --r->pos;
    crtlev = r;
    for (; climbed != 0; --climbed)
        downlevel(1);
    return 1;
}
