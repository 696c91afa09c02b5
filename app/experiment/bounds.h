// The height limits of a B-tree of order n (every page but the root n..2n keys, the root 1..2n,
// all leaves on one level) holding N >= 1 keys:
//
//   fewest levels  h_min = ceil(log_(2n+1)(N+1))        every page full: (2n+1)^h - 1 >= N
//   most levels    h_max = floor(1 + log_(n+1)((N+1)/2)) every page at its least: a root of one
//                                                        key over two subtrees of minimal pages,
//                                                        2 (n+1)^(h-1) - 1 <= N
//
// Both are computed in whole numbers, so no rounding of a logarithm can move them.
#pragma once

namespace experiment {

unsigned LevelsMin(unsigned order, unsigned keys);
unsigned LevelsMax(unsigned order, unsigned keys);

// The real-valued curves behind them, for plots: log_(2n+1)(N+1) and 1 + log_(n+1)((N+1)/2).
double LevelsMinCurve(unsigned order, double keys);
double LevelsMaxCurve(unsigned order, double keys);

} // namespace experiment
