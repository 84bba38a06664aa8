/*
 * Checks how triggers and bonuses change the player, using one shared fixture under two suite
 * names. The changes go through the fixture's info object, and the tests compare the player in
 * memory with the one loaded from the save, the log lines and the recorded display events.
 */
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
    // Read afresh for each case, because ids 7 and 12 both look at maxHP and the player carries
    // over. Two firings of id 7 add 20, while id 12 must leave maxHP alone.
    const int before = p().*c.field;
    EXPECT_TRUE(info->fireTrigger(c.id));
    EXPECT_TRUE(info->fireTrigger(c.id));
    EXPECT_EQ(p().*c.field, before + 2 * c.perFiring) << "trigger " << c.id;
    EXPECT_EQ(tk::SaveSystem::loadPlayer(), p()) << "trigger " << c.id;
  }
}

TEST_F(Triggers, ReadingSettingAndClearingLogTheStateBefore) {
  tw::log::Capture cap;
  EXPECT_FALSE(info->triggerState(3));
  EXPECT_TRUE(info->fireTrigger(3));
  EXPECT_TRUE(info->triggerState(3));
  info->clearTrigger(3);
  EXPECT_FALSE(p().triggers[3]);
  // Each call logs the state it finds: the first read and the firing see False, the second read
  // and the clearing see True.
  EXPECT_EQ(cap.count("Trigger 3 is False"), 2u);
  EXPECT_EQ(cap.count("Trigger 3 is True"), 2u);
  EXPECT_FALSE(tk::SaveSystem::loadPlayer().triggers[3]);
}

TEST_F(Triggers, AnIdOutsideTheRecordReadsUnsetAndChangesNothing) {
  const tk::Player before = p();
  tw::log::Capture cap;
  EXPECT_FALSE(info->fireTrigger(30));
  EXPECT_FALSE(info->triggerState(-1));
  EXPECT_TRUE(cap.contains("Trigger 30 is False"));
  EXPECT_EQ(p(), before);
}

TEST_F(Bonuses, AddSetAndClear) {
  struct Case {
    tk::Bonus how;
    int hp, mp, dmg;
  } cases[] = {{tk::Bonus::add, 6, 7, 8}, {tk::Bonus::set, 1, 2, 3}, {tk::Bonus::clear, 0, 0, 0}};
  for (auto c : cases) {
    // Starting from 5 tells the modes apart: with 1, 2 and 3, add gives 6, 7 and 8, set gives 1, 2
    // and 3, and clear ignores them and gives 0.
    p().bonusHP = p().bonusMP = p().bonusDMG = 5;
    info->changeBonuses(1, 2, 3, c.how);
    EXPECT_EQ(p().bonusHP, c.hp) << static_cast<int>(c.how);
    EXPECT_EQ(p().bonusMP, c.mp) << static_cast<int>(c.how);
    EXPECT_EQ(p().bonusDMG, c.dmg) << static_cast<int>(c.how);
    EXPECT_EQ(tk::SaveSystem::loadPlayer(), p());
  }
}

TEST_F(Bonuses, ChangesRefreshEveryDisplayWithTheNewMaximums) {
  info->changeBonuses(20, 3, 0, tk::Bonus::add);
  p().currentHP = 200;
  // Drops the events of the setup, so only those of the second change are compared. Health falls
  // from 200 to 180 as the 20 bonus goes.
  events.clear();
  info->changeBonuses(0, 0, 0, tk::Bonus::set);
  EXPECT_EQ(events, (std::vector<std::string>{"xp 0/160", "hp 180/180 heal", "mana 0/10"}))
      << "losing the bonus brings health down to the lower maximum";
}

}  // namespace
