#pragma once
// The board scene's table of tile styles, reached by every cell through
// `Instance`, and the blast effect blockers set off.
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
};

}  // namespace tk
