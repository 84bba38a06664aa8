/*
 * Casts spells through the book in a running board scene and checks what they do to mana, health,
 * the countdown bar and the buttons. Each test writes the state it needs straight into the player,
 * the adventurer or the bar, casts, and reads the same objects back, running frames only where an
 * effect takes time.
 */
#include <gtest/gtest.h>

#include "board/board_input.h"
#include "combat/effects/arc_travel.h"
#include "tests/combat/combat_scene_fixture.h"

namespace tk {
namespace {

using tktest::CombatScene;

// The panel, and with it every cast, is there once trigger 8 is set.
class Spells : public CombatScene {
 protected:
  void SetUp() override {
    CombatScene::SetUp();
    // Set before the board opens, so that the scene starts with the panel available.
    playerState()->player.triggers[8] = true;
    openBoard();
  }
};

TEST_F(Spells, FireballTakesThirteenPercentOrEightAgainstABossPlusBonuses) {
  struct Case {
    bool boss;
    int maxHP;
    int removed;
  };
  playerState()->player.bonusDamage = 1;
  // 13% of 400 is 52 and 8% of 1000 is 80; the bonus of 1 makes them 53 and 81. The 5 mana is
  // spent whole each time.
  for (const Case c : {Case{false, 400, 53}, Case{true, 1000, 81}}) {
    playerState()->player.currentMana = 5;
    foe().isBoss = c.boss;
    foe().maxHP = c.maxHP;
    foe().hp = c.maxHP;
    book()->castSpell(0);
    EXPECT_EQ(foe().hp, c.maxHP - c.removed);  // lands at the cast, not at arrival
    EXPECT_EQ(playerState()->player.currentMana, 0);
  }
}

TEST_F(Spells, FireballFliesToTheAdventurersHealthLabelAndVanishes) {
  playerState()->player.currentMana = 5;
  book()->castFireball();
  auto flights = engine().findObjectsOfType<ArcTravel>();
  ASSERT_EQ(flights.size(), 1u);
  // The reference can turn empty once the ball is destroyed, so the loop and the checks below test
  // it before use.
  tw::Ref<tw::GameObject> ball(&flights[0]->gameObject());
  const tw::Vec3 target = ui()->enemyHPDisplay->gameObject().position();
  for (int i = 0; i < 120 && ball && !ball->pendingDestroy(); ++i) frames(1);
  ASSERT_TRUE(!ball || ball->pendingDestroy());
  if (ball) {
    EXPECT_EQ(ball->position(), target);
  }
}

TEST_F(Spells, FireballWithoutEnoughManaDoesNothing) {
  // One short of the 5 a fireball costs.
  playerState()->player.currentMana = 4;
  const int hp = foe().hp;
  book()->castSpell(0);
  EXPECT_EQ(foe().hp, hp);
  EXPECT_EQ(playerState()->player.currentMana, 4);
}

TEST_F(Spells, HealAtFullHealthSpendsNothingAndOtherwiseRestoresAQuarterOfBase) {
  playerState()->player.currentMana = 10;
  playerState()->player.maxHP = 180;
  // Full health is measured by the effective maximum, while the amount healed comes from the base:
  // 180 / 4 = 45, so 100 becomes 145. The one cast that works costs 8 mana.
  playerState()->player.currentHP = playerState()->effectiveMaxHP();
  book()->castSpell(2);
  EXPECT_EQ(playerState()->player.currentMana, 10);
  playerState()->player.currentHP = 100;
  book()->castSpell(2);
  EXPECT_EQ(playerState()->player.currentHP, 145);
  EXPECT_EQ(playerState()->player.currentMana, 2);
}

TEST_F(Spells, TwoFreezesEachHoldTheBarAtTheValueTheyRead) {
  playerState()->player.currentMana = 20;
  auto* bar = timer()->countdownBar.get();
  bar->setMaxValue(9);
  bar->setValue(6);
  book()->castFreeze();
  // The first freeze read 6; lowering the bar here gives the second a different value to hold, so
  // the result tells which one wins.
  bar->setValue(4);
  book()->castFreeze();
  EXPECT_EQ(playerState()->player.currentMana, 0);
  frames(1);
  // Both sequences put the bar back every tick; the later one runs last.
  EXPECT_EQ(bar->value(), 4.0f);
  BoardInput::moveCounted.raise();
  frames(1);
  EXPECT_EQ(bar->value(), 4.0f);
  // Long enough for both freezes to end: the next counted move takes the bar from 4 to 3, where
  // the one during the freeze left it at 4.
  seconds(7.0f);
  BoardInput::moveCounted.raise();
  EXPECT_EQ(bar->value(), 3.0f);
}

TEST_F(Spells, UnknownCastNumberDoesNothing) {
  playerState()->player.currentMana = 20;
  // 3 and -1 lie just outside the casts 0 to 2.
  book()->castSpell(3);
  book()->castSpell(-1);
  EXPECT_EQ(playerState()->player.currentMana, 20);
}

TEST_F(Spells, LockedSpellsGetAPadlockOnceThePanelIsShown) {
  playerState()->player.triggers[12] = true;
  playerState()->player.triggers[14] = true;
  // Loaded again because the board was opened in SetUp, before these two triggers were set. With
  // them only the middle button stays locked, and its one child is the padlock.
  engine().loadSceneNow("board");
  frames(2);
  ASSERT_EQ(book()->buttons.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    auto& b = *book()->buttons[static_cast<std::size_t>(i)];
    const bool locked = i == 1;
    EXPECT_EQ(b.interactable, !locked) << i;
    EXPECT_EQ(b.gameObject().childCount(), locked ? 1u : 0u) << i;
  }
}

}  // namespace
}  // namespace tk
