/*
 * Turns a cell value into a style index, matching blockers before numberStyleOf, which answers -1
 * for them.
 */
#include "board/tile_style_table.h"

#include "platform/log.h"

namespace tk {

int TileStyleTable::styleIndexOf(int value) {
  if (value == -1) return 12;
  if (value == -2) return 13;
  if (const int style = numberStyleOf(value); style >= 0) return style;
  tw::log::error("Picked a number not in the list.");
  return 11;
}

}  // namespace tk
