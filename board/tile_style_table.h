#pragma once
// The board scene's table of tile styles, reached by every cell through
// `Instance`, and the blast effect blockers set off.
#include <vector>

#include "board/tile_style.h"
#include "platform/engine.h"
#include "platform/object.h"

namespace tk {

class TileStyleTable : public tw::Component {
 public:
  static inline TileStyleTable* Instance = nullptr;

  std::vector<TileStyle> styleEntries;  // at least 14: 2 .. 4096, plain blocker, countdown blocker
  tw::Template blastEffect;

  // Which style draws a cell value. Values without a style of their own log an
  // error and borrow style 11, the 4096 look.
  static int styleIndexOf(int value);

 protected:
  void onCreated() override { Instance = this; }
  void onDestroyed() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace tk
