// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Grep, snake walk and Locate: scans of the subtree under the current page, level by level, each
// level in the direction opposite to the one above it (snake order), so that the last page of one
// level is the parent of the first page of the next and no level change needs a climb.
//
// While a scan runs, `head` is the record above the current level: rightpage and leftpage then
// treat the current level as the top, which confines them to the subtree under the current page.
// The scans put `head` and the cursor back before they return.
#include "levels.h"
#include "pagimpl.h"

namespace {

// Receivers standing in for the plain-function forms for the duration of one call.
class GrepFn final : public UserZALT {
public:
    explicit GrepFn(void* fn) : fn_(reinterpret_cast<ZaltGrepFn>(fn)) {}

protected:
    int OnGrepZALT(unsigned level, unsigned keys, unsigned pages) override {
        return fn_(level, keys, pages);
    }

private:
    ZaltGrepFn fn_;
};

class WalkFn final : public UserZALT {
public:
    explicit WalkFn(void* fn) : fn_(reinterpret_cast<ZaltWalkFn>(fn)) {}

protected:
    int OnWalkZALT() override { return fn_(); }

private:
    ZaltWalkFn fn_;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Grep

int ZALT::PreGrep() const {
    return bSettled && !bGrep && !bWalk && oncursor();
}

unsigned ZALT::GrepSubTree(void* fn) {
    if (fn == nullptr) return 0;
    GrepFn receiver(fn);
    return GrepSubTree(receiver);
}

// Counts the keys and pages of each level of the subtree under the current page and offers them
// to the receiver, which keeps the levels it accepts: they become the mark (root: the current
// page; depth: the levels accepted). When the receiver refuses the first level, an earlier mark
// stays in force and the result is the depth limit already in place.
unsigned ZALT::GrepSubTree(UserZALT& r) {
    if (!PreGrep() || card == 0) return 0;
    user = &r;
    const int outerBusy = bBusy;
    LevelRec* const realHead = head;
    LevelRec* const start = crtlev;
    bGrep = 1;
    bBusy = 1;
    const unsigned limitBefore = impl->depth;

    head = crtlev->prev;
    unsigned accepted = 0;
    int rightwards = 1;
    for (unsigned ordinal = 1;; ++ordinal) {
        unsigned pages = 0, keys = 0;
        do {
            impl->CurrentPage();
            ++pages;
            keys += impl->CurrentSize();
        } while (rightwards ? rightpage() : leftpage());
        crtlev->npages = pages;
        crtlev->nkeys = keys;
        if (user->OnGrepZALT(ordinal, keys, pages)) break;
        ++accepted;
        if (crtlev->next == tail) break; // the leaf level was accepted
        // From the last page scanned down to its child where the next level's scan starts.
        rightwards = !rightwards;
        downlevel(!rightwards);
    }
    head = realHead;
    crtlev = start;
    impl->CurrentPage();

    if (accepted > 0)
        bMarked = 1;
    else
        accepted = limitBefore;
    if (bMarked) impl->Mark(accepted);
    bGrep = 0;
    bBusy = outerBusy;
    return accepted;
}

// ---------------------------------------------------------------------------------------------
// Walk

// A walk reads the walked page through operator[], which inside a page traversal would give the
// traversal's page instead: so no walk starts from a page traversal's callback.
int ZALT::PreWalk() const {
    return card != 0 && !bWalk && !bGrep && !bPageTrav && combuff != nullptr && oncursor();
}

int ZALT::WalkOnSnake(void* fn) {
    if (fn == nullptr) return 0;
    WalkFn receiver(fn);
    return WalkOnSnake(receiver);
}

// Offers the pages of the subtree under the current page one by one, in snake order and no
// deeper than the depth limit, until the receiver stops at one. 1 when it stopped: the cursor
// then rests on that page and an existing mark moves there; 0 when the walk ran to its end, with
// the cursor where it was.
int ZALT::WalkOnSnake(UserZALT& r) {
    if (!PreWalk()) return 0;
    user = &r;
    const int outerBusy = bBusy;
    LevelRec* const realHead = head;
    LevelRec* const start = crtlev;
    const unsigned startMaxpos = crtlev->maxpos;
    bBusy = 1;
    bWalk = 1;
    head = crtlev->prev;
    crtlev->maxpos = 0; // the top page is reported without a parent

    const unsigned below = crtlev->number; // levels from the current one down to the leaves
    const unsigned depth = impl->depth < below ? impl->depth : below;
    unsigned stoppedAt = 0;
    int rightwards = 1;
    for (unsigned level = 1; level <= depth && stoppedAt == 0; ++level) {
        do {
            impl->CurrentPage();
            mapcombuff(level, crtlev->maxpos, crtlev->pos, impl->CurrentSize());
            if (user->OnWalkZALT()) {
                stoppedAt = level;
                break;
            }
        } while (rightwards ? rightpage() : leftpage());
        if (stoppedAt == 0 && level < depth) {
            rightwards = !rightwards;
            downlevel(!rightwards);
        }
    }

    start->maxpos = startMaxpos;
    head = realHead;
    if (stoppedAt == 0) crtlev = start;
    impl->CurrentPage();
    if (bMarked) impl->Mark(stoppedAt ? depth - stoppedAt + 1 : depth);
    bWalk = 0;
    combuff = nullptr; // the caller registers its buffer again before the next walk
    bBusy = outerBusy;
    return stoppedAt != 0;
}

// ---------------------------------------------------------------------------------------------
// Locate

// A walk with the tree as its own receiver, through a buffer of Locate's own: the caller's
// registered buffer is left as it was. Searches from the current level down, within the depth
// limit; on success the cursor rests on the page holding a key equal to `key`.
int ZALT::Locate(const NodZALT* key) {
    tagPageInfo* const callers = combuff;
    tagPageInfo own{};
    combuff = &own;
    if (key == nullptr || !PreWalk()) {
        combuff = callers;
        return 0;
    }
    locnod = key;
    const int found = WalkOnSnake(*this);
    locnod = nullptr;
    combuff = callers;
    return found;
}

// The walk callback of Locate: does the walked page hold the key sought? The sought key is the
// receiver of each comparison. A B+ tree's keys lie in its leaves: a separator is not the key.
int ZALT::OnWalkZALT() {
    if (locnod == nullptr || combuff == nullptr) return 0;
    if (form == formBPlus && crtlev->number != 1) return 0;
    for (unsigned i = combuff->size; i >= 1; --i) {
        const NodZALT* stored = (*this)[i];
        if (stored != nullptr && locnod->operator==(*stored)) return 1;
    }
    return 0;
}
