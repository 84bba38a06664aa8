#include <gtest/gtest.h>

#include "board/blast.h"

namespace tk {
namespace {

TEST(Blast, FromRowOneColumnTwoClearsSevenCellsAndItsOwnTwice) {
  const std::vector<GridCell> expected{{0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 2}, {1, 3}, {2, 2}, {3, 2}};
  EXPECT_EQ(blastClearOrder(1, 2), expected);
}

}  // namespace
}  // namespace tk
