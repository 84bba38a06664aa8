// What the dungeon's claims change in the fight: damage per merge, slower
// adventurers, health, mana, the spells and the minions.
#include <gtest/gtest.h>

#include "combat/adventurer_controller.h"
#include "combat/spell_panel.h"
#include "tests/hub/upgrade_fixture.h"

namespace tktest {
namespace {

using namespace upgrade;

TEST_F(UpgradeTest, ClaimsChangeTheFightAndTheHub) {
  std::vector<tk::DungeonUpgrade> built;
  for (int id : {buildersYard, whetstone, infirmary, manaWell, fireTome, spikePits, barracks}) {
    // Dated the day before the hub opens on 2024-01-01, so each counts as finished whatever its
    // length and time of day.
    auto u = started(id, "06:00:00", 20231231);
    built.push_back(u);
  }
  tk::Player p = keeper();
  p.triggers[18] = true;  // the dialog that trigger 11 brings has been read
  startHub("2024-01-01/09:00:00", p, fileWith(built));
  // Finished upgrades wait for their claim and the badge counts them: seven here, and hidden once
  // the last is claimed.
  EXPECT_EQ(badge(), std::to_string(built.size()));
  openPanel();
  for (const auto& u : built) play("click ClaimButton" + std::to_string(u.id));
  EXPECT_EQ(badge(), "hidden");
  EXPECT_EQ(player().bonusDamage, 1);
  EXPECT_EQ(player().slowEnemyAmount, 2) << "the spike pits and the yard's trigger 11";
  // From 180, the infirmary's 10 and trigger 7's 10 make 200; mana goes from 10 by 5 and 5 to 20.
  EXPECT_EQ(player().maxHP, 200) << "the infirmary and its trigger 7";
  EXPECT_EQ(player().maxMana, 20) << "the mana well and its trigger 8";
  for (int t : {7, 8, 11, 12, 15}) EXPECT_TRUE(player().triggers[static_cast<std::size_t>(t)]) << t;
  // None of the seven claims carries trigger 13, so it has to stay unset.
  EXPECT_FALSE(player().triggers[13]);

  play("click CloseUpgrades");
  EXPECT_TRUE(hub().minionButton->getComponent<tw::Button>()->interactable) << "the barracks open the minions at once";
  EXPECT_EQ(hub().lockedMinion(), nullptr);

  play("load board");
  play("frames 2");
  auto* spells = engine().findObjectOfType<tk::SpellPanel>();
  ASSERT_NE(spells, nullptr);
  EXPECT_TRUE(spells->gameObject().activeInHierarchy()) << "trigger 8 shows the spell panel";
  EXPECT_TRUE(spells->buttons[0]->interactable) << "fireball, by the fire tome";
  EXPECT_FALSE(spells->buttons[1]->interactable) << "freeze waits for its tome";
  const tk::Adventurer& adventurer = tk::AdventurerController::instance()->currentAdventurer;
  // The bounds without upgrades are 5 and 9 moves; the 2 of slowEnemyAmount shift them to 7 and
  // 11.
  EXPECT_GE(adventurer.attackTimer, 5 + 2) << "every adventurer waits two moves longer";
  EXPECT_LE(adventurer.attackTimer, 9 + 2);
}

}  // namespace
}  // namespace tktest
