// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The part of a page store common to both implementations.
#include "pagimpl.h"

// A store starts empty, with all counters 0 and a hit rate of 1.0 (the member initialisers).
PagImpl::PagImpl(ZALT* owner) : ord(owner->ord), tree(owner) {}

// Pages and keys are released before, by FreeAll.
PagImpl::~PagImpl() = default;

void PagImpl::beginpages(unsigned& counter) {
    if (tree->bMarked) {
        visitpage = marked;
    } else {
        visitpage = root;
        depth = tree->levels;
    }
    pagelimit = depth;
    outerdepth = counter;
    counter = 0;
}

void PagImpl::beginnodes() {
    if (tree->bMarked) {
        nodepage = marked;
    } else {
        nodepage = root;
        depth = tree->levels;
    }
}

void PagImpl::counthit(int byFinger) {
    constexpr double Keep = 0.9900990099009901; // the double nearest to 1 / 1.01
    hitrate = byFinger ? (hitrate + 0.01) * Keep : hitrate * Keep;
    ++status.hit_searches;
}
