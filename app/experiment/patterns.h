// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Input patterns: the order in which an experiment inserts (and later searches and extracts) the
// keys 1..N. Every pattern is a function of (N, seed) alone, so a repetition can be run again and
// both stores see exactly the same sequence.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace experiment {

enum class Pattern {
    ascending,     // 1, 2, ..., N
    descending,    // N, N-1, ..., 1
    random,        // a shuffled permutation of 1..N
    zigzag,        // 1, N, 2, N-1, 3, ...
    randomRepeats, // a shuffled permutation of 1..N - N/10, with N/10 repeats of earlier keys
                   // placed at random: N insertions of which a tenth are refused
};

inline constexpr Pattern kAllPatterns[] = {Pattern::ascending, Pattern::descending,
                                           Pattern::random, Pattern::zigzag,
                                           Pattern::randomRepeats};

// The name used on the command line and in the CSV ("ascending", ..., "random-repeats").
const char* PatternName(Pattern p);
std::optional<Pattern> PatternFromName(const std::string& name);

// The N insertions of pattern `p`; the keys are 1..N (fewer distinct ones for randomRepeats).
// `seed` only matters to the random patterns.
std::vector<unsigned> KeySequence(Pattern p, unsigned n, std::uint64_t seed);

// A seed for one sequence, mixed from the run's seed and what tells the sequences apart.
std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t a, std::uint64_t b, std::uint64_t c);

} // namespace experiment
