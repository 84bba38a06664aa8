#include "board/tile_style_table.h"

#include <bit>

#include "platform/log.h"

namespace tk {

int TileStyleTable::styleIndexOf(int value) {
  if (value == -1) return 12;
  if (value == -2) return 13;
  // 2 is style 0, 4 style 1, ... 4096 style 11.
  // A power of two by its lowest bit: std::has_single_bit is a library call
  // on a processor without a popcount instruction, and every restyle asks.
  if (value >= 2 && value <= 4096 && (value & (value - 1)) == 0)
    return std::countr_zero(static_cast<unsigned>(value)) - 1;
  tw::log::error("Picked a number not in the list.");
  return 11;
}

}  // namespace tk
