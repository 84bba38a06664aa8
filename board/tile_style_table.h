#pragma once
// The board scene's table of tile styles, reached by every cell through
// `Instance`, and the blast effect blockers set off.
#include <bit>
#include <vector>

#include "board/tile_style.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/shared_instance.h"

namespace tk {

class TileStyleTable : public tw::Shared<TileStyleTable, tw::Sharing::latest> {
 public:

  std::vector<TileStyle> styleEntries;  // at least 14: 2 .. 4096, plain blocker, countdown blocker
  tw::Template blastEffect;

  // Which style draws a cell value. Values without a style of their own log an
  // error and borrow style 11, the 4096 look.
  static int styleIndexOf(int value);
  // The style of a number tile from 2 to 4096 (2 is style 0, 4 style 1, ...
  // 4096 style 11); -1 for any other value. A power of two by its lowest bit:
  // std::has_single_bit is a library call on a processor without a popcount
  // instruction, and every restyle asks.
  static constexpr int numberStyleOf(int value) {
    return value >= 2 && value <= 4096 && (value & (value - 1)) == 0 ? std::countr_zero(static_cast<unsigned>(value)) - 1 : -1;
  }
};

}  // namespace tk
