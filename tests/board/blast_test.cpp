/*
 * Pins the exact order of blastClearOrder: row by row, left to right, with the centre listed twice
 * in succession.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/blast.h"

namespace tk {
namespace {

TEST(Blast, FromRowOneColumnTwoClearsSevenCellsAndItsOwnTwice) {
  const std::vector<GridCell> expected{{0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 2}, {1, 3}, {2, 2}, {3, 2}};
  const BlastCells order = blastClearOrder(1, 2);
  EXPECT_EQ(std::vector<GridCell>(order.begin(), order.end()), expected);
}

}  // namespace
}  // namespace tk
