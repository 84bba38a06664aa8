/*
 * Lists a blast's row and column cells, scanning the board row by row.
 */
#include "board/blast.h"

namespace tk {

BlastCells blastClearOrder(int row, int col) {
  BlastCells order;
  for (int r = 0; r < BlastCells::kBoardSize; ++r)
    for (int c = 0; c < BlastCells::kBoardSize; ++c) {
      if (c == col) order.cells[order.count++] = {r, c};
      // The crossing cell passes both tests, so it is listed twice running.
      if (r == row) order.cells[order.count++] = {r, c};
    }
  return order;
}

}  // namespace tk
