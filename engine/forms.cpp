// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The tree's forms: settling with one, what it reads back, the rules each form's pages follow,
// and the pointer store each form is kept in (formstore.h).
#include "formstore.h"

#include <new>

// For ord 3 the min-degree form gives 2..5 keys a page and the other two forms give 3..6; the
// lower bound does not apply to the root.
FormRules RulesOf(int form, unsigned ord) {
    if (form == formMinDegree) return FormRules{ord - 1, 2 * ord - 1, false};
    return FormRules{ord, 2 * ord, form == formBPlus};
}

PtrPagImpl* NewPointerStore(ZALT* owner, int form) {
    if (form == formMinDegree) return new (std::nothrow) DegPagImpl(owner);
    if (form == formBPlus) return new (std::nothrow) PlusPagImpl(owner);
    return new (std::nothrow) PtrPagImpl(owner);
}

// The casts are unchecked, so `form` must be the form `src` was created with.
PtrPagImpl* CopyPointerStore(ZALT* owner, const PtrPagImpl& src, int form) {
    if (form == formMinDegree)
        return new (std::nothrow) DegPagImpl(owner, static_cast<const DegPagImpl&>(src));
    if (form == formBPlus)
        return new (std::nothrow) PlusPagImpl(owner, static_cast<const PlusPagImpl&>(src));
    return new (std::nothrow) PtrPagImpl(owner, src);
}

// --- the tree ----------------------------------------------------------------------------------

ZALT::ZALT(unsigned ord_, int type_, int form_) {
    // SettleToBe reads bSettled and head, so init() has to run first. Its result is dropped here:
    // a refused order, type or form is not reported.
    init();
    SettleToBe(ord_, type_, form_);
}

int ZALT::SettleToBe(unsigned ord_, int type_, int form_) {
    if (form_ == formClassic) return SettleToBe(ord_, type_);
    if (form_ != formMinDegree && form_ != formBPlus) return 0;
    // Minimum degree 1 would allow pages of t - 1 = 0 keys, hence at least 2.
    if (type_ == 0 || (form_ == formMinDegree && ord_ < 2)) return 0;
    if (bSettled || head == nullptr || ord_ == 0 || ord_ > MaxOrder) return 0;
    // Set before the store is made, because its constructor reads owner->ord. `form` and bSettled
    // follow only once the store exists, so running out of memory does not mark the tree settled.
    ord = ord_;
    type = type_;
    impl = NewPointerStore(this, form_);
    if (impl == nullptr) return 0;
    form = form_;
    bSettled = 1;
    return 1;
}

unsigned ZALT::MaxKeys() const {
    return bSettled ? RulesOf(form, ord).most : 0;
}

unsigned ZALT::MinKeys() const {
    return bSettled ? RulesOf(form, ord).least : 0;
}

int ZALT::PageIsLeaf() const {
    if (card == 0) return 0;
    // Inside a page traversal the question concerns the page being visited, otherwise the cursor's
    // page.
    const tagTImplPag p = bPageTrav ? impl->visitpage : impl->crtpage;
    return p.cur != 0 && impl->ChildAt(p, 0).cur == 0;
}

int ZALT::PageHasNextLeaf() const {
    if (card == 0) return 0;
    const tagTImplPag p = bPageTrav ? impl->visitpage : impl->crtpage;
    return p.cur != 0 && impl->NextLeaf(p).cur != 0;
}
