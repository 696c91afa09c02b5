// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/sizes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace experiment {

namespace {

// Empty parts are kept: "10,,20" gives "10", "" and "20", and an empty text gives one empty part.
// The callers can therefore read parts[0] without a test, and whole refuses the empty ones.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(sep, start);
        // For the last part end is npos, and substr cuts the oversized length at the end of the
        // text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// A whole number written in digits only (no sign, no spaces).
bool whole(const std::string& s, unsigned long long* value) {
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // The digits are known to be good by now, so this fails only when the number does not fit the
    // type.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *value);
    return ec == std::errc() && end == s.data() + s.size();
}

bool size(const std::string& s, unsigned* value, std::string* error) {
    unsigned long long v = 0;
    if (!whole(s, &v)) {
        *error = "\"" + s + "\" is not a whole number";
        return false;
    }
    // This bound also makes the narrowing to unsigned below exact.
    if (v == 0 || v > kMaxSize) {
        *error = "a size must be from 1 to " + std::to_string(kMaxSize) + ", not " + s;
        return false;
    }
    *value = static_cast<unsigned>(v);
    return true;
}

bool linear(unsigned from, unsigned to, const std::string& step, std::vector<unsigned>* out,
            std::string* error) {
    unsigned long long k = 0;
    if (!whole(step, &k) || k == 0) {
        *error = "the step \"" + step + "\" is neither a positive whole number nor logB[/k]";
        return false;
    }
    // FROM is taken first, and TO only when a step lands on it: 10:35:10 gives 10, 20, 30.
    for (unsigned long long n = from; n <= to; n += k)
        out->push_back(static_cast<unsigned>(n));
    return true;
}

bool logarithmic(unsigned from, unsigned to, const std::string& step, std::vector<unsigned>* out,
                 std::string* error) {
    // The caller has checked for the leading "log", so "log10/2" leaves "10" and "2".
    const std::vector<std::string> parts = split(step.substr(3), '/');
    unsigned long long base = 0, per = 1;
    // A base of at least 2 makes the factor positive, so the points grow and the loop below comes
    // to its end. Without a "/k" part, per keeps its 1.
    if (parts.size() > 2 || !whole(parts[0], &base) || base < 2 ||
        (parts.size() == 2 && (!whole(parts[1], &per) || per == 0 || per > 1000))) {
        *error = "the step \"" + step + "\" must be logB or logB/k with B >= 2 and k >= 1";
        return false;
    }
    // Point i is FROM * B^(i/k), rounded; computed from i each time so errors do not add up.
    const double factor = std::log(static_cast<double>(base)) / static_cast<double>(per);
    for (unsigned i = 0;; ++i) {
        // For 10:100:log10/2 the factor is about 1.151, so i = 1 gives 31.6, rounded to 32, and i
        // = 3 gives 316, which ends the loop. Close points can round to the same size:
        // 1:10:log10/10 starts 1, 1, 2. ParseSizes removes such repeats.
        const double n = std::round(from * std::exp(factor * i));
        if (n > to + 0.5) break;
        out->push_back(static_cast<unsigned>(n));
    }
    return true;
}

bool item(const std::string& text, std::vector<unsigned>* out, std::string* error) {
    const std::vector<std::string> parts = split(text, ':');
    unsigned from = 0, to = 0;
    if (parts.size() == 1) {
        if (!size(parts[0], &from, error)) return false;
        out->push_back(from);
        return true;
    }
    // Two parts, as in "10:20", are refused too: a range has to state its step.
    if (parts.size() != 3) {
        *error = "\"" + text + "\" is neither a size nor a range FROM:TO:STEP";
        return false;
    }
    if (!size(parts[0], &from, error) || !size(parts[1], &to, error)) return false;
    if (from > to) {
        *error = "the range \"" + text + "\" runs backwards";
        return false;
    }
    // Only the first three letters decide which kind of step it is; logarithmic checks the rest.
    if (parts[2].rfind("log", 0) == 0) return logarithmic(from, to, parts[2], out, error);
    return linear(from, to, parts[2], out, error);
}

} // namespace

// The sizes are gathered in a local list, so the caller's list stays as it was when any item is
// refused. An empty text counts as one empty item and is refused, so success means at least one
// size.
bool ParseSizes(const std::string& text, std::vector<unsigned>* sizes, std::string* error) {
    std::vector<unsigned> out;
    for (const std::string& part : split(text, ','))
        if (!item(part, &out, error)) return false;
    // Items may overlap or come in any order, and unique removes only neighbours, so the sort has
    // to come first: "20,10:30:10" gives 20, 10, 20, 30 and ends as 10, 20, 30.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    *sizes = std::move(out);
    return true;
}

} // namespace experiment
