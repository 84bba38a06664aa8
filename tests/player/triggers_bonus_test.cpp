#include <gtest/gtest.h>

#include "platform/log.h"
#include "player_fixture.h"
#include "player/save/save_system.h"

namespace {

using tktest::PlayerTest;
using Triggers = PlayerTest;
using Bonuses = PlayerTest;

TEST_F(Triggers, FiringAppliesTheEffectEveryTime) {
  struct Case {
    int id;
    int tk::Player::*field;
    int perFiring;
  } cases[] = {{7, &tk::Player::maxHP, 10}, {8, &tk::Player::maxMana, 5}, {11, &tk::Player::slowEnemyAmount, 1},
               {12, &tk::Player::maxHP, 0}};
  for (auto c : cases) {
    const int before = p().*c.field;
    EXPECT_TRUE(info->handleTrigger(c.id, true, false));
    EXPECT_TRUE(info->handleTrigger(c.id, true, false));
    EXPECT_EQ(p().*c.field, before + 2 * c.perFiring) << "trigger " << c.id;
    EXPECT_EQ(tk::SaveSystem::loadPlayer(), p()) << "trigger " << c.id;
  }
}

TEST_F(Triggers, ReadingSettingAndClearingLogTheStateBefore) {
  tw::log::Capture cap;
  EXPECT_FALSE(info->handleTrigger(3, false, false));
  EXPECT_TRUE(info->handleTrigger(3, true, false));
  EXPECT_TRUE(info->handleTrigger(3, false, false));
  EXPECT_FALSE(info->handleTrigger(3, false, true));
  EXPECT_FALSE(p().triggers[3]);
  EXPECT_EQ(cap.count("Trigger 3 is False"), 2u);
  EXPECT_EQ(cap.count("Trigger 3 is True"), 2u);
  EXPECT_FALSE(tk::SaveSystem::loadPlayer().triggers[3]);
}

TEST_F(Triggers, AnIdOutsideTheRecordReadsUnsetAndChangesNothing) {
  const tk::Player before = p();
  tw::log::Capture cap;
  EXPECT_FALSE(info->handleTrigger(30, true, false));
  EXPECT_FALSE(info->handleTrigger(-1, false, false));
  EXPECT_TRUE(cap.contains("Trigger 30 is False"));
  EXPECT_EQ(p(), before);
}

TEST_F(Bonuses, TheTwoFlagsAddSetClearOrKeep) {
  struct Case {
    bool add;
    bool subtract;
    int hp, mp, dmg;
  } cases[] = {{true, false, 6, 7, 8}, {false, false, 1, 2, 3}, {false, true, 0, 0, 0}, {true, true, 5, 5, 5}};
  for (auto c : cases) {
    p().bonusHP = p().bonusMP = p().bonusDMG = 5;
    info->changeBonuses(1, 2, 3, c.add, c.subtract);
    EXPECT_EQ(p().bonusHP, c.hp) << c.add << c.subtract;
    EXPECT_EQ(p().bonusMP, c.mp) << c.add << c.subtract;
    EXPECT_EQ(p().bonusDMG, c.dmg) << c.add << c.subtract;
    EXPECT_EQ(tk::SaveSystem::loadPlayer(), p());
  }
}

TEST_F(Bonuses, ChangesRefreshEveryDisplayWithTheNewMaximums) {
  info->changeBonuses(20, 3, 0, true, false);
  p().currentHP = 200;
  events.clear();
  info->changeBonuses(0, 0, 0, false, false);
  EXPECT_EQ(events, (std::vector<std::string>{"xp 0/160", "hp 180/180 heal", "mana 0/10"}))
      << "losing the bonus brings health down to the lower maximum";
}

}  // namespace
