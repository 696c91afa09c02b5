// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The cursor store's steps: page identities that survive the relinking of cells, and the step
// records whose pages and keys are read from cell chains. Only runs while a receiver is set.
#include "curstore.h"
#include "heap.h"

namespace {

// Cell indices stay below 0x8000; new pages of a recorded operation are numbered from here.
constexpr std::uintptr_t FirstFresh = 0x10000;

} // namespace

std::uintptr_t CurPagImpl::PageId(tagTImplPag p) const {
    if (stepsOf == operations) {
        const auto found = renamed.find(static_cast<unsigned>(p.cur));
        if (found != renamed.end()) return found->second;
    }
    return p.cur;
}

// Along the chain: KeyAt would walk it from the header for every key.
void CurPagImpl::KeysOf(tagTImplPag p, std::vector<const NodZALT*>& out) const {
    for (unsigned k = heap->Next(static_cast<unsigned>(p.cur)); k != 0; k = heap->Next(k))
        out.push_back(heap->Node(k));
}

unsigned CurPagImpl::PlaceOf(tagTImplPag p, const NodZALT* key) const {
    unsigned place = 0;
    unsigned i = 1;
    for (unsigned k = heap->Next(static_cast<unsigned>(p.cur)); k != 0; k = heap->Next(k), ++i)
        if (heap->Node(k) == key) place = i;
    return place;
}

void CurPagImpl::ChildrenOf(tagTImplPag p, std::vector<tagTImplPag>& out) const {
    const unsigned a = static_cast<unsigned>(p.cur);
    if (heap->Page(a) == 0) return;
    for (unsigned k = a; k != 0; k = heap->Next(k))
        out.push_back(std::uintptr_t{heap->Page(k)});
}

void CurPagImpl::ownsteps() {
    if (stepsOf == operations) return;
    renamed.clear();
    stepsOf = operations;
    fresh = FirstFresh;
}

void CurPagImpl::rename(unsigned oldHeader, unsigned newHeader) {
    ownsteps();
    const std::uintptr_t id = PageId(std::uintptr_t{oldHeader});
    renamed.erase(oldHeader); // a key cell now; should it head a page again, it is renamed
    renamed[newHeader] = id;
}

void CurPagImpl::newpage(unsigned header) {
    ownsteps();
    renamed[header] = fresh++;
}

// Cell c and the cell after it lie in one chain; one of the two is a key cell (a header ends its
// chain only in a page without keys, which a tree holds only in the middle of a change), and its
// key leads from the root to the page, one page per level.
unsigned CurPagImpl::pageofcell(unsigned c) const {
    if (root.cur == 0 || c == 0) return 0;
    const unsigned cell = heap->Next(c) != 0 ? heap->Next(c) : c;
    const NodZALT& key = *heap->Node(cell);
    for (unsigned a = static_cast<unsigned>(root.cur); a != 0;) {
        unsigned down = a; // the cell whose child the key falls into
        for (unsigned k = heap->Next(a); k != 0; k = heap->Next(k)) {
            if (k == cell) return a;
            if (!(*heap->Node(k) < key)) break;
            down = k;
        }
        a = heap->Page(down);
    }
    return 0;
}

// The finger cell lies in some page's chain: its scan passes over that page's keys up to the
// cell's own, and looks at those after it.
void CurPagImpl::reportfingercell(int hit, bool byKey) {
    const unsigned cell = static_cast<unsigned>(fingerpage.cur);
    const unsigned page = cell == fingercell ? fingerhead : pageofcell(cell);
    unsigned passed = 0;
    if (page != 0)
        for (unsigned k = page; k != cell && k != 0; k = heap->Next(k))
            ++passed;
    reportfinger(hit, std::uintptr_t{page}, finger, passed);
    if (!hit) return;
    if (byKey)
        reportkey(stepFound, std::uintptr_t{0}, finger);
    else
        reportkey(stepFound, std::uintptr_t{page},
                  heap->Node(heap->Next(static_cast<unsigned>(scan.cur))));
}

void CurPagImpl::reportvisitcell(unsigned a) {
    const unsigned s = static_cast<unsigned>(scan.cur);
    unsigned pos = 0;
    for (unsigned k = a; k != s; k = heap->Next(k))
        ++pos;
    const unsigned after = heap->Next(s);
    reportvisit(std::uintptr_t{a}, pos, s == a ? nullptr : heap->Node(s),
                after == 0 ? nullptr : heap->Node(after));
}

void CurPagImpl::reportremovecell(unsigned a, unsigned before, const NodZALT* key) {
    unsigned pos = 1;
    for (unsigned k = a; k != before; k = heap->Next(k))
        ++pos;
    reportremove(std::uintptr_t{a}, pos, key);
}

// LeftBorrow(i): the key before the separator's right page R went up, the separator into R's
// front, and R got the lent key's cell as its header. RightBorrow(i): R's first key went up, the
// separator to the end of the page left of it, and R's first key cell became its header.
void CurPagImpl::reportborrowcell(int kind, unsigned i, unsigned oldR, unsigned parent) {
    const unsigned separator = heap->Next(i);
    const unsigned left = heap->Page(i);
    const unsigned right = heap->Page(separator);
    rename(oldR, right);
    const NodZALT* up = heap->Node(separator);
    if (kind == stepBorrowLeft)
        reportborrow(kind, std::uintptr_t{right}, std::uintptr_t{left}, std::uintptr_t{parent}, up,
                     heap->Node(heap->Next(right)));
    else
        reportborrow(kind, std::uintptr_t{left}, std::uintptr_t{right}, std::uintptr_t{parent}, up,
                     heap->Node(heap->LastNode(left)));
}

void CurPagImpl::reportsplitcell(unsigned left, unsigned right, unsigned parent, bool overflows) {
    newpage(right);
    reportsplit(std::uintptr_t{left}, std::uintptr_t{right}, std::uintptr_t{parent}, work);
    if (overflows) reportpage(stepOverflow, std::uintptr_t{parent}, 0);
}

// MergePages(i) turned the right page's header `gone` into the separator's key cell.
void CurPagImpl::reportmergecell(unsigned i, unsigned gone, unsigned parent) {
    const std::uintptr_t goneId = PageId(std::uintptr_t{gone});
    ownsteps();
    renamed.erase(gone);
    reportmerge(std::uintptr_t{heap->Page(i)}, goneId, std::uintptr_t{parent}, heap->Node(gone));
}

void CurPagImpl::reportnewroot(unsigned old, unsigned right) {
    newpage(right);
    newpage(static_cast<unsigned>(root.cur));
    reportsplit(std::uintptr_t{old}, std::uintptr_t{right}, root, work);
    reportpage(stepRootGrow, root, PageId(std::uintptr_t{old}));
}
