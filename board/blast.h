#pragma once
// Which cells a firing countdown blocker clears, in the order the board
// visits them: row by row, and for each cell first the column test, then the
// row test. The blocker's own cell passes both and is cleared twice.
#include <array>
#include <cstddef>

namespace tk {

struct GridCell {
  int row;
  int col;
  bool operator==(const GridCell&) const = default;
};

// The cells in order, held in place: a blast comes in the middle of a move.
struct BlastCells {
  static constexpr int kBoardSize = 4;
  std::array<GridCell, 2 * kBoardSize> cells{};
  std::size_t count = 0;
  const GridCell* begin() const { return cells.data(); }
  const GridCell* end() const { return cells.data() + count; }
};

BlastCells blastClearOrder(int row, int col);

}  // namespace tk
