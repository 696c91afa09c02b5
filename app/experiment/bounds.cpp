/*
 * Finds the height limits by multiplying up powers of the fanout in 64 bits. The order must be at
 * least 1.
 */
#include "experiment/bounds.h"

#include <cmath>
#include <cstdint>

namespace experiment {

unsigned LevelsMin(unsigned order, unsigned keys) {
    if (keys == 0) return 0;
    const std::uint64_t fanout = 2ull * order + 1, target = std::uint64_t{keys} + 1;
    unsigned h = 0;
    // Order 1, 10 keys: reach runs 1, 3, 9, 27 and passes 11 after three levels.
    for (std::uint64_t reach = 1; reach < target; reach *= fanout) // reach = fanout^h
        ++h;
    return h;
}

unsigned LevelsMax(unsigned order, unsigned keys) {
    if (keys == 0) return 0;
    const std::uint64_t fanout = std::uint64_t{order} + 1, target = std::uint64_t{keys} + 1;
    unsigned h = 1;
    // Order 1, 10 keys: 4 and 8 fit within 11, 16 does not, giving 3.
    for (std::uint64_t least = 2 * fanout; least <= target; least *= fanout) // 2 fanout^(h)
        ++h;
    return h;
}

double LevelsMinCurve(unsigned order, double keys) {
    return std::log(keys + 1) / std::log(2.0 * order + 1);
}

double LevelsMaxCurve(unsigned order, double keys) {
    return 1 + std::log((keys + 1) / 2) / std::log(order + 1.0);
}

} // namespace experiment
