// The dungeon's works played headless over simulated days, by the script
// that docs/headless.md shows.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/hub/upgrade_fixture.h"

namespace tktest {
namespace {

// Plays a scripted stretch of days from a saved keeper with 1000 gold and 100 gems, then checks
// the upgrades, the player in memory and the player on disk. The save must come before the title
// scene loads, so that the game starts from it.
TEST_F(UpgradeTest, AScriptBuildsWaitsFinishesEarlyAndClaimsAcrossDays) {
  tk::SaveSystem::saveData(keeper(1000, 100));
  engine().loadSceneNow("title");
  std::ifstream script(std::string(TALLOWICK_SOURCE_DIR) + "/tests/hub/scripts/upgrades_across_days.txt");
  ASSERT_TRUE(script);
  const auto error = runner_.run(script);
  ASSERT_FALSE(error) << "line " << error->line << ": " << error->message;
  for (const auto& line : log_.lines()) EXPECT_NE(line.level, tw::log::Level::error) << line.text;
  for (int id = 0; id <= 4; ++id) EXPECT_TRUE(entry(id).activated) << id;
  EXPECT_FALSE(entry(upgrade::coinDrip).constructionStarted) << "bought outright, never built";
  EXPECT_EQ(upgrades().today, 20240303);
  const tk::Player& p = player();
  // Four gold payments total 470 and 20 comes in, leaving 550; the gems end at 100 - 58 = 42.
  EXPECT_EQ(p.gold, 1000 - 40 - 80 - 150 - 200 + 20);
  EXPECT_EQ(p.gems, 100 - 30 - 28);
  EXPECT_EQ(p.bonusDamage, 1);
  EXPECT_EQ(p.slowEnemyAmount, 1);
  EXPECT_EQ(p.maxHP, 200);
  EXPECT_EQ(p.maxMana, 20);
  EXPECT_EQ(tk::SaveSystem::loadPlayer(), p) << "everything reached the player file";
}

}  // namespace
}  // namespace tktest
