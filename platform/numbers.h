#pragma once
// Extended precision and the class library's rounding rules.

#include <cmath>
#include <cstdint>

namespace vistrel {

// 80-bit on x86-64 with g++; scale factors and layout ratios are computed in it.
using Extended = long double;

// Nearest integer, halves to the even neighbour (the processor's default rounding mode).
inline int64_t Round(Extended x) {
    return static_cast<int64_t>(std::nearbyintl(x));
}

// Cuts towards zero.
inline int64_t Trunc(Extended x) {
    return static_cast<int64_t>(x);
}

} // namespace vistrel
