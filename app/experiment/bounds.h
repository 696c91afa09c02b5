// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The height limits of a tree of N >= 1 keys, by the fill limits of its form's pages (the
// engine's ZALT::MinKeys and MaxKeys, `least` and `most` below): every page but the root holds
// least..most keys, the root 1..most, all leaves lie on one level.
//
// Keys in every page (classic order n: least n, most 2n; minimum degree t: least t-1, most
// 2t-1), a page of k keys having k+1 children:
//
//   fewest levels  h_min = ceil(log_(most+1)(N+1))         every page full:
//                                                           (most+1)^h - 1 >= N
//   most levels    h_max = floor(1 + log_(least+1)((N+1)/2)) every page at its least: a root of
//                                                           one key over two subtrees of
//                                                           minimal pages,
//                                                           2 (least+1)^(h-1) - 1 <= N
//
// so classic  h_min = ceil(log_(2n+1)(N+1)),  h_max = floor(1 + log_(n+1)((N+1)/2)),
// min-degree  h_min = ceil(log_(2t)(N+1)),    h_max = floor(1 + log_t((N+1)/2)).
//
// Keys in the leaves only (B+ of order n: least n, most 2n), separators above; a page of k
// separators has k+1 children, a root leaf holds 1..most keys:
//
//   fewest levels  h_min = 1 + ceil(log_(most+1)(N/most))   full leaves under full pages:
//                                                           most (most+1)^(h-1) >= N
//   most levels    h_max = 1 when N < 2 least, else         minimal leaves under a root of two
//                  floor(2 + log_(least+1)(N/(2 least)))    children and minimal pages:
//                                                           2 least (least+1)^(h-2) <= N
//
// so B+       h_min = 1 + ceil(log_(2n+1)(N/2n)),  h_max = floor(2 + log_(n+1)(N/2n)).
//
// All are computed in whole numbers, so no rounding of a logarithm can move them.
#pragma once

namespace experiment {

struct PageLimits {
    unsigned least = 1;      // keys of a page other than the root, at the fewest
    unsigned most = 2;       // keys of any page, at the most
    bool separators = false; // the keys lie in the leaves, separators above them (B+)
};

// The limits of form `form` (FormZALT) with parameter `ord`, as the engine settles such a tree.
PageLimits LimitsOf(int form, unsigned ord);

unsigned LevelsMin(const PageLimits& limits, unsigned keys);
unsigned LevelsMax(const PageLimits& limits, unsigned keys);
// The classic B-tree of order n.
unsigned LevelsMin(unsigned order, unsigned keys);
unsigned LevelsMax(unsigned order, unsigned keys);

// The real-valued curves behind them, for plots.
double LevelsMinCurve(const PageLimits& limits, double keys);
double LevelsMaxCurve(const PageLimits& limits, double keys);
double LevelsMinCurve(unsigned order, double keys);
double LevelsMaxCurve(unsigned order, double keys);

} // namespace experiment
