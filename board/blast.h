#pragma once
// Which cells a firing countdown blocker clears, in the order the board
// visits them: row by row, and for each cell first the column test, then the
// row test. The blocker's own cell passes both and is cleared twice.
#include <vector>

namespace tk {

struct GridCell {
  int row;
  int col;
  bool operator==(const GridCell&) const = default;
};

std::vector<GridCell> blastClearOrder(int row, int col, int size = 4);

}  // namespace tk
