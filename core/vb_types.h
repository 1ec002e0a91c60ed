#pragma once
// The value types the session and the data files share: 16-bit booleans (true = -1, false = 0),
// 16-bit integers and 32-bit longs.
#include <cstdint>

namespace core {

using Boolean = std::int16_t;
using Integer = std::int16_t;
using Long = std::int32_t;

inline constexpr Boolean kTrue = -1;
inline constexpr Boolean kFalse = 0;

constexpr Boolean toBoolean(bool b) { return b ? kTrue : kFalse; }
constexpr bool isTrue(Boolean b) { return b != kFalse; }
// Inverting a flag swaps -1 and 0.
constexpr Boolean invert(Boolean b) { return isTrue(b) ? kFalse : kTrue; }

} // namespace core
