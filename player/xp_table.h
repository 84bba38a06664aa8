#pragma once
// Experience needed to leave each level.
#include <array>
#include <cstdint>

namespace tk {

inline constexpr int kLevelCount = 999;  // index = level; level 0 is unused
using XpTable = std::array<std::int32_t, kLevelCount>;

// Total experience that must be exceeded to leave `level` (1 to 998). Worked
// in single precision, one rounding per product, as the balance was tuned
// with: a handful of entries land one below the decimal result.
std::int32_t xpThreshold(int level);

void fillXpTable(XpTable& table);

}  // namespace tk
