// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/patterns.h"

#include <numeric>
#include <random>

namespace experiment {

namespace {

// A uniform draw from [0, bound) by rejection, so that a sequence depends on the 64-bit
// generator alone and not on the standard library's distributions.
std::uint64_t below(std::mt19937_64& gen, std::uint64_t bound) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x;
    do {
        x = gen();
    } while (x >= limit);
    return x % bound;
}

void shuffle(std::vector<unsigned>& v, std::mt19937_64& gen) {
    for (std::size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[below(gen, i)]);
}

std::vector<unsigned> oneTo(unsigned n) {
    std::vector<unsigned> v(n);
    std::iota(v.begin(), v.end(), 1u);
    return v;
}

std::vector<unsigned> zigzag(unsigned n) {
    std::vector<unsigned> v;
    v.reserve(n);
    for (unsigned lo = 1, hi = n; lo <= hi; ++lo, --hi) {
        v.push_back(lo);
        if (lo != hi) v.push_back(hi);
    }
    return v;
}

// Each repeat copies a key that comes earlier in the sequence, so it is always refused.
std::vector<unsigned> randomRepeats(unsigned n, std::mt19937_64& gen) {
    const unsigned repeats = n / 10;
    std::vector<unsigned> v = oneTo(n - repeats);
    shuffle(v, gen);
    for (unsigned r = 0; r < repeats; ++r) {
        const std::size_t at = 1 + below(gen, v.size()); // after at least one key
        const unsigned copy = v[below(gen, at)];
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), copy);
    }
    return v;
}

} // namespace

const char* PatternName(Pattern p) {
    switch (p) {
    case Pattern::ascending: return "ascending";
    case Pattern::descending: return "descending";
    case Pattern::random: return "random";
    case Pattern::zigzag: return "zigzag";
    case Pattern::randomRepeats: return "random-repeats";
    }
    return "";
}

std::optional<Pattern> PatternFromName(const std::string& name) {
    for (Pattern p : kAllPatterns)
        if (name == PatternName(p)) return p;
    return std::nullopt;
}

std::vector<unsigned> KeySequence(Pattern p, unsigned n, std::uint64_t seed) {
    std::mt19937_64 gen(seed);
    switch (p) {
    case Pattern::ascending: return oneTo(n);
    case Pattern::descending: {
        std::vector<unsigned> v = oneTo(n);
        return {v.rbegin(), v.rend()};
    }
    case Pattern::random: {
        std::vector<unsigned> v = oneTo(n);
        shuffle(v, gen);
        return v;
    }
    case Pattern::zigzag: return zigzag(n);
    case Pattern::randomRepeats: return randomRepeats(n, gen);
    }
    return {};
}

std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    // splitmix64 steps over the parts in turn
    std::uint64_t x = seed;
    for (std::uint64_t part : {a, b, c}) {
        x += 0x9E3779B97F4A7C15ull + part;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        x ^= x >> 31;
    }
    return x;
}

} // namespace experiment
