// Spending stat points on the hub's plus buttons.
#include <gtest/gtest.h>

#include "tests/hub/hub_fixture.h"
#include "player/player_state.h"
#include "shell/sound_effects.h"

namespace tktest {
namespace {

// The button to press and the record expected afterwards, starting from 100 health of 180, 3 mana
// of 10 and no bonus damage.
struct StatCase {
  const char* button;
  int maxHP, currentHP, maxMana, currentMana, bonusDamage;
};

class StatPoint : public HubTest, public ::testing::WithParamInterface<StatCase> {};

TEST_P(StatPoint, LastPointRaisesItsStatHidesTheBannerAndSaves) {
  tk::Player p = returning();
  p.savedStatsToAdd = 1;
  // Health and mana start below their maximums so that a raise can be told from a refill: HpPlus
  // takes 100 to 105 and 180 to 185, MpPlus 3 to 4 and 10 to 11.
  p.currentHP = 100;
  p.currentMana = 3;
  openHub(p);
  ASSERT_TRUE(shown("StatBanner"));

  click(GetParam().button);
  EXPECT_EQ(tk::SoundEffects::instance()->sfxTrack->clip, "sfx/12");
  // The file is read back to show that the press itself saved; the labels further down come from
  // the hub on screen.
  const tk::Player saved = tk::SaveSystem::loadPlayer();
  EXPECT_EQ(saved.savedStatsToAdd, 0);
  EXPECT_EQ(saved.maxHP, GetParam().maxHP);
  EXPECT_EQ(saved.currentHP, GetParam().currentHP);
  EXPECT_EQ(saved.maxMana, GetParam().maxMana);
  EXPECT_EQ(saved.currentMana, GetParam().currentMana);
  EXPECT_EQ(saved.bonusDamage, GetParam().bonusDamage);
  EXPECT_EQ(text(hub().titleText), "0 points left");
  EXPECT_EQ(text(hub().hp), std::to_string(GetParam().maxHP));
  EXPECT_EQ(text(hub().mp), std::to_string(GetParam().maxMana));
  EXPECT_EQ(text(hub().damage), std::to_string(GetParam().bonusDamage));
  for (const char* name : {"StatBanner", "HpPlus", "MpPlus", "DmgPlus"}) EXPECT_FALSE(shown(name)) << name;
}

// The buttons' names double as the tests' names, for which they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(EachButton, StatPoint,
                         ::testing::Values(StatCase{"HpPlus", 185, 105, 10, 3, 0}, StatCase{"MpPlus", 180, 100, 11, 4, 0},
                                           StatCase{"DmgPlus", 180, 100, 10, 3, 1}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(HubTest, NoPointsNoBanner) {
  openHub(returning());
  for (const char* name : {"StatBanner", "HpPlus", "MpPlus", "DmgPlus"}) EXPECT_FALSE(shown(name)) << name;
}

TEST_F(HubTest, BannerStaysWhilePointsRemain) {
  tk::Player p = returning();
  p.savedStatsToAdd = 2;
  openHub(p);
  EXPECT_EQ(text(hub().titleText), "2 points left");
  click("HpPlus");
  // The caption keeps its plural for a single point.
  EXPECT_EQ(text(hub().titleText), "1 points left");
  for (const char* name : {"StatBanner", "HpPlus", "MpPlus", "DmgPlus"}) EXPECT_TRUE(shown(name)) << name;
}

TEST_F(HubTest, SpentPointLeavesAnEffectOnItsButton) {
  tk::Player p = returning();
  // Two points, so that the button is still there to be searched after one is spent.
  p.savedStatsToAdd = 2;
  openHub(p);
  click("MpPlus");
  EXPECT_NE(engine().findByName("MpPlus")->find("StatPointFX"), nullptr);
}

TEST_F(HubTest, BonusesShowInTheBonusColourAndAddUp) {
  tk::Player p = returning();
  // Health shows 180 plus 20. Damage adds its two bonus fields, 3 and 2, while mana has no bonus
  // and keeps the normal colour.
  p.bonusHP = 20;
  p.bonusDamage = 3;
  p.bonusDMG = 2;
  openHub(p);
  EXPECT_EQ(text(hub().hp), "200");
  EXPECT_EQ(hub().hp->color, tk::HubScreen::bonusColor);
  EXPECT_EQ(text(hub().damage), "5");
  EXPECT_EQ(hub().damage->color, tk::HubScreen::bonusColor);
  EXPECT_EQ(text(hub().mp), "10");
  EXPECT_EQ(hub().mp->color, tk::HubScreen::normalColor);
}

TEST_F(HubTest, LabelsShowTheRecord) {
  tk::Player p = returning();
  p.expLevel = 7;
  p.gold = 1234;
  p.gems = 56;
  openHub(p);
  EXPECT_EQ(text(hub().level), "lv 7");
  EXPECT_EQ(text(hub().gold), "1234");
  EXPECT_EQ(text(hub().gemCount), "56");
  // The label follows the change without a frame being run: 1234 plus 6.
  tk::PlayerState::instance()->updateMoney(6, tk::Currency::gold, tk::Money::earn);
  EXPECT_EQ(text(hub().gold), "1240");
}

}  // namespace
}  // namespace tktest
