#include "player/xp_table.h"

#include <cmath>

namespace tk {

std::int32_t xpThreshold(int level) {
  float a = 3.5f;
  float b = 140.0f;
  if (level < 20) {
    a = 1.6f;
    b = 100.0f;
  } else if (level < 40) {
    a = 1.8f;
    b = 110.0f;
  } else if (level < 80) {
    a = 2.2f;
    b = 120.0f;
  }
  // Each product is stored before the next multiplication so that no compiler
  // fuses the two into one rounding (that would move the off-by-one entries).
  volatile float first = static_cast<float>(level) * a;
  volatile float second = first * b;
  return static_cast<std::int32_t>(std::floor(second));
}

void fillXpTable(XpTable& table) {
  table[0] = 0;
  for (int level = 1; level < kLevelCount; ++level) table[level] = xpThreshold(level);
}

}  // namespace tk
