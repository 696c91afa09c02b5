// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The key and receiver base classes.
#include "zalt.h"

// Derives the remaining key comparisons from `<` and `==`, and gives receivers do-nothing
// callbacks, so that a receiver such as DrawFn overrides just what it needs.
NodZALT::~NodZALT() = default;

int NodZALT::operator!=(const NodZALT& o) const { return (*this == o) ? 0 : 1; }

int NodZALT::operator>(const NodZALT& o) const {
    if (*this < o) return 0;
    return (*this == o) ? 0 : 1;
}

int NodZALT::operator<=(const NodZALT& o) const {
    if (*this < o) return 1;
    return (*this == o) ? 1 : 0;
}

// Relies on a total order: for keys neither less nor equal, this and `>` yield 1 but `<=` yields
// 0.
int NodZALT::operator>=(const NodZALT& o) const { return (*this < o) ? 0 : 1; }

UserZALT::~UserZALT() = default;
void UserZALT::OnNodeZALT(const NodZALT*) {}
void UserZALT::OnPageZALT(int) {}
int UserZALT::OnGrepZALT(unsigned, unsigned, unsigned) { return 0; }
int UserZALT::OnWalkZALT() { return 0; }
void UserZALT::OnDrawZALT(unsigned, unsigned, unsigned, unsigned) {}
