#include "board/blast.h"

namespace tk {

std::vector<GridCell> blastClearOrder(int row, int col, int size) {
  std::vector<GridCell> order;
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) {
      if (c == col) order.push_back({r, c});
      if (r == row) order.push_back({r, c});
    }
  return order;
}

}  // namespace tk
