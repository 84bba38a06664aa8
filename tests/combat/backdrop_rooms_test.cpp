// Which room the fight is in follows from the adventurers' levels alone.
#include <gtest/gtest.h>

#include <set>

#include "combat/effects/scrolling_backdrop.h"

namespace tk {
namespace {

TEST(BackdropRooms, AboutOneDefeatInFourMovesTheFightAndEveryRoomIsUsed) {
  int changes = 0;
  std::set<int> rooms;
  for (int level = 1; level <= 4000; ++level) {
    // Adds 1 for each level whose defeat moves the fight; the tolerance accepts roughly 880 to
    // 1120 moves in 4000.
    changes += ScrollingBackdrop::changesAfterDefeatOf(level);
    rooms.insert(ScrollingBackdrop::backdropFor(level, 3));
  }
  EXPECT_NEAR(changes / 4000.0, 0.25, 0.03);
  EXPECT_EQ(rooms, (std::set<int>{0, 1, 2}));
}

// Checked one way only: a changed room needs a moving defeat just before it, while a moving defeat
// that leaves the room the same would pass. Levels start at 2 because each is compared with the
// one below.
TEST(BackdropRooms, TheRoomStaysUntilADefeatThatMovesIt) {
  for (int level = 2; level <= 500; ++level) {
    const bool moved = ScrollingBackdrop::backdropFor(level, 5) != ScrollingBackdrop::backdropFor(level - 1, 5);
    if (moved) {
      EXPECT_TRUE(ScrollingBackdrop::changesAfterDefeatOf(level - 1)) << level;
    }
  }
  EXPECT_EQ(ScrollingBackdrop::backdropFor(7, 0), -1) << "no pictures, no room";
}

}  // namespace
}  // namespace tk
