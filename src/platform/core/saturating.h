#pragma once
// Stored counters and balances are 32-bit and an edited save can put them at
// the limit: a step past it stays at the limit instead of wrapping round.

#include <limits>

namespace velmora {

inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

inline int SaturatingSub(int a, int b) {
    int diff = 0;
    if (!__builtin_sub_overflow(a, b, &diff))
        return diff;
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace velmora
