/*
 * Checks the experience table at the edges of its level bands, where the amount per level steps
 * from 160 to 198, 264 and 490, and pins the entries that rounding leaves one lower.
 */
#include <gtest/gtest.h>

#include "player/xp_table.h"

namespace {

struct Entry {
  int level;
  int xp;
};

TEST(XpTable, BandsFollowTheirFactorsInSinglePrecision) {
  const Entry cases[] = {{1, 160},     {2, 320},     {19, 3040},   {20, 3960},   {21, 4158},
                         {39, 7721},   {40, 10560},  {79, 20856},  {80, 39200},  {100, 49000},
                         {998, 489020}};
  tk::XpTable table{};
  tk::fillXpTable(table);
  EXPECT_EQ(table[0], 0);
  for (auto c : cases) EXPECT_EQ(table[c.level], c.xp) << "level " << c.level;
}

TEST(XpTable, ExactlyEightEntriesOfTheSecondBandFallOneBelowDecimal) {
  const Entry low[] = {{23, 4553}, {24, 4751}, {28, 5543}, {29, 5741},
                       {33, 6533}, {34, 6731}, {36, 7127}, {39, 7721}};
  tk::XpTable table{};
  tk::fillXpTable(table);
  for (auto c : low) EXPECT_EQ(table[c.level], c.xp) << "level " << c.level;
  // Walks the whole band, so an extra or missing low entry fails too: level 23 gives 4554 - 1 =
  // 4553, level 22 the full 4356.
  for (int level = 20; level < 40; ++level) {
    const bool isLow = std::any_of(std::begin(low), std::end(low), [&](Entry e) { return e.level == level; });
    EXPECT_EQ(table[level], 198 * level - (isLow ? 1 : 0)) << "level " << level;
  }
}

}  // namespace
