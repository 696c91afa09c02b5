// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The tree object: construction, settling, copying, the guarded modifications and queries, locking,
// counters, and the level list the page stores grow and shrink (levels.h draws it).
#include "curstore.h"
#include "formstore.h"
#include "levels.h"

#include <new>

// --- construction ------------------------------------------------------------------------------

ZALT::ZALT() {
    init();
}

ZALT::ZALT(unsigned ord_, int type_) {
    init();
    SettleToBe(ord_, type_);
}

ZALT::ZALT(const ZALT& src) : UserZALT(src) {
    init();
    Assign(src);
}

// A tree that refuses Void (locked, or inside one of its own scans) releases nothing: keys, pages,
// page store and level records stay allocated.
ZALT::~ZALT() {
    if (!Void()) return;
    delete impl;
    impl = nullptr;
    if (head == nullptr) return;
    freelist();
    while (spare != nullptr) {
        LevelRec* rec = spare;
        spare = rec->next;
        delete rec;
    }
    delete head;
    delete tail;
}

// Without memory for the two sentinels the tree stays unsettled for good: SettleToBe and Assign
// refuse it.
void ZALT::init() {
    bNodeTrav = bPageTrav = bMarked = bGrep = bWalk = bBusy = bLocked = 0;
    combuff = nullptr;
    card = pages = levels = 0;
    bSettled = 0;
    tail = new (std::nothrow) LevelRec;
    head = new (std::nothrow) LevelRec;
    if (head == nullptr || tail == nullptr) {
        delete head;
        delete tail;
        head = tail = crtlev = nullptr;
        return;
    }
    head->next = tail;
    tail->prev = head;
    crtlev = tail;
}

int ZALT::SettleToBe(unsigned ord_, int type_) {
    if (bSettled || head == nullptr) return 0;
    if (ord_ == 0 || ord_ > MaxOrder) return 0;
    ord = ord_;
    type = type_;
    PagImpl* store = nullptr;
    if (type != 0) {
        store = new (std::nothrow) PtrPagImpl(this);
    } else {
        auto* cursors = new (std::nothrow) CurPagImpl(this);
        if (cursors != nullptr && !cursors->ok()) { // no current heap
            delete cursors;
            cursors = nullptr;
        }
        store = cursors;
    }
    if (store == nullptr) return 0;
    impl = store;
    bSettled = 1;
    return 1;
}

ZALT& ZALT::operator=(const ZALT& src) {
    Assign(src);
    return *this;
}

// The copy is made before this tree's old store goes: a failure then leaves this tree empty, and
// settled (with the source's order and type) whenever a store could be created at all.
int ZALT::Assign(const ZALT& src) {
    if (&src == this) return 1;
    if (!src.bSettled || head == nullptr) return 0;
    if (!Void()) return 0;

    PagImpl* copy = nullptr;
    bool whole = false;
    if (src.type != 0) {
        auto* pointers =
            CopyPointerStore(this, static_cast<const PtrPagImpl&>(*src.impl), src.form);
        if (pointers != nullptr) whole = pointers->ok();
        copy = pointers;
    } else {
        auto* cursors =
            new (std::nothrow) CurPagImpl(this, static_cast<const CurPagImpl&>(*src.impl));
        if (cursors != nullptr && cursors->heap == nullptr) { // no current heap
            delete cursors;
            cursors = nullptr;
        }
        if (cursors != nullptr) whole = cursors->ok();
        copy = cursors;
    }
    if (copy == nullptr) return 0;

    delete impl;
    impl = copy;
    bSettled = 1;
    type = src.type;
    ord = src.ord;
    form = src.form;
    if (!whole) return 0; // Void left card, pages and levels 0

    card = src.card;
    pages = src.pages - src.levels; // initlist adds one page per level
    levels = 0;
    if (!reservelevels(src.levels)) {
        impl->FreeAll();
        card = pages = 0;
        return 0;
    }
    initlist(impl->root);
    impl->status = src.impl->status; // the hit rate is not copied: it starts at 1.0
    return 1;
}

// --- modifications -----------------------------------------------------------------------------

int ZALT::Insert(NodZALT* key) {
    if (impl != nullptr) impl->insertequal = 0;
    if (bBusy || bStepping || !bSettled || key == nullptr) return 0;
    const int inserted = impl->Insert(key);
    impl->insertequal = !inserted && impl->result;
    if (inserted) forgetcursor();
    return inserted;
}

int ZALT::InsertFoundEqual() const {
    return impl != nullptr && impl->insertequal;
}

int ZALT::Insert(NodZALT& key) {
    return Insert(&key);
}
int ZALT::operator+=(NodZALT& key) {
    return Insert(&key);
}
int ZALT::operator+=(NodZALT* key) {
    return Insert(key);
}

int ZALT::Extract(NodZALT* key) {
    if (bBusy || bStepping || !bSettled || key == nullptr) return 0;
    const int extracted = impl->Extract(key);
    if (extracted) forgetcursor();
    return extracted;
}

int ZALT::Extract(NodZALT& key) {
    return Extract(&key);
}
int ZALT::operator-=(NodZALT& key) {
    return Extract(&key);
}
int ZALT::operator-=(NodZALT* key) {
    return Extract(key);
}

// The counters and the hit rate survive.
int ZALT::Void() {
    if (bBusy || bStepping) return 0;
    if (!bSettled) return 1;
    impl->FreeAll();
    levels = pages = card = 0;
    freelist();
    forgetcursor();
    return 1;
}

// A modification may have released the pages the level cursor, the current page and the mark
// name, so all three are dropped: the level cursor rests on the tail sentinel (level moves, grep,
// walk and drawing are refused until RootLevel) and operator[](unsigned) gives null until a grep,
// walk, drawing or Locate selects a page again.
void ZALT::forgetcursor() {
    ++changestamp; // the one place every change passes
    bMarked = 0;
    crtlev = tail;
    impl->crtpage = tagTImplPag{std::uintptr_t{0}};
}

int ZALT::operator~() {
    return Void();
}

// --- queries -----------------------------------------------------------------------------------

int ZALT::Search(NodZALT* key) const {
    if (!bSettled || bStepping || key == nullptr) return 0;
    return impl->Search(key);
}

int ZALT::Search(NodZALT& key) const {
    return Search(&key);
}
int ZALT::operator[](NodZALT& key) const {
    return Search(&key);
}
int ZALT::operator[](NodZALT* key) const {
    return Search(key);
}

const NodZALT* ZALT::Max() const {
    return bSettled ? impl->Max() : nullptr;
}
const NodZALT* ZALT::operator+() const {
    return Max();
}
const NodZALT* ZALT::Min() const {
    return bSettled ? impl->Min() : nullptr;
}
const NodZALT* ZALT::operator-() const {
    return Min();
}

const NodZALT* ZALT::operator[](unsigned i) const {
    if (card == 0) return nullptr;
    return impl->NodeAt(i);
}

int ZALT::IsVoid() const {
    return card == 0;
}
int ZALT::operator!() const {
    return IsVoid();
}

// --- locking -----------------------------------------------------------------------------------

int ZALT::Lock() {
    if (bLocked) return 0;
    savedBusy = bBusy;
    bLocked = 1;
    bBusy = 1;
    return 1;
}

int ZALT::Unlock() {
    if (!bLocked) return 0;
    bLocked = 0;
    bBusy = savedBusy;
    return 1;
}

// --- counters ----------------------------------------------------------------------------------

double ZALT::CacheHitRate() const {
    return bSettled ? impl->hitrate : -1.0;
}

// Pointers: keys per (ord + 2) slots per page, in percent. Cursors: the share of the tree's heap
// cells that hold keys (each page also takes a header cell), in percent.
double ZALT::MemUsage() const {
    if (card == 0) return 0.0;
    const double keys = card;
    if (type != 0) return 100.0 * (keys / (static_cast<double>(ord) + 2.0) / pages);
    return 100.0 * keys / (keys + pages);
}

int ZALT::GetStatus(tagStatus* out) const {
    if (!bSettled || out == nullptr) return 0;
    *out = impl->status;
    return 1;
}

int ZALT::SetStatus(const tagStatus* in) {
    if (!bSettled || in == nullptr) return 0;
    impl->status = *in;
    return 1;
}

// --- level list --------------------------------------------------------------------------------

int ZALT::reservelevels(unsigned k) {
    unsigned ready = 0;
    for (LevelRec* rec = spare; rec != nullptr && ready < k; rec = rec->next)
        ++ready;
    for (; ready < k; ++ready) {
        LevelRec* rec = new (std::nothrow) LevelRec;
        if (rec == nullptr) return 0;
        rec->next = spare;
        spare = rec;
    }
    return 1;
}

// The new record goes right after the head: the newest level is the root level. The stores
// reserve the record before they change the tree.
void ZALT::incheight(tagTImplPag) {
    ++levels;
    ++pages;
    LevelRec* rec = spare;
    if (rec != nullptr)
        spare = rec->next;
    else
        rec = new (std::nothrow) LevelRec;
    if (rec == nullptr) return; // only without a reservation; the validator reports the list
    *rec = LevelRec{};
    rec->number = levels;
    rec->prev = head;
    rec->next = head->next;
    head->next->prev = rec;
    head->next = rec;
}

// Frees the root level's record. A level cursor resting on it moves to the tail sentinel, where
// freelist() leaves it too; RootLevel puts it back on a level.
void ZALT::decheight() {
    LevelRec* rec = head->next;
    if (rec != tail) {
        head->next = rec->next;
        rec->next->prev = head;
        if (crtlev == rec) crtlev = tail;
        delete rec;
    }
    --levels;
    --pages;
}

// One record per level of the subtree of p, created from the leaf level upwards.
void ZALT::initlist(tagTImplPag p) {
    if (p.cur == 0) return;
    initlist(impl->ChildOf(p));
    incheight(p);
}

void ZALT::freelist() {
    for (LevelRec* rec = head->next; rec != tail;) {
        LevelRec* following = rec->next;
        delete rec;
        rec = following;
    }
    head->next = tail;
    tail->prev = head;
    crtlev = tail;
}
