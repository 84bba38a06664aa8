#include <gtest/gtest.h>

#include "combat/combat_labels.h"

namespace tk {
namespace {

TEST(CombatLabels, TextsAreExactToTheByte) {
  EXPECT_EQ(labels::health(80, 180), "80 / 180");
  EXPECT_EQ(labels::playerPulseFirst(80, 180), "<color=red><size=120%>80</size></color> / 180");
  EXPECT_EQ(labels::playerPulseSecond(80, 180), "<color=#FF6A58><size=100%>80</color></size> / 180");
  EXPECT_EQ(labels::enemyHealth(12, 250), "<color=#FF6A58>12 / 250</color>");
  EXPECT_EQ(labels::enemyPulseFirst(12, 250), "<color=red><size=120%>12</size></color> / 250");
  EXPECT_EQ(labels::enemyPulseSecond(0, 250), "<color=#FF6A58><size=100%>0</color></size> / 250");
  EXPECT_EQ(labels::enemyDefeated(0, 250), "<color=red>0</color> / 250");
  EXPECT_EQ(labels::health(-3, 7), "-3 / 7");
}

}  // namespace
}  // namespace tk
